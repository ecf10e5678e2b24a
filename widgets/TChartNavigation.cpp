// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding one's way about a chart: zoom, pan, the marker's keys and the
// context menu, by mouse and keyboard.
#include "Modal.h"
#include "TChart.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

QPointF TChart::ChartPos(const QPointF& Pos) const {
    return chart()->mapFromScene(mapToScene(Pos.toPoint()));
}

void TChart::ZoomAbout(const QPointF& Pos, double Factor) {
    QChart* View = chart();
    const QRectF Plot = View->plotArea();
    QPointF At = ChartPos(Pos);
    // A point on the plot's edge (the last n is on the right one) is inside.
    if (!Plot.adjusted(-1.0, -1.0, 1.0, 1.0).contains(At)) {
        At = Plot.center();
    }
    View->zoomIn(QRectF(At - (At - Plot.topLeft()) / Factor, Plot.size() / Factor));
}

QPointF TChart::MarkerPos() const {
    QChart* View = chart();
    const QPointF InChart =
        MarkedSeries != nullptr && MarkedIndex && *MarkedIndex < MarkedSeries->Count()
            ? View->mapToPosition(MarkedSeries->Point(*MarkedIndex), MarkedSeries->View())
            : View->plotArea().center();
    return mapFromScene(View->mapToScene(InChart));
}

void TChart::mousePressEvent(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    switch (Event->button()) {
    case Qt::LeftButton:
        BandFrom = At;
        Band->setGeometry(QRect(At, QSize()));
        Band->show();
        break;
    case Qt::MiddleButton:
        PanFrom = At;
        break;
    case Qt::RightButton:
        break; // the context menu follows
    default:
        QChartView::mousePressEvent(Event);
        return;
    }
    Event->accept();
}

void TChart::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    if (Band->isVisible()) {
        Band->setGeometry(QRect(BandFrom, At).normalized());
    } else if (PanFrom) {
        const QPoint Delta = At - *PanFrom;
        PanFrom = At;
        chart()->scroll(-Delta.x(), Delta.y());
    } else {
        QChartView::mouseMoveEvent(Event);
        return;
    }
    Event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && Band->isVisible()) {
        Band->hide();
        const QRect Dragged = QRect(BandFrom, Event->position().toPoint()).normalized();
        // A click, or a drag along a line, is not a zoom into a sliver.
        if (Dragged.width() >= MinZoomPixels && Dragged.height() >= MinZoomPixels) {
            chart()->zoomIn(QRectF(ChartPos(Dragged.topLeft()), ChartPos(Dragged.bottomRight())));
        }
    } else if (Event->button() == Qt::MiddleButton) {
        PanFrom.reset();
    } else if (Event->button() != Qt::RightButton) {
        QChartView::mouseReleaseEvent(Event);
        return;
    }
    Event->accept();
}

void TChart::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) {
        QChartView::mouseDoubleClickEvent(Event);
        return;
    }
    Band->hide();
    ResetZoomEntry->trigger();
    Event->accept();
}

void TChart::wheelEvent(QWheelEvent* Event) {
    const double Notches = Event->angleDelta().y() / 120.0;
    if (Notches != 0.0) {
        ZoomAbout(Event->position(), std::pow(WheelZoom, Notches));
    }
    Event->accept();
}

void TChart::keyPressEvent(QKeyEvent* Event) {
    const bool Shift = (Event->modifiers() & Qt::ShiftModifier) != 0;
    if (Event->key() == Qt::Key_Menu || (Event->key() == Qt::Key_F10 && Shift)) {
        ShowMenu(MarkerPos().toPoint());
    } else if (Event->key() == Qt::Key_Plus || Event->key() == Qt::Key_Equal) {
        ZoomAbout(MarkerPos(), WheelZoom);
    } else if (Event->key() == Qt::Key_Minus) {
        ZoomAbout(MarkerPos(), 1.0 / WheelZoom);
    } else {
        QChartView::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

void TChart::contextMenuEvent(QContextMenuEvent* Event) {
    // From the keyboard, at the marker; from the mouse, where it is.
    ShowMenu(Event->reason() == QContextMenuEvent::Keyboard ? MarkerPos().toPoint() : Event->pos());
    Event->accept();
}

bool TChart::viewportEvent(QEvent* Event) {
    if (Event->type() == QEvent::ToolTip) {
        const auto* Help = static_cast<QHelpEvent*>(Event);
        emit ToolTipWanted(Help->pos(), Help->globalPos());
        return true;
    }
    return QChartView::viewportEvent(Event);
}

void TChart::ShowMenu(const QPoint& Pos) {
    if (MenuActions.isEmpty()) {
        return;
    }
    emit MenuAboutToShow();
    ExecMenu(MenuActions, viewport()->mapToGlobal(Pos)); // may delete the chart
}
