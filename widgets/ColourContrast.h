// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The relative luminance of a colour, as WCAG 2 defines it, 0 to 1.
double Luminance(const QColor& Colour);
// The WCAG 2 contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& A, const QColor& B);
