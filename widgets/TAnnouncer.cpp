// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnnouncer.h"

#include "ReaderWorkarounds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <utility>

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
    connect(&Turn, &QTimer::timeout, this, &TAnnouncer::TellInTurn);
    SettleLimit.setSingleShot(true);
    SettleLimit.setInterval(SettleMs);
    connect(&SettleLimit, &QTimer::timeout, this, &TAnnouncer::TellInTurn);
    // The menus' and dialogs' closes and the focus's return, wherever they are.
    qApp->installEventFilter(this);
    Line = MakeNotificationLine(this);
}

void TAnnouncer::InstallAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&MakeAnnouncerAccessible);
        return true;
    }();
    (void)Installed;
}

bool TAnnouncer::TurnNow() const {
    return !Turn.isActive() && (!SinceTold.isValid() || SinceTold.elapsed() >= IntervalMs);
}

void TAnnouncer::Announce(const QString& Text, const QObject* Source) {
    const auto Same = std::find_if(Waiting.begin(), Waiting.end(),
                                   [Source](const TText& Told) { return Told.Source == Source; });
    if (Same != Waiting.end()) {
        Same->Text = Text;
    } else {
        Waiting.push_back({Source, Text});
    }
    TellInTurn();
}

void TAnnouncer::AnnounceChange(QObject* Source, std::function<void()> Tell) {
    const auto Same =
        std::find_if(WaitingChanges.begin(), WaitingChanges.end(),
                     [Source](const TChange& Change) { return Change.Source == Source; });
    if (Same != WaitingChanges.end()) {
        Same->Tell = std::move(Tell);
    } else {
        WaitingChanges.push_back({Source, std::move(Tell)});
    }
    TellInTurn();
}

bool TAnnouncer::eventFilter(QObject* Watched, QEvent* Event) {
    if (!Watched->isWidgetType()) {
        return false;
    }
    const auto* Widget = static_cast<QWidget*>(Watched);
    switch (Event->type()) {
    case QEvent::Hide:
        // A popup has given the focus back before its hide event where the
        // window kept its activation: the focused control was told anew. A
        // dialog's window gives it back as the window system activates the
        // window again, after the hide.
        if (Widget->isWindow() && Widget != window() &&
            (Widget->windowType() == Qt::Popup || Widget->windowType() == Qt::Dialog)) {
            SettleLimit.start();
            if (const QWidget* Focused = QApplication::focusWidget();
                Widget->windowType() == Qt::Popup && window()->isActiveWindow() &&
                Focused != nullptr && Focused->window() == window()) {
                Settled();
            }
        }
        break;
    case QEvent::FocusIn:
        if (Settling() && Widget->window() == window() && window()->isActiveWindow()) {
            Settled();
        }
        break;
    default:
        break;
    }
    return false;
}

void TAnnouncer::Settled() {
    // What the focused control does in answer to its focus it may queue (the
    // chart tells its row so); this runs after it, two turns of the loop on,
    // as a control queues from within its focus event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    SettleLimit.stop();
                    TellInTurn();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TAnnouncer::TellInTurn() {
    if (Settling()) {
        return; // told once the focus is back
    }
    if (TurnNow()) {
        TellWaiting();
    } else if (!Turn.isActive()) {
        Turn.start(static_cast<int>(IntervalMs - SinceTold.elapsed()));
    }
}

void TAnnouncer::TellWaiting() {
    Turn.stop();
    SinceTold.start();
    if (!Waiting.empty()) {
        const QString Text = Waiting.front().Text;
        Waiting.erase(Waiting.begin());
        Tell(Text);
    }
    for (const TChange& Change : std::exchange(WaitingChanges, {})) {
        if (!Change.Source.isNull()) {
            Change.Tell();
            emit ChangeAnnounced(Change.Source);
        }
    }
    if (!Idle() && !Turn.isActive()) {
        Turn.start(IntervalMs); // the next text in its turn
    }
}

void TAnnouncer::Tell(const QString& Text) {
    TellThroughNotification(*this, Line, Text);
    emit Announced(Text);
}
