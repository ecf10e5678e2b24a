// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The round scales of a chart's value axes: bounds and tick steps of 1, 2, 2.5
// or 5 times a power of ten.

// The range and tick step of a value axis.
struct TAxisScale {
    double Max = 0;
    double Step = 0;
    double Min = 0;
};

// The bound of an axis with no data.
constexpr double InitialAxisMax = 10.0;

// The smallest bound >= Max that is 4 to 8 steps of 1, 2, 2.5 or 5 times a
// power of ten, with that step; 0..InitialAxisMax for Max <= 0.
TAxisScale FitScale(double Max);
// The finest step of that family that splits Span into at most 8 intervals.
double TickStep(double Span);
// The same for whole numbers: a whole step of at least 1, with 4 to 8 whole
// intervals up to a whole bound.
TAxisScale FitWholeScale(double Max);
double WholeTickStep(double Span);
// Round bounds at multiples of TickStep about Min..Max; a single value gets a
// span of a tenth of itself (or 1) above it.
TAxisScale FitRange(double Min, double Max);
// The counts at which to label an axis that draws log2 of a count, for the
// range Min..Max of the drawn x: the powers of two in it, every one or, for a
// wide range, every 2nd, 5th or 10th, at most 11; where it holds fewer than
// two, the whole counts at the round steps of the counts' own range (a
// WholeTickStep of 2^Max - 2^Min); all from 1 to 2^53.
std::vector<double> Log2Ticks(double Min, double Max);
