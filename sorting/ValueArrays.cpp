// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueArrays.h"

#include <atomic>
#include <chrono>
#include <random>

TValueArray InputValues{};
TValueArray SortedValues{};

namespace {

// Draws lie in 0..RandomRange-1.
constexpr std::int32_t RandomRange = 999;

std::uint64_t SplitMix64(std::uint64_t X) {
    X += 0x9E3779B97F4A7C15ULL;
    X = (X ^ (X >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    X = (X ^ (X >> 27U)) * 0x94D049BB133111EBULL;
    return X ^ (X >> 31U);
}

// A seed that differs between any two calls, however close together: the call
// counter separates calls within one clock tick, the clock separates runs.
std::uint64_t FreshSeed() {
    static std::atomic<std::uint64_t> CallCounter{0};
    const auto Ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t Call = CallCounter.fetch_add(1, std::memory_order_relaxed);
    return SplitMix64(Ticks ^ SplitMix64(Call));
}

std::mt19937_64 Generator;

// Lays the Length values First, First + Stride, First + 2*Stride, ... into
// InputValues from Pos on, so that the top-down sort's merge of every range
// alternates between its runs to the end. Turning the merge around: a merge of m
// takes m - 1 comparisons when its output alternates left, right, left, ..., so
// the left half (the larger) receives the 1st, 3rd, 5th... smallest values and
// the right half the 2nd, 4th...; each half's values are again evenly spaced, and
// the same holds inside it. The recursion is as deep as the sort's, 11 calls at most.
void LayWorstCase(std::int32_t Pos, std::int32_t Length, std::int32_t First, std::int32_t Stride) {
    if (Length == 1) {
        InputValues[Pos] = First;
        return;
    }
    const std::int32_t LeftLength = (Length + 1) / 2;
    LayWorstCase(Pos, LeftLength, First, 2 * Stride);
    LayWorstCase(Pos + LeftLength, Length - LeftLength, First + Stride, 2 * Stride);
}

} // namespace

void FillRandom(std::int32_t N) {
    Generator.seed(FreshSeed());
    std::uniform_int_distribution<std::int32_t> Draw(0, RandomRange - 1);
    const std::int32_t Count = ClampElCount(N);
    for (std::int32_t K = 1; K <= Count; ++K) {
        InputValues[K] = Draw(Generator);
    }
}

void FillInput(TInputFamily Family, std::int32_t N) {
    const std::int32_t Count = ClampElCount(N);
    const auto FillEach = [Count](auto ValueAt) {
        for (std::int32_t K = 1; K <= Count; ++K) {
            InputValues[K] = ValueAt(K);
        }
    };
    switch (Family) {
    case TInputFamily::Random:
        FillRandom(N);
        return;
    case TInputFamily::Ascending:
        FillEach([](std::int32_t K) { return K; });
        return;
    case TInputFamily::Descending:
        FillEach([Count](std::int32_t K) { return Count + 1 - K; });
        return;
    case TInputFamily::AllEqual:
        FillEach([](std::int32_t) { return AllEqualValue; });
        return;
    case TInputFamily::WorstCase:
        if (Count > 0) {
            LayWorstCase(1, Count, 1, 1);
        }
        return;
    }
}
