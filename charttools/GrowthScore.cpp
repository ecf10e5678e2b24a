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

std::vector<QPointF> GapPoints(const TSoundView& View) {
    const auto First = [&View](TCurveRole Role) -> const TSoundCurve* {
        const auto Found = std::find_if(View.Curves.begin(), View.Curves.end(),
                                        [Role](const TSoundCurve& C) { return C.Role == Role; });
        return Found == View.Curves.end() ? nullptr : &*Found;
    };
    const TSoundCurve* Moves = First(TCurveRole::Measured);
    const TSoundCurve* Reference = First(TCurveRole::Reference);
    std::vector<QPointF> Ratios;
    if (Moves == nullptr || Reference == nullptr) {
        return Ratios;
    }
    for (const QPointF& P : Moves->Points) {
        if (P.x() < View.X.first || P.x() > View.X.second) {
            continue;
        }
        if (const auto Below = CurveAt(Reference->Points, P.x()); Below && *Below > 0.0) {
            Ratios.emplace_back(P.x(), P.y() / *Below);
        }
    }
    return Ratios;
}

double GapHz(double Ratio, double Largest) {
    const double Above = Largest > 1.0 ? (Ratio - 1.0) / (Largest - 1.0) : 0.0;
    return GapReferenceHz * std::exp2(std::clamp(GapSemitones * Above, -12.0, GapSemitones) / 12.0);
}

} // namespace GrowthScore

namespace {

// What sounds at AtX in Pass: the voices it plays, where their curves are.
Tone::TSoundAt SoundAt(const TSoundView& View, double AtX,
                       TPlayhead::TPass Pass = TPlayhead::TPass::Both) {
    Tone::TSoundAt At;
    for (const TSoundCurve& Curve : View.Curves) {
        const bool Plays = Curve.Role == TCurveRole::Measured ? Pass != TPlayhead::TPass::Reference
                                                              : Pass != TPlayhead::TPass::Moves;
        if (!Plays || At.Hz[Curve.Voice]) {
            continue;
        }
        if (const auto Y = GrowthScore::CurveAt(Curve.Points, AtX)) {
            At.Hz[Curve.Voice] = GrowthScore::PitchHz(*Y, View);
        }
    }
    At.Pan = GrowthScore::PanAt(AtX, View);
    return At;
}

} // namespace

TPlayhead::TPlayhead(double FromX, double EndAtX, double Span, int DurationMs, TVoiceOrder Order,
                     TGapPass Gap)
    : HeadX(FromX), StartAtX(FromX), ToX(EndAtX), SpanInView(Span), Forwards(EndAtX >= FromX),
      Voices(Order) {
    if (Order == TVoiceOrder::OneAfterTheOther) {
        PassList = {TPass::Reference, TPass::Moves, TPass::Gap};
        PassTotal = Gap == TGapPass::After ? 3 : 2;
    }
    SetDurationMs(DurationMs);
}

void TPlayhead::SetDurationMs(int DurationMs) {
    const double Step = (SpanInView > 0.0 ? SpanInView : 1.0) / DurationMs;
    XPerMs = Forwards ? Step : -Step;
}

void TPlayhead::Advance(double Ms) {
    while (Ms > 0.0) {
        if (PauseLeftMs > 0.0) {
            const double Paused = std::min(Ms, PauseLeftMs);
            PauseLeftMs -= Paused;
            Ms -= Paused;
            if (PauseLeftMs == 0.0) {
                HeadX = StartAtX;
            }
        } else if (HeadX == ToX) {
            if (PassIndex + 1 == PassTotal) {
                return;
            }
            ++PassIndex;
            PauseLeftMs = PauseMs;
        } else {
            const double ToEndMs = (ToX - HeadX) / XPerMs;
            if (Ms < ToEndMs) {
                const double Next = HeadX + XPerMs * Ms;
                HeadX = Forwards ? std::min(Next, ToX) : std::max(Next, ToX);
                return;
            }
            HeadX = ToX;
            Ms -= ToEndMs;
        }
    }
}

