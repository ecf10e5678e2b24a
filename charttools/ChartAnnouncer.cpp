// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAnnouncer.h"

#include "DataTableWindow.h"
#include "GrowthModel.h"
#include "GrowthTexts.h"
#include "ScreenReaderWorkarounds.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartAccessible.h"
#include "TChartActions.h"
#include "TPacer.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QMetaObject>

TChartAnnouncer::TChartAnnouncer(TChart* OnChart, const TGrowthModel* Growth, TAnnouncer* Announcer)
    : QObject(OnChart), Chart(OnChart), Model(Growth), Teller(Announcer), Rest(OnChart) {
    // Qt tells the reader of the chart's focus once the focus has come;
    // the marker's row follows.
    connect(Chart, &TChart::FocusEntered, this, [this](bool CameBack) {
        Rest.FocusEntered(CameBack);
        if (QAccessible::isActive()) {
            QMetaObject::invokeMethod(
                this, [this] { AnnounceMarker(Chart); }, Qt::QueuedConnection);
        }
    });
    connect(Growth, &QAbstractItemModel::rowsInserted, this, &TChartAnnouncer::Changed);
    connect(Growth, &QAbstractItemModel::rowsRemoved, this, &TChartAnnouncer::Changed);
    connect(Growth, &QAbstractItemModel::modelReset, this, &TChartAnnouncer::Changed);
    connect(Chart, &TChart::FocusLeft, this, [this] { Rest.FocusLeft(); });
    TableSummary.setSingleShot(true);
    TableSummary.setInterval(static_cast<int>(TPacer::FrameIntervalMs()));
    connect(&TableSummary, &QTimer::timeout, this, &TChartAnnouncer::ShowTableSummary);
}

void TChartAnnouncer::TellMarker(bool MovedUntold) {
    AnnounceMarker(Chart, MovedUntold);
}

void TChartAnnouncer::Changed() {
    Teller->AnnounceChange(this, [this] { Announce(); });
    if (!Table.isNull() && Table->isVisible() && !TableSummary.isActive()) {
        TableSummary.start();
    }
}

void TChartAnnouncer::FollowTable(TDataTableWindow* Shown) {
    Table = Shown;
    connect(Table, &TDataTableWindow::Shown, this, &TChartAnnouncer::ShowTableSummary);
    ShowTableSummary();
}

void TChartAnnouncer::ShowTableSummary() {
    if (!Table.isNull()) {
        Table->ShowSummary(GrowthSummary(Model->AllRows()));
    }
}

void TChartAnnouncer::Announce() {
    if (!QAccessible::isActive()) {
        return; // no reader to tell
    }
    QAccessibleEvent Event(Chart, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
    // The rows changed too.
    if (auto* Cells =
            dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(Chart))) {
        TellRowsChanged(*Cells);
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
