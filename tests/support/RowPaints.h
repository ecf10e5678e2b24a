// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

// Tells Painted of each row that a view paints, as it paints it, from the
// model it paints it from: it stands in for the view's delegate, which still
// paints the row and sizes it. What a view shows is known only there, not
// when a paint event comes, as the view may bring itself up to date first.
// Deleted, it gives the view its own delegate back.
class TRowPaints : public QStyledItemDelegate {
public:
    TRowPaints(QAbstractItemView* Watched, std::function<void(const QModelIndex&)> Painted)
        : QStyledItemDelegate(Watched), View(Watched), Inner(Watched->itemDelegate()),
          Told(std::move(Painted)) {
        View->setItemDelegate(this);
    }
    ~TRowPaints() override {
        if (!View.isNull() && View->itemDelegate() == this) {
            View->setItemDelegate(Inner);
        }
    }
    TRowPaints(const TRowPaints&) = delete;
    TRowPaints& operator=(const TRowPaints&) = delete;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        Told(Index);
        Inner->paint(Painter, Option, Index);
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        return Inner->sizeHint(Option, Index);
    }

private:
    QPointer<QAbstractItemView> View;
    QAbstractItemDelegate* Inner; // the view's own, owned by the view
    std::function<void(const QModelIndex&)> Told;
};
