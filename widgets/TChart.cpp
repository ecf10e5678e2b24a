// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChart.h"

#include "FocusFrame.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>

TChart::TChart(QWidget* Parent, TPacer* Pacer)
    : QChartView(new TFittedChart, Parent), TPacedView(Pacer),
      Plot(static_cast<TFittedChart*>(chart())),
      ResetZoomEntry(new QAction(tr("Reset zoom"), this)), ZoomInKeys(new QAction(this)),
      ZoomOutKeys(new QAction(this)),
      Navigator(this, Plot->AxisX(), Plot->AxisY(), [this] { return Plot->ViewLimits(); }),
      Marker(this, Plot) {
    // The marker moves with its point when the axes or the plot area change.
    for (QValueAxis* Axis : {Plot->AxisX(), Plot->AxisY()}) {
        connect(Axis, &QValueAxis::rangeChanged, &Marker, &TChartMarker::Moved);
    }
    connect(Plot, &QChart::plotAreaChanged, &Marker, &TChartMarker::Moved);
    connect(&Marker, &TChartMarker::MarkerChanged, this, &TChart::MarkerChanged);
    connect(Plot, &TFittedChart::ZoomedChanged, ResetZoomEntry, &QAction::setEnabled);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);

    FollowColourScheme();
    MakeKeys();
    connect(&Navigator, &TChartNavigator::AboutToChange, this, &TChart::UserViewAboutToChange);
    // A double-click resets as 0 and the menu do.
    connect(&Navigator, &TChartNavigator::ResetAsked, ResetZoomEntry, &QAction::trigger);
    connect(&Navigator, &TChartNavigator::WholeViewAsked, this, &TChart::ResetZoom);
    connect(&Navigator, &TChartNavigator::DragLetGo, this, [this] {
        if (!Plot->Zoomed()) {
            Plot->Fit(); // what a running sweep added while the drag held the axes
        }
    });
}

TChart::~TChart() = default;

void TChart::MakeKeys() {
    // The keys of the focused chart. + is Shift and = on some keyboards, a
    // key of its own on others, and on the keypad.
    ResetZoomEntry->setEnabled(false);
    const QString ZoomText = tr("Plus and minus zoom, 0 resets the zoom.");
    Keys = {{{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::SHIFT | Qt::Key_Plus),
              QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
             ZoomText,
             {},
             ZoomInKeys},
            {{QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
             ZoomText,
             {},
             ZoomOutKeys},
            {{QKeySequence(Qt::Key_0)}, ZoomText, {}, ResetZoomEntry},
            // keyPressEvent and contextMenuEvent open the menu.
            {{QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
             tr("The Menu key or Shift F10 opens the menu."),
             {},
             nullptr},
            {{},
             tr("With the mouse, drag a box to zoom, or turn the wheel. The middle button "
                "pans, and a double click resets."),
             {},
             nullptr}};
    AddKeyActions(this, this, Keys);
    for (QAction* Entry : {ResetZoomEntry, ZoomInKeys, ZoomOutKeys}) {
        // Before the view changes: slots run in the order they were connected.
        connect(Entry, &QAction::triggered, this, &TChart::UserViewAboutToChange);
    }
    connect(ResetZoomEntry, &QAction::triggered, this, &TChart::ResetZoom);
    connect(ZoomInKeys, &QAction::triggered, this, [this] { ZoomAbout(MarkerPos(), WheelZoom); });
    connect(ZoomOutKeys, &QAction::triggered, this,
            [this] { ZoomAbout(MarkerPos(), 1.0 / WheelZoom); });
    for (QAction* Command : {ResetZoomEntry, ZoomInKeys, ZoomOutKeys}) {
        connect(Command, &QAction::triggered, this, &TChart::ZoomCommanded);
    }
}

void TChart::changeEvent(QEvent* Event) {
    QChartView::changeEvent(Event);
    if (Event->type() == QEvent::PaletteChange) {
        ApplyPalette();
    }
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        HideReadout();
    }
    if (Event->type() == QEvent::FontChange) {
        Plot->SetTextFont(font());
    }
}

void TChart::FollowColourScheme() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // A desktop that switches between light and dark says so here; the
    // palette change that usually comes with it is handled in changeEvent.
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &TChart::ApplyPalette);
#endif
    ApplyPalette();
}

void TChart::ApplyPalette() {
    const QPalette& Colours = palette();
    setBackgroundBrush(::PanelColour(Colours));
    Plot->ApplyPalette(Colours);
    viewport()->update();
}

void TChart::hideEvent(QHideEvent* Event) {
    QChartView::hideEvent(Event);
    HideReadout();
}

void TChart::drawForeground(QPainter* Painter, const QRectF& Rect) {
    QChartView::drawForeground(Painter, Rect);
    Marker.PaintRing(Painter);
    if (EmptyCueShown()) {
        const QRectF Area = Plot->mapRectToScene(Plot->plotArea());
        Painter->save();
        Painter->setPen(Plot->AxisX()->labelsBrush().color());
        Painter->setFont(font());
        Painter->drawText(Area, Qt::AlignCenter | Qt::TextSingleLine, Cue);
        Painter->restore();
    }
    if (!hasFocus()) {
        return;
    }
    // An outline in the highlight colour, or another that stands out from the
    // panel as well as a focused button's frame does; the style's own focus
    // rectangle would tint the whole plot.
    Painter->save();
    Painter->resetTransform(); // from the scene's coordinates to the viewport's
    Painter->setRenderHint(QPainter::Antialiasing, false);
    const int Outline = std::max(2, qRound(2 * PenScale()));
    Painter->setPen(QPen(FocusFrameColour(palette(), QPalette::Button), Outline));
    Painter->setBrush(Qt::NoBrush);
    const int Inset = Outline / 2;
    Painter->drawRect(viewport()->rect().adjusted(Inset, Inset, -Inset, -Inset));
    Painter->restore();
}

