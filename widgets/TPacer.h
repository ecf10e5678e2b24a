// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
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

// The Qt view of a widget's own state (a series' points, a list's values, a
// field's text), brought up to date at most once a frame. The state itself is
// exact the moment it is set; only drawing it waits, because redrawing a whole
// line or list for each of a sweep's thousands of changes would cost more than
// the sweep's own work.
//
// A view catches up when its state changes a frame or more after it last
// did, when the outermost event handler returns, and else once the changes
// have paused for two frames: its pacer (TPacer) sees to the last two.
// Nothing runs while the program is idle, and no Qt event is filtered or held
// back.
class TPacedView {
public:
    TPacedView(const TPacedView&) = delete;
    TPacedView& operator=(const TPacedView&) = delete;

protected:
    explicit TPacedView(TPacer* ViewPacer) : PacedBy(ViewPacer) {}
    ~TPacedView();

    // To be called after every change of the state: shows it now if the view
    // has not caught up within the last frame, else marks the view behind.
    void StateChanged();
    // Marks the view behind, to catch up at the next of the moments above:
    // for a change that others are sure to follow.
    void MarkBehind();
    // Brings the view up to date now.
    void CatchUp();
    // Whether the view is behind its state, waiting to catch up.
    bool IsBehind() const { return Behind; }
    // Brings the Qt view to the state, through its documented API.
    virtual void ShowState() = 0;

private:
    friend class TPacer;

    QPointer<TPacer> PacedBy;
    QElapsedTimer SinceShown;
    bool Behind = false;
};
