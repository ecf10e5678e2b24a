// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* MakeAnnouncerAccessible(const QString& ClassName, QObject* Object) {
    auto* Announcer = qobject_cast<TAnnouncer*>(Object);
    return ClassName == QLatin1String("TAnnouncer") && Announcer != nullptr
               ? new QAccessibleWidget(Announcer, QAccessible::Notification)
               : nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* Window) : QWidget(Window) {
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Turn.setSingleShot(true);
    Turn.setTimerType(Qt::PreciseTimer); // never early: at most one text a second
    connect(&Turn, &QTimer::timeout, this, [this] {
        const QString Text = Waiting;
        Waiting.clear();
        Tell(Text);
    });
}

void TAnnouncer::InstallAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&MakeAnnouncerAccessible);
        return true;
    }();
    (void)Installed;
}

void TAnnouncer::Announce(const QString& Text) {
    if (Turn.isActive()) {
        Waiting = Text;
    } else if (SinceTold.isValid() && SinceTold.elapsed() < IntervalMs) {
        Waiting = Text;
        Turn.start(static_cast<int>(IntervalMs - SinceTold.elapsed()));
    } else {
        Tell(Text);
    }
}

void TAnnouncer::Tell(const QString& Text) {
    SinceTold.start();
    if (QAccessible::isActive()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAnnouncementEvent Event(parentWidget() != nullptr ? parentWidget() : this, Text);
        QAccessible::updateAccessibility(&Event);
#else
        setAccessibleName(Text);
        hide();
        show();
#endif
    }
    emit Announced(Text);
}
