// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthModel.h"

#include "ChartLookup.h"

#include <algorithm>
#include <numeric>

namespace {

int FirstOf(const std::vector<TGrowthCurve>& Curves, TCurveRole Role) {
    const auto At = std::find_if(Curves.begin(), Curves.end(),
                                 [Role](const TGrowthCurve& Curve) { return Curve.Role == Role; });
    return At == Curves.end() ? 0 : static_cast<int>(At - Curves.begin());
}

} // namespace

TGrowthModel::TGrowthModel(TLineSeries* ReferenceCurve, TLineSeries* MovesCurve, QObject* Owner)
    : TGrowthModel(DesignCurves(ReferenceCurve, MovesCurve), {ReferenceCurve, MovesCurve}, Owner) {}

TGrowthModel::TGrowthModel(std::vector<TGrowthCurve> Curves,
                           const std::vector<TLineSeries*>& DrawnBy, QObject* Owner)
    : QAbstractTableModel(Owner), Chart(Owner), Described(std::move(Curves)),
      Drawing(DrawnBy.begin(), DrawnBy.end()),
      PairReference(FirstOf(Described, TCurveRole::Reference)),
      PairMeasured(FirstOf(Described, TCurveRole::Measured)) {
    Q_ASSERT(Described.size() == Drawing.size() && !Described.empty());
    for (std::size_t K = 0; K < Drawing.size(); ++K) {
        TLineSeries* const Line = Drawing[K];
        connect(Line, &TLineSeries::ShownAsChanged, this, &TGrowthModel::ShownAsChanged);
        if (!Written(static_cast<int>(K))) {
            continue; // fed by the model, see Derive
        }
        connect(Line, &TLineSeries::PointAdded, this,
                [this, K](int Index) { Added(static_cast<int>(K), Index); });
        connect(Line, &TLineSeries::Cleared, this, &TGrowthModel::Cleared);
    }
    Rebuild();
    TChartLookup<const TGrowthModel>::Enter(Owner, this);
}

TGrowthModel::~TGrowthModel() {
    TChartLookup<const TGrowthModel>::Leave(Chart, this);
}

const TGrowthModel* TGrowthModel::Of(const QObject* Owner) {
    return TChartLookup<const TGrowthModel>::Of(Owner);
}

int TGrowthModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : Count();
}

int TGrowthModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(Described.size()) + 1;
}

bool TGrowthModel::Written(int Line) const {
    return !Described.at(static_cast<std::size_t>(Line)).OfN;
}

double TGrowthModel::Value(int Index, int Curve) const {
    return Cells.at(static_cast<std::size_t>(Index) * Described.size() +
                    static_cast<std::size_t>(Curve));
}

TLineSeries* TGrowthModel::Series(int Curve) const {
    return Drawing.at(static_cast<std::size_t>(Curve));
}

int TGrowthModel::CurveOf(TGrowthColumn Column) const {
    return Column == TGrowthColumn::Moves ? PairMeasured : PairReference;
}

std::optional<int> TGrowthModel::PointIndex(int Line, int Row) const {
    const TLineSeries* Points = Series(Line);
    if (Points == nullptr || Row < 0 || Row >= Count()) {
        return std::nullopt;
    }
    // The point of the row being written is no row yet.
    const bool Ahead =
        Writing && Writing->Done.at(static_cast<std::size_t>(Line)) && Row >= Writing->Index;
    const int Index = Ahead ? Row + 1 : Row;
    return Index < Points->Count() ? std::optional(Index) : std::nullopt;
}

TGrowthRow TGrowthModel::Row(int Index) const {
    return {N(Index), Value(Index, PairReference), Value(Index, PairMeasured)};
}

namespace {

// Of(K) for each of Count rows, in order.
template <typename TRow, typename TOf> std::vector<TRow> EachRow(int Count, const TOf& Of) {
    std::vector<TRow> All;
    All.reserve(static_cast<std::size_t>(Count));
    for (int K = 0; K < Count; ++K) {
        All.push_back(Of(K));
    }
    return All;
}

} // namespace

std::vector<TGrowthRow> TGrowthModel::AllRows() const {
    return EachRow<TGrowthRow>(Count(), [this](int K) { return Row(K); });
}

