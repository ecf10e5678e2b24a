// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's chart without the window (see TDesignChart), with its axis
// titles and n a count. Its menu holds "Reset zoom" alone.

#include "ChartDriver.h"
#include "DesignChart.h"
#include "MergeSort.h"
#include "TChart.h"

#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

struct TBareChart : TDesignChart {
    TBareChart() {
        Chart->SetWholeX(true);
        Chart->AxisX()->setTitleText(QStringLiteral("n"));
        Chart->AxisY()->setTitleText(QStringLiteral("moves"));
        Chart->SetMenuActions({Chart->ResetZoomAction()});
        Window.show();
        Window.activateWindow();
    }

    // Whether the window is active.
    bool Active() { return QTest::qWaitForWindowActive(&Window); }

    // Whether the chart took the focus, as by Tab from the control before it.
    bool Focus() {
        Chart->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([this] { return Chart->hasFocus(); });
    }

    // The curves afresh for n = 1 to Count, all in one handler as a sweep
    // adds them: drawn by the time it returns. The moves are those of the
    // merge sort.
    void Sweep(int Count) {
        const TPacer::THandlerScope Handler(Pacer);
        Reference->Clear();
        Moves->Clear();
        for (int N = 1; N <= Count; ++N) {
            Reference->AddXY(N, N * std::log2(N));
            Moves->AddXY(N, static_cast<double>(ClosedFormMoveCount(N)));
        }
    }

    // Where the viewport shows Value, on the reference curve's axes.
    QPoint At(const QPointF& Value) const {
        return ChartDriver::ViewportPos(Chart, Value, Reference);
    }
    QPoint PlotCenter() const {
        return Chart->mapFromScene(Chart->chart()->mapToScene(Chart->chart()->plotArea().center()));
    }
};

// What a suite of tests on a bare chart has at hand: a fresh chart for each
// test (Open in init, Close in cleanup), and its sweep and positions.
class TBareChartSuite {
protected:
    std::unique_ptr<TBareChart> Bare;

    // Whether a fresh chart is open, its window active.
    bool Open() {
        Bare = std::make_unique<TBareChart>();
        return Bare->Active();
    }
    void Close() { Bare.reset(); }
    // Sweeps to Count, and waits for the axes to fit it.
    void SweepTo(int Count) {
        Bare->Sweep(Count);
        QVERIFY2(ChartDriver::FittedTo(Bare->Chart, Count), qPrintable(QString::number(Count)));
    }
    QPoint At(const QPointF& Value) const { return Bare->At(Value); }
    QPoint PlotCenter() const { return Bare->PlotCenter(); }
};
