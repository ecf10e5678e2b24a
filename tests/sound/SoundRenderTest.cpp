// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sound made whole from its source, and written as a WAV file.
#include "SoundRender.h"

#include <QTest>
#include <QtEndian>

#include <vector>

using Tone::TPart;
using Tone::TSoundAt;

namespace {

constexpr int RampFrames = static_cast<int>(Tone::RampSeconds * Tone::SampleRate);

// Frames frames of both voices gliding up, panned from left to right.
class TGlide : public TSoundSource {
public:
    explicit TGlide(int Frames) : Left(Frames), Total(Frames) {}
    std::optional<TSoundAt> Next() override {
        if (Left == 0) {
            return std::nullopt;
        }
        const double Along = 1.0 - static_cast<double>(Left) / Total;
        --Left;
        TSoundAt At;
        At.Hz[Tone::TVoice::Bright] = 200.0 + 400.0 * Along;
        At.Hz[Tone::TVoice::Soft] = 300.0 + 200.0 * Along;
        At.Pan = 2.0 * Along - 1.0;
        At.Tick = Left % 10000 == 0;
        return At;
    }

private:
    int Left;
    int Total;
};

} // namespace

class TSoundRenderTest : public QObject {
    Q_OBJECT

private slots:
    void rendersTheSynthsFramesToTheEndOfTheFade_data() {
        QTest::addColumn<int>("Part");
        QTest::newRow("mix") << static_cast<int>(TPart::Mix);
        QTest::newRow("bright voice") << static_cast<int>(TPart::BrightOnly);
        QTest::newRow("soft voice") << static_cast<int>(TPart::SoftOnly);
    }
    // The render is what a synth of the part makes of the source, frame for
    // frame, and goes on after the source's end for the fade-out: to silence.
    void rendersTheSynthsFramesToTheEndOfTheFade() {
        QFETCH(int, Part);
        constexpr int Frames = 30000;
        TGlide Source(Frames);
        const std::vector<qint16> Made = RenderSound(Source, static_cast<TPart>(Part));
        QCOMPARE(Made.size(), static_cast<std::size_t>(2 * (Frames + RampFrames)));

        TGlide Again(Frames);
        TToneSynth Synth(static_cast<TPart>(Part));
        std::vector<qint16> Expected;
        while (const auto At = Again.Next()) {
            const auto Frame = Synth.Frame(*At);
            Expected.insert(Expected.end(), Frame.begin(), Frame.end());
        }
        while (Expected.size() < Made.size()) {
            const auto Frame = Synth.Frame(TSoundAt{});
            Expected.insert(Expected.end(), Frame.begin(), Frame.end());
        }
        QVERIFY(Synth.Silent());
        QVERIFY(Made == Expected);
    }

    // A source that ends at once makes no sound at all.
    void emptySourceRendersNothing() {
        TGlide Source(0);
        QVERIFY(RenderSound(Source).empty());
    }

    // 44.1 kHz, 16-bit stereo PCM, in a canonical 44-byte header, with the
    // samples after it, little-endian.
    void writesAWavFile() {
        const std::vector<qint16> Samples{0, 1, -1, 32767, -32768, 12345, -12345, 2};
        const QByteArray Wav = WavBytes(Samples);
        QCOMPARE(Wav.size(), 44 + 2 * static_cast<qsizetype>(Samples.size()));
        const char* Bytes = Wav.constData();
        QCOMPARE(Wav.left(4), QByteArray("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(Bytes + 4), 36U + 2 * Samples.size());
        QCOMPARE(Wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint32>(Bytes + 16), 16U);
        QCOMPARE(qFromLittleEndian<quint16>(Bytes + 20), 1U);
        QCOMPARE(qFromLittleEndian<quint16>(Bytes + 22), 2U);
        QCOMPARE(qFromLittleEndian<quint32>(Bytes + 24), 44100U);
        QCOMPARE(qFromLittleEndian<quint32>(Bytes + 28), 44100U * 4);
        QCOMPARE(qFromLittleEndian<quint16>(Bytes + 32), 4U);
        QCOMPARE(qFromLittleEndian<quint16>(Bytes + 34), 16U);
        QCOMPARE(Wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(Bytes + 40), 2U * Samples.size());
        for (std::size_t K = 0; K < Samples.size(); ++K) {
            QCOMPARE(qFromLittleEndian<qint16>(Bytes + 44 + 2 * K), Samples[K]);
        }
    }

    // No samples: the header alone, with no data.
    void writesAnEmptyWavFile() {
        const QByteArray Wav = WavBytes({});
        QCOMPARE(Wav.size(), 44);
        QCOMPARE(qFromLittleEndian<quint32>(Wav.constData() + 4), 36U);
        QCOMPARE(qFromLittleEndian<quint32>(Wav.constData() + 40), 0U);
    }
};

QTEST_APPLESS_MAIN(TSoundRenderTest)
#include "SoundRenderTest.moc"
