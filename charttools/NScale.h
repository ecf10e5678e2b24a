// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// How the sizes n stand on a growth chart's x axis: n itself, or log2 n on
// the log scale for n. The curve view holds the scale the curves are drawn
// on (see TCurveView::Scale), and whatever else maps between n and x (the
// sound's view of the curves) takes it from there.
struct TNScale {
    bool Log2 = false;

    // Where a size N (> 0) is drawn on the x axis.
    double DrawnX(double N) const { return Log2 ? std::log2(N) : N; }
    // The size drawn at X, DrawnX's inverse (any X: sizes between the rows
    // too, as an axis' bounds are).
    double NOfDrawnX(double X) const { return Log2 ? std::exp2(X) : X; }
};
