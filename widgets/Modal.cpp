// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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

// Adds to Open an entry for Action. Chosen, the menu closes first, and
// Chosen becomes Action; an entry's shortcut, pressed while the menu stays
// open, runs at once.
QAction* AddEntry(QMenu& Open, QAction* Action, QPointer<QAction>& Chosen) {
    QAction* Entry = Open.addAction(Action->icon(), Action->text());
    Entry->setShortcuts(Action->shortcuts());
    Entry->setShortcutContext(Action->shortcutContext());
    Entry->setEnabled(Action->isEnabled());
    Entry->setCheckable(Action->isCheckable());
    Entry->setChecked(Action->isChecked());
    QObject::connect(Entry, &QAction::triggered, Action, [&Chosen, Action, Menu = &Open] {
        if (Menu->isVisible()) {
            Action->trigger();
        } else {
            Chosen = Action;
        }
    });
    return Entry;
}

// Makes First the current entry of Menu once the menu has the focus, where
// the platform gives it to menus (a screen reader hears of the window first,
// then of the entry), or after MenuFocusWaitMs all the same.
void StartOnceFocused(QMenu& Menu, QAction* First) {
    // Only while the menu is open: a closed menu's entry, made current, is
    // still told to a screen reader as the focus.
    const auto Start = [Open = &Menu, First] {
        if (Open->isVisible() && Open->activeAction() == nullptr) {
            Open->setActiveAction(First);
        }
    };
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &Menu,
                     [Open = &Menu, Start](const QWindow* Focus) {
                         if (Focus != nullptr && Focus == Open->windowHandle()) {
                             Start();
                         }
                     });
    QTimer::singleShot(MenuFocusWaitMs, &Menu, Start);
}

} // namespace

void ExecMenu(const QList<QAction*>& Actions, const QPoint& GlobalPos, TMenuOpening Opening) {
    // The entry chosen runs once the menu has gone, not from inside its key
    // or mouse handler: a dialog it opens then comes after the menu's window
    // has closed and given the focus back, and nothing of the menu (its
    // window, its timer) is left to take the focus from the dialog.
    QPointer<QAction> Chosen;
    {
        // No parent: a menu owned by the widget would be deleted with it
        // while QMenu is still handling the key or click.
        const auto Menu = std::make_unique<QMenu>();
        QAction* First = nullptr;
        for (QAction* Action : Actions) {
            if (Action->isSeparator()) {
                Menu->addSeparator();
                continue;
            }
            QAction* Entry = AddEntry(*Menu, Action, Chosen);
            if (First == nullptr && Entry->isEnabled()) {
                First = Entry;
            }
        }
        if (Opening == TMenuOpening::ByKey && First != nullptr) {
            StartOnceFocused(*Menu, First);
        }
        Menu->exec(GlobalPos);
    }
    if (!Chosen.isNull()) {
        Chosen->trigger();
    }
}

bool IsMenuKey(const QKeyEvent& Event) {
    return Event.key() == Qt::Key_Menu ||
           (Event.key() == Qt::Key_F10 && (Event.modifiers() & Qt::ShiftModifier) != 0);
}

void FitHeightToText(QWidget* Window) {
    QLayout* Lines = Window->layout();
    if (Lines == nullptr) {
        return;
    }
    Lines->activate();
    const int Wide = std::max(Window->width(), Window->sizeHint().width());
    int High = Lines->hasHeightForWidth() ? Lines->totalHeightForWidth(Wide)
                                          : Lines->totalSizeHint().height();
    if (const QScreen* Screen = Window->screen()) {
        // The frame's own height as the window has it now, or none yet.
        const int Frame = Window->frameGeometry().height() - Window->height();
        High = std::min(High, Screen->availableGeometry().height() - std::max(0, Frame));
    }
    Window->resize(Wide, std::max(Window->height(), High));
}
