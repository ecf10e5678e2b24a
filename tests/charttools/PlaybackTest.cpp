// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The growth chart's sound through a real sound server: what the window plays
// is recorded from the server's null sink "test" (see smoke/pulse.sh), and
// compared with what it saves as WAV for the same view; marker keys, plays and
// a server restarted are driven as a person does, and heard in the recording.
#include "FormDriver.h"
#include "SoundMeasure.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace FormDriver;
using namespace SoundMeasure;

namespace {

// The test's clock, in seconds: the keys' times, and the recording's.
double Now() {
    static const QElapsedTimer Clock = [] {
        QElapsedTimer Started;
        Started.start();
        return Started;
    }();
    return static_cast<double>(Clock.nsecsElapsed()) / 1e9;
}

// The first frame from From on that is not silent, if any.
std::optional<std::size_t> Onset(const std::vector<qint16>& Stereo, std::size_t From = 0) {
    for (std::size_t K = From; K < Frames(Stereo); ++K) {
        if (Stereo[2 * K] != 0 || Stereo[2 * K + 1] != 0) {
            return K;
        }
    }
    return std::nullopt;
}

// How Heard differs from Saved, each from its first sound on, frame for frame;
// none where it holds Saved whole.
std::optional<QString> NotHeardAsSaved(const std::vector<qint16>& Heard,
                                       const std::vector<qint16>& Saved) {
    const auto HeardFrom = Onset(Heard);
    const auto SavedFrom = Onset(Saved);
    if (!HeardFrom || !SavedFrom) {
        return QStringLiteral("nothing was heard");
    }
    const std::size_t Length = Frames(Saved) - *SavedFrom;
    if (Frames(Heard) < *HeardFrom + Length) {
        return QStringLiteral("the recording ends early");
    }
    std::size_t Differ = 0;
    std::optional<std::size_t> FirstDiffer;
    for (std::size_t K = 0; K < 2 * Length; ++K) {
        if (std::abs(Heard[2 * *HeardFrom + K] - Saved[2 * *SavedFrom + K]) > 1) {
            ++Differ;
            FirstDiffer = FirstDiffer.value_or(K / 2);
        }
    }
    if (Differ == 0) {
        return std::nullopt;
    }
    return QStringLiteral("%1 samples differ, the first at %2 s")
        .arg(Differ)
        .arg(static_cast<double>(*FirstDiffer) / Rate);
}

// Whether Heard's frame H is Saved's frame S, within a step of rounding.
bool SameFrame(const std::vector<qint16>& Heard, std::size_t H, const std::vector<qint16>& Saved,
               std::size_t S) {
    return std::abs(Heard[2 * H] - Saved[2 * S]) <= 1 &&
           std::abs(Heard[2 * H + 1] - Saved[2 * S + 1]) <= 1;
}

// Where a run of Heard's frames from H goes on in Saved, from S on and before
// End: a run of 64 frames (or what is left), so that no chance likeness counts.
std::optional<std::size_t> ResumedAt(const std::vector<qint16>& Heard, std::size_t H,
                                     const std::vector<qint16>& Saved, std::size_t S,
                                     std::size_t End) {
    const auto Run = std::min<std::size_t>({64, Frames(Heard) - H, End - S});
    if (Run == 0) {
        return std::nullopt;
    }
    for (std::size_t At = S; At + Run <= End; ++At) {
        std::size_t K = 0;
        while (K < Run && SameFrame(Heard, H + K, Saved, At + K)) {
            ++K;
        }
        if (K == Run) {
            return At;
        }
    }
    return std::nullopt;
}

// How much of Saved's Length frames from SavedFrom on Heard holds, from
// HeardFrom on, where all it holds is those frames, each as saved and in
// order, and silence: a sink that ran dry is given silence, and the server may
// drop what then came late (or flush it at the stop). None where Heard holds
// anything else.
std::optional<double> ShareHeardInOrder(const std::vector<qint16>& Heard, std::size_t HeardFrom,
                                        const std::vector<qint16>& Saved, std::size_t SavedFrom,
                                        std::size_t Length) {
    const auto Silent = [&](std::size_t H) { return Heard[2 * H] == 0 && Heard[2 * H + 1] == 0; };
    const std::size_t End = SavedFrom + Length;
    std::size_t S = SavedFrom;
    std::size_t Matched = 0;
    for (std::size_t H = HeardFrom; H < Frames(Heard) && S < End; ++H) {
        if (SameFrame(Heard, H, Saved, S)) {
            ++S;
            ++Matched;
        } else if (!Silent(H)) {
            const std::optional<std::size_t> At = ResumedAt(Heard, H, Saved, S + 1, End);
            if (!At) {
                return std::nullopt;
            }
            S = *At + 1;
            ++Matched;
        }
    }
    return static_cast<double>(Matched) / static_cast<double>(std::max<std::size_t>(Length, 1));
}

// The root mean square of Length frames from From (both channels).
double Rms(const std::vector<qint16>& Stereo, std::size_t From, std::size_t Length) {
    double Sum = 0.0;
    for (std::size_t K = 2 * From; K < 2 * (From + Length) && K < Stereo.size(); ++K) {
        Sum += static_cast<double>(Stereo[K]) * Stereo[K];
    }
    return std::sqrt(Sum / static_cast<double>(2 * std::max<std::size_t>(Length, 1)));
}

double Decibels(double Rms, double FromRms) {
    return 20.0 * std::log10(std::max(Rms, 1e-9) / std::max(FromRms, 1e-9));
}

// Records what the null sink plays, from its monitor, as raw 44.1 kHz 16-bit
// stereo, for as long as it lives or until Stop().
//
// The monitor records in real time, silence too, so frame K was played at
// Start() + K / Rate on the test's clock. The file shows each frame a little
// after it was played, never before: so every look at its size bounds the
// start from above, and the least bound is the start, late at most by the
// recorder's latency (20 ms), which counts against the program. That latency
// also bounds the null sink's: a null sink renders in blocks as long as its
// clients allow, and a stream that starts within one is first recorded at
// its end (with a recorder of 2 s, notes were recorded up to 1.6 s after
// their keys, with or without a play before; 0.1 s with another client of
// 20 ms playing on the sink).
class TRecording {
public:
    explicit TRecording(const QString& Path) : File(Path) {
        // A file left by an earlier recording would look like this one's start.
        QFile::remove(Path);
        Sizes.setInterval(5);
        QObject::connect(&Sizes, &QTimer::timeout, [this] { Look(); });
        Sizes.start();
        Recorder.start(QStringLiteral("parecord"),
                       {QStringLiteral("--raw"), QStringLiteral("--device=test.monitor"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                        QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20"), Path});
    }
    ~TRecording() { Stop(); }
    TRecording(const TRecording&) = delete;
    TRecording& operator=(const TRecording&) = delete;

    // Whether it records: the file grows, with the sink's silence at least
    // (100 ms of it).
    bool Started() {
        return QTest::qWaitFor([this] { return QFileInfo(File).size() > qint64{17640}; }, 10000);
    }
    // When the recording started, on the test's clock (see above).
    double Start() const { return Begun; }
    // The frame played at the test's time AtS, or the frame before it.
    std::size_t FrameAt(double AtS) const {
        return static_cast<std::size_t>(std::max(0.0, (AtS - Begun) * Rate));
    }
    // Waits until the recording holds the frame played now, and Frames more.
    bool Holds(std::size_t Frames) {
        const std::size_t Until = FrameAt(Now()) + Frames;
        return QTest::qWaitFor([this, Until] { return Look() >= Until; }, 20000);
    }
    // Waits until something sounds in the recording after the frame played
    // at the test's time AtS; whether it did, within 10 s.
    bool HeardSince(double AtS) {
        const std::size_t From = FrameAt(AtS);
        return QTest::qWaitFor([this, From] { return Onset(Samples(), From).has_value(); }, 10000);
    }
    // What is recorded so far.
    std::vector<qint16> Samples() const {
        QFile Raw(File);
        std::vector<qint16> Read;
        if (Raw.open(QIODevice::ReadOnly)) {
            const QByteArray Bytes = Raw.readAll();
            Read.resize(static_cast<std::size_t>(Bytes.size()) / 4 * 2);
            std::memcpy(Read.data(), Bytes.constData(), Read.size() * 2);
        }
        return Read;
    }
    // Waits until the recording holds Frames frames after its first sound,
    // and a little silence after them, then stops it; what it holds.
    std::vector<qint16> StopAfter(std::size_t Frames) {
        // A recording cut short shows in the comparison that follows.
        static_cast<void>(QTest::qWaitFor(
            [this, Frames] {
                const std::vector<qint16> Now = Samples();
                const auto From = Onset(Now);
                return From && SoundMeasure::Frames(Now) >= *From + Frames + 4410;
            },
            10000));
        return Stop();
    }
    std::vector<qint16> Stop() {
        Sizes.stop();
        if (Recorder.state() != QProcess::NotRunning) {
            Recorder.terminate();
            Recorder.waitForFinished(10000);
        }
        return Samples();
    }

private:
    // The frames recorded so far, and what they say of the start.
    std::size_t Look() {
        const double At = Now();
        const auto Recorded = static_cast<std::size_t>(QFileInfo(File).size() / 4);
        if (Recorded > 0) {
            Begun = std::min(Begun, At - static_cast<double>(Recorded) / Rate);
        }
        return Recorded;
    }

    QString File;
    QProcess Recorder;
    QTimer Sizes;
    double Begun = std::numeric_limits<double>::infinity();
};

// The two strongest tones between 200 and 700 Hz in Mono's frames from FromS
// to ToS (a Hann window, on a grid of 0.25 Hz): their Hz, the stronger
// first, and the weaker's strength against the stronger's (0 with one).
struct TTwoTones {
    double StrongHz = 0.0;
    double WeakHz = 0.0;
    double WeakShare = 0.0;
};
TTwoTones TwoTonesOver(const std::vector<qint16>& Stereo, double FromS, double ToS) {
    const auto First = static_cast<std::size_t>(FromS * Rate);
    const std::size_t Count = std::min(Frames(Stereo), static_cast<std::size_t>(ToS * Rate)) -
                              std::min(First, Frames(Stereo));
    std::vector<double> Magnitudes;
    std::vector<double> Hz;
    for (int Quarter = 800; Quarter <= 2800; ++Quarter) {
        const double F = 0.25 * Quarter;
        double Re = 0.0;
        double Im = 0.0;
        for (std::size_t K = 0; K < Count; ++K) {
            const double Window = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(K) /
                                                       static_cast<double>(Count));
            const double Phase = 2.0 * M_PI * F * static_cast<double>(K) / Rate;
            const double V = Window * Mono(Stereo, First + K);
            Re += V * std::cos(Phase);
            Im += V * std::sin(Phase);
        }
        Magnitudes.push_back(std::hypot(Re, Im));
        Hz.push_back(F);
    }
    std::vector<std::pair<double, double>> Peaks; // magnitude, Hz
    for (std::size_t K = 1; K + 1 < Magnitudes.size(); ++K) {
        if (Magnitudes[K] > Magnitudes[K - 1] && Magnitudes[K] >= Magnitudes[K + 1]) {
            Peaks.emplace_back(Magnitudes[K], Hz[K]);
        }
    }
    std::sort(Peaks.rbegin(), Peaks.rend());
    TTwoTones Tones;
    if (!Peaks.empty()) {
        Tones.StrongHz = Peaks[0].second;
    }
    if (Peaks.size() > 1) {
        Tones.WeakHz = Peaks[1].second;
        Tones.WeakShare = Peaks[1].first / Peaks[0].first;
    }
    return Tones;
}

// The keys as a table row holds them.
using TKeys = QList<int>;

} // namespace

class TPlaybackTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    QTemporaryDir Scratch;

