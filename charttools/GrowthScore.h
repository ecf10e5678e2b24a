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

// The playhead of a replay: it goes from one n towards another, crossing the
// span in view in a given time, wherever it starts; a span of nothing (one n
// in view) takes that time as one n's worth. The picture moves it by the
// clock, the sound by its frames, each its own from the same start: the sound
// is made ahead of the ear, by its buffer.
class TPlayhead {
public:
    TPlayhead() = default;
    // From FromN towards EndAtN, crossing SpanN in DurationMs.
    TPlayhead(double FromN, double EndAtN, double SpanN, int DurationMs);

    // The pace from now on: the span in DurationMs.
    void SetDurationMs(int DurationMs);
    // Moves the head on by Ms, to the end at most.
    void Advance(double Ms);

    double N() const { return HeadN; }
    double EndN() const { return ToN; }
    double Span() const { return SpanInView; }
    bool Forward() const { return Forwards; }
    bool AtEnd() const { return HeadN == ToN; }

private:
    double HeadN = 0.0;
    double ToN = 0.0;
    double SpanInView = 0.0;
    bool Forwards = true;
    double NPerMs = 0.0; // going the play's way
};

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
    TPlayhead Head;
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
