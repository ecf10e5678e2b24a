// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

// Tells a screen reader something that takes no focus: a command's result,
// the end of a sweep, a new range after a zoom, and that a chart's summary
// changed. It is the one way the window and its charts tell a reader of their
// own accord (the marker's steps are focus and selection events, told at once,
// so that fast stepping loses no row), with one pace for all: at most one turn
// a second. What comes sooner waits for the next turn, in place of what waited
// already from the same source (a pace in place of the pace before, but not
// of the play's end), after what waits from others, and nothing runs while
// none waits. A turn tells one text, the first to wait, then the changes.
//
// After a menu or a dialog of the window closes, the focus comes back to the
// window, which a reader is told of (the window, then the focused control or
// the chart's row), and a braille display would show those in place of a text
// told as the menu or dialog closed. So until the focus has come back (the
// window active, and its focused control told, with all that control queued
// in answer), or SettleMs have gone, nothing is told: the text waits, in its
// turn. The focus itself is never held up.
//
// How it reaches a reader depends on Qt (see ReaderWorkarounds.h).
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    static constexpr int IntervalMs = 1000;
    // How long after a menu or dialog closed a text waits at most for the
    // focus to come back.
    static constexpr int SettleMs = 1000;

    explicit TAnnouncer(QWidget* Window);

    // Has a screen reader tell Text: now, or when its turn comes, unless
    // Source (none for the window's own) tells another first.
    void Announce(const QString& Text, const QObject* Source = nullptr);
    // Has Tell tell a screen reader that what Source shows changed: now, or
    // when its turn comes, unless Source has gone by then.
    void AnnounceChange(QObject* Source, std::function<void()> Tell);

    // Whether nothing waits for its turn to be told.
    bool Idle() const { return Waiting.empty() && WaitingChanges.empty(); }
    // Whether a text told now would be told at once.
    bool Ready() const { return Idle() && TurnNow() && !Settling(); }
    // Whether a menu or dialog closed and the focus has not yet come back.
    bool Settling() const { return SettleLimit.isActive(); }

    // Has screen readers find announcers as notifications from now on; once a run.
    static void InstallAccessibility();

signals:
    // Text was told (whether or not a screen reader listens).
    void Announced(const QString& Text);
    // A change of Source was told (whether or not a screen reader listens).
    void ChangeAnnounced(QObject* Source);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TText {
        const QObject* Source;
        QString Text;
    };
    struct TChange {
        QPointer<QObject> Source;
        std::function<void()> Tell;
    };
    // Whether it is a turn now: nothing waits, and the last was a while ago.
    bool TurnNow() const;
    // Tells what waits now if it is a turn, else at the next.
    void TellInTurn();
    // Tells what waits, and starts the pace anew.
    void TellWaiting();
    void Tell(const QString& Text);
    // The focus has come back: what waits is told in its turn, once what the
    // focused control queued in answer has run.
    void Settled();

    QElapsedTimer SinceTold;
    std::vector<TText> Waiting; // in the order they came
    std::vector<TChange> WaitingChanges;
    QTimer Turn;            // runs while something waits
    QTimer SettleLimit;     // runs from a menu's or dialog's close until the focus is back
    QLabel* Line = nullptr; // what the notification says, where it says it in a label
};
