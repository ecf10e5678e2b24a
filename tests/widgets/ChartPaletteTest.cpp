// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bare chart in the window's palette, light or dark: its panel, texts,
// marker, focus outline and curves.
#include "BareChart.h"
#include "ChartDriver.h"
#include "ColourContrast.h"
#include "DarkPalette.h"

#include <QApplication>
#include <QLegend>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

using namespace ChartDriver;

namespace {

// Whether Pixel is of the hue Of (within 25 degrees), strongly coloured: a
// curve's own pixel, not a blend of both or of the grid.
bool OfHue(const QColor& Pixel, const QColor& Of) {
    const int Apart = std::abs(Pixel.hsvHue() - Of.hsvHue());
    return Pixel.hsvSaturation() > 80 && Pixel.value() > 60 && std::min(Apart, 360 - Apart) <= 25;
}

// Whether Pixel is Colour itself, or near it: drawn in it at full strength,
// not a curve's edge blended with what lies beside it.
bool Near(const QColor& Pixel, const QColor& Colour) {
    return std::abs(Pixel.red() - Colour.red()) <= 48 &&
           std::abs(Pixel.green() - Colour.green()) <= 48 &&
           std::abs(Pixel.blue() - Colour.blue()) <= 48;
}

} // namespace

class TChartPaletteTest : public QObject, private TBareChartSuite {
    Q_OBJECT

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    // Switched to a dark palette while it runs, the chart goes dark with the
    // window: its panel, its texts, and a marker and focus outline that stand
    // out from the plot; and back again.
    void chartFollowsTheWindowsPalette() {
        SweepTo(50);
        QVERIFY(Bare->Focus());
        Bare->Chart->SetMarker(Bare->Moves, 49); // as the read-out's End puts it: on the last n
        const QPalette Light = QApplication::palette();
        const QPalette Dark = DarkPalette();
        const QPoint Marker = At(Bare->Moves->Point(49));
        for (const QPalette& Palette : {Dark, Light}) {
            QApplication::setPalette(Palette);
            QTRY_COMPARE(Bare->Chart->palette().color(QPalette::Button),
                         Palette.color(QPalette::Button));
            const QImage Shot = Bare->Chart->viewport()->grab().toImage();
            const qreal Ratio = Shot.devicePixelRatio();
            const QColor Panel = Shot.pixelColor(QPoint(8, 8) * Ratio);
            QCOMPARE(Panel, Palette.color(QPalette::Button));
            QCOMPARE(Bare->Chart->AxisX()->labelsColor(), Palette.color(QPalette::WindowText));
            QCOMPARE(Bare->Chart->chart()->legend()->labelColor(),
                     Palette.color(QPalette::WindowText));
            const QColor Outline =
                Shot.pixelColor(QPoint(1, Bare->Chart->viewport()->height() / 2) * Ratio);
            QVERIFY2(Contrast(Outline, Panel) >= 3.0, qPrintable(Outline.name()));
            int Standing = 0; // marker pixels that stand out from the plot by 3:1
            for (int Dy = -6; Dy <= 6; ++Dy) {
                for (int Dx = -6; Dx <= 6; ++Dx) {
                    const QColor Pixel = Shot.pixelColor((Marker + QPoint(Dx, Dy)) * Ratio);
                    Standing += Contrast(Pixel, Panel) >= 3.0 ? 1 : 0;
                }
            }
            QVERIFY2(Standing > 5, qPrintable(QString::number(Standing)));
        }
    }

    // The curves lie about a pixel apart, and a reader may not tell red from
    // green: in a light and a dark palette, each keeps 3:1 against the panel
    // in a shade of its own hue (its own colour where that stands out), both
    // show where they overlap, and the legend tells them apart by their lines.
    void curvesDifferByMoreThanColour_data() {
        QTest::addColumn<QPalette>("Palette");
        QTest::addColumn<bool>("MovesInOwnColour"); // the reference keeps its own in both
        QTest::newRow("light") << QApplication::palette() << true;
        QTest::newRow("dark") << DarkPalette() << false;
    }

