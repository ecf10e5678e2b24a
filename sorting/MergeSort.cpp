// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MergeSort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using TSlots = std::array<std::int32_t, MaxElements>;

// Merges the ascending runs Src[Lo..Mid) and Src[Mid..Hi) into Dst[Lo..Hi)
// (zero-based, half-open) and returns the number of comparisons it made: one per
// element written before either run ran out. Right run first on equal values.
// Branch-free in the loop: on fresh random data the comparison is a coin toss,
// and a mispredicted branch costs more than the select.
std::size_t MergeRuns(const std::int32_t* Src, std::int32_t* Dst, std::size_t Lo, std::size_t Mid,
                      std::size_t Hi) {
    std::size_t I = Lo;
    std::size_t J = Mid;
    std::size_t K = Lo;
    while (I < Mid && J < Hi) {
        const std::int32_t Left = Src[I];
        const std::int32_t Right = Src[J];
        const bool TakeRight = Right <= Left;
        Dst[K++] = TakeRight ? Right : Left;
        J += static_cast<std::size_t>(TakeRight);
        I += static_cast<std::size_t>(!TakeRight);
    }
    const std::size_t Comparisons = K - Lo;
    if (I == Mid) {
        std::copy(Src + J, Src + Hi, Dst + K);
    } else {
        std::copy(Src + I, Src + Mid, Dst + K);
    }
    return Comparisons;
}

// Ranges of two to four elements run the same merges as the recursion would,
// written out without loops: the same writes and the same comparisons. Each
// sorts First[0..Length) in place and returns the counts of its merges.

// The merge of two single elements: one comparison, two writes.
TSortCounts SortPair(std::int32_t* First) {
    const std::int32_t Left = First[0];
    const std::int32_t Right = First[1];
    const bool TakeRight = Right <= Left;
    First[0] = TakeRight ? Right : Left;
    First[1] = TakeRight ? Left : Right;
    return {.Moves = 2, .Comparisons = 1};
}

// The pair's merge, then the merge of the sorted pair a <= b with c, which takes
// c first when c <= a (one comparison, since c <= b follows) and otherwise
// compares c with b as well.
TSortCounts SortTriple(std::int32_t* First) {
    SortPair(First);
    const std::int32_t A = First[0];
    const std::int32_t B = First[1];
    const std::int32_t C = First[2];
    const bool CFirst = C <= A;
    const bool CBeforeB = C <= B;
    First[0] = CFirst ? C : A;
    First[1] = CFirst ? A : (CBeforeB ? C : B);
    First[2] = CBeforeB ? B : C;
    return {.Moves = 2 + 3, .Comparisons = 1 + 2 - static_cast<std::int32_t>(CFirst)};
}

// Two pairs, each merged, then the merge of a <= b with c <= d. On ties the
// right run goes first, so the left run runs out first exactly when b < d,
// leaving the right values above b; otherwise the right run runs out, leaving
// the left values not below d. The merge compares once for every write before
// that leftover: 4 - 1, or 4 - 2 when two values are left.
TSortCounts SortQuad(std::int32_t* First) {
    SortPair(First);
    SortPair(First + 2);
    const std::int32_t A = First[0];
    const std::int32_t B = First[1];
    const std::int32_t C = First[2];
    const std::int32_t D = First[3];
    const bool LeftRunsOut = B < D;
    const std::int32_t InnerLow = std::max(A, C);
    const std::int32_t InnerHigh = std::min(B, D);
    First[0] = std::min(A, C);
    First[1] = std::min(InnerLow, InnerHigh);
    First[2] = std::max(InnerLow, InnerHigh);
    First[3] = std::max(B, D);
    const bool TwoLeft = LeftRunsOut ? (C > B) : (A >= D);
    return {.Moves = 2 + 2 + 4, .Comparisons = 1 + 1 + 3 - static_cast<std::int32_t>(TwoLeft)};
}

// Sorts Data[Lo..Hi) in place; Scratch[Lo..Hi) must hold the same values on entry
// and serves as the other half of a ping-pong pair, so that no merge has to copy
// its result back. The split is the one of the recursive definition, the left
// half the larger one, down to single elements: the comparisons depend on the
// data at every level, so no level may be sorted by another method. Returns both
// counts of the range.
TSortCounts SortRange(std::int32_t* Data, std::int32_t* Scratch, std::size_t Lo, std::size_t Hi) {
    const std::size_t Length = Hi - Lo;
    switch (Length) {
    case 0:
    case 1:
        return {}; // a single element is already in place in both arrays
    case 2:
        return SortPair(Data + Lo);
    case 3:
        return SortTriple(Data + Lo);
    case 4:
        return SortQuad(Data + Lo);
    default:
        break;
    }
    const std::size_t Mid = Lo + (Length + 1) / 2;
    // Sort each half into Scratch (using Data as its scratch), then merge back.
    const TSortCounts Left = SortRange(Scratch, Data, Lo, Mid);
    const TSortCounts Right = SortRange(Scratch, Data, Mid, Hi);
    const std::size_t Compared = MergeRuns(Scratch, Data, Lo, Mid, Hi);
    return {.Moves = Left.Moves + Right.Moves + static_cast<std::int32_t>(Length),
            .Comparisons =
                Left.Comparisons + Right.Comparisons + static_cast<std::int32_t>(Compared)};
}

} // namespace

std::int32_t Merge(TValueArray Src, TValueArray& Dst, std::int32_t Lo, std::int32_t Mid,
                   std::int32_t Hi) {
    if (Lo < 1 || Lo > Mid || Mid >= Hi || Hi > MaxElements) {
        return 0;
    }
    MergeRuns(Src.Slots.data(), Dst.Slots.data(), static_cast<std::size_t>(Lo - 1),
              static_cast<std::size_t>(Mid), static_cast<std::size_t>(Hi));
    return Hi - Lo + 1;
}

TSortCounts MergeSortCounts(std::int32_t Lo, std::int32_t Hi, TValueArray& A, TValueArray& B) {
    Lo = std::max(Lo, std::int32_t{1});
    Hi = std::min(Hi, MaxElements);
    TSortCounts Total;
    if (Lo < Hi) {
        const auto First = static_cast<std::size_t>(Lo - 1);
        const auto Last = static_cast<std::size_t>(Hi);
        TSlots Scratch; // only [First, Last) is used; it is filled before it is read
        std::copy(A.Slots.begin() + static_cast<std::ptrdiff_t>(First),
                  A.Slots.begin() + static_cast<std::ptrdiff_t>(Last),
                  Scratch.begin() + static_cast<std::ptrdiff_t>(First));
        Total = SortRange(A.Slots.data(), Scratch.data(), First, Last);
        if (&B != &A) {
            B = A;
        }
    }
    SortedValues = A;
    return Total;
}

std::int32_t MergeSort(std::int32_t Lo, std::int32_t Hi, TValueArray& A, TValueArray& B) {
    return MergeSortCounts(Lo, Hi, A, B).Moves;
}
