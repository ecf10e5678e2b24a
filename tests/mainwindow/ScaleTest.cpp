// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window at the user's text size and at the zoom of Ctrl++, Ctrl+- and
// Ctrl+0: the design grows as one, no text is cut or set too small, and a
// screen reader hears the new size.
#include "FormDriver.h"
#include "GrowthTexts.h"
#include "Readability.h"
#include "TTallButton.h"

#include <QFontInfo>
#include <QLegend>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>

using namespace FormDriver;

namespace {

// The controls' places at 96 dpi, as designed.
const std::map<QString, QRect>& DesignedBounds() {
    static const std::map<QString, QRect> Bounds{{QStringLiteral("Button1"), {48, 72, 81, 97}},
                                                 {QStringLiteral("Button2"), {232, 72, 81, 97}},
                                                 {QStringLiteral("ListBox1"), {24, 208, 129, 417}},
                                                 {QStringLiteral("ListBox2"), {216, 208, 113, 417}},
                                                 {QStringLiteral("seElCount"), {149, 108, 68, 22}},
                                                 {QStringLiteral("Chart1"), {392, 56, 457, 313}},
                                                 {QStringLiteral("Button3"), {880, 312, 41, 121}},
                                                 {QStringLiteral("Chart2"), {392, 384, 457, 289}}};
    return Bounds;
}

// Whether Actual is Designed times Factor, each edge and extent to the
// nearest pixel.
bool ScaledToAPixel(const QRect& Actual, const QRect& Designed, double Factor) {
    const auto Near = [Factor](int Got, int Design) {
        return std::abs(Got - Design * Factor) <= 0.5 + 1e-9;
    };
    return Near(Actual.x(), Designed.x()) && Near(Actual.y(), Designed.y()) &&
           Near(Actual.width(), Designed.width()) && Near(Actual.height(), Designed.height());
}

// How the user got to a size: a desktop font (in points, none for the
// platform's own) given before the window opens or while it is open, then keys.
struct TSizeCase {
    double DesktopPoints = 0.0;
    bool WhileOpen = false;
    QList<QKeyCombination> Keys;
};

// Whether Button's caption lies inside the style's frame and margins, along
// its run: across the button, or along the height of a tall one.
bool CaptionWhole(const QPushButton* Button) {
    const QStyle* Style = Button->style();
    const int Inset = Style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                      Style->pixelMetric(QStyle::PM_ButtonMargin) / 2;
    const QFontMetrics Metrics = Button->fontMetrics();
    const auto* Tall = qobject_cast<const TTallButton*>(Button);
    if (Tall != nullptr && Tall->CaptionAlongHeight()) {
        return Metrics.horizontalAdvance(Button->text()) <= Button->height() - 2 * Inset &&
               Metrics.height() <= Button->width() - 2 * Inset;
    }
    return Metrics.horizontalAdvance(Button->text()) <= Button->width() - 2 * Inset;
}

} // namespace

Q_DECLARE_METATYPE(TSizeCase)

class TScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    QFont PlatformFont;

    static void SetDesktopPoints(double Points) {
        QFont Desktop = QApplication::font();
        Desktop.setPointSizeF(Points);
        QApplication::setFont(Desktop);
    }

    // Opens the window at Case's size, as the user brings it there.
    bool OpenAt(const TSizeCase& Case) {
        if (Case.DesktopPoints > 0 && !Case.WhileOpen) {
            SetDesktopPoints(Case.DesktopPoints);
        }
        Form = OpenForm();
        if (!Form ||
            !QTest::qWaitFor([this] { return Form->frameGeometry().size() != Form->size(); })) {
            return false; // not framed
        }
        if (Case.DesktopPoints > 0 && Case.WhileOpen) {
            SetDesktopPoints(Case.DesktopPoints);
        }
        Form->Button1->setFocus();
        for (const QKeyCombination Key : Case.Keys) {
            QTest::keyClick(QApplication::focusWidget(), Key.key(), Key.keyboardModifiers());
        }
        return true;
    }

