// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the marker's keys take it among a chart's rows (see TChartReadout):
// rows are the growth model's row numbers, in the order the rows stand.

#include <optional>
#include <vector>

class TGrowthModel;

namespace MarkerJumps {

// A tenth of the rows in view (Shown), one at least, counted from the
// marker's row From: the rows in view past it on that side (On: towards a
// larger n), the last one where fewer are left; From where none is.
int PageFrom(bool On, int From, const std::vector<int>& Shown);

// The rows of Shown whose n is a power of two.
std::vector<int> PowerRows(const TGrowthModel& Model, const std::vector<int>& Shown);

// The rows of Shown at a peak, among the rows of Shown.
std::vector<int> PeaksAmong(const TGrowthModel& Model, const std::vector<int>& Shown);

// The next (On) or previous row of Targets by n from the row From, so that
// a row of the same n (left by a nested sweep) is no step; From where none
// is left on that side.
int NextByN(const TGrowthModel& Model, bool On, int From, const std::vector<int>& Targets);

// A step on (Next) or back among Rows from the marker's row MarkerAt: the
// first step puts the marker on the first row; a step past either end stays
// there.
int StepAmong(bool Next, std::optional<int> MarkerAt, const std::vector<int>& Rows);

} // namespace MarkerJumps
