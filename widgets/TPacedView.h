// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TPacer.h"

#include <QElapsedTimer>
#include <QPointer>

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
