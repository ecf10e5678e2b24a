// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthCurves.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One size of a sweep: n, the reference n·log2 n and the measured move count.
struct TGrowthRow {
    double N = 0;
    double Reference = 0;
    double Moves = 0;
};

// One size of a sweep as a growth chart's curves hold it: n and the value of
// each curve of the chart's list, in the list's order.
struct TCurveRow {
    double N = 0;
    std::vector<double> Values;
};

// The design's pair in Row, found by role in Curves (which describes Row's
// values): the first reference and the first measured curve, 0 for one the
// list has not.
TGrowthRow PairRow(const std::vector<TGrowthCurve>& Curves, const TCurveRow& Row);

// The shortest decimal text that reads back as exactly Value, with a '.' as the
// decimal point whatever the locale.
QString ExactText(double Value);

// A header line in plain ASCII (n, n_log2_n, moves) and one line per row, the
// columns joined by Separator, every value exact.
QString GrowthTableText(const std::vector<TGrowthRow>& Rows, QChar Separator);

// A few short sentences on the rows for a listener: the sizes, the last
// size's figures, where the moves lie against n·log2 n, and how far above it
// they go at most. Rows with no data say so. Like every text for a screen reader, it holds
// letters, digits, spaces, commas and full stops only, so that a speech
// engine reads it as words (see SpeakableText).
QString GrowthSummary(const std::vector<TGrowthRow>& Rows);
// The same, naming the measured curve and the reference as Measured and
// Reference (their names as a screen reader speaks them).
QString GrowthSummary(const std::vector<TGrowthRow>& Rows, const QString& Measured,
                      const QString& Reference);

// What rows show of the moves against n·log2 n: the sentences of it that the
// summary speaks and the chart's caption shows, made from one finding, so
// that the two never disagree.
struct TGrowthFinding {
    int Sizes = 0;
    int Below = 0; // rows whose moves are below n·log2 n
    int Equal = 0; // rows whose moves equal it
    // Equal at each power of two, and there only.
    bool EqualAtPowersOfTwo = true;
    // The row whose moves are furthest above n·log2 n, as a ratio.
    std::optional<TGrowthRow> Highest;
};
TGrowthFinding FindingOf(const std::vector<TGrowthRow>& Rows);
// The finding in a sentence or two, the measured curve and the reference
// named Measured and Reference (as spoken, or as the legend writes them);
// none for no rows.
QStringList FindingSentences(const TGrowthFinding& Found, const QString& Measured,
                             const QString& Reference);

// A figure as a screen reader speaks it: to two decimals at most, without
// the zeros the rounding leaves at the end ("4.5", "1093" for 1092.9991), a
// whole number without any. Like every figure a person reads (but not the data's
// exact texts), in the user's number format (see NumberLocale).
QString SpokenValue(double Value);

// The figures of one row as a screen reader speaks them: "n 154, n log2 n
// 1119.09, moves 1130", each a SpokenValue.
QString SpokenRow(const TGrowthRow& Row);

// What a screen reader is shown of a row: its figures, or in the ratio view
// its n and the ratio the view draws for the moves.
enum class TSpokenFigures { Values, Ratio };
// A row of Curves as a screen reader speaks it: the design's pair as
// SpokenRow (or "n 20, ratio 1.0181"), then each other curve of the list by
// its name, in the list's order ("..., n itself 20").
QString SpokenRow(const std::vector<TGrowthCurve>& Curves, const TCurveRow& Row,
                  TSpokenFigures Figures);

// The ratio of one row's moves to its n·log2 n as a screen reader speaks it,
// to four decimals: "ratio 1.0078"; none where n·log2 n is 0.
QString SpokenRatio(const TGrowthRow& Row);

// The end of a sweep over Rows, told to a screen reader in one short sentence:
// its range and the last figures.
QString SweepDoneText(const std::vector<TGrowthRow>& Rows);
// The same for rows of Curves: the measured count and its reference, then a
// short sentence for each other curve of the list ("N itself 300.").
QString SweepDoneText(const std::vector<TGrowthCurve>& Curves, const std::vector<TCurveRow>& Rows);

// Whether Text is made only of what a speech engine reads as words: letters,
// digits, spaces, commas and full stops.
bool SpeakableText(const QString& Text);

// What the read-out's and the help's terms mean, in a sentence each: the
// closed form and a peak, the measured curve and the reference named
// Measured and Reference (as spoken, or as the legend writes them).
QStringList TermsExplained(const QString& Measured, const QString& Reference);

// The read-out of one size: the figures, their difference and ratio (to
// four decimals), and whether the count equals the merge sort's closed form
// n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n, the formula on a line of its own, which keeps
// the read-out narrow enough to find room in the plot.
QString ReadoutText(const TGrowthRow& Row);
// The read-out of a row of Curves: the design's pair's, then a line for each
// other curve of the list, its name and its value to its decimals.
QString ReadoutText(const std::vector<TGrowthCurve>& Curves, const TCurveRow& Row);
