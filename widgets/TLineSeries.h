// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineSeries>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <optional>

// A line series whose points stay in ascending order of x: a point added with an
// x below the last one goes to its sorted place. The series holds its points
// itself, exactly, from the moment each is added; the QLineSeries that draws
// them catches up when its chart says (TChart, at most once a frame). Points
// carry no label and are drawn in the series' own colour (or a shade of it
// that the chart chooses), by a solid 2-pixel pen or a wide dashed one. A
// dashed line is drawn twice: once in its place among the series, which the
// legend shows, and once more over every solid line (see Overlay), so that
// its dashes show where the lines lie on each other.
//
// What is drawn may be a view of the points rather than the points: a
// function that gives, for a point's index, the point to draw in its place, or
// none to leave it out. The points themselves stay as they are.
class TLineSeries : public QObject {
    Q_OBJECT

public:
    using TShownAs = std::function<std::optional<QPointF>(int Index)>;
    // A solid line, two pixels wide, so that most of its pixels are of its
    // colour, not paler blends; or dashes six pixels wide, which show above
    // and below a solid line drawn over them.
    enum class TStroke { Solid, WideDashes };

    TLineSeries(const QString& Name, const QColor& SeriesColor, TStroke Stroke, QObject* Parent);

    // The name it was made with (the legend may show another, see SetShownAs).
    const QString& Name() const { return SeriesName; }
    // The colour it was made with, and the one it is drawn in: that colour or
    // a lighter or darker shade of it, as SetShade says.
    const QColor& Colour() const { return SeriesColour; }
    TStroke Stroke() const { return LineStroke; }
    QColor Shade() const;
    void SetShade(const QColor& Shade);
    // Draws the line Scale times as wide as its stroke says (the dashes grow
    // with it), for a window scaled to the user's text size or zoom.
    void SetPenScale(double Scale);

    void AddXY(double X, double Y);
    // Removes all points.
    void Clear();

    int Count() const { return static_cast<int>(PointList.size()); }
    QPointF Point(int Index) const { return PointList.at(Index); }
    const QList<QPointF>& Points() const { return PointList; }

    // Draws ShownAs's points under the legend Legend; an empty ShownAs draws
    // the points themselves under the series' name. The drawing is behind
    // until ShowPoints.
    void SetShownAs(TShownAs ShownAs, const QString& Legend);
    // Where point Index is drawn, or none where it is left out.
    std::optional<QPointF> ShownPoint(int Index) const;
    // What SetShownAs set, and the legend the drawing has.
    const TShownAs& ShownAs() const { return DrawnAs; }
    const QString& Legend() const { return DrawnAs ? DrawnLegend : SeriesName; }

    // What draws the points in a chart (owned by the chart it is added to).
    QLineSeries* View() const { return Drawing; }
    // A dashed line's second drawing, of the same points with the same pen,
    // which its chart draws over all its other lines and leaves out of the
    // legend; none for a solid line (or once its chart is gone).
    QLineSeries* Overlay() const { return Over; }
    // Brings the drawing up to date with the points, if it is behind.
    void ShowPoints();

signals:
    // A point added by AddXY, at Index.
    void PointAdded(int Index);
    void Cleared();
    // What is drawn changed (SetShownAs); the points did not.
    void ShownAsChanged();
    // The drawing has caught up with the points.
    void Shown();

private:
    QString SeriesName;
    QColor SeriesColour;
    TStroke LineStroke;
    double StrokeWidth; // as designed, at scale 1
    QList<QPointF> PointList;
    TShownAs DrawnAs;
    QString DrawnLegend;
    bool DrawingBehind = false;
    QPointer<QLineSeries> Drawing; // null once its chart is gone
    QPointer<QLineSeries> Over;    // null for a solid line, or once its chart is gone

    // Sets the pen of each drawing.
    void SetPen(const QPen& Pen);
};
