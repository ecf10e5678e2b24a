// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChart.h"

#include "NumberLocale.h"
#include "ReadoutPlace.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Round the chart, within the view.
constexpr QMargins ChartMargins(2, 2, 2, 2);
// The marker's ring, at scale 1: its radius and its pen's width.
constexpr double RingRadius = 4.0;
constexpr double RingPen = 1.5;

// The shade Series is drawn in on Colours' panel: a solid line's with the
// margin its thin anti-aliased pixels need.
QColor ShadeFor(const TLineSeries& Series, const QPalette& Colours) {
    return SeriesShade(Colours, Series.Colour(),
                       Series.Stroke() == TLineSeries::TStroke::Solid ? ThinLineContrast
                                                                      : MinMarkContrast);
}

} // namespace

TChart::TChart(QWidget* Parent, TPacer* Pacer)
    : QChartView(Parent), TPacedView(Pacer), XAxis(new QValueAxis(this)),
      YAxis(new QValueAxis(this)), PowerAxis(new QCategoryAxis(this)),
      ResetZoomEntry(new QAction(tr("Reset zoom"), this)), ZoomInKeys(new QAction(this)),
      ZoomOutKeys(new QAction(this)),
      Navigator(this, XAxis, YAxis, [this] { return ViewLimits(); }) {
    QChart* Chart = chart();
    Chart->setTitle(QStringLiteral("TChart"));
    Chart->setPlotAreaBackgroundVisible(false);
    Chart->setBackgroundRoundness(0);
    Chart->setDropShadowEnabled(false);
    Chart->setMargins(ChartMargins);
    Chart->layout()->setContentsMargins(0, 0, 0, 0);
    Chart->legend()->setAlignment(Qt::AlignBottom);
    // Each series' entry shows its line, dashes and width too, not its colour alone.
    Chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // The axes' labels in the user's number format.
    Chart->setLocalizeNumbers(true);
    Chart->setLocale(NumberLocale());
    for (QValueAxis* Axis : {XAxis, YAxis}) {
        // Ticks at whole multiples of the step, whatever range a zoom leaves;
        // up to ten significant digits, so that no label turns into "1e+06".
        Axis->setTickType(QValueAxis::TicksDynamic);
        Axis->setTickAnchor(0.0);
        Axis->setLabelFormat(QStringLiteral("%.10g"));
        SetScale(Axis, FitScale(0.0));
        connect(Axis, &QValueAxis::rangeChanged, this, [this, Axis] { AxisRangeChanged(Axis); });
        connect(Axis, &QValueAxis::rangeChanged, this, &TChart::MarkerMoved);
    }
    Chart->addAxis(XAxis, Qt::AlignBottom);
    Chart->addAxis(YAxis, Qt::AlignLeft);
    // The log2 scale's labels: an axis of its own on the series, which keeps
    // the range of AxisX, as every axis of one orientation on a series does,
    // with a label on each of its values, named as AxisX is. AxisX itself
    // stays a plain value axis, the same on either scale for the zoom, the
    // pan and every reader of its range: as a category axis it would draw no
    // ticks at all on the linear scale, which has no categories.
    PowerAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    PowerAxis->setTitleText(XAxis->titleText());
    PowerAxis->setVisible(false);
    // The margin keeps room for the last label (see ShowLog2Labels), which
    // Qt would shorten to its category's half width beyond the plot.
    PowerAxis->setTruncateLabels(false);
    Chart->addAxis(PowerAxis, Qt::AlignBottom);
    connect(XAxis, &QAbstractAxis::titleTextChanged, PowerAxis, &QAbstractAxis::setTitleText);
    connect(XAxis, &QValueAxis::rangeChanged, this, &TChart::ShowLog2Labels);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(Chart, &QChart::plotAreaChanged, this, &TChart::MarkerMoved);

    FollowColourScheme();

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

    connect(&Navigator, &TChartNavigator::AboutToChange, this, &TChart::UserViewAboutToChange);
    // A double-click resets as 0 and the menu do.
    connect(&Navigator, &TChartNavigator::ResetAsked, ResetZoomEntry, &QAction::trigger);
    connect(&Navigator, &TChartNavigator::WholeViewAsked, this, &TChart::ResetZoom);
    connect(&Navigator, &TChartNavigator::DragLetGo, this, [this] {
        if (!UserView) {
            Fit(); // what a running sweep added while the drag held the axes
        }
    });
}

