// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of the growth chart, driven by its keys and menu as a person
// does, on the real window.
#include "FormDriver.h"
#include "GrowthTexts.h"
#include "Translations.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace FormDriver;

namespace {

// The largest n the moves curve draws, or 0 with none drawn.
double DrawnUpTo(const TLineSeries* Curve) {
    const QList<QPointF> Drawn = Curve->View()->points();
    return Drawn.isEmpty() ? 0.0 : Drawn.back().x();
}

} // namespace

class TPlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

    TChartPlayer* Player() const { return Form->Chart1Growth->Player(); }

    // A sweep to 300, the chart focused, and the voices in the order the
    // menu's Entry gives (together, unless a test is about the other).
    void SweepTo300(const QString& Entry = QStringLiteral("Voices together")) {
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QVERIFY(TabToChart(*Form));
        QVERIFY(ChooseChartEntry(*Form, Entry));
    }

    void Key(Qt::Key Pressed, Qt::KeyboardModifiers With = Qt::NoModifier) {
        QTest::keyClick(Form->Chart1, Pressed, With);
    }

    // Plays over 2 s, the shortest duration, from the first n.
    void PlayFast() {
        Faster();
        Key(Qt::Key_Space);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Playing);
    }

    // The shortest duration, 2 s: full stop twice from the 8 s it starts at.
    void Faster() {
        Key(Qt::Key_Period);
        Key(Qt::Key_Period);
        QCOMPARE(Player()->DurationMs(), 2000);
    }

    // Once Reached holds (within 10 s), pauses the play, which the checks
    // that follow then find where it was however slow the machine is; whether
    // it is paused.
    bool PauseOnce(const std::function<bool()>& Reached) {
        static_cast<void>(QTest::qWaitFor(Reached, 10000));
        Key(Qt::Key_Space);
        return Player()->State() == TChartPlayer::TState::Paused;
    }

    // Saves a picture of the window where the test environment keeps them.
    void Keep(const QString& Name) const {
        const QString Folder = qEnvironmentVariable("SORTGROWTH_ARTIFACTS");
        if (!Folder.isEmpty() && QDir().mkpath(Folder)) {
            Form->grab().save(QDir(Folder).filePath(Name));
        }
    }

