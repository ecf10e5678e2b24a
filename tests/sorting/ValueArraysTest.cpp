// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueArrays.h"

#include "InputFamilyNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A recognisable pattern that no draw can produce, so any slot the fill writes shows.
constexpr std::int32_t Untouched = -7;

// Writes the slots directly, without FillRandom or FillInput, so the arrangement doesn't depend on
// the code under test. InputValues is shared by the tests here and keeps what the last one left,
// so a test that looks for untouched positions has to call this before its fill.
void FillInputWith(std::int32_t Value) {
    InputValues.Slots.fill(Value);
}

bool AllZero(const TValueArray& A) {
    return std::all_of(A.Slots.begin(), A.Slots.end(), [](std::int32_t V) { return V == 0; });
}

// Taken during static initialisation, before main and so before any test has run.
const bool ArraysWereZeroAtStart = AllZero(InputValues) && AllZero(SortedValues);

} // namespace

// Checks the flag saved at static initialisation rather than the arrays themselves: other tests
// fill InputValues, and a shuffled or repeated run could put them first.
TEST(ValueArrays, AreZeroBeforeAnyFill) {
    EXPECT_TRUE(ArraysWereZeroAtStart);
}

// Position P lives in slot P - 1, so position 1 is the front slot and position MaxElements the
// back one. A local array keeps the shared ones out of it.
TEST(ValueArrays, PositionsStartAtOne) {
    TValueArray A;
    A[1] = 11;
    A[MaxElements] = 99;
    EXPECT_EQ(A.Slots.front(), 11);
    EXPECT_EQ(A.Slots.back(), 99);
}

struct FillCase {
    std::int32_t N;
    // N limited to 0..MaxElements: -5 gives 0, 1001 gives 1000.
    std::int32_t Written; // positions 1..Written receive draws
    friend void PrintTo(const FillCase& C, std::ostream* Os) { *Os << "n=" << C.N; }
};

class FillRandomCount : public testing::TestWithParam<FillCase> {};

