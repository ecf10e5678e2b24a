// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderWorkarounds.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QString>
#include <QWidget>

QLabel* MakeNotificationLine(QWidget* Notification) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    auto* Line = new QLabel(Notification);
    Line->setGeometry(0, 0, 0, 0);
    return Line;
#else
    static_cast<void>(Notification);
    return nullptr;
#endif
}

void TellThroughNotification(QWidget& Notification, QLabel* Line, const QString& Text) {
    if (Line != nullptr) {
        Line->setText(Text);
        if (QAccessible::isActive()) {
            Notification.hide();
            Notification.show();
        }
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (QAccessible::isActive()) {
        QWidget* Parent = Notification.parentWidget();
        QAccessibleAnnouncementEvent Event(Parent != nullptr ? Parent : &Notification, Text);
        QAccessible::updateAccessibility(&Event);
    }
#endif
}

bool IsPlainKeyPress(const QEvent& Event, Qt::Key Key) {
    if (Event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& Press = static_cast<const QKeyEvent&>(Event);
    return Press.key() == Key && Press.modifiers() == Qt::NoModifier;
}
