// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader of its own accord: the commands'
// results and a sweep's end, at most one text a second, and every text for a
// reader in words.
#include "FormDriver.h"
#include "GrowthTexts.h"
#include "Readability.h"
#include "Translations.h"

#include <QAccessible>
#include <QDialog>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QToolTip>

#include <array>
#include <tuple>

using namespace FormDriver;

namespace {

TAnnouncer* AnnouncerOf(TForm1& Form) {
    return Form.findChild<TAnnouncer*>();
}

// The texts told, with when each was told.
struct TTold {
    QStringList Texts;
    std::vector<qint64> AtMs;
    QElapsedTimer Clock;

    explicit TTold(TAnnouncer* Announcer) {
        Clock.start();
        QObject::connect(Announcer, &TAnnouncer::Announced, Announcer, [this](const QString& Text) {
            Texts.append(Text);
            AtMs.push_back(Clock.elapsed());
        });
    }
};

} // namespace

class TAnnounceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    // As the program does: English's plural forms ("1 random value").
    void initTestCase() { InstallTranslations(QLocale(QLocale::English)); }
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        QVERIFY(AnnouncerOf(*Form) != nullptr);
    }
    void cleanup() { Form.reset(); }

    // The user's clicks and shortcuts are confirmed in a few words; the second
    // waits for its turn, a second after the first.
    void commandsAreConfirmed() {
        const TTold Told(AnnouncerOf(*Form));
        Click(Form->Button1);
        QTest::keyClick(Form->Button1, Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(Told.Texts, QStringList({QStringLiteral("10 random values"),
                                              QStringLiteral("10 values sorted")}));
        QVERIFY2(Told.AtMs[1] - Told.AtMs[0] >= TAnnouncer::IntervalMs - 5,
                 qPrintable(QString::number(Told.AtMs[1] - Told.AtMs[0])));
        TypeCount(*Form, QStringLiteral("1"));
        Click(Form->Button1);
        QTRY_COMPARE(Told.Texts.size(), 3);
        QCOMPARE(Told.Texts.last(), QStringLiteral("1 random value"));
    }

    // A command that uses a count above 1000 uses 1000, and says so at the
    // count field and to a screen reader, without stopping; at 1000 nothing
    // is said. The field keeps what the command leaves in it.
    void capIsSaid_data() {
        QTest::addColumn<QString>("Count");
        QTest::addColumn<int>("Button");
        QTest::addColumn<QString>("Field");
        QTest::addColumn<bool>("Capped");
        QTest::newRow("Button1 at 5000")
            << QStringLiteral("5000") << 1 << QStringLiteral("5000") << true;
        QTest::newRow("Button2 at 1000000")
            << QStringLiteral("1000000") << 2 << QStringLiteral("1000000") << true;
        QTest::newRow("Button3 at 1200")
            << QStringLiteral("1200") << 3 << QStringLiteral("1000") << true;
        QTest::newRow("Button1 at 1000")
            << QStringLiteral("1000") << 1 << QStringLiteral("1000") << false;
    }
    void capIsSaid() {
        QFETCH(QString, Count);
        QFETCH(int, Button);
        QFETCH(QString, Field);
        QFETCH(bool, Capped);
        const TTold Told(AnnouncerOf(*Form));
        TypeCount(*Form, Count);
        Click(std::array{Form->Button1, Form->Button2, Form->Button3}.at(Button - 1));
        QTRY_COMPARE(Told.Texts.size(), 1);
        const QString Done =
            std::array{QStringLiteral("1000 random values."), QStringLiteral("1000 values sorted."),
                       SweepDoneText(Form->Chart1Growth->Data()->AllRows())}
                .at(Button - 1);
        const QString Note = QStringLiteral("Counts above 1000 are capped at 1000");
        QCOMPARE(Told.Texts[0],
                 Capped ? Done + QLatin1Char(' ') + Note + QLatin1Char('.') : Done.chopped(1));
        if (Capped) { // once what the command left has been laid out
            QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text() == Note);
        } else {
            QVERIFY(!QToolTip::isVisible() || QToolTip::text() != Note);
        }
        QCOMPARE(Form->seElCount->text(), Field);
        QCOMPARE(Form->ListBox1->Count(), Button == 2 ? 0 : 1000);
    }

    // A count that the commands cannot take as typed (below 1, or text that
    // is not a number they can read, which counts as 1) is used as it reads,
    // and the command says so at the count field and to a screen reader, as
    // the cap: from the field's own keys, the focus stays in it, and only a
    // sweep writes the field (its last size).
    void badCountsAreSaid_data() {
        QTest::addColumn<QString>("Count");
        QTest::addColumn<int>("Command");
        QTest::addColumn<int>("Used");
        QTest::addColumn<QString>("Note");
        const QString Below = QStringLiteral("Counts below 1 give no values");
        const QString Unread = QStringLiteral("A count that cannot be read counts as 1");
        const std::array<std::tuple<const char*, QString, int, QString>, 6> Counts{{
            {"zero", QStringLiteral("0"), 0, Below},
            {"minus 5", QStringLiteral("-5"), 0, Below},
            {"minus sign 5", QStringLiteral("\u22125"), 1, Unread},
            {"eleven digits", QStringLiteral("99999999999"), 1, Unread},
            {"words", QStringLiteral("ten"), 1, Unread},
            {"empty", QString(), 1, Unread},
        }};
        for (const auto& [Name, Count, Used, Note] : Counts) {
            for (const int Command : {1, 2, 3}) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, Ctrl+%2").arg(QLatin1String(Name)).arg(Command)))
                    << Count << Command << Used << Note;
            }
        }
    }
    void badCountsAreSaid() {
        QFETCH(QString, Count);
        QFETCH(int, Command);
        QFETCH(int, Used);
        QFETCH(QString, Note);
        TypeCount(*Form, Count);
        QCOMPARE(Form->seElCount->text(), Count);
        const TTold Told(AnnouncerOf(*Form));
        QTest::keyClick(Form->seElCount, static_cast<Qt::Key>(Qt::Key_0 + Command),
                        Qt::ControlModifier);
        QTRY_COMPARE(Told.Texts.size(), 1);
        const QString Done =
            std::array{
                Used == 1 ? QStringLiteral("1 random value") : QStringLiteral("0 random values"),
                Used == 1 ? QStringLiteral("1 value sorted") : QStringLiteral("0 values sorted"),
                SweepDoneText(Form->Chart1Growth->Data()->AllRows())}
                .at(Command - 1);
        QCOMPARE(Told.Texts[0], Done + QLatin1String(Done.endsWith(QLatin1Char('.')) ? " " : ". ") +
                                    Note + QLatin1Char('.'));
        QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text() == Note);
        QCOMPARE(QApplication::focusWidget(), Form->seElCount);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const std::array<int, 3> Made{Form->ListBox1->Count(), Form->ListBox2->Count(),
                                      Form->Chart1Growth->Data()->Count()};
        QCOMPARE(Made.at(Command - 1), Used);
        QTRY_COMPARE(Form->seElCount->text(),
                     Command == 3 && Used > 0 ? QStringLiteral("1") : Count);
    }

    // Before Qt 6.8, what a reader finds of a text told: a notification whose
    // one label, showing, holds the text, and whose name is empty, as Orca 43
    // flashes on a braille display the labels that the name does not hold.
    void theTextIsTheNotificationsLabel() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt 6.8 and later tell a text as an announcement event");
