// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyTable.h"
#include "TAnnouncer.h"
#include "TChart.h"

#include <QAction>
#include <QObject>
#include <QWidget>

// The presentation view, for a class at a projector: the chart alone, full
// screen on its window's screen, and back. It is the same chart, moved into a
// full-screen window of its own and back into its place, so that its data,
// view, marker, read-out, replay, sound, menu, keys and accessible table are
// the ones it had, and what the presentation leaves stays. F11 on the chart
// and "Present" in its menu go in and out; a screen reader hears both.
class TPresentation : public QObject {
    Q_OBJECT

public:
    // Presents Shown, a control of Owner, the window, which owns the
    // presentation; the chart goes back where Sibling, a control that stays, is.
    TPresentation(QWidget* Owner, TChart* Shown, const QWidget* Sibling, TAnnouncer* Announcer);

    bool Presenting() const { return On; }
    void Enter();
    void Leave();
    void Toggle() { On ? Leave() : Enter(); }

    // "Present", for the chart's menu; checked while presenting.
    QAction* PresentAction() const { return PresentEntry; }
    // F11, as the help tells it.
    const TKeyTable& KeyTable() const { return Keys; }
    // Puts Table's keys on the full-screen window as well (the window's
    // keys that work on the chart there too).
    void AddKeys(const TKeyTable& Table) { AddKeyActions(Screen, this, Table, Qt::WindowShortcut); }
    // The full-screen window, shown while presenting; owned by the window.
    const QWidget* Stage() const { return Screen; }

signals:
    // The chart fills the screen, Factor times as large as it was in the
    // window: its owner draws its text and pens larger by as much.
    void Entered(double Factor);
    // The chart is back in its place; its owner lays it out as designed.
    void Left();

protected:
    // The full-screen window closed by the desktop (Alt+F4) leaves.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* Window;
    TChart* Chart;
    const QWidget* Home;
    TAnnouncer* Teller;
    QWidget* Screen;       // owned by the window
    QAction* PresentEntry; // owned by this
    TKeyTable Keys;
    bool On = false;
};
