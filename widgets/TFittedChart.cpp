// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFittedChart.h"

#include "ChartColours.h"
#include "NumberLocale.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSceneResizeEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Round the chart, within the view.
constexpr QMargins ChartMargins(2, 2, 2, 2);

// The shade Series is drawn in on Colours' panel: a solid line's with the
// margin its thin anti-aliased pixels need.
QColor ShadeFor(const TLineSeries& Series, const QPalette& Colours) {
    return SeriesShade(Colours, Series.Colour(),
                       Series.Stroke() == TLineSeries::TStroke::Solid ? ThinLineContrast
                                                                      : MinMarkContrast);
}

} // namespace

TFittedChart::TFittedChart()
    : XAxis(new QValueAxis(this)), YAxis(new QValueAxis(this)), PowerAxis(new QCategoryAxis(this)),
      CaptionText(new QGraphicsTextItem(this)) {
    setTitle(QStringLiteral("TChart"));
    CaptionText->setVisible(false);
    CaptionText->setAcceptedMouseButtons(Qt::NoButton);
    CaptionText->document()->setDocumentMargin(0);
    setPlotAreaBackgroundVisible(false);
    setBackgroundRoundness(0);
    setDropShadowEnabled(false);
    setMargins(ChartMargins);
    layout()->setContentsMargins(0, 0, 0, 0);
    legend()->setAlignment(Qt::AlignBottom);
    // Each series' entry shows its line, dashes and width too, not its colour alone.
    legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // The axes' labels in the user's number format.
    setLocalizeNumbers(true);
    setLocale(NumberLocale());
    for (QValueAxis* Axis : {XAxis, YAxis}) {
        // Ticks at whole multiples of the step, whatever range a zoom leaves;
        // up to ten significant digits, so that no label turns into "1e+06".
        Axis->setTickType(QValueAxis::TicksDynamic);
        Axis->setTickAnchor(0.0);
        Axis->setLabelFormat(QStringLiteral("%.10g"));
        SetScale(Axis, FitScale(0.0));
        connect(Axis, &QValueAxis::rangeChanged, this, [this, Axis] { AxisRangeChanged(Axis); });
    }
    addAxis(XAxis, Qt::AlignBottom);
    addAxis(YAxis, Qt::AlignLeft);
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
    addAxis(PowerAxis, Qt::AlignBottom);
    connect(XAxis, &QAbstractAxis::titleTextChanged, PowerAxis, &QAbstractAxis::setTitleText);
    connect(XAxis, &QValueAxis::rangeChanged, this, &TFittedChart::ShowLog2Labels);
}

void TFittedChart::AddSeries(TLineSeries* Series, const QPalette& Colours) {
    Series->SetShade(ShadeFor(*Series, Colours));
    Series->SetPenScale(PenWidthScale);
    SeriesList.push_back(Series);
    QLineSeries* Drawing = Series->View();
    addSeries(Drawing);
    AttachAxes(Drawing);
    connect(Drawing, &QLineSeries::nameChanged, this, &TFittedChart::SpaceLegend);
    // The dashed lines' second drawings over every line, the new one too: a
    // chart draws its series in the order they were added.
    for (const TLineSeries* Drawn : SeriesList) {
        if (QLineSeries* Over = Drawn->Overlay()) {
            if (series().contains(Over)) {
                removeSeries(Over);
            }
            addSeries(Over);
            AttachAxes(Over);
            for (QLegendMarker* Key : legend()->markers(Over)) {
                Key->setVisible(false);
            }
        }
    }
    SpaceLegend();
}

void TFittedChart::AttachAxes(QLineSeries* Drawing) {
    for (QAbstractAxis* Axis : std::array<QAbstractAxis*, 3>{XAxis, PowerAxis, YAxis}) {
        Drawing->attachAxis(Axis);
    }
}

void TFittedChart::ApplyPalette(const QPalette& Colours) {
    ColourChart(*this, Colours);
    CaptionText->setDefaultTextColor(Colours.color(QPalette::WindowText));
    for (TLineSeries* Series : SeriesList) {
        Series->SetShade(ShadeFor(*Series, Colours));
    }
}

void TFittedChart::SetCaption(const QString& Text) {
    if (Text == Caption() && CaptionText->isVisible() == !Text.isEmpty()) {
        return;
    }
    CaptionText->setPlainText(Text);
    CaptionText->setVisible(!Text.isEmpty());
    FitMargins();
}

QString TFittedChart::Caption() const {
    return CaptionText->toPlainText();
}

QRectF TFittedChart::CaptionRect() const {
    return CaptionText->isVisible() ? CaptionText->mapRectToParent(CaptionText->boundingRect())
                                    : QRectF();
}

void TFittedChart::resizeEvent(QGraphicsSceneResizeEvent* Event) {
    QChart::resizeEvent(Event);
    FitMargins();
}

void TFittedChart::PlaceCaption() {
    // At the foot of the chart, within its margin, its lines as high as the
    // room FitMargins keeps for them under the legend.
    // Its sides a letter's width in from the chart's edges, where a focus
    // frame is drawn.
    const int Margin = qRound(ChartMargins.left() * PenWidthScale);
    const int Side = Margin + qRound(QFontMetricsF(CaptionText->font()).averageCharWidth());
    CaptionText->setTextWidth(std::max(1.0, size().width() - 2.0 * Side));
    CaptionText->setPos(Side,
                        size().height() - Margin - std::ceil(CaptionText->boundingRect().height()));
}

