// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExport.h"

#include "GrowthTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QLegend>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <array>
#include <utility>
#include <vector>

namespace {

// Why the last write or flush of File failed. A write that takes only part of
// what it is given sets no error; what remains then is the likeliest cause.
QString WriteFailure(const QSaveFile& File) {
    return File.error() == QFileDevice::NoError
               ? QCoreApplication::translate(
                     "ChartExport", "Not every byte could be written; the disk may be full.")
               : File.errorString();
}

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
// Origin, cut off at Plot.
void DrawCurve(QPainter& Painter, QChart& View, QXYSeries& Series, const QPointF& Origin,
               const QRectF& Plot) {
    QPolygonF Run;
    const auto EndRun = [&] {
        if (Run.size() > 1) {
            Painter.drawPolyline(Run);
        }
        Run.clear();
    };
    std::optional<QPointF> Last;
    for (const QPointF& Value : Series.points()) {
        const QPointF At = View.mapToScene(View.mapToPosition(Value, &Series)) - Origin;
        if (Last) {
            if (const auto Inside = Clipped(QLineF(*Last, At), Plot)) {
                if (Run.isEmpty() || Run.back() != Inside->p1()) {
                    EndRun();
                    Run.append(Inside->p1());
                }
                Run.append(Inside->p2());
            } else {
                EndRun();
            }
        }
        Last = At;
    }
    EndRun();
}

// Two steps over what QSvgGenerator wrote. It declares the size in
// millimetres, rounded to six digits, which a viewer may open a pixel larger:
// the size becomes Shown, in pixels. And it names only a font's first family,
// which need not exist where the drawing is shown: each font becomes the
// family the screen really used, with a generic one after it.
QByteArray Finished(const QByteArray& Generated, QChart& View, const QSize& Shown) {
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

} // namespace

std::optional<QString> SaveWhole(const QString& Path, const QByteArray& Bytes) {
    QSaveFile File(Path);
    // Unbuffered, so that each write reaches the file at once and says how
    // much of it did.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return File.errorString();
    }
    const auto Fail = [&File](const QString& Reason) {
        File.cancelWriting(); // the old file stays; the temporary one goes with File
        return Reason;
    };
    // A write may take only part of what it is given (a full disk, a limit on
    // the file's size); writing the rest then fails with the system's reason.
    qint64 Done = 0;
    while (Done < Bytes.size()) {
        const qint64 Written = File.write(Bytes.constData() + Done, Bytes.size() - Done);
        if (Written <= 0) {
            return Fail(WriteFailure(File));
        }
        Done += Written;
    }
    if (!File.flush()) {
        return Fail(WriteFailure(File));
    }
    if (!File.commit()) {
        return File.errorString();
    }
    return std::nullopt;
}

void PaintChart(TChart& Chart, QPainter& Painter) {
    QChart& View = *Chart.chart();
    const QRect Shown = Chart.viewport()->rect();
    const QRectF Source = Chart.mapToScene(Shown).boundingRect();
    // The scene without its curves first: a device that ignores clipping would
    // show the chart's own drawing of them across the axes and the legend.
    std::vector<std::pair<QXYSeries*, qreal>> Curves;
    for (QAbstractSeries* Series : View.series()) {
        if (Series->isVisible()) {
            Curves.emplace_back(static_cast<QXYSeries*>(Series), Series->opacity());
            Series->setOpacity(0.0);
        }
    }
    Chart.scene()->render(&Painter, QRectF(QPointF(0, 0), Shown.size()), Source);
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

TExported ChartPng(TChart& Chart) {
    const QWidget* Viewport = Chart.viewport();
    const qreal Ratio = Chart.devicePixelRatioF();
    QImage Image(Viewport->size() * Ratio, QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Viewport->palette().color(Viewport->backgroundRole()));
    QPainter Painter(&Image);
    PaintChart(Chart, Painter);
    Painter.end();
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    if (!Image.save(&Buffer, "PNG")) {
        return {{}, QCoreApplication::translate("ChartExport", "The image could not be encoded.")};
    }
    return {Buffer.data(), std::nullopt};
}

TExported ChartSvg(TChart& Chart) {
    const QSize Shown = Chart.viewport()->size();
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Buffer);
    // Texts at the size the screen gives them, in proportion to the chart.
    Svg.setResolution(Chart.logicalDpiX());
    Svg.setSize(Shown);
    Svg.setViewBox(QRect(QPoint(0, 0), Shown));
    Svg.setTitle(QStringLiteral("sortgrowth"));
    QPainter Painter;
    if (!Painter.begin(&Svg)) {
        return {{}, QCoreApplication::translate("ChartExport", "The image could not be drawn.")};
    }
    PaintChart(Chart, Painter);
    Painter.end();
    return {Finished(Buffer.data(), *Chart.chart(), Shown), std::nullopt};
}

namespace {

std::optional<QString> SaveExported(const QString& Path, const TExported& File) {
    return File.Error ? File.Error : SaveWhole(Path, File.Bytes);
}

} // namespace

std::optional<QString> SaveCsv(const QString& Path, const TGrowthModel& Growth) {
    return SaveWhole(Path, GrowthTableText(Growth.AllRows(), QLatin1Char(',')).toUtf8());
}

std::optional<QString> SavePng(const QString& Path, TChart& Chart) {
    return SaveExported(Path, ChartPng(Chart));
}

std::optional<QString> SaveSvg(const QString& Path, TChart& Chart) {
    return SaveExported(Path, ChartSvg(Chart));
}
