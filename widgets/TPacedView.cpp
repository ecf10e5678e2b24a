// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPacedView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The views that are behind, in the order they fell behind. The program has
// one thread, and so do its views.
std::vector<TPacedView*>& BehindViews() {
    static std::vector<TPacedView*> Views;
    return Views;
}

// Catches the views up once the changes have paused for two frames: changes
// made outside any handler, or a sweep that waits in a menu or a dialog. A
// running sweep catches its views up sooner, as it changes them, and so moves
// the timer on; it runs only while a view is behind.
QTimer* Stragglers() {
    static QPointer<QTimer> Timer;
    if (Timer.isNull() && QCoreApplication::instance() != nullptr) {
        Timer = new QTimer(QCoreApplication::instance());
        Timer->setSingleShot(true);
        QObject::connect(Timer, &QTimer::timeout, Timer, &TPacedView::CatchUpAll);
    }
    return Timer;
}

int StragglerDelayMs() {
    return static_cast<int>(2 * TPacedView::FrameIntervalMs());
}

} // namespace

TPacedView::~TPacedView() {
    auto& Views = BehindViews();
    Views.erase(std::remove(Views.begin(), Views.end(), this), Views.end());
}

qint64 TPacedView::FrameIntervalMs() {
    constexpr qint64 AtSixtyHertz = 17; // 1/60 s, rounded up to whole milliseconds
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const double Hertz = Screen != nullptr ? Screen->refreshRate() : 0.0;
    if (!(Hertz > 0.0)) {
        return AtSixtyHertz;
    }
    return std::max(AtSixtyHertz, static_cast<qint64>(std::ceil(1000.0 / Hertz)));
}

void TPacedView::StateChanged() {
    if (!SinceShown.isValid() || SinceShown.elapsed() >= FrameIntervalMs()) {
        CatchUp();
    } else {
        MarkBehind();
    }
}

void TPacedView::MarkBehind() {
    if (!Behind) {
        Behind = true;
        BehindViews().push_back(this);
        if (QTimer* Timer = Stragglers(); Timer != nullptr && !Timer->isActive()) {
            Timer->start(StragglerDelayMs());
        }
    }
}

void TPacedView::CatchUp() {
    if (Behind) {
        Behind = false;
        auto& Views = BehindViews();
        Views.erase(std::remove(Views.begin(), Views.end(), this), Views.end());
        if (QTimer* Timer = Stragglers(); Timer != nullptr) {
            if (Views.empty()) {
                Timer->stop();
            } else {
                Timer->start(StragglerDelayMs());
            }
        }
    }
    SinceShown.start();
    ShowState();
}

void TPacedView::CatchUpAll() {
    // One at a time from the front, as many as were behind: showing one view's
    // state may change or delete others, and a view that falls behind again
    // meanwhile waits for the next round.
    auto& Views = BehindViews();
    for (auto Left = Views.size(); Left > 0 && !Views.empty(); --Left) {
        Views.front()->CatchUp();
    }
}
