// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthTexts.h"
#include "TLineSeries.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <array>
#include <optional>
#include <vector>

// The columns of a growth table: n, the reference n·log2 n, the measured moves.
enum class TGrowthColumn { N, Reference, Moves };

// The one owner of a growth chart's rows: a table of one row per pair of
// points of its reference and moves curves, in x order, as the curves hold
// them (a nested sweep may leave two rows with the same n). Every reader of the
// data (the read-out and marker, the exports, the summary and the screen
// reader's table) goes through it.
//
// It keeps no copy of the points, only its row count, and reads the curves
// when asked. A row exists once both curves hold it: between the two AddXY
// of one sweep step the curve that took its point first is one ahead, and the
// model hides that point until the other curve's point completes the row, so
// that every row it shows is a pair the curves agree on. The curves may be
// changed in any other order too; then the model pairs them by position anew,
// with a reset.
class TGrowthModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int Columns = 3;
    enum TRole {
        // The value as a double (DisplayRole has the CSV's exact text).
        ValueRole = Qt::UserRole,
        // Where the value is drawn in the chart's present view (the ratio view
        // draws other values than the data); none where it is left out. For
        // the n column, the x at which the reference curve draws the row.
        ShownRole,
    };

    // Reads ReferenceCurve and MovesCurve; Owner (their chart) owns the model.
    TGrowthModel(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve, QObject* Owner);
    ~TGrowthModel() override;

    // The growth model that Owner owns, if any: how a reader that is handed
    // only the chart (a screen reader's interface) finds its data.
    static const TGrowthModel* Of(const QObject* Owner);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

    int Count() const { return Rows; }
    // Row Index, 0 <= Index < Count().
    TGrowthRow Row(int Index) const;
    std::vector<TGrowthRow> AllRows() const;
    // Where row Index is drawn on the curve of Column (the n column: the
    // reference curve), or none where it is left out.
    std::optional<QPointF> Shown(int Index, TGrowthColumn Column) const;
    // Whether row Index is drawn on both curves.
    bool Drawn(int Index) const;
    // The one mapping between rows and the points of the curves: the point
    // of row Row on the curve of Column (the n column: the reference curve),
    // and the row a point of that curve is, none where it is in no row (the
    // point not yet paired, see above).
    std::optional<int> PointOfRow(TGrowthColumn Column, int Row) const;
    std::optional<int> RowOfPoint(TGrowthColumn Column, int Point) const;

    // The curve that draws Column (the n column: the reference curve), for
    // mapping its values to the chart; and the column a curve draws.
    const TLineSeries* Curve(TGrowthColumn Column) const;
    std::optional<TGrowthColumn> ColumnOf(const TLineSeries* Line) const;

private:
    // The curves by their place in Curves.
    static constexpr int OfReference = 0;
    static constexpr int OfMoves = 1;
    // The curve that holds Column's values (n: the reference curve's x).
    static int LineOf(TGrowthColumn Column);

    // The index in Curves[Line] of row Row's point, or none where the curve
    // no longer holds it (while it is being emptied, or once it is gone: the
    // curves and the model go with their chart, the curves first).
    std::optional<int> PointIndex(int Line, int Row) const;
    std::optional<QPointF> PointOf(int Line, int Row) const;
    void Added(int Line, int Index);
    void Cleared();
    void ShownAsChanged();

    const QObject* Chart; // where the model is found (see Of)
    std::array<QPointer<TLineSeries>, 2> Curves;
    int Rows = 0;
    // A point one curve holds and the other does not yet: its curve and index.
    struct TUnpaired {
        int Line = 0;
        int Index = 0;
    };
    std::optional<TUnpaired> Unpaired;
};
