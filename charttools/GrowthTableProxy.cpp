// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthTableProxy.h"

#include "NumberLocale.h"

#include <algorithm>
#include <cmath>

// Presents a growth model as a flat table with two computed columns at its right, without storing
// any figures of its own. The source's signals are passed on as this table's own, so views follow
// its rows, while each cell is worked out when asked for. data() checks the index, gets the number
// from Value() and then either hands it out raw or formats it. Added() is the one place that tells
// computed columns from the model's, and values, decimals and headers all depend on it. The column
// count is fixed at construction, so Growth must not be null and must already have its columns.
TGrowthTableProxy::TGrowthTableProxy(TGrowthModel* Growth, QObject* Parent)
    : QAbstractProxyModel(Parent), Model(Growth), Width(Growth->columnCount() + 2) {
    setSourceModel(Growth);
    // The model is a flat table whose columns never change: its rows are
    // followed one for one, in all the table's columns.
    connect(Growth, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int First, int Last) { beginInsertRows({}, First, Last); });
    connect(Growth, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(Growth, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int First, int Last) { beginRemoveRows({}, First, Last); });
    connect(Growth, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(Growth, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(Growth, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(Growth, &QAbstractItemModel::layoutAboutToBeChanged, this,
            [this] { emit layoutAboutToBeChanged(); });
    connect(Growth, &QAbstractItemModel::layoutChanged, this, [this] { emit layoutChanged(); });
    // What changes the model's values changes the two figures made of them;
    // where they are drawn (its ShownRole, which the views and a replay's
    // reach change) is nothing the table shows.
    connect(Growth, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& TopLeft, const QModelIndex& BottomRight,
                   const QList<int>& Roles) {
                // An empty list of roles is Qt's way of saying that any role may have changed.
                if (Roles.isEmpty() || Roles.contains(Qt::DisplayRole) ||
                    Roles.contains(TGrowthModel::ValueRole)) {
                    // The change is widened to whole rows, because a new value in one curve's
                    // column can alter the difference and the ratio too.
                    emit dataChanged(index(TopLeft.row(), 0),
                                     index(BottomRight.row(), columnCount() - 1));
                }
            });
}

// hasIndex() checks the place against rowCount() and columnCount(), which are 0 under a valid
// parent, so cells have no children.
QModelIndex TGrowthTableProxy::index(int Row, int Column, const QModelIndex& Parent) const {
    return hasIndex(Row, Column, Parent) ? createIndex(Row, Column) : QModelIndex();
}

QModelIndex TGrowthTableProxy::parent(const QModelIndex& /*Child*/) const {
    return {};
}

int TGrowthTableProxy::rowCount(const QModelIndex& Parent) const {
    // With no source model the table has no rows, though its columns remain.
    return Parent.isValid() || sourceModel() == nullptr ? 0 : sourceModel()->rowCount();
}

int TGrowthTableProxy::ModelColumns() const {
    return Width - 2;
}

int TGrowthTableProxy::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : Width;
}

std::optional<TGrowthTableProxy::TAdded> TGrowthTableProxy::Added(int Column) const {
    // With three model columns Width is 5: column 3 is the difference, column 4 the ratio, and any
    // other column gives none.
    const int Past = Column - ModelColumns();
    if (Past == 0) {
        return TAdded::Difference;
    }
    if (Past == 1) {
        return TAdded::Ratio;
    }
    return std::nullopt;
}

QModelIndex TGrowthTableProxy::mapToSource(const QModelIndex& ProxyIndex) const {
    if (!ProxyIndex.isValid() || sourceModel() == nullptr) {
        return {};
    }
    // The mapping is not reversible for the added columns: the ratio's cell maps to column 0, and
    // mapping that back gives the n cell, not the ratio.
    const int Column = ProxyIndex.column() < ModelColumns() ? ProxyIndex.column() : 0;
    return sourceModel()->index(ProxyIndex.row(), Column);
}

QModelIndex TGrowthTableProxy::mapFromSource(const QModelIndex& SourceIndex) const {
    return SourceIndex.isValid() ? index(SourceIndex.row(), SourceIndex.column()) : QModelIndex();
}

