// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MergeSort.h"

#include "InputFamilyNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

enum class TOrder { Ascending, Descending, AllEqual, Random, FewDistinct };

[[maybe_unused]] void PrintTo(TOrder Order, std::ostream* Os) {
    constexpr std::array Names{"ascending", "descending", "all-equal", "random", "few-distinct"};
    *Os << Names[static_cast<std::size_t>(Order)];
}

TValueArray MakeInput(TOrder Order, std::uint32_t Seed = 1) {
    TValueArray A;
    std::mt19937 Rng(Seed);
    for (std::int32_t K = 1; K <= MaxElements; ++K) {
        switch (Order) {
        case TOrder::Ascending:
            A[K] = K;
            break;
        case TOrder::Descending:
            A[K] = MaxElements - K;
            break;
        case TOrder::AllEqual:
            A[K] = 42;
            break;
        case TOrder::Random:
            A[K] = static_cast<std::int32_t>(Rng() % 2001) - 1000;
            break;
        case TOrder::FewDistinct:
            A[K] = static_cast<std::int32_t>(Rng() % 3);
            break;
        }
    }
    return A;
}

// The recursive definition: count(1) = 0, count(m) = count(ceil m/2) + count(floor m/2) + m.
std::int32_t RecurrenceCount(std::int32_t M) {
    return M <= 1 ? 0 : RecurrenceCount((M + 1) / 2) + RecurrenceCount(M / 2) + M;
}

// What a sort of W over 1..N must leave: the first N values ascending, the rest as they were.
TValueArray ExpectedSort(const TValueArray& W, std::int32_t N) {
    TValueArray E = W;
    std::sort(E.Slots.begin(), E.Slots.begin() + N);
    return E;
}

} // namespace

struct CountCase {
    std::int32_t N;
    std::int32_t Moves;
    friend void PrintTo(const CountCase& C, std::ostream* Os) { *Os << "n=" << C.N; }
};

class MoveCountTable : public testing::TestWithParam<std::tuple<CountCase, TOrder>> {};

TEST_P(MoveCountTable, CountAndResultHoldForAnyData) {
    const auto [Case, Order] = GetParam();
    const TValueArray Input = MakeInput(Order);
    TValueArray W = Input;
    SortedValues.Slots.fill(-1);

    EXPECT_EQ(MergeSort(1, Case.N, W, W), Case.Moves);
    EXPECT_EQ(W, ExpectedSort(Input, Case.N)); // sorted prefix, same multiset, tail kept
    EXPECT_EQ(SortedValues, W);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoveCountTable,
    testing::Combine(testing::Values(CountCase{1, 0}, CountCase{2, 2}, CountCase{3, 5},
                                     CountCase{4, 8}, CountCase{5, 12}, CountCase{6, 16},
                                     CountCase{10, 34}, CountCase{37, 195}, CountCase{100, 672},
                                     CountCase{257, 2058}, CountCase{512, 4608},
                                     CountCase{999, 9965}, CountCase{1000, 9976}),
                     testing::Values(TOrder::Ascending, TOrder::Descending, TOrder::AllEqual,
                                     TOrder::Random, TOrder::FewDistinct)));

TEST(MergeSort, EveryCountFollowsTheRecurrenceAndClosedForm) {
    for (std::int32_t N = 1; N <= MaxElements; ++N) {
        const TValueArray Input = MakeInput(TOrder::Random, static_cast<std::uint32_t>(N));
        TValueArray W = Input;
        const std::int32_t Moves = MergeSort(1, N, W, W);
        ASSERT_EQ(Moves, RecurrenceCount(N)) << "n = " << N;
        ASSERT_EQ(Moves, ClosedFormMoveCount(N)) << "n = " << N;
        ASSERT_EQ(W, ExpectedSort(Input, N)) << "n = " << N;
    }
}

