// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChart>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

// What the picture exports do in place of Qt, where the Qt of Debian 12
// (6.4) does not draw or write what the screen shows. Each step also holds
// where Qt gets it right, so none is tied to a version check.

// Renders Source of View's scene into Painter at Shown's size, with the
// curves drawn by the program, cut off at the plot area by their geometry.
// Qt 6.4's QSvgGenerator ignores the clip Qt Charts sets on its curves, so
// the chart's own drawing of a zoomed-in curve would run across the axes and
// the legend.
void RenderWithCurvesClipped(QChart& View, QPainter& Painter, const QSizeF& Shown,
                             const QRectF& Source);

// Generated, an SVG from Qt 6.4's QSvgGenerator of View at Shown's size, with
// two things it writes mended. It declares the size in millimetres, rounded to
// six digits, which a viewer may open a pixel larger: the size becomes Shown,
// in pixels. And it names only a font's first family, which need not exist
// where the drawing is shown: each font becomes the family the screen really
// used, with a generic one after it.
QByteArray WithSvgSizeAndFonts(const QByteArray& Generated, QChart& View, const QSize& Shown);
