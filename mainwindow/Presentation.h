// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyTable.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QObject>
#include <QWidget>

// The presentation view, for a class at a projector: the chart alone, its
// window full screen, and back. It is the same chart in the same window,
// laid over the window's whole client area while the window's other
// controls are hidden, so that its data, view, marker, read-out, replay,
// sound, menu, keys and accessible table are the ones it had, a screen
// reader finds it where it was, and what the presentation leaves stays.
// F11 on the chart and "Present" in its menu go in and out; a screen reader
// hears both. The whole swap is the presentation's: it has the window's
// placement show the chart alone and all again, and it is the one that
// gives the chart its geometry, in the window and over it.
class TPresentation : public QObject {
    Q_OBJECT

public:
    // Presents Shown, one of the designed controls that Placing keeps in
    // Window, which owns the presentation and the placement.
    TPresentation(QWidget* Window, TChart* Shown, TAnnouncer* Announcer,
                  const TWindowPlacement* Placing);

    bool Presenting() const { return On; }
    void Enter();
    void Leave();
    void Toggle() { On ? Leave() : Enter(); }

    // "Present", for the chart's menu; checked while presenting.
    QAction* PresentAction() const { return PresentEntry; }
    // F11, as the help tells it.
    const TKeyTable& KeyTable() const { return Keys; }
    // Puts Table's keys on the window for while it presents (the keys of
    // the controls it hides that work on the chart there too).
    void AddKeys(const TKeyTable& Table);
    // The chart's place in the window, as laid out anew: where it stands
    // from now on while not presented.
    void PlaceInWindow(const QRect& Place);

signals:
    // The chart, alone in the window, is about to fill the screen, Factor
    // times as large as it was: its owner draws its text and pens larger by
    // as much.
    void Entering(double Factor);
    // The chart is back in the window among the other controls: its owner
    // draws it as designed again.
    void Left();

protected:
    // F11 on the chart goes in and out; the window's new size is the chart's.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The chart where it stands now: over the whole window while presented,
    // else at its place in the window.
    void Place();

    QWidget* Owner;
    TChart* Chart;
    const TWindowPlacement* Placement;
    QRect InWindow;
    TAnnouncer* Teller;
    QAction* PresentEntry; // owned by this
    TKeyTable Keys;
    QList<QAction*> WhilePresenting; // owned by this
    Qt::WindowStates Was;
    bool On = false;
};