TEST_P(FillRandomCount, WritesExactlyTheFirstPositionsWithinRange) {
    const auto [N, Written] = GetParam();
    FillInputWith(Untouched);
    FillRandom(N);
    // Walks the whole array, not just 1..N, so a fill that runs past its count is caught. With
    // Written at 0, every position must still hold the pattern.
    for (std::int32_t K = 1; K <= MaxElements; ++K) {
        if (K <= Written) {
            ASSERT_GE(InputValues[K], 0) << "position " << K;
            ASSERT_LE(InputValues[K], 998) << "position " << K;
        } else {
            ASSERT_EQ(InputValues[K], Untouched) << "position " << K;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, FillRandomCount,
                         testing::Values(FillCase{1, 1}, FillCase{10, 10}, FillCase{999, 999},
                                         FillCase{1000, 1000}, FillCase{0, 0}, FillCase{-5, 0},
                                         FillCase{1001, 1000}, FillCase{1000000, 1000},
                                         FillCase{INT32_MIN, 0}, FillCase{INT32_MAX, 1000}));

TEST(FillRandom, DrawsCoverZeroTo998AndNever999) {
    std::array<int, 1000> Seen{};
    for (int Round = 0; Round < 200; ++Round) {
        FillRandom(MaxElements);
        for (std::int32_t V : InputValues.Slots) {
            // Both bounds are asserted before V is used as an index: a negative V cast to
            // std::size_t would land far outside Seen.
            ASSERT_GE(V, 0);
            ASSERT_LE(V, 998);
            ++Seen[static_cast<std::size_t>(V)];
        }
    }
    // 200,000 draws, about 200 per value: every value shows up, none far off
    // its share (a modulo-biased or truncated draw would miss these bounds).
    for (std::size_t V = 0; V < 999; ++V) {
        // An even spread gives 200,000 / 999, about 200 per value, with a standard deviation near
        // 14. The bounds lie at least seven deviations away, so a fair generator practically never
        // fails here.
        EXPECT_GT(Seen[V], 100) << "value " << V;
        EXPECT_LT(Seen[V], 320) << "value " << V;
    }
    EXPECT_EQ(Seen[999], 0);
}

TEST(FillRandom, ShortFillAfterLongOneKeepsTheTail) {
    FillRandom(20);
    // A copy of the whole array, since the next fill writes into InputValues itself. Positions 1
    // to 5 are redrawn and so left out of the comparison below.
    const TValueArray AfterLong = InputValues;
    FillRandom(5);
    for (std::int32_t K = 6; K <= MaxElements; ++K) {
        ASSERT_EQ(InputValues[K], AfterLong[K]) << "position " << K;
    }
}

TEST(FillRandom, TwoFillsInARowDiffer) {
    for (int Round = 0; Round < 100; ++Round) {
        FillRandom(20);
        const TValueArray First = InputValues;
        FillRandom(20);
        // The comparison covers the whole array, but a fill of 20 leaves the tail alone, so a
        // difference has to come from the first 20 positions. Two fair fills agree there with a
        // chance of 1 in 999 to the 20th.
        ASSERT_NE(First, InputValues) << "round " << Round;
    }
}

namespace {

// The arrangement each fixed family must lay into positions 1..N.
std::vector<std::int32_t> ExpectedLayout(TInputFamily Family, std::int32_t N) {
    // N must not be negative, as the cast would turn it into a huge size; callers pass the limited
    // count. Zero gives an empty layout.
    std::vector<std::int32_t> Values(static_cast<std::size_t>(N));
    for (std::int32_t K = 1; K <= N; ++K) {
        const auto Slot = static_cast<std::size_t>(K - 1);
        switch (Family) {
        case TInputFamily::Ascending:
            Values[Slot] = K;
            break;
        case TInputFamily::Descending:
            // For N = 5, position 1 gets 5 and position 5 gets 1.
            Values[Slot] = N + 1 - K;
            break;
        case TInputFamily::AllEqual:
            Values[Slot] = AllEqualValue;
            break;
        // Neither has a layout here, and the values stay zero, so don't compare against this
        // function for them. Random is checked by range, WorstCase as a permutation and by the
        // literal layouts further down.
        case TInputFamily::Random:
        case TInputFamily::WorstCase:
            break;
        }
    }
    return Values;
}

} // namespace

struct FamilyFillCase {
    TInputFamily Family;
    std::int32_t N;
    std::int32_t Written;
    friend void PrintTo(const FamilyFillCase& C, std::ostream* Os) {
        PrintTo(C.Family, Os);
        *Os << " n=" << C.N;
    }
};

class FillInputFamily : public testing::TestWithParam<FamilyFillCase> {};

TEST_P(FillInputFamily, WritesTheFirstPositionsAndKeepsTheRest) {
    const auto [Family, N, Written] = GetParam();
    FillInputWith(Untouched);
    FillInput(Family, N);
    for (std::int32_t K = Written + 1; K <= MaxElements; ++K) {
        ASSERT_EQ(InputValues[K], Untouched) << "position " << K;
    }
    // Empty when Written is 0; the checks by family then pass trivially and the loop above does
    // the real work.
    const std::vector<std::int32_t> Got(InputValues.Slots.begin(),
                                        InputValues.Slots.begin() + Written);
    switch (Family) {
    case TInputFamily::Random:
        for (const std::int32_t V : Got) {
            ASSERT_GE(V, 0);
            ASSERT_LE(V, 998);
        }
        break;
    case TInputFamily::WorstCase: { // a permutation of 1..n
        // Sorting a copy and comparing it with 1..Written shows that each value occurs exactly
        // once, but says nothing of the order.
        std::vector<std::int32_t> Sorted = Got;
        std::sort(Sorted.begin(), Sorted.end());
        EXPECT_EQ(Sorted, ExpectedLayout(TInputFamily::Ascending, Written));
        break;
    }
    case TInputFamily::Ascending:
    case TInputFamily::Descending:
    case TInputFamily::AllEqual:
        // Built from Written, not N: a descending fill asked for 1001 must start at 1000.
        EXPECT_EQ(Got, ExpectedLayout(Family, Written));
        break;
    }
}

std::vector<FamilyFillCase> FamilyFillCases() {
    std::vector<FamilyFillCase> Cases;
    // Pairs each of the five families with each of the eight counts, 40 cases in all.
    for (const TInputFamily Family :
         {TInputFamily::Random, TInputFamily::Ascending, TInputFamily::Descending,
          TInputFamily::AllEqual, TInputFamily::WorstCase}) {
        for (const auto& [N, Written] :
             std::array<std::pair<std::int32_t, std::int32_t>, 8>{{{1, 1},
                                                                   {2, 2},
                                                                   {37, 37},
                                                                   {1000, 1000},
                                                                   {0, 0},
                                                                   {-5, 0},
                                                                   {1001, 1000},
                                                                   {INT32_MAX, 1000}}}) {
            Cases.push_back({Family, N, Written});
        }
    }
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Counts, FillInputFamily, testing::ValuesIn(FamilyFillCases()));

// Every merge alternates between its runs: the odd-ranked values go left, the
// even-ranked right, at every level of the split.
struct WorstLayoutCase {
    // Used unlimited as an iterator offset in the test, so it must stay within 0..MaxElements.
    std::int32_t N;
    std::vector<std::int32_t> Values;
    friend void PrintTo(const WorstLayoutCase& C, std::ostream* Os) { *Os << "n=" << C.N; }
};

class WorstCaseLayout : public testing::TestWithParam<WorstLayoutCase> {};

TEST_P(WorstCaseLayout, InterleavesAtEveryLevel) {
    const WorstLayoutCase& Case = GetParam();
    FillInputWith(Untouched);
    FillInput(TInputFamily::WorstCase, Case.N);
    EXPECT_EQ(
        std::vector<std::int32_t>(InputValues.Slots.begin(), InputValues.Slots.begin() + Case.N),
        Case.Values);
}

// For 5, the values 1 3 5 go left and 2 4 right; the left part splits again into 1 5 and 3, which
// gives 1 5 3 2 4. An odd count leaves the extra value on the left.
INSTANTIATE_TEST_SUITE_P(Sizes, WorstCaseLayout,
                         testing::ValuesIn(std::vector<WorstLayoutCase>{
                             {1, {1}},
                             {2, {1, 2}},
                             {3, {1, 3, 2}},
                             {5, {1, 5, 3, 2, 4}},
                             {8, {1, 5, 3, 7, 2, 6, 4, 8}},
                         }));

TEST(FillInput, RandomIsFreshOnEveryFill) {
    FillInput(TInputFamily::Random, 20);
    const TValueArray First = InputValues;
    FillInput(TInputFamily::Random, 20);
    EXPECT_NE(First, InputValues);
}