void TChart::changeEvent(QEvent* Event) {
    QChartView::changeEvent(Event);
    if (Event->type() == QEvent::PaletteChange) {
        ApplyPalette();
    }
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        HideReadout();
    }
    // The chart's texts are scene items, which do not inherit the widget's font.
    if (Event->type() == QEvent::FontChange) {
        QChart* Chart = chart();
        Chart->setTitleFont(font());
        Chart->legend()->setFont(font());
        for (QValueAxis* Axis : {XAxis, YAxis, static_cast<QValueAxis*>(PowerAxis)}) {
            Axis->setLabelsFont(font());
            Axis->setTitleFont(font());
        }
        FitMargins();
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
    ColourChart(*chart(), Colours);
    for (TLineSeries* Series : SeriesList) {
        Series->SetShade(ShadeFor(*Series, Colours));
    }
    viewport()->update();
}

TChart::~TChart() {
    delete Tip; // its window's child, which may outlive the chart
}

void TChart::SetMarker(const TLineSeries* Series, std::optional<int> Index) {
    const bool Changed = Series != MarkedLine || Index != MarkedIndex;
    MarkedLine = Series;
    MarkedIndex = Index;
    viewport()->update();
    if (Series == nullptr || !Index) {
        HideReadout();
    }
    if (Changed) {
        emit MarkerChanged();
    }
}

// The marker moves with its point when the axes or the plot area change.
void TChart::MarkerMoved() {
    if (MarkedIndex) {
        viewport()->update();
        PlaceTipSoon();
    }
}

void TChart::ShowReadout(const QString& Text) {
    QWidget* Window = window();
    if (Tip.isNull()) {
        Tip = new TReadoutTip(Window);
    } else if (Tip->parentWidget() != Window) {
        Tip->setParent(Window);
    }
    WatchAncestors();
    Tip->ShowText(Text);
    PlaceTip();
}

void TChart::HideReadout() {
    if (!Tip.isNull()) {
        Tip->hide();
    }
}

void TChart::PlaceTipSoon() {
    if (Tip.isNull() || Tip->isHidden() || TipPlacing) {
        return;
    }
    TipPlacing = true;
    QTimer::singleShot(0, this, [this] {
        TipPlacing = false;
        PlaceTip();
    });
}

void TChart::PlaceTip() {
    if (Tip.isNull() || Tip->isHidden()) {
        return;
    }
    QWidget* Window = Tip->parentWidget();
    QChart* Chart = chart();
    // From the chart's coordinates to the window's: the view shows the scene
    // unscaled, so this is a shift.
    const QPointF Shift = viewport()->mapTo(Window, mapFromScene(Chart->mapToScene(QPointF(0, 0))));
    TReadoutScene Scene;
    Scene.Plot = Chart->plotArea().translated(Shift);
    Scene.Chart = QRectF(mapTo(Window, QPoint(0, 0)), size());
    QRect Room = Window->rect();
    for (QWidget* Holder = parentWidget(); Holder != nullptr && Holder != Window;
         Holder = Holder->parentWidget()) {
        Room &= QRect(Holder->mapTo(Window, QPoint(0, 0)), Holder->size());
    }
    Scene.Room = Room;
    double WidestPen = 0.0;
    for (const TLineSeries* Series : SeriesList) {
        QLineSeries* Drawn = Series->View();
        if (Drawn == nullptr || !Drawn->isVisible()) {
            continue;
        }
        // Value axes are linear: three points give the whole mapping.
        const QPointF Origin = Chart->mapToPosition(QPointF(0, 0), Drawn);
        const QPointF OneX = Chart->mapToPosition(QPointF(1, 0), Drawn);
        const QPointF OneY = Chart->mapToPosition(QPointF(0, 1), Drawn);
        const QTransform ToPixels(OneX.x() - Origin.x(), OneX.y() - Origin.y(),
                                  OneY.x() - Origin.x(), OneY.y() - Origin.y(),
                                  Origin.x() + Shift.x(), Origin.y() + Shift.y());
        Scene.Lines.push_back({Drawn->points(), ToPixels});
        WidestPen = std::max(WidestPen, Drawn->pen().widthF());
    }
    if (const auto Marked = MarkerInChart()) {
        Scene.Marks.push_back(*Marked + Shift);
    }
    Scene.Gap = 2.0 * PenWidthScale;
    Scene.Clearance =
        std::max(WidestPen / 2, (RingRadius + RingPen / 2) * PenWidthScale) + Scene.Gap;
    Tip->move(PlaceReadout(Scene, Tip->size()).topLeft().toPoint());
}

