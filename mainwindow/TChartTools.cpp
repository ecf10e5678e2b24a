// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartTools.h"

#include "ChartExport.h"
#include "GrowthTable.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRubberBand>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

TChartTools::TChartTools(TChart* OnChart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve)
    : QObject(OnChart), Chart(OnChart), Viewport(OnChart->viewport()), Reference(ReferenceCurve),
      Moves(MovesCurve) {
    Viewport->installEventFilter(this);
    Chart->installEventFilter(this); // the keys go to the view itself
    Chart->setFocusPolicy(Qt::StrongFocus);
    Chart->setRubberBand(QChartView::RectangleRubberBand);
    connect(Moves, &TLineSeries::Cleared, this, [this] {
        MarkerAt.reset();
        Chart->SetMarker(Moves, MarkerAt);
    });
    Chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart, &QWidget::customContextMenuRequested, this, &TChartTools::ShowMenu);
}

TGrowthRow TChartTools::RowAt(int Index) const {
    return {Reference->at(Index).x(), Reference->at(Index).y(), Moves->at(Index).y()};
}

bool TChartTools::Empty() const {
    return Reference->count() == 0 || Moves->count() == 0;
}

std::optional<QString> TChartTools::ReadoutAt(const QPoint& Pos) const {
    if (Empty()) {
        return std::nullopt;
    }
    QChart* View = Chart->chart();
    const QPointF At = ChartPos(Pos);
    const double X = View->mapToValue(At, Reference).x();
    // The point whose n is nearest the mouse; the points are in ascending order.
    const QList<QPointF> Red = Reference->points();
    const auto After = std::lower_bound(Red.begin(), Red.end(), X,
                                        [](const QPointF& P, double V) { return P.x() < V; });
    qsizetype Index = After - Red.begin();
    if (Index == Red.size() || (Index > 0 && X - Red[Index - 1].x() < After->x() - X)) {
        --Index;
    }
    if (Index >= Moves->count()) {
        return std::nullopt;
    }
    const QPointF RedAt = View->mapToPosition(Red[Index], Reference);
    const QPointF GreenAt = View->mapToPosition(Moves->at(static_cast<int>(Index)), Moves);
    const double Distance = std::min(QLineF(At, RedAt).length(), QLineF(At, GreenAt).length());
    if (Distance > NearPixels) {
        return std::nullopt;
    }
    return ReadoutText(RowAt(static_cast<int>(Index)));
}

QPointF TChartTools::ChartPos(const QPointF& Pos) const {
    return Chart->chart()->mapFromScene(Chart->mapToScene(Pos.toPoint()));
}

void TChartTools::ZoomAbout(const QPointF& Pos, double Factor) {
    QChart* View = Chart->chart();
    const QRectF Plot = View->plotArea();
    QPointF At = ChartPos(Pos);
    // A point on the plot's edge (the last n is on the right one) is inside.
    if (!Plot.adjusted(-1.0, -1.0, 1.0, 1.0).contains(At)) {
        At = Plot.center();
    }
    View->zoomIn(QRectF(At - (At - Plot.topLeft()) / Factor, Plot.size() / Factor));
}

// The chart view's own rubber band zooms in on a left-button drag; the rest of
// the mouse is handled here, ahead of the view. True when the event was taken;
// false for the view to handle, and for anything that is not the mouse.
bool TChartTools::MouseEvent(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::MiddleButton) {
            PanFrom = Mouse->position().toPoint();
            return true;
        }
        if (Mouse->button() == Qt::LeftButton) {
            LeftPressAt = Mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (!PanFrom) {
            return false;
        }
        const QPoint Delta = Mouse->position().toPoint() - *PanFrom;
        PanFrom = Mouse->position().toPoint();
        Chart->chart()->scroll(-Delta.x(), Delta.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::MiddleButton) {
            PanFrom.reset();
            return true;
        }
        // The view would zoom out on a right click; here it opens the menu only.
        if (Mouse->button() == Qt::RightButton) {
            return true;
        }
        const QPoint Drag = Mouse->position().toPoint() - LeftPressAt;
        auto* Band = Chart->findChild<QRubberBand*>();
        if (Mouse->button() == Qt::LeftButton && Band != nullptr && Band->isVisible() &&
            (std::abs(Drag.x()) < MinZoomPixels || std::abs(Drag.y()) < MinZoomPixels)) {
            Band->hide();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            Chart->ResetZoom();
            return true;
        }
        return false;
    case QEvent::Wheel: {
        const auto* Wheel = static_cast<QWheelEvent*>(Event);
        const double Notches = Wheel->angleDelta().y() / 120.0;
        if (Notches != 0.0) {
            ZoomAbout(Wheel->position(), std::pow(WheelZoom, Notches));
        }
        return true;
    }
    default:
        return false;
    }
}

QPointF TChartTools::MarkerPos() const {
    QChart* View = Chart->chart();
    const QPointF InChart = MarkerAt && *MarkerAt < Moves->count()
                                ? View->mapToPosition(Moves->at(*MarkerAt), Moves)
                                : View->plotArea().center();
    return Chart->mapFromScene(View->mapToScene(InChart));
}

