// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The synth of an audio graph's voices, frame by frame: silence, the fades,
// the pitch of each voice, the pan, the tick and the parts, and that nothing
// clips or clicks.
#include "ToneSynth.h"

#include "SoundMeasure.h"

#include <QTest>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

using namespace SoundMeasure;
using Tone::TPart;
using Tone::TSoundAt;

namespace {

constexpr int RampFrames = static_cast<int>(Tone::RampSeconds * Tone::SampleRate);
constexpr int TickFrames = static_cast<int>(Tone::TickSeconds * Tone::SampleRate);
// A ramp's length in samples, both channels.
constexpr std::ptrdiff_t RampSamples = std::ptrdiff_t{RampFrames} * Tone::Channels;

// What sounds: the bright voice at Bright Hz, the soft one at Soft Hz (none
// at 0), panned to Pan.
TSoundAt Sounding(double Bright, double Soft, double Pan = 0.0) {
    TSoundAt At;
    if (Bright > 0.0) {
        At.Hz[Tone::TVoice::Bright] = Bright;
    }
    if (Soft > 0.0) {
        At.Hz[Tone::TVoice::Soft] = Soft;
    }
    At.Pan = Pan;
    return At;
}

// Frames frames of At from Synth, appended to Samples (left, right, ...).
void Make(TToneSynth& Synth, const TSoundAt& At, int Frames, std::vector<qint16>& Samples) {
    for (int K = 0; K < Frames; ++K) {
        const auto Frame = Synth.Frame(At);
        Samples.insert(Samples.end(), Frame.begin(), Frame.end());
    }
}

int Peak(const std::vector<qint16>& Samples) {
    int Largest = 0;
    for (const qint16 S : Samples) {
        Largest = std::max(Largest, std::abs(static_cast<int>(S)));
    }
    return Largest;
}

} // namespace

class TToneSynthTest : public QObject {
    Q_OBJECT

private slots:
    // A synth given nothing is silent, and makes silence.
    void silentUntilSomethingSounds() {
        TToneSynth Synth;
        QVERIFY(Synth.Silent());
        std::vector<qint16> Samples;
        Make(Synth, TSoundAt{}, 1000, Samples);
        QCOMPARE(Peak(Samples), 0);
        QVERIFY(Synth.Silent());
    }

    // A voice fades in over the ramp, from nothing, and out again over the
    // ramp once it stops: the synth is silent exactly when the fade-out ends.
    void fadesInAndOut() {
        TToneSynth Synth;
        std::vector<qint16> In;
        Make(Synth, Sounding(440.0, 0.0), 1, In);
        QVERIFY(!Synth.Silent());
        QCOMPARE_LE(Peak(In), 1);
        Make(Synth, Sounding(440.0, 0.0), RampFrames * 4, In);
        const std::vector<qint16> Start(In.begin(), In.begin() + RampSamples / 4);
        const std::vector<qint16> Full(In.begin() + RampSamples, In.end());
        QCOMPARE_LT(Peak(Start), Peak(Full) / 4);

        std::vector<qint16> Out;
        for (int K = 0; K < RampFrames - 1; ++K) {
            Make(Synth, TSoundAt{}, 1, Out);
            QVERIFY2(!Synth.Silent(), qPrintable(QStringLiteral("silent after %1 frames").arg(K)));
        }
        Make(Synth, TSoundAt{}, 1, Out);
        QVERIFY(Synth.Silent());
        const std::vector<qint16> End(Out.end() - RampSamples / 4, Out.end());
        QCOMPARE_LT(Peak(End), Peak(Full) / 4);
    }

    void eachVoiceSoundsItsPitch_data() {
        QTest::addColumn<int>("Part");
        QTest::addColumn<double>("Hz");
        QTest::newRow("bright, C3") << static_cast<int>(TPart::BrightOnly) << 130.8128;
        QTest::newRow("bright, A4") << static_cast<int>(TPart::BrightOnly) << 440.0;
        QTest::newRow("soft, C6") << static_cast<int>(TPart::SoftOnly) << 1046.502;
        QTest::newRow("soft, A4") << static_cast<int>(TPart::SoftOnly) << 440.0;
    }
    // Each voice alone sounds the pitch it is given, over half a second,
    // within a hundredth of a semitone, while the other voice sounds another.
    void eachVoiceSoundsItsPitch() {
        QFETCH(int, Part);
        QFETCH(double, Hz);
        const bool Bright = static_cast<TPart>(Part) == TPart::BrightOnly;
        TToneSynth Synth(static_cast<TPart>(Part));
        std::vector<qint16> Samples;
        Make(Synth, Sounding(Bright ? Hz : 300.0, Bright ? 300.0 : Hz), SampleRateFrames(0.6),
             Samples);
        const auto Heard = PitchOver(Samples, 0.05, 0.55);
        QVERIFY(Heard);
        QVERIFY2(std::abs(Semitones(Heard->Hz, Hz)) < 0.01,
                 qPrintable(QStringLiteral("%1 Hz heard").arg(Heard->Hz)));
    }

    // Both voices and a tick at once, panned to either side or the middle,
    // peak below -3 dBFS.
    void staysBelowMinus3Dbfs() {
        for (const double Pan : {-1.0, 0.0, 1.0}) {
            TToneSynth Synth;
            std::vector<qint16> Samples;
            for (int K = 0; K < SampleRateFrames(0.5); ++K) {
                TSoundAt At = Sounding(1046.502, 1046.502, Pan);
                At.Tick = K % 2000 == 0;
                Make(Synth, At, 1, Samples);
            }
            QVERIFY2(Peak(Samples) <= 23197,
                     qPrintable(QStringLiteral("pan %1 peaks at %2").arg(Pan).arg(Peak(Samples))));
        }
    }