private slots:
    void initTestCase() { PlatformFont = QApplication::font(); }
    void cleanup() {
        Form.reset();
        QApplication::setFont(PlatformFont);
    }

    void sizes_data() {
        QTest::addColumn<TSizeCase>("Case");
        QTest::addColumn<double>("Factor");
        QTest::addColumn<int>("Zoom");
        const QKeyCombination Plus(Qt::ControlModifier, Qt::Key_Plus);
        const QKeyCombination Reset(Qt::ControlModifier, Qt::Key_0);
        // The design's 8 pt stands for the user's text size, and is never
        // below 9 pt.
        QTest::newRow("the platform's 9 pt: 9/8") << TSizeCase{} << 9.0 / 8.0 << 100;
        QTest::newRow("a desktop's 11 pt: 11/8") << TSizeCase{11.0, false, {}} << 11.0 / 8.0 << 100;
        QTest::newRow("a desktop's 7 pt: 9/8, tooltips at 9 pt")
            << TSizeCase{7.0, false, {}} << 9.0 / 8.0 << 100;
        QTest::newRow("a desktop's 16 pt at start") << TSizeCase{16.0, false, {}} << 2.0 << 100;
        QTest::newRow("a desktop's 16 pt, set while open")
            << TSizeCase{16.0, true, {}} << 2.0 << 100;
        QTest::newRow("Ctrl++ twice")
            << TSizeCase{0.0, false, {Plus, Plus}} << 9.0 / 8.0 * 1.5 << 150;
        QTest::newRow("Ctrl+= and Ctrl++, then Ctrl+-")
            << TSizeCase{0.0,
                         false,
                         {QKeyCombination(Qt::ControlModifier, Qt::Key_Equal), Plus,
                          QKeyCombination(Qt::ControlModifier, Qt::Key_Minus)}}
            << 9.0 / 8.0 * 1.25 << 125;
        QTest::newRow("Ctrl++ then Ctrl+0")
            << TSizeCase{0.0, false, {Plus, Reset}} << 9.0 / 8.0 << 100;
        QTest::newRow("a desktop's 16 pt, Ctrl++")
            << TSizeCase{16.0, false, {Plus}} << 2.0 * 1.25 << 125;
    }

    // The controls, the outer size, the pens and the rows grow together;
    // every caption, the largest count and the lines show whole, and no text
    // is below 9 pt.
    void sizes() {
        QFETCH(TSizeCase, Case);
        QFETCH(double, Factor);
        QFETCH(int, Zoom);
        QVERIFY(OpenAt(Case));
        QCOMPARE(Form->DesignScale()->ZoomPercent(), Zoom);
        // A new desktop font is told to the window in an event of its own.
        QTRY_VERIFY(qFuzzyCompare(Form->DesignScale()->Factor(), Factor));

        for (const auto& [Name, Designed] : DesignedBounds()) {
            const auto* Control = Form->findChild<QWidget*>(Name);
            QVERIFY2(Control != nullptr, qPrintable(Name));
            QVERIFY2(ScaledToAPixel(Control->geometry(), Designed, Factor),
                     qPrintable(QStringLiteral("%1 at %2, %3, %4 x %5")
                                    .arg(Name)
                                    .arg(Control->x())
                                    .arg(Control->y())
                                    .arg(Control->width())
                                    .arg(Control->height())));
        }
        // Kept on the screen (1400 x 800).
        const QSize Outer = QSize(qRound(696 * Factor), qRound(480 * Factor))
                                .boundedTo(Form->screen()->availableGeometry().size());
        QTRY_COMPARE(Form->frameGeometry().size(), Outer);
        if (Factor == 9.0 / 8.0 && Case.Keys.isEmpty()) {
            QCOMPARE(Form->frameGeometry().topLeft(), TForm1::DesignPosition);
            QCOMPARE(Form->Button1->geometry(), QRect(54, 81, 91, 109));
            QCOMPARE(Form->font().pointSizeF(), 9.0);
        }
        QVERIFY(qFuzzyCompare(Form->font().pointSizeF(), 8.0 * Factor));
        // The pens to the nearest half of the factor, in whole pixels.
        const double Pens = std::max(1.0, std::round(2.0 * Factor) / 2.0);
        QVERIFY(qFuzzyCompare(Form->Series1->View()->pen().widthF(), 4.0 * Pens));
        QVERIFY(qFuzzyCompare(Form->Series2->View()->pen().widthF(), 2.0 * Pens));
        QVERIFY(qFuzzyCompare(Form->Chart1->PenScale(), Pens));

        // Every caption inside the style's frame and margins, along its run.
        std::vector<QFont> Texts;
        for (QPushButton* Button : {Form->Button1, Form->Button2, Form->Button3}) {
            QVERIFY2(CaptionWhole(Button), qPrintable(Button->text()));
            Texts.push_back(Button->font());
        }
        // The largest count in the field.
        TypeCount(*Form, QStringLiteral("1000000"));
        auto* Edit = Form->seElCount->findChild<QLineEdit*>();
        QVERIFY(Edit != nullptr);
        QTRY_COMPARE(Edit->text(), QStringLiteral("1000000"));
        QVERIFY(Edit->fontMetrics().horizontalAdvance(Edit->text()) <= Edit->width() - 4);
        Texts.push_back(Edit->font());

        // The lines, each in a row that holds it.
        TypeCount(*Form, QStringLiteral("12"));
        Click(Form->Button1);
        Click(Form->Button2);
        std::vector<QFont> NeverSmall;
        for (TListBox* List : {Form->ListBox1, Form->ListBox2}) {
            QTRY_COMPARE(List->model()->rowCount(), 12);
            // Scaled, and never lower than a line.
            QCOMPARE(List->RowHeight(),
                     std::max(qRound(13 * Factor), List->fontMetrics().height()));
            for (int Row = 0; Row < 12; ++Row) {
                const QRect Line = List->visualRect(List->model()->index(Row, 0));
                QCOMPARE(Line.height(), List->RowHeight());
                QVERIFY(List->fontMetrics().height() <= Line.height());
                QVERIFY(List->fontMetrics().horizontalAdvance(List->Line(Row)) <= Line.width());
            }
            NeverSmall.push_back(List->font());
        }
        QChart* Chart = Form->Chart1->chart();
        NeverSmall.insert(NeverSmall.end(),
                          {Chart->titleFont(), Chart->legend()->font(),
                           Form->Chart1->AxisX()->labelsFont(), Form->Chart1->AxisX()->titleFont(),
                           Form->Chart1->AxisY()->labelsFont(), QToolTip::font()});
        NeverSmall.insert(NeverSmall.end(), Texts.begin(), Texts.end());
        for (const QFont& Font : NeverSmall) {
            QVERIFY2(Font.pointSizeF() >= 9.0, qPrintable(Font.toString()));
        }
        // The chart's titles and legend are larger than its ticks' numbers.
        const double Ticks = Form->Chart1->AxisX()->labelsFont().pointSizeF();
        for (const QFont& Font :
             {Chart->titleFont(), Chart->legend()->font(), Form->Chart1->AxisX()->titleFont()}) {
            QVERIFY2(Font.pointSizeF() > Ticks, qPrintable(Font.toString()));
        }
    }

    void textNeverBelowNinePoints_data() {
        QTest::addColumn<double>("DesktopPoints"); // none for the platform's own
        QTest::addColumn<QString>("StyleSheet");
        QTest::addColumn<bool>("WhileOpen");
        QTest::addColumn<double>("Least");
        const QString Sheet = QStringLiteral("* { font-size: 14pt; }");
        QTest::newRow("nothing set") << 0.0 << QString() << false << 9.0;
        QTest::newRow("a desktop's 11 pt") << 11.0 << QString() << false << 11.0;
        QTest::newRow("a desktop's 14 pt") << 14.0 << QString() << false << 14.0;
        QTest::newRow("a style sheet's 14 pt") << 0.0 << Sheet << false << 9.0;
        QTest::newRow("a style sheet's 14 pt, set while open") << 0.0 << Sheet << true << 9.0;
    }

    // With nothing set, a desktop's font or a style sheet's: no text the
    // window shows is below 9 pt, nor below the desktop's size, the chart's
    // as little as its controls' (the style sheet's reaches the widgets, not
    // the chart's scene); the lists' rows are as high as their lines at
    // least, and Button3's caption shows whole.
    void textNeverBelowNinePoints() {
        QFETCH(double, DesktopPoints);
        QFETCH(QString, StyleSheet);
        QFETCH(bool, WhileOpen);
        QFETCH(double, Least);
        const auto Unstyled = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        if (!WhileOpen) {
            qApp->setStyleSheet(StyleSheet);
        }
        QVERIFY(OpenAt({DesktopPoints, false, {}}));
        if (WhileOpen) {
            qApp->setStyleSheet(StyleSheet);
        }
        TypeCount(*Form, QStringLiteral("12"));
        Click(Form->Button1);
        Click(Form->Button2);
        QTRY_COMPARE(Form->ListBox2->model()->rowCount(), 12);

        // Every visible widget's text, and the chart's scene texts.
        std::vector<std::pair<QString, QFont>> Texts;
        for (QWidget* Widget : Form->findChildren<QWidget*>()) {
            if (Widget->isVisible()) {
                Texts.emplace_back(QString::fromLatin1(Widget->metaObject()->className()) +
                                       QLatin1Char(' ') + Widget->objectName(),
                                   Widget->font());
            }
        }
        for (TChart* Chart : {Form->Chart1, Form->Chart2}) {
            Texts.emplace_back(QStringLiteral("title"), Chart->chart()->titleFont());
            Texts.emplace_back(QStringLiteral("legend"), Chart->chart()->legend()->font());
            for (const QAbstractAxis* Axis : Chart->chart()->axes()) {
                Texts.emplace_back(QStringLiteral("axis labels"), Axis->labelsFont());
                Texts.emplace_back(QStringLiteral("axis title"), Axis->titleFont());
            }
        }
        Texts.emplace_back(QStringLiteral("tooltips"), QToolTip::font());
        const auto Smallest =
            std::min_element(Texts.begin(), Texts.end(), [](const auto& A, const auto& B) {
                return QFontInfo(A.second).pointSizeF() < QFontInfo(B.second).pointSizeF();
            });
        QVERIFY(Smallest != Texts.end());
        const double Shown = QFontInfo(Smallest->second).pointSizeF();
        qInfo("smallest text: %s pt, %s", qPrintable(QString::number(Shown, 'f', 2)),
              qPrintable(Smallest->first));
        QVERIFY2(Shown >= Least - 1e-6, qPrintable(Smallest->first));

        // The rows hold their lines, one under the other.
        for (TListBox* List : {Form->ListBox1, Form->ListBox2}) {
            const QRect First = List->visualRect(List->model()->index(0, 0));
            const QRect Second = List->visualRect(List->model()->index(1, 0));
            QVERIFY(First.height() >= List->fontMetrics().height());
            QVERIFY(Second.top() > First.bottom());
        }
        QVERIFY2(CaptionWhole(Form->Button3), qPrintable(Form->Button3->font().toString()));
        // The count field's font is the window's, its letters closer at most.
        auto* Edit = Form->seElCount->findChild<QLineEdit*>();
        QVERIFY(Edit != nullptr);
        QCOMPARE_GE(QFontInfo(Edit->font()).pointSizeF(), 9.0 - 1e-6);
    }

    // The new size is told to a screen reader in a few words.
    void zoomIsHeard() {
        QVERIFY(OpenAt({}));
        auto* Announcer = Form->findChild<TAnnouncer*>();
        QVERIFY(Announcer != nullptr);
        QStringList Heard;
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Heard](const QString& Text) { Heard.append(Text); });
        QTest::keyClick(Form->Button1, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(Heard, QStringList{QStringLiteral("Size 125 percent")});
        QVERIFY(SpeakableText(Heard.first()));
        QVERIFY(TReadability(Heard.first()).LongestSentence <= 15);
        QTest::keyClick(Form->Button1, Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(Heard.size(), 2);
        QCOMPARE(Heard.last(), QStringLiteral("Size 100 percent"));
        // Nothing beyond the steps, and nothing told for it.
        QTest::keyClick(Form->Button1, Qt::Key_Minus, Qt::ControlModifier);
        for (int K = 0; K < 8; ++K) {
            QTest::keyClick(Form->Button1, Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(Form->DesignScale()->ZoomPercent(), 300);
        QTRY_COMPARE(Heard.last(), QStringLiteral("Size 300 percent"));
    }

    // On the focused chart, Ctrl++ zooms the window and + the chart.
    void ctrlPlusOnTheChartZoomsTheWindow() {
        QVERIFY(OpenAt({}));
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        QVERIFY(TabToChart(*Form));
        QTest::keyClick(Form->Chart1, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Form->DesignScale()->ZoomPercent(), 125);
        QVERIFY(!Form->Chart1->Zoomed());
        QCOMPARE(QApplication::focusWidget(), Form->Chart1);
        QTest::keyClick(Form->Chart1, Qt::Key_Plus);
        QVERIFY(Form->Chart1->Zoomed());
        QCOMPARE(Form->DesignScale()->ZoomPercent(), 125);
        QTest::keyClick(Form->Chart1, Qt::Key_0);
        QVERIFY(!Form->Chart1->Zoomed());
        QCOMPARE(Form->DesignScale()->ZoomPercent(), 125);
    }
};

QTEST_MAIN(TScaleTest)
#include "ScaleTest.moc"
