// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ValueArrays.h"

#include <cstdint>

// Merges the ascending runs Src[Lo..Mid] and Src[Mid+1..Hi] into Dst[Lo..Hi] and
// returns the number of elements written, Hi - Lo + 1. On equal values the right
// run's element is written first. Src is a snapshot, so Dst may be the very array
// it was copied from; Dst outside Lo..Hi is untouched. A range that breaks
// 1 <= Lo <= Mid < Hi <= MaxElements writes nothing and returns 0.
std::int32_t Merge(TValueArray Src, TValueArray& Dst, std::int32_t Lo, std::int32_t Mid,
                   std::int32_t Hi);

// What one sort did: the elements its merges wrote (the move count, fixed by the
// length of the range) and the comparisons its merges made (which depend on the
// values: from about half the moves on sorted input up to the worst case).
struct TSortCounts {
    std::int32_t Moves = 0;
    std::int32_t Comparisons = 0;
};

// Sorts A[Lo..Hi] ascending with a top-down merge sort, leaves A outside Lo..Hi
// as it was, copies A into SortedValues and returns the move count: the number of
// elements written by all merges, which depends on the length of the range alone.
// A and B must hold equal contents on entry (passing one array for both does);
// on return B equals A. Lo is raised to 1 and Hi lowered to MaxElements; an empty
// range (Hi < Lo) sorts nothing and returns 0, but still publishes A.
std::int32_t MergeSort(std::int32_t Lo, std::int32_t Hi, TValueArray& A, TValueArray& B);

// The same sort, with the same effects on A, B and SortedValues, returning the
// comparisons beside the move count. Every merge of the recursion counts one
// comparison for each element it writes before either run runs out.
TSortCounts MergeSortCounts(std::int32_t Lo, std::int32_t Hi, TValueArray& A, TValueArray& B);

// The move count of a range of N elements in closed form,
// N*ceil(log2 N) - 2^ceil(log2 N) + N; 0 for N <= 1.
constexpr std::int64_t ClosedFormMoveCount(std::int64_t N) {
    if (N <= 1) {
        return 0;
    }
    std::int64_t Ceil = 0;
    while ((std::int64_t{1} << Ceil) < N) {
        ++Ceil;
    }
    return N * Ceil - (std::int64_t{1} << Ceil) + N;
}

// The most comparisons a sort of N elements can make, reached when every merge
// compares up to its last element (m - 1 for a merge of m):
// N*ceil(log2 N) - 2^ceil(log2 N) + 1; 0 for N <= 1.
constexpr std::int64_t WorstCaseComparisonCount(std::int64_t N) {
    return N <= 1 ? 0 : ClosedFormMoveCount(N) - (N - 1);
}
