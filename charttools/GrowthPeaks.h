// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthTexts.h"

#include <vector>

// The peaks of a growth table: in each octave of n, from one power of two up
// to the next (2^k <= n < 2^(k+1)), the row whose ratio of moves to
// n·log2 n is the largest. Where the rows end inside an octave, its peak is
// the largest among the rows there. Rows, in ascending order of n, may hold
// several rows of one n (a nested sweep leaves them): each n counts once, by
// its first row; rows where n·log2 n is 0 (n = 1) have no ratio and are left
// out. A tie goes to the smaller n. Returns the peaks' places in Rows, in
// ascending order.
std::vector<int> PeakRows(const std::vector<TGrowthRow>& Rows);
