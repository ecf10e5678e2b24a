// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthTable.h"

#include "MergeSort.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>

std::vector<TGrowthRow> GrowthRows(const TLineSeries& Reference, const TLineSeries& Moves) {
    const QList<QPointF>& Red = Reference.Points();
    const QList<QPointF>& Green = Moves.Points();
    const qsizetype Count = std::min(Red.size(), Green.size());
    std::vector<TGrowthRow> Rows;
    Rows.reserve(static_cast<std::size_t>(Count));
    for (qsizetype K = 0; K < Count; ++K) {
        Rows.push_back({Red[K].x(), Red[K].y(), Green[K].y()});
    }
    return Rows;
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
                              ? QString::number(Row.Moves / Row.Reference, 'f', 3)
                              : QCoreApplication::translate("GrowthTable", "none (n·log2 n is 0)");
    const std::int64_t Expected = ClosedFormMoveCount(N);
    const QString Agreement =
        static_cast<double>(Expected) == Row.Moves
            ? QCoreApplication::translate("GrowthTable", "= n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n")
            : QCoreApplication::translate("GrowthTable", "≠ n·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1")
                  .arg(Expected);
    return QCoreApplication::translate(
               "GrowthTable", "n = %1\nmoves: %2\nn·log2 n: %3\ndifference: %4\nratio: %5\n%6")
        .arg(N)
        .arg(ExactText(Row.Moves))
        .arg(QString::number(Row.Reference, 'f', 2))
        .arg(QString::number(Difference, 'f', 2))
        .arg(Ratio, Agreement);
}
