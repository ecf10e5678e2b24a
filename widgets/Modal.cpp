// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>

int ExecAndDelete(QDialog* Dialog) {
    const QPointer<QDialog> Alive(Dialog);
    const int Result = Dialog->exec(); // Rejected if the dialog was deleted
    delete Alive.data();
    return Result;
}

namespace {

// How long a menu opened by key waits for the focus before it starts on its
// first entry all the same.
constexpr int MenuFocusWaitMs = 250;

} // namespace

void ExecMenu(const QList<QAction*>& Actions, const QPoint& GlobalPos, TMenuOpening Opening) {
    // No parent: a menu owned by the widget would be deleted with it while
    // QMenu is still inside the key or mouse handler that triggered the entry.
    const auto Menu = std::make_unique<QMenu>();
    QAction* First = nullptr;
    for (QAction* Action : Actions) {
        if (Action->isSeparator()) {
            Menu->addSeparator();
            continue;
        }
        QAction* Entry = Menu->addAction(Action->icon(), Action->text());
        Entry->setShortcuts(Action->shortcuts());
        Entry->setShortcutContext(Action->shortcutContext());
        Entry->setEnabled(Action->isEnabled());
        Entry->setCheckable(Action->isCheckable());
        Entry->setChecked(Action->isChecked());
        QObject::connect(Entry, &QAction::triggered, Action, &QAction::trigger);
        if (First == nullptr && Entry->isEnabled()) {
            First = Entry;
        }
    }
    if (Opening == TMenuOpening::ByKey && First != nullptr) {
        // Not once the menu has closed: an entry chosen within the wait (a
        // dialog it opens may still be open) would have the entry made
        // active, and a reader's focus go to the closed menu.
        const auto Start = [Menu = Menu.get(), First] {
            if (Menu->isVisible() && Menu->activeAction() == nullptr) {
                Menu->setActiveAction(First);
            }
        };
        // Once the menu has the focus, where the platform gives it to menus:
        // a screen reader hears of the window first, then of the entry.
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, Menu.get(),
                         [Menu = Menu.get(), Start](const QWindow* Focus) {
                             if (Focus != nullptr && Focus == Menu->windowHandle()) {
                                 Start();
                             }
                         });
        QTimer::singleShot(MenuFocusWaitMs, Menu.get(), Start);
    }
    Menu->exec(GlobalPos);
}

bool IsMenuKey(const QKeyEvent& Event) {
    return Event.key() == Qt::Key_Menu ||
           (Event.key() == Qt::Key_F10 && (Event.modifiers() & Qt::ShiftModifier) != 0);
}