void TChart::SetPenScale(double Scale) {
    Plot->SetPenScale(Scale);
    viewport()->update();
}

void TChart::focusInEvent(QFocusEvent* Event) {
    QChartView::focusInEvent(Event);
    viewport()->update();
    emit FocusEntered(Event->reason() == Qt::PopupFocusReason ||
                      Event->reason() == Qt::ActiveWindowFocusReason);
}

void TChart::focusOutEvent(QFocusEvent* Event) {
    QChartView::focusOutEvent(Event);
    HideReadout();
    viewport()->update();
    emit FocusLeft();
}

TLineSeries* TChart::AddSeries(const QString& Name, const QColor& SeriesColor,
                               TLineSeries::TStroke Stroke) {
    auto* Series = new TLineSeries(Name, SeriesColor, Stroke, this);
    Plot->AddSeries(Series, palette());
    connect(Series, &TLineSeries::PointAdded, this, [this] { StateChanged(); });
    connect(Series, &TLineSeries::Cleared, this, &TChart::SeriesCleared);
    return Series;
}

void TChart::ShowState() {
    // The lines first: axes that change redraw every line, and lines just
    // emptied are the cheaper to redraw.
    for (TLineSeries* Series : Plot->Series()) {
        Series->ShowPoints();
    }
    DrawnChanged();
    Marker.PlaceSoon();
    // A drag in progress keeps the axes still, so that it lands where it was drawn.
    if (!Plot->Zoomed() && !Plot->AxesHeld() && !Navigator.Dragging()) {
        Plot->Fit();
    }
}

void TChart::ShowChangedView() {
    CatchUp();
}

void TChart::ShowNewView() {
    Plot->ShowScales();
    CatchUp(); // every series whose view changed is behind
    ResetZoom();
}

void TChart::SetEmptyCue(const QString& Text) {
    Cue = Text;
    viewport()->update();
}

void TChart::DrawnChanged() {
    // No data and nothing drawn: a play's drawing may show none of the data
    // for a moment, and a sweep's first point is drawn a frame after it came.
    const std::vector<TLineSeries*>& All = Plot->Series();
    const bool Nothing = std::all_of(All.begin(), All.end(), [](const TLineSeries* Series) {
        return Series->Count() == 0 && Series->View()->count() == 0;
    });
    if (Nothing != NothingDrawn) {
        NothingDrawn = Nothing;
        // The whole plot: the scene repaints only what its items cover.
        viewport()->update();
    }
}

void TChart::SeriesCleared() {
    // Points are added after a clear, and a series cleared in turn with others
    // should not make the chart draw the others as they were.
    const std::vector<TLineSeries*>& All = Plot->Series();
    if (std::all_of(All.begin(), All.end(),
                    [](const TLineSeries* Series) { return Series->Count() == 0; })) {
        CatchUp();
        ResetZoom();
    } else {
        MarkBehind();
    }
}

QPoint TChart::MenuPosByKey() const {
    // At the marker, or at the nearest point of the plot to it where a zoom
    // or a pan has left it out of view.
    const QRect Area = mapFromScene(Plot->mapToScene(Plot->plotArea())).boundingRect();
    const QPoint At = MarkerPos().toPoint();
    return {std::clamp(At.x(), Area.left(), Area.right()),
            std::clamp(At.y(), Area.top(), Area.bottom())};
}

namespace {

// The right button's press and release are left to the context menu, which
// follows them: taken, and nothing done.
bool LeftToMenu(QMouseEvent* Event) {
    if (Event->button() != Qt::RightButton) {
        return false;
    }
    Event->accept();
    return true;
}

} // namespace

// The navigator takes the left and middle buttons' gestures and the wheel.
void TChart::mousePressEvent(QMouseEvent* Event) {
    HideReadout();
    if (!Navigator.MousePress(Event) && !LeftToMenu(Event)) {
        QChartView::mousePressEvent(Event);
    }
}

void TChart::mouseMoveEvent(QMouseEvent* Event) {
    if (!Navigator.MouseMove(Event)) {
        QChartView::mouseMoveEvent(Event);
    }
}

void TChart::mouseReleaseEvent(QMouseEvent* Event) {
    if (!Navigator.MouseRelease(Event) && !LeftToMenu(Event)) {
        QChartView::mouseReleaseEvent(Event);
    }
}

void TChart::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (!Navigator.MouseDoubleClick(Event)) {
        QChartView::mouseDoubleClickEvent(Event);
    }
}

void TChart::wheelEvent(QWheelEvent* Event) {
    HideReadout();
    Navigator.Wheel(Event);
}

void TChart::keyPressEvent(QKeyEvent* Event) {
    if (IsMenuKey(*Event)) {
        ShowMenu(MenuPosByKey(), TMenuOpening::ByKey);
        Event->accept();
        return;
    }
    QChartView::keyPressEvent(Event);
}

void TChart::contextMenuEvent(QContextMenuEvent* Event) {
    // From the keyboard, at the marker; from the mouse, where it is.
    if (Event->reason() == QContextMenuEvent::Keyboard) {
        ShowMenu(MenuPosByKey(), TMenuOpening::ByKey);
    } else {
        ShowMenu(Event->pos(), TMenuOpening::ByMouse);
    }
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

void TChart::ShowMenu(const QPoint& Pos, TMenuOpening Opening) {
    if (MenuActions.isEmpty()) {
        return;
    }
    emit MenuAboutToShow();
    ExecMenu(MenuActions, viewport()->mapToGlobal(Pos), Opening); // may delete the chart
}
