// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the chart's tools do about its menus where Qt would move them.

// Whether a look for a sound output may be made now: not while a menu is
// open (one opened by a key that came right after a marker key), nor as a
// menu opens. On Qt 6.8 the first look loads its media plugin, and the
// chart's menus opened by key were seen to open elsewhere after one did so
// while a menu was open.
bool MayLookForSoundOutput();
