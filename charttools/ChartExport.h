// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthModel.h"
#include "TChart.h"

#include <QByteArray>
#include <QString>

#include <optional>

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

// The file's bytes, or the reason they could not be made.
struct TExported {
    QByteArray Bytes;
    std::optional<QString> Error;
};

// The chart as a PNG image at the screen's pixel ratio.
TExported ChartPng(TChart& Chart);
// The chart as an SVG drawing that opens at the chart's size in logical pixels,
// its texts in the font the screen used, with a generic fallback.
TExported ChartSvg(TChart& Chart);

// Each makes the file and saves it whole; none on success, or why it failed.
std::optional<QString> SaveCsv(const QString& Path, const TGrowthModel& Growth);
std::optional<QString> SavePng(const QString& Path, TChart& Chart);
std::optional<QString> SaveSvg(const QString& Path, TChart& Chart);
