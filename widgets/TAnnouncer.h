// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

// Tells a screen reader something that takes no focus: a command's result,
// the end of a sweep, a new range after a zoom. At most one text a second
// is told; one that comes sooner waits for its turn, in place of any that
// waited already, and nothing runs while none waits.
//
// How it reaches the reader depends on Qt. From Qt 6.8 on, as an
// announcement event, which Orca presents as it comes. Before that, the
// announcer is a child of the window of its own with the notification role,
// sized 0 × 0, whose name becomes the text and which is shown anew: Orca 43
// speaks a notification that becomes showing, focused or not (and it reads
// name and description changes of the focused object only, which Qt 6.4's
// bridge sends without their texts anyway).
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    static constexpr int IntervalMs = 1000;

    explicit TAnnouncer(QWidget* Window);

    // Has a screen reader tell Text: now, or when its turn comes.
    void Announce(const QString& Text);

    // Has screen readers find announcers as notifications from now on; once a run.
    static void InstallAccessibility();

signals:
    // Text was told (whether or not a screen reader listens).
    void Announced(const QString& Text);

private:
    void Tell(const QString& Text);

    QElapsedTimer SinceTold;
    QString Waiting;
    QTimer Turn; // runs while a text waits
};
