// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MergeSort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using TSlots = std::array<std::int32_t, MaxElements>;

// Merges the ascending runs Src[Lo..Mid) and Src[Mid..Hi) into Dst[Lo..Hi)
// (zero-based, half-open). Right run first on equal values. Branch-free in the
// loop: on fresh random data the comparison is a coin toss, and a mispredicted
// branch costs more than the select.
void MergeRuns(const std::int32_t* Src, std::int32_t* Dst, std::size_t Lo, std::size_t Mid,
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
    if (I == Mid) {
        std::copy(Src + J, Src + Hi, Dst + K);
    } else {
        std::copy(Src + I, Src + Mid, Dst + K);
    }
}

// Ranges this short are sorted by insertion instead of being split further. The
// sorted values are the same either way, and the merges that would have run
// inside such a range write a number of elements fixed by its length alone,
// which the table supplies; the count therefore stays exactly the merge sort's.
constexpr std::size_t InsertionLimit = 8;

constexpr std::array<std::int32_t, InsertionLimit + 1> SmallRangeMoves = [] {
    std::array<std::int32_t, InsertionLimit + 1> Moves{};
    for (std::size_t M = 2; M <= InsertionLimit; ++M) {
        Moves[M] = Moves[(M + 1) / 2] + Moves[M / 2] + static_cast<std::int32_t>(M);
    }
    return Moves;
}();

void InsertionSort(std::int32_t* First, const std::int32_t* Last) {
    for (std::int32_t* P = First + 1; P < Last; ++P) {
        const std::int32_t Value = *P;
        std::int32_t* Q = P;
        while (Q > First && Value < *(Q - 1)) {
            *Q = *(Q - 1);
            --Q;
        }
        *Q = Value;
    }
}

// Sorts Data[Lo..Hi) in place; Scratch[Lo..Hi) must hold the same values on entry
// and serves as the other half of a ping-pong pair, so that no merge has to copy
// its result back. The split is the one of the recursive definition: the left
// half is the larger one. Returns the number of elements the merges wrote.
std::int32_t SortRange(std::int32_t* Data, std::int32_t* Scratch, std::size_t Lo, std::size_t Hi) {
    const std::size_t Length = Hi - Lo;
    if (Length <= InsertionLimit) {
        InsertionSort(Data + Lo, Data + Hi);
        return SmallRangeMoves[Length];
    }
    const std::size_t Mid = Lo + (Length + 1) / 2;
    // Sort each half into Scratch (using Data as its scratch), then merge back.
    std::int32_t Total = SortRange(Scratch, Data, Lo, Mid);
    Total += SortRange(Scratch, Data, Mid, Hi);
    MergeRuns(Scratch, Data, Lo, Mid, Hi);
    return Total + static_cast<std::int32_t>(Length);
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

std::int32_t MergeSort(std::int32_t Lo, std::int32_t Hi, TValueArray& A, TValueArray& B) {
    Lo = std::max(Lo, std::int32_t{1});
    Hi = std::min(Hi, MaxElements);
    std::int32_t Total = 0;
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