TEST(MergeSort, InnerRangeLeavesBothEndsAlone) {
    const TValueArray Input = MakeInput(TOrder::Random);
    TValueArray W = Input;
    EXPECT_EQ(MergeSort(11, 20, W, W), 34);
    TValueArray Expected = Input;
    std::sort(Expected.Slots.begin() + 10, Expected.Slots.begin() + 20);
    EXPECT_EQ(W, Expected);
    EXPECT_EQ(SortedValues, W);
}

TEST(MergeSort, SeparateTargetEndsEqualToTheSortedArray) {
    const TValueArray Input = MakeInput(TOrder::Descending);
    TValueArray A = Input;
    TValueArray B = Input;
    EXPECT_EQ(MergeSort(1, 100, A, B), 672);
    EXPECT_EQ(A, ExpectedSort(Input, 100));
    EXPECT_EQ(B, A);
    EXPECT_EQ(SortedValues, A);
}

// Counts outside 1..MaxElements: nothing outside the slots is touched (the asan
// build checks that), ranges above the arrays are cut to them, empty ranges sort
// nothing but still publish.
struct OutOfRangeCase {
    std::int32_t Lo;
    std::int32_t Hi;
    std::int32_t SortedUpTo; // 0: nothing sorted
    std::int32_t Moves;
    friend void PrintTo(const OutOfRangeCase& C, std::ostream* Os) {
        *Os << "lo=" << C.Lo << " hi=" << C.Hi;
    }
};

class MergeSortOutOfRange : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(MergeSortOutOfRange, StaysInsideTheArrays) {
    const auto [Lo, Hi, SortedUpTo, Moves] = GetParam();
    const TValueArray Input = MakeInput(TOrder::Random);
    TValueArray W = Input;
    SortedValues.Slots.fill(-1);
    EXPECT_EQ(MergeSort(Lo, Hi, W, W), Moves);
    EXPECT_EQ(W, ExpectedSort(Input, SortedUpTo));
    EXPECT_EQ(SortedValues, W);
}

INSTANTIATE_TEST_SUITE_P(Counts, MergeSortOutOfRange,
                         testing::Values(OutOfRangeCase{1, 0, 0, 0}, OutOfRangeCase{1, -5, 0, 0},
                                         OutOfRangeCase{1, INT32_MIN, 0, 0},
                                         OutOfRangeCase{1, 1001, 1000, 9976},
                                         OutOfRangeCase{1, 1000000, 1000, 9976},
                                         OutOfRangeCase{1, INT32_MAX, 1000, 9976},
                                         OutOfRangeCase{-3, 10, 10, 34},
                                         OutOfRangeCase{2000, 3000, 0, 0}));

TEST(Merge, MergesIntoItsOwnSourceAndCountsEveryWrite) {
    TValueArray A = MakeInput(TOrder::AllEqual);
    // Runs 1..4 = {1,3,5,7} and 5..8 = {2,3,4,8}.
    const std::array<std::int32_t, 8> Runs{1, 3, 5, 7, 2, 3, 4, 8};
    std::copy(Runs.begin(), Runs.end(), A.Slots.begin());
    EXPECT_EQ(Merge(A, A, 1, 4, 8), 8);
    const std::array<std::int32_t, 8> Merged{1, 2, 3, 3, 4, 5, 7, 8};
    EXPECT_TRUE(std::equal(Merged.begin(), Merged.end(), A.Slots.begin()));
    EXPECT_TRUE(
        std::all_of(A.Slots.begin() + 8, A.Slots.end(), [](std::int32_t V) { return V == 42; }));
}

TEST(Merge, WritesOnlyItsRange) {
    TValueArray Src = MakeInput(TOrder::Ascending);
    TValueArray Dst = MakeInput(TOrder::AllEqual);
    EXPECT_EQ(Merge(Src, Dst, 500, 500, 501), 2);
    TValueArray Expected = MakeInput(TOrder::AllEqual);
    Expected[500] = 500;
    Expected[501] = 501;
    EXPECT_EQ(Dst, Expected);
}

