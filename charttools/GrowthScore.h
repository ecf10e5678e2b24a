// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundRender.h"
#include "ToneSynth.h"

#include <QPointF>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// A growth chart as an audio graph: its curves as drawn, heard as two voices
// (the moves bright, n·log2 n soft), with y as pitch and x as pan.
struct TSoundView {
    // Each voice's points as drawn, in order of x: [0] the moves, [1] n·log2 n
    // (the order of Tone::Voices).
    std::array<std::vector<QPointF>, 2> Points;
    // The axes' ranges as plotted.
    std::pair<double, double> X;
    std::pair<double, double> Y;
};

namespace GrowthScore {

// y over the y axis as pitch, linear in semitones from C3 to C6.
constexpr double LowHz = 130.8127826502993;
constexpr double Semitones = 36.0;
// x over the x axis as pan, from left to right.
constexpr double PanReach = 0.9;

double PitchHz(double Y, const TSoundView& View);
double PanAt(double X, const TSoundView& View);
// Where a voice's curve is at X, as drawn (straight between its points), or
// none outside its points.
std::optional<double> CurveAt(const std::vector<QPointF>& Points, double X);

} // namespace GrowthScore

// A play: the playhead goes from one n to another at a pace set by the span
// it crosses in a given time, and the voices sound the curves at the head,
// with a tick at every power of two it reaches.
class TGrowthPlay : public TSoundSource {
public:
    TGrowthPlay(TSoundView View, double FromN, double ToN, double SpanInView, int DurationMs);

    std::optional<Tone::TSoundAt> Next() override;
    // The pace from the next frame on: SpanInView in DurationMs.
    void SetDurationMs(int DurationMs);

private:
    TSoundView Drawn;
    double HeadN;
    double EndN;
    double Span;
    double StepN = 0.0; // per frame, going the play's way
    std::optional<double> NextPowerN;
    bool Ended = false;
};

// One note for the point at n, about 200 ms long.
class TGrowthNote : public TSoundSource {
public:
    static constexpr double Seconds = 0.2;
    TGrowthNote(const TSoundView& View, double N);
    std::optional<Tone::TSoundAt> Next() override;

private:
    Tone::TSoundAt Sound;
    int FramesLeft;
};
