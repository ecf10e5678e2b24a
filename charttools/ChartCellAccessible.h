// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthModel.h"
#include "GrowthTexts.h"
#include "TChartAccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>

// One cell of a chart's table, or a column header (row -1). It reads the
// chart's rows when asked, so it is never out of date; a row the chart no
// longer has makes it invalid until the row is back. The table owns it (see
// ~TChartAccessible), so the table outlives it.
class TChartCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TChartCellAccessible(TChartAccessible* OfTable, int AtRow, int AtColumn)
        : Table(OfTable), Row(AtRow), Column(AtColumn) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isValid() const override {
        return Table->isValid() && Column >= 0 && Column < Table->columnCount() && Row >= -1 &&
               Row < Table->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table->window(); }
    QAccessibleInterface* childAt(int /*X*/, int /*Y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Table; }
    QAccessibleInterface* child(int /*Index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*Child*/) const override { return -1; }

    QString text(QAccessible::Text Type) const override {
        if (!isValid()) {
            return {};
        }
        if (Row < 0) {
            return Type == QAccessible::Name ? Table->columnDescription(Column) : QString();
        }
        switch (Type) {
        case QAccessible::Name:
        case QAccessible::Value:
            return Spoken(*Table->Model());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*Type*/, const QString& /*Text*/) override {}

    // Where the cell's point is drawn, on the screen; the header has none.
    QRect rect() const override {
        if (!isValid() || Row < 0) {
            return {};
        }
        const TChart* Chart = Table->Chart();
        const TGrowthModel* Model = Table->Model();
        // The n column's point is the reference curve's.
        const int Of = Column > 0 ? Column - 1 : Model->CurveOf(TGrowthColumn::N);
        const auto Drawn = Model->ShownOf(Row, Of);
        if (!Drawn) {
            return {};
        }
        const QPointF InChart = Chart->chart()->mapToPosition(*Drawn, Model->Series(Of)->View());
        const QPoint InView = Chart->mapFromScene(Chart->chart()->mapToScene(InChart));
        const QPoint OnScreen = Chart->viewport()->mapToGlobal(InView);
        return {OnScreen - QPoint(4, 4), QSize(9, 9)};
    }
    QAccessible::Role role() const override {
        return Row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State State;
        if (!isValid()) {
            State.invalid = true;
            return State;
        }
        State.readOnly = true;
        if (Row >= 0) {
            State.selectable = true;
            State.focusable = true;
            State.selected = isSelected();
            State.focused =
                Table->Chart()->hasFocus() && Table->FocusCell() == std::pair(Row, Column);
        }
        return State;
    }

    bool isSelected() const override { return Row >= 0 && Table->isRowSelected(Row); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return Row >= 0 ? QList{Table->child(Column)} : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Column; }
    int rowIndex() const override { return Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table; }

private:
    // The cell's figure as spoken; in the ratio view, which draws the ratio
    // for the moves, the n's cell says it too ("3, ratio 1.0515"): the
    // focused cell, which a reader reads alone where it reads a cell, not
    // the row (Orca's "Speak cell"), so that a step there says the view's
    // figure too. A reader reads the row's cells, so that is all a step says.
    QString Spoken(const TGrowthModel& Rows) const {
        if (Column > 0) {
            return SpokenValue(Rows.Value(Row, Column - 1));
        }
        if (const QString Ratio = SpokenRatio(Rows.Row(Row));
            Table->RatioShown() && !Ratio.isEmpty()) {
            return QCoreApplication::translate("GrowthTable", "%1, %2")
                .arg(SpokenValue(Rows.N(Row)), Ratio);
        }
        return SpokenValue(Rows.N(Row));
    }

    TChartAccessible* Table;
    int Row;
    int Column;
};
