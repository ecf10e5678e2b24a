// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthTexts.h"

#include "MergeSort.h"
#include "NumberLocale.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Value to Decimals decimals, as the user writes numbers.
QString Decimal(double Value, int Decimals) {
    return NumberLocale().toString(Value, 'f', Decimals);
}

// The curve of Curves with Role that the design's pair reads: the first.
std::optional<std::size_t> FirstOf(const std::vector<TGrowthCurve>& Curves, TCurveRole Role) {
    const auto Found =
        std::find_if(Curves.begin(), Curves.end(),
                     [Role](const TGrowthCurve& Curve) { return Curve.Role == Role; });
    return Found != Curves.end() ? std::optional(static_cast<std::size_t>(Found - Curves.begin()))
                                 : std::nullopt;
}

// The curves of Curves besides the design's pair, in the list's order.
std::vector<std::size_t> OthersOf(const std::vector<TGrowthCurve>& Curves) {
    const std::optional<std::size_t> Reference = FirstOf(Curves, TCurveRole::Reference);
    const std::optional<std::size_t> Measured = FirstOf(Curves, TCurveRole::Measured);
    std::vector<std::size_t> Others;
    for (std::size_t K = 0; K < Curves.size(); ++K) {
        if (K != Reference && K != Measured) {
            Others.push_back(K);
        }
    }
    return Others;
}

// Row's value of curve K, 0 where Row holds fewer values than its curves.
double ValueOf(const TCurveRow& Row, std::size_t K) {
    return K < Row.Values.size() ? Row.Values[K] : 0.0;
}

} // namespace

TGrowthRow PairRow(const std::vector<TGrowthCurve>& Curves, const TCurveRow& Row) {
    const auto Of = [&](TCurveRole Role) {
        const std::optional<std::size_t> K = FirstOf(Curves, Role);
        return K ? ValueOf(Row, *K) : 0.0;
    };
    return {Row.N, Of(TCurveRole::Reference), Of(TCurveRole::Measured)};
}

QString ExactText(double Value) {
    std::array<char, 32> Buffer{};
    const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value);
    return QString::fromLatin1(Buffer.data(), Result.ptr - Buffer.data());
}

QString GrowthTableText(const std::vector<TGrowthRow>& Rows, QChar Separator) {
    QString Text = QStringLiteral("n%1n_log2_n%1moves\n").arg(Separator);
    for (const TGrowthRow& Row : Rows) {
        Text += ExactText(Row.N) + Separator + ExactText(Row.Reference) + Separator +
                ExactText(Row.Moves) + QLatin1Char('\n');
    }
    return Text;
}

QString ReadoutText(const TGrowthRow& Row) {
    const auto N = static_cast<std::int64_t>(Row.N);
    const double Difference = Row.Moves - Row.Reference;
    const QString Ratio = Row.Reference > 0.0
                              ? Decimal(Row.Moves / Row.Reference, 4)
                              : QCoreApplication::translate("GrowthTable", "none (n·log2 n is 0)");
    const std::int64_t Expected = ClosedFormMoveCount(N);
    const QString Agreement =
        static_cast<double>(Expected) == Row.Moves
            ? QCoreApplication::translate("GrowthTable",
                                          "moves = closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n")
            : QCoreApplication::translate("GrowthTable",
                                          "moves ≠ closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1")
                  .arg(Expected);
    return QCoreApplication::translate(
               "GrowthTable", "n = %1\nmoves: %2\nn·log2 n: %3\ndifference: %4\nratio: %5\n%6")
        .arg(N)
        .arg(ExactText(Row.Moves))
        .arg(Decimal(Row.Reference, 2))
        .arg(Decimal(Difference, 2))
        .arg(Ratio, Agreement);
}

QString ReadoutText(const std::vector<TGrowthCurve>& Curves, const TCurveRow& Row) {
    QString Text = ReadoutText(PairRow(Curves, Row));
    for (const std::size_t K : OthersOf(Curves)) {
        Text += QLatin1Char('\n') +
                QCoreApplication::translate("GrowthTable", "%1: %2")
                    .arg(Curves[K].Name, Decimal(ValueOf(Row, K), Curves[K].Decimals));
    }
    return Text;
}

