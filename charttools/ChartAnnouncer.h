// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class TAnnouncer;
class TChart;
class TChartActions;
class TDataTableWindow;
class TGrowthModel;

// What a screen reader is told about a growth chart, all of it: that the
// chart's summary changed as its rows (Growth) do, through the window's
// Announcer, at its pace (so once more after the last change); as the focus
// comes to the chart, that it is on the marker's cell, and for a while after
// it came back from a menu or a dialog, that the summary rests (see
// SummaryResting); a move of the marker and the switches of the ratio view
// and the log scale, as the tools signal them (the growth chart connects
// them); and the data table's summary of the rows, kept up to date while the
// table shows. Owned by the chart; made with the chart's tools, so that it
// follows the rows from the start, whenever a reader first asks for the
// chart; a screen reader's interface, handed only the chart, finds it with
// Of.
class TChartAnnouncer : public QObject {
    Q_OBJECT

public:
    TChartAnnouncer(TChart* Chart, const TGrowthModel* Growth, TAnnouncer* Announcer);
    ~TChartAnnouncer() override;

    // The chart announcer of Chart, if it has one.
    static const TChartAnnouncer* Of(const QObject* Chart);

    // The marker moved (see AnnounceMarker).
    void TellMarker(bool MovedUntold);
    // Tells the switches of Menu's views, which take no focus: the ratio
    // view and the log scale for n.
    void FollowViews(const TChartActions* Menu);
    // Keeps Shown's summary of the rows up to date while it shows: at once
    // as it shows, then at most once a frame as the rows change (a sweep
    // adds its rows one by one, and each summary reads every row).
    void FollowTable(TDataTableWindow* Shown);

    // Whether the chart's summary is left out of its description now: the
    // focus came back to the chart from a menu or a dialog a moment ago, and
    // the reader goes on at the marker's cell, told at once after the chart.
    // A busy machine may have the reader ask for the description before the
    // cell comes, so for a while it is left out.
    bool SummaryResting() const;

private:
    void Changed();
    void Announce();
    void ShowTableSummary();

    TChart* Chart;
    const TGrowthModel* Model;
    TAnnouncer* Teller;
    // Since the focus came back from a menu or a dialog; invalid once it
    // came otherwise, or left.
    QElapsedTimer SinceFocusBack;
    // Owned by the chart's window, and may go first.
    QPointer<TDataTableWindow> Table;
    QTimer TableSummary; // the table's next summary, once a frame
};
