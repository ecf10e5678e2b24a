// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "FormDriver.h"
#include "GrowthCurves.h"
#include "GrowthTexts.h"
#include "HandlerGuard.h"
#include "MergeSort.h"
#include "TTallButton.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

using namespace FormDriver;

namespace {

// Notes, as the first widget of class Name shows, whether a menu (Menu, once
// it is known) was still there, or any menu still open.
class TOpenWatch : public QObject {
public:
    explicit TOpenWatch(QByteArray Name) : ClassName(std::move(Name)) {}

    QPointer<QMenu> Menu;
    QPointer<QWidget> Shown;
    std::optional<bool> MenuLeftAtShow;
    std::optional<bool> PopupAtShow;

    bool eventFilter(QObject* Object, QEvent* Event) override {
        if (Event->type() == QEvent::Show && Shown.isNull() && Object->isWidgetType() &&
            Object->inherits(ClassName.constData())) {
            Shown = static_cast<QWidget*>(Object);
            MenuLeftAtShow = !Menu.isNull();
            PopupAtShow = QApplication::activePopupWidget() != nullptr;
        }
        return false;
    }

private:
    QByteArray ClassName;
};

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        QCOMPARE(Form1, Form.get());
    }
    void cleanup() { Form.reset(); }

    void startsAsDesigned() {
        QCOMPARE(Form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(Form->frameGeometry().topLeft(), TForm1::DesignPosition);
        // The design's 696 x 480 at its least text size: its 8 pt as 9 pt.
        QCOMPARE(Form->DesignScale()->Factor(), 9.0 / 8.0);
        QCOMPARE(Form->frameGeometry().size(), QSize(783, 540));
        QCOMPARE(Form->seElCount->text(), QStringLiteral("10"));
        QCOMPARE(Form->ListBox1->Count(), 0);
        QCOMPARE(Form->ListBox2->Count(), 0);
        for (const TLineSeries* Series :
             {Form->Series1, Form->Series2, Form->Series3, Form->Series4}) {
            QCOMPARE(Series->Count(), 0);
        }
        QCOMPARE(Form->MoveCount, 0);
        QCOMPARE(Form->Button1->text(), QStringLiteral("Button1"));
        QCOMPARE(Form->Button2->text(), QStringLiteral("Button2"));
        QCOMPARE(Form->Button3->text(), QStringLiteral("Button3"));
        QCOMPARE(Form->Chart1->chart()->title(), QStringLiteral("TChart"));
        QCOMPARE(Form->Chart2->chart()->title(), QStringLiteral("TChart"));
        // Red and green, in shades a colour-blind eye tells apart: Okabe and
        // Ito's vermillion and bluish green (which the light panel darkens).
        QCOMPARE(Form->Series1->Colour(), QColor(0xd5, 0x5e, 0x00));
        QCOMPARE(Form->Series2->Colour(), QColor(0x00, 0x64, 0x48));
        QCOMPARE(Form->Series1->Colour(), ReferenceCurveColour());
        QCOMPARE(Form->Series2->Colour(), MovesCurveColour());
        QCOMPARE(Form->Series1->View()->color(), Form->Series1->Shade());
        QVERIFY(!Form->Series1->View()->pointsVisible());
        QVERIFY(!Form->Chart1->chart()->isPlotAreaBackgroundVisible());
    }

    void keptOnScreen_data() {
        QTest::addColumn<QRect>("Available");
        QTest::addColumn<QRect>("Placed");
        const QRect Designed(439, 42, 696, 480);
        QTest::newRow("fits: as designed") << QRect(0, 0, 1400, 800) << Designed;
        QTest::newRow("a panel above: as designed") << QRect(0, 30, 1400, 770) << Designed;
        QTest::newRow("1024 x 768: moved left")
            << QRect(0, 0, 1024, 768) << QRect(1024 - 696, 42, 696, 480);
        QTest::newRow("a tall panel above: moved down")
            << QRect(0, 100, 1400, 700) << QRect(439, 100, 696, 480);
        QTest::newRow("a short screen: moved up")
            << QRect(0, 0, 1400, 500) << QRect(439, 20, 696, 480);
        QTest::newRow("scale 2 on 1280 x 1024: shrunk in width, moved up")
            << QRect(0, 0, 640, 512) << QRect(0, 32, 640, 480);
        QTest::newRow("smaller both ways: the whole area")
            << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("a second screen to the right: onto it")
            << QRect(1920, 0, 1280, 1024) << QRect(1920, 42, 696, 480);
        QTest::newRow("a screen to the left: within it")
            << QRect(-1024, 0, 1024, 768) << QRect(-696, 42, 696, 480);
        QTest::newRow("no screen known: as designed") << QRect() << Designed;
    }
    void keptOnScreen() {
        QFETCH(QRect, Available);
        QFETCH(QRect, Placed);
        QCOMPARE(KeepOnScreen(QRect(TForm1::DesignPosition, TForm1::DesignOuterSize), Available),
                 Placed);
    }

    void controlsSitWhereDesigned_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QRect>("Bounds");
        QTest::newRow("Button1") << QStringLiteral("Button1") << QRect(48, 72, 81, 97);
        QTest::newRow("Button2") << QStringLiteral("Button2") << QRect(232, 72, 81, 97);
        QTest::newRow("ListBox1") << QStringLiteral("ListBox1") << QRect(24, 208, 129, 417);
        QTest::newRow("ListBox2") << QStringLiteral("ListBox2") << QRect(216, 208, 113, 417);
        QTest::newRow("seElCount") << QStringLiteral("seElCount") << QRect(149, 108, 68, 22);
        QTest::newRow("Chart1") << QStringLiteral("Chart1") << QRect(392, 56, 457, 313);
        QTest::newRow("Button3") << QStringLiteral("Button3") << QRect(880, 312, 41, 121);
        QTest::newRow("Chart2") << QStringLiteral("Chart2") << QRect(392, 384, 457, 289);
    }
    void controlsSitWhereDesigned() {
        QFETCH(QString, Name);
        QFETCH(QRect, Bounds);
        const std::map<QString, QWidget*> Controls{{QStringLiteral("Button1"), Form->Button1},
                                                   {QStringLiteral("Button2"), Form->Button2},
                                                   {QStringLiteral("ListBox1"), Form->ListBox1},
                                                   {QStringLiteral("ListBox2"), Form->ListBox2},
                                                   {QStringLiteral("seElCount"), Form->seElCount},
                                                   {QStringLiteral("Chart1"), Form->Chart1},
                                                   {QStringLiteral("Button3"), Form->Button3},
                                                   {QStringLiteral("Chart2"), Form->Chart2}};
        // As designed, at the window's text size.
        QCOMPARE(Controls.at(Name)->geometry(), Form->DesignScale()->Scaled(Bounds));
    }

    // Chart2, which stays empty, takes no keyboard focus, so Tab passes over it.
    void tabVisitsControlsInDesignOrder() {
        Form->Button1->setFocus();
        const std::vector<QWidget*> Expected{Form->Button2,   Form->ListBox1, Form->ListBox2,
                                             Form->seElCount, Form->Chart1,   Form->Button3,
                                             Form->Button1};
        for (QWidget* Next : Expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Next);
        }
    }

    void generateThenSortListsTheValuesAscending() {
        Click(Form->Button1);
        const std::vector<int> Input = Numbers(Form->ListBox1);
        QCOMPARE(Input.size(), 10U);
        QVERIFY(std::all_of(Input.begin(), Input.end(), [](int V) { return V >= 0 && V <= 998; }));
        for (const QString& Line : ShownLines(Form->ListBox1)) {
            QCOMPARE(QString::number(Line.toInt()), Line); // plain decimal text
        }

        Click(Form->Button2);
        std::vector<int> Expected = Input;
        std::sort(Expected.begin(), Expected.end());
        QCOMPARE(Numbers(Form->ListBox2), Expected);
        QCOMPARE(Form->MoveCount, 34);
        QCOMPARE(Numbers(Form->ListBox1), Input); // sorting works on a copy
    }

    void sortBeforeAnyGenerateListsZeros() {
        Click(Form->Button2);
        QCOMPARE(ShownLines(Form->ListBox2), QStringList(10, QStringLiteral("0")));
        QCOMPARE(Form->MoveCount, 34);
    }

    void sortTakesTheInputAsItStands() {
        Click(Form->Button1);
        const std::vector<int> Fresh = Numbers(Form->ListBox1);
        TypeCount(*Form, QStringLiteral("20"));
        Click(Form->Button2);
        std::vector<int> Expected = Fresh;
        Expected.insert(Expected.end(), 10, 0);
        std::sort(Expected.begin(), Expected.end());
        QCOMPARE(Numbers(Form->ListBox2), Expected);
        QCOMPARE(Form->MoveCount, 88);
    }

    void shorterGenerateKeepsTheOlderTail() {
        TypeCount(*Form, QStringLiteral("20"));
        Click(Form->Button1);
        const std::vector<int> Long = Numbers(Form->ListBox1);
        TypeCount(*Form, QStringLiteral("5"));
        Click(Form->Button1);
        std::vector<int> Expected = Numbers(Form->ListBox1);
        QCOMPARE(Expected.size(), 5U);
        TypeCount(*Form, QStringLiteral("20"));
        Click(Form->Button2);
        Expected.insert(Expected.end(), Long.begin() + 5, Long.end());
        std::sort(Expected.begin(), Expected.end());
        QCOMPARE(Numbers(Form->ListBox2), Expected);
    }

    void generatingTwiceGivesNewValues() {
        TypeCount(*Form, QStringLiteral("50"));
        Click(Form->Button1);
        const QStringList First = ShownLines(Form->ListBox1);
        Click(Form->Button1);
        QVERIFY(ShownLines(Form->ListBox1) != First);
    }

    void countsOutsideTheArraysListWhatFits_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<int>("Lines");
        QTest::newRow("1000") << QStringLiteral("1000") << 1000;
        QTest::newRow("1001") << QStringLiteral("1001") << 1000;
        QTest::newRow("2000000") << QStringLiteral("2000000") << 1000;
        QTest::newRow("0") << QStringLiteral("0") << 0;
        QTest::newRow("-5") << QStringLiteral("-5") << 0;
        QTest::newRow("junk") << QStringLiteral("abc") << 1;
    }
    // Clicked from code, so the field keeps the focus and its text unclamped: a
    // mouse click would move the focus and clamp the count into 1..1000000 first.
    void countsOutsideTheArraysListWhatFits() {
        QFETCH(QString, Typed);
        QFETCH(int, Lines);
        TypeCount(*Form, Typed);
        Form->Button1->click();
        Form->Button2->click();
        QCOMPARE(Form->seElCount->text(), Typed);
        QCOMPARE(Form->ListBox1->Count(), Lines);
        QCOMPARE(Form->ListBox2->Count(), Lines);
        const std::vector<int> Sorted = Numbers(Form->ListBox2);
        QVERIFY(std::is_sorted(Sorted.begin(), Sorted.end()));
        QCOMPARE(Form->MoveCount, static_cast<int>(ClosedFormMoveCount(Lines)));
    }

    // What the count field reads, and what its arrows and losing the focus make of
    // the typed text.
    void countFieldReadsStepsAndClamps_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<int>("Read");
        QTest::addColumn<QString>("AfterUp");
        QTest::addColumn<QString>("AfterDown");
        QTest::addColumn<QString>("AfterFocusOut");
        // clang-format off
        QTest::newRow("empty")          << QStringLiteral("")            << 1        << QStringLiteral("2")       << QStringLiteral("1")      << QStringLiteral("");
        QTest::newRow("junk")           << QStringLiteral("abc")         << 1        << QStringLiteral("2")       << QStringLiteral("1")      << QStringLiteral("abc");
        QTest::newRow("zero")           << QStringLiteral("0")           << 0        << QStringLiteral("1")       << QStringLiteral("1")      << QStringLiteral("1");
        QTest::newRow("negative")       << QStringLiteral("-5")          << -5       << QStringLiteral("1")       << QStringLiteral("1")      << QStringLiteral("1");
        QTest::newRow("in range")       << QStringLiteral("1000")        << 1000     << QStringLiteral("1001")    << QStringLiteral("999")    << QStringLiteral("1000");
        QTest::newRow("maximum")        << QStringLiteral("1000000")     << 1000000  << QStringLiteral("1000000") << QStringLiteral("999999") << QStringLiteral("1000000");
        QTest::newRow("above maximum")  << QStringLiteral("2000000")     << 2000000  << QStringLiteral("1000000") << QStringLiteral("1000000") << QStringLiteral("1000000");
        QTest::newRow("beyond 32 bits") << QStringLiteral("99999999999") << 1        << QStringLiteral("2")       << QStringLiteral("1")      << QStringLiteral("99999999999");
        QTest::newRow("32-bit minimum") << QStringLiteral("-2147483648") << INT32_MIN << QStringLiteral("1")      << QStringLiteral("1")      << QStringLiteral("1");
        QTest::newRow("leading space")  << QStringLiteral(" 7")          << 7        << QStringLiteral("8")       << QStringLiteral("6")      << QStringLiteral(" 7");
        QTest::newRow("plus sign")      << QStringLiteral("+12")         << 12       << QStringLiteral("13")      << QStringLiteral("11")     << QStringLiteral("+12");
        // Only ASCII digits make a number.
        QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0663") << 1 << QStringLiteral("2") << QStringLiteral("1")
                                            << QString::fromUtf8("\u0663");
        // clang-format on
    }
    void countFieldReadsStepsAndClamps() {
        QFETCH(QString, Typed);
        QFETCH(int, Read);
        QFETCH(QString, AfterUp);
        QFETCH(QString, AfterDown);
        QFETCH(QString, AfterFocusOut);

        TypeCount(*Form, Typed);
        QCOMPARE(Form->seElCount->text(), Typed);
        QCOMPARE(GetElCount(), Read);

        QTest::keyClick(Form->seElCount, Qt::Key_Up);
        QCOMPARE(Form->seElCount->text(), AfterUp);

        TypeCount(*Form, Typed);
        QTest::keyClick(Form->seElCount, Qt::Key_Down);
        QCOMPARE(Form->seElCount->text(), AfterDown);

        TypeCount(*Form, Typed);
        QTest::keyClick(Form->seElCount, Qt::Key_Tab);
        QVERIFY(!Form->seElCount->hasFocus());
        QCOMPARE(Form->seElCount->text(), AfterFocusOut);
    }

    // A screen reader reads the count field's text where the focus is, with
    // its caret and selection, as typed and as stepped: a braille display
    // shows the value whole. Text it edits is the field's.
    void countFieldHasItsTextForAReader_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("AfterUp");
        QTest::newRow("the maximum") << QStringLiteral("1000000") << QStringLiteral("1000000");
        QTest::newRow("a count") << QStringLiteral("300") << QStringLiteral("301");
        QTest::newRow("junk") << QStringLiteral("abc") << QStringLiteral("2");
    }
    void countFieldHasItsTextForAReader() {
        QFETCH(QString, Typed);
        QFETCH(QString, AfterUp);
        QAccessibleInterface* Field = QAccessible::queryAccessibleInterface(Form->seElCount);
        QVERIFY(Field != nullptr);
        QAccessibleTextInterface* Text = Field->textInterface();
        QVERIFY(Text != nullptr);
        TypeCount(*Form, Typed);
        QCOMPARE(Text->text(0, Text->characterCount()), Typed);
        QCOMPARE(Text->cursorPosition(), Typed.size());
        QCOMPARE(Text->selectionCount(), 0);
        QVERIFY(!Text->characterRect(0).isEmpty());
        QVERIFY(Form->seElCount->rect().contains(
            Form->seElCount->mapFromGlobal(Text->characterRect(0).center())));
        QTest::keyClick(Form->seElCount, Qt::Key_Up);
        QCOMPARE(Text->text(0, Text->characterCount()), AfterUp);
        int Start = -1;
        int End = -1;
        Text->selection(0, &Start, &End);
        QCOMPARE(std::pair(Start, End), std::pair(0, static_cast<int>(AfterUp.size())));
        QAccessibleEditableTextInterface* Editable = Field->editableTextInterface();
        QVERIFY(Editable != nullptr);
        Editable->replaceText(0, Text->characterCount(), QStringLiteral("42"));
        QCOMPARE(GetElCount(), 42);
    }

    void countFieldArrowButtonsStep() {
        const QRect Field = Form->seElCount->rect();
        // The arrow buttons sit at the right end, up above down.
        QTest::mouseClick(Form->seElCount, Qt::LeftButton, Qt::NoModifier,
                          QPoint(Field.right() - 4, Field.top() + 5));
        QCOMPARE(Form->seElCount->text(), QStringLiteral("11"));
        QTest::mouseClick(Form->seElCount, Qt::LeftButton, Qt::NoModifier,
                          QPoint(Field.right() - 4, Field.bottom() - 5));
        QCOMPARE(Form->seElCount->text(), QStringLiteral("10"));
    }

    // Each button's caption shows whole, inside the style's frame and margins,
    // at any scale (a second run of this test has QT_SCALE_FACTOR=2).
    void captionsShowWhole() {
        Form->ListBox1->setFocus(); // no button's focus frame among the caption's pixels
        for (QPushButton* Button : {Form->Button1, Form->Button2, Form->Button3}) {
            const QStyle* Style = Button->style();
            const int Inset = Style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                              Style->pixelMetric(QStyle::PM_ButtonMargin) / 2;
            // Button3's runs along its height, where it has the room.
            const auto* Tall = qobject_cast<TTallButton*>(Button);
            const bool Along = Tall != nullptr && Tall->CaptionAlongHeight();
            const int Room = (Along ? Button->height() : Button->width()) - 2 * Inset;
            QVERIFY(Button->fontMetrics().horizontalAdvance(Button->text()) <= Room);
            if (Along) {
                QVERIFY(Button->fontMetrics().height() <= Button->width() - 2 * Inset);
            }
            // What shows: the caption's dark pixels lie within that inset,
            // along the caption's run.
            QImage Shot = Button->grab().toImage();
            if (Along) {
                Shot = Shot.transformed(QTransform().rotate(90));
            }
            const auto Caption = DarkColumns(Shot);
            QVERIFY2(Caption, "no caption drawn");
            QVERIFY2(Caption->first >= Inset - 1 && Caption->second <= Room + Inset + 1,
                     qPrintable(QStringLiteral("%1: caption at %2..%3 of %4")
                                    .arg(Button->text())
                                    .arg(Caption->first)
                                    .arg(Caption->second)
                                    .arg(Room + 2 * Inset)));
        }
        QVERIFY(qobject_cast<TTallButton*>(Form->Button3)->CaptionAlongHeight());
    }

    // The count field's largest count shows whole in its designed width.
    void largestCountShowsWhole() {
        TypeCount(*Form, QStringLiteral("1000000"));
        auto* Edit = Form->seElCount->findChild<QLineEdit*>();
        if (Edit == nullptr) {
            QFAIL("the count field has no line edit");
        }
        QVERIFY(Edit->fontMetrics().horizontalAdvance(Edit->text()) <= Edit->width() - 4);
        // What shows: with the cursor at the end, no digit is scrolled or cut
        // off at either edge.
        QTest::keyClick(Edit, Qt::Key_End);
        const auto Digits = DarkColumns(Edit->grab().toImage());
        QVERIFY2(Digits, "no digits drawn");
        QVERIFY2(Digits->first >= 1.5 && Digits->second <= Edit->width() - 1.5,
                 qPrintable(QStringLiteral("digits at %1..%2 of %3")
                                .arg(Digits->first)
                                .arg(Digits->second)
                                .arg(Edit->width())));
    }

    // "Copy" takes the selected line, as Ctrl+C does; "Copy all" every line.
    void listCopyGivesItsLines() {
        Click(Form->Button1);
        ChooseFromContextMenu(Form->ListBox1->viewport(), {20, 20}, QStringLiteral("Copy all"));
        QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')),
                 ShownLines(Form->ListBox1));

        const QRect Third = Form->ListBox1->visualRect(Form->ListBox1->model()->index(2, 0));
        QTest::mouseClick(Form->ListBox1->viewport(), Qt::LeftButton, {}, Third.center());
        const auto Menu = ChooseFromContextMenu(Form->ListBox1->viewport(), Third.center(),
                                                QStringLiteral("Copy"));
        QVERIFY(Menu.at(QStringLiteral("Copy")));
        QCOMPARE(QGuiApplication::clipboard()->text(), Form->ListBox1->Line(2));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Form->ListBox1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Form->ListBox1->Line(2));
    }

    // Ctrl+1..3 press the buttons: the button shows the press and runs its
    // handler, and the focus stays where it was, so a count typed out of range
    // is used as it stands (and lists nothing) rather than clamped first.
    void shortcutsPressTheButtons() {
        TypeCount(*Form, QStringLiteral("0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        QTRY_VERIFY(Form->seElCount->hasFocus() && !Form->Button1->isDown());
        QCOMPARE(Form->ListBox1->Count(), 0);
        QCOMPARE(Form->seElCount->text(), QStringLiteral("0"));

        TypeCount(*Form, QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        QTRY_COMPARE(Form->ListBox1->Count(), 12);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(Form->ListBox2->Count(), 12);
        QCOMPARE(Form->MoveCount, 44);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
        QTRY_COMPARE(Form->Series2->Count(), 12);
    }

    // The designed 13 pixels at the window's text size, or a line of the
    // list's font where that is higher.
    void listRowsAreThirteenPixelsScaled() {
        Click(Form->Button1);
        QCOMPARE(Form->ListBox1->visualRect(Form->ListBox1->model()->index(1, 0)).height(),
                 std::max(Form->DesignScale()->Scaled(13), Form->ListBox1->fontMetrics().height()));
    }

    // The GPL's notices: "About sortgrowth" in the chart's and the lists'
    // menus shows the version, the copyright, the
    // licence and that there is no warranty, with the licence's text and Qt's
    // own box a click away.
    void aboutBoxShowsTheNotices() {
        QString Notices;
        QString LicenceText;
        QString QtTitle;
        std::unique_ptr<QTimer> Inner;
        const auto About = AnswerDialog<TAboutBox>([&](TAboutBox* Box) {
            Notices = Box->findChild<QLabel*>(QStringLiteral("Notices"))->text();
            Inner = AnswerDialog<TLicenceBox>([&](TLicenceBox* Licence) {
                LicenceText = Licence->findChild<QPlainTextEdit*>()->toPlainText();
                Licence->reject();
            });
            QTest::mouseClick(Box->findChild<QPushButton*>(QStringLiteral("Licence")),
                              Qt::LeftButton);
            Inner = AnswerDialog<QMessageBox>([&](QMessageBox* QtBox) {
                QtTitle = QtBox->windowTitle();
                QtBox->close();
            });
            QTest::mouseClick(Box->findChild<QPushButton*>(QStringLiteral("AboutQt")),
                              Qt::LeftButton);
            Box->reject();
        });
        ChooseFromContextMenu(Form->ListBox1->viewport(), {20, 20},
                              QStringLiteral("About sortgrowth"));
        QTRY_VERIFY(!QtTitle.isEmpty());
        for (const QString& Part :
             {QStringLiteral("sortgrowth %1").arg(QCoreApplication::applicationVersion()),
              QStringLiteral("Copyright 2026 sortgrowth developers"),
              QStringLiteral("without any warranty"),
              QStringLiteral("version 3, or, at your option, any later version.")}) {
            QVERIFY2(Notices.contains(Part), qPrintable(Part));
        }
        // Read as words, as a screen reader reads the box: no parentheses,
        // semicolons or signs.
        for (const QString& Line :
             QTextDocumentFragment::fromHtml(Notices).toPlainText().split(QLatin1Char('\n'))) {
            QVERIFY2(SpeakableText(Line), qPrintable(Line));
        }
        QVERIFY(LicenceText.startsWith(
            QStringLiteral("                    GNU GENERAL PUBLIC LICENSE\n"
                           "                       Version 3, 29 June 2007")));
        QVERIFY(LicenceText.contains(QStringLiteral("15. Disclaimer of Warranty.")));
        QCOMPARE(QtTitle, QStringLiteral("About Qt"));

        // The same box from the other menus.
        int Opened = 0;
        const auto Count = AnswerDialog<TAboutBox>([&Opened](TAboutBox* Box) {
            ++Opened;
            Box->reject();
        });
        const auto Restart = [&Count] { Count->start(10); };
        ChooseFromContextMenu(Form->Chart1->viewport(), {40, 40},
                              QStringLiteral("About sortgrowth"));
        QTRY_COMPARE(Opened, 1);
        Restart();
        ChooseFromContextMenu(Form->ListBox2->viewport(), {20, 20},
                              QStringLiteral("About sortgrowth"));
        QTRY_COMPARE(Opened, 2);
    }

    // From the keyboard (the list's menu by Shift F10, its last entry): the
    // box opens on its default button, its text takes no focus (a screen
    // reader reads it with the box), and Tab goes round every button.
    void aboutBoxIsUsedByKeys() {
        QWidget* Opened = nullptr;
        bool Default = false;
        std::set<QString> Visited;
        const auto About = AnswerDialog<TAboutBox>([&](TAboutBox* Box) {
            QTRY_VERIFY(Box->focusWidget() != nullptr);
            Opened = Box->focusWidget();
            const auto* Button = qobject_cast<QPushButton*>(Opened);
            Default = Button != nullptr && Button->isDefault() &&
                      Opened->objectName() == QLatin1String("Close");
            for (int K = 0; K < 6; ++K) {
                Visited.insert(Box->focusWidget()->objectName());
                QTest::keyClick(Box->focusWidget(), Qt::Key_Tab);
            }
            Box->reject();
        });
        Form->ListBox1->setFocus();
        ChooseFromMenu([this] { QTest::keyClick(Form->ListBox1, Qt::Key_F10, Qt::ShiftModifier); },
                       QStringLiteral("About sortgrowth"));
        QTRY_VERIFY(Opened != nullptr);
        QVERIFY(Default);
        QCOMPARE(Visited, (std::set<QString>{QStringLiteral("Close"), QStringLiteral("Licence"),
                                             QStringLiteral("AboutQt")}));
    }

    // A dialog or window chosen from the chart's menu by keys opens once the
    // menu has gone, however fast the keys come: nothing of the menu is left
    // to take the focus back from it (an entry of a closed menu made current
    // is told to a screen reader as the focus). It opens active, with the
    // focus in it.
    void dialogsFromTheChartsMenuKeepTheFocus_data() {
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<QByteArray>("Opens");
        QTest::newRow("About") << QStringLiteral("About sortgrowth") << QByteArray("TAboutBox");
        QTest::newRow("help") << QStringLiteral("Keys and how to read this chart")
                              << QByteArray("THelpWindow");
        QTest::newRow("data table")
            << QStringLiteral("Show data table") << QByteArray("TDataTableWindow");
        QTest::newRow("save as CSV")
            << QStringLiteral("Save data as CSV…") << QByteArray("QFileDialog");
    }
    void dialogsFromTheChartsMenuKeepTheFocus() {
        QFETCH(QString, Entry);
        QFETCH(QByteArray, Opens);
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        QVERIFY(TabToChart(*Form));
        TOpenWatch Watch(Opens);
        qApp->installEventFilter(&Watch);
        bool ClosedMenuStirred = false;
        bool FocusedIn = false;
        QTimer Answer;
        connect(&Answer, &QTimer::timeout, &Answer, [&] {
            QWidget* Focus = QApplication::focusWidget();
            if (Watch.Shown.isNull() || QApplication::activeWindow() != Watch.Shown->window() ||
                Focus == nullptr || !Watch.Shown->isAncestorOf(Focus)) {
                return;
            }
            Answer.stop();
            FocusedIn = true;
            if (auto* Dialog = qobject_cast<QDialog*>(Watch.Shown.data())) {
                Dialog->reject();
            } else {
                Watch.Shown->close();
            }
        });
        Answer.start(10);
        ChooseFromMenu([this] { QTest::keyClick(Form->Chart1, Qt::Key_F10, Qt::ShiftModifier); },
                       Entry,
                       [&](QMenu* Open) {
                           Watch.Menu = Open;
                           connect(Open, &QMenu::hovered, Open, [&ClosedMenuStirred, Open] {
                               ClosedMenuStirred = ClosedMenuStirred || !Open->isVisible();
                           });
                       });
        QTRY_VERIFY(!Answer.isActive());
        QVERIFY(FocusedIn);
        QCOMPARE(Watch.MenuLeftAtShow, std::optional<bool>(false));
        QCOMPARE(Watch.PopupAtShow, std::optional<bool>(false));
        QVERIFY(!ClosedMenuStirred);
    }

    // A failing handler is reported in a message box after its event, and the
    // program goes on.
    void handlerErrorIsShownAndTheWindowGoesOn() {
        QPushButton Failing(QStringLiteral("fail"), Form.get());
        Failing.show();
        connect(&Failing, &QPushButton::clicked, Form.get(), [this] {
            RunGuarded(Form.get(), [] { throw std::runtime_error("out of values"); });
        });
        QString Shown;
        const auto Box = AnswerDialog<QMessageBox>([&Shown](QMessageBox* B) {
            Shown = B->text();
            B->accept();
        });
        Click(&Failing);
        QTRY_COMPARE(Shown, QStringLiteral("out of values"));

        Click(Form->Button1);
        QCOMPARE(Form->ListBox1->Count(), 10);
    }
};

QTEST_MAIN(TForm1Test)
#include "Unit1Test.moc"
