// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The counting merge sort against std::stable_sort on the same 1000 values, and
// the sorting work of a whole sweep (every size from 1 to 1000 in turn).
#include "MergeSort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// A pool of distinct inputs, taken in turn: with one input repeated, the branch
// predictor learns its comparisons after a few rounds and flatters every sort.
constexpr std::size_t PoolSize = 256;

std::vector<TValueArray> MakePool() {
    std::vector<TValueArray> Pool(PoolSize);
    std::mt19937 Rng(2024);
    std::uniform_int_distribution<std::int32_t> Draw(0, 998);
    for (TValueArray& A : Pool) {
        for (std::int32_t& V : A.Slots) {
            V = Draw(Rng);
        }
    }
    return Pool;
}

const std::vector<TValueArray> Pool = MakePool();

// Both sorts start each iteration from a fresh copy of the same unsorted values,
// the same sequence of inputs for both.
void BM_MergeSort1000(benchmark::State& State) {
    std::size_t Next = 0;
    for (auto _ : State) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
        TValueArray W = Pool[Next++ % PoolSize];
        benchmark::DoNotOptimize(MergeSort(1, MaxElements, W, W));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MergeSort1000);

void BM_StableSort1000(benchmark::State& State) {
    std::size_t Next = 0;
    for (auto _ : State) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
        TValueArray W = Pool[Next++ % PoolSize];
        std::stable_sort(W.Slots.begin(), W.Slots.end());
        benchmark::DoNotOptimize(W.Slots.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StableSort1000);

void BM_SweepSorting(benchmark::State& State) {
    for (auto _ : State) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
        for (std::int32_t V = 1; V <= MaxElements; ++V) {
            TValueArray W = Pool[static_cast<std::size_t>(V) % PoolSize];
            benchmark::DoNotOptimize(MergeSort(1, V, W, W));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SweepSorting)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