#else
        const TTold Told(AnnouncerOf(*Form));
        QTest::keyClick(Form->Button1, Qt::Key_1, Qt::ControlModifier);
        QTRY_COMPARE(Told.Texts, QStringList{QStringLiteral("10 random values")});
        QAccessibleInterface* Notification =
            QAccessible::queryAccessibleInterface(AnnouncerOf(*Form));
        QVERIFY(Notification != nullptr);
        QCOMPARE(Notification->role(), QAccessible::Notification);
        QCOMPARE(Notification->text(QAccessible::Name), QString());
        QCOMPARE(Notification->childCount(), 1);
        QAccessibleInterface* Label = Notification->child(0);
        QCOMPARE(Label->role(), QAccessible::StaticText);
        QCOMPARE(Label->text(QAccessible::Name), QStringLiteral("10 random values"));
        QVERIFY(!Label->state().invisible);
        QTest::keyClick(Form->Button1, Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(Label->text(QAccessible::Name), QStringLiteral("10 values sorted"));
#endif
    }

    // A sweep, nested or not, is told once, at the end of the outermost one;
    // the clicks it raises itself are not told.
    void aSweepIsToldOnceAtItsEnd() {
        const TTold Told(AnnouncerOf(*Form));
        TypeCount(*Form, QStringLiteral("20"));
        QObject::connect(
            Form->Series2, &TLineSeries::PointAdded, this, [this, Done = false](int Index) mutable {
                if (!Done && Form->Series2->Point(Index).x() == 5) {
                    Done = true; // a sweep to 20 inside the first
                    QTimer::singleShot(0, Form.get(), [this] { Click(Form->Button3); });
                }
            });
        Click(Form->Button3);
        QTRY_VERIFY(!Told.Texts.isEmpty());
        // Once nothing waits for its turn, nothing more will be told.
        QTRY_VERIFY(AnnouncerOf(*Form)->Idle());
        QCOMPARE(Told.Texts,
                 QStringList{QStringLiteral("88 moves, sweep 1 to 20, n log2 n 86.4.")});
    }

    // A sweep changes the chart's summary at every step; a screen reader is
    // told of it at the one pace of all that is told, with the texts: turns a
    // second or more apart, and the last rows told too.
    void aSweepsChangesAreToldAtTheOnePace() {
        TAnnouncer* Announcer = AnnouncerOf(*Form);
        QElapsedTimer Clock;
        Clock.start();
        std::vector<qint64> TurnsMs;
        int Changes = 0;
        qint64 LastToldMs = -1;
        qint64 LastRowMs = -1;
        const auto Turn = [&] {
            // What one turn tells comes at once.
            if (TurnsMs.empty() || Clock.elapsed() - TurnsMs.back() > 5) {
                TurnsMs.push_back(Clock.elapsed());
            }
        };
        connect(Announcer, &TAnnouncer::Announced, this, Turn);
        connect(Announcer, &TAnnouncer::ChangeAnnounced, this, [&](QObject* Source) {
            QCOMPARE(Source, static_cast<QObject*>(Form->Chart1Growth->Announcer()));
            ++Changes;
            LastToldMs = Clock.elapsed();
            Turn();
        });
        connect(Form->Chart1Growth->Data(), &QAbstractItemModel::rowsInserted, this,
                [&] { LastRowMs = Clock.elapsed(); });
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        const qint64 SweptMs = Clock.elapsed();
        const int ChangesInSweep = Changes;
        QTRY_VERIFY2(LastToldMs >= LastRowMs, "the sweep's last rows were not told");
        QVERIFY2(ChangesInSweep <= SweptMs / TAnnouncer::IntervalMs + 1,
                 qPrintable(QStringLiteral("%1 changes told in a sweep of %2 ms")
                                .arg(ChangesInSweep)
                                .arg(SweptMs)));
        for (std::size_t K = 1; K < TurnsMs.size(); ++K) {
            QVERIFY2(
                TurnsMs[K] - TurnsMs[K - 1] >= TAnnouncer::IntervalMs - 5,
                qPrintable(
                    QStringLiteral("turns at %1 and %2 ms").arg(TurnsMs[K - 1]).arg(TurnsMs[K])));
        }
    }

    // Three texts at once: the first now, the last a second later, and the
    // one between them, overtaken, never.
    void aWaitingTextIsReplaced() {
        TAnnouncer* Announcer = AnnouncerOf(*Form);
        const TTold Told(Announcer);
        Announcer->Announce(QStringLiteral("one"));
        Announcer->Announce(QStringLiteral("two"));
        Announcer->Announce(QStringLiteral("three"));
        QCOMPARE(Told.Texts, QStringList{QStringLiteral("one")});
        QTRY_COMPARE(Told.Texts, QStringList({QStringLiteral("one"), QStringLiteral("three")}));
        QVERIFY(Told.AtMs[1] - Told.AtMs[0] >= TAnnouncer::IntervalMs - 5);
    }

    // A text told as a menu or a dialog closes waits until the focus is back
    // in the window and what the focused control queued in answer has run
    // (the chart tells a reader its row so), so that a braille display shows
    // it last; the focus comes as it would without it.
    void aTextAfterAMenuOrDialogWaitsForTheFocus_data() {
        QTest::addColumn<bool>("FromMenu");
        QTest::newRow("the chart's menu") << true;
        QTest::newRow("a dialog") << false;
    }
    void aTextAfterAMenuOrDialogWaitsForTheFocus() {
        QFETCH(bool, FromMenu);
        TAnnouncer* Announcer = AnnouncerOf(*Form);
        QVERIFY(TabToChart(*Form));
        QStringList Order;
        connect(Form->Chart1, &TChart::FocusEntered, this, [this, &Order] {
            Order.append(QStringLiteral("focus"));
            QMetaObject::invokeMethod(
                this, [&Order] { Order.append(QStringLiteral("answer")); }, Qt::QueuedConnection);
        });
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Order](const QString& Text) { Order.append(Text); });
        QString Told;
        if (FromMenu) {
            Told = QStringLiteral("Ratio view on, moves divided by n log2 n");
            QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Show the ratio of moves to n log2 n")));
        } else {
            Told = QStringLiteral("closed");
            auto* Dialog = new QDialog(Form.get());
            Dialog->setAttribute(Qt::WA_DeleteOnClose);
            // Closed once it has the focus, as a person closes it.
            QTimer::singleShot(0, Dialog, [Dialog] {
                static_cast<void>(QTest::qWaitForWindowActive(Dialog));
                Dialog->reject();
            });
            Dialog->exec();
            Announcer->Announce(Told);
            QCOMPARE(Order.count(Told), 0);
            // Back in the window, as a window manager or a person's click does.
            Form->activateWindow();
            Form->Chart1->setFocus();
        }
        QTRY_VERIFY(Order.contains(Told));
        QVERIFY2(Order.contains(QStringLiteral("focus")), qPrintable(Order.join(u'|')));
        QVERIFY2(Order.last() == Told, qPrintable(Order.join(u'|')));
        QCOMPARE(Order.count(Told), 1);
        QVERIFY(!Announcer->Settling());
    }

    // With no focus to come back (the user went on elsewhere), the text is
    // told all the same, SettleMs after the dialog closed at most.
    void aTextAfterADialogIsToldWithoutTheFocus() {
        TAnnouncer* Announcer = AnnouncerOf(*Form);
        const TTold Told(Announcer);
        auto* Dialog = new QDialog(Form.get());
        Dialog->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, Dialog, &QDialog::reject);
        Dialog->exec();
        QWidget Elsewhere;
        Elsewhere.show();
        Elsewhere.activateWindow();
        Announcer->Announce(QStringLiteral("closed"));
        QTRY_COMPARE_WITH_TIMEOUT(Told.Texts, QStringList{QStringLiteral("closed")},
                                  TAnnouncer::SettleMs * 5);
    }

    // Everything the window gives a screen reader is in words, and plain ones
    // in short sentences: the controls' names, descriptions and help, the
    // table's headers and rows, the summary, and what is told.
    void readersGetWordsOnly() {
        const TTold Told(AnnouncerOf(*Form));
        Click(Form->Button3);
        QTRY_VERIFY(!Told.Texts.isEmpty());
        QStringList Texts = Told.Texts;
        for (QWidget* Control : Form->findChildren<QWidget*>()) {
            if (QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control)) {
                Texts << Accessible->text(QAccessible::Name)
                      << Accessible->text(QAccessible::Description)
                      << Accessible->text(QAccessible::Help);
            }
        }
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(Form->Chart1);
        QAccessibleTableInterface* Table = Chart->tableInterface();
        for (int Column = 0; Column < Table->columnCount(); ++Column) {
            Texts << Table->columnDescription(Column);
        }
        Texts << Table->rowDescription(2) << GrowthSummary({});
        for (const QString& Text : Texts) {
            QVERIFY2(SpeakableText(Text), qPrintable(Text));
            QVERIFY2(TReadability(Text).LongestSentence <= 15, qPrintable(Text));
        }
        QVERIFY(Texts.contains(QStringLiteral("n log2 n")));
        // Plain as a whole: a few words is too little for a grade of its own.
        QStringList Sentences;
        for (const QString& Text : Texts) {
            if (!Text.isEmpty()) {
                Sentences << (Text.endsWith(QLatin1Char('.')) ? Text : Text + QLatin1Char('.'));
            }
        }
        const TReadability All(Sentences.join(QLatin1Char(' ')));
        qInfo("Flesch-Kincaid grade %.1f over %d sentences", All.Grade(), All.Sentences);
        QVERIFY2(All.Grade() <= 8.0, qPrintable(QString::number(All.Grade())));
    }
};

QTEST_MAIN(TAnnounceTest)
#include "AnnounceTest.moc"
