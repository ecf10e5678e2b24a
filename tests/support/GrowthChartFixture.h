// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A growth chart without the window: the window's chart (see TDesignChart)
// with its tools made by the growth chart itself, with any more curves a
// test describes.

#include "ChartAnnouncer.h"
#include "ChartDriver.h"
#include "CurveView.h"
#include "DesignChart.h"
#include "GrowthChart.h"
#include "GrowthModel.h"
#include "MergeSort.h"
#include "SaveDialog.h"
#include "SweepState.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartAccessible.h"
#include "TChartActions.h"
#include "TChartPlayer.h"
#include "TChartReadout.h"
#include "TChartSound.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <vector>

struct TGrowthChartFixture : TDesignChart {
    TAnnouncer* Announcer = new TAnnouncer(&Window);
    TGrowthChart* Growth;

    explicit TGrowthChartFixture(const std::vector<TGrowthCurve>& MoreCurves = {})
        : Growth(new TGrowthChart(Chart, Reference, Moves, Announcer, {}, {}, MoreCurves)) {}

    // One sweep step for size N, as the window adds its points: the
    // reference first, then the moves the merge sort counts.
    void Step(int N) const {
        Reference->AddXY(N, N * std::log2(N));
        Moves->AddXY(N, static_cast<double>(ClosedFormMoveCount(N)));
    }
    // A sweep from 1 to Count, in one handler as the window's runs.
    void SweepTo(int Count) const {
        const TPacer::THandlerScope Handler(Pacer);
        for (int N = 1; N <= Count; ++N) {
            Step(N);
        }
    }

    // A sweep to Count as the window's sweep runs it: the sweep's state
    // told, the curves cleared, and the events in hand handled before each
    // step.
    void Sweep(int Count) const {
        TSweepState& State = Growth->Sweep();
        {
            const TPacer::THandlerScope Handler(Pacer);
            State.Started();
            Reference->Clear();
            Moves->Clear();
            for (int N = 1; N <= Count; ++N) {
                QCoreApplication::processEvents();
                State.SteppedTo(N);
                Step(N);
            }
            State.Ended();
        }
    }
    // The same, then whether the axes fit it, once the chart has drawn it.
    bool SweptTo(int Count) const {
        Sweep(Count);
        return ChartDriver::FittedTo(Chart, Count);
    }

    // Shows the window, and whether it is then shown and the chart focused.
    bool Shown() {
        Window.show();
        Window.activateWindow();
        Chart->setFocus();
        return QTest::qWaitForWindowExposed(&Window) &&
               QTest::qWaitFor([this] { return Chart->hasFocus(); });
    }

    // Chooses Entry from the chart's menu, then comes back to the chart as a
    // person would (its keys are shortcuts, which need the window active: the
    // offscreen platform may leave none active once a menu closes); whether
    // the chart has the focus again.
    bool Choose(const QString& Entry) {
        ChartDriver::ChooseFromContextMenu(Chart->viewport(), Chart->viewport()->rect().center(),
                                           Entry);
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window)) {
            return false;
        }
        Chart->setFocus();
        return QTest::qWaitFor([this] { return Chart->hasFocus(); });
    }
};
