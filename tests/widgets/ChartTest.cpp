// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerGuard.h"
#include "RowPaints.h"
#include "TChart.h"
#include "TListBox.h"
#include "TSpinEdit.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Whether Step is 1, 2, 2.5 or 5 times a power of ten.
bool InStepFamily(double Step) {
    const double Mantissa = Step / std::pow(10.0, std::floor(std::log10(Step)));
    return std::ranges::any_of(std::array{1.0, 2.0, 2.5, 5.0}, [Mantissa](double Allowed) {
        return std::abs(Mantissa - Allowed) < 1e-9;
    });
}

} // namespace

class TChartTest : public QObject {
    Q_OBJECT

private slots:
    void fitScale_data() {
        QTest::addColumn<double>("Max");
        QTest::addColumn<double>("Bound");
        QTest::newRow("0") << 0.0 << 10.0; // no data: the empty chart's range
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("9.99") << 9.99 << 10.0;
        QTest::newRow("10") << 10.0 << 10.0;
        QTest::newRow("20") << 20.0 << 20.0;
        QTest::newRow("34") << 34.0 << 35.0;
        QTest::newRow("37") << 37.0 << 40.0;
        QTest::newRow("50") << 50.0 << 50.0;
        QTest::newRow("300") << 300.0 << 300.0;
        QTest::newRow("1000") << 1000.0 << 1000.0;
        QTest::newRow("2488") << 2488.0 << 2500.0;
        QTest::newRow("9976") << 9976.0 << 10000.0;
        QTest::newRow("1e6") << 1e6 << 1e6;
        // Just above a bound: the worst fill there is.
        QTest::newRow("20.01") << 20.01 << 25.0;
        QTest::newRow("0.0123") << 0.0123 << 0.0125;
    }
    void fitScale() {
        QFETCH(double, Max);
        QFETCH(double, Bound);
        const TAxisScale Scale = FitScale(Max);
        QCOMPARE(Scale.Max, Bound);
        QVERIFY(InStepFamily(Scale.Step));
        const double Intervals = Scale.Max / Scale.Step;
        QVERIFY2(std::abs(Intervals - std::round(Intervals)) < 1e-9 && Intervals >= 4 &&
                     Intervals <= 8,
                 qPrintable(QString::number(Intervals)));
        if (Max > 0) {
            QVERIFY(Max / Scale.Max >= 0.8);
        }
    }

    // Every maximum from 1 to 100000 in small steps fills at least 80 %.
    void fitScaleAlwaysFills() {
        for (int K = 0; K < 16500; ++K) {
            const double Max = std::pow(1.0007, K);
            const TAxisScale Scale = FitScale(Max);
            QVERIFY2(Scale.Max >= Max && Max / Scale.Max >= 0.8 - 1e-12,
                     qPrintable(QStringLiteral("%1 -> %2").arg(Max).arg(Scale.Max)));
        }
    }

    void tickStep_data() {
        QTest::addColumn<double>("Span");
        QTest::addColumn<double>("Step");
        QTest::newRow("8") << 8.0 << 1.0;
        QTest::newRow("9") << 9.0 << 2.0;
        QTest::newRow("17") << 17.0 << 2.5;
        QTest::newRow("33.3") << 33.3 << 5.0;
        QTest::newRow("0.07") << 0.07 << 0.01;
    }
    void tickStep() {
        QFETCH(double, Span);
        QFETCH(double, Step);
        QCOMPARE(TickStep(Span), Step);
    }

    // No span, however small or large, keeps the step search from ending.
    void tickStepEndsForAnySpan() {
        for (const double Span : {4.9e-324, 1e-320, 2.2e-308, 1e-300, 1.0, 1e300, 1.7e308}) {
            const double Step = TickStep(Span);
            QVERIFY2(Step > 0.0 && std::isfinite(Step), qPrintable(QString::number(Span)));
        }
    }

    // The log2 axis' labels: the powers of two in view, thinned to at most
    // 11 over a wide range; round counts where fewer than two powers are.
    void log2Ticks_data() {
        QTest::addColumn<double>("Min");
        QTest::addColumn<double>("Max");
        QTest::addColumn<std::vector<double>>("Ticks");
        QTest::newRow("sweep to 1000")
            << 0.0 << 10.0 << std::vector<double>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
        QTest::newRow("zoomed 64 to 512")
            << 5.9 << 9.0000000001 << std::vector<double>{64, 128, 256, 512};
        QTest::newRow("20 octaves")
            << 0.0 << 20.0
            << std::vector<double>{1, 4, 16, 64, 256, 1024, 4096, 16384, 65536, 262144, 1048576};
        // n 362 to 558: one power only, so round counts, in steps of 25.
        QTest::newRow("within an octave")
            << std::log2(362.0) << std::log2(558.0)
            << std::vector<double>{375, 400, 425, 450, 475, 500, 525, 550};
        // Below a count of 1 there is none.
        QTest::newRow("about n = 1") << -1.0 << 0.5 << std::vector<double>{1};
        QTest::newRow("no range") << 3.0 << 3.0 << std::vector<double>{};
    }
    void log2Ticks() {
        QFETCH(double, Min);
        QFETCH(double, Max);
        QFETCH(std::vector<double>, Ticks);
        QCOMPARE(Log2Ticks(Min, Max), Ticks);
    }

