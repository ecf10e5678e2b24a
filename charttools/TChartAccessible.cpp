// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartAccessible.h"

#include "ChartCaption.h"
#include "ChartCellAccessible.h"
#include "CurveView.h"
#include "GrowthModel.h"
#include "ScreenReaderWorkarounds.h"
#include "SummaryRest.h"
#include "TChartActions.h"
#include "TChartReadout.h"

#include <QAccessibleEvent>
#include <QCoreApplication>

#include <algorithm>
#include <utility>

TChartAccessible::TChartAccessible(TChart* Chart) : QAccessibleWidget(Chart, QAccessible::Table) {}

TChartAccessible::~TChartAccessible() {
    // Qt's registry owns the cells, so only their ids are kept here. Each cell was made with a
    // pointer to this table and must go before the table does.
    for (const auto& [Place, Id] : Cells) {
        QAccessible::deleteAccessibleInterface(Id);
    }
}

QAccessibleInterface* TChartAccessible::Factory(const QString& ClassName, QObject* Object) {
    auto* Chart = qobject_cast<TChart*>(Object);
    // Qt asks with the object's own class name first, then with those of its base classes, so an
    // object of a class derived from TChart is still served when the name "TChart" comes up. A
    // null answer lets Qt go on looking.
    if (ClassName != QLatin1String("TChart") || Chart == nullptr) {
        return nullptr;
    }
    return new TChartAccessible(Chart);
}

TChart* TChartAccessible::Chart() const {
    return static_cast<TChart*>(widget());
}

const TGrowthModel* TChartAccessible::Model() const {
    return TGrowthModel::Of(widget());
}

void* TChartAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TableInterface) {
        // The cast has to come before the pointer becomes a void*: the table interface is a second
        // base, at another address than the first, and the caller takes the pointer as exactly
        // that type.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(Type);
}

bool TChartAccessible::RatioShown() const {
    const TCurveView* Drawn = TCurveView::Of(widget());
    return Drawn != nullptr && Drawn->Ratio();
}

QString TChartAccessible::text(QAccessible::Text Type) const {
    if (Type == QAccessible::Description) {
        // Back from a menu or a dialog, the reader goes on at the marker's
        // cell: the summary is not read again (see TSummaryRest).
        if (const TSummaryRest* Rest = TSummaryRest::Of(widget());
            Rest != nullptr && Rest->Resting()) {
            return {};
        }
        // A chart that its window describes itself (one kept empty) is what
        // the window says.
        if (!Chart()->accessibleDescription().isEmpty()) {
            return Chart()->accessibleDescription();
        }
        const TGrowthModel* Rows = Model();
        // The summary, then where the keys are told: the window's help.
        const QString Summary = Rows != nullptr ? SpokenSummary(*Rows) : GrowthSummary({});
        // Just one full stop separates the two sentences: a summary ending in "." gets a space,
        // any other gets ". ".
        return Summary + QLatin1String(Summary.endsWith(QLatin1Char('.')) ? " " : ". ") +
               QCoreApplication::translate("TChartAccessible", "F1 for keys and help.");
    }
    return QAccessibleWidget::text(Type);
}

// The column headers first, then the cells row by row.
int TChartAccessible::childCount() const {
    // With 3 columns and 5 rows that is 3 * 6 = 18 children, of which 0 to 2 are the headers.
    // Without a model it is 0.
    return columnCount() * (rowCount() + 1);
}

QAccessibleInterface* TChartAccessible::child(int Index) const {
    const int Columns = columnCount();
    if (Index < 0 || Index >= childCount() || Columns == 0) {
        return nullptr;
    }
    // The headers take the first stretch of indexes, hence the - 1: with 3 columns, index 2 gives
    // row -1, column 2 (a header), and index 7 gives row 1, column 1. indexOfChild is the inverse
    // and must change along with this.
    return Cell(Index / Columns - 1, Index % Columns);
}

int TChartAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    const QAccessibleTableCellInterface* Cell =
        Child != nullptr ? const_cast<QAccessibleInterface*>(Child)->tableCellInterface() : nullptr;
    // A child that is no table cell, or is a cell of another table, has no index here.
    if (Cell == nullptr || Cell->table() != this) {
        return -1;
    }
    // Row 1, column 1 of 3 columns gives 2 * 3 + 1 = 7, and a header's row of -1 gives its column
    // alone.
    return (Cell->rowIndex() + 1) * columnCount() + Cell->columnIndex();
}

QAccessibleInterface* TChartAccessible::childAt(int /*X*/, int /*Y*/) const {
    return nullptr;
}

QAccessibleInterface* TChartAccessible::focusChild() const {
    const auto Focused = FocusCell();
    if (Chart()->hasFocus() && Focused) {
        return Cell(Focused->first, Focused->second);
    }
    return nullptr;
}

QAccessibleInterface* TChartAccessible::Cell(int Row, int Column) const {
    // Checked before the lookup, so a cell made for a row that the model has since lost stays in
    // the map but is not handed out until the row exists again.
    if (Column < 0 || Column >= columnCount() || Row < -1 || Row >= rowCount()) {
        return nullptr;
    }
    const auto Place = std::pair(Row, Column);
    if (const auto Known = Cells.find(Place); Known != Cells.end()) {
        return QAccessible::accessibleInterface(Known->second);
    }
    auto* Made = new TChartCellAccessible(const_cast<TChartAccessible*>(this), Row, Column);
    // Registering passes the cell to Qt and gives the id by which later calls find the same
    // object, so a reader keeps meeting one object per place until RenewCell drops it.
    Cells.emplace(Place, QAccessible::registerAccessibleInterface(Made));
    return Made;
}

