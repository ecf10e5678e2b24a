// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Keys and how to read this chart": F1 from every kind of control, the menus'
// entry, what the help says, and the chart's cues for a person who has not
// found it yet (its description, the line in the empty plot).
#include "FormDriver.h"
#include "GrowthTexts.h"
#include "HelpWindow.h"
#include "KeyDocuments.h"
#include "Readability.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

using namespace FormDriver;

class THelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

    // Every key table the window has: the chart's, the lists', the count
    // field's and the window's own.
    std::vector<const TKeyTable*> AllTables() const {
        std::vector<const TKeyTable*> Tables = Form->Chart1Growth->KeyTables();
        Tables.insert(Tables.end(), {&Form->ListBox1->KeyTable(), &Form->ListBox2->KeyTable(),
                                     &Form->seElCount->KeyTable(), &Form->KeyTable()});
        return Tables;
    }

    // The help, if it is open, active, with the caret in its text.
    THelpWindow* OpenHelp() const {
        auto* Help = Form->findChild<THelpWindow*>();
        if (Help == nullptr || !QTest::qWaitFor([Help] {
                return Help->isVisible() && QApplication::focusWidget() == Help->TextView();
            })) {
            return nullptr;
        }
        return Help;
    }

    // Text-coloured pixels in a band across the middle of Chart1's plot,
    // where the cue is written: the chart's label colour, give or take the
    // edges' smoothing.
    int CuePixels() const {
        const TChart* Chart = Form->Chart1;
        const QImage Shot = Chart->viewport()->grab().toImage();
        const QRectF Plot =
            Chart->mapFromScene(Chart->chart()->mapToScene(Chart->chart()->plotArea()))
                .boundingRect();
        const qreal Scale = Shot.devicePixelRatio();
        const QColor Label = Chart->AxisX()->labelsBrush().color();
        const int Half = Chart->fontMetrics().height();
        int Count = 0;
        for (int Y = static_cast<int>((Plot.center().y() - Half) * Scale);
             Y < static_cast<int>((Plot.center().y() + Half) * Scale); ++Y) {
            for (int X = static_cast<int>(Plot.left() * Scale) + 2;
                 X < static_cast<int>(Plot.right() * Scale) - 2; ++X) {
                const QColor Pixel = Shot.pixelColor(X, Y);
                if (std::abs(Pixel.red() - Label.red()) < 48 &&
                    std::abs(Pixel.green() - Label.green()) < 48 &&
                    std::abs(Pixel.blue() - Label.blue()) < 48) {
                    ++Count;
                }
            }
        }
        return Count;
    }

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
    }
    void cleanup() { Form.reset(); }

    // F1 opens the help wherever the focus is in the window, with the caret
    // at the start of its text; Escape closes it, and F1 opens the same
    // window again, from its start.
    void f1OpensTheHelp_data() {
        QTest::addColumn<QString>("Control");
        QTest::newRow("count field") << QStringLiteral("seElCount");
        QTest::newRow("list") << QStringLiteral("ListBox1");
        QTest::newRow("chart") << QStringLiteral("Chart1");
        QTest::newRow("button") << QStringLiteral("Button1");
    }
    void f1OpensTheHelp() {
        QFETCH(QString, Control);
        auto* Focused = Form->findChild<QWidget*>(Control);
        QVERIFY(Focused != nullptr);
        for (int Time = 1; Time <= 2; ++Time) {
            Form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form.get()));
            Focused->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(Focused->hasFocus() || Focused->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            THelpWindow* Help = OpenHelp();
            QVERIFY2(Help != nullptr, qPrintable(QStringLiteral("time %1").arg(Time)));
            QCOMPARE(Help->windowTitle(), QStringLiteral("Keys and how to read this chart"));
            QVERIFY(!Help->isModal());
            QCOMPARE(Form->findChildren<THelpWindow*>().size(), 1);
            // From its first line each time, wherever it was left.
            QCOMPARE(Help->TextView()->textCursor().position(), 0);
            QTest::keyClick(Help->TextView(), Qt::Key_Down);
            QVERIFY(Help->TextView()->textCursor().position() > 0);
            QTest::keyClick(Help->TextView(), Qt::Key_Escape);
            QTRY_VERIFY(!Help->isVisible());
        }
    }

    // A screen reader reads a focused text from the caret's line, its first
    // as the help opens: the help is a read-only text to it, with the caret
    // at its start, whose line there is the first heading.
    void theFirstLineIsReadAsTheHelpOpens() {
        QTest::keyClick(Form->seElCount, Qt::Key_F1);
        THelpWindow* Help = OpenHelp();
        QVERIFY(Help != nullptr);
        QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Help->TextView());
        QVERIFY(Read != nullptr);
        QCOMPARE(Read->role(), QAccessible::EditableText);
        QVERIFY(Read->state().readOnly);
        QVERIFY(Read->state().focused);
        QAccessibleTextInterface* Text = Read->textInterface();
        QVERIFY(Text != nullptr);
        QCOMPARE(Text->cursorPosition(), 0);
        int Start = -1;
        int End = -1;
        QCOMPARE(Text->textAtOffset(0, QAccessible::LineBoundary, &Start, &End).trimmed(),
                 QStringLiteral("How to read this chart"));
        QCOMPARE(Start, 0);
        // Down reads the next line, as before.
        QTest::keyClick(Help->TextView(), Qt::Key_Down);
        QCOMPARE(Text->textAtOffset(Text->cursorPosition(), QAccessible::LineBoundary, &Start, &End)
                     .trimmed(),
                 THelpWindow::ReadingTheChart(CurveReadings(Form->Chart1Growth->Data()->Curves()))
                     .first());
    }

    // The entry in the chart's and the lists' menus, before "About
    // sortgrowth", shows F1 and opens the help; Close closes it.
    void menuEntryOpensTheHelp() {
        QCOMPARE(Form->HelpEntry->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(Form->AboutEntry->shortcut().isEmpty());
        for (QWidget* Menu : {Form->Chart1->viewport(), Form->ListBox2->viewport()}) {
            QStringList Entries;
            ChooseFromContextMenu(Menu, {30, 30}, QStringLiteral("Keys and how to read this chart"),
                                  [&Entries](QMenu* Open) {
                                      for (QAction* Entry : Open->actions()) {
                                          Entries.append(Entry->text());
                                      }
                                  });
            QVERIFY(Entries.size() >= 2);
            QCOMPARE(Entries.mid(Entries.size() - 2),
                     (QStringList{QStringLiteral("Keys and how to read this chart"),
                                  QStringLiteral("About sortgrowth")}));
            THelpWindow* Help = OpenHelp();
            QVERIFY(Help != nullptr);
            QTest::mouseClick(Help->findChild<QPushButton*>(QStringLiteral("Close")),
                              Qt::LeftButton);
            QTRY_VERIFY(!Help->isVisible());
        }
    }

    // The help tells every row of every key table, in words a screen reader
    // says, each line a sentence or a heading; it first says how to read
    // the chart, and ends on the About box.
    void helpTellsEveryKeyAndTheChart() {
        QTest::keyClick(Form->seElCount, Qt::Key_F1);
        THelpWindow* Help = OpenHelp();
        QVERIFY(Help != nullptr);
        QVERIFY(Help->TextView()->isReadOnly());
        QVERIFY(Help->TextView()->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        const QString Text = Help->Text();
        for (const TKeyTable* Table : AllTables()) {
            QVERIFY(!Table->empty());
            for (const TKeyRow& Row : *Table) {
                QVERIFY2(!Row.Text.isEmpty() && Text.contains(Row.Text), qPrintable(Row.Text));
            }
        }
        const QStringList Lines = Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& Line : Lines) {
            QVERIFY2(SpeakableText(Line), qPrintable(Line));
        }
        for (const QString& Sentence :
             THelpWindow::ReadingTheChart(CurveReadings(Form->Chart1Growth->Data()->Curves()))) {
            QVERIFY2(Lines.contains(Sentence), qPrintable(Sentence));
        }
        // Plain: short sentences of short words, the headings read as ones.
        QStringList Sentences;
        for (const QString& Line : Lines) {
            QVERIFY2(TReadability(Line).LongestSentence <= 15, qPrintable(Line));
            Sentences << (Line.endsWith(QLatin1Char('.')) ? Line : Line + QLatin1Char('.'));
        }
        const TReadability All(Sentences.join(QLatin1Char(' ')));
        qInfo("Flesch-Kincaid grade %.1f over %d lines", All.Grade(), All.Sentences);
        QVERIFY2(All.Grade() <= 8.0, qPrintable(QString::number(All.Grade())));
        const TReadability Reading(
            THelpWindow::ReadingTheChart(CurveReadings(Form->Chart1Growth->Data()->Curves()))
                .join(QLatin1Char(' ')));
        qInfo("How to read the chart: grade %.1f", Reading.Grade());
        QVERIFY2(Reading.Grade() <= 8.0, qPrintable(QString::number(Reading.Grade())));
        QCOMPARE(Lines.first(), QStringLiteral("How to read this chart"));
        for (const char* Said :
             {"n log2 n", "powers of two", "green solid line", "red dashed line", "never below",
              "ratio view", "log scale", "stereo", "Keys on the chart", "Keys in the lists",
              "Keys in the window", "F1 opens this help"}) {
            QVERIFY2(Text.contains(QLatin1String(Said)), Said);
        }
        QVERIFY(Lines.last().startsWith(QStringLiteral("About sortgrowth, in the menus")));
    }

    // The guide's table of keys and the man page name the first key of every
    // row of the lists', the field's and the window's tables (the chart's are
    // the chart's tests'), and both tell of F1's help.
    void everyKeyIsDocumented() {
        const TKeyDocuments Documents = ReadKeyDocuments();
        for (const TKeyTable* Table :
             {&Form->ListBox1->KeyTable(), &Form->seElCount->KeyTable(), &Form->KeyTable()}) {
            for (const TKeyRow& Row : *Table) {
                QVERIFY(!Row.Keys.isEmpty());
                const QString Name = DocumentedName(Row.Keys.first());
                QVERIFY2(Documents.Guide.contains(Name),
                         qPrintable(Name + QStringLiteral(" (guide)")));
                QVERIFY2(Documents.Man.contains(Name),
                         qPrintable(Name + QStringLiteral(" (man page)")));
            }
        }
        QVERIFY(Documents.GuideText.contains(QStringLiteral("| F1 | in the window | this help")));
        QVERIFY(Documents.ManText.contains(QStringLiteral("Keys and how to read this chart")));
    }

    // The chart's keys are one list, its tools' and the presentation's F11:
    // the help's part on the chart and the chart's own help for a screen
    // reader tell each of them, the latter nothing else.
    void theChartsKeysAreToldAlike() {
        const std::vector<const TKeyTable*>& Tables = Form->Chart1Growth->KeyTables();
        QVERIFY(std::find(Tables.begin(), Tables.end(), &Form->Presentation->KeyTable()) !=
                Tables.end());
        const QString ChartHelp =
            QAccessible::queryAccessibleInterface(Form->Chart1)->text(QAccessible::Help);
        QCOMPARE(ChartHelp, KeysHelp(Tables));
        QVERIFY(ChartHelp.contains(QStringLiteral("F11 shows the chart alone")));
        QTest::keyClick(Form->Chart1, Qt::Key_F1);
        THelpWindow* Help = OpenHelp();
        QVERIFY(Help != nullptr);
        const QString Text = Help->Text();
        const QString OnChart = Text.section(QStringLiteral("Keys on the chart"), 1)
                                    .section(QStringLiteral("Keys in the lists"), 0, 0);
        QVERIFY(!OnChart.isEmpty());
        for (const QString& Told : KeyTexts(Tables)) {
            QVERIFY2(OnChart.contains(Told), qPrintable(Told));
        }
    }

    // A screen reader hears, after the chart's summary, where the help is,
    // with and without data; the second chart says it stays empty.
    void chartsTellWhereTheHelpIs() {
        const auto Description = [](QWidget* Chart) {
            return QAccessible::queryAccessibleInterface(Chart)->text(QAccessible::Description);
        };
        const QString Empty =
            QStringLiteral("This chart stays empty. The sweep draws in the chart above.");
        for (int Pass = 0; Pass < 2; ++Pass) {
            const QString First = Description(Form->Chart1);
            QVERIFY2(First.endsWith(QStringLiteral(". F1 for keys and help.")), qPrintable(First));
            QVERIFY(SpeakableText(First));
            QCOMPARE(Description(Form->Chart2), Empty);
            QVERIFY(SweepTo(*Form, QStringLiteral("10")));
        }
        QVERIFY(Description(Form->Chart1).startsWith(QStringLiteral("n from 1 to 10")));
    }

    // The empty chart says, in its plot, how to fill it, until the first
    // point is drawn, and again once its series are emptied; the second
    // chart shows none.
    void emptyChartShowsTheCue() {
        QCOMPARE(Form->Chart1->EmptyCue(), QStringLiteral("Ctrl+3 sweeps n from 1 to the count"));
        QVERIFY(Form->Chart2->EmptyCue().isEmpty());
        QVERIFY(Form->Chart1->EmptyCueShown());
        QVERIFY(!Form->Chart2->EmptyCueShown());
        QTRY_VERIFY(CuePixels() > 20);

        QVERIFY(SweepTo(*Form, QStringLiteral("10")));
        QVERIFY(!Form->Chart1->EmptyCueShown());
        QTRY_COMPARE(CuePixels(), 0);

        // As a new sweep starts.
        Form->Series1->Clear();
        Form->Series2->Clear();
        QTRY_VERIFY(Form->Chart1->EmptyCueShown());
        QTRY_VERIFY(CuePixels() > 20);
    }
};

QTEST_MAIN(THelpTest)
#include "HelpTest.moc"