// Column 0 is n, so column c belongs to curve c - 1. Only for the model's columns: at() throws
// beyond the last curve, so data() asks Added() first.
int TGrowthTableProxy::DecimalsOf(int Column) const {
    // n counts elements: a whole number.
    return Column == 0 ? 0 : Model->Curves().at(static_cast<std::size_t>(Column - 1)).Decimals;
}

// The model numbers its curves from 0 without n, hence Column - 1. The added figures are computed
// afresh from the model's row at each call, so there is no cached result to keep in step.
std::optional<double> TGrowthTableProxy::Value(int Row, int Column) const {
    const std::optional<TAdded> Of = Added(Column);
    if (!Of) {
        return Column == 0 ? Model->N(Row) : Model->Value(Row, Column - 1);
    }
    const TGrowthRow Figures = Model->Row(Row);
    switch (*Of) {
    case TAdded::Difference:
        return Figures.Moves - Figures.Reference;
    case TAdded::Ratio:
        // The test guards the division; a row without a positive reference still has a difference.
        return Figures.Reference > 0.0 ? std::optional(Figures.Moves / Figures.Reference)
                                       : std::nullopt;
    }
    return std::nullopt;
}

QVariant TGrowthTableProxy::data(const QModelIndex& Index, int Role) const {
    // checkIndex() holds the index to this table's own bounds. The model is then tested for null
    // before its count is read, and the count keeps the row within what Value() may ask of it.
    if (!checkIndex(Index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        Model.isNull() || Index.row() >= Model->Count()) {
        return {};
    }
    if (Role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (Role != Qt::DisplayRole && Role != ValueRole) {
        return {};
    }
    const std::optional<double> Figure = Value(Index.row(), Index.column());
    if (!Figure) {
        // A missing figure stays distinct from 0: ValueRole gives an invalid QVariant, DisplayRole
        // an empty text.
        return Role == ValueRole ? QVariant() : QVariant(QString());
    }
    // The raw number leaves before any rounding, so readers of ValueRole get full precision.
    if (Role == ValueRole) {
        return *Figure;
    }
    const QLocale Locale = NumberLocale();
    const std::optional<TAdded> Of = Added(Index.column());
    const int Decimals = Of ? (*Of == TAdded::Difference ? 2 : 4) : DecimalsOf(Index.column());
    // Whole numbers are rounded and printed as integers. A ratio of 1.23456 shows four decimals,
    // 1.2346 where the locale uses a decimal point.
    return Decimals == 0 ? Locale.toString(static_cast<qlonglong>(std::llround(*Figure)))
                         : Locale.toString(*Figure, 'f', Decimals);
}

QVariant TGrowthTableProxy::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Row headers and sections out of range are left to the base class, so Added() below sees only
    // columns of this table.
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= columnCount()) {
        return QAbstractProxyModel::headerData(Section, Orientation, Role);
    }
    const std::optional<TAdded> Of = Added(Section);
    // Once the model is gone, this role falls through to the empty result at the end, for the
    // added columns as well.
    if (Role == Qt::DisplayRole && !Model.isNull()) {
        // In words, as a screen reader speaks them; the model's own first.
        if (!Of) {
            return Model->headerData(Section, Orientation, Role);
        }
        return *Of == TAdded::Difference ? tr("difference") : tr("ratio");
    }
    if (Role == Qt::ToolTipRole) {
        // The model's own columns get no tooltip; the added ones spell out their formula.
        if (!Of) {
            return {};
        }
        return *Of == TAdded::Difference ? tr("moves minus n log2 n")
                                         : tr("moves divided by n log2 n");
    }
    if (Role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QString TGrowthTableProxy::TableText(const QList<int>& Rows, QChar Separator) const {
    if (Model.isNull()) {
        return {};
    }
    // Rows may come in any order and with repeats, as from a selection of cells. Sorting has to
    // come first, since unique() drops only equal neighbours: 3, 1, 3 becomes 1, 3, 3 and then 1,
    // 3.
    std::vector<int> Ordered(Rows.begin(), Rows.end());
    std::sort(Ordered.begin(), Ordered.end());
    Ordered.erase(std::unique(Ordered.begin(), Ordered.end()), Ordered.end());
    return Model->TableText(Separator, Ordered);
}
