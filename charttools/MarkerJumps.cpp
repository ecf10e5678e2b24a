// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkerJumps.h"

#include "GrowthModel.h"
#include "GrowthPeaks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace MarkerJumps {

int PageFrom(bool On, int From, const std::vector<int>& Shown) {
    // Whole-number division: 45 rows in view give steps of 4, and fewer than 10 would give 0,
    // hence the floor of 1.
    const auto By = std::max<std::size_t>(1, Shown.size() / 10);
    std::vector<int> Past;
    for (const int K : Shown) {
        // Compares row numbers, so From itself need not be in view.
        if (On ? K > From : K < From) {
            Past.push_back(K);
        }
    }
    if (Past.empty()) {
        return From;
    }
    if (!On) {
        // Puts the row nearest to From first in both directions, given that Shown is ascending.
        std::reverse(Past.begin(), Past.end());
    }
    // With a step of 4 and only 3 rows left, this takes Past[2], the farthest.
    return Past[std::min(By, Past.size()) - 1];
}

std::vector<int> PowerRows(const TGrowthModel& Model, const std::vector<int>& Shown) {
    std::vector<int> Powers;
    for (const int K : Shown) {
        int Exponent = 0;
        // frexp splits a positive number into a fraction from 0.5 up to 1 and a power of two: 8 is
        // 0.5·2^4, but 6 is 0.75·2^3.
        if (std::frexp(Model.Row(K).N, &Exponent) == 0.5) {
            Powers.push_back(K);
        }
    }
    return Powers;
}

std::vector<int> PeaksAmong(const TGrowthModel& Model, const std::vector<int>& Shown) {
    std::vector<TGrowthRow> Rows;
    Rows.reserve(Shown.size());
    for (const int K : Shown) {
        Rows.push_back(Model.Row(K));
    }
    std::vector<int> Peaks;
    for (const int Place : PeakRows(Rows)) {
        // PeakRows answers with places in Rows, which Shown turns back into the model's row
        // numbers.
        Peaks.push_back(Shown[Place]);
    }
    return Peaks;
}

int NextByN(const TGrowthModel& Model, bool On, int From, const std::vector<int>& Targets) {
    const auto N = [&Model](int K) { return Model.Row(K).N; };
    if (On) {
        const auto Next =
            std::find_if(Targets.begin(), Targets.end(), [&](int K) { return N(K) > N(From); });
        return Next != Targets.end() ? *Next : From;
    }
    // Searches from the end, so the last target with a smaller n wins.
    const auto Previous =
        std::find_if(Targets.rbegin(), Targets.rend(), [&](int K) { return N(K) < N(From); });
    return Previous != Targets.rend() ? *Previous : From;
}

// Rows must not be empty, and must be ascending for the binary searches.
int StepAmong(bool Next, std::optional<int> MarkerAt, const std::vector<int>& Rows) {
    if (!MarkerAt) {
        return Rows.front();
    }
    // A marker beyond the last row counts as on it: with rows 2, 5, 9 and the marker at 12, a step
    // on gives 9.
    const int From = std::min(*MarkerAt, Rows.back());
    if (Next) {
        const auto After = std::upper_bound(Rows.begin(), Rows.end(), From);
        return After != Rows.end() ? *After : Rows.back();
    }
    const auto At = std::lower_bound(Rows.begin(), Rows.end(), From);
    // The marker may stand between rows: from 7 among 2, 5, 9, a step back gives 5.
    return At != Rows.begin() ? *std::prev(At) : Rows.front();
}

} // namespace MarkerJumps
