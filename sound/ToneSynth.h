// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The sound of an audio graph, made one stereo frame at a time: two voices
// that glide in pitch (a bright triangle and a softer, quieter sine), panned
// together, and a soft tick. A voice fades in and out with a raised-cosine
// ramp wherever it starts or stops sounding, and its phase runs on through
// every change of pitch, so nothing clicks. Together they peak below -3 dBFS.
// A cue, two short soft notes a fifth apart, marks a new part of a sound; it
// is meant for where the voices are silent.
// Tone: the sound's format and what sounds at one frame; TToneSynth makes it.
namespace Tone {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
// How long a voice takes to fade in or out, and a tick lasts.
constexpr double RampSeconds = 0.02;
constexpr double TickSeconds = 0.012;
// How long the cue lasts, both its notes.
constexpr double CueSeconds = 0.2;

enum class TVoice { Bright, Soft };
// The voices in their one order, as TPerVoice keeps them.
constexpr std::array<TVoice, 2> Voices{TVoice::Bright, TVoice::Soft};

// One T for each voice, reached by the voice, so that no reader counts on
// where a voice stands among the others.
template <typename T> struct TPerVoice {
    std::array<T, Voices.size()> Values{};

    T& operator[](TVoice Voice) { return Values.at(static_cast<std::size_t>(Voice)); }
    const T& operator[](TVoice Voice) const { return Values.at(static_cast<std::size_t>(Voice)); }
};

// What sounds at one frame: each voice's pitch in Hz (none where it is
// silent), the pan from -1 (left) to +1 (right), and whether a tick or the cue
// starts.
struct TSoundAt {
    TPerVoice<std::optional<double>> Hz;
    double Pan = 0.0;
    bool Tick = false;
    bool Cue = false;
};

// Which parts a synth makes: everything, or one voice alone (without ticks or
// the cue).
enum class TPart { Mix, BrightOnly, SoftOnly };

} // namespace Tone

class TToneSynth {
public:
    explicit TToneSynth(Tone::TPart Part = Tone::TPart::Mix) : Making(Part) {}

    // The next frame, left and right, for At, going on from the frames before.
    std::array<qint16, 2> Frame(const Tone::TSoundAt& At);

    // Nothing sounds any more: every voice has faded out and no tick rings.
    bool Silent() const;

private:
    struct TVoiceState {
        double Phase = 0.0; // in cycles, 0..1
        double Hz = 0.0;
        double Gain = 0.0;     // where the ramp is now
        double RampFrom = 0.0; // and where it started
        double RampTo = 0.0;
        int RampLeft = 0; // frames still to go
    };
    double Voice(Tone::TVoice Which, const std::optional<double>& Hz);
    // Whether the part made holds Voice.
    bool Wants(Tone::TVoice Voice) const;
    // The next frame of the tick, started anew where Starts, or 0 while none
    // rings; the tick goes on in every part, heard in the mix alone.
    double Tick(bool Starts);
    // The same for the cue's two notes.
    double Cue(bool Starts);

    Tone::TPart Making;
    Tone::TPerVoice<TVoiceState> State;
    double Pan = 0.0;
    int TickAt = -1; // frames into the sounding tick, or -1
    int CueAt = -1;  // frames into the sounding cue, or -1
};
