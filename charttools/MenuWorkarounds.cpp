// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuWorkarounds.h"

#include <QApplication>

bool MayLookForSoundOutput() {
    return QApplication::activePopupWidget() == nullptr;
}
