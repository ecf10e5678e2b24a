// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class TPacedView;

// Paces the views of one window (see TPacedView): it holds the views that are
// behind, brings them up to date when the outermost event handler returns
// (THandlerScope), and otherwise once the changes have paused for two frames,
// by one single-shot timer that runs only while a view is behind. The window
// makes it before its controls and hands it to each; a view whose pacer has
// gone (while the window is being deleted) shows its state at once.
class TPacer : public QObject {
    Q_OBJECT

public:
    explicit TPacer(QObject* Parent = nullptr);
    ~TPacer() override;
    TPacer(const TPacer&) = delete;
    TPacer& operator=(const TPacer&) = delete;

    // The frame: the longer of one refresh of the primary screen and 1/60 s.
    static qint64 FrameIntervalMs();

    // Brings every view that is behind up to date.
    void CatchUpAll();

    // Marks an event handler running for as long as it lives: when the
    // outermost one ends, every view of Pacer shows the state it left. A
    // handler may process events, and so run others inside it, and the
    // window, with its pacer, may be deleted meanwhile.
    class THandlerScope {
    public:
        explicit THandlerScope(TPacer* Pacer);
        ~THandlerScope();
        THandlerScope(const THandlerScope&) = delete;
        THandlerScope& operator=(const THandlerScope&) = delete;

    private:
        QPointer<TPacer> Pacer;
    };

private:
    friend class TPacedView;
    void Behind(TPacedView* View);
    void CaughtUp(TPacedView* View);
    void Forget(TPacedView* View);

    // The views that are behind, in the order they fell behind.
    std::vector<TPacedView*> BehindViews;
    // Catches the views up once the changes have paused for two frames:
    // changes made outside any handler, or a sweep that waits in a menu or a
    // dialog. A running sweep catches its views up sooner, as it changes them,
    // and so moves the timer on.
    QTimer Stragglers;
    int HandlerDepth = 0;
};