void TChart::WatchAncestors() {
    std::vector<QPointer<QWidget>> Now;
    for (QWidget* Holder = parentWidget(); Holder != nullptr && !Holder->isWindow();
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

bool TChart::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Move || Event->type() == QEvent::Resize) {
        PlaceTipSoon();
    }
    return QChartView::eventFilter(Watched, Event);
}

void TChart::hideEvent(QHideEvent* Event) {
    QChartView::hideEvent(Event);
    HideReadout();
}

void TChart::drawForeground(QPainter* Painter, const QRectF& Rect) {
    QChartView::drawForeground(Painter, Rect);
    QChart* Chart = chart();
    if (const auto Marked = MarkerInChart()) {
        const QPointF At = *Marked;
        if (Chart->plotArea().adjusted(-1, -1, 1, 1).contains(At)) {
            Painter->save();
            Painter->setPen(
                QPen(MarkColour(palette(), QPalette::WindowText), RingPen * PenWidthScale));
            Painter->setBrush(Qt::NoBrush);
            Painter->drawEllipse(Chart->mapToScene(At), RingRadius * PenWidthScale,
                                 RingRadius * PenWidthScale);
            Painter->restore();
        }
    }
    if (EmptyCueShown()) {
        const QRectF Plot = Chart->mapRectToScene(Chart->plotArea());
        Painter->save();
        Painter->setPen(XAxis->labelsBrush().color());
        Painter->setFont(font());
        Painter->drawText(Plot, Qt::AlignCenter | Qt::TextSingleLine, Cue);
        Painter->restore();
    }
    if (!hasFocus()) {
        return;
    }
    // An outline in the highlight colour; the style's own focus rectangle would
    // tint the whole plot.
    Painter->save();
    Painter->resetTransform(); // from the scene's coordinates to the viewport's
    Painter->setRenderHint(QPainter::Antialiasing, false);
    const int Outline = std::max(2, qRound(2 * PenWidthScale));
    Painter->setPen(QPen(MarkColour(palette(), QPalette::Highlight), Outline));
    Painter->setBrush(Qt::NoBrush);
    const int Inset = Outline / 2;
    Painter->drawRect(viewport()->rect().adjusted(Inset, Inset, -Inset, -Inset));
    Painter->restore();
}

void TChart::SetPenScale(double Scale) {
    PenWidthScale = Scale;
    FitMargins();
    for (TLineSeries* Series : SeriesList) {
        Series->SetPenScale(Scale);
    }
    viewport()->update();
}

void TChart::FitMargins() {
    // The axes' outer labels reach into the margin, which grows with them.
    const int Margin = qRound(ChartMargins.left() * PenWidthScale);
    QMargins Room(Margin, Margin, Margin, Margin);
    if (Log2XOn) {
        // A value axis keeps room beside the plot for the half of its last
        // label that stands out; the labels' axis keeps none, so the margin
        // does, for the widest label the whole view may end with, whatever
        // the zoom shows, in the labels' font as it is now (a new font, a
        // new pen scale or a new size each come here).
        const QString Last =
            NumberLocale().toString(static_cast<qlonglong>(std::exp2(FittedView().right())));
        const QFontMetricsF Metrics(PowerAxis->labelsFont());
        const double Widest =
            std::max(Metrics.horizontalAdvance(Last), Metrics.boundingRect(Last).width());
        Room.setRight(Margin + static_cast<int>(std::ceil(Widest / 2.0)));
    }
    if (chart()->margins() != Room) {
        chart()->setMargins(Room);
    }
}

bool TChart::FocusCameBack(qint64 WithinMs) const {
    return hasFocus() && SinceFocusBack.isValid() && SinceFocusBack.elapsed() < WithinMs;
}

void TChart::focusInEvent(QFocusEvent* Event) {
    QChartView::focusInEvent(Event);
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason) {
        SinceFocusBack.start();
    } else {
        SinceFocusBack.invalidate();
    }
    viewport()->update();
    emit FocusEntered();
}

