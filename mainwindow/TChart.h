// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <optional>
#include <vector>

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

// The range and tick step of a value axis that starts at 0.
struct TAxisScale {
    double Max = 0;
    double Step = 0;
};

// A chart titled "TChart" with its own pair of value axes shared by its series.
// Each time the chart catches up with its series, the axes are fitted to the
// data: each runs from 0 to a round bound just above its largest value; with no
// data they show 0..10. While the user has zoomed or panned, the view stays
// where the user put it until ResetZoom, or until the series are emptied.
class TChart : public QChartView {
    Q_OBJECT

public:
    static constexpr double InitialAxisMax = 10.0;

    explicit TChart(QWidget* Parent);

    // Draws Series in this chart, against its axes; the chart takes ownership.
    void AddSeries(TLineSeries* Series);

    QValueAxis* AxisX() const { return XAxis; }
    QValueAxis* AxisY() const { return YAxis; }

    // The smallest bound >= Max that is 4 to 8 steps of 1, 2, 2.5 or 5 times a
    // power of ten, with that step; 0..10 for Max <= 0.
    static TAxisScale FitScale(double Max);
    // The finest step of that family that splits Span into at most 8 intervals.
    static double TickStep(double Span);

    // Draws the points added since the last call and fits the axes to them.
    // Meant to run once a frame, just before the chart is painted.
    void CatchUp();
    // Whether the user has zoomed or moved the view away from the fitted one.
    bool Zoomed() const { return UserView; }
    // Back to the fitted view.
    void ResetZoom();
    // Rings point Index of Series, or nothing for none. Like the focus frame,
    // the ring is the view's, drawn over the chart, and no part of its picture.
    void SetMarker(QXYSeries* Series, std::optional<int> Index);

protected:
    void changeEvent(QEvent* Event) override;
    // A focus frame round the plot while the chart has the keyboard focus.
    void drawForeground(QPainter* Painter, const QRectF& Rect) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void Fit();
    void SetScale(QValueAxis* Axis, const TAxisScale& Scale);
    void AxisRangeChanged(QValueAxis* Axis);
    void SeriesCleared();
    void MarkerMoved();

    QValueAxis* XAxis;                // owned by the chart
    QValueAxis* YAxis;                // owned by the chart
    std::vector<TLineSeries*> Behind; // series with points not yet drawn
    bool Fitting = false;             // the axes are being set by the chart itself
    bool UserView = false;
    QXYSeries* MarkedSeries = nullptr;
    std::optional<int> MarkedIndex;
};
