// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartCaption.h"

#include "GrowthModel.h"
#include "GrowthTexts.h"
#include "SweepState.h"
#include "TChart.h"
#include "TFittedChart.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace {

QString KeysCue() {
    return QCoreApplication::translate("TChartCaption", "F1: keys and help");
}

// The curves of Role, each by its legend's name and its line.
QStringList CurvesOf(const std::vector<TGrowthCurve>& Curves, TCurveRole Role) {
    QStringList Named;
    for (const TGrowthCurve& Curve : Curves) {
        if (Curve.Role == Role) {
            Named.append(
                Curve.Stroke == TLineSeries::TStroke::Solid
                    ? QCoreApplication::translate("TChartCaption", "%1 (solid)").arg(Curve.Legend)
                    : QCoreApplication::translate("TChartCaption", "%1 (dashed)")
                          .arg(Curve.Legend));
        }
    }
    return Named;
}

// Items as a list in words: "a", "a and b", "a, b and c".
QString ListOf(const QStringList& Items) {
    if (Items.size() < 2) {
        return Items.value(0);
    }
    QString Rest = Items.front();
    for (qsizetype K = 1; K + 1 < Items.size(); ++K) {
        Rest = QCoreApplication::translate("TChartCaption", "%1, %2").arg(Rest, Items.at(K));
    }
    return QCoreApplication::translate("TChartCaption", "%1 and %2").arg(Rest, Items.back());
}

} // namespace

QStringList GrowthTerms(const TGrowthModel& Rows, TCurveNaming Naming) {
    const auto Named = [&Rows, Naming](TGrowthColumn Column) {
        const TGrowthCurve& Curve =
            Rows.Curves().at(static_cast<std::size_t>(Rows.CurveOf(Column)));
        return Naming == TCurveNaming::Spoken ? Curve.Name : Curve.Legend;
    };
    return TermsExplained(Named(TGrowthColumn::Moves), Named(TGrowthColumn::Reference));
}

QString SpokenSummary(const TGrowthModel& Rows) {
    const std::vector<TGrowthCurve>& Curves = Rows.Curves();
    const auto Name = [&Rows, &Curves](TGrowthColumn Column) {
        return Curves.at(static_cast<std::size_t>(Rows.CurveOf(Column))).Name;
    };
    return GrowthSummary(Rows.AllRows(), Name(TGrowthColumn::Moves),
                         Name(TGrowthColumn::Reference));
}

QString GrowthCaption(const TGrowthModel& Rows) {
    if (Rows.rowCount() == 0) {
        return KeysCue();
    }
    const std::vector<TGrowthCurve>& Curves = Rows.Curves();
    QStringList Sentences{QCoreApplication::translate("TChartCaption", "%1 against %2.")
                              .arg(ListOf(CurvesOf(Curves, TCurveRole::Measured)),
                                   ListOf(CurvesOf(Curves, TCurveRole::Reference)))};
    Sentences[0][0] = Sentences[0][0].toUpper();
    const auto Legend = [&Rows, &Curves](TGrowthColumn Column) {
        return Curves.at(static_cast<std::size_t>(Rows.CurveOf(Column))).Legend;
    };
    Sentences.append(FindingSentences(FindingOf(Rows.AllRows()), Legend(TGrowthColumn::Moves),
                                      Legend(TGrowthColumn::Reference)));
    Sentences.append(KeysCue());
    return Sentences.join(QLatin1Char(' '));
}

TChartCaption::TChartCaption(TChart* OnChart, const TGrowthModel* Growth,
                             const TSweepState* Sweeping)
    : QObject(OnChart), Chart(OnChart), Rows(Growth), Sweep(Sweeping) {
    connect(Rows, &QAbstractItemModel::rowsInserted, this, &TChartCaption::Changed);
    connect(Rows, &QAbstractItemModel::rowsRemoved, this, &TChartCaption::Changed);
    connect(Rows, &QAbstractItemModel::modelReset, this, &TChartCaption::Changed);
    connect(Rows, &QAbstractItemModel::dataChanged, this, &TChartCaption::Changed);
    connect(Sweep, &TSweepState::Changed, this, &TChartCaption::Changed);
    Show();
}

void TChartCaption::Changed() {
    if (!Pending) {
        Pending = true;
        QTimer::singleShot(0, this, &TChartCaption::Show);
    }
}

void TChartCaption::Show() {
    Pending = false;
    if (auto* Picture = qobject_cast<TFittedChart*>(Chart->chart())) {
        Picture->SetCaption(Sweep->Running() ? KeysCue() : GrowthCaption(*Rows));
    }
}
