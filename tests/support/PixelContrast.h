// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far what is drawn stands out from what it is drawn on, pixel by pixel,
// as a reader sees it: anti-aliased lines and edges give pixels paler than the
// colour they are drawn in, and it is those pixels that a reader has to see.

#include "ColourContrast.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace PixelContrast {

// The contrast ratios (WCAG 2) with Background of the pixels of Shot in Area
// (in Shot's own pixels) that differ from Background and that Belongs accepts
// (all that differ where it is empty), in ascending order.
inline std::vector<double> Contrasts(const QImage& Shot, const QRect& Area,
                                     const QColor& Background,
                                     const std::function<bool(const QColor&)>& Belongs = {}) {
    std::vector<double> Found;
    const QRect Within = Area.intersected(Shot.rect());
    for (int Y = Within.top(); Y <= Within.bottom(); ++Y) {
        for (int X = Within.left(); X <= Within.right(); ++X) {
            const QColor Pixel = Shot.pixelColor(X, Y);
            if (Pixel.rgb() != Background.rgb() && (!Belongs || Belongs(Pixel))) {
                Found.push_back(Contrast(Pixel, Background));
            }
        }
    }
    std::sort(Found.begin(), Found.end());
    return Found;
}

// The contrast with Background at Percentile (0 the least, 50 the median, 100
// the most) of the pixels that Contrasts gives: at the 10th, nine pixels in
// ten stand out at least this far. None where no pixel differs.
inline std::optional<double> AtPercentile(const QImage& Shot, const QRect& Area,
                                          const QColor& Background, double Percentile,
                                          const std::function<bool(const QColor&)>& Belongs = {}) {
    const std::vector<double> Found = Contrasts(Shot, Area, Background, Belongs);
    if (Found.empty()) {
        return std::nullopt;
    }
    // The nearest rank: the pixel below which Percentile per cent of them lie.
    const double Rank = std::ceil(Percentile / 100.0 * static_cast<double>(Found.size()));
    const auto Index = static_cast<std::size_t>(
        std::clamp(Rank - 1.0, 0.0, static_cast<double>(Found.size() - 1)));
    return Found[Index];
}

// Whether Pixel is of the hue Of (within 25 degrees), strongly coloured: a
// line's own pixel or most of one, not a faint blend with what lies beside it
// nor a grey of the grid.
inline bool OfHue(const QColor& Pixel, const QColor& Of) {
    const int Apart = std::abs(Pixel.hsvHue() - Of.hsvHue());
    return Pixel.hsvSaturation() > 80 && Pixel.value() > 60 && std::min(Apart, 360 - Apart) <= 25;
}

// Whether Pixel is a blend of Colour over Background (in their sRGB values,
// as anti-aliasing blends them) at least half of Colour: a pixel that a line
// in Colour covers at least half of, not one it only touches, nor one of
// another colour.
inline bool HalfCovered(const QColor& Pixel, const QColor& Colour, const QColor& Background) {
    const std::array<double, 3> Towards{Colour.redF() - Background.redF(),
                                        Colour.greenF() - Background.greenF(),
                                        Colour.blueF() - Background.blueF()};
    const std::array<double, 3> Off{Pixel.redF() - Background.redF(),
                                    Pixel.greenF() - Background.greenF(),
                                    Pixel.blueF() - Background.blueF()};
    double Along = 0.0;
    double Length = 0.0;
    for (std::size_t K = 0; K < 3; ++K) {
        Along += Towards[K] * Off[K];
        Length += Towards[K] * Towards[K];
    }
    if (Length <= 0.0) {
        return false;
    }
    const double Share = Along / Length;
    double Astray = 0.0; // how far Pixel lies from the blends of the two
    for (std::size_t K = 0; K < 3; ++K) {
        Astray = std::max(Astray, std::abs(Off[K] - Share * Towards[K]));
    }
    return Share >= 0.5 && Astray <= 0.08;
}

} // namespace PixelContrast