void TChartTools::MoveMarker(int Index) {
    MarkerAt = Index;
    Chart->SetMarker(Moves, MarkerAt);
    QToolTip::showText(Viewport->mapToGlobal(MarkerPos().toPoint()), ReadoutText(RowAt(Index)),
                       Viewport);
}

bool TChartTools::KeyEvent(const QKeyEvent* Key) {
    const bool Shift = (Key->modifiers() & Qt::ShiftModifier) != 0;
    if (Key->key() == Qt::Key_Menu || (Key->key() == Qt::Key_F10 && Shift)) {
        ShowMenu(MarkerPos().toPoint());
        return true;
    }
    const int Last = static_cast<int>(std::min(Reference->count(), Moves->count())) - 1;
    switch (Key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (Last >= 0) {
            const int From = std::min(MarkerAt.value_or(0), Last);
            const int Step = Key->key() == Qt::Key_Left ? -1 : 1;
            const bool Ends = Key->key() == Qt::Key_Home || Key->key() == Qt::Key_End;
            MoveMarker(Ends ? (Key->key() == Qt::Key_Home ? 0 : Last)
                            : (MarkerAt ? std::clamp(From + Step, 0, Last) : 0));
        }
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomAbout(MarkerPos(), WheelZoom);
        return true;
    case Qt::Key_Minus:
        ZoomAbout(MarkerPos(), 1.0 / WheelZoom);
        return true;
    case Qt::Key_0:
        Chart->ResetZoom();
        return true;
    default:
        return false;
    }
}

bool TChartTools::eventFilter(QObject* Watched, QEvent* Event) {
    // The type first: while the chart is being destroyed its viewport still
    // receives events, and the chart may no longer be asked anything.
    if (Event->type() == QEvent::KeyPress && Watched == Chart &&
        KeyEvent(static_cast<QKeyEvent*>(Event))) {
        return true;
    }
    if (Watched == Viewport && MouseEvent(Event)) {
        return true;
    }
    if (Event->type() == QEvent::ToolTip && Watched == Viewport) {
        const auto* Help = static_cast<QHelpEvent*>(Event);
        if (const auto Text = ReadoutAt(Help->pos())) {
            QToolTip::showText(Help->globalPos(), *Text, Viewport);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void TChartTools::ShowMenu(const QPoint& Pos) {
    QMenu Menu(Chart);
    const bool HasData = !Empty();
    // While a sweep runs, the data and image entries take what it has so far.
    const auto Entry = [this](const QString& Text) {
        return SweepAtN ? tr("%1 (sweep at n = %2)").arg(Text).arg(*SweepAtN) : Text;
    };
    Menu.addAction(tr("Reset zoom"), Chart, &TChart::ResetZoom)->setEnabled(Chart->Zoomed());
    Menu.addSeparator();
    Menu.addAction(Entry(tr("Copy data")), this, &TChartTools::CopyData)->setEnabled(HasData);
    Menu.addAction(Entry(tr("Save data as CSV…")), this, &TChartTools::SaveDataAsCsv)
        ->setEnabled(HasData);
    Menu.addAction(Entry(tr("Save image as PNG…")), this, &TChartTools::SaveImageAsPng)
        ->setEnabled(HasData);
    Menu.addAction(Entry(tr("Save image as SVG…")), this, &TChartTools::SaveImageAsSvg)
        ->setEnabled(HasData);
    Menu.exec(Viewport->mapToGlobal(Pos));
}

void TChartTools::SetSweepAt(std::optional<int> N) {
    SweepAtN = N;
}

void TChartTools::CopyData() const {
    QGuiApplication::clipboard()->setText(
        GrowthTableText(GrowthRows(*Reference, *Moves), QLatin1Char('\t')));
}

void TChartTools::SaveDataAsCsv() {
    SaveAs(tr("Save data as CSV"), QStringLiteral("csv"), tr("CSV files (*.csv);;All files (*)"),
           [this](const QString& Path) { return SaveCsv(Path, *Reference, *Moves); });
}

void TChartTools::SaveImageAsPng() {
    SaveAs(tr("Save image as PNG"), QStringLiteral("png"), tr("PNG images (*.png);;All files (*)"),
           [this](const QString& Path) { return SavePng(Path, *Chart); });
}

void TChartTools::SaveImageAsSvg() {
    SaveAs(tr("Save image as SVG"), QStringLiteral("svg"), tr("SVG images (*.svg);;All files (*)"),
           [this](const QString& Path) { return SaveSvg(Path, *Chart); });
}

void TChartTools::SaveAs(const QString& Caption, const QString& Suffix, const QString& Filter,
                         const TWriter& Write) {
    QFileDialog Dialog(Chart, Caption, QString(), Filter);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the format's.
    Dialog.setDefaultSuffix(Suffix);
    if (!LastFolder.isEmpty()) {
        Dialog.setDirectory(LastFolder);
    }
    Dialog.selectFile(QStringLiteral("sortgrowth.") + Suffix);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return; // the person cancelled
    }
    const QString Path = Dialog.selectedFiles().constFirst();
    if (const auto Error = Write(Path)) {
        Report(Path, *Error);
        return;
    }
    LastFolder = QFileInfo(Path).absolutePath();
}

void TChartTools::Report(const QString& Path, const QString& Error) const {
    QMessageBox::warning(Chart, QStringLiteral("sortgrowth"),
                         tr("Could not save %1:\n%2").arg(Path, Error));
}
