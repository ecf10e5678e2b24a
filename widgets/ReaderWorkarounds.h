// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QEvent;
class QLabel;
class QString;
class QWidget;

// What the widgets do for a screen reader where Qt alone would not reach it
// (Orca 43 and 48, with the Qt of Debian 12, 6.4).

// How a text the program tells of its own accord (TAnnouncer) reaches a
// reader depends on Qt. From Qt 6.8 on, as an announcement event, which Orca
// presents as it comes. Before that, the announcer is a child of the window of
// its own with the notification role, sized 0 × 0, whose label (a child of its
// own) becomes the text and which is shown anew: Orca 43 speaks a
// notification that becomes showing, focused or not (and it reads name and
// description changes of the focused object only, which Qt 6.4's bridge sends
// without their texts anyway), its role and its name, then its labels, and
// flashes its labels alone on a braille display. So the text is the label's
// only, not the name's too: a label whose text the notification's name holds
// is taken for the name's and left out, which would leave the display empty.

// The label that Notification, a widget with the notification role, tells
// through: a child of its own, sized 0 × 0; none from Qt 6.8 on.
QLabel* MakeNotificationLine(QWidget* Notification);

// Has a reader tell Text from Notification, through Line where Notification
// has one (which holds the last text whether a reader listens or not, as a
// reader that comes later finds it), else as an announcement event of
// Notification's window.
void TellThroughNotification(QWidget& Notification, QLabel* Line, const QString& Text);

// Whether Event is a press of Key with no modifier. A widget takes such a key
// as its own key press where a screen reader uses the key with its own
// modifier (F11: Orca+F11 switches between a table's row and cell): Qt runs
// shortcuts before a reader sees the key, so a shortcut would take the
// reader's combination from it.
bool IsPlainKeyPress(const QEvent& Event, Qt::Key Key);