    // A burst of points: the series holds each at once, the drawing takes them
    // in at most once a frame, and catches up with the last within two frames
    // of the burst, with no handler and no event asking for it.
    void seriesDrawsABurstOnceAFrame() {
        TPacer Pacer;
        TChart Chart(nullptr, &Pacer);
        TLineSeries* Series = Chart.AddSeries(QStringLiteral("s"), Qt::red);
        const QSignalSpy Replaced(Series->View(), &QXYSeries::pointsReplaced);
        QElapsedTimer Burst;
        Burst.start();
        for (int N = 1; N <= 2000; ++N) {
            Series->AddXY(N, 2.0 * N);
            QCOMPARE(Series->Count(), N);
            QCOMPARE(Series->Point(N - 1), QPointF(N, 2.0 * N));
        }
        const qint64 Frames = 1 + Burst.elapsed() / TPacer::FrameIntervalMs();
        QVERIFY2(Replaced.count() <= Frames,
                 qPrintable(QStringLiteral("%1 in %2").arg(Replaced.count()).arg(Frames)));
        QTRY_COMPARE(Series->View()->count(), 2000);
        QCOMPARE(Series->View()->points(), Series->Points());
        QCOMPARE(Chart.AxisX()->max(), 2000.0);
    }

    // When a handler returns, every view shows what it left, without waiting
    // for the event loop.
    void handlerLeavesEveryViewUpToDate() {
        QWidget Window;
        auto* Pacer = new TPacer(&Window);
        auto* Chart = new TChart(&Window, Pacer);
        TLineSeries* Series = Chart->AddSeries(QStringLiteral("s"), Qt::red);
        auto* List = new TListBox(&Window, Pacer);
        auto* Field = new TSpinEdit(&Window, Pacer);
        Field->MaxValue = 1000;
        std::vector<std::int32_t> Values(50);
        {
            const TPacer::THandlerScope Running(Pacer);
            RunGuarded(&Window, [&] {
                for (int N = 1; N <= 50; ++N) {
                    Series->AddXY(N, N);
                    std::iota(Values.begin(), Values.begin() + N, 1);
                    List->SetValues(std::span<const std::int32_t>(Values).first(N));
                    Field->SetValue(N);
                    QCOMPARE(Field->Value(), N); // the state, at once
                    QCOMPARE(List->Count(), N);
                }
            });
        }
        QCOMPARE(Series->View()->count(), 50);
        QCOMPARE(List->model()->rowCount(), 50);
        QCOMPARE(List->model()->index(49, 0).data().toString(), QStringLiteral("50"));
        QCOMPARE(Field->text(), QStringLiteral("50"));
    }

    // Qt repaints a list when it sees fit, also while its view is behind (a
    // sweep lets it repaint between two of its steps, and a control beside
    // one that changed repaints with it): the list paints the lines it holds.
    void listPaintsItsLatestLines() {
        QWidget Window;
        auto* Pacer = new TPacer(&Window);
        auto* List = new TListBox(&Window, Pacer);
        Window.resize(200, 240);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QStringList Seen;
        const TRowPaints Watch(List, [&Seen](const QModelIndex& Row) {
            if (Row.row() == 0) {
                Seen.append(QStringLiteral("%1 rows, top %2")
                                .arg(Row.model()->rowCount())
                                .arg(Row.data().toString()));
            }
        });
        const std::vector<std::int32_t> Values{7, 8, 9};
        for (int N = 1; N <= 3; ++N) { // the later ones fall behind
            List->SetValues(std::span<const std::int32_t>(Values).last(N));
        }
        Window.repaint(); // as a control beside the list might ask
        QCOMPARE(Seen.value(Seen.size() - 1), QStringLiteral("3 rows, top 7"));
    }

    // Each window paces its own views: the end of a handler in one leaves the
    // other's views to their own pacer, and a view outlives its pacer safely.
    void pacersKeepToTheirOwnViews() {
        QWidget First;
        QWidget Second;
        auto* FirstPacer = new TPacer(&First);
        auto* SecondPacer = new TPacer(&Second);
        auto* Mine = new TSpinEdit(&First, FirstPacer);
        auto* Theirs = new TSpinEdit(&Second, SecondPacer);
        Mine->MaxValue = Theirs->MaxValue = 1000;
        {
            const TPacer::THandlerScope Running(FirstPacer);
            for (int N = 1; N <= 3; ++N) { // the second and third change fall behind
                Mine->SetValue(N);
                Theirs->SetValue(N);
            }
        }
        QCOMPARE(Mine->text(), QStringLiteral("3"));
        QCOMPARE(Theirs->text(), QStringLiteral("1"));
        QTRY_COMPARE(Theirs->text(), QStringLiteral("3")); // its own pacer's timer
        Theirs->SetValue(4);
        Theirs->SetValue(5);
        delete SecondPacer;
        Theirs->SetValue(6); // no pacer: shown at once
        QCOMPARE(Theirs->text(), QStringLiteral("6"));
    }
};

QTEST_MAIN(TChartTest)
#include "ChartTest.moc"
