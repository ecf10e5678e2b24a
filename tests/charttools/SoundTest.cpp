// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The growth chart as an audio graph, heard through what Play plays (its WAV),
// each voice alone where a test hook asks for it, with no sound server: the
// pitch of both voices against the curves drawn, the timing, the levels, and
// what the window does without a server.
#include "ChartDriver.h"
#include "GrowthChartFixture.h"
#include "MessageCount.h"
#include "SoundMeasure.h"
#include "SoundWorkarounds.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <numeric>

using namespace ChartDriver;
using namespace SoundMeasure;
using Tone::TPart;

class TSoundTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TGrowthChartFixture> Fixture;

    TChartSound* Sound() const { return Fixture->Growth->Sound(); }

    void Key(Qt::Key Pressed) { QTest::keyClick(Fixture->Chart, Pressed); }

    // The play's duration set to Ms by the chart's keys, from the 8 s it starts at.
    void SetDuration(int Ms) {
        while (Fixture->Growth->Player()->DurationMs() < Ms) {
            Key(Qt::Key_Comma);
        }
        while (Fixture->Growth->Player()->DurationMs() > Ms) {
            Key(Qt::Key_Period);
        }
    }

    // The pitch the curve of Column should have at n, by the rule: y as
    // plotted, C3 at the y axis' bottom and C6 at its top, linear in
    // semitones; in the ratio view the moves are divided by n·log2 n and
    // n·log2 n is 1. Between sizes the curve is straight as drawn: in n, or
    // on the log scale in log2 n.
    double PitchAt(TGrowthColumn Column, double N, bool Ratio, bool Log = false) const {
        const auto Y = [&](int K) {
            const TGrowthRow Row = Fixture->Growth->Data()->Row(K);
            const double Value = Column == TGrowthColumn::Moves ? Row.Moves : Row.Reference;
            return Ratio ? (Column == TGrowthColumn::Moves ? Value / Row.Reference : 1.0) : Value;
        };
        const int Below = std::clamp(static_cast<int>(std::floor(N)) - 1, 0,
                                     Fixture->Growth->Data()->Count() - 1);
        const int Above = std::min(Below + 1, Fixture->Growth->Data()->Count() - 1);
        const double BelowN = Fixture->Growth->Data()->Row(Below).N;
        const double T =
            Log ? std::log2(N / BelowN) / std::log2((BelowN + 1.0) / BelowN) : N - BelowN;
        const double At = Y(Below) + T * (Y(Above) - Y(Below));
        const QValueAxis* Axis = Fixture->Chart->AxisY();
        const double Along = (At - Axis->min()) / (Axis->max() - Axis->min());
        return 130.8127826502993 * std::exp2(3.0 * std::clamp(Along, 0.0, 1.0));
    }

    // Where the head of a play from the first n in view to the last is, At
    // seconds in: at a steady pace in n, or on the log scale in log2 n.
    double HeadAt(double At, bool Log = false) const {
        const auto [FirstN, LastN] = Fixture->Growth->Player()->RangeInView().value();
        const double Along = At * 1000.0 / Fixture->Growth->Player()->DurationMs();
        return Log ? std::exp2(std::log2(FirstN) + (std::log2(LastN) - std::log2(FirstN)) * Along)
                   : FirstN + (LastN - FirstN) * Along;
    }
    // When it is at N.
    double WhenAt(double N) const {
        const auto [FirstN, LastN] = Fixture->Growth->Player()->RangeInView().value();
        return (N - FirstN) / (LastN - FirstN) * Fixture->Growth->Player()->DurationMs() / 1000.0;
    }

    // The mean of that pitch while the head crosses FromS to ToS of the play.
    double MeanPitch(TGrowthColumn Column, double FromS, double ToS, bool Ratio,
                     bool Log = false) const {
        constexpr int Steps = 200;
        double Sum = 0.0;
        for (int K = 0; K < Steps; ++K) {
            Sum +=
                PitchAt(Column, HeadAt(FromS + (ToS - FromS) * (K + 0.5) / Steps, Log), Ratio, Log);
        }
        return Sum / Steps;
    }

    // Each voice alone, as the test hook makes it: the moves' and n·log2 n's.
    std::pair<std::vector<qint16>, std::vector<qint16>> Voices() const {
        return {Sound()->PlaySound(TPart::BrightOnly), Sound()->PlaySound(TPart::SoftOnly)};
    }

    void SwitchRatioView() {
        ChooseFromContextMenu(Fixture->Chart->viewport(),
                              Fixture->Chart->viewport()->rect().center(),
                              QStringLiteral("Show the ratio of moves to n log2 n"));
        QVERIFY(Fixture->Growth->Actions()->RatioView());
        Fixture->Window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Fixture->Window));
        Fixture->Chart->setFocus();
    }

    // The voices' pitches in the ratio view at N, the moves' then n·log2 n's,
    // in Hz, from Moves and Reference, the voices alone (see
    // ratioViewMeetsAtPowersOfTwo for where each is taken).
    std::pair<std::optional<double>, std::optional<double>>
    RatioPitchesAt(double N, bool AtPower, const std::vector<qint16>& Moves,
                   const std::vector<qint16>& Reference) const {
        const auto HzOf = [](const std::optional<TPitch>& Pitch) {
            return Pitch ? std::optional(Pitch->Hz) : std::nullopt;
        };
        if (N == 2.0) {
            const auto Back = [this, &HzOf](TPart Part) {
                TGrowthPlay Play(Sound()->View(), TPlayhead(8.0, 2.0, 998.0, 32000));
                const std::vector<qint16> Made = RenderSound(Play, Part);
                const double End = static_cast<double>(Frames(Made)) / Rate;
                return HzOf(PitchOver(Made, End - Tone::RampSeconds, End));
            };
            return {Back(TPart::BrightOnly), Back(TPart::SoftOnly)};
        }
        const double At = WhenAt(N);
        const std::optional<double> Soft = HzOf(PitchOver(Reference, At - 0.05, At + 0.05));
        if (!AtPower) {
            return {HzOf(PitchOver(Moves, At - 0.05, At + 0.05)), Soft};
        }
        std::optional<double> Bright;
        for (double Off = 0.0; !Bright && Off < 0.002; Off += 1.0 / Rate) {
            Bright = TrianglePitchAt(Moves, At + Off);
            Bright = Bright ? Bright : TrianglePitchAt(Moves, At - Off);
        }
        return {Bright, Soft};
    }