void TChart::focusOutEvent(QFocusEvent* Event) {
    QChartView::focusOutEvent(Event);
    HideReadout();
    SinceFocusBack.invalidate();
    viewport()->update();
}

TLineSeries* TChart::AddSeries(const QString& Name, const QColor& SeriesColor,
                               TLineSeries::TStroke Stroke) {
    auto* Series = new TLineSeries(Name, SeriesColor, Stroke, this);
    Series->SetShade(ShadeFor(*Series, palette()));
    Series->SetPenScale(PenWidthScale);
    SeriesList.push_back(Series);
    QLineSeries* Drawing = Series->View();
    chart()->addSeries(Drawing);
    Drawing->attachAxis(XAxis);
    Drawing->attachAxis(PowerAxis);
    Drawing->attachAxis(YAxis);
    connect(Drawing, &QLineSeries::nameChanged, this, &TChart::SpaceLegend);
    SpaceLegend();
    connect(Series, &TLineSeries::PointAdded, this, [this] { StateChanged(); });
    connect(Series, &TLineSeries::Cleared, this, &TChart::SeriesCleared);
    return Series;
}

void TChart::ShowState() {
    // The lines first: axes that change redraw every line, and lines just
    // emptied are the cheaper to redraw.
    for (TLineSeries* Series : SeriesList) {
        Series->ShowPoints();
    }
    DrawnChanged();
    PlaceTipSoon();
    // A drag in progress keeps the axes still, so that it lands where it was drawn.
    if (!UserView && !AxesHeld && !Navigator.Dragging()) {
        Fit();
    }
}

void TChart::ResetZoom() {
    Fitting = true;
    // Going back to the range before the zoom with a zoomed-in tick step would
    // make the axes lay out a label for every one of thousands of ticks.
    for (QValueAxis* Axis : {XAxis, YAxis}) {
        Axis->setTickInterval(std::numeric_limits<double>::max());
    }
    chart()->zoomReset();
    Fitting = false;
    SetUserView(false);
    Fit();
}

std::pair<TAxisScale, TAxisScale> TChart::FittedScales() const {
    double MaxX = 0.0;
    double MinY = std::numeric_limits<double>::infinity();
    double MaxY = -std::numeric_limits<double>::infinity();
    for (const TLineSeries* Series : SeriesList) {
        for (int K = 0; K < Series->Count(); ++K) {
            if (const auto P = Series->ShownPoint(K)) {
                MaxX = std::max(MaxX, P->x());
                MinY = std::min(MinY, P->y());
                MaxY = std::max(MaxY, P->y());
            }
        }
    }
    // On the log2 scale, up to the next power of two, so that the last
    // octave is as wide as the others (n = 1 .. 1024 for a sweep to 1000).
    const TAxisScale X = Log2XOn  ? TAxisScale{MaxX > 0.0 ? std::ceil(MaxX) : InitialAxisMax, 1.0}
                         : WholeX ? FitWholeScale(MaxX)
                                  : FitScale(MaxX);
    if (YFromData && MinY <= MaxY) {
        return {X, FitRange(MinY, MaxY)};
    }
    return {X, FitScale(std::max(MaxY, 0.0))};
}

QRectF TChart::FittedView() const {
    const auto [X, Y] = FittedScales();
    return {X.Min, Y.Min, X.Max - X.Min, Y.Max - Y.Min};
}

TChartNavigator::TLimits TChart::ViewLimits() const {
    const QRectF Bound = FittedView();
    // The log2 scale's x is no count, though its labels are.
    const bool Whole = WholeX && !Log2XOn;
    return {Bound, Whole ? std::min(MinWholeSpan, Bound.width()) : Bound.width() * MinSpanShare,
            Bound.height() * MinSpanShare};
}

void TChart::ShowChangedView() {
    CatchUp();
}

void TChart::ShowNewView() {
    CatchUp(); // every series whose view changed is behind
    ResetZoom();
}

void TChart::Fit() {
    const auto [X, Y] = FittedScales();
    SetScale(XAxis, X);
    SetScale(YAxis, Y);
}

