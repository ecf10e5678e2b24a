// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartNavigator.h"

#include <QChartView>
#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <utility>

TChartNavigator::TChartNavigator(QChartView* NavigatedView, QValueAxis* X, QValueAxis* Y,
                                 std::function<TLimits()> ViewLimits)
    : View(NavigatedView), XAxis(X), YAxis(Y), Limits(std::move(ViewLimits)),
      Band(new QRubberBand(QRubberBand::Rectangle, NavigatedView->viewport())) {}

QPointF TChartNavigator::ChartPos(const QPointF& Pos) const {
    return View->chart()->mapFromScene(View->mapToScene(Pos.toPoint()));
}

QPointF TChartNavigator::ValueAt(const QPointF& Pos) const {
    const QRectF Plot = View->chart()->plotArea();
    const QPointF At = ChartPos(Pos);
    return {XAxis->min() + (At.x() - Plot.left()) / Plot.width() * (XAxis->max() - XAxis->min()),
            YAxis->min() +
                (Plot.bottom() - At.y()) / Plot.height() * (YAxis->max() - YAxis->min())};
}

void TChartNavigator::ZoomAbout(const QPointF& Pos, double Factor) {
    QChart* Chart = View->chart();
    const QRectF Plot = Chart->plotArea();
    // A point on the plot's edge (the last n is on the right one) is inside.
    const bool Inside = Plot.adjusted(-1.0, -1.0, 1.0, 1.0).contains(ChartPos(Pos));
    const QPointF At =
        Inside ? ValueAt(Pos) : ValueAt(View->mapFromScene(Chart->mapToScene(Plot.center())));
    // The value under the pointer stays there: each edge moves towards it.
    const auto Edge = [Factor](double Value, double From) {
        return From + (Value - From) / Factor;
    };
    ShowValues(QRectF(QPointF(Edge(XAxis->min(), At.x()), Edge(YAxis->min(), At.y())),
                      QPointF(Edge(XAxis->max(), At.x()), Edge(YAxis->max(), At.y()))));
}

void TChartNavigator::ShowValues(const QRectF& Values) {
    const TLimits Allowed = Limits();
    const QRectF& Bound = Allowed.Bound;
    // One axis' range, Low..High, within Lowest..Highest and no narrower than
    // Least; a range that fits is kept exactly as asked.
    const auto Within = [](double Low, double High, double Lowest, double Highest, double Least) {
        const double Widest = Highest - Lowest;
        if (!(High - Low < Widest)) {
            return std::pair{Lowest, Highest};
        }
        if (High - Low < Least) {
            const double Middle = (Low + High) / 2.0;
            Low = Middle - Least / 2.0;
            High = Low + Least;
        }
        if (Low < Lowest) {
            High += Lowest - Low;
            Low = Lowest;
        }
        if (High > Highest) {
            Low -= High - Highest;
            High = Highest;
        }
        return std::pair{Low, High};
    };
    const QRectF Wanted = Values.normalized();
    const auto [Left, Right] =
        Within(Wanted.left(), Wanted.right(), Bound.left(), Bound.right(), Allowed.LeastWidth);
    const auto [Bottom, Top] =
        Within(Wanted.top(), Wanted.bottom(), Bound.top(), Bound.bottom(), Allowed.LeastHeight);
    if (Left == Bound.left() && Right == Bound.right() && Bottom == Bound.top() &&
        Top == Bound.bottom()) {
        emit WholeViewAsked(); // all of it: the fitted view, which follows the data again
        return;
    }
    XAxis->setRange(Left, Right);
    YAxis->setRange(Bottom, Top);
}

bool TChartNavigator::Dragging() const {
    return Band->isVisible() || PanFrom.has_value();
}

bool TChartNavigator::MousePress(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    switch (Event->button()) {
    case Qt::LeftButton:
        emit AboutToChange();
        BandFrom = At;
        Band->setGeometry(QRect(At, QSize()));
        Band->show();
        break;
    case Qt::MiddleButton:
        emit AboutToChange();
        PanFrom = At;
        break;
    default:
        return false;
    }
    Event->accept();
    return true;
}

bool TChartNavigator::MouseMove(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    if (Band->isVisible()) {
        Band->setGeometry(QRect(BandFrom, At).normalized());
    } else if (PanFrom) {
        // The values under the pointer follow it.
        const QPointF Shift = ValueAt(*PanFrom) - ValueAt(At);
        PanFrom = At;
        ShowValues(QRectF(QPointF(XAxis->min(), YAxis->min()), QPointF(XAxis->max(), YAxis->max()))
                       .translated(Shift));
    } else {
        return false;
    }
    Event->accept();
    return true;
}

bool TChartNavigator::MouseRelease(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && Band->isVisible()) {
        Band->hide();
        const QRect Dragged = QRect(BandFrom, Event->position().toPoint()).normalized();
        // A click, or a drag along a line, is not a zoom into a sliver.
        if (Dragged.width() >= MinZoomPixels && Dragged.height() >= MinZoomPixels) {
            ShowValues(QRectF(ValueAt(Dragged.topLeft()), ValueAt(Dragged.bottomRight())));
        } else {
            emit DragLetGo();
        }
    } else if (Event->button() == Qt::MiddleButton) {
        PanFrom.reset();
        emit DragLetGo();
    } else {
        return false;
    }
    Event->accept();
    return true;
}

bool TChartNavigator::MouseDoubleClick(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        return false;
    }
    Band->hide();
    emit ResetAsked();
    Event->accept();
    return true;
}

void TChartNavigator::Wheel(QWheelEvent* Event) {
    const double Notches = Event->angleDelta().y() / 120.0;
    if (Notches != 0.0) {
        emit AboutToChange();
        ZoomAbout(Event->position(), std::pow(WheelZoom, Notches));
    }
    Event->accept();
}
