// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TChart;
class TGrowthModel;
class TSweepState;

// The summary of Rows a screen reader speaks (see GrowthSummary), the
// measured curve and the reference named as their descriptions say.
QString SpokenSummary(const TGrowthModel& Rows);

// How a text names the curves: as a screen reader speaks them, or as the
// legend writes them.
enum class TCurveNaming { Spoken, Shown };

// What the terms of the read-out mean (see TermsExplained), the curves of
// Rows named as Naming says.
QStringList GrowthTerms(const TGrowthModel& Rows, TCurveNaming Naming);

// The caption of a growth chart over Rows, in plain words, as the chart
// shows it under its legend: what the curves are (the measured ones against
// the references, each with its line), what to see in them (the sentences of
// the summary a screen reader speaks, from the same finding, with the names
// as the legend writes them), and where the keys are told. With no rows, the
// last alone.
QString GrowthCaption(const TGrowthModel& Rows);

// Keeps a growth chart's caption (see GrowthCaption) as its rows are once a
// sweep has ended: while one runs, the caption tells only where the keys
// are, as the findings are not whole yet. The caption follows at most once
// an event loop's turn, however many rows came. Owned by the chart.
class TChartCaption : public QObject {
    Q_OBJECT

public:
    TChartCaption(TChart* OnChart, const TGrowthModel* Growth, const TSweepState* Sweeping);

private:
    // The rows or the sweep changed: the caption follows soon.
    void Changed();
    void Show();

    TChart* Chart;
    const TGrowthModel* Rows;
    const TSweepState* Sweep;
    bool Pending = false;
};