namespace {

bool PowerOfTwo(double N) {
    const auto Whole = static_cast<std::int64_t>(N);
    return Whole >= 1 && static_cast<double>(Whole) == N && (Whole & (Whole - 1)) == 0;
}

} // namespace

QString SpokenValue(double Value) {
    if (Value == std::floor(Value) && std::abs(Value) < 1e15) {
        return ExactText(Value);
    }
    // The zeros the rounding leaves at the end are not said: 1092.9991 is
    // "1093", as 1093 itself is, and 4.504 "4.5".
    const QLocale Locale = NumberLocale();
    QString Text = Decimal(Value, 2);
    const QString Point = Locale.decimalPoint();
    const QString Zero = Locale.zeroDigit();
    if (Text.contains(Point)) {
        while (Text.endsWith(Zero)) {
            Text.chop(Zero.size());
        }
        if (Text.endsWith(Point)) {
            Text.chop(Point.size());
        }
    }
    // A value that rounds to 0 from below is 0, unsigned.
    return Text == Locale.negativeSign() + Zero ? Zero : Text;
}

TGrowthFinding FindingOf(const std::vector<TGrowthRow>& Rows) {
    TGrowthFinding Found;
    // The sweep makes no more than MaxElements sizes.
    Found.Sizes = static_cast<int>(Rows.size());
    for (const TGrowthRow& Row : Rows) {
        Found.Below += Row.Moves < Row.Reference ? 1 : 0;
        Found.Equal += Row.Moves == Row.Reference ? 1 : 0;
        Found.EqualAtPowersOfTwo =
            Found.EqualAtPowersOfTwo && (Row.Moves == Row.Reference) == PowerOfTwo(Row.N);
        if (Row.Reference > 0.0 &&
            (!Found.Highest ||
             Row.Moves / Row.Reference > Found.Highest->Moves / Found.Highest->Reference)) {
            Found.Highest = Row;
        }
    }
    return Found;
}

namespace {

// Text with its first letter a capital: a sentence that starts with a
// curve's name, which is written as it stands in the legend.
QString Sentence(QString Text) {
    if (!Text.isEmpty()) {
        Text[0] = Text[0].toUpper();
    }
    return Text;
}

} // namespace

QStringList FindingSentences(const TGrowthFinding& Found, const QString& Measured,
                             const QString& Reference) {
    QStringList Sentences;
    if (Found.Sizes == 0) {
        return Sentences;
    }
    if (Found.Below > 0) {
        Sentences.append(QCoreApplication::translate("GrowthTable",
                                                     "%1 are below %2 at %3 of %n sizes.", nullptr,
                                                     Found.Sizes)
                             .arg(Measured, Reference)
                             .arg(Found.Below));
    } else {
        Sentences.append(QCoreApplication::translate("GrowthTable", "%1 are never below %2.")
                             .arg(Measured, Reference));
        Sentences.append(
            Found.EqualAtPowersOfTwo
                ? QCoreApplication::translate("GrowthTable", "They are equal at powers of two.")
                : QCoreApplication::translate("GrowthTable", "They are equal at %1 of %n sizes.",
                                              nullptr, Found.Sizes)
                      .arg(Found.Equal));
    }
    for (QString& Each : Sentences) {
        Each = Sentence(Each);
    }
    return Sentences;
}

QString GrowthSummary(const std::vector<TGrowthRow>& Rows) {
    return GrowthSummary(Rows, QCoreApplication::translate("TGrowthModel", "moves"),
                         QCoreApplication::translate("TGrowthModel", "n log2 n"));
}

