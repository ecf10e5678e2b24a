// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The presentation: the chart alone on the whole screen, as large as the
// screen allows, with every key of the chart, and back into the window as
// designed, with what the presentation left.
#include "FormDriver.h"

#include <QFontInfo>
#include <QGraphicsLayout>
#include <QLegend>
#include <QTest>

#include <cmath>

using namespace FormDriver;

class TPresentationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    QStringList Heard;

    // The window full screen, the chart over all of it, nothing else shown.
    bool Presented() const {
        return Form->isFullScreen() && Form->Chart1->geometry() == Form->rect() &&
               Form->Chart1->isVisible() && !Form->Button1->isVisible() &&
               !Form->ListBox1->isVisible() && !Form->Chart2->isVisible();
    }

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        Heard.clear();
        connect(Form->findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [this](const QString& Text) { Heard << Text; });
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QVERIFY(TabToChart(*Form));
    }
    void cleanup() { Form.reset(); }

    // F11 fills the screen with the chart, its text and lines large; a zoom
    // and the marker made there stay once F11 has brought it back, where
    // it was, in its place in the Tab order.
    void showsTheChartAloneAndBack() {
        const QRect Designed = Form->Chart1->geometry();
        const QRect Window = Form->geometry();
        QTest::keyClick(Form->Chart1, Qt::Key_End);
        QTest::keyClick(Form->Chart1, Qt::Key_F11);
        QTRY_VERIFY(Presented());
        QTRY_COMPARE(Form->geometry(), Form->screen()->geometry());
        QTRY_COMPARE(Form->Chart1->size(), Form->screen()->geometry().size());
        QTRY_COMPARE(QApplication::focusWidget(), Form->Chart1);
        QCOMPARE_GE(QFontInfo(Form->Chart1->font()).pixelSize(), 24);
        QCOMPARE_GE(Form->Series2->View()->pen().widthF(), 3.0);
        QCOMPARE(Form->Series2->View()->points().size(), 300);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 299);
        QTRY_VERIFY(
            Heard.contains(QStringLiteral("Presentation, the chart alone. F11 goes back.")));

        // The chart's keys there: a step, a zoom.
        QTest::keyClick(Form->Chart1, Qt::Key_Left);
        QTest::keyClick(Form->Chart1, Qt::Key_Plus);
        QVERIFY(Form->Chart1->Zoomed());
        const QRectF Zoom = Shown(Form->Chart1);

        QTest::keyClick(Form->Chart1, Qt::Key_F11);
        QVERIFY(!Form->isFullScreen());
        QTRY_COMPARE(Form->geometry(), Window);
        QCOMPARE(Form->Chart1->geometry(), Designed);
        QVERIFY(Form->Button1->isVisible() && Form->ListBox1->isVisible() &&
                Form->Chart2->isVisible());
        QCOMPARE(Form->Chart1->font(), Form->font());
        QCOMPARE(Form->Series2->View()->pen().widthF(), 2.0);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 298);
        QCOMPARE(Shown(Form->Chart1), Zoom);
        QTRY_VERIFY(Heard.contains(QStringLiteral("Back to the window.")));
        QTRY_COMPARE(QApplication::focusWidget(), Form->Chart1);
        QTest::keyClick(Form->Chart1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form->Button3);
        QTest::keyClick(Form->Button3, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(Form->Chart1, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form->seElCount);
    }

    // The window's zoom, Ctrl++, while presenting brings the chart back
    // first, into its place at the new size, where a presentation after it
    // brings it back too; Ctrl+0 lays it where it was.
    void theZoomBringsTheChartBackToItsNewPlace() {
        const QRect Designed = Form->Chart1->geometry();
        QTest::keyClick(Form->Chart1, Qt::Key_F11);
        QTRY_VERIFY(Presented());
        QTest::keyClick(Form->Chart1, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(!Form->isFullScreen());
        QTRY_VERIFY(Heard.contains(QStringLiteral("Size 125 percent")));
        QVERIFY(Form->Button1->isVisible() && Form->Chart2->isVisible());
        const QRect Zoomed = Form->Chart1->geometry();
        // Each edge at 1.25 times its place, give or take the rounding to pixels.
        QCOMPARE_LE(std::abs(Zoomed.x() - Designed.x() * 1.25), 2.0);
        QCOMPARE_LE(std::abs(Zoomed.y() - Designed.y() * 1.25), 2.0);
        QCOMPARE_LE(std::abs(Zoomed.width() - Designed.width() * 1.25), 2.0);
        QTest::keyClick(Form->Chart1, Qt::Key_F11);
        QTRY_VERIFY(Presented());
        QTest::keyClick(Form->Chart1, Qt::Key_F11);
        QTRY_VERIFY(!Form->isFullScreen());
        QCOMPARE(Form->Chart1->geometry(), Zoomed);
        QTest::keyClick(Form->Chart1, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(Form->Chart1->geometry(), Designed);
    }

    // Escape stops a play there, a second Escape goes back; "Present" in the
    // menu goes in too, and Ctrl+3 there sweeps into the presented chart.
    void escapeStopsAPlayThenLeaves() {
        ChooseFromContextMenu(Form->Chart1->viewport(), Form->Chart1->viewport()->rect().center(),
                              QStringLiteral("Present"));
        QTRY_VERIFY(Presented());
        // The offscreen platform may leave no window active once a menu
        // closes, where a person would click the window.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), Form->Chart1);
        const TChartPlayer* Player = Form->Chart1Growth->Player();
        QTest::keyClick(Form->Chart1, Qt::Key_Space);
        QCOMPARE(Player->State(), TChartPlayer::TState::Playing);
        QTest::keyClick(Form->Chart1, Qt::Key_Escape);
        QCOMPARE(Player->State(), TChartPlayer::TState::Stopped);
        QVERIFY(Presented());
        QTest::keyClick(Form->Chart1, Qt::Key_3, Qt::ControlModifier);
        QTRY_COMPARE(Form->Series2->View()->points().size(), 300);
        QVERIFY(Presented());
        QTest::keyClick(Form->Chart1, Qt::Key_Escape);
        QVERIFY(!Form->isFullScreen());
        QVERIFY(Form->Button3->isVisible());
    }

    // The legend's entries stand apart, in the window and on the whole
    // screen: between the reference's name and the moves' line, a gap of
    // more than half the legend's text height.
    void legendEntriesStandApart_data() {
        QTest::addColumn<bool>("Presenting");
        QTest::newRow("in the window") << false;
        QTest::newRow("presenting") << true;
    }
    void legendEntriesStandApart() {
        QFETCH(bool, Presenting);
        if (Presenting) {
            QTest::keyClick(Form->Chart1, Qt::Key_F11);
            QTRY_VERIFY(Presented());
            QTRY_COMPARE(Form->Chart1->size(), Form->screen()->geometry().size());
        }
        QVERIFY(QTest::qWaitFor([this] { return Form->Chart1->chart()->layout()->isActivated(); }));
        const auto Name = ShownTextBox(Form->Chart1, QStringLiteral("n·log2 n"));
        QVERIFY(Name);
        const double Gap =
            LegendGap(Form->Chart1->viewport()->grab().toImage(), *Name).value_or(0.0);
        const double TextHeight = QFontInfo(Form->Chart1->chart()->legend()->font()).pixelSize();
        QVERIFY2(Gap > TextHeight / 2,
                 qPrintable(QStringLiteral("%1 px apart, text %2 px").arg(Gap).arg(TextHeight)));
    }

    // Closing the window ends the presentation with it: no window stays.
    void closingTheWindowEndsBoth() {
        QTest::keyClick(Form->Chart1, Qt::Key_F11);
        QTRY_VERIFY(Presented());
        QVERIFY(Form->close());
        for (const QWidget* Window : QApplication::topLevelWidgets()) {
            QVERIFY2(!Window->isVisible(), qPrintable(Window->objectName()));
        }
    }
};

QTEST_MAIN(TPresentationTest)
#include "PresentationTest.moc"
