// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The playhead's one rule, which the picture and the sound both follow: its
// passes, the pause between them, a pace change and a resume.
#include "GrowthScore.h"

#include <QTest>

using TPass = TPlayhead::TPass;

Q_DECLARE_METATYPE(TVoiceOrder)

class TPlayheadTest : public QObject {
    Q_OBJECT

    // Advances Head in 1-ms steps until it ends, at most Ms; how long it took.
    static double RunToEnd(TPlayhead& Head, double Ms = 1e6) {
        double Took = 0.0;
        while (!Head.AtEnd() && Took < Ms) {
            Head.Advance(1.0);
            Took += 1.0;
        }
        return Took;
    }

private slots:
    void passesTakeTheDurationEach_data() {
        QTest::addColumn<TVoiceOrder>("Order");
        QTest::addColumn<double>("From");
        QTest::addColumn<double>("To");
        QTest::addColumn<double>("Ms");
        QTest::newRow("together") << TVoiceOrder::Together << 1.0 << 300.0 << 2000.0;
        QTest::newRow("together, backward") << TVoiceOrder::Together << 300.0 << 1.0 << 2000.0;
        QTest::newRow("one after the other")
            << TVoiceOrder::OneAfterTheOther << 1.0 << 300.0 << 4000.0 + TPlayhead::PauseMs;
        QTest::newRow("one after the other, backward")
            << TVoiceOrder::OneAfterTheOther << 300.0 << 1.0 << 4000.0 + TPlayhead::PauseMs;
        QTest::newRow("one after the other, one n")
            << TVoiceOrder::OneAfterTheOther << 5.0 << 5.0 << TPlayhead::PauseMs;
    }
    // Each pass crosses the span in the duration; one after the other, the
    // pause comes between, the head resting at the end of the first pass.
    void passesTakeTheDurationEach() {
        QFETCH(TVoiceOrder, Order);
        QFETCH(double, From);
        QFETCH(double, To);
        QFETCH(double, Ms);
        TPlayhead Head(From, To, std::abs(To - From), 2000, Order);
        const bool Turns = Order == TVoiceOrder::OneAfterTheOther;
        QCOMPARE(Head.Pass(), Turns ? TPass::Reference : TPass::Both);
        if (Turns && From != To) {
            Head.Advance(1999.0);
            QVERIFY(!Head.Pausing());
            QCOMPARE(Head.Pass(), TPass::Reference);
            Head.Advance(2.0);
            QVERIFY(Head.Pausing());
            QCOMPARE(Head.Pass(), TPass::Moves);
            QCOMPARE(Head.X(), To);
            Head = TPlayhead(From, To, std::abs(To - From), 2000, Order);
        }
        QCOMPARE_LE(std::abs(RunToEnd(Head) - Ms), 2.0);
        QCOMPARE(Head.X(), To);
    }

    // A pace change in the second pass holds from then on; the pause stays.
    void paceChangesAtOnce() {
        TPlayhead Head(1.0, 301.0, 300.0, 2000, TVoiceOrder::OneAfterTheOther);
        Head.Advance(2000.0 + TPlayhead::PauseMs + 1000.0);
        QCOMPARE(Head.Pass(), TPass::Moves);
        QCOMPARE_LE(std::abs(Head.X() - 151.0), 0.5);
        Head.SetDurationMs(8000);
        QCOMPARE_LE(std::abs(RunToEnd(Head) - 4000.0), 2.0);
    }

    // A resume goes on in the pass it is in, from the marker (the play then
    // starting there, if before); one in the pause starts the next pass.
    void resumesInItsPass() {
        TPlayhead Head(100.0, 300.0, 200.0, 2000, TVoiceOrder::OneAfterTheOther);
        Head.Advance(500.0);
        const TPlayhead Back = Head.ResumedAt(50.0);
        QCOMPARE(Back.Pass(), TPass::Reference);
        QCOMPARE(Back.X(), 50.0);
        QCOMPARE(Back.StartX(), 50.0);
        const TPlayhead On = Head.ResumedAt(200.0);
        QCOMPARE(On.StartX(), 100.0);
        Head.Advance(1600.0);
        QVERIFY(Head.Pausing());
        const TPlayhead Next = Head.ResumedAt(300.0);
        QVERIFY(!Next.Pausing());
        QCOMPARE(Next.Pass(), TPass::Moves);
        QCOMPARE(Next.X(), 100.0);
    }
};

QTEST_APPLESS_MAIN(TPlayheadTest)
#include "PlayheadTest.moc"
