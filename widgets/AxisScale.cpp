// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AxisScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

TAxisScale FitScale(double Max) {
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

double TickStep(double Span) {
    // Below the smallest normal double, logarithms and powers lose their
    // precision; no zoom gets there (see ShowValues), but no loop may hang.
    if (!(Span >= std::numeric_limits<double>::min()) || !std::isfinite(Span)) {
        return 1.0;
    }
    // Power <= Span / 8 < 10 Power, so a step of 10 Power splits Span into at
    // most 8: the search ends within the first two decades.
    double Power = std::pow(10.0, std::floor(std::log10(Span / 8.0)));
    for (int Decade = 0; Decade < 3; ++Decade, Power *= 10.0) {
        for (const double Mantissa : {1.0, 2.0, 2.5, 5.0}) {
            if (Span / (Mantissa * Power) <= 8.0) {
                return Mantissa * Power;
            }
        }
    }
    return Span / 8.0;
}

TAxisScale FitRange(double Min, double Max) {
    if (!(Max > Min)) {
        Max = Min + (Min != 0.0 ? std::abs(Min) / 10.0 : 1.0);
    }
    const double Step = TickStep(Max - Min);
    const double Low = std::floor(Min / Step) * Step;
    double High = std::ceil(Max / Step) * Step;
    if (!(High > Low)) {
        High = Low + Step;
    }
    return {High, Step, Low};
}

namespace {

// A step of the family above that is a whole number: 2.5 only from 25 on.
bool WholeStep(double Step) {
    return Step >= 1.0 && Step == std::floor(Step);
}

} // namespace

TAxisScale FitWholeScale(double Max) {
    const TAxisScale Fitted = FitScale(Max);
    if (WholeStep(Fitted.Step)) {
        return Fitted;
    }
    // The least whole bound of 4 to 8 whole steps (1, 2, 5, 10, 20, 25 ...).
    TAxisScale Best{INFINITY, 0.0};
    for (const double Power : {1.0, 10.0}) {
        for (const double Mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const double Step = Mantissa * Power;
            if (!WholeStep(Step)) {
                continue;
            }
            for (int Intervals = 4; Intervals <= 8; ++Intervals) {
                if (const double Bound = Step * Intervals; Bound >= Max && Bound < Best.Max) {
                    Best = {Bound, Step};
                }
            }
        }
    }
    return Best;
}

double WholeTickStep(double Span) {
    const double Step = TickStep(Span);
    if (WholeStep(Step)) {
        return Step;
    }
    return Step < 1.0 ? 1.0 : 5.0; // below 1, or 2.5
}

std::vector<double> Log2Ticks(double Min, double Max) {
    std::vector<double> Ticks;
    if (!(Max > Min) || !std::isfinite(Min) || !std::isfinite(Max)) {
        return Ticks;
    }
    // A power of two at a bound is in the range, whatever the rounding of
    // the bound's x.
    // The counts are 1 and more, and exact as doubles up to 2^53.
    constexpr double Slack = 1e-9;
    constexpr double Exact = 53.0;
    const double First = std::max(0.0, std::ceil(Min - Slack));
    const double Last = std::min(Exact, std::floor(Max + Slack));
    if (Last > First) {
        double Stride = 1.0;
        for (const double Wider : {2.0, 5.0, 10.0}) {
            if ((Last - First) / Stride <= 10.0) {
                break;
            }
            Stride = Wider;
        }
        while ((Last - First) / Stride > 10.0) {
            Stride *= 10.0;
        }
        // Whole multiples of the stride: 53 / 1 at most.
        const auto Lowest = static_cast<int>(std::ceil(First / Stride));
        const auto Highest = static_cast<int>(std::floor(Last / Stride));
        for (int K = Lowest; K <= Highest; ++K) {
            Ticks.push_back(std::exp2(K * Stride));
        }
        return Ticks;
    }
    const double Low = std::exp2(Min);
    const double High = std::exp2(std::min(Max, Exact));
    const double Step = WholeTickStep(High - Low);
    // Whole counts, exact, at most 8 steps apart from the first.
    const double From = std::max(1.0, std::ceil(Low / Step) * Step);
    const auto Steps = static_cast<int>(std::floor((High * (1.0 + Slack) - From) / Step));
    for (int K = 0; K <= Steps; ++K) {
        Ticks.push_back(From + K * Step);
    }
    return Ticks;
}
