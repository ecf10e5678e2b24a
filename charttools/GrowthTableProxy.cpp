// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthTableProxy.h"

#include "NumberLocale.h"

#include <algorithm>
#include <cmath>

TGrowthTableProxy::TGrowthTableProxy(TGrowthModel* Growth, QObject* Parent)
    : QAbstractProxyModel(Parent), Model(Growth) {
    setSourceModel(Growth);
    // The model is a flat table whose columns never change: its rows are
    // followed one for one, in all five columns.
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
                if (Roles.isEmpty() || Roles.contains(Qt::DisplayRole) ||
                    Roles.contains(TGrowthModel::ValueRole)) {
                    emit dataChanged(index(TopLeft.row(), 0),
                                     index(BottomRight.row(), Columns - 1));
                }
            });
}

QModelIndex TGrowthTableProxy::index(int Row, int Column, const QModelIndex& Parent) const {
    return hasIndex(Row, Column, Parent) ? createIndex(Row, Column) : QModelIndex();
}

QModelIndex TGrowthTableProxy::parent(const QModelIndex& /*Child*/) const {
    return {};
}

int TGrowthTableProxy::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() || sourceModel() == nullptr ? 0 : sourceModel()->rowCount();
}

int TGrowthTableProxy::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : Columns;
}

QModelIndex TGrowthTableProxy::mapToSource(const QModelIndex& ProxyIndex) const {
    if (!ProxyIndex.isValid() || sourceModel() == nullptr) {
        return {};
    }
    const int Column = ProxyIndex.column() < TGrowthModel::Columns ? ProxyIndex.column() : 0;
    return sourceModel()->index(ProxyIndex.row(), Column);
}

QModelIndex TGrowthTableProxy::mapFromSource(const QModelIndex& SourceIndex) const {
    return SourceIndex.isValid() ? index(SourceIndex.row(), SourceIndex.column()) : QModelIndex();
}

std::optional<double> TGrowthTableProxy::Value(int Row, TTableColumn Column) const {
    const TGrowthRow Figures = Model->Row(Row);
    switch (Column) {
    case TTableColumn::N:
        return Figures.N;
    case TTableColumn::Reference:
        return Figures.Reference;
    case TTableColumn::Moves:
        return Figures.Moves;
    case TTableColumn::Difference:
        return Figures.Moves - Figures.Reference;
    case TTableColumn::Ratio:
        return Figures.Reference > 0.0 ? std::optional(Figures.Moves / Figures.Reference)
                                       : std::nullopt;
    }
    return std::nullopt;
}

QVariant TGrowthTableProxy::data(const QModelIndex& Index, int Role) const {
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
    const auto Column = static_cast<TTableColumn>(Index.column());
    const std::optional<double> Figure = Value(Index.row(), Column);
    if (!Figure) {
        return Role == ValueRole ? QVariant() : QVariant(QString());
    }
    if (Role == ValueRole) {
        return *Figure;
    }
    const QLocale Locale = NumberLocale();
    switch (Column) {
    case TTableColumn::N:
    case TTableColumn::Moves:
        return Locale.toString(static_cast<qlonglong>(std::llround(*Figure)));
    case TTableColumn::Reference:
    case TTableColumn::Difference:
        return Locale.toString(*Figure, 'f', 2);
    case TTableColumn::Ratio:
        return Locale.toString(*Figure, 'f', 4);
    }
    return {};
}

QVariant TGrowthTableProxy::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= Columns) {
        return QAbstractProxyModel::headerData(Section, Orientation, Role);
    }
    const auto Column = static_cast<TTableColumn>(Section);
    if (Role == Qt::DisplayRole && !Model.isNull()) {
        // In words, as a screen reader speaks them; the model's own three.
        switch (Column) {
        case TTableColumn::Difference:
            return tr("difference");
        case TTableColumn::Ratio:
            return tr("ratio");
        default:
            return Model->headerData(Section, Orientation, Role);
        }
    }
    if (Role == Qt::ToolTipRole) {
        switch (Column) {
        case TTableColumn::Difference:
            return tr("moves minus n log2 n");
        case TTableColumn::Ratio:
            return tr("moves divided by n log2 n");
        default:
            return {};
        }
    }
    if (Role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

std::vector<TGrowthRow> TGrowthTableProxy::RowsOf(const QList<int>& Rows) const {
    QList<int> Ordered = Rows;
    std::sort(Ordered.begin(), Ordered.end());
    Ordered.erase(std::unique(Ordered.begin(), Ordered.end()), Ordered.end());
    std::vector<TGrowthRow> Result;
    Result.reserve(static_cast<std::size_t>(Ordered.size()));
    for (const int Row : Ordered) {
        if (!Model.isNull() && Row >= 0 && Row < Model->Count()) {
            Result.push_back(Model->Row(Row));
        }
    }
    return Result;
}