    // Panned hard to a side, the other channel falls silent; in the middle
    // both channels are the same. The pan glides there within milliseconds.
    void pansBetweenTheChannels() {
        for (const double Pan : {-1.0, 0.0, 1.0}) {
            TToneSynth Synth;
            std::vector<qint16> Samples;
            Make(Synth, Sounding(440.0, 440.0, Pan), SampleRateFrames(0.2), Samples);
            int Left = 0;
            int Right = 0;
            for (std::size_t K = 2 * static_cast<std::size_t>(SampleRateFrames(0.1));
                 K < Samples.size(); K += 2) {
                Left = std::max(Left, std::abs(static_cast<int>(Samples[K])));
                Right = std::max(Right, std::abs(static_cast<int>(Samples[K + 1])));
            }
            const QString Where =
                QStringLiteral("pan %1: left %2, right %3").arg(Pan).arg(Left).arg(Right);
            if (Pan < 0.0) {
                QVERIFY2(Left > 1000 && Right <= 1, qPrintable(Where));
            } else if (Pan > 0.0) {
                QVERIFY2(Right > 1000 && Left <= 1, qPrintable(Where));
            } else {
                QVERIFY2(Left > 1000 && std::abs(Left - Right) <= 1, qPrintable(Where));
            }
        }
    }

    // A tick rings for its length and is then gone; only the mix has it.
    void ticksAndTheCueInTheMixOnly_data() {
        QTest::addColumn<bool>("Cue");
        QTest::addColumn<int>("Frames");
        QTest::newRow("tick") << false << TickFrames;
        QTest::newRow("cue") << true << static_cast<int>(Tone::CueSeconds * Tone::SampleRate);
    }
    // A tick or the cue sounds for its length in the mix, then nothing; a
    // voice made alone has neither.
    void ticksAndTheCueInTheMixOnly() {
        QFETCH(bool, Cue);
        QFETCH(int, Frames);
        TSoundAt Start;
        (Cue ? Start.Cue : Start.Tick) = true;
        TToneSynth Mix;
        std::vector<qint16> Heard;
        Make(Mix, Start, 1, Heard);
        Make(Mix, TSoundAt{}, Frames - 2, Heard);
        QVERIFY(!Mix.Silent());
        QCOMPARE_GT(Peak(Heard), 1000);
        QCOMPARE_LE(Peak(Heard), 23197); // -3 dBFS
        Make(Mix, TSoundAt{}, 1, Heard);
        QVERIFY(Mix.Silent());
        for (const TPart Part : {TPart::BrightOnly, TPart::SoftOnly}) {
            TToneSynth Alone(Part);
            std::vector<qint16> Samples;
            Make(Alone, Start, 1, Samples);
            Make(Alone, TSoundAt{}, Frames, Samples);
            QCOMPARE(Peak(Samples), 0);
        }
    }

    // The two voices alone add up to the mix, where no tick sounds.
    void partsAddUpToTheMix() {
        TToneSynth Mix;
        TToneSynth Bright(TPart::BrightOnly);
        TToneSynth Soft(TPart::SoftOnly);
        for (int K = 0; K < SampleRateFrames(0.3); ++K) {
            const TSoundAt At = Sounding(300.0 + K * 0.01, 500.0 - K * 0.01, 0.3);
            const auto All = Mix.Frame(At);
            const auto One = Bright.Frame(At);
            const auto Other = Soft.Frame(At);
            for (std::size_t Channel = 0; Channel < 2; ++Channel) {
                QVERIFY(std::abs(All.at(Channel) - One.at(Channel) - Other.at(Channel)) <= 1);
            }
        }
    }

    // A jump in pitch, a voice stopping and one starting: from silence to
    // silence, no step between neighbouring samples steeper than the highest
    // tone makes.
    void neverClicks() {
        TToneSynth Synth;
        std::vector<qint16> Samples;
        Make(Synth, Sounding(200.0, 0.0), SampleRateFrames(0.1), Samples);
        Make(Synth, Sounding(1046.502, 0.0), SampleRateFrames(0.1), Samples);
        Make(Synth, Sounding(0.0, 1046.502, 0.8), SampleRateFrames(0.1), Samples);
        Make(Synth, Sounding(130.8128, 1046.502, -0.8), SampleRateFrames(0.1), Samples);
        while (!Synth.Silent()) {
            Make(Synth, TSoundAt{}, 1, Samples);
        }
        const double Steepest = 2.0 * M_PI * 1046.502 / Rate * Peak(Samples) * 1.1;
        for (int Channel = 0; Channel < 2; ++Channel) {
            int Before = 0;
            for (std::size_t K = Channel; K <= Samples.size(); K += 2) {
                const int Now = K < Samples.size() ? Samples[K] : 0;
                QVERIFY2(
                    std::abs(Now - Before) <= Steepest,
                    qPrintable(
                        QStringLiteral("a jump by %1 at frame %2").arg(Now - Before).arg(K / 2)));
                Before = Now;
            }
        }
    }

private:
    static int SampleRateFrames(double Seconds) {
        return static_cast<int>(Seconds * Tone::SampleRate);
    }
};

QTEST_APPLESS_MAIN(TToneSynthTest)
#include "ToneSynthTest.moc"
