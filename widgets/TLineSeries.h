// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineSeries>

// A line series whose points stay in ascending order of x: a point added with an
// x below the last one goes to its sorted place. Points carry no label and are
// drawn in the series' own colour, by a 1-pixel pen.
//
// The series holds every point from the moment it is added, but its chart draws
// it only when the chart next catches up (TChart::CatchUp): redrawing a whole
// line for each point would cost more than a sweep's own work.
class TLineSeries : public QLineSeries {
    Q_OBJECT

public:
    TLineSeries(const QString& Name, const QColor& SeriesColor, QObject* Parent);

    void AddXY(double X, double Y);
    // Removes all points.
    void Clear();

signals:
    // A point added by AddXY, at Index. (QXYSeries::pointAdded, which the chart
    // would act on at once, is not emitted.)
    void PointAdded(int Index);
    void Cleared();
};
