// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Presentation.h"

#include "ReaderWorkarounds.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

TPresentation::TPresentation(QWidget* Window, TChart* Shown, TAnnouncer* Announcer,
                             const TWindowPlacement* Placing)
    : QObject(Window), Owner(Window), Chart(Shown), Placement(Placing), Teller(Announcer),
      PresentEntry(new QAction(tr("Present"), this)) {
    PresentEntry->setCheckable(true);
    // Connected to triggered, which setChecked does not emit, so the check marks set in Enter and
    // Leave do not toggle again.
    connect(PresentEntry, &QAction::triggered, this, &TPresentation::Toggle);
    // F11 is the chart's key press, not a shortcut (see IsPlainKeyPress).
    Keys = {{{QKeySequence(Qt::Key_F11)},
             tr("F11 shows the chart alone on the whole screen, for a class, and back."),
             {},
             nullptr}};
    Chart->installEventFilter(this);
    Owner->installEventFilter(this);
}

void TPresentation::AddKeys(const TKeyTable& Table) {
    // The new actions are told from the window's earlier ones by comparing its list before and
    // after.
    const QList<QAction*> Before = Owner->actions();
    AddKeyActions(Owner, this, Table, Qt::WindowShortcut);
    for (QAction* Action : Owner->actions()) {
        if (!Before.contains(Action)) {
            Action->setEnabled(On); // beside the controls' own, ambiguous
            WhilePresenting << Action;
        }
    }
}

void TPresentation::PlaceInWindow(const QRect& Place) {
    InWindow = Place;
    // The parameter hides the method of the same name, hence this.
    this->Place();
}

void TPresentation::Place() {
    Chart->setGeometry(On ? Owner->rect() : InWindow);
}

void TPresentation::Enter() {
    if (On) {
        return;
    }
    const QRect Whole = Owner->screen()->geometry();
    const QSize Now = Chart->size();
    // The smaller ratio, so that what is enlarged fits both ways: a chart of 480 by 360 on a
    // screen of 1920 by 1080 gives min(4, 3) = 3. Measured before the chart is resized below, and
    // its size must not be 0.
    const double Factor = std::min(static_cast<double>(Whole.width()) / Now.width(),
                                   static_cast<double>(Whole.height()) / Now.height());
    // Set before the window changes, because Place() and the resize filter go by it.
    On = true;
    PresentEntry->setChecked(true);
    Was = Owner->windowState();
    Placement->ShowAlone(Chart);
    emit Entering(Factor);
    for (QAction* Action : WhilePresenting) {
        Action->setEnabled(true);
    }
    Chart->raise();
    // Fills the window at its present size; the full screen's size follows with the resize event.
    Place();
    // Was keeps the flags cleared here, so Leave can bring a maximized window back as it was.
    Owner->setWindowState((Was & ~(Qt::WindowMinimized | Qt::WindowMaximized)) |
                          Qt::WindowFullScreen);
    Chart->setFocus(Qt::OtherFocusReason);
    Teller->Announce(tr("Presentation, the chart alone. F11 goes back."));
}

void TPresentation::Leave() {
    if (!On) {
        return;
    }
    // Cleared first, so that a resize on the way back no longer lays the chart over the window.
    On = false;
    PresentEntry->setChecked(false);
    for (QAction* Action : WhilePresenting) {
        Action->setEnabled(false);
    }
    Owner->setWindowState(Was);
    Placement->ShowAll(Chart);
    emit Left();
    // After Left, so that a place its listeners set through PlaceInWindow is the one used.
    Place();
    Chart->setFocus(Qt::OtherFocusReason);
    Teller->Announce(tr("Back to the window."));
}

bool TPresentation::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Chart && IsPlainKeyPress(*Event, Qt::Key_F11)) {
        Toggle();
        // The press ends here and does not reach the chart's own key handling.
        return true;
    }
    // The window already has its new size when this event arrives, so its rect() is current.
    if (Watched == Owner && Event->type() == QEvent::Resize && On) {
        Place();
    }
    return QObject::eventFilter(Watched, Event);
}
