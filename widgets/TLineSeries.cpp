// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLineSeries.h"

#include <QPen>

#include <algorithm>
#include <utility>

namespace {

// Half a pixel, in pixels.
constexpr double HalfPixel = 0.5;
// The wide dashes' width: even, so that the legend's key, which Qt Charts
// centres on a pixel's edge, covers whole pixels; and twice the solid line's,
// so that the two keys tell the lines apart by more than colour, while the
// solid line over the dashes still shows.
constexpr double ReferenceWidth = 4.0;
// The solid line's width: two pixels, so that its anti-aliased edges leave
// pixels in full colour at its core.
constexpr double MovesWidth = 2.0;

// The legend draws its key from half a pixel into a pixel: a gap of half a
// pixel first starts the key's dash on a whole pixel, in full colour, not in
// a pale column of anti-aliasing. (On the curve, it is not seen.) The
// pattern is in widths, so the offset follows Pen's width.
void AlignDashes(QPen& Pen) {
    const QList<qreal> Pattern = Pen.dashPattern();
    Pen.setDashOffset(Pattern.at(0) + Pattern.at(1) - HalfPixel / Pen.widthF());
}

} // namespace

TLineSeries::TLineSeries(const QString& Name, const QColor& SeriesColor, TStroke Stroke,
                         QObject* Parent)
    : QObject(Parent), SeriesName(Name), SeriesColour(SeriesColor), LineStroke(Stroke),
      StrokeWidth(Stroke == TStroke::WideDashes ? ReferenceWidth : MovesWidth),
      Drawing(new QLineSeries(this)),
      Over(Stroke == TStroke::WideDashes ? new QLineSeries(this) : nullptr) {
    Drawing->setName(Name);
    if (!Over.isNull()) {
        Over->setName(Name);
        Over->setPointsVisible(false);
        Over->setPointLabelsVisible(false);
    }
    QPen Pen(SeriesColor);
    Pen.setWidthF(StrokeWidth);
    if (Stroke == TStroke::WideDashes) {
        // Dashes of 5 pixels, 3 apart (a pattern is in widths): long enough
        // to tell from the pixel steps of a steep solid line, short enough
        // that the legend's key, about as long as its text is high, shows
        // two of them, and the solid line under them shows between.
        Pen.setDashPattern({5.0 / ReferenceWidth, 3.0 / ReferenceWidth});
        Pen.setCapStyle(Qt::FlatCap);
        AlignDashes(Pen);
    }
    SetPen(Pen);
    Drawing->setPointsVisible(false);
    Drawing->setPointLabelsVisible(false);
}

QColor TLineSeries::Shade() const {
    return Drawing.isNull() ? SeriesColour : Drawing->pen().color();
}

void TLineSeries::SetShade(const QColor& Shade) {
    if (!Drawing.isNull() && Drawing->pen().color() != Shade) {
        QPen Pen = Drawing->pen();
        Pen.setColor(Shade);
        SetPen(Pen);
    }
}

void TLineSeries::SetPenScale(double Scale) {
    if (!Drawing.isNull() && !qFuzzyCompare(Drawing->pen().widthF(), StrokeWidth * Scale)) {
        QPen Pen = Drawing->pen();
        Pen.setWidthF(StrokeWidth * Scale);
        if (LineStroke == TStroke::WideDashes) {
            AlignDashes(Pen);
        }
        SetPen(Pen);
    }
}

void TLineSeries::SetPen(const QPen& Pen) {
    for (QLineSeries* Line : {Drawing.data(), Over.data()}) {
        if (Line != nullptr) {
            Line->setPen(Pen);
        }
    }
}

void TLineSeries::AddXY(double X, double Y) {
    int Index = Count();
    if (Index == 0 || PointList.back().x() <= X) {
        PointList.append(QPointF(X, Y));
    } else {
        // After all points with an x not above X, as an ascending order keeps them.
        const auto Place =
            std::upper_bound(PointList.begin(), PointList.end(), X,
                             [](double Key, const QPointF& P) { return Key < P.x(); });
        Index = static_cast<int>(Place - PointList.begin());
        PointList.insert(Index, QPointF(X, Y));
    }
    DrawingBehind = true;
    emit PointAdded(Index);
}

void TLineSeries::Clear() {
    PointList.clear();
    DrawingBehind = true;
    emit Cleared();
}

void TLineSeries::SetShownAs(TShownAs ShownAs, const QString& Legend) {
    DrawnAs = std::move(ShownAs);
    DrawnLegend = Legend;
    for (QLineSeries* Line : {Drawing.data(), Over.data()}) {
        if (Line != nullptr) {
            Line->setName(this->Legend());
        }
    }
    DrawingBehind = true;
    emit ShownAsChanged();
}

std::optional<QPointF> TLineSeries::ShownPoint(int Index) const {
    if (Index < 0 || Index >= Count()) {
        return std::nullopt;
    }
    return DrawnAs ? DrawnAs(Index) : std::optional<QPointF>(PointList.at(Index));
}

void TLineSeries::ShowPoints() {
    if (!DrawingBehind) {
        return;
    }
    DrawingBehind = false;
    if (!Drawing.isNull()) {
        // One replace redraws the line once, however many points changed.
        QList<QPointF> Drawn;
        if (!DrawnAs) {
            Drawn = PointList;
        } else {
            Drawn.reserve(PointList.size());
            for (int K = 0; K < Count(); ++K) {
                if (const auto At = DrawnAs(K)) {
                    Drawn.append(*At);
                }
            }
        }
        if (!Over.isNull()) {
            Over->replace(Drawn);
        }
        Drawing->replace(Drawn);
    }
    emit Shown();
}
