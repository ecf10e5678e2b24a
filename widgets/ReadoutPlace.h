// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <vector>

// What a read-out must leave in sight, in one coordinate system (pixels).
struct TReadoutScene {
    // A line as drawn: its points, in order, and how they map to pixels.
    struct TLine {
        QList<QPointF> Points;
        QTransform ToPixels;
    };
    // The plot, where the lines are drawn (clipped to it); outside it the
    // axes' labels and the legend, up to the edge of the chart.
    QRectF Plot;
    QRectF Chart;
    // Where the read-out can be seen at all: the visible part of the window.
    QRectF Room;
    std::vector<TLine> Lines;
    // Marks drawn on the lines (the marker's point).
    std::vector<QPointF> Marks;
    // How far the read-out keeps from a line's or a mark's centre: half the
    // widest pen, the mark's radius, and a gap.
    double Clearance = 4.0;
    // The space it leaves beside the chart, where no line is drawn.
    double Gap = 2.0;
    // The window's other controls: a read-out beside the chart covers none.
    std::vector<QRectF> Others;
};

// Where a read-out of Size goes in Scene, so that it hides nothing it explains:
// in the plot, the place of the plot's corners and edges that is farthest
// from every line drawn and mark (during a replay, over the part not drawn
// yet); where no place there keeps clear of them, beside the chart, below,
// right of, above or left of it, in Room and over none of the Others, else
// over one of them; where none of those fits either, the place in the plot
// that covers the least.
QRectF PlaceReadout(const TReadoutScene& Scene, const QSizeF& Size);
