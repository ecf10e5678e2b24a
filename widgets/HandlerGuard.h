// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

// Runs Handler and keeps any exception from reaching Qt's event loop: the error
// is reported in a message box over Context once the current event is done, and
// the program carries on.
void RunGuarded(QWidget* Context, const std::function<void()>& Handler);
