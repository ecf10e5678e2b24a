// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPacer.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

int StragglerDelayMs() {
    return static_cast<int>(2 * TPacer::FrameIntervalMs());
}

} // namespace

TPacer::TPacer(QObject* Parent) : QObject(Parent) {
    Stragglers.setSingleShot(true);
    connect(&Stragglers, &QTimer::timeout, this, &TPacer::CatchUpAll);
}

TPacer::~TPacer() {
    // The views left behind now show their changes at once.
    for (TPacedView* View : BehindViews) {
        View->Behind = false;
    }
}

qint64 TPacer::FrameIntervalMs() {
    constexpr qint64 AtSixtyHertz = 17; // 1/60 s, rounded up to whole milliseconds
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const double Hertz = Screen != nullptr ? Screen->refreshRate() : 0.0;
    if (!(Hertz > 0.0)) {
        return AtSixtyHertz;
    }
    return std::max(AtSixtyHertz, static_cast<qint64>(std::ceil(1000.0 / Hertz)));
}

void TPacer::Behind(TPacedView* View) {
    BehindViews.push_back(View);
    if (!Stragglers.isActive()) {
        Stragglers.start(StragglerDelayMs());
    }
}

void TPacer::CaughtUp(TPacedView* View) {
    Forget(View);
    if (BehindViews.empty()) {
        Stragglers.stop();
    } else {
        Stragglers.start(StragglerDelayMs());
    }
}

void TPacer::Forget(TPacedView* View) {
    BehindViews.erase(std::remove(BehindViews.begin(), BehindViews.end(), View), BehindViews.end());
}

void TPacer::CatchUpAll() {
    // One at a time from the front, as many as were behind: showing one view's
    // state may change or delete others, and a view that falls behind again
    // meanwhile waits for the next round.
    for (auto Left = BehindViews.size(); Left > 0 && !BehindViews.empty(); --Left) {
        BehindViews.front()->CatchUp();
    }
}

TPacer::THandlerScope::THandlerScope(TPacer* ScopePacer) : Pacer(ScopePacer) {
    if (!Pacer.isNull()) {
        ++Pacer->HandlerDepth;
    }
}

TPacer::THandlerScope::~THandlerScope() {
    if (!Pacer.isNull() && --Pacer->HandlerDepth == 0) {
        Pacer->CatchUpAll();
    }
}

TPacedView::~TPacedView() {
    if (Behind && !PacedBy.isNull()) {
        PacedBy->Forget(this);
    }
}

void TPacedView::StateChanged() {
    if (!SinceShown.isValid() || SinceShown.elapsed() >= TPacer::FrameIntervalMs()) {
        CatchUp();
    } else {
        MarkBehind();
    }
}

void TPacedView::MarkBehind() {
    if (PacedBy.isNull()) {
        CatchUp(); // nothing would catch it up later
    } else if (!Behind) {
        Behind = true;
        PacedBy->Behind(this);
    }
}

void TPacedView::CatchUp() {
    if (Behind) {
        Behind = false;
        if (!PacedBy.isNull()) {
            PacedBy->CaughtUp(this);
        }
    }
    SinceShown.start();
    ShowState();
}
