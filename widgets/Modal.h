// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAction;
class QDialog;
class QKeyEvent;
class QPoint;
class QWidget;

// Runs Dialog, made on the heap with a parent, modally, and deletes it
// afterwards unless it went with its parent meanwhile: the window may be
// deleted while a dialog runs. Returns the dialog's result, Rejected when it
// was deleted; the caller must then not touch anything the window owned.
int ExecAndDelete(QDialog* Dialog);

// Grows Window, whose layout holds wrapped text, to the height that text
// needs at the window's width, within the screen's room: a window's layout
// sets no least height for wrapped lines, and Qt's first size for a window
// stops at two thirds of the screen. For a dialog as it shows, and as its
// text changes.
void FitHeightToText(QWidget* Window);

// How a context menu was asked for.
enum class TMenuOpening { ByMouse, ByKey };

// Runs a menu of Actions at GlobalPos until it closes, then triggers the
// action whose entry was chosen, if any: once the menu has closed and is
// gone, so that a dialog or window it opens keeps the focus. The menu
// belongs to this call, not to a widget, so an entry may delete the widget
// that opened it (and the window). After it returns, the caller must not
// touch anything such an entry may have deleted.
//
// The menu shows an entry of its own for each action, as the action stands
// (text, shortcut, enabled, checked), which triggers the action: Qt keeps a
// screen reader's item for an action bound to the first menu that showed it,
// so an action shown in a menu made for one opening would be silent in every
// later one. Opened by key, the menu starts on its first entry, so that a
// screen reader says that it opened, and where.
void ExecMenu(const QList<QAction*>& Actions, const QPoint& GlobalPos, TMenuOpening Opening);

// Whether Event is a key that opens a context menu: the Menu key, or
// Shift+F10. A widget opens it at its current place (the marker, the current
// line); the platform's own keyboard menu events go to contextMenuEvent.
bool IsMenuKey(const QKeyEvent& Event);
