// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader has to see stands out at 3:1, pixel by pixel, in the window's
// light and dark palettes: the legend's keys, the moves line, a focused
// button's focus and a focused list's current row.
#include "ChartColours.h"
#include "DarkPalette.h"
#include "FormDriver.h"
#include "PixelContrast.h"

#include <QApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace FormDriver;
using namespace PixelContrast;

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
};

QTEST_MAIN(TContrastTest)
#include "ContrastTest.moc"
