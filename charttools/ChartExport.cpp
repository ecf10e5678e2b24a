// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExport.h"

#include "ExportWorkarounds.h"
#include "GrowthTexts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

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
    return {WithSvgSizeAndFonts(Buffer.data(), *Chart.chart(), Shown), std::nullopt};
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
