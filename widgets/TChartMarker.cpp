// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartMarker.h"

#include "ChartColours.h"
#include "ReadoutPlace.h"
#include "TFittedChart.h"
#include "TLineSeries.h"

#include <QChartView>
#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The ring, at scale 1: its radius and its pen's width.
constexpr double RingRadius = 4.0;
constexpr double RingPen = 1.5;

} // namespace

TChartMarker::TChartMarker(QChartView* OfView, TFittedChart* Picture)
    : View(OfView), Plot(Picture) {}

TChartMarker::~TChartMarker() {
    delete Tip; // its window's child, which may outlive the view
}

void TChartMarker::Follow(TSource Source) {
    Where = std::move(Source);
}

void TChartMarker::SourceMoved() {
    View->viewport()->update();
    const TMarked Now = Marked();
    if (Now.Series == nullptr || !Now.Point) {
        HideReadout();
    }
    emit MarkerChanged();
}

void TChartMarker::Set(const TLineSeries* Series, std::optional<int> Index) {
    const TMarked Was = Marked();
    const bool Changed = Series != Was.Series || Index != Was.Point;
    Follow([Series, Index] { return TMarked{Series, Index}; });
    if (Changed) {
        SourceMoved();
    } else {
        View->viewport()->update();
        if (Series == nullptr || !Index) {
            HideReadout();
        }
    }
}

void TChartMarker::Moved() {
    if (Marked().Point) {
        View->viewport()->update();
        PlaceSoon();
    }
}

std::optional<QPointF> TChartMarker::InChart() const {
    const TMarked Now = Marked();
    if (Now.Series == nullptr || !Now.Point) {
        return std::nullopt;
    }
    const auto Drawn = Now.Series->ShownPoint(*Now.Point);
    if (!Drawn) {
        return std::nullopt;
    }
    return Plot->mapToPosition(*Drawn, Now.Series->View());
}

QPointF TChartMarker::Pos() const {
    return View->mapFromScene(Plot->mapToScene(InChart().value_or(Plot->plotArea().center())));
}

void TChartMarker::PaintRing(QPainter* Painter) const {
    const auto Marked = InChart();
    if (!Marked || !Plot->plotArea().adjusted(-1, -1, 1, 1).contains(*Marked)) {
        return;
    }
    const double Scale = Plot->PenScale();
    Painter->save();
    Painter->setPen(QPen(MarkColour(View->palette(), QPalette::WindowText), RingPen * Scale));
    Painter->setBrush(Qt::NoBrush);
    Painter->drawEllipse(Plot->mapToScene(*Marked), RingRadius * Scale, RingRadius * Scale);
    Painter->restore();
}

void TChartMarker::ShowReadout(const QString& Text) {
    QWidget* Window = View->window();
    if (Tip.isNull()) {
        Tip = new TReadoutTip(Window);
    } else if (Tip->parentWidget() != Window) {
        Tip->setParent(Window);
    }
    WatchAncestors();
    Tip->ShowText(Text);
    Place();
}

void TChartMarker::HideReadout() {
    if (!Tip.isNull()) {
        Tip->hide();
    }
}

void TChartMarker::PlaceSoon() {
    if (Tip.isNull() || Tip->isHidden() || Placing) {
        return;
    }
    Placing = true;
    QTimer::singleShot(0, this, [this] {
        Placing = false;
        Place();
    });
}

void TChartMarker::Place() {
    if (Tip.isNull() || Tip->isHidden()) {
        return;
    }
    QWidget* Window = Tip->parentWidget();
    // From the chart's coordinates to the window's: the view shows the scene
    // unscaled, so this is a shift.
    const QPointF Shift =
        View->viewport()->mapTo(Window, View->mapFromScene(Plot->mapToScene(QPointF(0, 0))));
    TReadoutScene Scene;
    Scene.Plot = Plot->plotArea().translated(Shift);
    Scene.Chart = QRectF(View->mapTo(Window, QPoint(0, 0)), View->size());
    QRect Room = Window->rect();
    for (QWidget* Holder = View->parentWidget(); Holder != nullptr && Holder != Window;
         Holder = Holder->parentWidget()) {
        Room &= QRect(Holder->mapTo(Window, QPoint(0, 0)), Holder->size());
    }
    Scene.Room = Room;
    // The window's other controls, which show texts of their own: those
    // that neither hold the chart nor lie in it.
    for (const QWidget* Other : Window->findChildren<QWidget*>()) {
        if (Other != Tip && Other->isVisible() && !Other->isWindow() &&
            !Other->isAncestorOf(View) && Other != View && !View->isAncestorOf(Other)) {
            Scene.Others.emplace_back(Other->mapTo(Window, QPoint(0, 0)), Other->size());
        }
    }
    double WidestPen = 0.0;
    for (const TLineSeries* Series : Plot->Series()) {
        QLineSeries* Drawn = Series->View();
        if (Drawn == nullptr || !Drawn->isVisible()) {
            continue;
        }
        // Value axes are linear: three points give the whole mapping.
        const QPointF Origin = Plot->mapToPosition(QPointF(0, 0), Drawn);
        const QPointF OneX = Plot->mapToPosition(QPointF(1, 0), Drawn);
        const QPointF OneY = Plot->mapToPosition(QPointF(0, 1), Drawn);
        const QTransform ToPixels(OneX.x() - Origin.x(), OneX.y() - Origin.y(),
                                  OneY.x() - Origin.x(), OneY.y() - Origin.y(),
                                  Origin.x() + Shift.x(), Origin.y() + Shift.y());
        Scene.Lines.push_back({Drawn->points(), ToPixels});
        WidestPen = std::max(WidestPen, Drawn->pen().widthF());
    }
    if (const auto Marked = InChart()) {
        Scene.Marks.push_back(*Marked + Shift);
    }
    const double Scale = Plot->PenScale();
    Scene.Gap = 2.0 * Scale;
    Scene.Clearance = std::max(WidestPen / 2, (RingRadius + RingPen / 2) * Scale) + Scene.Gap;
    Tip->move(PlaceReadout(Scene, Tip->size()).topLeft().toPoint());
}

void TChartMarker::WatchAncestors() {
    std::vector<QPointer<QWidget>> Now;
    for (QWidget* Holder = View->parentWidget(); Holder != nullptr && !Holder->isWindow();
         Holder = Holder->parentWidget()) {
        Now.emplace_back(Holder);
    }
    if (Now == Ancestors) {
        return;
    }
    for (const QPointer<QWidget>& Was : Ancestors) {
        if (!Was.isNull()) {
            Was->removeEventFilter(this);
        }
    }
    Ancestors = Now;
    for (const QPointer<QWidget>& Holder : Ancestors) {
        Holder->installEventFilter(this);
    }
}

bool TChartMarker::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Move || Event->type() == QEvent::Resize) {
        PlaceSoon();
    }
    return QObject::eventFilter(Watched, Event);
}