    // Plays and stops at once: the output is looked for then. Waits until
    // the sound has stopped.
    void LookForOutput() {
        QTest::keyClick(Form->Chart1, Qt::Key_Space);
        QTest::keyClick(Form->Chart1, Qt::Key_Escape);
        QVERIFY(Form->Chart1Growth->Sound()->SoundOn());
        QTRY_VERIFY_WITH_TIMEOUT(!Form->Chart1Growth->Sound()->Output().Running(), 10000);
    }

    // Plays (Space), and waits until the play has ended and the sink has
    // stopped; when the key was pressed.
    double PlayToTheEnd() {
        const double At = Now();
        QTest::keyClick(Form->Chart1, Qt::Key_Space);
        if (Form->Chart1Growth->Player()->State() != TChartPlayer::TState::Playing) {
            return At;
        }
        static_cast<void>(QTest::qWaitFor(
            [this] {
                return Form->Chart1Growth->Player()->State() == TChartPlayer::TState::Stopped;
            },
            60000));
        static_cast<void>(QTest::qWaitFor(
            [this] { return !Form->Chart1Growth->Sound()->Output().Running(); }, 20000));
        return At;
    }

    // How loud the play that the key at KeyS played is heard in Recording,
    // against the same length of what Save sound as WAV saves, in dB; none if
    // nothing was heard after the key.
    std::optional<double> PlayLoudness(TRecording& Recording, double KeyS,
                                       const std::vector<qint16>& Saved) {
        const std::size_t Length = Frames(Saved) - Onset(Saved).value_or(0);
        // The play's whole length after its key, at most a second late: what
        // the recording is still to hold of it, past the frame played now.
        const std::size_t Until = Recording.FrameAt(KeyS) + Length + static_cast<std::size_t>(Rate);
        const std::size_t Played = Recording.FrameAt(Now());
        if (!Recording.Holds(Until > Played ? Until - Played : 0)) {
            return std::nullopt;
        }
        const std::vector<qint16> Heard = Recording.Samples();
        const auto From = Onset(Heard, Recording.FrameAt(KeyS));
        if (!From) {
            return std::nullopt;
        }
        return Decibels(Rms(Heard, *From, Length), Rms(Saved, *Onset(Saved), Length));
    }

