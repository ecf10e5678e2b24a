// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthPeaks.h"

#include <cmath>
#include <optional>

std::vector<int> PeakRows(const std::vector<TGrowthRow>& Rows) {
    std::vector<int> Peaks;
    // The octave being read, and its best row so far.
    std::optional<int> Octave;
    std::optional<int> Best;
    const auto Ratio = [&Rows](int K) { return Rows[K].Moves / Rows[K].Reference; };
    const auto Close = [&] {
        if (Best) {
            Peaks.push_back(*Best);
        }
        Best.reset();
    };
    for (int K = 0; K < static_cast<int>(Rows.size()); ++K) {
        const TGrowthRow& Row = Rows[K];
        if (!(Row.Reference > 0.0) || !(Row.N >= 1.0) || (K > 0 && Rows[K - 1].N == Row.N)) {
            continue;
        }
        // floor(log2 n), exact at the powers of two themselves.
        int Exponent = 0;
        std::frexp(Row.N, &Exponent);
        if (Octave != Exponent) {
            Close();
            Octave = Exponent;
        }
        if (!Best || Ratio(K) > Ratio(*Best)) {
            Best = K;
        }
    }
    Close();
    return Peaks;
}
