// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthCurves.h"

#include <QCoreApplication>

namespace {

// Describes the two design curves and orders the help's sentences about them. DesignCurves sets
// what is fixed for each curve, then Drawn copies legend, colour and stroke from its series, which
// must not be null; a later change to the series does not reach the description.
TGrowthCurve Drawn(const TLineSeries* Series, TGrowthCurve Curve) {
    Curve.Legend = Series->Name();
    Curve.Colour = Series->Colour();
    Curve.Stroke = Series->Stroke();
    return Curve;
}

} // namespace

QColor ReferenceCurveColour() {
    return {0xd5, 0x5e, 0x00};
}

QColor MovesCurveColour() {
    return {0x00, 0x64, 0x48};
}

std::vector<TGrowthCurve> DesignCurves(const TLineSeries* Reference, const TLineSeries* Moves) {
    TGrowthCurve Bound;
    Bound.Id = QStringLiteral("n_log2_n");
    Bound.Name = QCoreApplication::translate("TGrowthModel", "n log2 n");
    Bound.Role = TCurveRole::Reference;
    Bound.Voice = Tone::TVoice::Soft;
    Bound.Decimals = 2;
    // The context string is part of the key a translation is looked up by, so changing it or the
    // text loses the translation.
    Bound.Reading = QCoreApplication::translate(
        "THelpWindow", "The red dashed line is n log2 n, the usual estimate.");
    TGrowthCurve Count;
    Count.Id = QStringLiteral("moves");
    Count.Name = QCoreApplication::translate("TGrowthModel", "moves");
    Count.Role = TCurveRole::Measured;
    Count.Voice = Tone::TVoice::Bright;
    Count.Decimals = 0;
    Count.Reading = QCoreApplication::translate(
        "THelpWindow", "The green solid line is the moves, counted for each n.");
    return {Drawn(Reference, std::move(Bound)), Drawn(Moves, std::move(Count))};
}

QStringList CurveReadings(const std::vector<TGrowthCurve>& Curves) {
    QStringList Readings;
    // One pass per role: DesignCurves lists the reference first, yet the moves' sentence comes out
    // ahead of it.
    for (const TCurveRole Role : {TCurveRole::Measured, TCurveRole::Reference}) {
        for (const TGrowthCurve& Curve : Curves) {
            if (Curve.Role == Role && !Curve.Reading.isEmpty()) {
                Readings << Curve.Reading;
            }
        }
    }
    return Readings;
}
