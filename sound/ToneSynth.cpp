// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Tone;

namespace {

// The voices' and the tick's peaks: together 0.64, -3.9 dBFS, however they
// are panned (the pan keeps the power, so no channel gets more than all).
constexpr TPerVoice<double> Peak{{0.36, 0.20}};
constexpr double TickPeak = 0.08;
constexpr double TickHz = 2500.0;
constexpr int RampFrames = static_cast<int>(RampSeconds * SampleRate);
constexpr int TickFrames = static_cast<int>(TickSeconds * SampleRate);
// The cue: A5, a pause, then E6, each note 80 ms in a raised-cosine window.
constexpr double CuePeak = 0.25;
constexpr std::array<double, 2> CueHz{880.0, 1318.51};
constexpr int CueFrames = static_cast<int>(CueSeconds * SampleRate);
constexpr int CueNoteFrames = static_cast<int>(0.08 * SampleRate);
constexpr int CueSecondAt = CueFrames - CueNoteFrames;
// The pan follows its target within a few milliseconds, so a new place
// never jumps.
const double PanFollow = 1.0 - std::exp(-1.0 / (0.004 * SampleRate));

// A triangle that starts at 0 and rises, as a sine does.
double Triangle(double Phase) {
    if (Phase < 0.25) {
        return 4.0 * Phase;
    }
    if (Phase < 0.75) {
        return 2.0 - 4.0 * Phase;
    }
    return 4.0 * Phase - 4.0;
}

double RaisedCosine(double From, double To, int Done, int Frames) {
    return From + (To - From) * 0.5 * (1.0 - std::cos(std::numbers::pi * Done / Frames));
}

qint16 Sample(double Value) {
    return static_cast<qint16>(std::lround(std::clamp(Value, -1.0, 1.0) * 32767.0));
}

} // namespace

double TToneSynth::Voice(TVoice Which, const std::optional<double>& Hz) {
    TVoiceState& V = State[Which];
    const double Target = Hz ? 1.0 : 0.0;
    if (Target != V.RampTo) {
        V.RampFrom = V.Gain;
        V.RampTo = Target;
        V.RampLeft = RampFrames;
    }
    if (Hz) {
        V.Hz = *Hz;
    }
    if (V.RampLeft > 0) {
        --V.RampLeft;
        V.Gain = RaisedCosine(V.RampFrom, V.RampTo, RampFrames - V.RampLeft, RampFrames);
    }
    if (V.Gain == 0.0) {
        return 0.0;
    }
    const double Wave =
        Which == TVoice::Bright ? Triangle(V.Phase) : std::sin(2.0 * std::numbers::pi * V.Phase);
    V.Phase += V.Hz / SampleRate;
    V.Phase -= std::floor(V.Phase);
    return Peak[Which] * V.Gain * Wave;
}

bool TToneSynth::Wants(TVoice Voice) const {
    return Making == TPart::Mix || (Making == TPart::BrightOnly && Voice == TVoice::Bright) ||
           (Making == TPart::SoftOnly && Voice == TVoice::Soft);
}

double TToneSynth::Tick(bool Starts) {
    if (Starts) {
        TickAt = 0;
    }
    if (TickAt < 0) {
        return 0.0;
    }
    double Sound = 0.0;
    if (Making == TPart::Mix) {
        const double Window = 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * TickAt / TickFrames));
        Sound = TickPeak * Window * std::sin(2.0 * std::numbers::pi * TickHz * TickAt / SampleRate);
    }
    TickAt = TickAt + 1 < TickFrames ? TickAt + 1 : -1;
    return Sound;
}

double TToneSynth::Cue(bool Starts) {
    if (Starts) {
        CueAt = 0;
    }
    if (CueAt < 0) {
        return 0.0;
    }
    double Sound = 0.0;
    const int Note = CueAt < CueSecondAt ? 0 : 1;
    const int Into = Note == 0 ? CueAt : CueAt - CueSecondAt;
    if (Making == TPart::Mix && Into < CueNoteFrames) {
        const double Window = 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * Into / CueNoteFrames));
        Sound = CuePeak * Window *
                std::sin(2.0 * std::numbers::pi * CueHz.at(Note) * Into / SampleRate);
    }
    CueAt = CueAt + 1 < CueFrames ? CueAt + 1 : -1;
    return Sound;
}

std::array<qint16, 2> TToneSynth::Frame(const TSoundAt& At) {
    double Mono = 0.0;
    for (const TVoice Which : Voices) {
        const double Sound = Voice(Which, At.Hz[Which]);
        Mono += Wants(Which) ? Sound : 0.0;
    }
    Mono += Tick(At.Tick);
    Mono += Cue(At.Cue);
    Pan += (std::clamp(At.Pan, -1.0, 1.0) - Pan) * PanFollow;
    // Equal power: the sum of the channels' squares stays the mono's.
    const double Angle = (Pan + 1.0) * std::numbers::pi / 4.0;
    return {Sample(Mono * std::cos(Angle)), Sample(Mono * std::sin(Angle))};
}

bool TToneSynth::Silent() const {
    for (const TVoiceState& V : State.Values) {
        if (V.Gain != 0.0 || V.RampLeft > 0) {
            return false;
        }
    }
    return TickAt < 0 && CueAt < 0;
}
