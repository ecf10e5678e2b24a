// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartLookup.h"
#include "TChart.h"

#include <QElapsedTimer>

// Whether a growth chart's summary is left out of its description now: the
// focus came back to the chart from a menu or a dialog a moment ago, and
// the reader goes on at the marker's cell, told at once after the chart. A
// busy machine may have the reader ask for the description before the cell
// comes, so for a while it is left out. The chart's announcer owns it and
// tells it of the chart's focus; a screen reader's interface, handed only
// the chart, finds it with Of.
class TSummaryRest {
public:
    // How long the summary rests after the focus came back.
    static constexpr qint64 RestMs = 3000;

    explicit TSummaryRest(const TChart* OfChart) : Chart(OfChart) {
        TChartLookup<const TSummaryRest>::Enter(Chart, this);
    }
    ~TSummaryRest() { TChartLookup<const TSummaryRest>::Leave(Chart, this); }
    TSummaryRest(const TSummaryRest&) = delete;
    TSummaryRest& operator=(const TSummaryRest&) = delete;

    static const TSummaryRest* Of(const QObject* Chart) {
        return TChartLookup<const TSummaryRest>::Of(Chart);
    }

    // The chart got the focus: back from a menu or a dialog (CameBack), or
    // otherwise.
    void FocusEntered(bool CameBack) {
        if (CameBack) {
            SinceFocusBack.start();
        } else {
            SinceFocusBack.invalidate();
        }
    }
    void FocusLeft() { SinceFocusBack.invalidate(); }

    bool Resting() const {
        return Chart->hasFocus() && SinceFocusBack.isValid() && SinceFocusBack.elapsed() < RestMs &&
               Chart->MarkedPoint();
    }

private:
    const TChart* Chart;
    QElapsedTimer SinceFocusBack; // invalid unless the focus came back
};
