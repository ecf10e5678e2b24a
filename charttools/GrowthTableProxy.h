// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthModel.h"

#include <QAbstractProxyModel>
#include <QPointer>

#include <optional>
#include <vector>

// A growth model's rows as a person reads them: the model's columns (n, then
// one per curve), then the difference moves - n·log2 n and the ratio
// moves ÷ n·log2 n, each value in the user's number format (see
// NumberLocale), n whole, each curve to its decimals (n·log2 n two, moves
// none), the difference to two decimals, the ratio to four (empty where
// n·log2 n is 0), right-aligned, with headers in words. The growth model
// keeps its own columns and roles; this only reads it, and follows its rows
// as they come (one by one in a sweep), go and are reset.
class TGrowthTableProxy : public QAbstractProxyModel {
    Q_OBJECT

public:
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
    // The model's own column for the model's columns; the last two, which the
    // model lacks, map to its n column of the same row.
    QModelIndex mapToSource(const QModelIndex& ProxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& SourceIndex) const override;

    // The table's Rows as the model's plain text (see TGrowthModel::TableText),
    // in ascending order, each once; empty once the model is gone.
    QString TableText(const QList<int>& Rows, QChar Separator) const;

private:
    // The two figures the table adds after the model's columns.
    enum class TAdded { Difference, Ratio };
    // The one Column is, none for a model's column.
    std::optional<TAdded> Added(int Column) const;
    int ModelColumns() const;
    // The decimals a person reads in the model's column Column.
    int DecimalsOf(int Column) const;
    // The figure of Column in row Row, or none (the ratio where n·log2 n is 0).
    std::optional<double> Value(int Row, int Column) const;

    // Gone with its chart, which may go before the table.
    QPointer<const TGrowthModel> Model;
    // The model's columns and the two added, which stay as they are while
    // the model lives and after.
    int Width;
};
