// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthModel.h"

#include "ChartLookup.h"

#include <algorithm>

TGrowthModel::TGrowthModel(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve, QObject* Owner)
    : QAbstractTableModel(Owner), Chart(Owner), Curves{ReferenceCurve, MovesCurve},
      Rows(std::min(ReferenceCurve->Count(), MovesCurve->Count())) {
    for (const int Line : {OfReference, OfMoves}) {
        connect(Curves[Line], &TLineSeries::PointAdded, this,
                [this, Line](int Index) { Added(Line, Index); });
        connect(Curves[Line], &TLineSeries::Cleared, this, &TGrowthModel::Cleared);
        connect(Curves[Line], &TLineSeries::ShownAsChanged, this, &TGrowthModel::ShownAsChanged);
    }
    TChartLookup<const TGrowthModel>::Enter(Owner, this);
}

TGrowthModel::~TGrowthModel() {
    TChartLookup<const TGrowthModel>::Leave(Chart, this);
}

const TGrowthModel* TGrowthModel::Of(const QObject* Owner) {
    return TChartLookup<const TGrowthModel>::Of(Owner);
}

int TGrowthModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : Rows;
}

int TGrowthModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : Columns;
}

std::optional<int> TGrowthModel::PointIndex(int Line, int Row) const {
    const TLineSeries* Curve = Curves[static_cast<std::size_t>(Line)];
    if (Curve == nullptr || Row < 0 || Row >= Rows) {
        return std::nullopt;
    }
    // The point not yet paired is not a row.
    const int Index = Unpaired && Unpaired->Line == Line && Row >= Unpaired->Index ? Row + 1 : Row;
    return Index < Curve->Count() ? std::optional(Index) : std::nullopt;
}

std::optional<QPointF> TGrowthModel::PointOf(int Line, int Row) const {
    const auto Index = PointIndex(Line, Row);
    return Index ? std::optional(Curves[static_cast<std::size_t>(Line)]->Point(*Index))
                 : std::nullopt;
}

TGrowthRow TGrowthModel::Row(int Index) const {
    const QPointF Reference = PointOf(OfReference, Index).value_or(QPointF());
    const QPointF Moves = PointOf(OfMoves, Index).value_or(QPointF());
    return {Reference.x(), Reference.y(), Moves.y()};
}

std::vector<TGrowthRow> TGrowthModel::AllRows() const {
    std::vector<TGrowthRow> All;
    All.reserve(static_cast<std::size_t>(Rows));
    for (int K = 0; K < Rows; ++K) {
        All.push_back(Row(K));
    }
    return All;
}

int TGrowthModel::LineOf(TGrowthColumn Column) {
    return Column == TGrowthColumn::Moves ? OfMoves : OfReference;
}

std::optional<QPointF> TGrowthModel::Shown(int Index, TGrowthColumn Column) const {
    const int Line = LineOf(Column);
    const auto At = PointIndex(Line, Index);
    return At ? Curves[static_cast<std::size_t>(Line)]->ShownPoint(*At) : std::nullopt;
}

std::optional<int> TGrowthModel::PointOfRow(TGrowthColumn Column, int Row) const {
    return PointIndex(LineOf(Column), Row);
}

std::optional<int> TGrowthModel::RowOfPoint(TGrowthColumn Column, int Point) const {
    const int Line = LineOf(Column);
    int Row = Point;
    if (Unpaired && Unpaired->Line == Line && Point >= Unpaired->Index) {
        if (Point == Unpaired->Index) {
            return std::nullopt;
        }
        Row = Point - 1;
    }
    return Row >= 0 && Row < Rows ? std::optional(Row) : std::nullopt;
}

bool TGrowthModel::Drawn(int Index) const {
    return Shown(Index, TGrowthColumn::Reference) && Shown(Index, TGrowthColumn::Moves);
}

const TLineSeries* TGrowthModel::Curve(TGrowthColumn Column) const {
    return Curves[static_cast<std::size_t>(LineOf(Column))];
}

std::optional<TGrowthColumn> TGrowthModel::ColumnOf(const TLineSeries* Line) const {
    if (Line == nullptr) {
        return std::nullopt;
    }
    if (Line == Curves[OfReference]) {
        return TGrowthColumn::Reference;
    }
    if (Line == Curves[OfMoves]) {
        return TGrowthColumn::Moves;
    }
    return std::nullopt;
}

QVariant TGrowthModel::data(const QModelIndex& Index, int Role) const {
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto Column = static_cast<TGrowthColumn>(Index.column());
    if (Role == ShownRole) {
        const auto At = Shown(Index.row(), Column);
        if (!At) {
            return {};
        }
        return Column == TGrowthColumn::N ? At->x() : At->y();
    }
    if (Role != Qt::DisplayRole && Role != ValueRole) {
        return {};
    }
    const auto Point = PointOf(LineOf(Column), Index.row());
    if (!Point) {
        return {};
    }
    const double Value = Column == TGrowthColumn::N ? Point->x() : Point->y();
    return Role == ValueRole ? QVariant(Value) : QVariant(ExactText(Value));
}

QVariant TGrowthModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        Section >= Columns) {
        return {};
    }
    // In words, as a screen reader speaks them.
    switch (static_cast<TGrowthColumn>(Section)) {
    case TGrowthColumn::N:
        return tr("n");
    case TGrowthColumn::Reference:
        return tr("n log2 n");
    case TGrowthColumn::Moves:
        return tr("moves");
    }
    return {};
}

void TGrowthModel::Added(int Line, int Index) {
    const int Here = Curves[static_cast<std::size_t>(Line)]->Count();
    const int There = Curves[static_cast<std::size_t>(1 - Line)]->Count();
    if (Unpaired && Unpaired->Line != Line && Unpaired->Index == Index && Here == There &&
        Here == Rows + 1) {
        // This point completes the row the other curve began.
        beginInsertRows({}, Index, Index);
        Unpaired.reset();
        ++Rows;
        endInsertRows();
        return;
    }
    if (!Unpaired && Here == Rows + 1 && There == Rows) {
        Unpaired = TUnpaired{Line, Index}; // no row yet: the other curve's point is to come
        return;
    }
    beginResetModel();
    Unpaired.reset();
    Rows = std::min(Here, There);
    endResetModel();
}

void TGrowthModel::Cleared() {
    // Whichever curve is emptied first takes every row with it.
    Unpaired.reset();
    if (Rows > 0) {
        beginRemoveRows({}, 0, Rows - 1);
        Rows = 0;
        endRemoveRows();
    }
}

void TGrowthModel::ShownAsChanged() {
    if (Rows > 0) {
        emit dataChanged(index(0, 0), index(Rows - 1, Columns - 1), {ShownRole});
    }
}
