// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where a read-out goes, as geometry alone: a plot of 400 x 200 at (100, 50)
// in a chart of 500 x 300 at (50, 20), in a window of 1000 x 700.
#include "ReadoutPlace.h"

#include <QTest>

// Checks the rectangle PlaceReadout returns for a box of a given size, from free corners of the
// plot, through boxes that fit only outside the chart, to one that must cover part of the line.
// Each row's values pass through QTest's columns into a fresh scene, so no row depends on another.
// The metatype lets a column hold a list of points.
Q_DECLARE_METATYPE(QList<QPointF>)

class TReadoutPlaceTest : public QObject {
    Q_OBJECT

    static constexpr QRectF Plot{100, 50, 400, 200};
    static constexpr QRectF Chart{50, 20, 500, 300};

private slots:
    void placesAwayFromTheLines_data() {
        QTest::addColumn<QList<QPointF>>("Line"); // in pixels
        QTest::addColumn<QSizeF>("Size");
        QTest::addColumn<QRectF>("Room");
        QTest::addColumn<QRectF>("Expected");
        const QRectF Window(0, 0, 1000, 700);
        const QSizeF Small(100, 50);
        const double Inset = 8.0; // the clearance, from the plot's edges
        QTest::newRow("nothing drawn: the top right")
            << QList<QPointF>{} << Small << Window
            << QRectF(QPointF(500 - Inset - 100, 50 + Inset), Small);
        QTest::newRow("a rising line: the top left, as far as the bottom right")
            << QList<QPointF>{{100, 250}, {500, 50}} << Small << Window
            << QRectF(QPointF(100 + Inset, 50 + Inset), Small);
        QTest::newRow("half a rising line, as a replay draws it: the top right")
            << QList<QPointF>{{100, 250}, {300, 150}} << Small << Window
            << QRectF(QPointF(500 - Inset - 100, 50 + Inset), Small);
        // Both ends of the line lie outside the top right box (x 392 to 492, y 58 to 108), yet it
        // crosses the box from about y 84 to y 62, so a test of the points alone would miss it.
        QTest::newRow("one long segment through the top right: not there")
            << QList<QPointF>{{100, 150}, {500, 60}} << Small << Window
            << QRectF(QPointF(500 - Inset - 100, 250 - Inset - 50), Small);
        // The line leaves 100 pixels above it and 100 below it in the plot, too few for a height
        // of 120.
        QTest::newRow("a line across the middle, a tall read-out: below the chart")
            << QList<QPointF>{{100, 150}, {500, 150}} << QSizeF(100, 120) << Window
            << QRectF(QPointF(100, 320 + 2), QSizeF(100, 120));
        // Below, the box would end at 322 + 120 = 442, past the room's 400; on the right it ends
        // at 552 + 100 = 652, within 700.
        QTest::newRow("no room below: right of the chart")
            << QList<QPointF>{{100, 150}, {500, 150}} << QSizeF(100, 120) << QRectF(0, 0, 700, 400)
            << QRectF(QPointF(550 + 2, 50), QSizeF(100, 120));
        QTest::newRow("no room beside: in the plot, over the least")
            << QList<QPointF>{{100, 150}, {500, 150}, {500, 100}} << QSizeF(100, 120)
            << QRectF(0, 0, 560, 330) << QRectF(QPointF(100, 50), QSizeF(100, 120));
    }
    void placesAwayFromTheLines() {
        QFETCH(QList<QPointF>, Line);
        QFETCH(QSizeF, Size);
        QFETCH(QRectF, Room);
        QFETCH(QRectF, Expected);
        TReadoutScene Scene;
        Scene.Plot = Plot;
        Scene.Chart = Chart;
        Scene.Room = Room;
        Scene.Lines.push_back({Line, QTransform()});
        // The expected rectangles are built from the same 8 (Inset) and 2, so these values change
        // together with the rows.
        Scene.Clearance = 8.0;
        Scene.Gap = 2.0;
        QCOMPARE(PlaceReadout(Scene, Size), Expected);
    }
};

QTEST_APPLESS_MAIN(TReadoutPlaceTest)
#include "ReadoutPlaceTest.moc"
