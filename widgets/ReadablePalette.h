// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// The least contrast of any text with what is behind it (WCAG 2's 1.4.3).
inline constexpr double MinTextContrast = 4.5;

// Qt's own palette, which it uses where neither the desktop nor the user
// gives one, sets its white on the selection's blue at 3.69:1 and a field's
// hint at 3.95:1 to the field. The roles of Colours that are still BuiltIn's
// and fall short of MinTextContrast come back mended, and only those:
// Highlight a darker shade of its hue, which stands out by MinTextContrast
// from HighlightedText and from the button face too (it frames the focus
// there, see FocusFrame.h); PlaceholderText, which Qt sets to a faded black
// on any field, the palette's text colour, faded so far only that it
// reaches MinTextContrast on Base. A colour the user or the desktop chose is
// kept as it is; the result sets only the mended roles.
QPalette MendedRoles(const QPalette& Colours, const QPalette& BuiltIn);

// Mends the application's palette (MendedRoles against its style's standard
// palette), where it needs it. Called before the window is made.
void MendApplicationPalette();
