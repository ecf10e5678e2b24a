// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives a growth chart's log scale for n as a person does, and reads its
// axis' labels as shown.

#include "ChartDriver.h"
#include "NumberLocale.h"
#include "TChart.h"

#include <QAction>
#include <QGraphicsLayout>
#include <QMenu>
#include <QTest>

namespace LogAxisDriver {

inline QString LogEntry() {
    return QStringLiteral("Log scale for n");
}

// The label a person reads at the count N.
inline QString Label(double N) {
    return NumberLocale().toString(static_cast<qlonglong>(N));
}

// What a person sees next is Chart laid out for its new labels.
inline void WaitForLayout(const TChart* Chart) {
    QVERIFY(QTest::qWaitFor([Chart] { return Chart->chart()->layout()->isActivated(); }));
}

// Chooses the log scale's entry from Chart's menu, opened at the plot's
// centre, and waits for the layout; says whether the entry showed a check
// before.
inline bool ChooseLogScale(TChart* Chart) {
    bool WasChecked = false;
    const QPoint PlotCenter =
        Chart->mapFromScene(Chart->chart()->mapToScene(Chart->chart()->plotArea().center()));
    ChartDriver::ChooseFromContextMenu(Chart->viewport(), PlotCenter, LogEntry(),
                                       [&WasChecked](QMenu* Menu) {
                                           for (QAction* Entry : Menu->actions()) {
                                               if (Entry->text() == LogEntry()) {
                                                   QVERIFY(Entry->isCheckable());
                                                   WasChecked = Entry->isChecked();
                                               }
                                           }
                                       });
    WaitForLayout(Chart);
    return WasChecked;
}

// Chart's x axis' labels as shown on the log scale.
inline QStringList Labels(const TChart* Chart) {
    return Chart->Log2AxisX()->categoriesLabels();
}

} // namespace LogAxisDriver
