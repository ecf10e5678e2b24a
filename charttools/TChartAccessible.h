// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TAnnouncer.h"
#include "TChart.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <utility>

class TChartActions;
class TGrowthModel;

// What a screen reader finds in a growth chart (its rows: the growth model it
// serves, see TGrowthModel::Of): a table, so that a reader offers its table
// commands, of one row per size with the model's columns, n and one per
// curve (n·log2 n and moves), each cell a figure as spoken (SpokenValue),
// the n's with the ratio in the ratio view. How it is drawn (the ratio view)
// and where the marker is, it finds by the chart too (TCurveView::Of,
// TChartReadout::MarkerOf). Its name says it is a chart; its description is a
// one-sentence summary of the data (see GrowthSummary) and that F1 tells the
// keys, or, for a chart given a description of its own (one kept empty),
// that one; its help the keys.
// The keyboard marker's row is the selected one, and the reader's focus is on
// its first cell, the n: a reader reads the focused cell's row, and a braille
// display shows the row from the focused cell on (Orca puts the focused cell
// at the display's first cell), so from there the whole row, n to the moves,
// is on the display. The cells follow the column headers among its children,
// which is how a reader without the table cell interface finds a cell's row.
class TChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TChartAccessible(TChart* Chart);
    ~TChartAccessible() override;
    TChartAccessible(const TChartAccessible&) = delete;
    TChartAccessible& operator=(const TChartAccessible&) = delete;

    // For QAccessible::installFactory: this interface for a TChart.
    static QAccessibleInterface* Factory(const QString& ClassName, QObject* Object);

    void* interface_cast(QAccessible::InterfaceType Type) override;
    QString text(QAccessible::Text Type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int Column) const override;
    QString rowDescription(int Row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int /*Column*/) const override { return false; }
    bool isRowSelected(int Row) const override;
    // The marker moves by keys only; the table is read, not edited.
    bool selectRow(int /*Row*/) override { return false; }
    bool selectColumn(int /*Column*/) override { return false; }
    bool unselectRow(int /*Row*/) override { return false; }
    bool unselectColumn(int /*Column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*Event*/) override {}

    TChart* Chart() const;
    // The chart's rows; none for a chart without them.
    const TGrowthModel* Model() const;
    // Whether the chart shows its ratio view (see TChartActions).
    bool RatioShown() const;
    // The marker's cell (row, column), if it is on a size.
    std::optional<std::pair<int, int>> CurrentCell() const;
    // The cell a reader is told has the focus, if the marker is on a size:
    // the first of the marker's row.
    std::optional<std::pair<int, int>> FocusCell() const;
    // Notes that a reader was told that Row is the selected one, and returns
    // the row it was told before, if any.
    std::optional<int> SelectionTold(int Row);
    // Makes the cell at Row and Column anew, a new object for a reader, if it
    // was made; the old one goes.
    void RenewCell(int Row, int Column);

private:
    // The cell at Row and Column, Row -1 for the column headers; made once,
    // kept by Qt's registry until this interface goes.
    QAccessibleInterface* Cell(int Row, int Column) const;

    mutable std::map<std::pair<int, int>, QAccessible::Id> Cells;
    std::optional<int> ToldRow;
};

// Tells a screen reader that the marker of Chart moved: the focus and the
// selection go to its cell, and the reader reads its row. MovedUntold: the
// marker moved since a reader was last told, without telling it (as a play
// moves it), so the reader may hold its old cell as focused.
void AnnounceMarker(TChart* Chart, bool MovedUntold = false);

// Has the growth charts' accessible interfaces made from now on; once a run.
void InstallChartAccessibility();
