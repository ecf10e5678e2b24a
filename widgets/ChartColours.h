// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QChart;

// A chart in its window's colours, light or dark, with marks that stay
// legible on it: all of it follows from the palette, and nothing is kept.

// The least contrast of the marker, the focus outline and the series with the
// panel.
inline constexpr double MinMarkContrast = 3.0;

// The colour behind the plot: the window's button face.
QColor PanelColour(const QPalette& Colours);
// The palette's Preferred colour where it stands out from the panel by at
// least MinMarkContrast, else a colour that does.
QColor MarkColour(const QPalette& Colours, QPalette::ColorRole Preferred);
// A thin solid line's anti-aliased pixels are paler than its colour: a shade
// chosen for one stands out by this much, so that they still reach
// MinMarkContrast.
inline constexpr double ThinLineContrast = 5.0;

// Colour where it stands out from the panel by at least MinMarkContrast, else
// the nearest lighter (on a dark panel) or darker shade of its hue that stands
// out by Wanted (at least MinMarkContrast).
QColor SeriesShade(const QPalette& Colours, const QColor& Colour, double Wanted = MinMarkContrast);
// Gives Chart and its axes the palette's colours: the panel in PanelColour,
// texts, axes and legend in the text colour, the grid in a mid tone. Qt
// Charts' themes would overwrite all of this, so none is ever set.
void ColourChart(QChart& Chart, const QPalette& Colours);
