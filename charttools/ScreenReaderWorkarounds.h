// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QAbstractItemView;
class QString;
class TChartAccessible;

// What a growth chart tells a screen reader beyond what Qt passes on, where
// a reader (Orca 48) keeps what it was told of a table until it hears of a
// change in the events it watches for.

// Tells a reader that the selected row of Table went from Before (if any, and
// if Table still has it) to Now: every cell whose selection changed says so.
// A reader that keeps the cells' states (Orca 48) reads the row with them, so
// this comes before the focus moves to the marker's row.
void TellSelectionMoved(TChartAccessible& Table, std::optional<int> Before, int Now);

// Tells a reader the names of Row's cells but its first, which the focus is
// on: a reader that keeps what it was told of a cell (Orca 48) asks the
// focused cell anew, but reads the row's other cells as it knew them, which a
// new sweep may have changed. So each is told renamed, before the focus moves
// to the row.
void TellRowRenamed(TChartAccessible& Table, int Row);

// Has a reader take the focus that comes to the cell at Row and Column as
// new: a reader (Orca 43) presents nothing for a focus on the object it holds
// as focused already, and a play moves the marker without telling, so that
// no row is read as it plays. A marker key after a play may then bring the
// marker back to the cell the reader last held (Home to the first row, where
// the play set off from), which it would neither speak nor show. So that
// cell is made anew first, a new object for the reader.
void TellFocusAnew(TChartAccessible& Table, int Row, int Column);

// Tells a reader that Table's rows changed, after its summary has. A reader
// that keeps a table's size (Orca 48) keeps it until it hears of a change of
// the table's children; Qt passes no table model change on, so the last
// row's first cell is told as new, or, with no rows, the children as changed.
void TellRowsChanged(TChartAccessible& Table);

// Tells a reader that the focus is on View's current cell, if View has the
// focus and a current cell. Qt tells a reader of the focus coming to an item
// view as the view's own, and of its cell only when the current cell changes
// afterwards, so a reader (Orca 43) says the table's name and size as the
// focus comes, and not where in it the focus is.
void TellCurrentCell(QAbstractItemView& View);

// Describes View, a table, as Size, then Summary: not every reader says a
// table's size as it comes to one (Orca 48 does not), so its description
// says it first.
void DescribeTable(QAbstractItemView& View, const QString& Size, const QString& Summary);