TCurveRow TGrowthModel::CurveRow(int Index) const {
    const auto From = Cells.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(Index) *
                                                                  Described.size());
    return {N(Index), {From, From + static_cast<std::ptrdiff_t>(Described.size())}};
}

std::vector<TCurveRow> TGrowthModel::AllCurveRows() const {
    return EachRow<TCurveRow>(Count(), [this](int K) { return CurveRow(K); });
}

QString TGrowthModel::TableText(QChar Separator) const {
    std::vector<int> Every(Ns.size());
    std::iota(Every.begin(), Every.end(), 0);
    return TableText(Separator, Every);
}

QString TGrowthModel::TableText(QChar Separator, const std::vector<int>& Rows) const {
    QString Text = QStringLiteral("n");
    for (const TGrowthCurve& Curve : Described) {
        Text += Separator + Curve.Id;
    }
    Text += QLatin1Char('\n');
    for (const int K : Rows) {
        if (K < 0 || K >= Count()) {
            continue;
        }
        Text += ExactText(N(K));
        for (int C = 0; C < static_cast<int>(Described.size()); ++C) {
            Text += Separator + ExactText(Value(K, C));
        }
        Text += QLatin1Char('\n');
    }
    return Text;
}

std::optional<QPointF> TGrowthModel::ShownOf(int Index, int Curve) const {
    const auto At = PointIndex(Curve, Index);
    return At ? Series(Curve)->ShownPoint(*At) : std::nullopt;
}

std::optional<QPointF> TGrowthModel::Shown(int Index, TGrowthColumn Column) const {
    return ShownOf(Index, CurveOf(Column));
}

std::optional<int> TGrowthModel::PointOfRow(TGrowthColumn Column, int Row) const {
    return PointIndex(CurveOf(Column), Row);
}

std::optional<int> TGrowthModel::RowOfCurvePoint(int Curve, int Point) const {
    int Row = Point;
    if (Writing && Writing->Done.at(static_cast<std::size_t>(Curve)) && Point >= Writing->Index) {
        if (Point == Writing->Index) {
            return std::nullopt;
        }
        Row = Point - 1;
    }
    return Row >= 0 && Row < Count() ? std::optional(Row) : std::nullopt;
}

std::optional<int> TGrowthModel::RowOfPoint(TGrowthColumn Column, int Point) const {
    return RowOfCurvePoint(CurveOf(Column), Point);
}

bool TGrowthModel::Drawn(int Index) const {
    return Shown(Index, TGrowthColumn::Reference) && Shown(Index, TGrowthColumn::Moves);
}

const TLineSeries* TGrowthModel::Curve(TGrowthColumn Column) const {
    return Series(CurveOf(Column));
}

std::optional<TGrowthColumn> TGrowthModel::ColumnOf(const TLineSeries* Line) const {
    if (Line == nullptr) {
        return std::nullopt;
    }
    if (Line == Series(PairReference)) {
        return TGrowthColumn::Reference;
    }
    if (Line == Series(PairMeasured)) {
        return TGrowthColumn::Moves;
    }
    return std::nullopt;
}

QVariant TGrowthModel::data(const QModelIndex& Index, int Role) const {
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const int Curve = Index.column() - 1;
    if (Role == ShownRole) {
        const auto At = ShownOf(Index.row(), Curve < 0 ? PairReference : Curve);
        if (!At) {
            return {};
        }
        return Curve < 0 ? At->x() : At->y();
    }
    if (Role != Qt::DisplayRole && Role != ValueRole) {
        return {};
    }
    const double Figure = Curve < 0 ? N(Index.row()) : Value(Index.row(), Curve);
    return Role == ValueRole ? QVariant(Figure) : QVariant(ExactText(Figure));
}

QVariant TGrowthModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        Section >= columnCount()) {
        return {};
    }
    // In words, as a screen reader speaks them.
    return Section == 0 ? tr("n") : Described.at(static_cast<std::size_t>(Section - 1)).Name;
}