QAccessibleInterface* TChartAccessible::cellAt(int Row, int Column) const {
    // Row -1 means the headers to Cell only; a table client asking for it gets nothing.
    return Row >= 0 ? Cell(Row, Column) : nullptr;
}

std::optional<int> TChartAccessible::SelectionTold(int Row) {
    return std::exchange(ToldRow, Row);
}

void TChartAccessible::RenewCell(int Row, int Column) {
    // Only drops the old cell; the next call of Cell makes the new one. The entry has to go with
    // it, or Cell would look up an id that is no longer registered. A pointer to the cell fetched
    // earlier is dead after this, so fetch it again.
    if (const auto Known = Cells.find(std::pair(Row, Column)); Known != Cells.end()) {
        QAccessible::deleteAccessibleInterface(Known->second);
        Cells.erase(Known);
    }
}

std::optional<std::pair<int, int>> TChartAccessible::CurrentCell() const {
    // The marker's selection: its current cell is the marker's row, on its
    // curve's column.
    const QItemSelectionModel* Marker = TChartReadout::MarkerOf(widget());
    const QModelIndex At = Marker != nullptr ? Marker->currentIndex() : QModelIndex();
    // A current index past the model's rows counts as no marker, so callers can use the row
    // unchecked.
    if (!At.isValid() || At.row() >= rowCount()) {
        return std::nullopt;
    }
    return std::pair(At.row(), At.column());
}

std::optional<std::pair<int, int>> TChartAccessible::FocusCell() const {
    if (const auto Current = CurrentCell()) {
        // The marker's row is kept and its column replaced: a marker on row 4 of any curve puts
        // the focus on row 4's n cell.
        return std::pair(Current->first, static_cast<int>(TGrowthColumn::N));
    }
    return std::nullopt;
}

int TChartAccessible::selectedCellCount() const {
    // The whole row counts as selected, not just the marker's cell; selectedCells, selectedRows
    // and isRowSelected must agree with this.
    return CurrentCell() ? columnCount() : 0;
}

QList<QAccessibleInterface*> TChartAccessible::selectedCells() const {
    QList<QAccessibleInterface*> Selected;
    if (const auto Current = CurrentCell()) {
        for (int Column = 0; Column < columnCount(); ++Column) {
            Selected.append(Cell(Current->first, Column));
        }
    }
    return Selected;
}

// The n column is named as the chart's x axis is.
QString TChartAccessible::columnDescription(int Column) const {
    if (Column == 0) {
        return Chart()->AxisX()->titleText();
    }
    const TGrowthModel* Rows = Model();
    return Rows != nullptr ? Rows->headerData(Column, Qt::Horizontal).toString() : QString();
}

QString TChartAccessible::rowDescription(int Row) const {
    // This also covers a missing model: rowCount is then 0, so every row is turned away before
    // Rows is used below.
    if (Row < 0 || Row >= rowCount()) {
        return {};
    }
    const TGrowthModel* Rows = Model();
    return SpokenRow(Rows->Curves(), Rows->CurveRow(Row),
                     RatioShown() ? TSpokenFigures::Ratio : TSpokenFigures::Values);
}

int TChartAccessible::selectedRowCount() const {
    return CurrentCell() ? 1 : 0;
}

int TChartAccessible::columnCount() const {
    const TGrowthModel* Rows = Model();
    return Rows != nullptr ? Rows->columnCount() : 0;
}

int TChartAccessible::rowCount() const {
    const TGrowthModel* Rows = Model();
    return Rows != nullptr ? Rows->rowCount() : 0;
}

QList<int> TChartAccessible::selectedRows() const {
    if (const auto Current = CurrentCell()) {
        return {Current->first};
    }
    return {};
}

bool TChartAccessible::isRowSelected(int Row) const {
    const auto Current = CurrentCell();
    return Current && Current->first == Row;
}

void AnnounceMarker(TChart* Chart, bool MovedUntold) {
    // With no reader active, nothing is sent and the row last told stays as it was.
    if (!QAccessible::isActive()) {
        return;
    }
    auto* Table = dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(Chart));
    if (Table == nullptr) {
        return;
    }
    const auto Focused = Table->FocusCell();
    if (!Focused) {
        return;
    }
    if (MovedUntold) {
        // Has to come before the cell is fetched for the focus event below, which would otherwise
        // hold the object that this replaces.
        TellFocusAnew(*Table, Focused->first, Focused->second);
    }
    // The selection and the row's names first, then the focus (see
    // TellSelectionMoved and TellRowRenamed).
    TellSelectionMoved(*Table, Table->SelectionTold(Focused->first), Focused->first);
    TellRowRenamed(*Table, Focused->first);
    // The selection and names are told even when the focus is elsewhere, but a focus event then
    // would claim a focus the chart does not have.
    if (Chart->hasFocus()) {
        QAccessibleEvent Focus(Table->cellAt(Focused->first, Focused->second), QAccessible::Focus);
        QAccessible::updateAccessibility(&Focus);
    }
}

void InstallChartAccessibility() {
    QAccessible::installFactory(&TChartAccessible::Factory);
}
