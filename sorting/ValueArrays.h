// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

// The program's value arrays: fixed storage of MaxElements signed 32-bit slots,
// addressed by positions 1..MaxElements. There is no position 0.

static constexpr std::int32_t MaxElements = 1000;

struct TValueArray {
    std::array<std::int32_t, MaxElements> Slots{};

    constexpr std::int32_t& operator[](std::int32_t Pos) {
        assert(Pos >= 1 && Pos <= MaxElements);
        return Slots[static_cast<std::size_t>(Pos - 1)];
    }
    constexpr const std::int32_t& operator[](std::int32_t Pos) const {
        assert(Pos >= 1 && Pos <= MaxElements);
        return Slots[static_cast<std::size_t>(Pos - 1)];
    }

    friend constexpr bool operator==(const TValueArray&, const TValueArray&) = default;
};

static_assert(sizeof(TValueArray) == 4000, "a value array is exactly its slots");

// Program-wide, zero at start. Only FillRandom and FillInput write InputValues;
// only MergeSort writes SortedValues.
extern TValueArray InputValues;
extern TValueArray SortedValues;

// Clamps an element count into 0..MaxElements: the arrays hold no more, and a
// count of zero or less means an empty range.
constexpr std::int32_t ClampElCount(std::int32_t N) {
    return N < 0 ? 0 : (N > MaxElements ? MaxElements : N);
}

// Reseeds the generator (on every call, whatever N is), then overwrites
// positions 1..N of InputValues with values drawn uniformly from 0..998.
// Positions above N keep what they held. N <= 0 writes nothing; N above
// MaxElements fills all slots.
void FillRandom(std::int32_t N);

// The inputs FillInput can lay out. Random is FillRandom's draw; the others are
// fixed arrangements that show how the comparisons, unlike the moves, depend
// on the data. Those that need distinct values use 1..n.
enum class TInputFamily {
    Random,     // FillRandom's values 0..998, fresh on every fill
    Ascending,  // 1, 2, ..., n
    Descending, // n, n-1, ..., 1
    AllEqual,   // n copies of one value
    WorstCase,  // 1..n arranged so that every merge compares up to its last element
};

// The value every position holds after an all-equal fill.
static constexpr std::int32_t AllEqualValue = 1;

// Overwrites positions 1..N of InputValues with the family's arrangement of N
// values (Random: exactly FillRandom(N)). Positions above N keep what they held;
// N is clamped as ClampElCount does, so N <= 0 writes nothing.
void FillInput(TInputFamily Family, std::int32_t N);
