// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every dialog and window the program opens over its window shows its texts
// whole, at the user's text size and twice it, in the language the test runs
// in (English, or German with LANGUAGE=de; and at QT_SCALE_FACTOR=2 too):
// each label's text within its label, each button's caption and each
// field's hint within its widget, each choice of a list box within it.
#include "AboutBox.h"
#include "FormDriver.h"
#include "GoToDialog.h"
#include "Translations.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace FormDriver;

namespace {

// Whether Control lies within Top, all of it shown.
bool Within(const QWidget* Control, const QWidget* Top) {
    return Top->rect().contains(QRect(Control->mapTo(Top, QPoint(0, 0)), Control->size()));
}

QString Where(const QWidget* Control, const QString& Text) {
    return QStringLiteral("%1 \"%2\" in %3 x %4")
        .arg(QString::fromLatin1(Control->metaObject()->className()), Text)
        .arg(Control->width())
        .arg(Control->height());
}

// Each kind of control's texts shown in Top that do not fit where they are
// shown, added to Found.
void AddLabelMisfits(const QWidget* Top, QStringList& Found) {
    for (const QLabel* Label : Top->findChildren<QLabel*>()) {
        if (!Label->isVisibleTo(Top) || Label->text().isEmpty()) {
            continue;
        }
        const QSize Room = Label->contentsRect().size();
        const QSize Needed = Label->sizeHint() - (Label->size() - Room);
        const bool Fits = Label->wordWrap()
                              ? Label->heightForWidth(Label->width()) <= Label->height()
                              : Needed.width() <= Room.width() && Needed.height() <= Room.height();
        if (!Fits || !Within(Label, Top)) {
            Found << Where(Label, Label->text());
        }
    }
}

void AddButtonMisfits(const QWidget* Top, QStringList& Found) {
    for (const QPushButton* Button : Top->findChildren<QPushButton*>()) {
        if (Button->isVisibleTo(Top) && !Button->text().isEmpty() &&
            (Button->sizeHint().width() > Button->width() ||
             Button->fontMetrics().height() > Button->height() || !Within(Button, Top))) {
            Found << Where(Button, Button->text());
        }
    }
}

void AddFieldMisfits(const QWidget* Top, QStringList& Found) {
    for (const QLineEdit* Field : Top->findChildren<QLineEdit*>()) {
        // Its frame and Qt's two pixels of margin each side.
        const int Room = Field->width() -
                         2 * Field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4 -
                         Field->textMargins().left() - Field->textMargins().right();
        if (Field->isVisibleTo(Top) && !Field->placeholderText().isEmpty() &&
            (Field->fontMetrics().horizontalAdvance(Field->placeholderText()) > Room ||
             !Within(Field, Top))) {
            Found << Where(Field, Field->placeholderText());
        }
    }
}

void AddChoiceMisfits(const QWidget* Top, QStringList& Found) {
    for (const QComboBox* Choices : Top->findChildren<QComboBox*>()) {
        // The file dialog's folder, shown in a box as wide as the dialog
        // and cut at its start, as Qt means it.
        if (!Choices->isVisibleTo(Top) || Choices->objectName() == u"lookInCombo") {
            continue;
        }
        QStyleOptionComboBox Option;
        Option.initFrom(Choices);
        Option.editable = Choices->isEditable();
        const QRect Field = Choices->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                                             QStyle::SC_ComboBoxEditField, Choices);
        for (int K = 0; K < Choices->count(); ++K) {
            if (Choices->fontMetrics().horizontalAdvance(Choices->itemText(K)) > Field.width() ||
                !Within(Choices, Top)) {
                Found << Where(Choices, Choices->itemText(K));
            }
        }
    }
}

// The texts shown in Top that do not fit where they are shown.
QStringList Misfits(const QWidget* Top) {
    QStringList Found;
    AddLabelMisfits(Top, Found);
    AddButtonMisfits(Top, Found);
    AddFieldMisfits(Top, Found);
    AddChoiceMisfits(Top, Found);
    return Found;
}

// Waits until Top's texts fit, as its layout settles; what still does not
// once it has.
QStringList MisfitsOnceLaidOut(QWidget* Top) {
    return QTest::qWaitFor([Top] { return Misfits(Top).isEmpty(); }, 2000) ? QStringList()
                                                                           : Misfits(Top);
}

// Keeps a picture of Shown as Name, with the test's row, where the tests'
// pictures are kept.
void Keep(QWidget* Shown, const QString& Name) {
    const QString Folder = qEnvironmentVariable("SORTGROWTH_ARTIFACTS");
    if (Folder.isEmpty() || !QDir().mkpath(Folder)) {
        return;
    }
    const auto Scale =
        *static_cast<const double*>(QTest::qGlobalData("Scale", qMetaTypeId<double>()));
    const QString Row = QStringLiteral("text-size-%1").arg(Scale);
    Shown->grab().save(QDir(Folder).filePath(
        QStringLiteral("dialog-%1-%2-%3.png").arg(Name, Row, QLocale().name())));
}

} // namespace

class TDialogFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    QFont PlatformFont;

    QPoint PlotCenter() const {
        return Form->Chart1->mapFromScene(
            Form->Chart1->chart()->mapToScene(Form->Chart1->chart()->plotArea().center()));
    }

private slots:
    void initTestCase() {
        InstallTranslations(QLocale());
        PlatformFont = QApplication::font();
    }

    void init() {
        // The desktop's text size first, as the program finds it at start.
        QFETCH_GLOBAL(double, Scale);
        if (Scale != 1.0) {
            QFont Desktop = PlatformFont;
            Desktop.setPointSizeF(PlatformFont.pointSizeF() * Scale);
            QApplication::setFont(Desktop);
        }
        Form = OpenForm();
        QVERIFY(Form);
        QVERIFY(SweepTo(*Form, QStringLiteral("1000")));
    }

    void cleanup() {
        Form.reset();
        QApplication::setFont(PlatformFont);
    }

    // Each test at the user's text size and twice it.
    void initTestCase_data() {
        QTest::addColumn<double>("Scale");
        QTest::newRow("text size 1") << 1.0;
        QTest::newRow("text size 2") << 2.0;
    }

    // Go to n: its field's hint, and its answer to a number out of range.
    void goToFits() {
        QVERIFY(TabToChart(*Form));
        QStringList Found;
        bool Answered = false;
        const auto Dialog = AnswerDialog<TGoToDialog>([&](TGoToDialog* Shown) {
            Found << MisfitsOnceLaidOut(Shown);
            auto* Field = Shown->findChild<QLineEdit*>();
            QVERIFY(Field != nullptr);
            for (const QString& Typed : {QStringLiteral("0"), QStringLiteral("123456")}) {
                Field->clear();
                QTest::keyClicks(Field, Typed);
                QTest::keyClick(Field, Qt::Key_Return);
                const auto Shows = [Shown] {
                    const auto Labels = Shown->findChildren<QLabel*>();
                    return std::any_of(Labels.begin(), Labels.end(), [](const QLabel* Label) {
                        return Label->isVisible() && Label->wordWrap() && !Label->text().isEmpty();
                    });
                };
                QVERIFY(QTest::qWaitFor(Shows));
                Found << MisfitsOnceLaidOut(Shown);
                Keep(Shown, QStringLiteral("go-to-%1").arg(Typed));
            }
            Answered = true;
            Shown->reject();
        });
        QTest::keyClick(Form->Chart1, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Answered);
        QVERIFY2(Found.isEmpty(), qPrintable(Found.join(u'\n')));
    }

    // The about box, opened from the chart's menu.
    void aboutBoxFits() {
        QStringList Found;
        bool Answered = false;
        const auto Dialog = AnswerDialog<QDialog>([&](QDialog* Shown) {
            Found << MisfitsOnceLaidOut(Shown);
            Answered = true;
            Shown->reject();
        });
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                              TAboutBox::tr("About sortgrowth"));
        QVERIFY(Answered);
        QVERIFY2(Found.isEmpty(), qPrintable(Found.join(u'\n')));
    }

    // The PNG's save dialog, with its sizes among the file types.
    void saveDialogFits() {
        QStringList Found;
        bool Answered = false;
        const auto Dialog = AnswerDialog<QFileDialog>([&](QFileDialog* Shown) {
            QVERIFY(QTest::qWaitForWindowExposed(Shown));
            Found << MisfitsOnceLaidOut(Shown);
            Keep(Shown, QStringLiteral("save-png"));
            Answered = true;
            Shown->reject();
        });
        Growth()->Actions()->SaveImageAsPng();
        QVERIFY(Answered);
        QVERIFY2(Found.isEmpty(), qPrintable(Found.join(u'\n')));
    }

    // The data table's summary, and the help.
    void windowsFit() {
        Growth()->Actions()->ShowDataTable();
        QWidget* Table = Growth()->Actions()->DataTable();
        QVERIFY(Table != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Table));
        QStringList Found = MisfitsOnceLaidOut(Table);
        Table->close();
        QWidget* Help = Form->Help();
        Help->show();
        QVERIFY(QTest::qWaitForWindowExposed(Help));
        Found << MisfitsOnceLaidOut(Help);
        QVERIFY2(Found.isEmpty(), qPrintable(Found.join(u'\n')));
    }

private:
    const TGrowthChart* Growth() const { return Form->Chart1Growth; }
};

QTEST_MAIN(TDialogFitTest)
#include "DialogFitTest.moc"
