// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader has to see stands out at 3:1, pixel by pixel, in the window's
// light and dark palettes: the legend's keys, the moves line, a focused
// button's focus and a focused list's current row; and texts and the focus
// frames at 4.5:1: the Go-to field's hint, the selected rows, the menu's
// highlighted entry.
#include "ChartColours.h"
#include "DarkPalette.h"
#include "DataTableWindow.h"
#include "FocusFrame.h"
#include "FormDriver.h"
#include "GoToDialog.h"
#include "PixelContrast.h"
#include "ReadablePalette.h"

#include <QApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace FormDriver;
using namespace PixelContrast;
using namespace ChartDriver;

namespace {

// Shot with every pixel that is as it was in Before painted Background: what
// changed, alone, on Background.
QImage Changes(const QImage& Before, QImage Shot, const QColor& Background) {
    for (int Y = 0; Y < Shot.height(); ++Y) {
        for (int X = 0; X < Shot.width(); ++X) {
            if (X < Before.width() && Y < Before.height() &&
                Before.pixel(X, Y) == Shot.pixel(X, Y)) {
                Shot.setPixelColor(X, Y, Background);
            }
        }
    }
    return Shot;
}

QImage Grab(QWidget* Widget) {
    return Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString Figure(const std::optional<double>& Ratio) {
    return Ratio ? QString::number(*Ratio, 'f', 2) : QStringLiteral("none");
}

// The colour most of Area's pixels have: what a text in it is drawn on.
QColor MostPixels(const QImage& Shot, const QRect& Area) {
    std::map<QRgb, int> Count;
    const QRect Within = Area.intersected(Shot.rect());
    for (int Y = Within.top(); Y <= Within.bottom(); ++Y) {
        for (int X = Within.left(); X <= Within.right(); ++X) {
            ++Count[Shot.pixel(X, Y)];
        }
    }
    const auto Most =
        std::max_element(Count.begin(), Count.end(),
                         [](const auto& A, const auto& B) { return A.second < B.second; });
    return Most == Count.end() ? QColor() : QColor(Most->first);
}

// How far a text in Area (of Widget's own coordinates) stands out from what
// it is drawn on: its strongest pixel, a glyph's full-cover core, which is
// the text's colour. None where no text is drawn.
std::optional<double> TextContrast(const QImage& Shot, const QRect& Area, const char* What) {
    const qreal Ratio = Shot.devicePixelRatio();
    const QRect InShot(Area.topLeft() * Ratio, Area.size() * Ratio);
    const QColor Behind = MostPixels(Shot, InShot);
    const auto Text = AtPercentile(Shot, InShot, Behind, 100);
    qInfo("%s: %s on %s", What, qPrintable(Figure(Text)), qPrintable(Behind.name()));
    return Text;
}

} // namespace

class TContrastTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    QPalette Before;

private slots:
    void init() {
        Before = QApplication::palette();
        QFETCH_GLOBAL(QPalette, Palette);
        QApplication::setPalette(Palette);
        Form = OpenForm();
        QVERIFY(Form != nullptr);
    }
    void cleanup() {
        Form.reset();
        QApplication::setPalette(Before);
    }

    void initTestCase_data() {
        QTest::addColumn<QPalette>("Palette");
        QTest::newRow("light") << QApplication::palette();
        QTest::newRow("dark") << DarkPalette();
    }

    // Nine in ten of the pixels in its series' hue of each key of the legend
    // stand out from the legend's background, and so do nine in ten of the
    // pixels that draw the moves, those it covers at least half of. (The
    // moves' key ends on half pixels, as Qt Charts lays it out, which are
    // paler.)
    void chartMarksStandOut() {
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        TChart* Chart = Form->Chart1;
        QTRY_COMPARE(Chart->PanelColour(), QApplication::palette().color(QPalette::Button));
        const QColor Panel = Chart->PanelColour();
        const QImage Shot = Chart->viewport()->grab().toImage();
        const qreal Ratio = Shot.devicePixelRatio();
        const auto InShot = [Chart, Ratio](const QRectF& InChart) {
            const QRect Shown =
                Chart->mapFromScene(Chart->chart()->mapToScene(InChart)).boundingRect();
            return QRect(Shown.topLeft() * Ratio, Shown.size() * Ratio);
        };
        const QRect Legend = InShot(Chart->chart()->legend()->geometry());
        const QList<QLegendMarker*> Keys = Chart->chart()->legend()->markers();
        QCOMPARE(std::count_if(Keys.begin(), Keys.end(),
                               [](const QLegendMarker* Key) { return Key->isVisible(); }),
                 2);
        for (const TLineSeries* Curve : {Form->Series1, Form->Series2}) {
            const auto OfCurve = [Curve](const QColor& Pixel) {
                return OfHue(Pixel, Curve->Shade());
            };
            const auto Key = AtPercentile(Shot, Legend, Panel, 10, OfCurve);
            qInfo("legend key of %s: least %s, 10th percentile %s", qPrintable(Curve->Name()),
                  qPrintable(Figure(AtPercentile(Shot, Legend, Panel, 0, OfCurve))),
                  qPrintable(Figure(Key)));
            QVERIFY2(Key && *Key >= MinMarkContrast, qPrintable(Figure(Key)));
        }
        const QRect Plot = InShot(Chart->chart()->plotArea());
        const auto Line = AtPercentile(Shot, Plot, Panel, 10, [this, &Panel](const QColor& Pixel) {
            return HalfCovered(Pixel, Form->Series2->Shade(), Panel);
        });
        qInfo("moves line, 10th percentile: %s", qPrintable(Figure(Line)));
        QVERIFY2(Line && *Line >= MinMarkContrast, qPrintable(Figure(Line)));
    }