void TFittedChart::SetTextFont(const QFont& Font) {
    QFont Larger = Font;
    if (Font.pointSizeF() > 0) {
        // To whole pixels at 96 dpi: the legend's keys are laid out on its
        // text's lines, and drawn on whole pixels only from a whole line.
        constexpr double PixelsAPoint = 96.0 / 72.0;
        Larger.setPointSizeF(std::round(Font.pointSizeF() * PixelsAPoint * TitleLarger) /
                             PixelsAPoint);
    } else if (Font.pixelSize() > 0) {
        Larger.setPixelSize(qRound(Font.pixelSize() * TitleLarger));
    }
    setTitleFont(Larger);
    legend()->setFont(Larger);
    CaptionText->setFont(Font);
    for (QValueAxis* Axis : std::array<QValueAxis*, 3>{XAxis, YAxis, PowerAxis}) {
        Axis->setLabelsFont(Font);
        Axis->setTitleFont(Larger);
    }
    FitMargins();
}

void TFittedChart::SetPenScale(double Scale) {
    PenWidthScale = Scale;
    FitMargins();
    for (TLineSeries* Series : SeriesList) {
        Series->SetPenScale(Scale);
    }
}

void TFittedChart::ReadScalesFrom(std::function<TDrawnScales()> Source) {
    ScalesOf = std::move(Source);
}

void TFittedChart::ResetZoom() {
    Fitting = true;
    // Going back to the range before the zoom with a zoomed-in tick step would
    // make the axes lay out a label for every one of thousands of ticks.
    for (QValueAxis* Axis : {XAxis, YAxis}) {
        Axis->setTickInterval(std::numeric_limits<double>::max());
    }
    zoomReset();
    Fitting = false;
    SetUserView(false);
    Fit();
}

std::pair<TAxisScale, TAxisScale> TFittedChart::FittedScales() const {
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
    const TDrawnScales Drawn = Scales();
    // On the log2 scale, up to the next power of two, so that the last
    // octave is as wide as the others (n = 1 .. 1024 for a sweep to 1000).
    const TAxisScale X = Drawn.Log2X
                             ? TAxisScale{MaxX > 0.0 ? std::ceil(MaxX) : InitialAxisMax, 1.0}
                         : WholeX ? FitWholeScale(MaxX)
                                  : FitScale(MaxX);
    if (Drawn.YFromData && MinY <= MaxY) {
        return {X, FitRange(MinY, MaxY)};
    }
    return {X, FitScale(std::max(MaxY, 0.0))};
}

QRectF TFittedChart::FittedView() const {
    const auto [X, Y] = FittedScales();
    return {X.Min, Y.Min, X.Max - X.Min, Y.Max - Y.Min};
}

TChartNavigator::TLimits TFittedChart::ViewLimits() const {
    const QRectF Bound = FittedView();
    // The log2 scale's x is no count, though its labels are.
    const bool Whole = WholeX && !Scales().Log2X;
    return {Bound, Whole ? std::min(MinWholeSpan, Bound.width()) : Bound.width() * MinSpanShare,
            Bound.height() * MinSpanShare};
}

void TFittedChart::Fit() {
    const auto [X, Y] = FittedScales();
    SetScale(XAxis, X);
    SetScale(YAxis, Y);
}

void TFittedChart::SetScale(QValueAxis* Axis, const TAxisScale& Scale) {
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
void TFittedChart::AxisRangeChanged(QValueAxis* Axis) {
    if (Fitting) {
        return;
    }
    SetUserView(true);
    const double Span = Axis->max() - Axis->min();
    Axis->setTickInterval(Axis == XAxis && WholeX && !Scales().Log2X ? WholeTickStep(Span)
                                                                     : TickStep(Span));
}

void TFittedChart::SetUserView(bool On) {
    UserView = On;
    emit ZoomedChanged(On);
}

void TFittedChart::ShowScales() {
    const bool On = Scales().Log2X;
    if (On == PowerAxis->isVisible()) {
        return;
    }
    XAxis->setVisible(!On);
    PowerAxis->setVisible(On);
    FitMargins();
    ShowLog2Labels();
}

void TFittedChart::ShowLog2Labels() {
    if (!PowerAxis->isVisible()) {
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

void TFittedChart::FitMargins() {
    // The axes' outer labels reach into the margin, which grows with them.
    const int Margin = qRound(ChartMargins.left() * PenWidthScale);
    QMargins Room(Margin, Margin, Margin, Margin);
    if (PowerAxis->isVisible()) {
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
    // The caption's lines under the legend.
    PlaceCaption();
    if (CaptionText->isVisible()) {
        Room.setBottom(Margin + static_cast<int>(std::ceil(CaptionText->boundingRect().height())));
    }
    if (margins() != Room) {
        setMargins(Room);
    }
}

void TFittedChart::SpaceLegend() {
    // Qt sets the legend's entries a few pixels apart, however large their
    // text: two spaces of the legend's font (no-break ones, which the
    // label's rich text keeps) after each entry's name but the last keep the
    // next entry's line clear of it at every size. The entries follow their
    // series' names here, not by themselves.
    const QString Apart(2, QChar(QChar::Nbsp));
    QList<QLegendMarker*> Markers;
    for (const TLineSeries* Series : SeriesList) {
        Markers.append(legend()->markers(Series->View()));
    }
    for (qsizetype K = 0; K < Markers.size(); ++K) {
        const QString Name = Markers[K]->series()->name();
        Markers[K]->setLabel(K + 1 < Markers.size() ? Name + Apart : Name);
    }
}
