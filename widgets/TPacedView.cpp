// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPacedView.h"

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