private slots:
    void initTestCase() { PrepareSoundBackEnd(); }
    void init() {
        Fixture = std::make_unique<TGrowthChartFixture>();
        QVERIFY(Fixture->Shown());
    }
    void cleanup() { Fixture.reset(); }

    void voicesFollowTheDrawnCurves_data() {
        QTest::addColumn<QString>("Count");
        QTest::addColumn<bool>("Ratio");
        QTest::addColumn<bool>("InTurn");
        QTest::addColumn<bool>("Log");
        QTest::addColumn<int>("DurationMs");
        const QString Big = QStringLiteral("1000");
        QTest::newRow("1000, together, 8 s") << Big << false << false << false << 8000;
        QTest::newRow("1000, ratio view, together, 8 s") << Big << true << false << false << 8000;
        QTest::newRow("300, together, 2 s")
            << QStringLiteral("300") << false << false << false << 2000;
        QTest::newRow("1000, one after the other, 8 s") << Big << false << true << false << 8000;
        QTest::newRow("1000, ratio view, one after the other, 8 s")
            << Big << true << true << false << 8000;
        QTest::newRow("300, one after the other, 2 s")
            << QStringLiteral("300") << false << true << false << 2000;
        QTest::newRow("1000, log scale, one after the other, 8 s")
            << Big << false << true << true << 8000;
        QTest::newRow("1000, log scale, ratio view, together, 8 s")
            << Big << true << false << true << 8000;
    }
    // The play lasts its duration, once or for each voice with the pause
    // between (and its fade-out), and in the plain view once more for the
    // gap, after a second pause; one after the other, n·log2 n first, no
    // voice sounds outside its pass (but for its fades). At 20 points along
    // each pass, each voice's pitch over 100 ms is its curve's within 5 cents
    // (a quarter semitone would let a swapped curve pass).
    void voicesFollowTheDrawnCurves() {
        QFETCH(QString, Count);
        QFETCH(bool, Ratio);
        QFETCH(bool, InTurn);
        QFETCH(bool, Log);
        QFETCH(int, DurationMs);
        QVERIFY(Fixture->SweptTo(Count.toInt()));
        QVERIFY(Fixture->Shown());
        if (Ratio) {
            SwitchRatioView();
        }
        if (Log) {
            QVERIFY(Fixture->Choose(QStringLiteral("Log scale for n")));
        }
        QVERIFY(Fixture->Choose(InTurn ? QStringLiteral("Voices one after the other")
                                       : QStringLiteral("Voices together")));
        SetDuration(DurationMs);
        const std::vector<qint16> Mixed = Sound()->PlaySound();
        const double Seconds = DurationMs / 1000.0;
        const double PauseS = TPlayhead::PauseMs / 1000.0;
        // In the plain view the two passes are followed by the gap's.
        const bool Gap = InTurn && !Ratio;
        const double Length =
            InTurn ? (Gap ? 3.0 * Seconds + 2.0 * PauseS : 2.0 * Seconds + PauseS) : Seconds;
        QCOMPARE_GE(static_cast<double>(Frames(Mixed)), Length * Rate);
        QCOMPARE_LE(static_cast<double>(Frames(Mixed)), (Length + 0.05) * Rate);

        const auto [Moves, Reference] = Voices();
        // Where each voice's pass starts.
        const double MovesFrom = InTurn ? Seconds + PauseS : 0.0;
        if (InTurn) {
            const auto Loudest = [](const std::vector<qint16>& Voice, double FromS, double ToS) {
                int Peak = 0;
                for (auto K = static_cast<std::size_t>(FromS * Rate);
                     K < std::min(Frames(Voice), static_cast<std::size_t>(ToS * Rate)); ++K) {
                    Peak = std::max(
                        {Peak, std::abs(int{Voice.at(2 * K)}), std::abs(int{Voice.at(2 * K + 1)})});
                }
                return Peak;
            };
            const double Fade = Tone::RampSeconds + 0.001;
            QCOMPARE(Loudest(Moves, 0.0, MovesFrom), 0);
            // n·log2 n's voice is the gap's reference tone in the gap's pass.
            QCOMPARE(
                Loudest(Reference, Seconds + Fade, Gap ? 2.0 * (Seconds + PauseS) : Length + 1.0),
                0);
        }
        for (int K = 0; K < 20; ++K) {
            const double At = Seconds * (K + 0.5) / 20.0;
            for (const auto& [Voice, Column, From] :
                 {std::tuple(&Moves, TGrowthColumn::Moves, MovesFrom),
                  std::tuple(&Reference, TGrowthColumn::Reference, 0.0)}) {
                const auto Heard = PitchOver(*Voice, From + At - 0.05, From + At + 0.05);
                QVERIFY2(Heard, qPrintable(QStringLiteral("no pitch at %1 s").arg(From + At)));
                const double Drawn =
                    MeanPitch(Column, Heard->FromS - From, Heard->ToS - From, Ratio, Log);
                QVERIFY2(std::abs(Semitones(Heard->Hz, Drawn)) <= 0.05,
                         qPrintable(QStringLiteral("at %1 s: %2 Hz heard, %3 Hz drawn")
                                        .arg(From + At)
                                        .arg(Heard->Hz)
                                        .arg(Drawn)));
            }
        }
    }

    // On the log scale the head crosses the screen at a steady pace, so that
    // each octave takes the same time: the ticks at the powers of two (the
    // mix without its two voices) come at even intervals, within 5 %.
    void logScaleGivesEachOctaveItsTime() {
        QVERIFY(Fixture->SweptTo(1000));
        QVERIFY(Fixture->Shown());
        QVERIFY(Fixture->Choose(QStringLiteral("Log scale for n")));
        QVERIFY(Fixture->Choose(QStringLiteral("Voices together")));
        const std::vector<qint16> Mixed = Sound()->PlaySound();
        const auto [Moves, Reference] = Voices();
        // The ticks alone: where the mix differs from its voices by more than
        // their rounding, the first frame after 20 ms of nothing.
        std::vector<double> Ticks;
        std::optional<std::size_t> LastLoud;
        for (std::size_t K = 0; K < Frames(Mixed); ++K) {
            const double Rest = Mono(Mixed, K) - Mono(Moves, K) - Mono(Reference, K);
            if (std::abs(Rest) > 200.0) {
                if (!LastLoud || K - *LastLoud > static_cast<std::size_t>(0.02 * Rate)) {
                    Ticks.push_back(static_cast<double>(K) / Rate);
                }
                LastLoud = K;
            }
        }
        // n 1, 2, 4 ... 512.
        QCOMPARE(Ticks.size(), 10U);
        const double Octave = 8.0 / std::log2(1000.0);
        std::vector<double> Took(Ticks.size());
        std::adjacent_difference(Ticks.begin(), Ticks.end(), Took.begin());
        Took.erase(Took.begin());
        qInfo("each octave %.4f s by the rule, %.4f to %.4f s heard", Octave,
              *std::min_element(Took.begin(), Took.end()),
              *std::max_element(Took.begin(), Took.end()));
        for (std::size_t K = 0; K < Took.size(); ++K) {
            QVERIFY2(std::abs(Took[K] - Octave) <= 0.05 * Octave,
                     qPrintable(QStringLiteral("octave %1: %2 s").arg(K + 1).arg(Took[K])));
        }
    }

    // The marker's note: the moves, then n·log2 n, 150 ms each, at their
    // curves' pitches; the moves above n·log2 n where they are.
    void markerNoteGivesTheMovesThenTheReference() {
        QVERIFY(Fixture->SweptTo(1000));
        const double N = 700.0;
        TGrowthNote Note(Sound()->View(), N);
        const std::vector<qint16> Mixed = RenderSound(Note);
        QCOMPARE_LE(
            std::abs(static_cast<double>(Frames(Mixed)) / Rate - 2.0 * TGrowthNote::HalfSeconds),
            0.002);
        const double Half = TGrowthNote::HalfSeconds;
        const auto First = PitchOver(Mixed, 0.03, Half - 0.03);
        const auto Second = PitchOver(Mixed, Half + 0.03, 2.0 * Half - 0.03);
        QVERIFY(First && Second);
        const double MovesHz = PitchAt(TGrowthColumn::Moves, N, false);
        const double ReferenceHz = PitchAt(TGrowthColumn::Reference, N, false);
        QVERIFY2(std::abs(Semitones(First->Hz, MovesHz)) <= 0.05,
                 qPrintable(QString::number(First->Hz)));
        QVERIFY2(std::abs(Semitones(Second->Hz, ReferenceHz)) <= 0.05,
                 qPrintable(QString::number(Second->Hz)));
        QCOMPARE_GT(MovesHz, ReferenceHz);
    }

    // In the ratio view the moves equal n·log2 n at every power of two: the
    // voices meet there, in unison, and the moves sound above between. The
    // moves' curve turns sharply at each power, so its pitch there is taken
    // where the head is at it, from the slope of the triangle's flank (a few
    // samples either side, or the nearest flank within 2 ms); n·log2 n's
    // voice is steady, and taken over 100 ms. At n 2, where the play starts
    // and the voices fade in, both are taken as a play backward to it ends
    // there (Shift+Home), over its fade-out, which holds the last pitch.
    // Between the powers, at 1.5 times each, both are taken over 100 ms. The
    // play takes 32 s.
    void ratioViewMeetsAtPowersOfTwo() {
        QVERIFY(Fixture->SweptTo(1000));
        QVERIFY(Fixture->Shown());
        SwitchRatioView();
        SetDuration(32000);
        const auto [Moves, Reference] = Voices();
        for (int Power = 2; Power <= 512; Power *= 2) {
            for (const double N : {static_cast<double>(Power), 1.5 * Power}) {
                const auto [Bright, Soft] = RatioPitchesAt(N, N == Power, Moves, Reference);
                QVERIFY(Bright && Soft);
                const double Apart = Semitones(*Bright, *Soft);
                const QString Where = QStringLiteral("n %1: moves %2 Hz, n log2 n %3 Hz")
                                          .arg(N)
                                          .arg(*Bright)
                                          .arg(*Soft);
                qInfo("%s", qPrintable(Where));
                if (N == Power) {
                    QVERIFY2(std::abs(Apart) < 0.1, qPrintable(Where));
                } else {
                    QVERIFY2(Apart > 0.25, qPrintable(Where));
                }
            }
        }
    }

    // The gap's pass, the third of a play in the plain view, one after the
    // other: n·log2 n's voice holds C4, and the moves' voice sounds the
    // ratio of the moves to n·log2 n, by the rule (unison at a ratio of 1, 24
    // semitones above at the largest ratio in view, at n 3, linear between),
    // within 5 cents at 20 points over 100 ms each. At every power of two
    // from 4 to 512 the two meet (taken as the ratio view takes them, within
    // a fifth of a semitone); the
    // largest gap heard in each octave from 8 to 1024 is at least 3
    // semitones. The play takes 32 s a pass.
    void gapPassPartsAndMeetsAtPowersOfTwo() {
        QVERIFY(Fixture->SweptTo(1000));
        QVERIFY(Fixture->Shown());
        SetDuration(32000);
        QCOMPARE(Fixture->Growth->Player()->VoiceOrder(), TVoiceOrder::OneAfterTheOther);
        const double Seconds = 32.0;
        const double GapFrom = 2.0 * (Seconds + TPlayhead::PauseMs / 1000.0);
        const auto [Moves, Reference] = Voices();
        const TGrowthModel* Data = Fixture->Growth->Data();
        const auto RatioOf = [Data](int K) {
            const TGrowthRow Row = Data->Row(K);
            return static_cast<double>(Row.Moves) / Row.Reference;
        };
        double Largest = 1.0;
        for (int K = 1; K < Data->Count(); ++K) {
            Largest = std::max(Largest, RatioOf(K));
        }
        QCOMPARE(Largest, 5.0 / (3.0 * std::log2(3.0)));
        // The ratio's pitch at n, straight between sizes as drawn.
        const double C4 = 2.0 * 130.8127826502993;
        const auto GapHzAt = [&](double N) {
            const int Below = std::clamp(static_cast<int>(std::floor(N)) - 1, 1, Data->Count() - 2);
            const double T = N - Data->Row(Below).N;
            const double Ratio = RatioOf(Below) + T * (RatioOf(Below + 1) - RatioOf(Below));
            return C4 * std::exp2(2.0 * (Ratio - 1.0) / (Largest - 1.0));
        };
        const auto When = [this, GapFrom](double N) { return GapFrom + WhenAt(N); };
        for (int K = 0; K < 20; ++K) {
            const double At = Seconds * (K + 0.5) / 20.0;
            const auto Heard = PitchOver(Moves, GapFrom + At - 0.05, GapFrom + At + 0.05);
            const auto Steady = PitchOver(Reference, GapFrom + At - 0.05, GapFrom + At + 0.05);
            QVERIFY(Heard && Steady);
            QVERIFY2(std::abs(Semitones(Steady->Hz, C4)) <= 0.05,
                     qPrintable(QString::number(Steady->Hz)));
            constexpr int Steps = 200;
            double Sum = 0.0;
            for (int Step = 0; Step < Steps; ++Step) {
                Sum += GapHzAt(HeadAt(Heard->FromS - GapFrom +
                                      (Heard->ToS - Heard->FromS) * (Step + 0.5) / Steps));
            }
            QVERIFY2(std::abs(Semitones(Heard->Hz, Sum / Steps)) <= 0.05,
                     qPrintable(QStringLiteral("at %1 s: %2 Hz heard, %3 Hz by the rule")
                                    .arg(GapFrom + At)
                                    .arg(Heard->Hz)
                                    .arg(Sum / Steps)));
        }
        for (int Power = 4; Power <= 512; Power *= 2) {
            std::optional<double> Bright;
            const double At = When(Power);
            for (double Off = 0.0; !Bright && Off < 0.002; Off += 1.0 / Rate) {
                Bright = TrianglePitchAt(Moves, At + Off);
                Bright = Bright ? Bright : TrianglePitchAt(Moves, At - Off);
            }
            QVERIFY(Bright);
            qInfo("gap at n %d: %.3f semitones", Power, Semitones(*Bright, C4));
            // The gap rises from each power by about half a semitone an n,
            // 32 ms of play: a fifth of a semitone is unison to the ear.
            QVERIFY2(std::abs(Semitones(*Bright, C4)) < 0.2, qPrintable(QString::number(Power)));
        }
        for (int Power = 8; Power <= 512; Power *= 2) {
            // Around 1.39 times the power, where the gap is largest.
            double Widest = 0.0;
            for (int Tenth = 12; Tenth <= 16 && Tenth * Power <= 10000; ++Tenth) {
                const double N = 0.1 * Tenth * Power;
                if (const auto Heard = PitchOver(Moves, When(N) - 0.05, When(N) + 0.05)) {
                    Widest = std::max(Widest, Semitones(Heard->Hz, C4));
                }
            }
            qInfo("largest gap heard, n %d to %d: %.2f semitones", Power, 2 * Power, Widest);
            QCOMPARE_GE(Widest, 3.0);
        }
    }

    // The gap's pass as a person sees and hears it, at 2 s a pass: the cue
    // words "moves", then "gap", before it; in it n·log2 n drawn whole, the
    // moves' curve grown once more up to the marker, on it at the head (the
    // moves at the last n only at the end); a pause tells the head's
    // row and a resume goes on in the gap's pass; a pace key in it is told
    // and holds to its end; "Play done" once, at the end of the third pass.
    void gapPassIsSeenAndTold() {
        QVERIFY(Fixture->SweptTo(300));
        QVERIFY(Fixture->Shown());
        SetDuration(2000);
        QStringList Told;
        connect(Fixture->Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        TChartPlayer* Player = Fixture->Growth->Player();
        Key(Qt::Key_Space);
        QCOMPARE(Player->State(), TChartPlayer::TState::Playing);
        QCOMPARE(Player->Playhead().Passes(), 3U);
        QVERIFY(QTest::qWaitFor(
            [Player] {
                const TPlayhead& Head = Player->Playhead();
                return Head.Pass() == TPlayhead::TPass::Gap && !Head.Pausing() && Head.X() >= 100.0;
            },
            20000));
        Key(Qt::Key_Space);
        QCOMPARE(Player->State(), TChartPlayer::TState::Paused);
        QCOMPARE(Player->Playhead().Pass(), TPlayhead::TPass::Gap);
        const auto Moves = Told.indexOf(QStringLiteral("moves"));
        QVERIFY(Moves >= 0);
        QCOMPARE(Told.indexOf(QStringLiteral("gap")), Moves + 1);
        QCOMPARE(Fixture->Reference->View()->points(), Fixture->Reference->Points());
        QCOMPARE(Fixture->Chart->MarkedSeries(), Fixture->Moves);
        const std::optional<int> Marker = Fixture->Growth->Readout()->Marker();
        QVERIFY(Marker);
        const double Head = Player->Playhead().X();
        QCOMPARE_LE(Fixture->Moves->Point(*Marker).x(), Head);
        QCOMPARE_GT(Fixture->Moves->Point(*Marker).x(), Head - 1.0);
        const QList<QPointF> MovesDrawn = Fixture->Moves->View()->points();
        QVERIFY(!MovesDrawn.isEmpty());
        QCOMPARE(MovesDrawn.front(), Fixture->Moves->Points().front());
        QCOMPARE(MovesDrawn.back(), Fixture->Moves->Point(*Marker));
        QTRY_VERIFY(Told.last().startsWith(
            QStringLiteral("Paused at n %1, moves ").arg(Fixture->Moves->Point(*Marker).x())));
        QVERIFY(!Told.contains(QStringLiteral("Play done")));
        Key(Qt::Key_Space);
        QCOMPARE(Player->State(), TChartPlayer::TState::Playing);
        QCOMPARE(Player->Playhead().Pass(), TPlayhead::TPass::Gap);
        Key(Qt::Key_Comma);
        QCOMPARE(Player->DurationMs(), 4000);
        QTRY_VERIFY(Told.contains(QStringLiteral("4 seconds")));
        QTRY_COMPARE_WITH_TIMEOUT(Player->State(), TChartPlayer::TState::Stopped, 20000);
        QTRY_COMPARE(Told.count(QStringLiteral("Play done")), 1);
        QCOMPARE(Told.count(QStringLiteral("gap")), 1);
    }

    void neitherClipsNorClicks_data() {
        QTest::addColumn<bool>("Ratio");
        QTest::newRow("design view") << false;
        QTest::newRow("ratio view") << true;
    }
    // No sample beyond -3 dBFS; from silence to silence, no step between
    // neighbouring samples steeper than the highest tone in it makes: C6 for
    // a voice alone, the tick's 2.5 kHz in the mix.
    void neitherClipsNorClicks() {
        QFETCH(bool, Ratio);
        QVERIFY(Fixture->SweptTo(1000));
        QVERIFY(Fixture->Shown());
        if (Ratio) {
            SwitchRatioView();
        }
        SetDuration(2000);
        const auto [Moves, Reference] = Voices();
        for (const auto& [Name, Samples, TopHz] :
             {std::tuple(QStringLiteral("mix"), Sound()->PlaySound(), 2500.0),
              std::tuple(QStringLiteral("moves"), Moves, 1046.5),
              std::tuple(QStringLiteral("n log2 n"), Reference, 1046.5)}) {
            int Peak = 0;
            for (const qint16 S : Samples) {
                Peak = std::max(Peak, std::abs(static_cast<int>(S)));
            }
            QVERIFY2(Peak <= 23197,
                     qPrintable(QStringLiteral("%1 peaks at %2").arg(Name).arg(Peak)));
            // A sine of peak P at f steps by at most 2 pi f P / rate a sample.
            const double Steepest = 2.0 * M_PI * TopHz / Rate * Peak * 1.1;
            for (int Channel = 0; Channel < 2; ++Channel) {
                int Before = 0;
                for (std::size_t K = Channel; K <= Samples.size(); K += 2) {
                    const int Now = K < Samples.size() ? Samples[K] : 0;
                    QVERIFY2(std::abs(Now - Before) <= Steepest,
                             qPrintable(QStringLiteral("%1 jumps by %2 at frame %3")
                                            .arg(Name)
                                            .arg(Now - Before)
                                            .arg(K / 2)));
                    Before = Now;
                }
            }
        }
    }

    // The entries that Down reaches, one after the other, in the chart's menu
    // opened by Shift+F10, from the one it opens on until it comes round.
    QStringList EntriesReachedByDown() {
        QStringList Reached;
        QTimer Watch;
        connect(&Watch, &QTimer::timeout, &Watch, [&] {
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (Menu == nullptr || Menu->activeAction() == nullptr) {
                return;
            }
            const QString On = Menu->activeAction()->text();
            if (Reached.contains(On) || Reached.size() > 40) {
                Watch.stop();
                QTest::keyClick(Menu, Qt::Key_Escape);
                return;
            }
            Reached.append(On);
            QTest::keyClick(Menu, Qt::Key_Down);
        });
        Watch.start(10);
        QTest::keyClick(Fixture->Chart, Qt::Key_F10, Qt::ShiftModifier);
        return Reached;
    }

    // With no sound server: Play still plays, and says that it is not heard;
    // the Sound entry says why, and keys reach it; the WAV saves, and at most
    // one line is printed on the way.
    void withoutServer() {
        QVERIFY(qEnvironmentVariable("PULSE_SERVER").contains(QStringLiteral("no-sound-server")));
        QVERIFY(Fixture->SweptTo(300));
        QVERIFY(Fixture->Shown());
        QStringList Told;
        connect(Fixture->Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        TMessageCount::Messages = 0;
        {
            // Play looks for the output first.
            const TMessageCount Printed;
            Key(Qt::Key_Space);
            QCOMPARE(Fixture->Growth->Player()->State(), TChartPlayer::TState::Playing);
            QTRY_VERIFY(Fixture->Reference->View()->count() > 10);
            QTRY_VERIFY(std::any_of(Told.begin(), Told.end(), [](const QString& Text) {
                return Text.startsWith(QStringLiteral("Playing n 1 to 300, ")) &&
                       Text.endsWith(QStringLiteral(", no sound output"));
            }));
            Key(Qt::Key_Escape);
            QCOMPARE_LE(TMessageCount::Messages, 1);
        }
        QVERIFY(!Sound()->SoundOn());
        const std::map<QString, bool> Enabled = ChooseFromContextMenu(
            Fixture->Chart->viewport(), Fixture->Chart->viewport()->rect().center(), QString());
        QCOMPARE(Enabled.count(QStringLiteral("Sound, off, no sound output")), 1U);
        QVERIFY(Enabled.at(QStringLiteral("Sound, off, no sound output")));
        QVERIFY(EntriesReachedByDown().contains(QStringLiteral("Sound, off, no sound output")));
        QVERIFY(
            Sound()->MenuEntries().front()->toolTip().contains(QStringLiteral("no sound server")));
        QVERIFY(Enabled.at(QStringLiteral("Save sound as WAV…")));

        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("growth.wav"));
        const auto Dialog = AnswerSaveDialog(Path);
        ChooseFromContextMenu(Fixture->Chart->viewport(),
                              Fixture->Chart->viewport()->rect().center(),
                              QStringLiteral("Save sound as WAV…"));
        QFile Saved(Path);
        QTRY_VERIFY(Saved.exists());
        QVERIFY(Saved.open(QIODevice::ReadOnly));
        const QByteArray Bytes = Saved.readAll();
        const std::vector<qint16> Played = Sound()->PlaySound();
        QCOMPARE(Bytes.size(), 44 + static_cast<qsizetype>(Played.size() * 2));
        QCOMPARE(Bytes.left(4), QByteArray("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(Bytes.constData() + 24), 44100U);
        QCOMPARE(qFromLittleEndian<quint16>(Bytes.constData() + 22), 2U);
        QCOMPARE(qFromLittleEndian<quint16>(Bytes.constData() + 34), 16U);
        QCOMPARE(qFromLittleEndian<qint16>(Bytes.constData() + std::ptrdiff_t{44 + 2 * 10000}),
                 Played.at(10000));
    }
};

QTEST_MAIN(TSoundTest)
#include "SoundTest.moc"