TPlayhead TPlayhead::ResumedAt(double AtX) const {
    TPlayhead Resumed = *this;
    if (Pausing()) {
        Resumed.PauseLeftMs = 0.0;
        Resumed.HeadX = StartAtX;
        return Resumed;
    }
    Resumed.HeadX = AtX;
    Resumed.StartAtX = Forwards ? std::min(StartAtX, AtX) : std::max(StartAtX, AtX);
    return Resumed;
}

TGrowthPlay::TGrowthPlay(TSoundView View, const TPlayhead& From)
    : Drawn(std::move(View)), Head(From) {
    if (Head.Passes() == 3) {
        Gap = GrowthScore::GapPoints(Drawn);
        for (const QPointF& P : Gap) {
            LargestGap = std::max(LargestGap, P.y());
        }
    }
}

void TGrowthPlay::SetDurationMs(int DurationMs) {
    Head.SetDurationMs(DurationMs);
}

void TGrowthPlay::FindNextPower() {
    const double HeadN = Drawn.Scale.NOfDrawnX(Head.X());
    NextPowerN.reset();
    if (HeadN > 0.0) {
        NextPowerN =
            std::exp2(Head.Forward() ? std::ceil(std::log2(HeadN)) : std::floor(std::log2(HeadN)));
    }
}

Tone::TSoundAt TGrowthPlay::GapAt(double X) const {
    // The moves' voice for the gap, n·log2 n's for the steady reference.
    Tone::TSoundAt At;
    At.Hz[Tone::TVoice::Soft] = GrowthScore::GapReferenceHz;
    if (const auto Ratio = GrowthScore::CurveAt(Gap, X)) {
        At.Hz[Tone::TVoice::Bright] = GrowthScore::GapHz(*Ratio, LargestGap);
    }
    At.Pan = GrowthScore::PanAt(X, Drawn);
    return At;
}

std::optional<Tone::TSoundAt> TGrowthPlay::Next() {
    if (Ended) {
        return std::nullopt;
    }
    const double HeadX = Head.X();
    const double HeadN = Drawn.Scale.NOfDrawnX(HeadX);
    const bool Pausing = Head.Pausing();
    Tone::TSoundAt At;
    if (Pausing) {
        // The voices fade out, the pan stays, and the cue says a pass follows.
        At.Pan = GrowthScore::PanAt(HeadX, Drawn);
        At.Cue = !WasPausing;
    } else {
        if (Head.Pass() != Sounding) {
            Sounding = Head.Pass();
            FindNextPower();
        }
        At = Head.Pass() == TPlayhead::TPass::Gap ? GapAt(HeadX)
                                                  : SoundAt(Drawn, HeadX, Head.Pass());
        const bool Forward = Head.Forward();
        if (NextPowerN && (Forward ? HeadN >= *NextPowerN : HeadN <= *NextPowerN)) {
            At.Tick = true;
            NextPowerN = Forward ? *NextPowerN * 2.0 : *NextPowerN / 2.0;
            if (*NextPowerN < 1.0) {
                NextPowerN.reset();
            }
        }
    }
    WasPausing = Pausing;
    if (Head.AtEnd()) {
        Ended = true;
    }
    Head.Advance(1000.0 / Tone::SampleRate);
    return At;
}

TGrowthNote::TGrowthNote(const TSoundView& View, double AtX) : Sound(SoundAt(View, AtX)) {}

std::optional<Tone::TSoundAt> TGrowthNote::Next() {
    // The second half ends as its fade-out starts, so that the note lasts
    // twice HalfSeconds in all.
    constexpr int HalfFrames = static_cast<int>(HalfSeconds * Tone::SampleRate);
    constexpr int Frames = 2 * HalfFrames - static_cast<int>(Tone::RampSeconds * Tone::SampleRate);
    if (FramesDone >= Frames) {
        return std::nullopt;
    }
    Tone::TSoundAt At = Sound;
    // The moves' voice, then n·log2 n's.
    At.Hz[FramesDone < HalfFrames ? Tone::TVoice::Soft : Tone::TVoice::Bright].reset();
    ++FramesDone;
    return At;
}
