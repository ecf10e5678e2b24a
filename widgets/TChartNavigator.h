// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>

class QChartView;
class QMouseEvent;
class QRubberBand;
class QValueAxis;
class QWheelEvent;

// Zoom and pan of a chart view's pair of value axes: by the mouse (a rectangle
// dragged with the left button zooms into it, the wheel zooms about the
// pointer, the middle button drags the view, a double-click asks for a reset)
// and by call. It only sets the axes' ranges, within the limits its chart
// gives; the chart decides what the whole view is, fits its axes itself, and
// sees a zoom or a pan as a change of the axes' range.
class TChartNavigator : public QObject {
    Q_OBJECT

public:
    // A rubber band narrower or lower than this is a click, not a zoom.
    static constexpr int MinZoomPixels = 4;
    // How much one notch of the mouse wheel zooms.
    static constexpr double WheelZoom = 1.25;

    // Where the view may go: within Bound, the whole view, and no narrower
    // than LeastWidth nor lower than LeastHeight.
    struct TLimits {
        QRectF Bound;
        double LeastWidth = 0.0;
        double LeastHeight = 0.0;
    };

    // Navigates the axes X and Y of View, which outlives it, within the
    // limits that Limits gives at the moment of each change.
    TChartNavigator(QChartView* View, QValueAxis* X, QValueAxis* Y,
                    std::function<TLimits()> Limits);

    // The values shown at Pos in the viewport.
    QPointF ValueAt(const QPointF& Pos) const;
    // Zooms by Factor (> 1 in, < 1 out) about Pos in the viewport, or about
    // the plot's centre where Pos is outside the plot; the value under Pos
    // stays under it.
    void ZoomAbout(const QPointF& Pos, double Factor);
    // Shows Values (x and y ranges), kept within the limits; where they take
    // in all of the bound, asks for the whole view instead (WholeViewAsked).
    void ShowValues(const QRectF& Values);
    // Whether the rubber band or a pan is being dragged: the axes should keep
    // still under it, so that it lands where it was drawn.
    bool Dragging() const;

    // The view's mouse events, as its handlers receive them: each takes (and
    // accepts) those of its gestures and says whether it did; the view handles
    // the rest. Every wheel event is taken.
    bool MousePress(QMouseEvent* Event);
    bool MouseMove(QMouseEvent* Event);
    bool MouseRelease(QMouseEvent* Event);
    bool MouseDoubleClick(QMouseEvent* Event);
    void Wheel(QWheelEvent* Event);

signals:
    // The user is about to zoom or pan by mouse.
    void AboutToChange();
    // A double-click asks for the fitted view.
    void ResetAsked();
    // A zoom or pan took in all of the bound: the whole view is wanted.
    void WholeViewAsked();
    // A drag ended without zooming: the axes, held still under it, may
    // follow the data again.
    void DragLetGo();

private:
    // Pos in the viewport, in the chart's own coordinates.
    QPointF ChartPos(const QPointF& Pos) const;

    QChartView* View;
    QValueAxis* XAxis;
    QValueAxis* YAxis;
    std::function<TLimits()> Limits;
    QRubberBand* Band; // owned by the viewport; shown while the left button drags
    QPoint BandFrom;
    std::optional<QPoint> PanFrom; // while the middle button drags the view
};
