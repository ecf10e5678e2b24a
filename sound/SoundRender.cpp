// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundRender.h"

#include <QtEndian>

std::vector<qint16> RenderSound(TSoundSource& Source, Tone::TPart Part) {
    TToneSynth Synth(Part);
    std::vector<qint16> Samples;
    for (;;) {
        const std::optional<Tone::TSoundAt> At = Source.Next();
        if (!At && Synth.Silent()) {
            return Samples;
        }
        const auto Frame = Synth.Frame(At.value_or(Tone::TSoundAt{}));
        Samples.insert(Samples.end(), Frame.begin(), Frame.end());
    }
}

namespace {

void Append32(QByteArray& Bytes, quint32 Value) {
    const quint32 Little = qToLittleEndian(Value);
    Bytes.append(reinterpret_cast<const char*>(&Little), sizeof Little);
}

void Append16(QByteArray& Bytes, quint16 Value) {
    const quint16 Little = qToLittleEndian(Value);
    Bytes.append(reinterpret_cast<const char*>(&Little), sizeof Little);
}

} // namespace

QByteArray WavBytes(const std::vector<qint16>& Samples) {
    constexpr quint16 BytesPerSample = 2;
    const auto DataBytes = static_cast<quint32>(Samples.size() * BytesPerSample);
    QByteArray Bytes;
    Bytes.reserve(static_cast<qsizetype>(DataBytes) + 44);
    Bytes.append("RIFF");
    Append32(Bytes, 36 + DataBytes);
    Bytes.append("WAVEfmt ");
    Append32(Bytes, 16);
    Append16(Bytes, 1); // PCM
    Append16(Bytes, Tone::Channels);
    Append32(Bytes, Tone::SampleRate);
    Append32(Bytes, Tone::SampleRate * Tone::Channels * BytesPerSample);
    Append16(Bytes, Tone::Channels * BytesPerSample);
    Append16(Bytes, 16);
    Bytes.append("data");
    Append32(Bytes, DataBytes);
    for (const qint16 Sample : Samples) {
        Append16(Bytes, static_cast<quint16>(Sample));
    }
    return Bytes;
}
