// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's read-outs as a person sees them in the window: one at a time,
// and over no other control's text.
#include "FormDriver.h"
#include "HelpWindow.h"
#include "TReadoutTip.h"

#include <QTest>
#include <QToolTip>

using namespace FormDriver;

namespace {

// Whether the keyboard's read-out shows.
bool ReadoutShown(const TChart* Chart) {
    return Chart->Readout() != nullptr && Chart->Readout()->isVisible();
}

} // namespace

class TReadoutsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form != nullptr);
    }
    void cleanup() {
        QToolTip::hideText();
        Form.reset();
    }

    // The mouse's read-out puts the keyboard's away, and a marker key the
    // mouse's: never both at once.
    void oneReadoutAtATime() {
        QVERIFY(SweepTo(*Form, QStringLiteral("37")));
        QVERIFY(TabToChart(*Form));
        QTest::keyClick(Form->Chart1, Qt::Key_End);
        QTRY_VERIFY(ReadoutShown(Form->Chart1));
        const QPoint OnGreen = ViewportPos(Form->Chart1, Form->Series2->Point(20), Form->Series2);
        QTest::mouseMove(Form->Chart1->viewport(), OnGreen);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(!ReadoutShown(Form->Chart1));
        QTest::keyClick(Form->Chart1, Qt::Key_Left);
        QTRY_VERIFY(ReadoutShown(Form->Chart1));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Wherever the marker stands, the read-out covers none of the window's
    // other controls (Chart2 below the chart among them).
    void readoutCoversNoOtherControl() {
        QVERIFY(SweepTo(*Form, QStringLiteral("1000")));
        QVERIFY(TabToChart(*Form));
        const std::vector<const QWidget*> Others{Form->Chart2,   Form->Button1,  Form->Button2,
                                                 Form->Button3,  Form->ListBox1, Form->ListBox2,
                                                 Form->seElCount};
        for (const Qt::Key Key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp,
                                  Qt::Key_BracketLeft, Qt::Key_BracketLeft}) {
            QTest::keyClick(Form->Chart1, Key);
            QTRY_VERIFY(ReadoutShown(Form->Chart1));
            QCoreApplication::processEvents(); // the read-out's place, once the frame is drawn
            const TReadoutTip* Tip = Form->Chart1->Readout();
            const QRect At(Tip->mapTo(Form.get(), QPoint(0, 0)), Tip->size());
            for (const QWidget* Other : Others) {
                const QRect Its(Other->mapTo(Form.get(), QPoint(0, 0)), Other->size());
                QVERIFY2(
                    !Other->isVisible() || !At.intersects(Its),
                    qPrintable(QStringLiteral("the read-out over %1").arg(Other->objectName())));
            }
        }
    }

    // The mouse's read-out says what its terms mean: the closed form and a
    // peak; so does the help, in words a screen reader speaks.
    void termsAreExplained() {
        QVERIFY(SweepTo(*Form, QStringLiteral("37")));
        QVERIFY(TabToChart(*Form));
        const QPoint OnGreen = ViewportPos(Form->Chart1, Form->Series2->Point(15), Form->Series2);
        QTest::mouseMove(Form->Chart1->viewport(), OnGreen);
        QTRY_VERIFY(QToolTip::isVisible());
        const QString Tip = QToolTip::text();
        for (const char* Said :
             {"moves = closed form", "Closed form means the exact count of moves this merge sort",
              "A peak is where the moves are furthest above n·log2 n."}) {
            QVERIFY2(Tip.contains(QString::fromUtf8(Said)), qPrintable(Tip));
        }
        QTest::keyClick(Form->Chart1, Qt::Key_F1);
        const auto* Help = Form->findChild<THelpWindow*>();
        QTRY_VERIFY(Help != nullptr && Help->isVisible());
        const QString Text = Help->Text();
        for (const char* Said : {"Closed form means the exact count of moves this merge sort",
                                 "A peak is where the moves are furthest above n log2 n."}) {
            QVERIFY2(Text.contains(QLatin1String(Said)), Said);
        }
    }

private:
    std::unique_ptr<TForm1> Form;
};

QTEST_MAIN(TReadoutsTest)
#include "ReadoutsTest.moc"
