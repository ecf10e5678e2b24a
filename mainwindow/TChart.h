#pragma once

#include <QChartView>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>

// A line series whose points stay in ascending order of x: a point added with an
// x below the last one goes to its sorted place. Points carry no label and are
// drawn in the series' own colour.
class TLineSeries : public QLineSeries {
    Q_OBJECT

public:
    TLineSeries(const QString& Name, const QColor& SeriesColor, QObject* Parent);

    void AddXY(double X, double Y);
    // Removes all points.
    void Clear();
};

// A chart titled "TChart" with its own pair of value axes shared by its series.
// The axes start at 0 and only grow, each time a point leaves them, to the next
// 1, 2 or 5 times a power of ten, so the chart re-lays itself a handful of times
// in a sweep instead of at every point. Once all its series are empty, the axes
// return to their initial range. Changes are repainted at most once a frame.
class TChart : public QChartView {
    Q_OBJECT

public:
    static constexpr double InitialAxisMax = 10.0;

    explicit TChart(QWidget* Parent);

    // Draws Series in this chart, against its axes; the chart takes ownership.
    void AddSeries(TLineSeries* Series);

    QValueAxis* AxisX() const { return XAxis; }
    QValueAxis* AxisY() const { return YAxis; }

    // The smallest 1, 2 or 5 times a power of ten that is >= V (and > 0).
    static double NiceCeiling(double V);

protected:
    void changeEvent(QEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

private:
    void Include(const QPointF& Point);
    void ResetAxesIfEmpty();
    void ScheduleRepaint();

    // One frame at 60 Hz.
    static constexpr qint64 FrameMs = 16;
    QTimer RepaintTimer;
    QElapsedTimer SincePaint; // since the viewport was last painted

    QValueAxis* XAxis; // owned by the chart
    QValueAxis* YAxis; // owned by the chart
};
