// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German, as a user with a German locale sees it: the program's
// own words and Qt's.
#include "FormDriver.h"
#include "SaveDialog.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace FormDriver;

class TGermanTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        InstallTranslations(QLocale());
    }

    void init() {
        Form = OpenForm();
        QVERIFY(Form);
    }

    void cleanup() { Form.reset(); }

    void windowSpeaksGerman() {
        QCOMPARE(Form->Button1->toolTip(), QStringLiteral("Mit n Zufallswerten füllen (Strg+1)"));
        QCOMPARE(Form->Chart1->AxisY()->titleText(), QStringLiteral("Schreibzugriffe"));
        // The design's own texts stay.
        QCOMPARE(Form->Button1->text(), QStringLiteral("Button1"));
        QCOMPARE(Form->windowTitle(), QStringLiteral("Form1"));
    }

    // What a screen reader hears, in German words.
    void screenReaderHearsGerman() {
        QStringList Told;
        connect(Form->findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        Click(Form->Button3);
        QTRY_COMPARE(Told, QStringList{QStringLiteral(
                               "Durchlauf 1 bis 10, 34 Schreibzugriffe, n log2 n 33,2.")});
        QCOMPARE(QAccessible::queryAccessibleInterface(Form->Chart1)->text(QAccessible::Name),
                 QStringLiteral("Wachstumsdiagramm, n log2 n und Schreibzugriffe"));
    }

    void chartMenuSpeaksGerman() {
        TypeCount(*Form, QStringLiteral("10"));
        Click(Form->Button3);
        const QPoint Centre = Form->Chart1->mapFromScene(
            Form->Chart1->chart()->mapToScene(Form->Chart1->chart()->plotArea().center()));
        const auto Entries = ChooseFromContextMenu(Form->Chart1->viewport(), Centre, {});
        for (const char* Entry :
             {"Daten kopieren", "Daten als CSV speichern…", "Bild als PNG speichern…",
              "Bild als SVG speichern…", "Zoom zurücksetzen"}) {
            QVERIFY2(Entries.count(QString::fromUtf8(Entry)) == 1, Entry);
        }
    }

    // Qt's own dialog, and the program's words in the error box.
    void saveDialogAndErrorSpeakGerman() {
        QStringList Buttons;
        QString Error;
        QTemporaryDir Scratch;
        const auto Dialog = AnswerDialog<QFileDialog>([&](QFileDialog* Open) {
            for (const QAbstractButton* Button : Open->findChild<QDialogButtonBox*>()->buttons()) {
                Buttons.append(Button->text().remove(QLatin1Char('&')));
            }
            auto* Name = Open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(Name != nullptr);
            Name->setText(Scratch.filePath(QStringLiteral("a.csv")));
            QTest::keyClick(Name, Qt::Key_Return);
        });
        const auto Box = AnswerDialog<QMessageBox>([&Error](QMessageBox* Shown) {
            Error = Shown->text();
            Shown->accept();
        });
        const auto Saved =
            SaveThroughDialog(Form.get(), {QStringLiteral("CSV"), QStringLiteral("csv"), QString()},
                              QString(), [](const QString&, qsizetype) {
                                  return std::optional<QString>(QStringLiteral("Grund"));
                              });
        QCOMPARE(Saved, std::nullopt);
        QVERIFY2(Buttons.contains(QStringLiteral("Speichern")), qPrintable(Buttons.join(u',')));
        QVERIFY2(Buttons.contains(QStringLiteral("Abbrechen")), qPrintable(Buttons.join(u',')));
        QCOMPARE(Error, Scratch.filePath(QStringLiteral("a.csv")) +
                            QStringLiteral(" konnte nicht gespeichert werden:\nGrund"));
    }
};

QTEST_MAIN(TGermanTest)
#include "GermanTest.moc"
