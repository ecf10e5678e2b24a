// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

// The Qt view of a widget's own state (a series' points, a list's values, a
// field's text), brought up to date at most once a frame. The state itself is
// exact the moment it is set; only drawing it waits, because redrawing a whole
// line or list for each of a sweep's thousands of changes would cost more than
// the sweep's own work.
//
// A view catches up when its state changes a frame or more after it last
// did, when the outermost event handler returns (see RunGuarded), and else
// once the changes have paused for two frames, by a single-shot timer that
// runs only while a view is behind. Nothing runs while the program is idle,
// and no Qt event is filtered or held back.
class TPacedView {
public:
    TPacedView() = default;
    TPacedView(const TPacedView&) = delete;
    TPacedView& operator=(const TPacedView&) = delete;

    // Brings every view that is behind up to date.
    static void CatchUpAll();
    // The frame: the longer of one refresh of the primary screen and 1/60 s.
    static qint64 FrameIntervalMs();

protected:
    ~TPacedView();

    // To be called after every change of the state: shows it now if the view
    // has not caught up within the last frame, else marks the view behind.
    void StateChanged();
    // Marks the view behind, to catch up at the next of the moments above:
    // for a change that others are sure to follow.
    void MarkBehind();
    // Brings the view up to date now.
    void CatchUp();
    // Brings the Qt view to the state, through its documented API.
    virtual void ShowState() = 0;

private:
    QElapsedTimer SinceShown;
    bool Behind = false;
};
