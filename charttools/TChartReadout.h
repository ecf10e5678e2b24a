// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CurveView.h"
#include "GrowthModel.h"
#include "KeyTable.h"
#include "TAnnouncer.h"
#include "TChart.h"

#include <QItemSelectionModel>
#include <QObject>

#include <optional>
#include <vector>

// The figures of one size of a growth chart, read out in a tooltip: for the
// nearest size when the mouse rests on or near a curve, or for the size a
// keyboard marker is on. With the chart focused, Left and Right step the marker
// from one n to the next; Home and End go to the first and last n in view;
// Page Up and Page Down jump by a tenth of the points in view; Ctrl+Left and
// Ctrl+Right go to the previous or next power of two, [ and ] (or Ctrl+Up and
// Ctrl+Down) to the previous or next peak in view (see PeakRows); Ctrl+G asks
// for an n to go to. Every key moves along the curve the marker is on, over
// the rows drawn there, and is told as a step is; a peak key with no peak
// left on its side leaves the marker where it is, and says so.
class TChartReadout : public QObject {
    Q_OBJECT

public:
    // How far from a point, in pixels, the mouse still counts as on its curve.
    static constexpr double NearPixels = 16.0;

    // Reads the rows of Growth, the data of OnChart, which owns the read-out,
    // where Curves draws them.
    // The marker's keys act on the chart while it has the focus. What takes
    // no focus (a zoom's new range, a marker key on an empty chart) is told
    // a screen reader through Announcer.
    TChartReadout(TChart* OnChart, TGrowthModel* Growth, const TCurveView* Curves,
                  TAnnouncer* Announcer);
    ~TChartReadout() override;

    // The read-out for the mouse at Pos in the chart's viewport, if a curve is near.
    std::optional<QString> ReadoutAt(const QPoint& Pos) const;
    // The row the keyboard marker is on, or none. The marker is one
    // selection over the growth model, which the read-out owns: its current
    // cell is the marker's row, on the column of the curve it is on, and its
    // row alone is selected. The chart draws it there (see TChart::FollowMarker),
    // and a view of the rows follows it through the selection (the data
    // table, across its proxy).
    std::optional<int> Marker() const;
    // The curve the marker is on (the moves' while there is none).
    TGrowthColumn MarkedOn() const;
    QItemSelectionModel* Selection() const { return Marked; }
    // The marker's selection of the chart Chart, if it has a read-out: how
    // a reader handed only the chart (a screen reader's interface) finds it.
    static const QItemSelectionModel* MarkerOf(const QObject* Chart);

    // Whom a move of the marker is told: a screen reader too, or the screen
    // only (the read-out).
    enum class TMarkerMove { Told, Shown };
    // Puts the marker on row Index, on the curve of On (the moves', unless a
    // play draws only n·log2 n's), and shows its read-out there. The marker's
    // keys then step along the curve it is on, over the rows drawn there.
    void MoveMarker(int Index, TMarkerMove Move, TGrowthColumn On = TGrowthColumn::Moves);
    // Puts the read-out of the marker away; the marker stays.
    void HideReadout() { Chart->HideReadout(); }
    // Puts the marker, if any, back on the moves' curve, on its row.
    void MarkMoves();

    // The marker's keys, as the help tells them.
    const TKeyTable& KeyTable() const { return Keys; }

signals:
    // A marker key was pressed, before the marker moves.
    void MarkerKeyPressed();
    // A marker key moved the marker to the row of size N.
    void MarkerStepped(double N);
    // The marker moved, for a screen reader to be told (see AnnounceMarker);
    // MovedUntold: it moved untold before (as a play moves it).
    void MarkerTold(bool MovedUntold);

private:
    enum class TMarkerStep {
        Previous,
        Next,
        First,
        Last,
        PageBack,
        PageOn,
        PreviousPower,
        NextPower,
        PreviousPeak,
        NextPeak
    };

    void ShowToolTip(const QPoint& Pos, const QPoint& GlobalPos) const;
    void StepMarker(TMarkerStep Step);
    // The curve a marker key acts on, and the rows drawn there.
    struct TMarkerRows {
        TGrowthColumn On;
        std::vector<int> Rows;
    };
    // What a marker key acts on, once it has been told (MarkerKeyPressed);
    // on an empty chart, none, and a screen reader is told so.
    TMarkerRows KeyPressed();
    // The rows drawn on the curve of On, in order; and those of them in view.
    std::vector<int> DrawnRows(TGrowthColumn On) const;
    std::vector<int> InView(const std::vector<int>& Rows) const;
    // Where a jump of Step from row From goes, among the rows in view.
    int JumpTo(TMarkerStep Step, int From, const std::vector<int>& Shown) const;
    // Asks for an n, and puts the marker there.
    void GoTo();
    // Pans the view, keeping its size, so that row Row of On's curve is in it.
    void BringIntoView(int Row, TGrowthColumn On);

    void ForgetMarker();
    // The selection's current cell to row Row of On's column.
    void Mark(int Row, TGrowthColumn On);
    // Where the chart draws the marker: the point of the selection's
    // current cell on its curve (none, on the moves' curve, without one).
    TChartMarker::TMarked Drawn() const;

    void TellRange() const;

    TChart* Chart;
    const TGrowthModel* Model;
    const TCurveView* Drawing;
    TAnnouncer* Teller;
    QItemSelectionModel* Marked; // the read-out's child
    TKeyTable Keys;
    // The marker moved without a reader being told since it last was.
    bool MovedUntold = false;
};
