// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthTable.h"
#include "TChart.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;

// Reading and taking the results of a growth chart: a read-out of the nearest
// size when the mouse rests on or near a curve, or for the size a keyboard
// marker is on (Left, Right, Home, End); zoom and pan with the mouse
// (drag a rectangle with the left button, the wheel, drag with the middle
// button; a double-click returns to the fitted view); and a context menu that
// resets the zoom, copies the data, saves it as CSV, or saves the chart as a
// PNG or SVG image. With the chart focused, + and - zoom about the marker, 0
// resets the zoom, and the Menu key or Shift+F10 opens the menu.
class TChartTools : public QObject {
    Q_OBJECT

public:
    // How far from a point, in pixels, the mouse still counts as on its curve.
    static constexpr double NearPixels = 16.0;
    // A rubber band narrower or lower than this is a click, not a zoom.
    static constexpr int MinZoomPixels = 4;
    // How much one notch of the mouse wheel zooms.
    static constexpr double WheelZoom = 1.25;

    // Reads the curves ReferenceCurve (n·log2 n) and MovesCurve of OnChart,
    // which owns the tools.
    TChartTools(TChart* OnChart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve);

    // The read-out for the mouse at Pos in the chart's viewport, if a curve is near.
    std::optional<QString> ReadoutAt(const QPoint& Pos) const;

    void CopyData() const;
    // The size a running sweep is at, shown in the menu's entries, or none.
    void SetSweepAt(std::optional<int> N);
    // Each asks where to save, then writes there in one piece; a failure is
    // shown, and leaves any file that was there as it was.
    void SaveDataAsCsv();
    void SaveImageAsPng();
    void SaveImageAsSvg();
    // Zooms by Factor (> 1 in, < 1 out) about Pos in the chart's viewport; the
    // value under Pos stays under it.
    void ZoomAbout(const QPointF& Pos, double Factor);
    // The point of the curves the keyboard marker is on, by index, or none.
    std::optional<int> Marker() const { return MarkerAt; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Writes the file at a path; none on success, or why it failed.
    using TWriter = std::function<std::optional<QString>(const QString&)>;

    bool Empty() const;
    // Size Index of the curves, both figures.
    TGrowthRow RowAt(int Index) const;
    // Asks for a path (the name gets Suffix when typed without one), in the
    // folder last saved to during this run, and writes there with Write.
    void SaveAs(const QString& Caption, const QString& Suffix, const QString& Filter,
                const TWriter& Write);
    void ShowMenu(const QPoint& Pos);
    bool MouseEvent(QEvent* Event);
    bool KeyEvent(const QKeyEvent* Key);
    void MoveMarker(int Index);
    // Where the marker's point, or else the plot's centre, is in the viewport.
    QPointF MarkerPos() const;
    // Pos in the viewport, in the chart's own coordinates.
    QPointF ChartPos(const QPointF& Pos) const;
    void Report(const QString& Path, const QString& Error) const;

    TChart* Chart;
    QWidget* Viewport; // the chart's, where the mouse is
    TLineSeries* Reference;
    TLineSeries* Moves;
    QPoint LeftPressAt;
    std::optional<QPoint> PanFrom; // while the middle button drags the view
    std::optional<int> SweepAtN;
    std::optional<int> MarkerAt;
    QString LastFolder; // kept for this run only
};
