// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAnnouncer.h"

#include "GrowthModel.h"
#include "ScreenReaderWorkarounds.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartAccessible.h"
#include "TChartActions.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QMetaObject>

TChartAnnouncer::TChartAnnouncer(TChart* OnChart, const TGrowthModel* Growth, TAnnouncer* Announcer)
    : QObject(OnChart), Chart(OnChart), Teller(Announcer) {
    // Qt tells the reader of the chart's focus once the focus has come;
    // the marker's row follows.
    connect(Chart, &TChart::FocusEntered, this, [this] {
        if (QAccessible::isActive()) {
            QMetaObject::invokeMethod(
                this, [this] { AnnounceMarker(Chart); }, Qt::QueuedConnection);
        }
    });
    connect(Growth, &QAbstractItemModel::rowsInserted, this, &TChartAnnouncer::Changed);
    connect(Growth, &QAbstractItemModel::rowsRemoved, this, &TChartAnnouncer::Changed);
    connect(Growth, &QAbstractItemModel::modelReset, this, &TChartAnnouncer::Changed);
}

void TChartAnnouncer::TellMarker(bool MovedUntold) {
    AnnounceMarker(Chart, MovedUntold);
}

void TChartAnnouncer::Changed() {
    Teller->AnnounceChange(this, [this] { Announce(); });
}

void TChartAnnouncer::Announce() {
    if (!QAccessible::isActive()) {
        return; // no reader to tell
    }
    QAccessibleEvent Event(Chart, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
    // The rows changed too.
    if (auto* Table =
            dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(Chart))) {
        TellRowsChanged(*Table);
    }
}

// The switches take no focus, so a reader hears of them from no control.
void TChartAnnouncer::FollowViews(const TChartActions* Menu) {
    connect(Menu, &TChartActions::RatioViewChanged, this, [this](bool On) {
        Teller->Announce(On ? tr("Ratio view on, moves divided by n log2 n")
                            : tr("Ratio view off, moves and n log2 n"));
    });
    connect(Menu, &TChartActions::LogNChanged, this, [this](bool On) {
        Teller->Announce(On ? tr("Log scale for n, the powers of two evenly spaced")
                            : tr("Linear scale for n"));
    });
}
