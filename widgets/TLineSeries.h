// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineSeries>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

// A line series whose points stay in ascending order of x: a point added with an
// x below the last one goes to its sorted place. The series holds its points
// itself, exactly, from the moment each is added; the QLineSeries that draws
// them catches up when its chart says (TChart, at most once a frame). Points
// carry no label and are drawn in the series' own colour, by a 1-pixel pen.
class TLineSeries : public QObject {
    Q_OBJECT

public:
    TLineSeries(const QString& Name, const QColor& SeriesColor, QObject* Parent);

    void AddXY(double X, double Y);
    // Removes all points.
    void Clear();

    int Count() const { return static_cast<int>(PointList.size()); }
    QPointF Point(int Index) const { return PointList.at(Index); }
    const QList<QPointF>& Points() const { return PointList; }

    // What draws the points in a chart (owned by the chart it is added to).
    QLineSeries* View() const { return Drawing; }
    // Brings the drawing up to date with the points, if it is behind.
    void ShowPoints();

signals:
    // A point added by AddXY, at Index.
    void PointAdded(int Index);
    void Cleared();
    // The drawing has caught up with the points.
    void Shown();

private:
    QList<QPointF> PointList;
    bool DrawingBehind = false;
    QPointer<QLineSeries> Drawing; // null once its chart is gone
};