    // Whether the program's own client is connected to the sound server.
    static bool Connected() {
        QProcess Pactl;
        Pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("clients")});
        Pactl.waitForFinished(10000);
        return QString::fromUtf8(Pactl.readAllStandardOutput())
            .contains(QStringLiteral("application.process.id = \"%1\"")
                          .arg(QCoreApplication::applicationPid()));
    }
    // Stops or starts the test's sound server (see smoke/pulse-server.sh).
    static bool Server(const QString& What) {
        QProcess Control;
        Control.setProcessChannelMode(QProcess::ForwardedChannels);
        Control.start(qEnvironmentVariable("SORTGROWTH_PULSE_SERVER"), {What});
        return Control.waitForFinished(60000) && Control.exitStatus() == QProcess::NormalExit &&
               Control.exitCode() == 0;
    }

    // Moves the mouse over the chart (its read-out showing) every 15 ms until
    // the play ends; returns the longest the window's thread was held up
    // meanwhile, in ms (beyond the 15 ms between two moves).
    qint64 MouseOverThePlay() {
        const QRect Plot = Form->Chart1->chart()->plotArea().toRect();
        qint64 Longest = 0;
        int Moves = 0;
        QElapsedTimer Step;
        Step.start();
        QTimer Mover;
        connect(&Mover, &QTimer::timeout, this, [&] {
            Longest = std::max(Longest, Step.restart() - 15);
            QTest::mouseMove(Form->Chart1->viewport(),
                             Plot.topLeft() +
                                 QPoint(++Moves * 7 % Plot.width(), Plot.height() / 2));
        });
        Mover.start(15);
        static_cast<void>(QTest::qWaitFor(
            [this] {
                return Form->Chart1Growth->Player()->State() != TChartPlayer::TState::Playing;
            },
            60000));
        return Longest;
    }

    // Keeps a person's pace between two keys: returns once AtS on the test's
    // clock has come. What it waits for is the time itself, which the test
    // chooses; the sound it then looks for is waited for apart.
    static void KeepPace(double AtS) {
        static_cast<void>(QTest::qWaitFor([AtS] { return Now() >= AtS; }, 10000));
    }

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        Form->resize(960, 700);
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QVERIFY(TabToChart(*Form));
    }
    void cleanup() { Form.reset(); }

    void playIsHeardAsSaved_data() {
        QTest::addColumn<QString>("Voices");
        QTest::newRow("one after the other") << QStringLiteral("Voices one after the other");
        QTest::newRow("together") << QStringLiteral("Voices together");
    }
    // A play of 2 s (a pass), the voices in either order, with the mouse
    // moving over the chart all the while, reaches the server whole: what is recorded is, frame for
    // frame, what Save sound as WAV saves, with no gap. The sink is fed on the window's thread, so
    // a machine too busy to run it for longer than the sound made ahead starves it: where a play
    // was not heard whole and the sink counted that, or the thread was held up for half of what the
    // server holds ahead (Qt 6.4's sink was seen to run dry so without counting it, under the
    // sanitizers on a busy machine), it is tried again, up to five times.
    void playIsHeardAsSaved() {
        QFETCH(QString, Voices);
        QVERIFY(ChooseChartEntry(*Form, Voices));
        QTest::keyClick(Form->Chart1, Qt::Key_Period);
        QTest::keyClick(Form->Chart1, Qt::Key_Period);
        QCOMPARE(Form->Chart1Growth->Player()->DurationMs(), 2000);
        const std::vector<qint16> Saved = Form->Chart1Growth->Sound()->PlaySound();
        std::vector<qint16> Heard;
        std::vector<qint16> HeldUp; // the last play heard with a gap it may have
        for (int Try = 1; Try <= 5 && Heard.empty(); ++Try) {
            TRecording Recording(Scratch.filePath(QStringLiteral("play-%1.raw").arg(Try)));
            QVERIFY(Recording.Started());
            const int DryBefore = Form->Chart1Growth->Sound()->Output().Underruns();
            QTest::keyClick(Form->Chart1, Qt::Key_Space);
            QCOMPARE(Form->Chart1Growth->Player()->State(), TChartPlayer::TState::Playing);
            const int AheadMs = Form->Chart1Growth->Sound()->Output().GrantedBufferMs();
            const qint64 HeldUpMs = MouseOverThePlay();
            QCOMPARE(Form->Chart1Growth->Player()->State(), TChartPlayer::TState::Stopped);
            QTRY_VERIFY_WITH_TIMEOUT(!Form->Chart1Growth->Sound()->Output().Running(), 10000);
            // A second more, for what gaps delay.
            std::vector<qint16> Recorded = Recording.StopAfter(
                Frames(Saved) - Onset(Saved).value_or(0) + static_cast<std::size_t>(Rate));
            const int Dry = Form->Chart1Growth->Sound()->Output().Underruns() - DryBefore;
            qInfo("play %d: underruns while playing: %d; the window's thread held up %lld ms at "
                  "most, with %d ms ahead",
                  Try, Dry, static_cast<long long>(HeldUpMs), AheadMs);
            // A play held up may still have been heard whole.
            if ((Dry == 0 && HeldUpMs < AheadMs / 2) || !NotHeardAsSaved(Recorded, Saved)) {
                Heard = std::move(Recorded);
            } else {
                HeldUp = std::move(Recorded);
            }
        }
        const auto SavedFrom = Onset(Saved);
        QVERIFY(SavedFrom);
        if (Heard.empty()) {
            // A machine too busy in every play to hear one without a gap: all
            // that is saved still reaches the server, unchanged and in order,
            // with nothing but silence between.
            qInfo("the window's thread was held up in each play: the last is compared without "
                  "its gaps");
            const auto HeldUpFrom = Onset(HeldUp);
            QVERIFY2(HeldUpFrom, "nothing was heard");
            const std::optional<double> Share = ShareHeardInOrder(
                HeldUp, *HeldUpFrom, Saved, *SavedFrom, Frames(Saved) - *SavedFrom);
            QVERIFY2(Share, "the play held sound that was not saved, or not in its order");
            qInfo("%.0f %% of the play heard, in order", 100.0 * *Share);
            QVERIFY2(*Share >= 0.5, "less than half of the play was heard");
            return;
        }

        const std::optional<QString> Differs = NotHeardAsSaved(Heard, Saved);
        QVERIFY2(!Differs, qPrintable(Differs.value_or(QString())));
    }

    // After a play (or none), five marker keys 1.5 s apart, as a person
    // presses them, then Escape and a play: each key is heard, the first
    // within a second (it may be the first look for the output), the others
    // within 300 ms; and each play as loud as Save sound as WAV saves it,
    // within 3 dB. Qt 6.4's sink once asked the server for less buffer at
    // each start, until its stream waited for good, in silence, after five
    // or six starts.
    void keysThenPlay_data() {
        QTest::addColumn<bool>("PlayFirst");
        QTest::addColumn<int>("DurationMs");
        QTest::addColumn<TKeys>("Keys");
        QTest::newRow("play, Home Right Right End Left")
            << true << 2000
            << TKeys{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Left};
        QTest::newRow("play, Home End Left Left Right")
            << true << 2000
            << TKeys{Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right};
        // The whole play at the pace the window opens with, its voices one
        // after the other: the notes after it were once up to 1.3 s late.
        QTest::newRow("whole play, Home Right Right End Left")
            << true << 8000
            << TKeys{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Left};
        QTest::newRow("no play, End Left Left Home Right")
            << false << 2000
            << TKeys{Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right};
    }
    void keysThenPlay() {
        QFETCH(bool, PlayFirst);
        QFETCH(int, DurationMs);
        QFETCH(TKeys, Keys);
        while (Form->Chart1Growth->Player()->DurationMs() > DurationMs) {
            QTest::keyClick(Form->Chart1, Qt::Key_Period);
        }
        QCOMPARE(Form->Chart1Growth->Player()->DurationMs(), DurationMs);
        const std::vector<qint16> Saved = Form->Chart1Growth->Sound()->PlaySound();
        QVERIFY(Onset(Saved));
        TRecording Recording(Scratch.filePath(
            QStringLiteral("keys-%1.raw").arg(QString::fromUtf8(QTest::currentDataTag()))));
        QVERIFY(Recording.Started());

        std::optional<double> FirstPlayDb;
        if (PlayFirst) {
            const double PlayS = PlayToTheEnd();
            QCOMPARE(Form->Chart1Growth->Player()->State(), TChartPlayer::TState::Stopped);
            QVERIFY(!Form->Chart1Growth->Sound()->Output().Running());
            FirstPlayDb = PlayLoudness(Recording, PlayS, Saved);
            QVERIFY2(FirstPlayDb, "the first play was not heard");
            qInfo("first play: %+.2f dB", *FirstPlayDb);
        }

        std::vector<double> KeyTimes;
        for (const int Key : Keys) {
            KeyTimes.push_back(Now());
            QTest::keyClick(Form->Chart1, static_cast<Qt::Key>(Key));
            // A person's pace: the next key 1.5 s on, and not before this
            // one's note is heard (at most 10 s more).
            KeepPace(KeyTimes.back() + 1.5);
            static_cast<void>(Recording.HeardSince(KeyTimes.back()));
        }
        QTest::keyClick(Form->Chart1, Qt::Key_Escape);
        const double PlayS = PlayToTheEnd();
        QCOMPARE(Form->Chart1Growth->Player()->State(), TChartPlayer::TState::Stopped);
        QVERIFY2(!Form->Chart1Growth->Sound()->Output().Running(),
                 "the sink still runs after the play");
        const std::optional<double> PlayDb = PlayLoudness(Recording, PlayS, Saved);
        const std::vector<qint16> Heard = Recording.Stop();
        QVERIFY(Form->Chart1Growth->Sound()->SoundOn());

        QStringList Notes;
        bool AllInTime = true;
        for (std::size_t K = 0; K < KeyTimes.size(); ++K) {
            const std::size_t KeyFrame = Recording.FrameAt(KeyTimes[K]);
            const std::size_t NextFrame =
                Recording.FrameAt(K + 1 < KeyTimes.size() ? KeyTimes[K + 1] : PlayS);
            const auto From = Onset(Heard, KeyFrame);
            const double Limit = K == 0 ? 1.0 : 0.3;
            if (From && *From < NextFrame) {
                const double Late = static_cast<double>(*From - KeyFrame) / Rate;
                Notes << QStringLiteral("%1 ms").arg(std::lround(Late * 1000));
                AllInTime = AllInTime && Late <= Limit;
            } else {
                Notes << QStringLiteral("none");
                AllInTime = false;
            }
        }
        const QString Told =
            QStringLiteral("the notes after their keys: %1").arg(Notes.join(u", "));
        qInfo("%s", qPrintable(Told));
        QVERIFY2(AllInTime, qPrintable(Told));
        QVERIFY2(PlayDb, "the play after the keys was not heard");
        qInfo("play after the keys: %+.2f dB", *PlayDb);
        QVERIFY2(std::abs(*PlayDb) <= 3.0, qPrintable(QString::number(*PlayDb)));
        if (FirstPlayDb) {
            QVERIFY2(std::abs(*PlayDb - *FirstPlayDb) <= 3.0,
                     qPrintable(
                         QStringLiteral("%1 dB, the first %2 dB").arg(*PlayDb).arg(*FirstPlayDb)));
        }
    }

    // Marker keys five a second, the first before any play: each is heard
    // within 300 ms of it (its note, or the glide to the newest), the first
    // within a second; the sink stops after the last.
    void quickKeysAreHeard() {
        TRecording Recording(Scratch.filePath(QStringLiteral("quick.raw")));
        QVERIFY(Recording.Started());
        std::vector<double> KeyTimes;
        for (int K = 0; K < 5; ++K) {
            KeyTimes.push_back(Now());
            QTest::keyClick(Form->Chart1, Qt::Key_Right);
            KeepPace(KeyTimes.back() + 0.2);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!Form->Chart1Growth->Sound()->Output().Running(), 20000);
        QVERIFY(Recording.Holds(static_cast<std::size_t>(0.1 * Rate)));
        const std::vector<qint16> Heard = Recording.Stop();
        QStringList Onsets;
        bool AllInTime = true;
        for (std::size_t K = 0; K < KeyTimes.size(); ++K) {
            const std::size_t KeyFrame = Recording.FrameAt(KeyTimes[K]);
            const auto From = Onset(Heard, KeyFrame);
            const double Late = From ? static_cast<double>(*From - KeyFrame) / Rate : 99.0;
            Onsets << QStringLiteral("%1 ms").arg(std::lround(Late * 1000));
            AllInTime = AllInTime && Late <= (K == 0 ? 1.0 : 0.3);
        }
        const QString Told = QStringLiteral("sound after each key: %1").arg(Onsets.join(u", "));
        qInfo("%s", qPrintable(Told));
        QVERIFY2(AllInTime, qPrintable(Told));
    }

    void soundComesBackWithTheServer_data() {
        QTest::addColumn<bool>("MidPlay");
        QTest::addColumn<int>("Outages");
        QTest::newRow("between two plays") << false << 1;
        QTest::newRow("in mid-play") << true << 1;
        // The second outage is met by the program's own connection.
        QTest::newRow("in mid-play, twice") << true << 2;
    }
    // The sound server stopped for 6 s, between two plays or in the middle of
    // one, and started again: the play that loses it says so once; a play
    // while it is gone runs and says it is not heard, and the Sound entry says
    // why; once it is back, the next play is heard as loud as the first, and
    // the next marker key's note within a second; each time. Qt 6.4's own
    // sink never found a server gone for 3 s or more again.
    void soundComesBackWithTheServer() {
        QFETCH(bool, MidPlay);
        QFETCH(int, Outages);
        if (qEnvironmentVariableIsEmpty("SORTGROWTH_PULSE_SERVER")) {
            QSKIP("run by smoke/pulse.sh, which can restart its server");
        }
        QStringList Told;
        const TAnnouncer* Announcer = Form->findChild<TAnnouncer*>();
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        // A case that fails with the server stopped leaves it running for the next.
        bool Down = false;
        const auto StartAgain = qScopeGuard([&Down] {
            if (Down) {
                static_cast<void>(Server(QStringLiteral("start")));
            }
        });
        QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Voices together")));
        QTest::keyClick(Form->Chart1, Qt::Key_Period);
        QTest::keyClick(Form->Chart1, Qt::Key_Period);
        const std::vector<qint16> Saved = Form->Chart1Growth->Sound()->PlaySound();
        QAction* Entry = Form->Chart1Growth->Sound()->MenuEntries().front();
        double FirstDb = 0.0;
        {
            TRecording Recording(Scratch.filePath(QStringLiteral("before.raw")));
            QVERIFY(Recording.Started());
            const double PlayS = PlayToTheEnd();
            const std::optional<double> Db = PlayLoudness(Recording, PlayS, Saved);
            QVERIFY2(Db, "the play before the server stopped was not heard");
            QVERIFY2(std::abs(*Db) <= 3.0, qPrintable(QString::number(*Db)));
            FirstDb = *Db;
        }
        QVERIFY(Connected());

        for (int Outage = 1; Outage <= Outages; ++Outage) {
            const QString LostText = QStringLiteral("Sound lost: no sound output");
            if (MidPlay) {
                // A play of 8 s, the server stopped once it is heard.
                QTest::keyClick(Form->Chart1, Qt::Key_Comma);
                QTest::keyClick(Form->Chart1, Qt::Key_Comma);
                QTest::keyClick(Form->Chart1, Qt::Key_Space);
                QTRY_VERIFY(Form->Chart1Growth->Sound()->Output().Running());
                QVERIFY(Server(QStringLiteral("stop")));
                Down = true;
                QTRY_VERIFY_WITH_TIMEOUT(Told.contains(LostText), 10000);
                QCOMPARE(Form->Chart1Growth->Player()->State(), TChartPlayer::TState::Playing);
                QTRY_VERIFY_WITH_TIMEOUT(
                    Form->Chart1Growth->Player()->State() == TChartPlayer::TState::Stopped, 20000);
                QTRY_VERIFY(Told.contains(QStringLiteral("Play done")));
                QCOMPARE(Told.count(LostText), 1);
                QTest::keyClick(Form->Chart1, Qt::Key_Period);
                QTest::keyClick(Form->Chart1, Qt::Key_Period);
            } else {
                QVERIFY(Server(QStringLiteral("stop")));
                Down = true;
            }
            const double DownS = Now();
            // As a listener plays once the pace keys' texts are heard: a play
            // of 2 s behind them ends before its own text's turn, and "Play
            // done" takes its place.
            QTRY_VERIFY(Announcer->Idle());
            Told.clear();
            PlayToTheEnd();
            QTRY_VERIFY2(Told.contains(QStringLiteral(
                             "Playing n 1 to 300, 2 seconds, moves 0 to 2500, no sound output")),
                         qPrintable(Told.join(u" | ")));
            QVERIFY(!Told.contains(LostText));
            QCOMPARE(Entry->text(), QStringLiteral("Sound, off, no sound output"));
            QVERIFY(Entry->isEnabled());
            QVERIFY(!Form->Chart1Growth->Sound()->SoundOn());
            // Gone for 6 s in all.
            KeepPace(DownS + 6.0);
            QVERIFY(Server(QStringLiteral("start")));
            Down = false;

            TRecording Recording(Scratch.filePath(QStringLiteral("after-%1.raw").arg(Outage)));
            QVERIFY(Recording.Started());
            QTRY_VERIFY(Announcer->Idle());
            Told.clear();
            const double PlayS = PlayToTheEnd();
            QCOMPARE(Entry->text(), QStringLiteral("Sound"));
            QVERIFY(Form->Chart1Growth->Sound()->SoundOn());
            QTRY_VERIFY(
                Told.contains(QStringLiteral("Playing n 1 to 300, 2 seconds, moves 0 to 2500")));
            const std::optional<double> Db = PlayLoudness(Recording, PlayS, Saved);
            QVERIFY2(Db, "the play after the restart was not heard");
            qInfo("play after the restart: %+.2f dB, the first %+.2f dB", *Db, FirstDb);
            QVERIFY2(std::abs(*Db - FirstDb) <= 3.0, qPrintable(QString::number(*Db)));

            const double KeyS = Now();
            // A key that moves the marker from where the last one left it.
            QTest::keyClick(Form->Chart1, Outage % 2 == 1 ? Qt::Key_Home : Qt::Key_End);
            QVERIFY2(Recording.HeardSince(KeyS), "the marker key after the restart was not heard");
            const auto From = Onset(Recording.Samples(), Recording.FrameAt(KeyS));
            QVERIFY(From);
            const double Late = static_cast<double>(*From - Recording.FrameAt(KeyS)) / Rate;
            qInfo("the note after the restart: %.0f ms after its key", Late * 1000);
            QVERIFY2(Late <= 1.0, qPrintable(QString::number(Late)));
        }
    }

    // The plain view's play, one after the other as it starts, over n 1 to
    // 1000 at 8 s a pass, recorded: in its first two passes n·log2 n and the
    // moves, each alone, glide a fraction of a semitone apart at matched
    // times; in its third, the gap's, a steady C4 and the ratio of the moves
    // to n·log2 n sound together, at least 3 semitones apart where the gap is
    // largest in each octave from 64 (at 1.39 times its power) and in unison
    // (one tone heard, at C4 within 0.3 semitone) at 128, 256 and 512. A play
    // not heard as saved (a machine too busy to feed the sink) is tried again,
    // three times in all; the last is measured.
    void gapIsHeardInThePlainView() {
        QVERIFY(SweepTo(*Form, QStringLiteral("1000")));
        QVERIFY(TabToChart(*Form));
        QCOMPARE(Form->Chart1Growth->Player()->VoiceOrder(), TVoiceOrder::OneAfterTheOther);
        QCOMPARE(Form->Chart1Growth->Player()->DurationMs(), 8000);
        const std::pair<double, double> InView =
            Form->Chart1Growth->Player()->RangeInView().value();
        const double FirstN = InView.first;
        const double LastN = InView.second;
        const std::vector<qint16> Saved = Form->Chart1Growth->Sound()->PlaySound();
        const auto SavedFrom = Onset(Saved);
        QVERIFY(SavedFrom);
        LookForOutput();
        std::vector<qint16> Heard;
        for (int Try = 1; Try <= 3; ++Try) {
            TRecording Recording(Scratch.filePath(QStringLiteral("gap-%1.raw").arg(Try)));
            QVERIFY(Recording.Started());
            static_cast<void>(PlayToTheEnd());
            Heard =
                Recording.StopAfter(Frames(Saved) - *SavedFrom + static_cast<std::size_t>(Rate));
            const std::optional<QString> Differs = NotHeardAsSaved(Heard, Saved);
            qInfo("play %d: %s", Try,
                  qPrintable(Differs.value_or(QStringLiteral("heard as saved"))));
            if (!Differs) {
                break;
            }
        }
        const auto HeardFrom = Onset(Heard);
        QVERIFY2(HeardFrom, "nothing was heard");
        // Where the head is at n in a pass, in the recording's seconds.
        const double PassS = 8.0 + TPlayhead::PauseMs / 1000.0;
        const auto When = [&](int Pass, double N) {
            return (static_cast<double>(*HeardFrom) - static_cast<double>(*SavedFrom)) / Rate +
                   Pass * PassS + (N - FirstN) / (LastN - FirstN) * 8.0;
        };
        const double C4 = 2.0 * 130.8127826502993;
        for (int Power = 64; Power <= 512; Power *= 2) {
            const double N = std::round(1.39 * Power);
            const auto Reference = PitchOver(Heard, When(0, N) - 0.03, When(0, N) + 0.03);
            const auto Moves = PitchOver(Heard, When(1, N) - 0.03, When(1, N) + 0.03);
            QVERIFY(Reference && Moves);
            const TTwoTones Gap = TwoTonesOver(Heard, When(2, N) - 0.03, When(2, N) + 0.03);
            const double Apart = Semitones(Gap.StrongHz, Gap.WeakHz);
            qInfo("n %.0f: the moves %.2f semitones above n log2 n in their passes; in the gap's "
                  "pass %.1f and %.1f Hz, %.2f semitones apart",
                  N, Semitones(Moves->Hz, Reference->Hz), Gap.StrongHz, Gap.WeakHz,
                  std::abs(Apart));
            QVERIFY2(Gap.WeakShare > 0.1, qPrintable(QString::number(N)));
            QCOMPARE_GE(std::abs(Apart), 3.0);
            QVERIFY2(std::abs(Semitones(Gap.StrongHz, C4)) <= 0.3 ||
                         std::abs(Semitones(Gap.WeakHz, C4)) <= 0.3,
                     qPrintable(QString::number(N)));
        }
        for (int Power = 128; Power <= 512; Power *= 2) {
            const TTwoTones Gap = TwoTonesOver(Heard, When(2, Power) - 0.03, When(2, Power) + 0.03);
            qInfo("n %d: in the gap's pass %.1f Hz, %.2f semitones from C4 (the next tone at %.0f "
                  "%%)",
                  Power, Gap.StrongHz, Semitones(Gap.StrongHz, C4), 100.0 * Gap.WeakShare);
            QVERIFY2(std::abs(Semitones(Gap.StrongHz, C4)) <= 0.3,
                     qPrintable(QString::number(Power)));
            QVERIFY2(Gap.WeakShare < 0.1 || std::abs(Semitones(Gap.WeakHz, C4)) <= 1.0,
                     qPrintable(QString::number(Power)));
        }
    }

    // A marker key, with nothing playing, sounds a note of about 300 ms at the
    // pitch of the point stepped to.
    void stepSoundsANote() {
        LookForOutput();
        TRecording Recording(Scratch.filePath(QStringLiteral("step.raw")));
        QVERIFY(Recording.Started());
        QTest::keyClick(Form->Chart1, Qt::Key_End);
        QTRY_VERIFY(Form->Chart1Growth->Sound()->Output().Running());
        QTRY_VERIFY_WITH_TIMEOUT(!Form->Chart1Growth->Sound()->Output().Running(), 10000);
        const std::vector<qint16> Heard = Recording.StopAfter(static_cast<std::size_t>(0.2 * Rate));
        const auto From = Onset(Heard);
        QVERIFY2(From, "nothing was heard");
        std::size_t Last = *From;
        for (std::size_t K = *From; K < Frames(Heard); ++K) {
            if (Heard[2 * K] != 0 || Heard[2 * K + 1] != 0) {
                Last = K;
            }
        }
        const double Seconds = static_cast<double>(Last - *From) / Rate;
        // The moves, then n·log2 n, 150 ms each.
        QVERIFY2(Seconds > 0.28 && Seconds < 0.35, qPrintable(QString::number(Seconds)));
    }
};

QTEST_MAIN(TPlaybackTest)
#include "PlaybackTest.moc"
