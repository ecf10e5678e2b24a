// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// One row of a tool's key table: the keys, what they do in words for the help
// (a sentence a screen reader says well; rows the help tells together share
// one), and what they run. A row's keys run Slot through an action of their
// own, or, where the row names an Entry (a menu entry that shows its key), go
// on that entry. A row with neither is the help's only: keys that an event
// handler takes (the Menu key), or the mouse.
struct TKeyRow {
    QList<QKeySequence> Keys;
    QString Text;
    std::function<void()> Slot;
    QAction* Entry = nullptr;
};
using TKeyTable = std::vector<TKeyRow>;

// Puts Table's keys on Widget, for while it has the focus (or, with
// Qt::WindowShortcut, anywhere in its window): an action of Owner's for each
// row with a slot, and its entry's keys for a row with one.
void AddKeyActions(QWidget* Widget, QObject* Owner, const TKeyTable& Table,
                   Qt::ShortcutContext Context = Qt::WidgetShortcut);

// The texts of Tables' rows, in their order: each text once.
QStringList KeyTexts(const std::vector<const TKeyTable*>& Tables);

// The help that Tables give, in their order: each text once.
QString KeysHelp(const std::vector<const TKeyTable*>& Tables);
