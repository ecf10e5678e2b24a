// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyTable.h"
#include "Modal.h"
#include "TPacer.h"

#include <QAbstractListModel>
#include <QAction>
#include <QListView>

#include <cstdint>
#include <span>
#include <vector>

// The lines of a TListBox: a copy of the listed values, formatted as decimal
// text only when a row is drawn, so that replacing a thousand lines costs one
// copy and one reset instead of a thousand insertions.
class TValueListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void SetValues(std::span<const std::int32_t> Values);

    int rowCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;

private:
    std::vector<std::int32_t> Values;
};

// A list of decimal lines in insertion order, unsorted, with fixed-height rows.
// The list holds its values itself, exactly, from the moment they are set; the
// view's model catches up at most once a frame (see TPacedView).
class TListBox : public QListView, private TPacedView {
    Q_OBJECT

public:
    // The rows' height as designed.
    static constexpr int ItemHeight = 13;

    // Its view is paced by Pacer (see TPacedView).
    TListBox(QWidget* Parent, TPacer* Pacer);

    // Replaces all lines by the given values, one line each.
    void SetValues(std::span<const std::int32_t> Values);

    // Every row Height pixels high (ItemHeight until set), for a window
    // scaled to the user's text size or zoom, or as high as a line of the
    // list's font where that is higher (a style sheet's font, say).
    void SetRowHeight(int Height);
    int RowHeight() const;

    int Count() const;
    QString Line(int Row) const;
    // All lines, one a line, on the clipboard.
    void CopyLines() const;
    // The selected line on the clipboard, as Ctrl+C does.
    void CopySelection() const;
    // Entries of the context menu after the list's own, in order.
    void AddMenuActions(const QList<QAction*>& Actions) { MoreEntries += Actions; }
    // The keys of the focused list, as the help tells them. All of them are
    // the list's own (keyPressEvent, Qt's list view): the rows are the help's
    // only.
    const TKeyTable& KeyTable() const { return Keys; }

protected:
    // The Menu key and Shift+F10 open the context menu, as a right click does;
    // Ctrl+C is the menu's "Copy".
    void keyPressEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    // The rows catch up before they are painted: Qt paints them when it sees
    // fit (a repaint it had put off, or one of a control beside), not only
    // when the list changed, and a sweep lets it between two of its steps.
    bool viewportEvent(QEvent* Event) override;
    // A new font or style sheet measures the rows anew.
    void changeEvent(QEvent* Event) override;

private:
    // Opens the context menu at Pos on the screen.
    void ShowMenu(const QPoint& Pos, TMenuOpening Opening);
    QPoint CurrentLinePos() const;
    void ShowState() override;

    std::vector<std::int32_t> Values;
    int RowPixels = ItemHeight;
    TValueListModel* LineModel; // what the view shows; owned through the Qt parent
    QAction* CopyEntry;         // the menu's entries, owned by the list
    QAction* CopyAllEntry;
    QList<QAction*> MoreEntries; // not owned
    TKeyTable Keys;
};
