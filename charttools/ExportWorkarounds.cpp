// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportWorkarounds.h"

#include <QFontInfo>
#include <QGraphicsScene>
#include <QLegend>
#include <QPainter>
#include <QRegularExpression>
#include <QXYSeries>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Segment clipped to Rect (Liang and Barsky), or none when no part of it is inside.
std::optional<QLineF> Clipped(const QLineF& Segment, const QRectF& Rect) {
    const double Dx = Segment.dx();
    const double Dy = Segment.dy();
    double From = 0.0;
    double To = 1.0;
    // Each edge as p·t <= q for the points p1 + t·(p2 − p1) inside it.
    const std::array<std::pair<double, double>, 4> Edges{{{-Dx, Segment.x1() - Rect.left()},
                                                          {Dx, Rect.right() - Segment.x1()},
                                                          {-Dy, Segment.y1() - Rect.top()},
                                                          {Dy, Rect.bottom() - Segment.y1()}}};
    for (const auto& [P, Q] : Edges) {
        if (P == 0.0) {
            if (Q < 0.0) {
                return std::nullopt; // parallel to the edge, and outside it
            }
            continue;
        }
        const double T = Q / P;
        if (P < 0.0) {
            From = std::max(From, T);
        } else {
            To = std::min(To, T);
        }
        if (From > To) {
            return std::nullopt;
        }
    }
    return QLineF(Segment.pointAt(From), Segment.pointAt(To));
}

// Draws Series as the chart draws it, in the chart's scene coordinates less
// Origin, cut off at Plot. The chart strokes the whole line as one path, so a
// dashed pen's dashes run on from its first point: each part drawn here
// starts its dashes where that path is at its start.
void DrawCurve(QPainter& Painter, QChart& View, QXYSeries& Series, const QPointF& Origin,
               const QRectF& Plot) {
    QPen Pen = Painter.pen();
    const double DashUnit = Pen.widthF() > 0.0 ? Pen.widthF() : 1.0;
    QPolygonF Run;
    double RunFrom = 0.0; // how far along the whole line the run starts
    const auto EndRun = [&] {
        if (Run.size() > 1) {
            Pen.setDashOffset(RunFrom / DashUnit);
            Painter.setPen(Pen);
            Painter.drawPolyline(Run);
        }
        Run.clear();
    };
    std::optional<QPointF> Last;
    double Along = 0.0; // the whole line's length up to Last
    for (const QPointF& Value : Series.points()) {
        const QPointF At = View.mapToScene(View.mapToPosition(Value, &Series)) - Origin;
        if (Last) {
            if (const auto Inside = Clipped(QLineF(*Last, At), Plot)) {
                if (Run.isEmpty() || Run.back() != Inside->p1()) {
                    EndRun();
                    Run.append(Inside->p1());
                    RunFrom = Along + QLineF(*Last, Inside->p1()).length();
                }
                Run.append(Inside->p2());
            } else {
                EndRun();
            }
            Along += QLineF(*Last, At).length();
        }
        Last = At;
    }
    EndRun();
}

} // namespace

QByteArray WithSvgSizeAndFonts(const QByteArray& Generated, QChart& View, const QSize& Shown) {
    QString Svg = QString::fromUtf8(Generated);
    Svg.replace(
        QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
        QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(Shown.width()).arg(Shown.height()));
    std::vector<QFont> Fonts{View.titleFont(), View.legend()->font()};
    for (const QAbstractAxis* Axis : View.axes()) {
        Fonts.push_back(Axis->labelsFont());
        Fonts.push_back(Axis->titleFont());
    }
    for (const QFont& Font : Fonts) {
        Svg.replace(QStringLiteral("font-family=\"%1\"").arg(Font.family().toHtmlEscaped()),
                    QStringLiteral("font-family=\"'%1', sans-serif\"")
                        .arg(QFontInfo(Font).family().toHtmlEscaped()));
    }
    return Svg.toUtf8();
}

void RenderWithCurvesClipped(QChart& View, QPainter& Painter, const QSizeF& Shown,
                             const QRectF& Source) {
    // The scene without its curves first: a device that ignores clipping would
    // show the chart's own drawing of them across the axes and the legend.
    std::vector<std::pair<QXYSeries*, qreal>> Curves;
    for (QAbstractSeries* Series : View.series()) {
        if (Series->isVisible()) {
            Curves.emplace_back(static_cast<QXYSeries*>(Series), Series->opacity());
            Series->setOpacity(0.0);
        }
    }
    View.scene()->render(&Painter, QRectF(QPointF(0, 0), Shown), Source);
    for (const auto& [Series, Opacity] : Curves) {
        Series->setOpacity(Opacity);
    }
    const QRectF Plot = View.mapRectToScene(View.plotArea()).translated(-Source.topLeft());
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [Series, Opacity] : Curves) {
        Painter.setPen(Series->pen());
        Painter.setOpacity(Opacity);
        DrawCurve(Painter, View, *Series, Source.topLeft(), Plot);
    }
    Painter.restore();
}
