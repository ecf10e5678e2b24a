// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring the sound of an audio graph as an ear would: its pitch by the zero
// crossings of a voice, over a window of time.
#pragma once

#include "ToneSynth.h"

#include <QtGlobal>

#include <cmath>
#include <optional>
#include <vector>

namespace SoundMeasure {

constexpr double Rate = Tone::SampleRate;

// The frames a stereo sample buffer holds.
inline std::size_t Frames(const std::vector<qint16>& Stereo) {
    return Stereo.size() / 2;
}

// Frame K's mono value: both channels together.
inline double Mono(const std::vector<qint16>& Stereo, std::size_t K) {
    return static_cast<double>(Stereo.at(2 * K)) + Stereo.at(2 * K + 1);
}

// The mean pitch in Hz of a lone voice from FromS to ToS seconds, by its
// rising zero crossings (placed between samples by interpolation), with the
// times of the first and last crossing used; none with fewer than two. Where
// the voice fades to nearly nothing (within 1 ms either side it stays below
// a twentieth of its peak in the window), its crossings are the rounding's,
// and left out.
struct TPitch {
    double Hz;
    double FromS;
    double ToS;
};
inline std::optional<TPitch> PitchOver(const std::vector<qint16>& Stereo, double FromS,
                                       double ToS) {
    const auto First = static_cast<std::size_t>(std::max(0.0, FromS * Rate));
    const auto Last = std::min(Frames(Stereo), static_cast<std::size_t>(ToS * Rate));
    double Peak = 0.0;
    for (std::size_t K = First; K < Last; ++K) {
        Peak = std::max(Peak, std::abs(Mono(Stereo, K)));
    }
    const auto Audible = [&](std::size_t At) {
        const auto Reach = static_cast<std::size_t>(0.001 * Rate);
        for (std::size_t K = At > Reach ? At - Reach : 0; K < std::min(Frames(Stereo), At + Reach);
             ++K) {
            if (std::abs(Mono(Stereo, K)) >= Peak / 20.0) {
                return true;
            }
        }
        return false;
    };
    std::optional<double> FirstCrossing;
    double LastCrossing = 0.0;
    int Cycles = -1;
    for (std::size_t K = First + 1; K < Last; ++K) {
        const double Before = Mono(Stereo, K - 1);
        const double After = Mono(Stereo, K);
        if (Before < 0.0 && After >= 0.0 && Audible(K)) {
            const double At = static_cast<double>(K - 1) + Before / (Before - After);
            FirstCrossing = FirstCrossing.value_or(At);
            LastCrossing = At;
            ++Cycles;
        }
    }
    if (!FirstCrossing || Cycles < 1) {
        return std::nullopt;
    }
    return TPitch{Cycles * Rate / (LastCrossing - *FirstCrossing), *FirstCrossing / Rate,
                  LastCrossing / Rate};
}

// The pitch in Hz of a lone triangle voice at AtS seconds, from the slope of
// its straight flank there: a triangle of peak P at f rises by 4 P f a second.
// The peak is the largest value within 10 ms about AtS, where the voice is
// above 100 Hz; none at a corner, where there is no flank to measure.
inline std::optional<double> TrianglePitchAt(const std::vector<qint16>& Stereo, double AtS) {
    const auto At = static_cast<std::ptrdiff_t>(std::lround(AtS * Rate));
    const auto Reach = static_cast<std::ptrdiff_t>(0.005 * Rate);
    const auto Count = static_cast<std::ptrdiff_t>(Frames(Stereo));
    double Peak = 0.0;
    for (std::ptrdiff_t K = std::max<std::ptrdiff_t>(0, At - Reach);
         K < std::min(Count, At + Reach); ++K) {
        Peak = std::max(Peak, std::abs(Mono(Stereo, static_cast<std::size_t>(K))));
    }
    // Three samples either side, and a flank: the same step all along.
    constexpr std::ptrdiff_t Side = 3;
    if (At - Side < 0 || At + Side >= Count || Peak == 0.0) {
        return std::nullopt;
    }
    const auto Value = [&](std::ptrdiff_t K) { return Mono(Stereo, static_cast<std::size_t>(K)); };
    const double Step = (Value(At + Side) - Value(At - Side)) / (2 * Side);
    for (std::ptrdiff_t K = At - Side; K < At + Side; ++K) {
        if (std::abs(Value(K + 1) - Value(K) - Step) > 0.1 * std::abs(Step) + 2.0) {
            return std::nullopt;
        }
    }
    return std::abs(Step) * Rate / (4.0 * Peak);
}

// How far apart two pitches are, in semitones.
inline double Semitones(double Hz, double FromHz) {
    return 12.0 * std::log2(Hz / FromHz);
}

} // namespace SoundMeasure
