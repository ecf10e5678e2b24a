#include "TChart.h"

#include <QGraphicsLayout>

#include <algorithm>
#include <cmath>

TLineSeries::TLineSeries(const QString& Name, const QColor& SeriesColor, QObject* Parent)
    : QLineSeries(Parent) {
    setName(Name);
    setColor(SeriesColor);
    setPointsVisible(false);
    setPointLabelsVisible(false);
}

void TLineSeries::AddXY(double X, double Y) {
    const QPointF Point(X, Y);
    const int N = count();
    if (N == 0 || at(N - 1).x() <= X) {
        append(Point);
        return;
    }
    // After all points with an x not above X, as an ascending order keeps them.
    const QList<QPointF> Points = points();
    const auto Place = std::upper_bound(Points.begin(), Points.end(), X,
                                        [](double Key, const QPointF& P) { return Key < P.x(); });
    insert(static_cast<int>(Place - Points.begin()), Point);
}

void TLineSeries::Clear() {
    clear();
}

TChart::TChart(QWidget* Parent)
    : QChartView(Parent), XAxis(new QValueAxis(this)), YAxis(new QValueAxis(this)) {
    QChart* Chart = chart();
    Chart->setTitle(QStringLiteral("TChart"));
    Chart->setPlotAreaBackgroundVisible(false);
    Chart->setBackgroundRoundness(0);
    Chart->setDropShadowEnabled(false);
    Chart->setMargins(QMargins(2, 2, 2, 2));
    Chart->layout()->setContentsMargins(0, 0, 0, 0);
    Chart->legend()->setAlignment(Qt::AlignBottom);
    for (QValueAxis* Axis : {XAxis, YAxis}) {
        Axis->setRange(0.0, InitialAxisMax);
        Axis->setLabelFormat(QStringLiteral("%g"));
        Axis->setTickCount(6);
    }
    Chart->addAxis(XAxis, Qt::AlignBottom);
    Chart->addAxis(YAxis, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing);
    // Repaints follow scene changes at most once a frame (see ScheduleRepaint);
    // exposing and resizing still repaint at once.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    RepaintTimer.setSingleShot(true);
    connect(&RepaintTimer, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    connect(scene(), &QGraphicsScene::changed, this, &TChart::ScheduleRepaint);
    setFocusPolicy(Qt::NoFocus);
}

void TChart::changeEvent(QEvent* Event) {
    QChartView::changeEvent(Event);
    // The chart's texts are scene items, which do not inherit the widget's font.
    if (Event->type() == QEvent::FontChange) {
        QChart* Chart = chart();
        Chart->setTitleFont(font());
        Chart->legend()->setFont(font());
        for (QValueAxis* Axis : {XAxis, YAxis}) {
            Axis->setLabelsFont(font());
        }
    }
}

// A sweep adds points far faster than a screen shows frames, and repainting all
// curves for every point would cost more than the sweep's own work. So a change
// repaints at once when the last paint is a frame old, and otherwise when that
// frame is over: the curves still grow at the screen's pace.
void TChart::ScheduleRepaint() {
    if (RepaintTimer.isActive()) {
        return;
    }
    const qint64 Since = SincePaint.isValid() ? SincePaint.elapsed() : FrameMs;
    if (Since >= FrameMs) {
        viewport()->update();
    } else {
        RepaintTimer.start(static_cast<int>(FrameMs - Since));
    }
}

bool TChart::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::Paint) {
        SincePaint.start();
    }
    return QChartView::viewportEvent(Event);
}

void TChart::AddSeries(TLineSeries* Series) {
    chart()->addSeries(Series);
    Series->attachAxis(XAxis);
    Series->attachAxis(YAxis);
    connect(Series, &QXYSeries::pointAdded, this,
            [this, Series](int Index) { Include(Series->at(Index)); });
    connect(Series, &QXYSeries::pointsRemoved, this, &TChart::ResetAxesIfEmpty);
}

double TChart::NiceCeiling(double V) {
    if (!(V > 0.0)) {
        return 1.0;
    }
    const double Power = std::pow(10.0, std::floor(std::log10(V)));
    for (const double Step : {1.0, 2.0, 5.0, 10.0}) {
        if (Step * Power >= V) {
            return Step * Power;
        }
    }
    return 10.0 * Power;
}

void TChart::Include(const QPointF& Point) {
    if (Point.x() > XAxis->max()) {
        XAxis->setMax(NiceCeiling(Point.x()));
    }
    if (Point.y() > YAxis->max()) {
        YAxis->setMax(NiceCeiling(Point.y()));
    }
}

void TChart::ResetAxesIfEmpty() {
    const QList<QAbstractSeries*> All = chart()->series();
    const bool Empty = std::all_of(All.begin(), All.end(), [](QAbstractSeries* S) {
        return static_cast<QXYSeries*>(S)->count() == 0;
    });
    if (Empty) {
        XAxis->setRange(0.0, InitialAxisMax);
        YAxis->setRange(0.0, InitialAxisMax);
    }
}
