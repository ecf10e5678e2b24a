// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The log axis' last label whole in the window's every size: the
// presentation and back, the text size's keys, a smaller window.
#include "FormDriver.h"
#include "LogAxisDriver.h"

#include <QApplication>

using namespace FormDriver;
using namespace LogAxisDriver;

namespace {

// What a person does to the window's or the chart's size.
enum class TSizeStep {
    LogScale,    // chooses the log scale's entry from the chart's menu
    Present,     // F11 on the chart: into the presentation or back
    Larger,      // Ctrl++
    NormalSize,  // Ctrl+0
    ResizeWindow // the window made smaller, as by dragging its corner
};

} // namespace

Q_DECLARE_METATYPE(QList<TSizeStep>)

class TLogLabelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

    const TGrowthChart& Growth() const { return *Form->Chart1Growth; }

    // The chart's keys are shortcuts, which need the window active; the
    // offscreen platform may leave none active once a menu closes, where a
    // person would click the window.
    bool FocusChart() {
        Form->activateWindow();
        if (!QTest::qWaitForWindowActive(Form.get())) {
            return false;
        }
        Form->Chart1->setFocus();
        return QTest::qWaitFor([this] { return Form->Chart1->hasFocus(); });
    }

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form != nullptr);
    }

    void cleanup() { Form.reset(); }

    // Whatever changes the chart's size or its texts' (the presentation and
    // back, Ctrl++ and Ctrl+0, a smaller window), the log axis' last label,
    // 1024 after a sweep to 1000, stands whole inside the chart, in the
    // axis' font as the window or the presentation gives it.
    void lastLabelFitsEverySize_data() {
        QTest::addColumn<QList<TSizeStep>>("Steps");
        using enum TSizeStep;
        QTest::newRow("log scale") << QList{LogScale};
        QTest::newRow("log scale, F11, F11") << QList{LogScale, Present, Present};
        QTest::newRow("F11, log scale, F11") << QList{Present, LogScale, Present};
        QTest::newRow("log scale, Ctrl++, Ctrl+0") << QList{LogScale, Larger, NormalSize};
        QTest::newRow("Ctrl++, log scale, Ctrl+0") << QList{Larger, LogScale, NormalSize};
        QTest::newRow("log scale, Ctrl++, F11, F11") << QList{LogScale, Larger, Present, Present};
        QTest::newRow("log scale, window resized") << QList{LogScale, ResizeWindow};
        QTest::newRow("log scale, F11, resized") << QList{LogScale, Present, ResizeWindow};
    }
    void lastLabelFitsEverySize() {
        QFETCH(QList<TSizeStep>, Steps);
        QVERIFY(SweepTo(*Form, QStringLiteral("1000")));
        const QString Last = Label(1024);
        for (const TSizeStep Step : Steps) {
            const QFont Before = Form->Chart1->font();
            const bool WasPresenting = Form->Presentation->Presenting();
            switch (Step) {
            case TSizeStep::LogScale:
                ChooseLogScale(Form->Chart1);
                QVERIFY(Growth().Actions()->LogN());
                break;
            case TSizeStep::Present:
                QVERIFY(FocusChart());
                QTest::keyClick(Form->Chart1, Qt::Key_F11);
                QCOMPARE(Form->Presentation->Presenting(), !WasPresenting);
                QTRY_VERIFY(Form->Chart1->font() != Before);
                QTRY_COMPARE(Form->isFullScreen(), !WasPresenting);
                break;
            case TSizeStep::Larger:
            case TSizeStep::NormalSize:
                QVERIFY(FocusChart());
                QTest::keyClick(Form->Chart1, Step == TSizeStep::Larger ? Qt::Key_Plus : Qt::Key_0,
                                Qt::ControlModifier);
                QTRY_VERIFY(Form->Chart1->font() != Before);
                break;
            case TSizeStep::ResizeWindow: {
                const QSize Smaller = Form->size() - QSize(160, 120);
                if (WasPresenting) {
                    // The window full screen keeps the screen's size; the
                    // chart over it follows the window's.
                    Form->Chart1->resize(Smaller);
                    QApplication::sendPostedEvents();
                } else {
                    Form->resize(Smaller);
                    QTRY_COMPARE(Form->size(), Smaller);
                }
                break;
            }
            }
            WaitForLayout(Form->Chart1);
            if (!Growth().Actions()->LogN()) {
                continue; // the linear axis ends at 1000, and Qt keeps its room
            }
            const auto Box = ShownTextBox(Form->Chart1, Last);
            QVERIFY2(Box, qPrintable(Labels(Form->Chart1).join(u' ')));
            const QRectF Chart = Form->Chart1->viewport()->rect();
            QVERIFY2(Chart.contains(*Box),
                     qPrintable(QStringLiteral("%1 at %2..%3, the chart %4 wide")
                                    .arg(Last)
                                    .arg(Box->left())
                                    .arg(Box->right())
                                    .arg(Chart.width())));
            // At the axis' font, as before: as large as the window's text.
            QCOMPARE(Form->Chart1->Log2AxisX()->labelsFont(), Form->Chart1->font());
        }
    }
};

QTEST_MAIN(TLogLabelsTest)
#include "LogLabelsTest.moc"