TEST(Merge, RefusesARangeOutsideTheArrays) {
    const TValueArray Src = MakeInput(TOrder::Descending);
    const TValueArray Before = MakeInput(TOrder::AllEqual);
    TValueArray Dst = Before;
    EXPECT_EQ(Merge(Src, Dst, 0, 1, 2), 0);
    EXPECT_EQ(Merge(Src, Dst, 999, 1000, 1001), 0);
    EXPECT_EQ(Merge(Src, Dst, 5, 5, 5), 0);
    EXPECT_EQ(Merge(Src, Dst, 6, 5, 9), 0);
    EXPECT_EQ(Dst, Before);
}

namespace {

// A merge of m elements, as the recursion splits it: the left run holds ceil(m/2),
// the right run floor(m/2).
enum class TMergeTerm {
    LeftRunWhole,  // the left run is taken whole first: ceil(m/2) comparisons
    RightRunWhole, // the right run is taken whole first: floor(m/2) comparisons
    ToTheLast,     // every merge compares up to its last element: m - 1
};

std::int32_t MergeComparisons(TMergeTerm Term, std::int32_t M) {
    switch (Term) {
    case TMergeTerm::LeftRunWhole:
        return (M + 1) / 2;
    case TMergeTerm::RightRunWhole:
        return M / 2;
    case TMergeTerm::ToTheLast:
        return M - 1;
    }
    return 0;
}

// comparisons(1) = 0, comparisons(m) = comparisons(ceil m/2) + comparisons(floor m/2) + term(m).
std::int32_t ComparisonRecurrence(TMergeTerm Term, std::int32_t M) {
    return M <= 1 ? 0
                  : ComparisonRecurrence(Term, (M + 1) / 2) + ComparisonRecurrence(Term, M / 2) +
                        MergeComparisons(Term, M);
}

// n*ceil(log2 n) - 2^ceil(log2 n) + 1, written out here apart from the core's own.
std::int64_t WorstCaseClosedForm(std::int64_t N) {
    std::int64_t Ceil = 0;
    std::int64_t Power = 1;
    while (Power < N) {
        Power *= 2;
        ++Ceil;
    }
    return N * Ceil - Power + 1;
}

// A plain top-down merge sort of Values with the same split and the same rule on
// ties, counting every comparison one by one: what the sort's merges must make.
std::int32_t ReferenceComparisons(std::vector<std::int32_t>& Values, std::size_t Lo,
                                  std::size_t Hi) {
    if (Hi - Lo < 2) {
        return 0;
    }
    const std::size_t Mid = Lo + (Hi - Lo + 1) / 2;
    std::int32_t Count =
        ReferenceComparisons(Values, Lo, Mid) + ReferenceComparisons(Values, Mid, Hi);
    std::vector<std::int32_t> Merged;
    std::size_t I = Lo;
    std::size_t J = Mid;
    while (I < Mid && J < Hi) {
        ++Count;
        if (Values[J] <= Values[I]) {
            Merged.push_back(Values[J++]);
        } else {
            Merged.push_back(Values[I++]);
        }
    }
    Merged.insert(Merged.end(), Values.begin() + static_cast<std::ptrdiff_t>(I),
                  Values.begin() + static_cast<std::ptrdiff_t>(Mid));
    Merged.insert(Merged.end(), Values.begin() + static_cast<std::ptrdiff_t>(J),
                  Values.begin() + static_cast<std::ptrdiff_t>(Hi));
    std::copy(Merged.begin(), Merged.end(), Values.begin() + static_cast<std::ptrdiff_t>(Lo));
    return Count;
}

// Fills positions 1..N of InputValues with the family and sorts a copy over 1..N.
TSortCounts SortFilled(TInputFamily Family, std::int32_t N, TValueArray& W) {
    InputValues.Slots.fill(0);
    FillInput(Family, N);
    W = InputValues;
    return MergeSortCounts(1, N, W, W);
}

} // namespace

struct FamilyCase {
    TInputFamily Family;
    TMergeTerm Term;
    std::int32_t ComparisonsAt1000;
    friend void PrintTo(const FamilyCase& C, std::ostream* Os) { PrintTo(C.Family, Os); }
};

