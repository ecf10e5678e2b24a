// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The growth chart's two curves as eyes without the red or the green cone
// see them, in the light and the dark palette: apart in colour, each
// standing out from the plot, and the dashes showing where the lines meet.
#include "ChartDriver.h"
#include "ColourContrast.h"
#include "DarkPalette.h"
#include "GrowthChartFixture.h"
#include "GrowthCurves.h"

#include <QApplication>
#include <QLegend>
#include <QScopeGuard>
#include <QTest>

#include <array>
#include <cmath>
#include <map>

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
constexpr TMatrix Protanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr TMatrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};

double Linear(double Encoded) {
    return Encoded <= 0.04045 ? Encoded / 12.92 : std::pow((Encoded + 0.055) / 1.055, 2.4);
}

// Colour's linear RGB, through Vision where one is given.
std::array<double, 3> LinearRgb(const QColor& Colour, const TMatrix* Vision) {
    const std::array<double, 3> Rgb{Linear(Colour.redF()), Linear(Colour.greenF()),
                                    Linear(Colour.blueF())};
    if (Vision == nullptr) {
        return Rgb;
    }
    std::array<double, 3> Seen{};
    for (std::size_t Row = 0; Row < 3; ++Row) {
        for (std::size_t K = 0; K < 3; ++K) {
            Seen.at(Row) += Vision->at(Row).at(K) * Rgb.at(K);
        }
        Seen.at(Row) = std::clamp(Seen.at(Row), 0.0, 1.0);
    }
    return Seen;
}

// CIE L*a*b* (D65) of linear sRGB.
std::array<double, 3> Lab(const std::array<double, 3>& Rgb) {
    const auto [R, G, B] = Rgb;
    const double X = (0.4124564 * R + 0.3575761 * G + 0.1804375 * B) / 0.95047;
    const double Y = 0.2126729 * R + 0.7151522 * G + 0.0721750 * B;
    const double Z = (0.0193339 * R + 0.1191920 * G + 0.9503041 * B) / 1.08883;
    const auto F = [](double T) {
        return T > 216.0 / 24389.0 ? std::cbrt(T) : (24389.0 / 27.0 * T + 16.0) / 116.0;
    };
    return {116.0 * F(Y) - 16.0, 500.0 * (F(X) - F(Y)), 200.0 * (F(Y) - F(Z))};
}

// CIE 1976 colour difference of A and B as an eye of Vision sees them (a
// full-colour eye where none).
double DeltaE76(const QColor& A, const QColor& B, const TMatrix* Vision) {
    const auto One = Lab(LinearRgb(A, Vision));
    const auto Other = Lab(LinearRgb(B, Vision));
    return std::hypot(One[0] - Other[0], One[1] - Other[1], One[2] - Other[2]);
}

// The application in Palette until what it returns goes.
auto InPalette(const QPalette& Palette) {
    auto Restore =
        qScopeGuard([Before = QApplication::palette()] { QApplication::setPalette(Before); });
    QApplication::setPalette(Palette);
    return Restore;
}

// Whether Pixel is near Colour: drawn in it at full strength.
bool Near(const QColor& Pixel, const QColor& Colour) {
    return std::abs(Pixel.red() - Colour.red()) <= 40 &&
           std::abs(Pixel.green() - Colour.green()) <= 40 &&
           std::abs(Pixel.blue() - Colour.blue()) <= 40;
}

} // namespace

class TCurveColoursTest : public QObject {
    Q_OBJECT

private slots:
    void apartForEveryEye_data() {
        QTest::addColumn<QPalette>("Palette");
        QTest::newRow("light") << QApplication::palette();
        QTest::newRow("dark") << DarkPalette();
    }

