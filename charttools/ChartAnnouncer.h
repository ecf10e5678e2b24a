// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TAnnouncer;
class TChart;
class TChartActions;
class TGrowthModel;

// What a screen reader is told about a growth chart, all of it: that the
// chart's summary changed as its rows (Growth) do, through the window's
// Announcer, at its pace (so once more after the last change); as the focus
// comes to the chart, that it is on the marker's cell; a move of the marker
// and the switches of the ratio view and the log scale, as the tools signal
// them (the growth chart connects them). Owned by the chart; made with the
// chart's tools, so that it follows the rows from the start, whenever a
// reader first asks for the chart.
class TChartAnnouncer : public QObject {
    Q_OBJECT

public:
    TChartAnnouncer(TChart* Chart, const TGrowthModel* Growth, TAnnouncer* Announcer);

    // The marker moved (see AnnounceMarker).
    void TellMarker(bool MovedUntold);
    // Tells the switches of Menu's views, which take no focus: the ratio
    // view and the log scale for n.
    void FollowViews(const TChartActions* Menu);

private:
    void Changed();
    void Announce();

    TChart* Chart;
    TAnnouncer* Teller;
};