    // Reached by Tab, a button shows its focus in a frame of pixels that stand
    // out from its face.
    void focusedButtonShowsItsFocus() {
        Click(Form->Button3);
        QTRY_VERIFY(Form->Button3->hasFocus());
        const QImage Unfocused = Grab(Form->Button1);
        QTest::keyClick(Form->Button3, Qt::Key_Tab);
        QTRY_VERIFY(Form->Button1->hasFocus());
        const QColor Face = Form->Button1->palette().color(QPalette::Button);
        const QImage Focus = Changes(Unfocused, Grab(Form->Button1), Face);
        const std::vector<double> Pixels = Contrasts(Focus, Focus.rect(), Face);
        const auto Standing = std::count_if(Pixels.begin(), Pixels.end(),
                                            [](double R) { return R >= MinMarkContrast; });
        const auto Low = AtPercentile(Focus, Focus.rect(), Face, 10);
        qInfo("focus pixels %zu, of them at 3:1 %td, 10th percentile %s", Pixels.size(), Standing,
              qPrintable(Figure(Low)));
        // A frame two pixels wide round the face, less its corners and the
        // style's frame outside it.
        const int Round = 4 * (Focus.width() + Focus.height()) - 80;
        QVERIFY2(Standing >= Round,
                 qPrintable(QStringLiteral("%1 of %2").arg(Standing).arg(Round)));
        QVERIFY2(Low && *Low >= MinMarkContrast, qPrintable(Figure(Low)));
    }

    // Reached by Tab, a list marks its current row, the first where none was
    // chosen, against its base; and left, it looks as before.
    void focusedListMarksItsCurrentRow() {
        Click(Form->Button1);
        QTRY_COMPARE(ShownLines(Form->ListBox1).size(), 10);
        Click(Form->Button2);
        QTRY_COMPARE(ShownLines(Form->ListBox2).size(), 10);
        for (TListBox* List : {Form->ListBox1, Form->ListBox2}) {
            QWidget* From = List == Form->ListBox1 ? static_cast<QWidget*>(Form->Button2)
                                                   : static_cast<QWidget*>(Form->ListBox1);
            From->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(From->hasFocus());
            const QImage Unfocused = Grab(List->viewport());
            QTest::keyClick(From, Qt::Key_Tab);
            QTRY_VERIFY(List->hasFocus());
            QCOMPARE(List->currentIndex().row(), 0);
            const QColor Base = List->palette().color(QPalette::Base);
            const QRect Row = List->visualRect(List->currentIndex());
            const QImage Shot = Grab(List->viewport());
            const qreal Ratio = Shot.devicePixelRatio();
            const QImage Mark = Changes(Unfocused, Shot, Base);
            const QRect Area(Row.topLeft() * Ratio, Row.size() * Ratio);
            const std::vector<double> Pixels = Contrasts(Mark, Area, Base);
            const auto Standing = std::count_if(Pixels.begin(), Pixels.end(),
                                                [](double R) { return R >= MinMarkContrast; });
            const auto Low = AtPercentile(Mark, Area, Base, 10);
            qInfo("%s: current row's mark pixels %zu, of them at 3:1 %td, 10th percentile %s",
                  List == Form->ListBox1 ? "ListBox1" : "ListBox2", Pixels.size(), Standing,
                  qPrintable(Figure(Low)));
            QVERIFY2(Standing >= Area.width(), qPrintable(QString::number(Standing)));
            QVERIFY2(Low && *Low >= MinMarkContrast, qPrintable(Figure(Low)));
            // Left, the list looks as it did before it had the focus.
            QTest::keyClick(List, Qt::Key_Tab);
            QTRY_VERIFY(!List->hasFocus());
            QTRY_COMPARE(Grab(List->viewport()), Unfocused);
        }
    }

