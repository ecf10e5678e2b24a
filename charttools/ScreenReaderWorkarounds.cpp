// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReaderWorkarounds.h"

#include "TChartAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleEvent>
#include <QString>

namespace {

void TellSelection(TChartAccessible& Table, int Row, QAccessible::Event Change) {
    for (int Column = 0; Column < Table.columnCount(); ++Column) {
        QAccessibleEvent Event(Table.cellAt(Row, Column), Change);
        QAccessible::updateAccessibility(&Event);
    }
}

} // namespace

void TellSelectionMoved(TChartAccessible& Table, std::optional<int> Before, int Now) {
    if (Before && *Before != Now && *Before < Table.rowCount()) {
        TellSelection(Table, *Before, QAccessible::SelectionRemove);
    }
    TellSelection(Table, Now, QAccessible::SelectionAdd);
}

void TellRowRenamed(TChartAccessible& Table, int Row) {
    for (int Column = 1; Column < Table.columnCount(); ++Column) {
        QAccessibleEvent Event(Table.cellAt(Row, Column), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&Event);
    }
}

void TellFocusAnew(TChartAccessible& Table, int Row, int Column) {
    Table.RenewCell(Row, Column);
}

void TellRowsChanged(TChartAccessible& Table) {
    if (const int Rows = Table.rowCount(); Rows > 0) {
        QAccessibleEvent Added(Table.cellAt(Rows - 1, 0), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&Added);
    } else {
        QAccessibleEvent Changed(Table.Chart(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&Changed);
    }
}

void TellCurrentCell(QAbstractItemView& View) {
    const QModelIndex Current = View.currentIndex();
    if (!QAccessible::isActive() || !View.hasFocus() || !Current.isValid()) {
        return;
    }
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(&View);
    QAccessibleTableInterface* Table = Read != nullptr ? Read->tableInterface() : nullptr;
    QAccessibleInterface* Cell =
        Table != nullptr ? Table->cellAt(Current.row(), Current.column()) : nullptr;
    if (Cell != nullptr) {
        QAccessibleEvent Focus(Cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&Focus);
    }
}

void DescribeTable(QAbstractItemView& View, const QString& Size, const QString& Summary) {
    View.setAccessibleDescription(Size + QLatin1Char(' ') + Summary);
}
