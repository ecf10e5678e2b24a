// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthCurves.h"
#include "KeyTable.h"

#include <QList>
#include <QObject>

#include <vector>

class QAction;
class TAnnouncer;
class TChart;
class TChartActions;
class TChartAnnouncer;
class TChartCaption;
class TChartPlayer;
class TChartReadout;
class TChartSound;
class TCurveView;
class TGrowthModel;
class TLineSeries;
class TSaveFolder;
class TSweepState;

// A growth chart with all it offers its reader: the one object that makes a
// chart's rows (its growth model), read-out and marker, menu actions, screen
// reader announcements, replay and sound, caption, and hands each the others it needs.
// The tools, and the state they share (the sweep, how the curves are drawn,
// the folder saved to), are reached through it, typed; none looks another
// up. A reader that is handed only the chart (a screen reader's interface)
// finds the object with Of. It declares the tools alone: a reader includes
// the headers of those it uses.
//
// Made by the window for a chart and its two curves, the reference n·log2 n
// and the measured moves, and owned by the chart; its tools are the chart's
// children too and go with it. Its rows hold a value for each curve of a
// list: those two, then any more a maker describes, which it draws by
// series of its own on the chart.
class TGrowthChart : public QObject {
    Q_OBJECT

public:
    // Tells a screen reader through the window's Announcer; the chart's menu
    // holds its own entries, then WindowEntries. WindowKeys are the tables
    // of the window's keys that work on the chart (the presentation's); they
    // outlive the growth chart. MoreCurves are described after the design's
    // two curves, as further columns of the rows.
    TGrowthChart(TChart* OnChart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve,
                 TAnnouncer* Announcer, const QList<QAction*>& WindowEntries,
                 const std::vector<const TKeyTable*>& WindowKeys = {},
                 const std::vector<TGrowthCurve>& MoreCurves = {});
    ~TGrowthChart() override;

    // The growth chart of Chart, if it has one.
    static const TGrowthChart* Of(const QObject* Chart);

    TChart* Chart() const { return View; }
    TGrowthModel* Data() const { return Rows; }
    TChartReadout* Readout() const { return Marker; }
    TChartActions* Actions() const { return Menu; }
    TChartAnnouncer* Announcer() const { return Telling; }
    TChartPlayer* Player() const { return Replay; }
    TChartSound* Sound() const { return Audio; }
    // How the curves are drawn (the ratio view, a play's reach).
    const TCurveView* CurveView() const { return Curves; }
    // Every table of keys that work on the chart, in the order the help
    // tells them: the read-out's, the replay's, the menu's, the chart's own,
    // then the window's.
    const std::vector<const TKeyTable*>& KeyTables() const { return Keys; }
    // The sweep the window runs, which the tools observe.
    TSweepState& Sweep() const { return *Sweeping; }

private:
    TChart* View;
    // The state the tools share, and the tools; all owned by the chart.
    TSweepState* Sweeping;
    TSaveFolder* Folder;
    TGrowthModel* Rows;
    TCurveView* Curves;
    TChartReadout* Marker;
    TChartActions* Menu;
    TChartAnnouncer* Telling;
    TChartPlayer* Replay;
    TChartSound* Audio;
    TChartCaption* Captions;
    std::vector<const TKeyTable*> Keys;
};