    void curvesDifferByMoreThanColour() {
        QFETCH(QPalette, Palette);
        QFETCH(bool, MovesInOwnColour);
        const QPalette Before = QApplication::palette();
        const auto Restore = qScopeGuard([&Before] { QApplication::setPalette(Before); });
        QApplication::setPalette(Palette);
        SweepTo(300);
        QTRY_COMPARE(Bare->Chart->PanelColour(), Palette.color(QPalette::Button));
        const QColor Panel = Bare->Chart->PanelColour();
        for (const TLineSeries* Curve : {Bare->Reference, Bare->Moves}) {
            const QColor Shade = Curve->Shade();
            QVERIFY2(Contrast(Shade, Panel) >= 3.0, qPrintable(Shade.name()));
            QCOMPARE(Shade.hslHue(), Curve->Colour().hslHue());
            QCOMPARE(Shade == Curve->Colour(), Curve == Bare->Reference || MovesInOwnColour);
        }

        const QImage Shot = Bare->Chart->viewport()->grab().toImage();
        const qreal Ratio = Shot.devicePixelRatio();
        // From n = 232 to 256 the curves are less than half a pixel apart
        // (they meet at 256): in each column there, look a few pixels about
        // the reference curve.
        const std::map<int, int> Columns = ReferenceColumns(Bare->Chart, Bare->Reference, 232, 256);
        int WithReference = 0;
        int WithMoves = 0;
        for (const auto& [X, Y] : Columns) {
            bool Reference = false;
            bool Moves = false;
            for (int Dy = -4; Dy <= 4; ++Dy) {
                const QColor Pixel = Shot.pixelColor(QPoint(X, Y + Dy) * Ratio);
                Reference = Reference || Near(Pixel, Bare->Reference->Shade());
                Moves = Moves || OfHue(Pixel, Bare->Moves->Shade());
            }
            WithReference += Reference ? 1 : 0;
            WithMoves += Moves ? 1 : 0;
        }
        const auto Share = [&Columns](int Count) {
            return static_cast<double>(Count) / static_cast<double>(Columns.size());
        };
        // The reference's dashes are drawn over the moves' line, which shows
        // between them (3 pixels in 8).
        QVERIFY2(Share(WithReference) >= 0.5, qPrintable(QString::number(Share(WithReference))));
        qInfo("columns with the reference at full strength %.2f, with the moves' hue %.2f",
              Share(WithReference), Share(WithMoves));
        QVERIFY2(Share(WithMoves) >= 0.3, qPrintable(QString::number(Share(WithMoves))));

        // The legend's lines: the reference's is half as thick again at the
        // least (twice the width, whose anti-aliased rows count for both).
        const QRect Legend = Bare->Chart
                                 ->mapFromScene(Bare->Chart->chart()->mapToScene(
                                     Bare->Chart->chart()->legend()->geometry()))
                                 .boundingRect();
        const auto RowsOf = [&](const QColor& Hue) {
            std::set<int> Rows;
            for (int Y = Legend.top(); Y <= Legend.bottom(); ++Y) {
                for (int X = Legend.left(); X <= Legend.right(); ++X) {
                    if (OfHue(Shot.pixelColor(QPoint(X, Y) * Ratio), Hue)) {
                        Rows.insert(Y);
                    }
                }
            }
            return static_cast<int>(Rows.size());
        };
        const int ReferenceRows = RowsOf(Bare->Reference->Shade());
        const int MovesRows = RowsOf(Bare->Moves->Shade());
        QVERIFY2(MovesRows >= 1 && 2 * ReferenceRows >= 3 * MovesRows,
                 qPrintable(QStringLiteral("%1 against %2").arg(ReferenceRows).arg(MovesRows)));
    }
};

QTEST_MAIN(TChartPaletteTest)
#include "ChartPaletteTest.moc"
