// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthChart.h"

#include "ChartAnnouncer.h"
#include "ChartCaption.h"
#include "ChartLookup.h"
#include "CurveView.h"
#include "GrowthModel.h"
#include "SaveDialog.h"
#include "SweepState.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartAccessible.h"
#include "TChartActions.h"
#include "TChartPlayer.h"
#include "TChartReadout.h"
#include "TChartSound.h"

namespace {

// The model of the design's two curves and MoreCurves, each of these drawn
// by a series added to Chart for it.
TGrowthModel* MakeRows(TChart* Chart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve,
                       const std::vector<TGrowthCurve>& MoreCurves) {
    std::vector<TGrowthCurve> Described = DesignCurves(ReferenceCurve, MovesCurve);
    std::vector<TLineSeries*> Drawing{ReferenceCurve, MovesCurve};
    for (const TGrowthCurve& Curve : MoreCurves) {
        Described.push_back(Curve);
        Drawing.push_back(Chart->AddSeries(Curve.Legend, Curve.Colour, Curve.Stroke));
    }
    return new TGrowthModel(std::move(Described), Drawing, Chart);
}

} // namespace

// Made as the chart's first tool, so that it goes first, and no reader finds
// it once its tools are going.
TGrowthChart::TGrowthChart(TChart* OnChart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve,
                           TAnnouncer* Announcer, const QList<QAction*>& WindowEntries,
                           const std::vector<const TKeyTable*>& WindowKeys,
                           const std::vector<TGrowthCurve>& MoreCurves)
    : QObject(OnChart), View(OnChart), Sweeping(new TSweepState(OnChart)),
      Folder(new TSaveFolder(OnChart, Announcer)),
      Rows(MakeRows(OnChart, ReferenceCurve, MovesCurve, MoreCurves)),
      Curves(new TCurveView(Rows, OnChart)),
      Marker(new TChartReadout(OnChart, Rows, Curves, Announcer)),
      Menu(new TChartActions(OnChart, Curves, Rows, Marker, Sweeping, Folder)),
      Telling(new TChartAnnouncer(OnChart, Rows, Announcer)),
      Replay(new TChartPlayer(OnChart, Curves, Rows, Marker, Announcer, Sweeping)),
      Audio(new TChartSound(OnChart, Rows, Curves, Replay, Marker, Folder, Announcer)),
      Captions(new TChartCaption(OnChart, Rows, Sweeping)), Keys{&Marker->KeyTable(),
                                                                 &Replay->KeyTable(),
                                                                 &Menu->KeyTable(),
                                                                 &View->KeyTable()} {
    Keys.insert(Keys.end(), WindowKeys.begin(), WindowKeys.end());
    View->SetMenuActions(Menu->MenuActions(Replay->MenuEntries() + Audio->MenuEntries()) +
                         WindowEntries);
    // A screen reader's help for the chart, from its key tables (its
    // description is a summary of the data).
    View->setWhatsThis(KeysHelp(Keys));
    // What is told a screen reader about the chart, its announcer tells.
    connect(Marker, &TChartReadout::MarkerTold, Telling, &TChartAnnouncer::TellMarker);
    Telling->FollowViews(Menu);
    connect(Menu, &TChartActions::DataTableMade, Telling, &TChartAnnouncer::FollowTable);
    // With no play to stop, Escape puts the read-out away, as it would a tooltip.
    connect(Replay, &TChartPlayer::IdleEscape, Marker, &TChartReadout::HideReadout);
    TChartLookup<const TGrowthChart>::Enter(View, this);
}

TGrowthChart::~TGrowthChart() {
    TChartLookup<const TGrowthChart>::Leave(View, this);
}

const TGrowthChart* TGrowthChart::Of(const QObject* Chart) {
    return TChartLookup<const TGrowthChart>::Of(Chart);
}
