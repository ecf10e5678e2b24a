// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Lets a window repaint at most once a frame. Every repaint of a window's
// widgets (lists, scroll bars, fields, charts) is carried out when the window
// handles an update request, so holding those requests back paces them all at
// once, while input and every other event go through as they come.
class TFramePacer : public QObject {
    Q_OBJECT

public:
    // One frame at 60 Hz.
    static constexpr qint64 FrameMs = 16;

    // Paces Window, which owns the pacer.
    explicit TFramePacer(QWidget* Window);

signals:
    // Just before the window repaints: the moment to bring what is drawn up to
    // date with what has changed since the last frame.
    void FrameStarting();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void EndOfFrame();

    QWidget* Window;
    QTimer FrameTimer;
    QElapsedTimer SinceFrame;
};
