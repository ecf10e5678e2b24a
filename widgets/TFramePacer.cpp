// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TFramePacer::TFramePacer(QWidget* PacedWindow) : QObject(PacedWindow), Window(PacedWindow) {
    FrameTimer.setSingleShot(true);
    FrameTimer.setTimerType(Qt::PreciseTimer);
    connect(&FrameTimer, &QTimer::timeout, this, &TFramePacer::EndOfFrame);
    Window->installEventFilter(this);
}

// A request held back leaves the window's dirty regions waiting, and no new
// request is made for them; the one sent when the frame is over paints them all.
bool TFramePacer::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::UpdateRequest || Watched != Window) {
        return QObject::eventFilter(Watched, Event);
    }
    if (SinceFrame.isValid() && SinceFrame.elapsed() < FrameMs) {
        if (!FrameTimer.isActive()) {
            FrameTimer.start(static_cast<int>(FrameMs - SinceFrame.elapsed()));
        }
        return true;
    }
    SinceFrame.start();
    emit FrameStarting();
    return false;
}

void TFramePacer::EndOfFrame() {
    QEvent Request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(Window, &Request);
}
