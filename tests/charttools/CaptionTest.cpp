// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's caption as a person reads it under the legend: what the curves
// are and what to see, the same finding as the summary a screen reader
// speaks, and where the keys are told.
#include "ChartCaption.h"
#include "FormDriver.h"
#include "GrowthTexts.h"
#include "MergeSort.h"
#include "TFittedChart.h"

#include <QFontMetricsF>
#include <QLegend>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace FormDriver;

namespace {

const TFittedChart* Picture(const TChart* Chart) {
    return qobject_cast<const TFittedChart*>(Chart->chart());
}

QString ShownCaption(const TChart* Chart) {
    const TFittedChart* Fitted = Picture(Chart);
    return Fitted != nullptr && !Fitted->CaptionRect().isEmpty() ? Fitted->Caption() : QString();
}

// Rows from 1 to Count whose moves are the merge sort's, with Change added
// to the moves of the rows at the sizes in At.
std::vector<TGrowthRow> Rows(int Count, const std::vector<int>& At = {}, double Change = 0.0) {
    std::vector<TGrowthRow> Made;
    for (int N = 1; N <= Count; ++N) {
        TGrowthRow Row{static_cast<double>(N), N * std::log2(N),
                       static_cast<double>(ClosedFormMoveCount(N))};
        if (std::find(At.begin(), At.end(), N) != At.end()) {
            Row.Moves += Change;
        }
        Made.push_back(Row);
    }
    return Made;
}

} // namespace

class TCaptionTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form != nullptr);
    }
    void cleanup() { Form.reset(); }

    // The empty chart tells where the keys are, and its title is still the
    // design's.
    void emptyChartTellsOfTheKeys() {
        QCOMPARE(ShownCaption(Form->Chart1), QStringLiteral("F1: keys and help"));
        QCOMPARE(Form->Chart1->chart()->title(), QStringLiteral("TChart"));
    }

    // After a sweep the caption says what the curves are and what to see in
    // them, in the legend's names, and ends on the keys; while a sweep runs
    // it tells only of the keys.
    void sweptChartSaysWhatToSee() {
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        const QString Expected = QStringLiteral(
            "Moves (solid) against n·log2 n (dashed). Moves are never below n·log2 n. They are "
            "equal at powers of two. F1: keys and help");
        QTRY_COMPARE(ShownCaption(Form->Chart1), Expected);
        Form->Chart1Growth->Sweep().Started();
        QTRY_COMPARE(ShownCaption(Form->Chart1), QStringLiteral("F1: keys and help"));
        Form->Chart1Growth->Sweep().Ended();
        QTRY_COMPARE(ShownCaption(Form->Chart1), Expected);
    }

    // The caption's finding is the spoken summary's, whatever the rows show;
    // the spoken form is speakable, the shown one names the curves as the
    // legend does.
    void captionAndSummaryAgree_data() {
        QTest::addColumn<std::vector<TGrowthRow>>("Shown");
        QTest::addColumn<QString>("Finding");
        QTest::newRow("merge sort") << Rows(40)
                                    << QStringLiteral("Moves are never below n·log2 n. They are "
                                                      "equal at powers of two.");
        QTest::newRow("equal off a power of two")
            << Rows(40, {5}, 5 * std::log2(5) - static_cast<double>(ClosedFormMoveCount(5)))
            << QStringLiteral("Moves are never below n·log2 n. They are equal at 7 of 40 sizes.");
        QTest::newRow("below at two") << Rows(40, {8, 16}, -1.0)
                                      << QStringLiteral("Moves are below n·log2 n at 2 of 40 "
                                                        "sizes.");
    }
    void captionAndSummaryAgree() {
        QFETCH(std::vector<TGrowthRow>, Shown);
        QFETCH(QString, Finding);
        const TGrowthFinding Found = FindingOf(Shown);
        const QString Caption =
            FindingSentences(Found, QStringLiteral("moves"), QStringLiteral("n·log2 n"))
                .join(QLatin1Char(' '));
        QCOMPARE(Caption, Finding);
        const QString Summary = GrowthSummary(Shown);
        QVERIFY2(SpeakableText(Summary), qPrintable(Summary));
        QString Spoken = Finding;
        Spoken.replace(QStringLiteral("n·log2 n"), QStringLiteral("n log2 n"));
        QVERIFY2(Summary.contains(Spoken), qPrintable(Summary));
    }

    // The caption stands under the legend, whole within the chart, over no
    // axis, curve or legend entry; it grows with the chart's text, as large
    // as the rest of it on the whole screen.
    void captionHidesNothing() {
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QTRY_VERIFY(ShownCaption(Form->Chart1).contains(QStringLiteral("powers of two")));
        const auto Check = [this] {
            const TFittedChart* Fitted = Picture(Form->Chart1);
            const QRectF Caption = Fitted->CaptionRect();
            const QRectF Legend = Fitted->legend()->geometry();
            QVERIFY(QRectF(QPointF(0, 0), Fitted->size()).contains(Caption));
            QVERIFY2(Caption.top() >= Legend.bottom(),
                     qPrintable(QStringLiteral("caption from %1, legend to %2")
                                    .arg(Caption.top())
                                    .arg(Legend.bottom())));
            QVERIFY(!Caption.intersects(Fitted->plotArea()));
            const auto Label = TextBox(Form->Chart1, QStringLiteral("n"));
            QVERIFY(Label && !Caption.intersects(Fitted->mapRectFromScene(*Label)));
            // At least a line of the chart's text, in that text's size.
            QVERIFY(Caption.height() >= QFontMetricsF(Fitted->legend()->font()).height());
        };
        Check();
        if (QTest::currentTestFailed()) {
            return;
        }
        const int InWindow = QFontInfo(Picture(Form->Chart1)->legend()->font()).pixelSize();
        QTest::keyClick(Form->Chart1, Qt::Key_F11);
        QTRY_VERIFY(Form->isFullScreen());
        QTRY_COMPARE(Form->Chart1->size(), Form->screen()->geometry().size());
        QTRY_VERIFY(QFontInfo(Picture(Form->Chart1)->legend()->font()).pixelSize() > InWindow);
        Check();
    }

private:
    std::unique_ptr<TForm1> Form;
};

QTEST_MAIN(TCaptionTest)
#include "CaptionTest.moc"
