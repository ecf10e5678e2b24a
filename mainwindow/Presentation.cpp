// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Presentation.h"

#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

TPresentation::TPresentation(QWidget* Owner, TChart* Shown, const QWidget* Sibling,
                             TAnnouncer* Announcer)
    : QObject(Owner), Window(Owner), Chart(Shown), Home(Sibling), Teller(Announcer),
      Screen(new QWidget(Owner, Qt::Window)), PresentEntry(new QAction(tr("Present"), this)) {
    Screen->setObjectName(QStringLiteral("Presentation"));
    Screen->setWindowTitle(tr("sortgrowth presentation"));
    Screen->setBackgroundRole(QPalette::Button);
    Screen->setAutoFillBackground(true);
    auto* Layout = new QVBoxLayout(Screen);
    Layout->setContentsMargins(0, 0, 0, 0);
    Screen->installEventFilter(this);
    PresentEntry->setCheckable(true);
    connect(PresentEntry, &QAction::triggered, this, &TPresentation::Toggle);
    Keys = {{{QKeySequence(Qt::Key_F11)},
             tr("F11 shows the chart alone on the whole screen, for a class, and back."),
             {},
             PresentEntry}};
    AddKeyActions(Chart, this, Keys);
}

void TPresentation::Enter() {
    if (On) {
        return;
    }
    QScreen* Shows = Window->screen();
    const QRect Whole = Shows->geometry();
    const QSize Was = Chart->size();
    const double Factor = std::min(static_cast<double>(Whole.width()) / Was.width(),
                                   static_cast<double>(Whole.height()) / Was.height());
    On = true;
    PresentEntry->setChecked(true);
    Screen->layout()->addWidget(Chart); // takes it out of the window
    Chart->show();
    Screen->setScreen(Shows);
    Screen->setGeometry(Whole);
    emit Entered(Factor);
    Screen->showFullScreen();
    Screen->activateWindow();
    Chart->setFocus(Qt::OtherFocusReason);
    Teller->Announce(tr("Presentation, the chart alone. F11 goes back."));
}

void TPresentation::Leave() {
    if (!On) {
        return;
    }
    On = false;
    PresentEntry->setChecked(false);
    Screen->layout()->removeWidget(Chart);
    Chart->setParent(Home->parentWidget());
    Chart->show();
    emit Left();
    Screen->hide();
    Window->activateWindow();
    Chart->setFocus(Qt::OtherFocusReason);
    Teller->Announce(tr("Back to the window."));
}

bool TPresentation::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Screen && Event->type() == QEvent::Close && On) {
        Leave();
    }
    return QObject::eventFilter(Watched, Event);
}
