// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SummaryRest.h"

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
// TSummaryRest); a move of the marker and the switches of the ratio view
// and the log scale, as the tools signal them (the growth chart connects
// them); and the data table's summary of the rows, kept up to date while the
// table shows. Owned by the chart; made with the chart's tools, so that it
// follows the rows from the start, whenever a reader first asks for the
// chart.
class TChartAnnouncer : public QObject {
    Q_OBJECT

public:
    TChartAnnouncer(TChart* Chart, const TGrowthModel* Growth, TAnnouncer* Announcer);

    // The marker moved (see AnnounceMarker).
    void TellMarker(bool MovedUntold);
    // Tells the switches of Menu's views, which take no focus: the ratio
    // view and the log scale for n.
    void FollowViews(const TChartActions* Menu);
    // Keeps Shown's summary of the rows up to date while it shows: at once
    // as it shows, then at most once a frame as the rows change (a sweep
    // adds its rows one by one, and each summary reads every row).
    void FollowTable(TDataTableWindow* Shown);

private:
    void Changed();
    void Announce();
    void ShowTableSummary();

    TChart* Chart;
    const TGrowthModel* Model;
    TAnnouncer* Teller;
    // Told of the chart's focus, for a screen reader's interface.
    TSummaryRest Rest;
    // Owned by the chart's window, and may go first.
    QPointer<TDataTableWindow> Table;
    QTimer TableSummary; // the table's next summary, once a frame
};
