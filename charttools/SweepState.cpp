// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SweepState.h"

void TSweepState::Started() {
    ++Depth;
    emit Changed();
}

void TSweepState::Ended() {
    --Depth;
    AtN.reset();
    emit Changed();
}
