// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthModel.h"
#include "TChart.h"

#include <QByteArray>
#include <QFont>
#include <QPen>
#include <QSize>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QPainter;

// Saving a growth chart's data and pictures. Every file is first made whole in
// memory, then written in one checked piece: it replaces the file at its path
// only once every byte has reached the disk, and otherwise leaves the old file
// as it was and nothing beside it.

// Writes Bytes to Path as described above. None on success, or the reason it
// failed, in words the user can act on.
std::optional<QString> SaveWhole(const QString& Path, const QByteArray& Bytes);

// Paints what Chart shows in its viewport into Painter, at the viewport's size:
// the chart and its data, without the view's own focus frame or marker. The
// curves are clipped to the plot area by their geometry, so that even a device
// that ignores clipping (the SVG generator of Qt 6.4) shows them as the screen does.
void PaintChart(TChart& Chart, QPainter& Painter);

// The sizes a PNG of a chart is made at: the chart as shown (its viewport,
// at the screen's pixel ratio), twice that, or for a slide of 1920 × 1080.
enum class TPngSize { AsShown, Twice, Slides };
inline constexpr QSize SlidePixels(1920, 1080);
// The PNG's size in pixels for Chart as it is shown now.
QSize PngPixels(const TChart& Chart, TPngSize Size);

// While it lives, Chart's picture (its scene; the view stays as it was) is
// laid out at Size, in logical pixels, with its texts and pens Larger times
// as large as shown: the largest that the chart as shown, so enlarged, fits
// in Size. Its shape may differ from the chart's on the screen. Drawn from
// Source() in the meantime, it is the chart drawn anew at that size, not a
// picture of it enlarged. Once it goes, the picture is laid out as shown
// again. No event may be handled meanwhile: the view would show it.
class TPictureLayout {
public:
    TPictureLayout(TChart& Chart, const QSizeF& Size);
    ~TPictureLayout();
    TPictureLayout(const TPictureLayout&) = delete;
    TPictureLayout& operator=(const TPictureLayout&) = delete;

    double Larger() const { return Factor; }
    // The part of Chart's scene the picture is drawn from.
    QRectF Source() const;

private:
    // Lays the chart out now, at its size and fonts as they are.
    void LayOut();

    TChart& Shown;
    double Factor;
    QSizeF WasSize;
    double WasPenScale;
    QFont WasTitle;
    QFont WasLegend;
    // Each axis' label and title fonts and its line and grid pens.
    struct TAxisLooks {
        QAbstractAxis* Axis;
        QFont Labels;
        QFont Title;
        QPen Line;
        QPen Grid;
        QPen MinorGrid;
    };
    std::vector<TAxisLooks> WasAxes;
};

// The file's bytes, or the reason they could not be made.
struct TExported {
    QByteArray Bytes;
    std::optional<QString> Error;
};

// The chart as a PNG image at the screen's pixel ratio: as shown, or drawn
// anew at a larger size (see TPictureLayout), of PngPixels(Chart, Size).
TExported ChartPng(TChart& Chart, TPngSize Size = TPngSize::AsShown);
// The chart as an SVG drawing that opens at the chart's size in logical pixels,
// its texts in the font the screen used, with a generic fallback.
TExported ChartSvg(TChart& Chart);

// Each makes the file and saves it whole; none on success, or why it failed.
std::optional<QString> SaveCsv(const QString& Path, const TGrowthModel& Growth);
std::optional<QString> SavePng(const QString& Path, TChart& Chart,
                               TPngSize Size = TPngSize::AsShown);
std::optional<QString> SaveSvg(const QString& Path, TChart& Chart);
