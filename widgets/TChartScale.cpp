// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The round scales of a chart's value axes.
#include "TChart.h"

#include <array>
#include <cmath>

TAxisScale TChart::FitScale(double Max) {
    if (!(Max > 0.0)) {
        return {InitialAxisMax, 2.0};
    }
    // Steps in order of preference when two give the same bound.
    constexpr std::array<double, 4> Mantissas{1.0, 2.0, 5.0, 2.5};
    const double Decade = std::floor(std::log10(Max));
    TAxisScale Best{INFINITY, 0.0};
    for (const double Exponent : {Decade - 1.0, Decade}) {
        const double Power = std::pow(10.0, Exponent);
        for (const double Mantissa : Mantissas) {
            for (int Intervals = 4; Intervals <= 8; ++Intervals) {
                // Mantissa * Intervals is exact, so the bound is rounded once.
                const double Bound = Mantissa * Intervals * Power;
                if (Bound >= Max && Bound < Best.Max) {
                    Best = {Bound, Mantissa * Power};
                }
            }
        }
    }
    return Best;
}

double TChart::TickStep(double Span) {
    if (!(Span > 0.0) || !std::isfinite(Span)) {
        return 1.0;
    }
    double Power = std::pow(10.0, std::floor(std::log10(Span / 8.0)));
    for (;;) {
        for (const double Mantissa : {1.0, 2.0, 2.5, 5.0}) {
            if (Span / (Mantissa * Power) <= 8.0) {
                return Mantissa * Power;
            }
        }
        Power *= 10.0;
    }
}