void TChart::SetScale(QValueAxis* Axis, const TAxisScale& Scale) {
    Fitting = true;
    // The coarser step first, so that the axis never lays out more ticks than
    // the old or the new scale has.
    if (Scale.Step > Axis->tickInterval()) {
        Axis->setTickInterval(Scale.Step);
        Axis->setRange(Scale.Min, Scale.Max);
    } else {
        Axis->setRange(Scale.Min, Scale.Max);
        Axis->setTickInterval(Scale.Step);
    }
    if (Axis->tickAnchor() != Scale.Min) {
        Axis->setTickAnchor(Scale.Min);
    }
    Fitting = false;
}

// Any change of range the chart did not make itself is the user's zoom or pan.
void TChart::AxisRangeChanged(QValueAxis* Axis) {
    if (Fitting) {
        return;
    }
    SetUserView(true);
    const double Span = Axis->max() - Axis->min();
    Axis->setTickInterval(Axis == XAxis && WholeX && !Log2XOn ? WholeTickStep(Span)
                                                              : TickStep(Span));
}

void TChart::SetLog2X(bool On) {
    if (On == Log2XOn) {
        return;
    }
    Log2XOn = On;
    XAxis->setVisible(!On);
    PowerAxis->setVisible(On);
    FitMargins();
    ShowLog2Labels();
}

void TChart::ShowLog2Labels() {
    if (!Log2XOn) {
        return;
    }
    for (const QString& Label : PowerAxis->categoriesLabels()) {
        PowerAxis->remove(Label);
    }
    // Each label ends a category; the first one's start, which has no label,
    // lies outside the view.
    PowerAxis->setStartValue(XAxis->min() - 1.0);
    const QLocale Numbers = NumberLocale();
    for (const double N : Log2Ticks(XAxis->min(), XAxis->max())) {
        PowerAxis->append(Numbers.toString(static_cast<qlonglong>(N)), std::log2(N));
    }
    // The last label's room, for the fitted view as it is now.
    FitMargins();
}

void TChart::SpaceLegend() {
    // Qt sets the legend's entries a few pixels apart, however large their
    // text: two spaces of the legend's font (no-break ones, which the
    // label's rich text keeps) after each entry's name but the last keep the
    // next entry's line clear of it at every size. The entries follow their
    // series' names here, not by themselves.
    const QString Apart(2, QChar(QChar::Nbsp));
    const QList<QLegendMarker*> Markers = chart()->legend()->markers();
    for (qsizetype K = 0; K < Markers.size(); ++K) {
        const QString Name = Markers[K]->series()->name();
        Markers[K]->setLabel(K + 1 < Markers.size() ? Name + Apart : Name);
    }
}

void TChart::SetEmptyCue(const QString& Text) {
    Cue = Text;
    viewport()->update();
}

void TChart::DrawnChanged() {
    // No data and nothing drawn: a play's drawing may show none of the data
    // for a moment, and a sweep's first point is drawn a frame after it came.
    const bool Nothing =
        std::all_of(SeriesList.begin(), SeriesList.end(), [](const TLineSeries* Series) {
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
    if (std::all_of(SeriesList.begin(), SeriesList.end(),
                    [](const TLineSeries* Series) { return Series->Count() == 0; })) {
        CatchUp();
        ResetZoom();
    } else {
        MarkBehind();
    }
}

void TChart::SetUserView(bool On) {
    UserView = On;
    ResetZoomEntry->setEnabled(On);
}

std::optional<QPointF> TChart::MarkerInChart() const {
    if (MarkedLine == nullptr || !MarkedIndex) {
        return std::nullopt;
    }
    const auto Drawn = MarkedLine->ShownPoint(*MarkedIndex);
    if (!Drawn) {
        return std::nullopt;
    }
    return chart()->mapToPosition(*Drawn, MarkedLine->View());
}

QPointF TChart::MarkerPos() const {
    QChart* View = chart();
    return mapFromScene(View->mapToScene(MarkerInChart().value_or(View->plotArea().center())));
}

QPoint TChart::MenuPosByKey() const {
    // At the marker, or at the nearest point of the plot to it where a zoom
    // or a pan has left it out of view.
    QChart* View = chart();
    const QRect Plot = mapFromScene(View->mapToScene(View->plotArea())).boundingRect();
    const QPoint Marker = MarkerPos().toPoint();
    return {std::clamp(Marker.x(), Plot.left(), Plot.right()),
            std::clamp(Marker.y(), Plot.top(), Plot.bottom())};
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
