// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthCurves.h"
#include "NScale.h"
#include "SoundRender.h"
#include "ToneSynth.h"

#include <QPointF>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// One curve of a growth chart as it is heard: the voice that plays it, what
// it stands for (a replay's passes play the references and the measured
// counts apart), and its points as drawn, in order of x.
struct TSoundCurve {
    Tone::TVoice Voice = Tone::TVoice::Bright;
    TCurveRole Role = TCurveRole::Measured;
    std::vector<QPointF> Points;
};

// A growth chart as an audio graph: its curves as drawn, each heard in its
// voice (the moves bright, n·log2 n soft), with y as pitch and x as pan.
struct TSoundView {
    // The curves heard, in the order of the chart's curves. Where two curves
    // have one voice, the voice plays the first that sounds at a point.
    std::vector<TSoundCurve> Curves;
    // The axes' ranges as plotted.
    std::pair<double, double> X;
    std::pair<double, double> Y;
    // How n stands on x, as the curves are drawn (log2 n on the log scale
    // for n, else n).
    TNScale Scale;
};

namespace GrowthScore {

// y over the y axis as pitch, linear in semitones from C3 to C6.
constexpr double LowHz = 130.8127826502993;
constexpr double Semitones = 36.0;
// x over the x axis as pan, from left to right.
constexpr double PanReach = 0.9;
// The gap's pass: the steady reference tone, C4, and the gap's pitch above
// it, the ratio moves ÷ n·log2 n in semitones linear from unison at a ratio
// of 1 to GapSemitones at the largest ratio in view.
constexpr double GapReferenceHz = LowHz * 2.0;
constexpr double GapSemitones = 24.0;

double PitchHz(double Y, const TSoundView& View);
double PanAt(double X, const TSoundView& View);
// Where a voice's curve is at X, as drawn (straight between its points), or
// none outside its points.
std::optional<double> CurveAt(const std::vector<QPointF>& Points, double X);
// The gap as heard: moves ÷ n·log2 n at each point of the moves' curve
// within the x axis' range where n·log2 n is above 0 (none at n = 1), in
// order of x.
std::vector<QPointF> GapPoints(const TSoundView& View);
// The gap's pitch for Ratio, where Largest is the largest ratio in view:
// the reference's at a ratio of 1 (and at or below it, where nothing lies
// above 1), an octave below it at most.
double GapHz(double Ratio, double Largest);

} // namespace GrowthScore

// How a play gives the two curves: together, in one pass, or one after the
// other, in two passes over the same range: n·log2 n alone, then the moves
// alone over it, with a pause between them in which the cue sounds.
enum class TVoiceOrder { Together, OneAfterTheOther };
// Whether a play one after the other ends with a third pass, the gap's: the
// ratio of the moves to n·log2 n as pitch against a steady reference tone,
// the two in unison at every power of two. Where the curves lie on each
// other (the plain view) the ear cannot tell them apart otherwise.
enum class TGapPass { Without, After };

// The playhead of a replay: in each pass it goes from one x towards another,
// in the x axis' units (n, or log2 n on the log scale), so at a steady pace
// across the screen, crossing the span in view in a given time, wherever it
// starts; a span of nothing (one n in view) takes that time as one unit's
// worth. The picture moves
// it by the clock, the sound by its frames, each its own from the same start:
// the sound is made ahead of the ear, by its buffer.
class TPlayhead {
public:
    // What a pass plays. Between two passes the head rests at the end of the
    // first for PauseMs, and Pass() is already the next.
    enum class TPass { Both, Reference, Moves, Gap };
    static constexpr double PauseMs = 800.0;

    TPlayhead() = default;
    // From FromX towards EndAtX, crossing Span in DurationMs, in Order, and
    // one after the other with the gap's pass after the two where Gap says so.
    TPlayhead(double FromX, double EndAtX, double Span, int DurationMs,
              TVoiceOrder Order = TVoiceOrder::Together, TGapPass Gap = TGapPass::Without);

    // The pace from now on: the span in DurationMs (the pause stays as it is).
    void SetDurationMs(int DurationMs);
    // Moves the head on by Ms, through the pause and into the next pass, to
    // the end of the last pass at most.
    void Advance(double Ms);
    // The same play with its head at AtX in the pass it is in, the play then
    // starting there if AtX lies before where it started; from a pause, the
    // next pass from where the play starts.
    TPlayhead ResumedAt(double AtX) const;

    double X() const { return HeadX; }
    // Where each pass starts and ends, and the span that sets the pace.
    double StartX() const { return StartAtX; }
    double EndX() const { return ToX; }
    double Span() const { return SpanInView; }
    bool Forward() const { return Forwards; }
    TVoiceOrder Order() const { return Voices; }
    // How many passes the play makes, one, two or three.
    std::size_t Passes() const { return PassTotal; }
    TPass Pass() const { return PassList.at(PassIndex); }
    bool Pausing() const { return PauseLeftMs > 0.0; }
    bool AtEnd() const { return HeadX == ToX && PassIndex + 1 == PassTotal && !Pausing(); }

private:
    double HeadX = 0.0;
    double StartAtX = 0.0;
    double ToX = 0.0;
    double SpanInView = 0.0;
    bool Forwards = true;
    double XPerMs = 0.0; // going the play's way
    TVoiceOrder Voices = TVoiceOrder::Together;
    std::array<TPass, 3> PassList{TPass::Both, TPass::Both, TPass::Both};
    std::size_t PassTotal = 1;
    std::size_t PassIndex = 0;
    double PauseLeftMs = 0.0;
};

// A play: the playhead goes from one x to another at a pace set by the span
// it crosses in a given time, once for both voices or once for each (and
// once more for the gap), and the voices of the pass sound the curves at the
// head, with a tick at every power of two of n it reaches and the cue in the
// pause between two passes.
class TGrowthPlay : public TSoundSource {
public:
    TGrowthPlay(TSoundView View, const TPlayhead& From);

    std::optional<Tone::TSoundAt> Next() override;
    // The pace from the next frame on: SpanInView in DurationMs.
    void SetDurationMs(int DurationMs);

private:
    // The first power of two the head reaches in its pass, at its start or after.
    void FindNextPower();
    // What the gap's pass sounds at X.
    Tone::TSoundAt GapAt(double X) const;

    TSoundView Drawn;
    // The gap's points and the largest ratio among them (1 with none).
    std::vector<QPointF> Gap;
    double LargestGap = 1.0;
    TPlayhead Head;
    std::optional<double> NextPowerN;
    std::optional<TPlayhead::TPass> Sounding; // the pass whose ticks are due
    bool WasPausing = false;
    bool Ended = false;
};

// One note for the point drawn at AtX, in two halves, HalfSeconds each: the
// moves, then n·log2 n, so that the ear hears which is higher.
class TGrowthNote : public TSoundSource {
public:
    static constexpr double HalfSeconds = 0.15;
    TGrowthNote(const TSoundView& View, double AtX);
    std::optional<Tone::TSoundAt> Next() override;

private:
    Tone::TSoundAt Sound;
    int FramesDone = 0;
};
