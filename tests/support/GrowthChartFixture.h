// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A growth chart without the window: a chart of the window's size in a
// window of its own, its two curves as the window makes them, and its tools
// made by the growth chart itself, with any more curves a test describes.

#include "GrowthChart.h"
#include "MergeSort.h"

#include <QTest>
#include <QWidget>

#include <cmath>
#include <vector>

struct TGrowthChartFixture {
    QWidget Window;
    TPacer* Pacer = new TPacer(&Window);
    TChart* Chart = new TChart(&Window, Pacer);
    TLineSeries* Reference =
        Chart->AddSeries(QStringLiteral("n·log2 n"), Qt::red, TLineSeries::TStroke::WideDashes);
    TLineSeries* Moves = Chart->AddSeries(QStringLiteral("moves"), QColor(0, 128, 0));
    TAnnouncer* Announcer = new TAnnouncer(&Window);
    TGrowthChart* Growth;

    explicit TGrowthChartFixture(const std::vector<TGrowthCurve>& MoreCurves = {})
        : Growth(new TGrowthChart(Chart, Reference, Moves, Announcer, {}, {}, MoreCurves)) {
        Chart->setGeometry(0, 0, 457, 313);
        Chart->setFocusPolicy(Qt::StrongFocus);
        Window.resize(457, 313);
    }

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

    // Shows the window, and whether it is then shown and the chart focused.
    bool Shown() {
        Window.show();
        Window.activateWindow();
        Chart->setFocus();
        return QTest::qWaitForWindowExposed(&Window) &&
               QTest::qWaitFor([this] { return Chart->hasFocus(); });
    }
};
