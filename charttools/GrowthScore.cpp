// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthScore.h"

#include <algorithm>
#include <cmath>

namespace GrowthScore {

namespace {

// Where Value lies in Range, from 0 to 1, clamped.
double Along(double Value, const std::pair<double, double>& Range) {
    const double Width = Range.second - Range.first;
    return Width > 0.0 ? std::clamp((Value - Range.first) / Width, 0.0, 1.0) : 0.5;
}

} // namespace

double PitchHz(double Y, const TSoundView& View) {
    return LowHz * std::exp2(Semitones * Along(Y, View.Y) / 12.0);
}

double PanAt(double X, const TSoundView& View) {
    return PanReach * (2.0 * Along(X, View.X) - 1.0);
}

std::optional<double> CurveAt(const std::vector<QPointF>& Points, double X) {
    const auto After = std::lower_bound(Points.begin(), Points.end(), X,
                                        [](const QPointF& P, double At) { return P.x() < At; });
    if (After == Points.end()) {
        return std::nullopt;
    }
    if (After->x() == X) {
        return After->y();
    }
    if (After == Points.begin()) {
        return std::nullopt;
    }
    const QPointF& Before = *(After - 1);
    const double T = (X - Before.x()) / (After->x() - Before.x());
    return Before.y() + T * (After->y() - Before.y());
}

} // namespace GrowthScore

namespace {

Tone::TSoundAt SoundAt(const TSoundView& View, double N) {
    Tone::TSoundAt At;
    for (std::size_t K = 0; K < View.Points.size(); ++K) {
        if (const auto Y = GrowthScore::CurveAt(View.Points.at(K), N)) {
            At.Hz.at(K) = GrowthScore::PitchHz(*Y, View);
        }
    }
    At.Pan = GrowthScore::PanAt(N, View);
    return At;
}

} // namespace

TPlayhead::TPlayhead(double FromN, double EndAtN, double SpanN, int DurationMs)
    : HeadN(FromN), ToN(EndAtN), SpanInView(SpanN), Forwards(EndAtN >= FromN) {
    SetDurationMs(DurationMs);
}

void TPlayhead::SetDurationMs(int DurationMs) {
    const double Step = (SpanInView > 0.0 ? SpanInView : 1.0) / DurationMs;
    NPerMs = Forwards ? Step : -Step;
}

void TPlayhead::Advance(double Ms) {
    const double Next = HeadN + NPerMs * Ms;
    HeadN = Forwards ? std::min(Next, ToN) : std::max(Next, ToN);
}

TGrowthPlay::TGrowthPlay(TSoundView View, double FromN, double ToN, double SpanInView,
                         int DurationMs)
    : Drawn(std::move(View)), Head(FromN, ToN, SpanInView, DurationMs) {
    // The first power of two the head reaches, at its start or after.
    if (FromN > 0.0) {
        NextPowerN =
            std::exp2(Head.Forward() ? std::ceil(std::log2(FromN)) : std::floor(std::log2(FromN)));
    }
}

void TGrowthPlay::SetDurationMs(int DurationMs) {
    Head.SetDurationMs(DurationMs);
}

std::optional<Tone::TSoundAt> TGrowthPlay::Next() {
    if (Ended) {
        return std::nullopt;
    }
    const double HeadN = Head.N();
    Tone::TSoundAt At = SoundAt(Drawn, HeadN);
    const bool Forward = Head.Forward();
    if (NextPowerN && (Forward ? HeadN >= *NextPowerN : HeadN <= *NextPowerN)) {
        At.Tick = true;
        NextPowerN = Forward ? *NextPowerN * 2.0 : *NextPowerN / 2.0;
        if (*NextPowerN < 1.0) {
            NextPowerN.reset();
        }
    }
    if (Head.AtEnd()) {
        Ended = true;
    }
    Head.Advance(1000.0 / Tone::SampleRate);
    return At;
}

TGrowthNote::TGrowthNote(const TSoundView& View, double N)
    : Sound(SoundAt(View, N)), FramesLeft(static_cast<int>(Seconds * Tone::SampleRate -
                                                           Tone::RampSeconds * Tone::SampleRate)) {}

std::optional<Tone::TSoundAt> TGrowthNote::Next() {
    if (FramesLeft <= 0) {
        return std::nullopt;
    }
    --FramesLeft;
    return Sound;
}