class ComparisonsByFamily : public testing::TestWithParam<FamilyCase> {};

TEST_P(ComparisonsByFamily, FollowTheFamilysRecurrenceAtEverySize) {
    const auto [Family, Term, At1000] = GetParam();
    for (std::int32_t N = 1; N <= MaxElements; ++N) {
        TValueArray W;
        const TSortCounts Counts = SortFilled(Family, N, W);
        ASSERT_EQ(Counts.Comparisons, ComparisonRecurrence(Term, N)) << "n = " << N;
        ASSERT_EQ(Counts.Moves, ClosedFormMoveCount(N)) << "n = " << N;
        ASSERT_EQ(W, ExpectedSort(InputValues, N)) << "n = " << N;
    }
    TValueArray W;
    EXPECT_EQ(SortFilled(Family, MaxElements, W).Comparisons, At1000);
}

// Ascending: every left value is below every right one. Descending: the other
// way round. All equal: the merge takes the right run's element on a tie, so the
// right run goes first, as on descending input.
INSTANTIATE_TEST_SUITE_P(Families, ComparisonsByFamily,
                         testing::ValuesIn(std::vector<FamilyCase>{
                             {TInputFamily::Ascending, TMergeTerm::LeftRunWhole, 5044},
                             {TInputFamily::Descending, TMergeTerm::RightRunWhole, 4932},
                             {TInputFamily::AllEqual, TMergeTerm::RightRunWhole, 4932},
                             {TInputFamily::WorstCase, TMergeTerm::ToTheLast, 8977},
                         }));

TEST(Comparisons, WorstCaseMeetsItsClosedFormAtEverySize) {
    for (std::int32_t N = 1; N <= MaxElements; ++N) {
        TValueArray W;
        const TSortCounts Counts = SortFilled(TInputFamily::WorstCase, N, W);
        ASSERT_EQ(Counts.Comparisons, WorstCaseClosedForm(N)) << "n = " << N;
        ASSERT_EQ(WorstCaseComparisonCount(N), WorstCaseClosedForm(N)) << "n = " << N;
    }
}

// Random values: as many comparisons as a plain merge sort counts one by one,
// never fewer than the fewest a merge can make (the shorter run taken whole) and
// never more than the worst case; the moves as for any other input.
TEST(Comparisons, RandomInputsLieBetweenTheBestAndTheWorst) {
    std::int32_t BelowWorst = 0;
    for (std::int32_t N = 1; N <= MaxElements; ++N) {
        TValueArray W;
        const TSortCounts Counts = SortFilled(TInputFamily::Random, N, W);
        std::vector<std::int32_t> Values(InputValues.Slots.begin(), InputValues.Slots.begin() + N);
        ASSERT_EQ(Counts.Comparisons, ReferenceComparisons(Values, 0, Values.size()))
            << "n = " << N;
        ASSERT_GE(Counts.Comparisons, ComparisonRecurrence(TMergeTerm::RightRunWhole, N))
            << "n = " << N;
        ASSERT_LE(Counts.Comparisons, WorstCaseComparisonCount(N)) << "n = " << N;
        ASSERT_EQ(Counts.Moves, ClosedFormMoveCount(N)) << "n = " << N;
        ASSERT_EQ(W, ExpectedSort(InputValues, N)) << "n = " << N;
        BelowWorst += static_cast<std::int32_t>(Counts.Comparisons < WorstCaseComparisonCount(N));
    }
    // Random data almost never hits the worst case once the ranges are long.
    EXPECT_GT(BelowWorst, 900);
}

