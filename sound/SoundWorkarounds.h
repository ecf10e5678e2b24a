// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program tells Qt Multimedia before it first looks for a sound
// output (see TSoundOutput), where Qt's media back end would otherwise print
// or keep what this program has no use for. Each is the program's whole
// setting, not one output's, so it is made once, before the first look: by
// main(), and by a test that looks for an output without it. Made again, it
// changes nothing; a user's own setting of each stays.
void PrepareSoundBackEnd();
