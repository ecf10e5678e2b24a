// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The growth chart's marker jumps, on a growth chart of its own filled as a
// sweep fills it: Page Up and Down, the powers of two, the peaks, Home and
// End in view, and "Go to n"; in a zoomed view, on the log scale and in the
// ratio view; each told and sounded as a step is.
#include "ChartDriver.h"
#include "GoToDialog.h"
#include "GrowthChartFixture.h"
#include "GrowthPeaks.h"
#include "Readability.h"
#include "SoundWorkarounds.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The moves of the merge sort at n, its closed form.
double MergeMoves(int N) {
    return static_cast<double>(ClosedFormMoveCount(N));
}

// Rows for n = From to Count, each n from Twice.first to Twice.second twice,
// as a nested sweep leaves them.
std::vector<TGrowthRow> SweepRows(int Count, std::pair<int, int> Twice = {0, -1}, int From = 1) {
    std::vector<TGrowthRow> Rows;
    for (int N = From; N <= Count; ++N) {
        const int Times = N >= Twice.first && N <= Twice.second ? 2 : 1;
        for (int K = 0; K < Times; ++K) {
            Rows.push_back({double(N), N * std::log2(N), MergeMoves(N)});
        }
    }
    return Rows;
}

// How the chart is shown when the keys are pressed.
enum class TView { Whole, Zoomed, Log, LogZoomed, Ratio };

// The window's growth chart without the window, the size it is there, in a
// window of its own, focused, filled with Rows in one handler as a sweep adds
// them.
struct TJumpChart : TGrowthChartFixture {
    explicit TJumpChart(const std::vector<TGrowthRow>& Rows) {
        Chart->SetWholeX(true);
        Window.show();
        const TPacer::THandlerScope Handler(Pacer);
        for (const TGrowthRow& Row : Rows) {
            Reference->AddXY(Row.N, Row.Reference);
            Moves->AddXY(Row.N, Row.Moves);
        }
    }

    // Whether the window is active, the chart focused and fitted to the rows.
    bool Ready() {
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window)) {
            return false;
        }
        Chart->setFocus(Qt::TabFocusReason);
        const double Last = Growth->Data()->Row(Growth->Data()->Count() - 1).N;
        return QTest::qWaitFor(
            [this, Last] { return Chart->hasFocus() && Chart->AxisX()->max() >= Last; });
    }

    // Shows the chart as View has it. A zoom leaves the x axis' range where
    // the person put it, as set here: n 200 to 1000, or on the log scale
    // log2 n 8 to 10 (n 256 to 1024).
    bool Show(TView View) {
        if ((View == TView::Log || View == TView::LogZoomed) &&
            !Choose(QStringLiteral("Log scale for n"))) {
            return false;
        }
        if (View == TView::Ratio &&
            !Choose(QStringLiteral("Show the ratio of moves to n log2 n"))) {
            return false;
        }
        if (View == TView::Zoomed) {
            Chart->AxisX()->setRange(200.0, 1000.0);
        } else if (View == TView::LogZoomed) {
            Chart->AxisX()->setRange(8.0, 10.0);
        }
        return View != TView::Log || Growth->CurveView()->LogN();
    }

    const TGrowthModel* Data() const { return Growth->Data(); }
    TChartReadout* Readout() const { return Growth->Readout(); }

    // The first row of size N.
    int RowOf(double N) const {
        for (int K = 0; K < Data()->Count(); ++K) {
            if (Data()->Row(K).N == N) {
                return K;
            }
        }
        return -1;
    }
    // The n the marker is on, 0 for none.
    double MarkerN() const {
        const std::optional<int> Row = Readout()->Marker();
        return Row ? Data()->Row(*Row).N : 0.0;
    }
    // Puts the marker on the first row of n, as a pause of a play leaves it.
    void MarkAt(double N) const {
        Readout()->MoveMarker(RowOf(N), TChartReadout::TMarkerMove::Shown);
    }

    void Press(QKeyCombination Key) { QTest::keyClick(Chart, Key.key(), Key.keyboardModifiers()); }
};

