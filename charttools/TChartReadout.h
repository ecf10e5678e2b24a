// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthTable.h"
#include "TChart.h"

#include <QObject>

#include <optional>

// The figures of one size of a growth chart, read out in a tooltip: for the
// nearest size when the mouse rests on or near a curve, or for the size a
// keyboard marker is on. With the chart focused, Left and Right step the marker
// from one n to the next, Home and End go to the first and last.
class TChartReadout : public QObject {
    Q_OBJECT

public:
    // How far from a point, in pixels, the mouse still counts as on its curve.
    static constexpr double NearPixels = 16.0;

    // Reads the curves ReferenceCurve (n·log2 n) and MovesCurve of OnChart,
    // which owns the read-out.
    TChartReadout(TChart* OnChart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve);

    // The read-out for the mouse at Pos in the chart's viewport, if a curve is near.
    std::optional<QString> ReadoutAt(const QPoint& Pos) const;
    // The point of the curves the keyboard marker is on, by index, or none.
    std::optional<int> Marker() const { return MarkerAt; }

private:
    enum class TMarkerStep { Previous, Next, First, Last };

    bool Empty() const;
    // Whether size Index is drawn on both curves in the chart's present view.
    bool Drawn(int Index) const;
    void ShowToolTip(const QPoint& Pos, const QPoint& GlobalPos) const;
    void StepMarker(TMarkerStep Step);
    void MoveMarker(int Index);

    TChart* Chart;
    TLineSeries* Reference;
    TLineSeries* Moves;
    std::optional<int> MarkerAt;
};
