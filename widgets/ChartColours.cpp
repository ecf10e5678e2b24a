// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartColours.h"

#include "ColourContrast.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>

#include <algorithm>

// Derives a chart's colours from the palette on every call, with the panel colour as the one
// background that contrast is measured against. MarkColour falls back through other colours until
// one stands out, SeriesShade shifts the lightness of the given colour instead, and ColourChart
// applies the text and grid colours without a contrast check.
QColor PanelColour(const QPalette& Colours) {
    return Colours.color(QPalette::Button);
}

QColor MarkColour(const QPalette& Colours, QPalette::ColorRole Preferred) {
    const QColor Wanted = Colours.color(Preferred);
    const QColor Plot = PanelColour(Colours);
    if (Contrast(Wanted, Plot) >= MinMarkContrast) {
        return Wanted;
    }
    // The palette's text colour, or else black or white, whichever stands out more.
    const QColor Text = Colours.color(QPalette::WindowText);
    if (Contrast(Text, Plot) >= MinMarkContrast) {
        return Text;
    }
    // One of the two reaches MinMarkContrast on any panel: the worst case is a luminance near
    // 0.18, where both give about 4.6.
    return Contrast(Qt::black, Plot) >= Contrast(Qt::white, Plot) ? QColor(Qt::black)
                                                                  : QColor(Qt::white);
}

QColor SeriesShade(const QPalette& Colours, const QColor& Colour, double Wanted) {
    const QColor Plot = PanelColour(Colours);
    if (Contrast(Colour, Plot) >= MinMarkContrast) {
        return Colour;
    }
    // One step of lightness at a time, towards white on a dark panel and
    // towards black on a light one, keeping hue and saturation.
    const bool Lighter = Contrast(Qt::white, Plot) > Contrast(Qt::black, Plot);
    const QColor Hsl = Colour.toHsl();
    QColor Shade = Colour;
    // Ends at white or black at the latest, so where Wanted is out of reach the last shade tried,
    // the one that stands out most, is returned.
    for (int Lightness = Hsl.lightness(); Lightness >= 0 && Lightness <= 255;
         Lightness += Lighter ? 1 : -1) {
        Shade = QColor::fromHsl(Hsl.hslHue(), Hsl.hslSaturation(), Lightness).toRgb();
        if (Contrast(Shade, Plot) >= std::max(Wanted, MinMarkContrast)) {
            break;
        }
    }
    return Shade;
}

void ColourChart(QChart& Chart, const QPalette& Colours) {
    const QColor Text = Colours.color(QPalette::WindowText);
    Chart.setBackgroundBrush(PanelColour(Colours));
    Chart.setBackgroundPen(Qt::NoPen);
    Chart.setTitleBrush(Text);
    Chart.legend()->setLabelColor(Text);
    // Reaches only the axes attached by now: an axis added later, or a changed palette, needs
    // another call.
    for (QAbstractAxis* Axis : Chart.axes()) {
        Axis->setLabelsColor(Text);
        Axis->setTitleBrush(Text);
        Axis->setLinePenColor(Text);
        Axis->setGridLineColor(Colours.color(QPalette::Mid));
        Axis->setMinorGridLineColor(Colours.color(QPalette::Midlight));
    }
}
