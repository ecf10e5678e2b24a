// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TReadoutTip.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QChartView;
class QPainter;
class QWidget;
class TFittedChart;
class TLineSeries;

// A chart view's marker and its read-out. The marker is a ring round one
// point of one series, the view's, drawn over the chart (PaintRing) and no
// part of its picture. Where it is, its owner's state says (Follow), asked
// at each paint: the marker keeps no copy of it. The read-out is a text in a
// tooltip's looks, put where it hides no line drawn, no mark, no axis label,
// no legend and no other control of the window (see
// PlaceReadout), and put there again as the drawing, the view or the
// window's scroll changes.
class TChartMarker : public QObject {
    Q_OBJECT

public:
    // The marker of OfView, which shows Picture; both outlive it.
    TChartMarker(QChartView* OfView, TFittedChart* Picture);
    ~TChartMarker() override;
    TChartMarker(const TChartMarker&) = delete;
    TChartMarker& operator=(const TChartMarker&) = delete;

    // Where the marker is: point Point of Series, or none.
    struct TMarked {
        const TLineSeries* Series = nullptr;
        std::optional<int> Point;
    };
    using TSource = std::function<TMarked()>;

    // Rings the point Source gives, asked whenever the ring is drawn or its
    // place read; the owner of Source calls SourceMoved as it moves.
    void Follow(TSource Source);
    // The marker went to another point or away, which hides the read-out
    // with none; MarkerChanged tells it.
    void SourceMoved();
    // Rings point Index of Series, or nothing for none: a marker that is no
    // other object's state.
    void Set(const TLineSeries* Series, std::optional<int> Index);
    TMarked Marked() const { return Where ? Where() : TMarked{}; }
    // Where the marker's point, or else the plot's centre, is in the viewport.
    QPointF Pos() const;
    // The ring, with Painter in the scene's coordinates, where the point is
    // drawn within the plot.
    void PaintRing(QPainter* Painter) const;

    // Shows Text as the read-out, a child of the view's window.
    void ShowReadout(const QString& Text);
    void HideReadout();
    // The read-out, shown or not; none before the first.
    const TReadoutTip* Readout() const { return Tip; }
    // The point, the axes or the plot moved: the ring and the read-out follow.
    void Moved();
    // Puts the read-out where it hides nothing, once the events in hand are
    // done (the axes' new range drawn, a layout settled).
    void PlaceSoon();

signals:
    // The marker went to another point or series, or away (see Set).
    void MarkerChanged();

protected:
    // Moves and resizes of the widgets the view lies in (a scroll).
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Where the marker's point is drawn, in the chart's coordinates, if it is.
    std::optional<QPointF> InChart() const;
    void Place();
    // Watches the widgets between the view and its window, which hold the
    // read-out, for moves.
    void WatchAncestors();

    QChartView* View;
    TFittedChart* Plot;
    TSource Where;
    // The read-out, a child of the view's window (which owns it) so that it
    // can lie beside the chart; removed with the marker.
    QPointer<TReadoutTip> Tip;
    std::vector<QPointer<QWidget>> Ancestors;
    bool Placing = false;
};