private slots:
    // As the program does: English's plural forms ("1 second").
    void initTestCase() { InstallTranslations(QLocale(QLocale::English)); }
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        Form->resize(960, 700);
    }
    void cleanup() { Form.reset(); }

    // The curves grow over the x axis, which stays as it was, the marker at
    // the playhead; at the end every point is drawn again.
    void playGrowsTheCurvesOverHeldAxes() {
        SweepTo300();
        const QRectF Before = Shown(Form->Chart1);
        Key(Qt::Key_Space); // over 8 s
        for (const auto& [Share, Name] :
             {std::pair{0.25, "play-quarter.png"}, std::pair{0.5, "play-half.png"}}) {
            QVERIFY(PauseOnce(
                [Share = Share, this] { return DrawnUpTo(Form->Series2) >= 300 * Share; }));
            const double Reached = DrawnUpTo(Form->Series2);
            QVERIFY2(Reached < 300 * Share + 75, qPrintable(QString::number(Reached)));
            QCOMPARE(Shown(Form->Chart1), Before);
            QCOMPARE(DrawnUpTo(Form->Series1), Reached);
            const std::optional<int> Marker = Form->Chart1Growth->Readout()->Marker();
            QVERIFY(Marker);
            QCOMPARE(Form->Series2->Point(*Marker).x(), Reached);
            Keep(QString::fromLatin1(Name));
            Key(Qt::Key_Space);
        }
        Faster();
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 10000);
        Keep(QStringLiteral("play-end.png"));
        QCOMPARE(Form->Series2->View()->points().size(), 300);
        QCOMPARE(Form->Series2->View()->points(), Form->Series2->Points());
        QCOMPARE(Shown(Form->Chart1), Before);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 299);
        QCOMPARE(Form->Series2->Count(), 300); // the data as they were
    }

    // Until the menu chooses, the design's view plays the voices one after
    // the other and the ratio view together; a choice holds in both.
    void voiceOrderFollowsTheViewUntilChosen() {
        SweepTo300(QStringLiteral("Show the ratio of moves to n log2 n"));
        QCOMPARE(Player()->VoiceOrder(), TVoiceOrder::Together);
        QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Show moves and n log2 n")));
        QCOMPARE(Player()->VoiceOrder(), TVoiceOrder::OneAfterTheOther);
        QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Voices together")));
        QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Show the ratio of moves to n log2 n")));
        QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Show moves and n log2 n")));
        QCOMPARE(Player()->VoiceOrder(), TVoiceOrder::Together);
        const QList<QAction*> Entries = Player()->MenuEntries();
        QVERIFY(Entries.at(2)->isChecked() && !Entries.at(1)->isChecked());
    }

    // One after the other: n·log2 n grows alone, the moves not drawn at all;
    // after the pause, which a reader hears as "moves", the moves grow over
    // the whole of n·log2 n, and a pause and resume go on with them; the end
    // draws both whole, once.
    void voicesOneAfterTheOther() {
        SweepTo300(QStringLiteral("Voices one after the other"));
        QStringList Told;
        connect(Form->findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        PlayFast();
        QTRY_VERIFY(Told.contains(
            QStringLiteral("Playing n 1 to 300, 2 seconds each, moves 0 to 2500, n log2 n first, "
                           "no sound output")));
        QVERIFY(PauseOnce([this] { return DrawnUpTo(Form->Series1) >= 100; }));
        QVERIFY(DrawnUpTo(Form->Series1) < 300);
        QVERIFY(Form->Series2->View()->points().isEmpty());
        // The marker on the curve that grows, and its keys step along it.
        QCOMPARE(Form->Chart1->MarkedSeries(), Form->Series1);
        const double Head = DrawnUpTo(Form->Series1);
        QCOMPARE(Form->Series1->Point(*Form->Chart1Growth->Readout()->Marker()).x(), Head);
        Keep(QStringLiteral("play-reference-pass.png"));
        Key(Qt::Key_Left);
        QCOMPARE(Form->Chart1->MarkedSeries(), Form->Series1);
        QCOMPARE(Form->Series1->Point(*Form->Chart1Growth->Readout()->Marker()).x(), Head - 1);
        Key(Qt::Key_Space);
        QVERIFY(PauseOnce([this] { return DrawnUpTo(Form->Series2) >= 100; }));
        QVERIFY(Told.contains(QStringLiteral("moves")));
        QCOMPARE(Form->Series1->View()->points(), Form->Series1->Points());
        const double Reached = DrawnUpTo(Form->Series2);
        QVERIFY(Reached < 300);
        QCOMPARE(Form->Series2->Point(*Form->Chart1Growth->Readout()->Marker()).x(), Reached);
        Keep(QStringLiteral("play-moves-pass.png"));
        Key(Qt::Key_Space);
        QTRY_VERIFY(DrawnUpTo(Form->Series2) > Reached);
        QCOMPARE(Form->Series1->View()->points(), Form->Series1->Points());
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 10000);
        QTRY_COMPARE(Told.count(QStringLiteral("Play done")), 1);
        QCOMPARE(Form->Series2->View()->points(), Form->Series2->Points());
    }

    // On the log scale a play crosses the axis as drawn, from n 1 (drawn at
    // 0) to the last n: paused on its way, the curves reach as far as the
    // head, and at its end every point is drawn again.
    void playOnTheLogScale() {
        SweepTo300();
        QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Log scale for n")));
        const QRectF Before = Shown(Form->Chart1);
        PlayFast();
        QVERIFY(PauseOnce([this] { return DrawnUpTo(Form->Series2) >= std::log2(16.0); }));
        const double Reached = DrawnUpTo(Form->Series2);
        QVERIFY2(Reached < std::log2(300.0), qPrintable(QString::number(Reached)));
        QCOMPARE(Form->Series2->View()->points().front().x(), 0.0);
        QCOMPARE(Shown(Form->Chart1), Before);
        const std::optional<int> Marker = Form->Chart1Growth->Readout()->Marker();
        QVERIFY(Marker);
        QCOMPARE(std::log2(Form->Series2->Point(*Marker).x()), Reached);
        Key(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 10000);
        QCOMPARE(Form->Series2->View()->points().size(), 300);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 299);
    }

    // A pace change shows on the chart for a moment, as well as being told.
    void paceShowsForAMoment() {
        SweepTo300();
        Key(Qt::Key_Comma);
        const auto Shown = [this] {
            return std::ranges::any_of(
                Form->Chart1->findChildren<QLabel*>(), [](const QLabel* Label) {
                    return Label->isVisible() &&
                           Label->text() == QStringLiteral("Play: 16 seconds");
                });
        };
        QVERIFY(Shown());
        QTRY_VERIFY_WITH_TIMEOUT(!Shown(), 5000);
    }

    // Space pauses where the play is, and resumes from there.
    void spacePausesAndResumes() {
        SweepTo300();
        PlayFast();
        QTRY_VERIFY(DrawnUpTo(Form->Series2) >= 60);
        Key(Qt::Key_Space);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Paused);
        const double Paused = DrawnUpTo(Form->Series2);
        // A while in which nothing may move: the paused play draws no further.
        QTest::qWait(300);
        QCOMPARE(DrawnUpTo(Form->Series2), Paused);
        QCOMPARE(Form->Series2->Point(*Form->Chart1Growth->Readout()->Marker()).x(), Paused);
        Key(Qt::Key_Space);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Playing);
        QTRY_VERIFY(DrawnUpTo(Form->Series2) > Paused);
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 5000);
    }

    // Shift+End plays from the marker on, Shift+Home from the marker back;
    // the curves grow from the marker.
    void shiftHomeAndEndPlayFromTheMarker() {
        SweepTo300();
        Key(Qt::Key_Home);
        for (int K = 0; K < 149; ++K) {
            Key(Qt::Key_Right);
        }
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 149);
        Key(Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(PauseOnce([this] { return DrawnUpTo(Form->Series2) > 160; }));
        QVERIFY(Form->Series2->View()->points().front().x() >= 150);
        Key(Qt::Key_Space);
        Faster();
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 10000);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 299);

        for (int K = 0; K < 150; ++K) {
            Key(Qt::Key_Left);
        }
        Key(Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(PauseOnce([this] { return Form->Series2->View()->points().front().x() < 140; }));
        QVERIFY(DrawnUpTo(Form->Series2) <= 150);
        Key(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 10000);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 0);
    }

    // A play from the marker is told with its own length, a pass's where
    // the voices take turns: the part of the range in view it crosses, at the
    // pace that crosses the whole in the duration set.
    void aPlayFromTheMarkerToldsItsOwnLength_data() {
        QTest::addColumn<QString>("Order");
        QTest::addColumn<int>("DurationMs");
        QTest::addColumn<int>("MarkerN");
        QTest::addColumn<bool>("Forward");
        QTest::addColumn<QString>("Told");
        const QString Together = QStringLiteral("Voices together");
        QTest::newRow("2 s, on from n 150")
            << Together << 2000 << 150 << true
            << QStringLiteral("Playing n 150 to 300, 1 second, moves 0 to 2500, no sound output");
        QTest::newRow("8 s, back from n 150")
            << Together << 8000 << 150 << false
            << QStringLiteral("Playing n 150 to 1, 4 seconds, moves 0 to 2500, no sound output");
        QTest::newRow("2 s, back from n 300, the whole range")
            << Together << 2000 << 300 << false
            << QStringLiteral("Playing n 300 to 1, 2 seconds, moves 0 to 2500, no sound output");
        QTest::newRow("8 s, on from n 299")
            << Together << 8000 << 299 << true
            << QStringLiteral(
                   "Playing n 299 to 300, under a second, moves 0 to 2500, no sound output");
        QTest::newRow("in turn, 8 s, on from n 150")
            << QStringLiteral("Voices one after the other") << 8000 << 150 << true
            << QStringLiteral(
                   "Playing n 150 to 300, 4 seconds each, moves 0 to 2500, n log2 n first, "
                   "no sound output");
    }
    void aPlayFromTheMarkerToldsItsOwnLength() {
        QFETCH(QString, Order);
        QFETCH(int, DurationMs);
        QFETCH(int, MarkerN);
        QFETCH(bool, Forward);
        QFETCH(QString, Told);
        SweepTo300(Order);
        if (DurationMs == 2000) {
            Faster();
        }
        QCOMPARE(Player()->DurationMs(), DurationMs);
        Key(Qt::Key_End);
        for (int N = 300; N > MarkerN; --N) {
            Key(Qt::Key_Left);
        }
        QCOMPARE(Form->Series2->Point(*Form->Chart1Growth->Readout()->Marker()).x(), MarkerN);
        // Told at once: a short play's end would take the place of its start.
        auto* Announcer = Form->findChild<TAnnouncer*>();
        QTRY_VERIFY(Announcer->Ready());
        QStringList Texts;
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Texts](const QString& Text) { Texts.append(Text); });
        Key(Forward ? Qt::Key_End : Qt::Key_Home, Qt::ShiftModifier);
        QTRY_VERIFY(!Texts.isEmpty());
        QCOMPARE(Texts.first(), Told);
        Key(Qt::Key_Escape);
    }

    // A marker key pauses a play and moves the marker, whose row a reader
    // reads: the pause is told alone, not with the playhead's row again.
    void aMarkerKeysPauseIsToldWithoutTheRow() {
        SweepTo300();
        auto* Announcer = Form->findChild<TAnnouncer*>();
        QStringList Told;
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        Key(Qt::Key_Space);
        QTRY_VERIFY(DrawnUpTo(Form->Series2) >= 30);
        Key(Qt::Key_Right);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Paused);
        QTRY_VERIFY(Announcer->Idle() && Told.contains(QStringLiteral("Paused")));
        for (const QString& Text : Told) {
            QVERIFY2(!Text.startsWith(QStringLiteral("Paused at")), qPrintable(Text));
        }
        Key(Qt::Key_Escape);
    }

    // Pace keys during a short play: the last pace is told in its turn,
    // neither the play's second pass nor its end taking its place.
    void theLastPaceIsToldDuringAPlay() {
        SweepTo300(QStringLiteral("Voices one after the other"));
        Faster();
        Key(Qt::Key_End);
        for (int K = 0; K < 10; ++K) {
            Key(Qt::Key_Left);
        }
        auto* Announcer = Form->findChild<TAnnouncer*>();
        QTRY_VERIFY(Announcer->Ready());
        QStringList Told;
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        Key(Qt::Key_End, Qt::ShiftModifier);
        for (const Qt::Key Pressed :
             {Qt::Key_Comma, Qt::Key_Comma, Qt::Key_Period, Qt::Key_Period}) {
            Key(Pressed);
        }
        QCOMPARE(Player()->DurationMs(), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 10000);
        QTRY_VERIFY(Announcer->Idle());
        QCOMPARE(Told.size(), 3);
        QVERIFY2(Told[0].startsWith(QStringLiteral("Playing n 290 to 300")), qPrintable(Told[0]));
        QCOMPARE(Told.mid(1),
                 QStringList({QStringLiteral("2 seconds"), QStringLiteral("Play done")}));
    }

    // Comma and full stop step the duration, at once, also while playing.
    void commaAndFullStopSetTheDuration() {
        SweepTo300();
        QCOMPARE(Player()->DurationMs(), 8000);
        Key(Qt::Key_Space);
        QTRY_VERIFY(DrawnUpTo(Form->Series2) >= 10);
        const std::vector<std::pair<Qt::Key, int>> Steps{
            {Qt::Key_Comma, 16000},  {Qt::Key_Comma, 32000}, {Qt::Key_Comma, 32000},
            {Qt::Key_Period, 16000}, {Qt::Key_Period, 8000}, {Qt::Key_Period, 4000},
            {Qt::Key_Period, 2000},  {Qt::Key_Period, 2000}};
        for (const auto& [Pressed, Duration] : Steps) {
            Key(Pressed);
            QCOMPARE(Player()->DurationMs(), Duration);
        }
        QCOMPARE(Player()->State(), TChartPlayer::TState::Playing);
        // At 2 s the rest of the range takes well under the 8 s it began with.
        QTRY_COMPARE_WITH_TIMEOUT(Player()->State(), TChartPlayer::TState::Stopped, 4000);
    }

    // What interrupts a play: a marker key pauses it and moves the marker;
    // a zoom key, the mouse wheel and a sweep stop it, and the curves are
    // drawn whole again.
    void markerKeysPauseOthersStop() {
        SweepTo300();
        Key(Qt::Key_Space);
        QTRY_VERIFY(DrawnUpTo(Form->Series2) >= 60);
        Key(Qt::Key_Left);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Paused);
        const double Reached = DrawnUpTo(Form->Series2);
        QCOMPARE(Form->Series2->Point(*Form->Chart1Growth->Readout()->Marker()).x(), Reached - 1);

        // Each with what it needs first: 0 resets a zoom.
        struct TStopper {
            const char* Name;
            std::function<void()> Before;
            std::function<void()> Stop;
        };
        const std::vector<TStopper> Stoppers{
            {"+", [] {}, [this] { Key(Qt::Key_Plus); }},
            {"0", [this] { Key(Qt::Key_Plus); }, [this] { Key(Qt::Key_0); }},
            {"wheel", [] {},
             [this] {
                 QWheelEvent Wheel(QPointF(200, 150), Form->Chart1->mapToGlobal(QPointF(200, 150)),
                                   {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                   false);
                 QApplication::sendEvent(Form->Chart1->viewport(), &Wheel);
             }},
            {"sweep", [] {}, [this] { Click(Form->Button3); }}};
        for (const TStopper& Stopper : Stoppers) {
            Form->Chart1->setFocus();
            Key(Qt::Key_0);
            Stopper.Before();
            Key(Qt::Key_Space);
            QVERIFY2(Player()->State() != TChartPlayer::TState::Stopped, Stopper.Name);
            QTRY_VERIFY(Form->Series2->View()->points().size() < Form->Series2->Count());
            Stopper.Stop();
            QVERIFY2(Player()->State() == TChartPlayer::TState::Stopped, Stopper.Name);
            QTRY_COMPARE(Form->Series2->View()->points().size(), Form->Series2->Count());
        }
    }

    // While a sweep runs, Space and the menu's entry play nothing.
    void noPlayDuringASweep() {
        TypeCount(*Form, QStringLiteral("1000"));
        bool Tried = false;
        connect(Form->Series2, &TLineSeries::PointAdded, this, [&](int Index) {
            if (Index == 300 && !Tried) {
                Tried = true;
                QTimer::singleShot(0, this, [&] {
                    Form->Chart1->setFocus();
                    Key(Qt::Key_Space);
                    QCOMPARE(Player()->State(), TChartPlayer::TState::Stopped);
                    QVERIFY(!Player()->PlayAction()->isEnabled());
                });
            }
        });
        Click(Form->Button3);
        QVERIFY(Tried);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Stopped);
        QVERIFY(Player()->PlayAction()->isEnabled());
    }

    // Closing the window stops the play, and its clock.
    void closingStopsThePlay() {
        SweepTo300();
        PlayFast();
        Form->close();
        QCOMPARE(Player()->State(), TChartPlayer::TState::Stopped);
        QCOMPARE(Form->Series2->View()->points().size(), 300);
    }

    // A screen reader hears a play's start, a pause with the row reached, a
    // stop and the end, in words.
    void aReaderHearsStartPauseStopAndEnd() {
        SweepTo300();
        QStringList Told;
        connect(Form->findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        Key(Qt::Key_Space);
        QTRY_VERIFY(Told.contains(
            QStringLiteral("Playing n 1 to 300, 8 seconds, moves 0 to 2500, no sound output")));
        Key(Qt::Key_Space);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Paused);
        const std::optional<int> Reached = Form->Chart1Growth->Readout()->Marker();
        QVERIFY(Reached);
        const TGrowthRow Row = Form->Chart1Growth->Data()->Row(*Reached);
        const QString Paused =
            QStringLiteral("Paused at n %1, moves %2, n log2 n %3")
                .arg(SpokenValue(Row.N), SpokenValue(Row.Moves), SpokenValue(Row.Reference));
        QTRY_VERIFY(Told.contains(Paused));
        Key(Qt::Key_Escape);
        QTRY_VERIFY(Told.contains(QStringLiteral("Play stopped")));
        PlayFast();
        QTRY_VERIFY_WITH_TIMEOUT(Told.contains(QStringLiteral("Play done")), 10000);
        for (const QString& Text : Told) {
            QVERIFY2(SpeakableText(Text), qPrintable(Text));
        }
    }

    // "Play" in the chart's menu plays from the first n in view.
    void menuPlays() {
        SweepTo300();
        Key(Qt::Key_Plus);
        const QRectF Zoomed = Shown(Form->Chart1);
        ChooseFromContextMenu(Form->Chart1->viewport(), {200, 150}, QStringLiteral("Play"));
        QCOMPARE(Player()->State(), TChartPlayer::TState::Playing);
        QTRY_VERIFY(!Form->Series2->View()->points().isEmpty());
        QVERIFY(Form->Series2->View()->points().front().x() >= Zoomed.left());
        QCOMPARE(Shown(Form->Chart1), Zoomed);
        // The chart's keys are shortcuts, which need the window active; the
        // offscreen platform may leave none active once a menu closes, where
        // a person would click the window.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->Chart1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Form->Chart1);
        Key(Qt::Key_Escape);
        QCOMPARE(Player()->State(), TChartPlayer::TState::Stopped);
        QCOMPARE(Shown(Form->Chart1), Zoomed);
    }
};

QTEST_MAIN(TPlayTest)
#include "PlayTest.moc"