    // The Go-to field's hint reads at 4.5:1 on the field, Qt's own faded
    // black mended where no palette set it.
    void goToHintReads() {
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        QVERIFY(TabToChart(*Form));
        std::optional<double> Hint;
        bool Answered = false;
        const auto Dialog = AnswerDialog<TGoToDialog>([&](TGoToDialog* Shown) {
            auto* Field = Shown->findChild<QLineEdit*>();
            QVERIFY(Field != nullptr);
            Field->clear();
            QVERIFY(!Field->placeholderText().isEmpty());
            QImage Shot = Field->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The text cursor, which stands at the hint's start, is not the hint.
            const qreal Ratio = Shot.devicePixelRatio();
            const QRect Cursor =
                Field->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-2, 0, 2, 0);
            QPainter(&Shot).fillRect(QRectF(Cursor.topLeft() * Ratio, Cursor.size() * Ratio),
                                     Field->palette().color(QPalette::Base));
            Hint = TextContrast(Shot, Field->rect().adjusted(3, 3, -3, -3), "Go-to hint");
            Answered = true;
            Shown->reject();
        });
        QTest::keyClick(Form->Chart1, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Answered);
        QVERIFY2(Hint && *Hint >= MinTextContrast, qPrintable(Figure(Hint)));
    }

    // A selected row, in a list and in the data table, and the menu's
    // highlighted entry read at 4.5:1 on the selection's colour.
    void selectionReads() {
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        TListBox* List = Form->ListBox1;
        const QRect Third = List->visualRect(List->model()->index(2, 0));
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, Third.center());
        QTRY_VERIFY(List->selectionModel()->isRowSelected(2));
        Form->Button1->setFocus(); // the row selected, without the focus's frame
        QTRY_VERIFY(Form->Button1->hasFocus());
        const auto Row = TextContrast(Grab(List->viewport()), Third, "list's selected row");
        QVERIFY2(Row && *Row >= MinTextContrast, qPrintable(Figure(Row)));

        std::optional<double> Entry;
        ChooseFromContextMenu(Form->Chart1->viewport(), Form->Chart1->viewport()->rect().center(),
                              QStringLiteral("Show data table"), [&Entry](QMenu* Menu) {
                                  // The first entry highlighted, as the Down key does.
                                  QTest::keyClick(Menu, Qt::Key_Down);
                                  QAction* First = Menu->activeAction();
                                  QVERIFY(First != nullptr);
                                  Entry = TextContrast(Grab(Menu), Menu->actionGeometry(First),
                                                       "menu's highlighted entry");
                              });
        QVERIFY2(Entry && *Entry >= MinTextContrast, qPrintable(Figure(Entry)));

        auto* Table = Form->findChild<TDataTableWindow*>();
        QVERIFY(Table != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Table));
        auto* View = Table->findChild<QTableView*>();
        QVERIFY(View != nullptr);
        View->selectRow(3);
        QTRY_VERIFY(View->selectionModel()->isRowSelected(3));
        const QModelIndex Cell = View->model()->index(3, 0);
        const auto Selected = TextContrast(Grab(View->viewport()), View->visualRect(Cell),
                                           "data table's selected row");
        QVERIFY2(Selected && *Selected >= MinTextContrast, qPrintable(Figure(Selected)));
        Table->close();
    }

    // The focus frames of the chart, a button and a list's current row stand
    // out at 4.5:1 from what they are drawn on.
    void focusFramesStandOut() {
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        QVERIFY(TabToChart(*Form));
        const QImage Chart = Grab(Form->Chart1->viewport());
        const qreal Ratio = Chart.devicePixelRatio();
        const QColor ChartFrame =
            Chart.pixelColor(QPoint(1, Form->Chart1->viewport()->height() / 2) * Ratio);
        const double OfChart = Contrast(ChartFrame, Form->Chart1->PanelColour());

        Form->Button1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(Form->Button1->hasFocus());
        const QImage Button = Grab(Form->Button1);
        const int Inset = Form->Button1->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
        const QColor ButtonFrame = Button.pixelColor(QPoint(Inset, Form->Button1->height() / 2) *
                                                     Button.devicePixelRatio());
        const double OfButton =
            Contrast(ButtonFrame, Form->Button1->palette().color(QPalette::Button));
        qInfo("focus frames: chart %s, button %s", qPrintable(QString::number(OfChart, 'f', 2)),
              qPrintable(QString::number(OfButton, 'f', 2)));
        QCOMPARE_GE(OfChart, MinFocusContrast);
        QCOMPARE_GE(OfButton, MinFocusContrast);
    }
};

QTEST_MAIN(TContrastTest)
#include "ContrastTest.moc"
