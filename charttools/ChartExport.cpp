// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExport.h"

#include "ExportWorkarounds.h"
#include "GrowthTexts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QImage>
#include <QLegend>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// Why the last write or flush of File failed. A write that takes only part of
// what it is given sets no error; what remains then is the likeliest cause.
QString WriteFailure(const QSaveFile& File) {
    return File.error() == QFileDevice::NoError
               ? QCoreApplication::translate(
                     "ChartExport", "Not every byte could be written; the disk may be full.")
               : File.errorString();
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
    const QRect Shown = Chart.viewport()->rect();
    RenderWithCurvesClipped(*Chart.chart(), Painter, Shown.size(),
                            Chart.mapToScene(Shown).boundingRect());
}

QSize PngPixels(const TChart& Chart, TPngSize Size) {
    const QSize Shown = Chart.viewport()->size() * Chart.devicePixelRatioF();
    switch (Size) {
    case TPngSize::AsShown:
        return Shown;
    case TPngSize::Twice:
        return Shown * 2;
    case TPngSize::Slides:
        return SlidePixels;
    }
    return Shown;
}

namespace {

// Font at Factor times its size, in points or in pixels as it is given.
QFont Enlarged(QFont Font, double Factor) {
    if (Font.pointSizeF() > 0) {
        Font.setPointSizeF(Font.pointSizeF() * Factor);
    } else if (Font.pixelSize() > 0) {
        Font.setPixelSize(std::max(1, qRound(Font.pixelSize() * Factor)));
    }
    return Font;
}

// Pen Factor times as wide; a cosmetic pen of width 0 is drawn a pixel wide.
QPen Widened(QPen Pen, double Factor) {
    Pen.setWidthF(std::max(1.0, Pen.widthF()) * Factor);
    return Pen;
}

} // namespace

TPictureLayout::TPictureLayout(TChart& Chart, const QSizeF& Size)
    : Shown(Chart), WasSize(Chart.chart()->size()), WasPenScale(Chart.PenScale()) {
    const QSizeF View = Chart.viewport()->size();
    Factor =
        View.isEmpty() ? 1.0 : std::min(Size.width() / View.width(), Size.height() / View.height());
    QChart* Picture = Chart.chart();
    WasTitle = Picture->titleFont();
    WasLegend = Picture->legend()->font();
    Picture->setTitleFont(Enlarged(WasTitle, Factor));
    Picture->legend()->setFont(Enlarged(WasLegend, Factor));
    for (QAbstractAxis* Axis : Picture->axes()) {
        WasAxes.push_back({Axis, Axis->labelsFont(), Axis->titleFont(), Axis->linePen(),
                           Axis->gridLinePen(), Axis->minorGridLinePen()});
        Axis->setLabelsFont(Enlarged(Axis->labelsFont(), Factor));
        Axis->setTitleFont(Enlarged(Axis->titleFont(), Factor));
        Axis->setLinePen(Widened(Axis->linePen(), Factor));
        Axis->setGridLinePen(Widened(Axis->gridLinePen(), Factor));
        Axis->setMinorGridLinePen(Widened(Axis->minorGridLinePen(), Factor));
    }
    // The curves' pens and the margins, which hold the log axis' last label
    // in the labels' new font.
    Chart.SetPenScale(WasPenScale * Factor);
    Picture->resize(Size);
    LayOut();
}

TPictureLayout::~TPictureLayout() {
    QChart* Picture = Shown.chart();
    Picture->setTitleFont(WasTitle);
    Picture->legend()->setFont(WasLegend);
    for (const TAxisLooks& Was : WasAxes) {
        Was.Axis->setLabelsFont(Was.Labels);
        Was.Axis->setTitleFont(Was.Title);
        Was.Axis->setLinePen(Was.Line);
        Was.Axis->setGridLinePen(Was.Grid);
        Was.Axis->setMinorGridLinePen(Was.MinorGrid);
    }
    Shown.SetPenScale(WasPenScale);
    Picture->resize(WasSize);
    LayOut();
}

void TPictureLayout::LayOut() {
    QGraphicsLayout* Layout = Shown.chart()->layout();
    Layout->invalidate();
    Layout->activate();
}

QRectF TPictureLayout::Source() const {
    const QChart* Picture = Shown.chart();
    return Picture->mapRectToScene(QRectF(QPointF(0, 0), Picture->size()));
}

TExported ChartPng(TChart& Chart, TPngSize Size) {
    const QWidget* Viewport = Chart.viewport();
    const qreal Ratio = Chart.devicePixelRatioF();
    const QSize Pixels = PngPixels(Chart, Size);
    QImage Image(Pixels, QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Viewport->palette().color(Viewport->backgroundRole()));
    QPainter Painter(&Image);
    if (Size == TPngSize::AsShown) {
        PaintChart(Chart, Painter);
    } else {
        const QSizeF Logical = QSizeF(Pixels) / Ratio;
        const TPictureLayout Larger(Chart, Logical);
        RenderWithCurvesClipped(*Chart.chart(), Painter, Logical, Larger.Source());
    }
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
    return {WithSvgSizeAndFonts(Buffer.data(), *Chart.chart(), Shown), std::nullopt};
}

namespace {

std::optional<QString> SaveExported(const QString& Path, const TExported& File) {
    return File.Error ? File.Error : SaveWhole(Path, File.Bytes);
}

} // namespace

std::optional<QString> SaveCsv(const QString& Path, const TGrowthModel& Growth) {
    return SaveWhole(Path, Growth.TableText(QLatin1Char(',')).toUtf8());
}

std::optional<QString> SavePng(const QString& Path, TChart& Chart, TPngSize Size) {
    return SaveExported(Path, ChartPng(Chart, Size));
}

std::optional<QString> SaveSvg(const QString& Path, TChart& Chart) {
    return SaveExported(Path, ChartSvg(Chart));
}
