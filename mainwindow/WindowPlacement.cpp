// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

TWindowPlacement::TWindowPlacement(QWidget* Placed, QPoint Position, QSize Outer,
                                   const TDesignControls& Designed)
    : Window(Placed), DesignPosition(Position), DesignOuterSize(Outer), Controls(Designed) {
    KeepTabOrder();
}

void TWindowPlacement::Place() {
    PlaceOnScreen(QSize(0, 0)); // the frame is known once shown
}

void TWindowPlacement::Rescaled(QSize Outer) {
    DesignOuterSize = Outer;
    if (ScrollBox1 != nullptr) {
        ScrollBox1->widget()->resize(ControlsExtent());
    }
    if (!IsShown) {
        return;
    }
    const QSize Frame = Window->frameGeometry().size() - Window->size();
    const QScreen* Screen = Window->screen();
    ScrollWhereCut(Screen, Frame);
    if ((Window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return;
    }
    const QRect Placed = KeepOnScreen(QRect(Window->frameGeometry().topLeft(), DesignOuterSize),
                                      Screen != nullptr ? Screen->availableGeometry() : QRect());
    Window->resize(Placed.size() - Frame);
    Window->move(Placed.topLeft());
}

void TWindowPlacement::Shown() {
    IsShown = true;
    if (!ScreensFollowed && Window->windowHandle() != nullptr) {
        ScreensFollowed = true;
        QObject::connect(
            Window->windowHandle(), &QWindow::screenChanged, Window, [this](QScreen* Screen) {
                ScrollWhereCut(Screen, Window->frameGeometry().size() - Window->size());
            });
    }
    FitOuterSize();
}

// The window manager frames the window after it is shown, and then moves or
// resizes it: that is when the frame becomes known.
void TWindowPlacement::Moved() {
    FitOuterSize();
}

void TWindowPlacement::Resized() {
    if (ScrollBox1 != nullptr) {
        ScrollBox1->setGeometry(Window->rect());
    }
    FitOuterSize();
}

void TWindowPlacement::FitOuterSize() {
    if (!IsShown || Fitted) {
        return;
    }
    // A frame may have no side borders (a title bar only), so either extent counts.
    const QSize Frame = Window->frameGeometry().size() - Window->size();
    if (Frame.width() > 0 || Frame.height() > 0) {
        Fitted = true;
        PlaceOnScreen(Frame);
    }
}

void TWindowPlacement::PlaceOnScreen(QSize Frame) {
    const QScreen* Screen = QGuiApplication::screenAt(DesignPosition);
    if (Screen == nullptr) {
        Screen = Window->screen();
    }
    ScrollWhereCut(Screen, Frame);
    const QRect Outer = KeepOnScreen(QRect(DesignPosition, DesignOuterSize),
                                     Screen != nullptr ? Screen->availableGeometry() : QRect());
    Window->resize(Outer.size() - Frame);
    Window->move(Outer.topLeft());
}

QSize TWindowPlacement::ControlsExtent() const {
    QRect Union;
    for (const QWidget* Control : Controls) {
        Union |= Control->geometry();
    }
    return {Union.right() + 1, Union.bottom() + 1};
}

void TWindowPlacement::KeepTabOrder() const {
    for (std::size_t K = 1; K < Controls.size(); ++K) {
        QWidget::setTabOrder(Controls[K - 1], Controls[K]);
    }
}

// Where the window cannot be made large enough to show every control, as on
// a projector's screen at a large scale, the controls are scrolled, and Tab
// brings the one it focuses into view (QScrollArea does). Everywhere else the
// window keeps no scroll area at all: one would scroll on the wheel and on
// focus changes even with its bars hidden, where the designed window shows
// its far controls only when enlarged.
void TWindowPlacement::ScrollWhereCut(const QScreen* Screen, QSize Frame) {
    if (Screen == nullptr) {
        return;
    }
    const QSize Largest = Screen->availableGeometry().size() - Frame;
    const QSize Extent = ControlsExtent();
    const bool Cut = Largest.width() < Extent.width() || Largest.height() < Extent.height();
    if (Cut == (ScrollBox1 != nullptr)) {
        return;
    }
    QWidget* const Focused = Window->focusWidget();
    QWidget* Holder = Window;
    if (Cut) {
        ScrollBox1 = new QScrollArea(Window);
        ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
        ScrollBox1->setFrameShape(QFrame::NoFrame); // the controls keep their place
        ScrollBox1->setFocusPolicy(Qt::NoFocus);
        Holder = new QWidget(ScrollBox1);
        Holder->setObjectName(QStringLiteral("ScrollBox1Content"));
        Holder->setBackgroundRole(QPalette::Button);
        Holder->setAutoFillBackground(true);
        Holder->resize(Extent);
    }
    for (QWidget* Control : Controls) {
        Control->setParent(Holder);
        Control->show(); // a new parent hides a widget
    }
    if (Cut) {
        ScrollBox1->setWidget(Holder);
        ScrollBox1->setGeometry(Window->rect());
        ScrollBox1->show();
    } else {
        delete ScrollBox1;
        ScrollBox1 = nullptr;
    }
    KeepTabOrder();
    if (Focused != nullptr && Focused != Window->focusWidget() && Window->isAncestorOf(Focused)) {
        Focused->setFocus(Qt::OtherFocusReason);
    }
}

void TWindowPlacement::MoveTo(QWidget* Control, QWidget* Holder) {
    if (Control->parentWidget() == Holder) {
        return;
    }
    const bool Focused = Control->hasFocus();
    Control->setParent(Holder);
    Control->show(); // a new parent hides a widget
    if (Focused) {
        Control->setFocus(Qt::OtherFocusReason);
    }
}

void TWindowPlacement::ShowAlone(QWidget* Control) const {
    for (QWidget* Other : Controls) {
        if (Other != Control) {
            Other->hide();
        }
    }
    if (ScrollBox1 != nullptr) {
        ScrollBox1->hide();
    }
    MoveTo(Control, Window);
}

void TWindowPlacement::ShowAll(QWidget* Control) const {
    MoveTo(Control, ScrollBox1 != nullptr ? ScrollBox1->widget() : Window);
    KeepTabOrder();
    for (QWidget* Other : Controls) {
        Other->show();
    }
    if (ScrollBox1 != nullptr) {
        ScrollBox1->show();
    }
}

void TWindowPlacement::BringIntoView(const QWidget* Control, std::optional<QPoint> At) const {
    if (ScrollBox1 == nullptr || ScrollBox1->widget() == nullptr ||
        !ScrollBox1->widget()->isAncestorOf(Control)) {
        return;
    }
    const QPoint Corner = Control->mapTo(ScrollBox1->widget(), QPoint(0, 0));
    if (At) {
        constexpr int Margin = 50; // as QScrollArea keeps round what it shows
        const QPoint Point = Corner + *At;
        ScrollBox1->ensureVisible(Point.x(), Point.y(), Margin, Margin);
        return;
    }
    // Its far corner first, then its near one, which wins where the two
    // cannot both show. (A margin of one pixel keeps the far corner's own
    // pixel in the view, not just past its edge.)
    ScrollBox1->ensureVisible(Corner.x() + Control->width() - 1, Corner.y() + Control->height() - 1,
                              1, 1);
    ScrollBox1->ensureVisible(Corner.x(), Corner.y(), 0, 0);
}

QRect KeepOnScreen(const QRect& Outer, const QRect& Available) {
    if (Available.isEmpty()) {
        return Outer;
    }
    const QSize Size = Outer.size().boundedTo(Available.size());
    const int X =
        std::clamp(Outer.x(), Available.x(), Available.x() + Available.width() - Size.width());
    const int Y =
        std::clamp(Outer.y(), Available.y(), Available.y() + Available.height() - Size.height());
    return {QPoint(X, Y), Size};
}