void TGrowthModel::Added(int Line, int Index) {
    const auto K = static_cast<std::size_t>(Line);
    const int Here = Series(Line)->Count();
    const QPointF Point = Series(Line)->Point(Index);
    if (Writing && !Writing->Done.at(K) && Writing->Index == Index && Here == Count() + 1) {
        Writing->Done.at(K) = true;
    } else if (!Writing && Here == Count() + 1 && OthersHoldRows(Line)) {
        Writing = TWriting{Index, Point.x(), std::vector<double>(Described.size(), 0.0),
                           std::vector<bool>(Described.size(), false)};
        for (std::size_t C = 0; C < Described.size(); ++C) {
            // The curves no series writes hold nothing of the row until it is whole.
            Writing->Done.at(C) = C == K;
        }
    } else {
        Rebuild();
        return;
    }
    Writing->Values.at(K) = Point.y();
    if (Line == PairReference) {
        Writing->N = Point.x(); // the n column is the reference curve's x
    }
    for (std::size_t C = 0; C < Described.size(); ++C) {
        if (Written(static_cast<int>(C)) && !Writing->Done.at(C)) {
            return; // another curve's point is to come
        }
    }
    const TWriting Whole = std::move(*Writing);
    const auto Width = static_cast<std::ptrdiff_t>(Described.size());
    beginInsertRows({}, Whole.Index, Whole.Index);
    Writing.reset();
    Ns.insert(Ns.begin() + Whole.Index, Whole.N);
    Cells.insert(Cells.begin() + Whole.Index * Width, Whole.Values.begin(), Whole.Values.end());
    Derive(Whole.Index);
    endInsertRows();
}

bool TGrowthModel::OthersHoldRows(int Line) const {
    for (int C = 0; C < static_cast<int>(Described.size()); ++C) {
        if (C != Line && Written(C) && (Series(C) == nullptr || Series(C)->Count() != Count())) {
            return false;
        }
    }
    return true;
}

void TGrowthModel::Derive(int Index) {
    for (std::size_t C = 0; C < Described.size(); ++C) {
        if (const auto& OfN = Described[C].OfN) {
            const double Figure = OfN(N(Index));
            Cells.at(static_cast<std::size_t>(Index) * Described.size() + C) = Figure;
            if (TLineSeries* const Line = Drawing[C]) {
                Line->AddXY(N(Index), Figure);
            }
        }
    }
}

void TGrowthModel::Rebuild() {
    beginResetModel();
    Writing.reset();
    int Rows = -1;
    for (std::size_t C = 0; C < Described.size(); ++C) {
        const TLineSeries* Line = Drawing[C];
        if (Written(static_cast<int>(C))) {
            Rows = Line == nullptr ? 0 : Rows < 0 ? Line->Count() : std::min(Rows, Line->Count());
        } else if (Drawing[C] != nullptr) {
            Drawing[C]->Clear();
        }
    }
    Rows = std::max(Rows, 0);
    const int NFrom = Written(PairReference) ? PairReference : PairMeasured;
    Ns.assign(static_cast<std::size_t>(Rows), 0.0);
    Cells.assign(static_cast<std::size_t>(Rows) * Described.size(), 0.0);
    for (int K = 0; K < Rows; ++K) {
        Ns[static_cast<std::size_t>(K)] = Series(NFrom)->Point(K).x();
        for (std::size_t C = 0; C < Described.size(); ++C) {
            if (Written(static_cast<int>(C))) {
                Cells[static_cast<std::size_t>(K) * Described.size() + C] =
                    Drawing[C]->Point(K).y();
            }
        }
        Derive(K);
    }
    endResetModel();
}

void TGrowthModel::Cleared() {
    // Whichever curve is emptied first takes every row with it.
    Writing.reset();
    for (std::size_t C = 0; C < Described.size(); ++C) {
        if (!Written(static_cast<int>(C)) && Drawing[C] != nullptr) {
            Drawing[C]->Clear();
        }
    }
    if (Count() > 0) {
        beginRemoveRows({}, 0, Count() - 1);
        Ns.clear();
        Cells.clear();
        endRemoveRows();
    }
}

void TGrowthModel::ShownAsChanged() {
    if (Count() > 0) {
        emit dataChanged(index(0, 0), index(Count() - 1, columnCount() - 1), {ShownRole});
    }
}
