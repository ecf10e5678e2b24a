// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChart.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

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
        QTest::newRow("34") << 34.0 << 35.0;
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
        const TAxisScale Scale = TChart::FitScale(Max);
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
            const TAxisScale Scale = TChart::FitScale(Max);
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
        QCOMPARE(TChart::TickStep(Span), Step);
    }
};

QTEST_MAIN(TChartTest)
#include "ChartTest.moc"
