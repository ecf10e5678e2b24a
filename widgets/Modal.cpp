// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <memory>

int ExecAndDelete(QDialog* Dialog) {
    const QPointer<QDialog> Alive(Dialog);
    const int Result = Dialog->exec(); // Rejected if the dialog was deleted
    delete Alive.data();
    return Result;
}

void ExecMenu(const QList<QAction*>& Actions, const QPoint& GlobalPos) {
    // No parent: a menu owned by the widget would be deleted with it while
    // QMenu is still inside the key or mouse handler that triggered the entry.
    const auto Menu = std::make_unique<QMenu>();
    Menu->addActions(Actions);
    Menu->exec(GlobalPos);
}

bool IsMenuKey(const QKeyEvent& Event) {
    return Event.key() == Qt::Key_Menu ||
           (Event.key() == Qt::Key_F10 && (Event.modifiers() & Qt::ShiftModifier) != 0);
}
