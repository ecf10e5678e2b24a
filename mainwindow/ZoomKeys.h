// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignScale.h"
#include "KeyTable.h"
#include "TAnnouncer.h"

#include <QCoreApplication>
#include <QWidget>

// The zoom's keys, Ctrl++, Ctrl+- and Ctrl+0, on a whole window.
class TZoomKeys {
    Q_DECLARE_TR_FUNCTIONS(TZoomKeys)

public:
    // Puts the keys on Window, zooming Scale, and has Announcer tell a
    // screen reader each new size; gives their rows for the help, which
    // tells them with the window's other keys.
    static TKeyTable AddTo(QWidget* Window, TDesignScale* Scale, TAnnouncer* Announcer);
};
