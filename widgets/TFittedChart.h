// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AxisScale.h"
#include "TChartNavigator.h"
#include "TLineSeries.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsTextItem>
#include <QPalette>
#include <QValueAxis>

#include <functional>
#include <utility>
#include <vector>

// How the series' views draw their points, as whatever makes those views
// says (see TFittedChart::ReadScalesFrom): the chart only fits and labels
// its axes to match.
struct TDrawnScales {
    // The x values drawn are log2 of a count.
    bool Log2X = false;
    // The y axis is fitted to the drawn values' range (FitRange), not from 0.
    bool YFromData = false;
};

// The picture of a TChart: the chart titled "TChart", its pair of value axes
// shared by its series, the axes' fitting to the points as drawn and the log2
// axis' labels. Each axis runs from 0 to a round bound just above its largest
// value (or, for a y axis fitted to the data, between round bounds about the
// drawn values); with no data they show 0..10. A change of range it did not
// make itself is the user's zoom or pan: the axes then stay where the user
// put them until ResetZoom.
class TFittedChart : public QChart {
    Q_OBJECT

public:
    // Where zoom and pan may go: the fitted view, never beyond it, and never
    // narrower than MinWholeSpan on a whole-number axis or MinSpanShare of the
    // fitted span on another.
    static constexpr double MinWholeSpan = 4.0;
    static constexpr double MinSpanShare = 1e-4;

    TFittedChart();

    // Draws Series against the axes, over the series added before it (and a
    // dashed one once more over all of them, see TLineSeries::Overlay), in a
    // shade that stands out from Colours' panel.
    void AddSeries(TLineSeries* Series, const QPalette& Colours);
    const std::vector<TLineSeries*>& Series() const { return SeriesList; }

    QValueAxis* AxisX() const { return XAxis; }
    QValueAxis* AxisY() const { return YAxis; }
    // The axis that shows the counts' labels on the log2 scale; hidden outside it.
    QCategoryAxis* Log2AxisX() const { return PowerAxis; }

    // Where the series' views say how they draw; until set, plainly. Read at
    // each fitting; ShowScales shows a change of the log2 scale.
    void ReadScalesFrom(std::function<TDrawnScales()> Source);
    TDrawnScales Scales() const { return ScalesOf ? ScalesOf() : TDrawnScales{}; }
    // The x axis as the scales now say: on the log2 scale, AxisX hides and
    // Log2AxisX, which keeps its range, shows the counts, with ticks and
    // labels at the powers of two, 2^k at x = k (a view that holds fewer than
    // two powers of two is labelled at round counts instead, see Log2Ticks),
    // fitted from x = 0 (a count of 1) to the first whole x at or above the
    // largest one, the next power of two. AxisX stays the axis zoomed,
    // panned and read, in x.
    void ShowScales();

    // The x values are whole numbers (a count): the x axis shows whole ticks only.
    void SetWholeX(bool On) { WholeX = On; }
    // While held, the axes stay as they are, whatever is drawn.
    void HoldAxes(bool On) { Held = On; }
    bool AxesHeld() const { return Held; }

    QRectF FittedView() const;
    // Where zoom and pan may go (see FittedView).
    TChartNavigator::TLimits ViewLimits() const;
    // Whether the user has zoomed or moved the view away from the fitted one.
    bool Zoomed() const { return UserView; }
    // Fits the axes to the points as drawn.
    void Fit();
    // Back to the fitted view.
    void ResetZoom();

    // Lines and margins drawn Scale times as wide as designed.
    void SetPenScale(double Scale);
    double PenScale() const { return PenWidthScale; }
    // How much larger than the axes' labels the titles and the legend are
    // set (to whole pixels), so that only the ticks' numbers, the least of
    // the chart's texts, are at the window's text size: 9 pt, 10.5 pt.
    static constexpr double TitleLarger = 7.0 / 6.0;
    // The texts, which as scene items do not follow a widget's font: the
    // axes' labels in Font, the titles and the legend TitleLarger times as
    // large.
    void SetTextFont(const QFont& Font);
    // A caption under the legend, in the texts' font, as wide as the chart
    // and as many lines high as it needs; none while Text is empty.
    void SetCaption(const QString& Text);
    QString Caption() const;
    // Where the caption stands, in the chart's coordinates; empty while none.
    QRectF CaptionRect() const;

    // The chart in Colours (ColourChart); the series keep their own colours
    // where they stand out from the panel, else take a shade that does.
    void ApplyPalette(const QPalette& Colours);

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* Event) override;

signals:
    // The user zoomed or panned the view away from the fitted one, or it is
    // fitted again (see Zoomed).
    void ZoomedChanged(bool On);

private:
    std::pair<TAxisScale, TAxisScale> FittedScales() const;
    void SetScale(QValueAxis* Axis, const TAxisScale& Scale);
    void AxisRangeChanged(QValueAxis* Axis);
    void SetUserView(bool On);
    // Draws Drawing against the axes.
    void AttachAxes(QLineSeries* Drawing);
    // The log2 axis' labels for the x range shown.
    void ShowLog2Labels();
    // The margins round the chart at the pen scale, with room beyond the
    // plot for the log2 axis' last label, in the labels' font.
    void FitMargins();
    // The legend's entries, each its series' name, set apart.
    void SpaceLegend();
    // The caption's lines as wide as the chart, at its foot.
    void PlaceCaption();

    QValueAxis* XAxis;                    // owned by the chart
    QValueAxis* YAxis;                    // owned by the chart
    QCategoryAxis* PowerAxis;             // owned by the chart
    QGraphicsTextItem* CaptionText;       // owned by the chart
    std::vector<TLineSeries*> SeriesList; // owned by the chart's view
    std::function<TDrawnScales()> ScalesOf;
    bool Fitting = false; // the axes are being set by the chart itself
    bool UserView = false;
    bool WholeX = false;
    bool Held = false;
    double PenWidthScale = 1.0;
};
