// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AxisScale.h"
#include "ChartColours.h"
#include "KeyTable.h"
#include "Modal.h"
#include "TChartMarker.h"
#include "TChartNavigator.h"
#include "TFittedChart.h"
#include "TLineSeries.h"
#include "TPacer.h"
#include "TReadoutTip.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChartView>
#include <QColor>
#include <QPalette>
#include <QValueAxis>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The view of a chart titled "TChart" (its picture a TFittedChart, its marker
// and read-out a TChartMarker): the keyboard, the mouse, the focus, the menu
// and the palette. Its series' drawings catch up with their points together,
// at most once a frame (see TPacedView, TPacer), and each time the axes are
// fitted to the points as drawn. While the user has zoomed or panned, the
// view stays where the user put it until ResetZoom, or until the series are
// emptied.
//
// Navigation, with the mouse: drag a rectangle with the left button to zoom
// into it, the wheel zooms about the pointer, drag with the middle button to
// pan, a double-click resets. With the chart focused: + and - zoom about the
// marker, 0 resets, the Menu key or Shift+F10 opens the context menu there.
class TChart : public QChartView, private TPacedView {
    Q_OBJECT

public:
    static constexpr double InitialAxisMax = ::InitialAxisMax;
    // How much one notch of the mouse wheel, or + and -, zoom.
    static constexpr double WheelZoom = TChartNavigator::WheelZoom;
    // Where zoom and pan may go (see TFittedChart).
    static constexpr double MinWholeSpan = TFittedChart::MinWholeSpan;
    static constexpr double MinSpanShare = TFittedChart::MinSpanShare;

    // Its drawing is paced by Pacer (see TPacedView).
    TChart(QWidget* Parent, TPacer* Pacer);
    ~TChart() override;

    // A new series named Name in SeriesColor (see SeriesShade in ChartColours.h),
    // drawn in this chart against its axes, over the series added before it;
    // the chart owns it.
    TLineSeries* AddSeries(const QString& Name, const QColor& SeriesColor,
                           TLineSeries::TStroke Stroke = TLineSeries::TStroke::Solid);
    const std::vector<TLineSeries*>& Series() const { return Plot->Series(); }

    QValueAxis* AxisX() const { return Plot->AxisX(); }
    QValueAxis* AxisY() const { return Plot->AxisY(); }
    // The axis that shows the counts' labels on the log2 scale; hidden outside it.
    QCategoryAxis* Log2AxisX() const { return Plot->Log2AxisX(); }

    // How the series' views draw x and y (the log2 scale for x, the y axis
    // fitted to the data) is read from Source, whatever makes those views,
    // at each fitting; the chart keeps no copy. After a change there, the
    // caller shows the new view (ShowNewView).
    void ReadScalesFrom(std::function<TDrawnScales()> Source) {
        Plot->ReadScalesFrom(std::move(Source));
    }
    // The series are drawn anew (a series' SetShownAs or the scales changed),
    // and the axes fitted to them.
    void ShowNewView();
    // The series are drawn anew now, the axes left as they are while held or
    // zoomed, else fitted.
    void ShowChangedView();
    // While held, the axes stay as they are, whatever is drawn.
    void HoldAxes(bool On) { Plot->HoldAxes(On); }
    // The x values are whole numbers (a count): the x axis shows whole ticks only.
    void SetWholeX(bool On) { Plot->SetWholeX(On); }
    QRectF FittedView() const { return Plot->FittedView(); }

    // Whether the user has zoomed or moved the view away from the fitted one.
    bool Zoomed() const { return Plot->Zoomed(); }
    // Back to the fitted view.
    void ResetZoom() { Plot->ResetZoom(); }
    // "Reset zoom": enabled while zoomed; triggered by 0 on the focused chart
    // and by a double-click, as by a menu that holds it.
    QAction* ResetZoomAction() const { return ResetZoomEntry; }
    // The keys of the focused chart itself (zoom, the menu) and the mouse's
    // ways, as the help tells them.
    const TKeyTable& KeyTable() const { return Keys; }
    // Zooms by Factor (> 1 in, < 1 out) about Pos in the viewport; the value
    // under Pos stays under it (see TChartNavigator).
    void ZoomAbout(const QPointF& Pos, double Factor) { Navigator.ZoomAbout(Pos, Factor); }