using TKeys = QList<QKeyCombination>;

// Types each of Entries into Dialog's field and presses Enter, noting the
// message the dialog shows after each; whether the dialog is still open.
bool TypeEntries(TGoToDialog* Dialog, const QStringList& Entries, QStringList* Messages) {
    auto* Field = Dialog->findChild<QLineEdit*>();
    for (const QString& Entry : Entries) {
        Field->selectAll();
        QTest::keyClicks(Field, Entry);
        QTest::keyClick(Field, Qt::Key_Return);
        if (!Dialog->isVisible()) {
            return false;
        }
        QString Shown;
        for (const QLabel* Label : Dialog->findChildren<QLabel*>()) {
            if (Label->isVisible() && Label->buddy() == nullptr) {
                Shown = Label->text();
            }
        }
        Messages->append(Shown);
    }
    return true;
}

// Answers the next "Go to n" dialog once it has the focus, as a person does
// (a key sent before that may still go to the window behind it): types
// Entries (see TypeEntries), and then presses Escape if Cancel, again while
// the dialog stays open.
std::unique_ptr<QTimer> AnswerGoTo(const QStringList& Entries, bool Cancel, QStringList* Messages) {
    auto Watch = std::make_unique<QTimer>();
    auto Answered = std::make_shared<QPointer<TGoToDialog>>();
    QObject::connect(Watch.get(), &QTimer::timeout, Watch.get(),
                     [Entries, Cancel, Messages, Answered, Timer = Watch.get()] {
                         auto* Dialog =
                             qobject_cast<TGoToDialog*>(QApplication::activeModalWidget());
                         if (Dialog == nullptr || QApplication::activeWindow() != Dialog) {
                             return;
                         }
                         if (*Answered != Dialog) {
                             *Answered = Dialog;
                             if (!TypeEntries(Dialog, Entries, Messages)) {
                                 Timer->stop();
                                 return;
                             }
                         }
                         if (Cancel) {
                             QTest::keyClick(Dialog->findChild<QLineEdit*>(), Qt::Key_Escape);
                         } else {
                             Timer->stop();
                         }
                     });
    Watch->start(10);
    return Watch;
}

} // namespace

class TJumpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareSoundBackEnd();
        InstallChartAccessibility();
    }

    // The peaks: one an octave, the largest ratio of moves to n·log2 n there.
    void peaksAreTheLargestRatioInEachOctave_data() {
        QTest::addColumn<std::vector<TGrowthRow>>("Rows");
        QTest::addColumn<QList<double>>("Peaks");
        const QList<double> To1000{3, 5, 11, 22, 44, 88, 175, 351, 703};
        QTest::newRow("a sweep to 1000") << SweepRows(1000) << To1000;
        QTest::newRow("a last octave cut short, to 600")
            << SweepRows(600) << QList<double>{3, 5, 11, 22, 44, 88, 175, 351, 600};
        QTest::newRow("a last octave of its power of two alone")
            << SweepRows(512) << QList<double>{3, 5, 11, 22, 44, 88, 175, 351, 512};
        QTest::newRow("rows of one n twice, from a nested sweep")
            << SweepRows(1000, {100, 400}) << To1000;
        QTest::newRow("n 200 to 1000 only")
            << SweepRows(1000, {0, -1}, 200) << QList<double>{200, 351, 703};
        QTest::newRow("n 1 alone, which has no ratio") << SweepRows(1) << QList<double>{};
        QTest::newRow("no rows") << std::vector<TGrowthRow>{} << QList<double>{};
    }
    void peaksAreTheLargestRatioInEachOctave() {
        QFETCH(std::vector<TGrowthRow>, Rows);
        QFETCH(QList<double>, Peaks);
        QList<double> Found;
        for (const int Place : PeakRows(Rows)) {
            Found.append(Rows[Place].N);
            // The first row of its n.
            QVERIFY(Place == 0 || Rows[Place - 1].N < Rows[Place].N);
        }
        QCOMPARE(Found, Peaks);
    }

    void jumpLands_data() {
        QTest::addColumn<int>("Count");
        QTest::addColumn<int>("View");
        QTest::addColumn<double>("From"); // 0: no marker yet
        QTest::addColumn<TKeys>("Keys");
        QTest::addColumn<double>("Lands");
        const auto W = int(TView::Whole);
        const auto Z = int(TView::Zoomed);
        const auto L = int(TView::Log);
        const auto LZ = int(TView::LogZoomed);
        const auto R = int(TView::Ratio);
        const QKeyCombination PgDn(Qt::Key_PageDown);
        const QKeyCombination PgUp(Qt::Key_PageUp);
        const QKeyCombination Home(Qt::Key_Home);
        const QKeyCombination End(Qt::Key_End);
        const QKeyCombination NextPower(Qt::CTRL | Qt::Key_Right);
        const QKeyCombination PrevPower(Qt::CTRL | Qt::Key_Left);
        const QKeyCombination NextPeak(Qt::Key_BracketRight);
        const QKeyCombination PrevPeak(Qt::Key_BracketLeft);
        const QKeyCombination NextPeakCtrl(Qt::CTRL | Qt::Key_Down);
        const QKeyCombination PrevPeakCtrl(Qt::CTRL | Qt::Key_Up);
        const QKeyCombination Right(Qt::Key_Right);
        QTest::newRow("Page Down jumps a tenth of the 1000 points")
            << 1000 << W << 1.0 << TKeys{PgDn} << 101.0;
        QTest::newRow("Page Down twice") << 1000 << W << 1.0 << TKeys{PgDn, PgDn} << 201.0;
        QTest::newRow("Page Down near the end goes to the last n")
            << 1000 << W << 950.0 << TKeys{PgDn} << 1000.0;
        QTest::newRow("Page Down at the last n stays")
            << 1000 << W << 1000.0 << TKeys{PgDn} << 1000.0;
        QTest::newRow("Page Up jumps back") << 1000 << W << 1000.0 << TKeys{PgUp} << 900.0;
        QTest::newRow("Page Up near the start goes to the first n")
            << 1000 << W << 50.0 << TKeys{PgUp} << 1.0;
        QTest::newRow("Page Up at the first n stays") << 1000 << W << 1.0 << TKeys{PgUp} << 1.0;
        QTest::newRow("a tenth of 20 points is 2") << 20 << W << 1.0 << TKeys{PgDn} << 3.0;
        QTest::newRow("a tenth of 9 points is at least 1") << 9 << W << 1.0 << TKeys{PgDn} << 2.0;
        QTest::newRow("Page Down puts the marker on the first n")
            << 1000 << W << 0.0 << TKeys{PgDn} << 1.0;
        QTest::newRow("Ctrl+Right goes to the next power of two")
            << 1000 << W << 1.0 << TKeys{NextPower} << 2.0;
        QTest::newRow("Ctrl+Right from between powers of two")
            << 1000 << W << 300.0 << TKeys{NextPower} << 512.0;
        QTest::newRow("Ctrl+Right past 512 stays")
            << 1000 << W << 600.0 << TKeys{NextPower} << 600.0;
        QTest::newRow("Ctrl+Left goes to the previous power of two")
            << 1000 << W << 512.0 << TKeys{PrevPower} << 256.0;
        QTest::newRow("Ctrl+Left from between powers of two")
            << 1000 << W << 1000.0 << TKeys{PrevPower} << 512.0;
        QTest::newRow("Ctrl+Left at n 1 stays") << 1000 << W << 1.0 << TKeys{PrevPower} << 1.0;
        QTest::newRow("] goes to the next peak") << 1000 << W << 1.0 << TKeys{NextPeak} << 3.0;
        QTest::newRow("] from a peak to the next")
            << 1000 << W << 175.0 << TKeys{NextPeak} << 351.0;
        QTest::newRow("] past the last peak stays")
            << 1000 << W << 800.0 << TKeys{NextPeak} << 800.0;
        QTest::newRow("[ goes to the previous peak")
            << 1000 << W << 1000.0 << TKeys{PrevPeak} << 703.0;
        QTest::newRow("[ before the first peak stays")
            << 1000 << W << 2.0 << TKeys{PrevPeak} << 2.0;
        QTest::newRow("Ctrl+Down goes to the next peak, as ]")
            << 1000 << W << 100.0 << TKeys{NextPeakCtrl} << 175.0;
        QTest::newRow("Ctrl+Up goes to the previous peak, as [")
            << 1000 << W << 100.0 << TKeys{PrevPeakCtrl} << 88.0;
        QTest::newRow("a last octave cut short peaks at its end")
            << 600 << W << 400.0 << TKeys{NextPeak} << 600.0;
        QTest::newRow("Home goes to the first n") << 1000 << W << 500.0 << TKeys{Home} << 1.0;
        QTest::newRow("End goes to the last n") << 1000 << W << 500.0 << TKeys{End} << 1000.0;
        // Zoomed to n 200 to 1000: 801 points in view.
        QTest::newRow("zoomed, Home goes to the first n in view")
            << 1000 << Z << 500.0 << TKeys{Home} << 200.0;
        QTest::newRow("zoomed, End goes to the last n in view")
            << 1000 << Z << 500.0 << TKeys{End} << 1000.0;
        QTest::newRow("zoomed, Page Down jumps a tenth of the points in view")
            << 1000 << Z << 200.0 << TKeys{PgDn} << 280.0;
        QTest::newRow("zoomed, Page Up stays at the first n in view")
            << 1000 << Z << 200.0 << TKeys{PgUp} << 200.0;
        QTest::newRow("zoomed, a jump puts the marker on the first n in view")
            << 1000 << Z << 0.0 << TKeys{NextPower} << 200.0;
        QTest::newRow("zoomed, Ctrl+Right goes to the power of two in view")
            << 1000 << Z << 200.0 << TKeys{NextPower} << 256.0;
        QTest::newRow("zoomed, Ctrl+Left stays at the first power of two in view")
            << 1000 << Z << 256.0 << TKeys{PrevPower} << 256.0;
        QTest::newRow("zoomed, the octave cut by the view peaks at its first n")
            << 1000 << Z << 300.0 << TKeys{PrevPeak} << 200.0;
        QTest::newRow("zoomed, ] goes to the peaks in view")
            << 1000 << Z << 200.0 << TKeys{NextPeak, NextPeak} << 703.0;
        // On the log scale, the x axis in log2 n.
        QTest::newRow("log scale, Page Down jumps a tenth of the points")
            << 1000 << L << 1.0 << TKeys{PgDn} << 101.0;
        QTest::newRow("log scale, Ctrl+Right steps the evenly spaced powers")
            << 1000 << L << 1.0 << TKeys{NextPower, NextPower, NextPower} << 8.0;
        QTest::newRow("log scale, [ goes to the previous peak")
            << 1000 << L << 700.0 << TKeys{PrevPeak} << 351.0;
        QTest::newRow("log scale, End goes to the last n")
            << 1000 << L << 1.0 << TKeys{End} << 1000.0;
        QTest::newRow("log scale zoomed, Home goes to the first n in view")
            << 1000 << LZ << 700.0 << TKeys{Home} << 256.0;
        QTest::newRow("log scale zoomed, Page Up jumps a tenth of the points in view")
            << 1000 << LZ << 1000.0 << TKeys{PgUp} << 926.0;
        QTest::newRow("log scale zoomed, [ stays at the first peak in view")
            << 1000 << LZ << 351.0 << TKeys{PrevPeak} << 351.0;
        // In the ratio view n = 1 is not drawn: n log2 n is 0.
        QTest::newRow("ratio view, Home goes to the first n drawn")
            << 1000 << R << 500.0 << TKeys{Home} << 2.0;
        QTest::newRow("ratio view, Ctrl+Left stays at 2")
            << 1000 << R << 4.0 << TKeys{PrevPower, PrevPower} << 2.0;
        QTest::newRow("ratio view, ] goes to the next peak")
            << 1000 << R << 2.0 << TKeys{NextPeak} << 3.0;
        QTest::newRow("Right after a jump steps on from there")
            << 1000 << W << 1.0 << TKeys{NextPeak, Right} << 4.0;
    }

    void jumpLands() {
        QFETCH(int, Count);
        QFETCH(int, View);
        QFETCH(double, From);
        QFETCH(TKeys, Keys);
        QFETCH(double, Lands);
        TJumpChart Growth(SweepRows(Count));
        QVERIFY(Growth.Ready());
        QVERIFY(Growth.Show(static_cast<TView>(View)));
        if (From > 0.0) {
            Growth.MarkAt(From);
        }
        for (const QKeyCombination Key : Keys) {
            Growth.Press(Key);
        }
        QCOMPARE(Growth.MarkerN(), Lands);
        // On the curve it was on, the moves', and drawn there, where the ring is.
        QCOMPARE(Growth.Chart->MarkedSeries(), Growth.Moves);
        QVERIFY(Growth.Moves->ShownPoint(*Growth.Chart->MarkedPoint()));
    }

    // A jump steps along the curve the marker is on: a play of n·log2 n's
    // curve alone leaves the marker on it, and a jump keeps it there.
    void jumpKeepsTheMarkersCurve() {
        TJumpChart Growth(SweepRows(1000));
        QVERIFY(Growth.Ready());
        Growth.Readout()->MoveMarker(Growth.RowOf(1.0), TChartReadout::TMarkerMove::Shown,
                                     TGrowthColumn::Reference);
        Growth.Press(Qt::CTRL | Qt::Key_Right);
        Growth.Press(Qt::Key_BracketRight);
        QCOMPARE(Growth.MarkerN(), 3.0);
        QCOMPARE(Growth.Chart->MarkedSeries(), Growth.Reference);
    }

    // Rows of one n twice count once: a jump goes on to another n.
    void jumpsOverRowsOfOneN() {
        TJumpChart Growth(SweepRows(1000, {100, 400}));
        QVERIFY(Growth.Ready());
        Growth.MarkAt(88.0);
        Growth.Press(Qt::Key_BracketRight);
        QCOMPARE(Growth.MarkerN(), 175.0);
        QCOMPARE(*Growth.Readout()->Marker(), Growth.RowOf(175.0));
        Growth.Press(Qt::CTRL | Qt::Key_Right);
        QCOMPARE(Growth.MarkerN(), 256.0);
        // On the second row of 256, the next power of two is still 512.
        Growth.Readout()->MoveMarker(Growth.RowOf(256.0) + 1, TChartReadout::TMarkerMove::Shown);
        Growth.Press(Qt::CTRL | Qt::Key_Right);
        QCOMPARE(Growth.MarkerN(), 512.0);
        Growth.Press(Qt::CTRL | Qt::Key_Left);
        QCOMPARE(Growth.MarkerN(), 256.0);
    }

    // From n = 1 to n = 512 after a sweep to 1000 in at most 10 presses:
    // Ctrl+Right takes 9, "Go to n" 5 (Ctrl+G, 5, 1, 2, Enter).
    void fromOneTo512InTenPresses_data() {
        QTest::addColumn<bool>("GoTo");
        QTest::newRow("by powers of two") << false;
        QTest::newRow("by Go to n") << true;
    }
    void fromOneTo512InTenPresses() {
        QFETCH(bool, GoTo);
        TJumpChart Growth(SweepRows(1000));
        QVERIFY(Growth.Ready());
        Growth.Press(Qt::Key_Home);
        QCOMPARE(Growth.MarkerN(), 1.0);
        int Presses = 0;
        QStringList Messages;
        std::unique_ptr<QTimer> Answer;
        if (GoTo) {
            Answer = AnswerGoTo({QStringLiteral("512")}, false, &Messages);
            Growth.Press(Qt::CTRL | Qt::Key_G);
            Presses = 5;
        } else {
            while (Growth.MarkerN() < 512.0 && Presses < 20) {
                Growth.Press(Qt::CTRL | Qt::Key_Right);
                ++Presses;
            }
        }
        QCOMPARE(Growth.MarkerN(), 512.0);
        QCOMPARE(Presses, GoTo ? 5 : 9);
        QVERIFY(Messages.isEmpty());
    }

    // Go to n: a good n goes there; a bad entry is answered in the dialog,
    // which stays open; Escape leaves the marker where it was.
    void goToN_data() {
        QTest::addColumn<int>("View");
        QTest::addColumn<QStringList>("Entries");
        QTest::addColumn<bool>("Cancel");
        QTest::addColumn<QStringList>("Messages");
        QTest::addColumn<double>("Lands");
        const QString Range = QStringLiteral("Type a whole number from 1 to 1000.");
        const auto W = int(TView::Whole);
        QTest::newRow("a good n") << W << QStringList{QStringLiteral("700")} << false
                                  << QStringList{} << 700.0;
        QTest::newRow("with spaces about it")
            << W << QStringList{QStringLiteral(" 42 ")} << false << QStringList{} << 42.0;
        QTest::newRow("text, then a good n")
            << W << QStringList{QStringLiteral("abc"), QStringLiteral("12")} << false
            << QStringList{Range} << 12.0;
        QTest::newRow("no whole number")
            << W << QStringList{QStringLiteral("2.5")} << true << QStringList{Range} << 5.0;
        QTest::newRow("nothing typed")
            << W << QStringList{QString()} << true << QStringList{Range} << 5.0;
        QTest::newRow("n out of range, both ends")
            << W << QStringList{QStringLiteral("1001"), QStringLiteral("0")} << true
            << QStringList{Range, Range} << 5.0;
        QTest::newRow("Escape leaves the marker")
            << W << QStringList{} << true << QStringList{} << 5.0;
        QTest::newRow("ratio view, n 1 has no point")
            << int(TView::Ratio) << QStringList{QStringLiteral("1")} << true
            << QStringList{QStringLiteral("Type a whole number from 2 to 1000.")} << 5.0;
        QTest::newRow("zoomed, n 1 out of view is brought into view")
            << int(TView::Zoomed) << QStringList{QStringLiteral("1")} << false << QStringList{}
            << 1.0;
        QTest::newRow("log scale zoomed, n 3 is brought into view")
            << int(TView::LogZoomed) << QStringList{QStringLiteral("3")} << false << QStringList{}
            << 3.0;
    }
    void goToN() {
        QFETCH(int, View);
        QFETCH(QStringList, Entries);
        QFETCH(bool, Cancel);
        QFETCH(QStringList, Messages);
        QFETCH(double, Lands);
        TJumpChart Growth(SweepRows(1000));
        QVERIFY(Growth.Ready());
        QVERIFY(Growth.Show(static_cast<TView>(View)));
        Growth.MarkAt(5.0);
        const double Span = Growth.Chart->AxisX()->max() - Growth.Chart->AxisX()->min();
        QSignalSpy Stepped(Growth.Readout(), &TChartReadout::MarkerStepped);
        QStringList Shown;
        const auto Answer = AnswerGoTo(Entries, Cancel, &Shown);
        Growth.Press(Qt::CTRL | Qt::Key_G);
        QCOMPARE(Shown, Messages);
        // Each a plain sentence a screen reader says well.
        for (const QString& Message : Shown) {
            QVERIFY2(SpeakableText(Message) && TReadability(Message).LongestSentence <= 15,
                     qPrintable(Message));
        }
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(Growth.MarkerN(), Lands);
        QCOMPARE(Stepped.count(), Lands == 5.0 ? 0 : 1);
        // In view, the view as wide as it was.
        const QValueAxis* X = Growth.Chart->AxisX();
        const double At = Growth.Growth->CurveView()->DrawnX(Lands);
        QVERIFY2(At >= X->min() && At <= X->max(),
                 qPrintable(QStringLiteral("%1 to %2").arg(X->min()).arg(X->max())));
        QCOMPARE(X->max() - X->min(), Span);
    }

    // An n between the rows, where none was swept, has no point to go to.
    void goToAnNWithoutAPoint() {
        std::vector<TGrowthRow> Rows = SweepRows(10);
        const std::vector<TGrowthRow> Later = SweepRows(30, {0, -1}, 20);
        Rows.insert(Rows.end(), Later.begin(), Later.end());
        TJumpChart Growth(Rows);
        QVERIFY(Growth.Ready());
        QStringList Shown;
        const auto Answer = AnswerGoTo({QStringLiteral("15"), QStringLiteral("25")}, false, &Shown);
        Growth.Press(Qt::CTRL | Qt::Key_G);
        QCOMPARE(Shown,
                 QStringList{QStringLiteral("The chart has no point for n 15. Type another n.")});
        QCOMPARE(Growth.MarkerN(), 25.0);
    }

    // A jump is read exactly as a step: the row once (its read-out, the
    // screen reader's cell, and no announcement), a note for it (the output
    // looked for to play it), the key told the player first.
    void jumpIsToldOnceAndSounded_data() {
        QTest::addColumn<QKeyCombination>("Key");
        QTest::addColumn<double>("Lands");
        QTest::newRow("Page Down") << QKeyCombination(Qt::Key_PageDown) << 101.0;
        QTest::newRow("Ctrl+Right") << QKeyCombination(Qt::CTRL | Qt::Key_Right) << 2.0;
        QTest::newRow("]") << QKeyCombination(Qt::Key_BracketRight) << 3.0;
        QTest::newRow("Ctrl+Down") << QKeyCombination(Qt::CTRL | Qt::Key_Down) << 3.0;
        QTest::newRow("End") << QKeyCombination(Qt::Key_End) << 1000.0;
        QTest::newRow("Right, as before") << QKeyCombination(Qt::Key_Right) << 2.0;
    }
    void jumpIsToldOnceAndSounded() {
        QFETCH(QKeyCombination, Key);
        QFETCH(double, Lands);
        TJumpChart Growth(SweepRows(1000));
        QVERIFY(Growth.Ready());
        Growth.MarkAt(1.0);
        QStringList Order;
        connect(Growth.Readout(), &TChartReadout::MarkerKeyPressed, this,
                [&Order] { Order.append(QStringLiteral("key")); });
        connect(Growth.Readout(), &TChartReadout::MarkerStepped, this,
                [&Order](double N) { Order.append(QString::number(N)); });
        QStringList Announced;
        connect(Growth.Announcer, &TAnnouncer::Announced, this,
                [&Announced](const QString& Text) { Announced.append(Text); });
        QVERIFY(!Growth.Growth->Sound()->Output().LookedFor());
        Growth.Press(Key);
        QCOMPARE(Growth.MarkerN(), Lands);
        QCOMPARE(Order, QStringList({QStringLiteral("key"), QString::number(Lands)}));
        // The row's read-out beside the marker, and its cell the one a screen
        // reader is on; nothing told through the announcer besides.
        const int Row = *Growth.Readout()->Marker();
        QCOMPARE(ChartDriver::ShownReadout(Growth.Chart), ReadoutText(Growth.Data()->Row(Row)));
        auto* Table =
            dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(Growth.Chart));
        QVERIFY(Table != nullptr);
        QCOMPARE(Table->CurrentCell().value_or(std::pair{-1, -1}).first, Row);
        QTRY_VERIFY(Growth.Growth->Sound()->Output().LookedFor());
        QCOMPARE(Order.size(), 2);
        QVERIFY2(Announced.isEmpty(), qPrintable(Announced.join(u'|')));
    }

    // A peak key with no peak left on its side leaves the marker where it
    // is, sounds its note and says so, once, in words.
    void noPeakLeftIsSaid_data() {
        QTest::addColumn<double>("From");
        QTest::addColumn<QKeyCombination>("Key");
        QTest::addColumn<QString>("Said");
        const QString Further = QStringLiteral("No further peak");
        const QString Earlier = QStringLiteral("No earlier peak");
        QTest::newRow("] at n 1000") << 1000.0 << QKeyCombination(Qt::Key_BracketRight) << Further;
        QTest::newRow("Ctrl+Down at n 1000")
            << 1000.0 << QKeyCombination(Qt::CTRL | Qt::Key_Down) << Further;
        QTest::newRow("[ at the first peak")
            << 3.0 << QKeyCombination(Qt::Key_BracketLeft) << Earlier;
        QTest::newRow("[ at n 1") << 1.0 << QKeyCombination(Qt::Key_BracketLeft) << Earlier;
        QTest::newRow("Ctrl+Up at n 2") << 2.0 << QKeyCombination(Qt::CTRL | Qt::Key_Up) << Earlier;
    }
    void noPeakLeftIsSaid() {
        QFETCH(double, From);
        QFETCH(QKeyCombination, Key);
        QFETCH(QString, Said);
        TJumpChart Growth(SweepRows(1000));
        QVERIFY(Growth.Ready());
        Growth.MarkAt(From);
        QStringList Announced;
        connect(Growth.Announcer, &TAnnouncer::Announced, this,
                [&Announced](const QString& Text) { Announced.append(Text); });
        Growth.Press(Key);
        QCOMPARE(Growth.MarkerN(), From);
        QTRY_COMPARE(Announced, QStringList{Said});
        QTRY_VERIFY(Growth.Growth->Sound()->Output().LookedFor());
        QVERIFY(SpeakableText(Said));
        // Nothing more is told once it has been.
        QTRY_VERIFY(Growth.Announcer->Idle());
        QCOMPARE(Announced, QStringList{Said});
    }

    // The chart's other keys still do what they did beside the jumps.
    void otherKeysStillWork() {
        TJumpChart Growth(SweepRows(1000));
        QVERIFY(Growth.Ready());
        Growth.Press(Qt::Key_End);
        Growth.Press(Qt::Key_Plus);
        QVERIFY(Growth.Chart->Zoomed());
        Growth.Press(Qt::Key_0);
        QTRY_VERIFY(!Growth.Chart->Zoomed());
        const int Before = Growth.Growth->Player()->DurationMs();
        Growth.Press(Qt::Key_Comma);
        QVERIFY(Growth.Growth->Player()->DurationMs() > Before);
        Growth.Press(Qt::SHIFT | Qt::Key_Home);
        QTRY_VERIFY(Growth.Growth->Player()->State() == TChartPlayer::TState::Playing);
        Growth.Press(Qt::Key_Escape);
        QTRY_VERIFY(Growth.Growth->Player()->State() == TChartPlayer::TState::Stopped);
        // Page Down and Ctrl+arrows move the marker, and scroll nothing.
        Growth.MarkAt(1.0);
        Growth.Press(Qt::Key_PageDown);
        Growth.Press(Qt::CTRL | Qt::Key_Down);
        QCOMPARE(Growth.MarkerN(), 175.0);
        QCOMPARE(Growth.Chart->horizontalScrollBar()->value(), 0);
        QCOMPARE(Growth.Chart->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(TJumpTest)
#include "JumpTest.moc"