QString GrowthSummary(const std::vector<TGrowthRow>& Rows, const QString& Measured,
                      const QString& Reference) {
    if (Rows.empty()) {
        return QCoreApplication::translate("GrowthTable",
                                           "No data yet. A sweep draws moves and n log2 n here.");
    }
    // Short sentences, each a few words, so that a listener keeps them.
    const TGrowthRow& Last = Rows.back();
    QStringList Sentences{
        QCoreApplication::translate("GrowthTable", "n from %1 to %2.")
            .arg(ExactText(Rows.front().N), ExactText(Last.N)),
        QCoreApplication::translate("GrowthTable", "At n %1, %2 moves, n log2 n %3.")
            .arg(ExactText(Last.N), ExactText(Last.Moves), Decimal(Last.Reference, 1))};
    const TGrowthFinding Found = FindingOf(Rows);
    Sentences.append(FindingSentences(Found, Measured, Reference));
    if (Found.Highest && Found.Highest->Moves > Found.Highest->Reference) {
        Sentences.append(
            QCoreApplication::translate("GrowthTable", "At most %1 percent above, at n %2.")
                .arg(Decimal((Found.Highest->Moves / Found.Highest->Reference - 1.0) * 100.0, 1),
                     ExactText(Found.Highest->N)));
    }
    return Sentences.join(QLatin1Char(' '));
}

QStringList TermsExplained(const QString& Measured, const QString& Reference) {
    return {
        QCoreApplication::translate("GrowthTable",
                                    "Closed form means the exact count of %1 this merge sort "
                                    "makes for n.")
            .arg(Measured),
        QCoreApplication::translate("GrowthTable", "A peak is where the %1 are furthest above %2.")
            .arg(Measured, Reference)};
}

QString SpokenRow(const TGrowthRow& Row) {
    return QCoreApplication::translate("GrowthTable", "n %1, n log2 n %2, moves %3")
        .arg(SpokenValue(Row.N), SpokenValue(Row.Reference), SpokenValue(Row.Moves));
}

QString SpokenRow(const std::vector<TGrowthCurve>& Curves, const TCurveRow& Row,
                  TSpokenFigures Figures) {
    const TGrowthRow Pair = PairRow(Curves, Row);
    QString Text = Figures == TSpokenFigures::Ratio
                       ? QCoreApplication::translate("GrowthTable", "n %1, %2")
                             .arg(SpokenValue(Pair.N), SpokenRatio(Pair))
                       : SpokenRow(Pair);
    for (const std::size_t K : OthersOf(Curves)) {
        Text = QCoreApplication::translate("GrowthTable", "%1, %2")
                   .arg(Text, Curves[K].Name + QLatin1Char(' ') + SpokenValue(ValueOf(Row, K)));
    }
    return Text;
}

QString SpokenRatio(const TGrowthRow& Row) {
    if (!(Row.Reference > 0.0)) {
        return {};
    }
    return QCoreApplication::translate("GrowthTable", "ratio %1")
        .arg(Decimal(Row.Moves / Row.Reference, 4));
}

QString SweepDoneText(const std::vector<TGrowthRow>& Rows) {
    if (Rows.empty()) {
        return QCoreApplication::translate("GrowthTable", "Sweep done, no sizes to plot.");
    }
    const TGrowthRow& Last = Rows.back();
    // The count first, then the range: a braille display of 32 cells shows
    // both whole.
    return QCoreApplication::translate("GrowthTable", "%1 moves, sweep %2 to %3, n log2 n %4.")
        .arg(ExactText(Last.Moves), ExactText(Rows.front().N), ExactText(Last.N),
             Decimal(Last.Reference, 1));
}

QString SweepDoneText(const std::vector<TGrowthCurve>& Curves, const std::vector<TCurveRow>& Rows) {
    std::vector<TGrowthRow> Pairs;
    Pairs.reserve(Rows.size());
    for (const TCurveRow& Row : Rows) {
        Pairs.push_back(PairRow(Curves, Row));
    }
    QString Text = SweepDoneText(Pairs);
    if (Rows.empty()) {
        return Text;
    }
    for (const std::size_t K : OthersOf(Curves)) {
        Text +=
            QLatin1Char(' ') + Sentence(Curves[K].Name + QLatin1Char(' ') +
                                        SpokenValue(ValueOf(Rows.back(), K)) + QLatin1Char('.'));
    }
    return Text;
}

bool SpeakableText(const QString& Text) {
    return std::all_of(Text.begin(), Text.end(), [](QChar Char) {
        return Char.isLetterOrNumber() || Char == QLatin1Char(' ') || Char == QLatin1Char(',') ||
               Char == QLatin1Char('.');
    });
}