    // Rings point Index of Series, or nothing for none (see TChartMarker).
    // Like the focus frame, the ring is the view's, drawn over the chart, and
    // no part of its picture. Every move of the marker, whoever makes it, is
    // told by MarkerChanged.
    void SetMarker(const TLineSeries* Series, std::optional<int> Index) {
        Marker.Set(Series, Index);
    }
    // Rings the point Source gives, whose owner calls MarkerMoved as it moves
    // (see TChartMarker::Follow): a marker that is a tool's state.
    void FollowMarker(TChartMarker::TSource Source) { Marker.Follow(std::move(Source)); }
    void MarkerMoved() { Marker.SourceMoved(); }
    const TLineSeries* MarkedSeries() const { return Marker.Marked().Series; }
    std::optional<int> MarkedPoint() const { return Marker.Marked().Point; }
    // Where the marker's point, or else the plot's centre, is in the viewport.
    QPointF MarkerPos() const { return Marker.Pos(); }

    // The marker's read-out (see TChartMarker). It goes with the marker, the
    // focus, a click or the wheel, the window's activation, or HideReadout.
    void ShowReadout(const QString& Text) { Marker.ShowReadout(Text); }
    void HideReadout() { Marker.HideReadout(); }
    // The read-out, shown or not; none before the first.
    const TReadoutTip* Readout() const { return Marker.Readout(); }

    // The series' lines, the marker's ring, the focus outline and the margin
    // round the chart drawn Scale times as wide (and the ring as large) as
    // designed, for a window scaled to the user's text size or zoom, or a
    // presentation; the texts follow the widget's font.
    void SetPenScale(double Scale);
    double PenScale() const { return Plot->PenScale(); }

    // A line centred in the plot, in the axes' label colour, shown while no
    // series has a point drawn: what to do to fill the chart. Like the
    // marker, it is the view's, no part of the chart's picture. Empty (as
    // at start) shows none.
    void SetEmptyCue(const QString& Text);
    QString EmptyCue() const { return Cue; }
    // Whether the cue shows now: it is set, and nothing is drawn.
    bool EmptyCueShown() const { return !Cue.isEmpty() && NothingDrawn; }

    // The entries of the context menu, in order; none shows no menu.
    void SetMenuActions(const QList<QAction*>& Actions) { MenuActions = Actions; }

    // The colour behind the plot (see ChartColours.h).
    QColor PanelColour() const { return ::PanelColour(palette()); }

signals:
    // The menu is about to open: the moment to bring its entries up to date.
    void MenuAboutToShow();
    // + or - zoomed, or the zoom was reset (by 0, the menu or a double-click).
    void ZoomCommanded();
    // The user is about to zoom, pan or reset the view, by key or mouse.
    void UserViewAboutToChange();
    // The mouse rests at Pos in the viewport (GlobalPos on screen), and a tooltip
    // may be shown for it.
    void ToolTipWanted(const QPoint& Pos, const QPoint& GlobalPos);
    // The chart got the keyboard focus: moved here, or (CameBack) back from
    // a menu or a dialog, the window active again.
    void FocusEntered(bool CameBack);
    // The chart lost the keyboard focus.
    void FocusLeft();
    // The marker went to another point or curve, or away (see SetMarker).
    void MarkerChanged();

protected:
    void changeEvent(QEvent* Event) override;
    // The marker's ring, the empty cue and, while the chart has the keyboard
    // focus, a focus frame round the plot.
    void drawForeground(QPainter* Painter, const QRectF& Rect) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

private:
    // The focused chart's keys: zoom in, zoom out, reset, and the menu.
    void MakeKeys();
    // Takes the palette's colours now and whenever the palette or the
    // desktop's colour scheme changes.
    void FollowColourScheme();
    // The view and its chart in the palette's colours.
    void ApplyPalette();
    // Fits the axes, then brings each series' drawing up to date.
    void ShowState() override;
    void SeriesCleared();
    // Whether anything is drawn has changed, maybe: the cue comes or goes.
    void DrawnChanged();
    // Opens the context menu at Pos in the viewport.
    void ShowMenu(const QPoint& Pos, TMenuOpening Opening);
    // Where a key opens the menu: at the marker, within the plot as shown.
    QPoint MenuPosByKey() const;

    TFittedChart* Plot; // owned by the view
    // Since the focus came back, while it is here.
    QString Cue;
    bool NothingDrawn = true;
    QAction* ResetZoomEntry; // owned by the chart, as the two below
    QAction* ZoomInKeys;     // + and =, zoom in about the marker
    QAction* ZoomOutKeys;    // -, zoom out
    QList<QAction*> MenuActions;
    TKeyTable Keys; // the focused chart's own keys, and the mouse's
    // Zoom, pan and the rubber band, by mouse and by call.
    TChartNavigator Navigator;
    // The ring and the read-out; it goes before the view, and the read-out with it.
    TChartMarker Marker;
};