    // Under protanopia and deuteranopia the curves as drawn differ by a ΔE76
    // of 20 at least; each still reads as red and as green, and stands out
    // from the plot's panel by 3:1.
    void apartForEveryEye() {
        QFETCH(QPalette, Palette);
        const auto Restore = InPalette(Palette);
        TGrowthChartFixture Fixture;
        QCOMPARE(Fixture.Reference->Colour(), ReferenceCurveColour());
        QCOMPARE(Fixture.Moves->Colour(), MovesCurveColour());
        QTRY_COMPARE(Fixture.Chart->PanelColour(), Palette.color(QPalette::Button));
        const QColor Panel = Fixture.Chart->PanelColour();
        const QColor Red = Fixture.Reference->Shade();
        const QColor Green = Fixture.Moves->Shade();
        for (const auto& [Vision, Name] : std::array<std::pair<const TMatrix*, const char*>, 3>{
                 {{nullptr, "full colour"},
                  {&Protanopia, "protanopia"},
                  {&Deuteranopia, "deuteranopia"}}}) {
            const double Apart = DeltaE76(Red, Green, Vision);
            qInfo("%s: %s against %s, delta E %.1f", Name, qPrintable(Red.name()),
                  qPrintable(Green.name()), Apart);
            QVERIFY2(Apart >= 20.0, Name);
        }
        // Red to orange-red, and green to bluish green.
        QVERIFY2(Red.hsvHue() >= 0 && Red.hsvHue() <= 30, qPrintable(Red.name()));
        QVERIFY2(Green.hsvHue() >= 100 && Green.hsvHue() <= 170, qPrintable(Green.name()));
        for (const QColor& Shade : {Red, Green}) {
            QVERIFY2(Contrast(Shade, Panel) >= 3.0, qPrintable(Shade.name()));
        }
    }

    // Where the curves lie on each other (they meet at n = 256, and are less
    // than half a pixel apart from 232 on), the reference's dashes are drawn
    // over the solid line: most columns there show the dashes in their own
    // colour, and the solid line shows between them.
    void dashesShowWhereTheCurvesMeet_data() { apartForEveryEye_data(); }
    void dashesShowWhereTheCurvesMeet() {
        QFETCH(QPalette, Palette);
        const auto Restore = InPalette(Palette);
        TGrowthChartFixture Fixture;
        QVERIFY(Fixture.Shown());
        Fixture.SweepTo(300);
        QVERIFY(ChartDriver::FittedTo(Fixture.Chart, 300));
        QTRY_COMPARE(Fixture.Chart->PanelColour(), Palette.color(QPalette::Button));
        const QImage Shot = Fixture.Chart->viewport()->grab().toImage();
        const qreal Ratio = Shot.devicePixelRatio();
        const std::map<int, int> Columns =
            ChartDriver::ReferenceColumns(Fixture.Chart, Fixture.Reference, 232, 256);
        int Dashed = 0;
        int Solid = 0;
        for (const auto& [X, Y] : Columns) {
            bool Reference = false;
            bool Moves = false;
            for (int Dy = -1; Dy <= 1; ++Dy) {
                const QColor Pixel = Shot.pixelColor(QPoint(X, Y + Dy) * Ratio);
                Reference = Reference || Near(Pixel, Fixture.Reference->Shade());
                Moves = Moves || Near(Pixel, Fixture.Moves->Shade());
            }
            Dashed += Reference ? 1 : 0;
            Solid += Moves ? 1 : 0;
        }
        const auto Columned = static_cast<double>(Columns.size());
        qInfo("columns on the line with the dashes %.2f, with the solid line %.2f",
              Dashed / Columned, Solid / Columned);
        QVERIFY2(Dashed / Columned >= 0.5, qPrintable(QString::number(Dashed / Columned)));
        QVERIFY2(Solid / Columned >= 0.2, qPrintable(QString::number(Solid / Columned)));
    }

    // The legend's key of the dashed curve shows it dashed: at least two
    // dashes, runs of its colour with the panel between them, on one row.
    void legendKeyShowsDashes() {
        TGrowthChartFixture Fixture;
        QVERIFY(Fixture.Shown());
        Fixture.SweepTo(20);
        QVERIFY(ChartDriver::FittedTo(Fixture.Chart, 20));
        const QImage Shot = Fixture.Chart->viewport()->grab().toImage();
        const qreal Ratio = Shot.devicePixelRatio();
        const QRect Legend = Fixture.Chart
                                 ->mapFromScene(Fixture.Chart->chart()->mapToScene(
                                     Fixture.Chart->chart()->legend()->geometry()))
                                 .boundingRect();
        int MostDashes = 0;
        for (int Y = Legend.top(); Y <= Legend.bottom(); ++Y) {
            int Dashes = 0;
            bool InDash = false;
            for (int X = Legend.left(); X <= Legend.right(); ++X) {
                const bool Of =
                    Near(Shot.pixelColor(QPoint(X, Y) * Ratio), Fixture.Reference->Shade());
                Dashes += Of && !InDash ? 1 : 0;
                InDash = Of;
            }
            MostDashes = std::max(MostDashes, Dashes);
        }
        QVERIFY2(MostDashes >= 2, qPrintable(QString::number(MostDashes)));
    }
};

QTEST_MAIN(TCurveColoursTest)
#include "CurveColoursTest.moc"
