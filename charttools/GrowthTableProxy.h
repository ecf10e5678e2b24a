// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthModel.h"

#include <QAbstractProxyModel>
#include <QPointer>

#include <optional>
#include <vector>

// The columns a person reads in the data table: the growth model's three,
// then the difference moves - n·log2 n and the ratio moves ÷ n·log2 n.
enum class TTableColumn { N, Reference, Moves, Difference, Ratio };

// A growth model's rows as a person reads them: five columns, each value in
// the user's number format (see NumberLocale), n and moves whole, n·log2 n
// and the difference to two decimals, the ratio to four (empty where
// n·log2 n is 0), right-aligned, with headers in words. The growth model
// keeps its own three columns and roles; this only reads it, and follows
// its rows as they come (one by one in a sweep), go and are reset.
class TGrowthTableProxy : public QAbstractProxyModel {
    Q_OBJECT

public:
    static constexpr int Columns = 5;
    // The value as a double (DisplayRole has the text a person reads); none
    // for the ratio where n·log2 n is 0.
    static constexpr int ValueRole = TGrowthModel::ValueRole;

    TGrowthTableProxy(TGrowthModel* Growth, QObject* Parent);

    QModelIndex index(int Row, int Column, const QModelIndex& Parent = {}) const override;
    QModelIndex parent(const QModelIndex& Child) const override;
    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    // The model's column 0 to 2 for the first three columns; the other two,
    // which the model lacks, map to its n column of the same row.
    QModelIndex mapToSource(const QModelIndex& ProxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& SourceIndex) const override;

    // The rows of Growth for the table's Rows, in ascending order.
    std::vector<TGrowthRow> RowsOf(const QList<int>& Rows) const;

private:
    // The figure of Column in row Row, or none (the ratio where n·log2 n is 0).
    std::optional<double> Value(int Row, TTableColumn Column) const;

    // Gone with its chart, which may go before the table.
    QPointer<const TGrowthModel> Model;
};
