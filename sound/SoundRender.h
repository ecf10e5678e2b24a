// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ToneSynth.h"

#include <QByteArray>

#include <optional>
#include <vector>

// A sound to be made, frame by frame: what sounds at each frame in turn, until
// it ends. Whatever sounds then fades out (see TToneSynth).
class TSoundSource {
public:
    virtual ~TSoundSource() = default;
    // What sounds at the next frame; none once the sound has ended.
    virtual std::optional<Tone::TSoundAt> Next() = 0;
};

// Source's whole sound, made with a synth of its own that makes Part: the
// interleaved left and right samples, on to the end of its fade-out.
std::vector<qint16> RenderSound(TSoundSource& Source, Tone::TPart Part = Tone::TPart::Mix);

// Samples as a WAV file: 44.1 kHz, 16-bit, stereo PCM.
QByteArray WavBytes(const std::vector<qint16>& Samples);
