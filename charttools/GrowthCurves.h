// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TLineSeries.h"
#include "ToneSynth.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What a curve of a growth chart stands for: a count a sweep measures, or a
// reference it is read against.
enum class TCurveRole { Measured, Reference };

// One curve of a growth chart, as every reader of its rows sees it: the
// model's column, the table's and the exports' headers, the screen reader's
// cells, the sound's voice and the legend all come from its description,
// and each reader goes through the list of them, not through names of its own.
struct TGrowthCurve {
    // The exports' header name, plain ASCII ("n_log2_n").
    QString Id;
    // The column's header in words, as a screen reader speaks it ("n log2 n").
    QString Name;
    TCurveRole Role = TCurveRole::Measured;
    // The legend's name and the pen it is drawn with: colour and dash.
    QString Legend;
    QColor Colour;
    TLineSeries::TStroke Stroke = TLineSeries::TStroke::Solid;
    // The voice that plays it: a measured count bright, a reference soft.
    Tone::TVoice Voice = Tone::TVoice::Bright;
    // The decimals a person reads in the data table (0: a whole number).
    int Decimals = 0;
    // What the help says of it, one sentence: the line as drawn and what it
    // is ("The red dashed line is n log2 n, the usual estimate."); none, none.
    QString Reading;
    // A curve that no series of the window writes: its value at a size n,
    // filled in as each row comes, and drawn by a series the growth chart
    // makes for it. Empty for a curve a series writes.
    std::function<double(double N)> OfN;
};

// The colours of the design's curves: the reference red and the measured
// moves green, as designed, in the shades of Okabe and Ito's palette that
// eyes without the red or the green cone still tell apart (vermillion,
// bluish green). A chart draws each in a shade that stands out from its
// panel (see SeriesShade).
QColor ReferenceCurveColour();
QColor MovesCurveColour();

// The design's two curves, in the order of their columns: n·log2 n, which
// Reference draws, and the measured moves, which Moves draws (their legend
// and pen are the series'). Their headers are the growth model's texts.
std::vector<TGrowthCurve> DesignCurves(const TLineSeries* Reference, const TLineSeries* Moves);

// The help's sentences on Curves: the measured ones first, then the
// references they are held against, each in the list's order.
QStringList CurveReadings(const std::vector<TGrowthCurve>& Curves);