TEST(Comparisons, ArbitraryDataMatchesAPlainMergeSort) {
    for (const TOrder Order : {TOrder::Random, TOrder::FewDistinct}) {
        for (std::uint32_t Seed = 1; Seed <= 20; ++Seed) {
            const TValueArray Input = MakeInput(Order, Seed);
            const std::int32_t N = 1 + static_cast<std::int32_t>(Seed * 47 % MaxElements);
            std::vector<std::int32_t> Values(Input.Slots.begin(), Input.Slots.begin() + N);
            TValueArray W = Input;
            EXPECT_EQ(MergeSortCounts(1, N, W, W).Comparisons,
                      ReferenceComparisons(Values, 0, Values.size()))
                << "n = " << N;
        }
    }
}

TEST(Comparisons, CountingSortHasTheSortsEffects) {
    const TValueArray Input = MakeInput(TOrder::Random);
    TValueArray Plain = Input;
    TValueArray Counted = Input;
    const std::int32_t Moves = MergeSort(11, 500, Plain, Plain);
    const TValueArray PlainPublished = SortedValues;
    SortedValues.Slots.fill(-1);
    const TSortCounts Counts = MergeSortCounts(11, 500, Counted, Counted);
    EXPECT_EQ(Counts.Moves, Moves);
    EXPECT_EQ(Counted, Plain);
    EXPECT_EQ(SortedValues, PlainPublished);
}

struct EmptyRangeCase {
    std::int32_t Lo;
    std::int32_t Hi;
    friend void PrintTo(const EmptyRangeCase& C, std::ostream* Os) {
        *Os << "lo=" << C.Lo << " hi=" << C.Hi;
    }
};

class ComparisonsOfShortRanges : public testing::TestWithParam<EmptyRangeCase> {};

TEST_P(ComparisonsOfShortRanges, CompareNothing) {
    const auto [Lo, Hi] = GetParam();
    TValueArray W = MakeInput(TOrder::Random);
    const TSortCounts Counts = MergeSortCounts(Lo, Hi, W, W);
    EXPECT_EQ(Counts.Comparisons, 0);
    EXPECT_EQ(Counts.Moves, 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ComparisonsOfShortRanges,
                         testing::Values(EmptyRangeCase{1, 1}, EmptyRangeCase{1, 0},
                                         EmptyRangeCase{1, INT32_MIN}, EmptyRangeCase{500, 500},
                                         EmptyRangeCase{2000, 3000}));

// The short ranges the sort writes out by hand, on every arrangement of up to
// three distinct values with ties (3^7 arrays of seven), each at every length
// up to seven and at an offset, so that each short range starts at both even and
// odd positions.
TEST(Comparisons, ShortRangesMatchAPlainMergeSortOnEveryArrangement) {
    constexpr std::int32_t Longest = 7;
    std::int32_t Arrangements = 1;
    for (std::int32_t K = 0; K < Longest; ++K) {
        Arrangements *= 3;
    }
    for (std::int32_t Code = 0; Code < Arrangements; ++Code) {
        std::array<std::int32_t, Longest> Digits{};
        for (std::int32_t K = 0, Rest = Code; K < Longest; ++K, Rest /= 3) {
            Digits[static_cast<std::size_t>(K)] = Rest % 3;
        }
        for (std::int32_t Length = 1; Length <= Longest; ++Length) {
            for (const std::int32_t Lo : {1, 2}) {
                TValueArray W = MakeInput(TOrder::AllEqual);
                std::copy(Digits.begin(), Digits.begin() + Length, W.Slots.begin() + (Lo - 1));
                std::vector<std::int32_t> Values(Digits.begin(), Digits.begin() + Length);
                const TValueArray Before = W;
                const TSortCounts Counts = MergeSortCounts(Lo, Lo + Length - 1, W, W);
                ASSERT_EQ(Counts.Comparisons, ReferenceComparisons(Values, 0, Values.size()))
                    << "code " << Code << ", length " << Length << ", from " << Lo;
                ASSERT_EQ(Counts.Moves, ClosedFormMoveCount(Length));
                TValueArray Expected = Before;
                std::sort(Expected.Slots.begin() + (Lo - 1),
                          Expected.Slots.begin() + (Lo - 1 + Length));
                ASSERT_EQ(W, Expected) << "code " << Code << ", length " << Length;
            }
        }
    }
}
