// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bare chart's navigation: the fitted view, on the scales its series are
// drawn in, the rubber band, the wheel, the middle button's pan, and the
// bounds they all keep to.
#include "BareChart.h"
#include "ChartDriver.h"

#include <QApplication>
#include <QRubberBand>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using namespace ChartDriver;

class TChartNavigationTest : public QObject, private TBareChartSuite {
    Q_OBJECT

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    // Once a frame has passed, the chart draws every point added before it,
    // whether or not the axes had to move for them.
    void chartDrawsThePointsAtTheNextFrame() {
        SweepTo(300);
        const auto Drawn = [this](const QPointF& Value) {
            const QImage Shot = Bare->Chart->viewport()->grab().toImage();
            const QPoint Where = At(Value) * Shot.devicePixelRatio();
            const QColor Panel = Bare->Chart->PanelColour();
            for (int Dy = -2; Dy <= 2; ++Dy) {
                for (int Dx = -2; Dx <= 2; ++Dx) {
                    if (Shot.pixelColor(Where + QPoint(Dx, Dy)) != Panel) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(Drawn(Bare->Moves->Points().back()));
        // A spike well inside the axes as they stand.
        const QPointF Spike(170.5, 2200);
        QVERIFY(!Drawn(Spike));
        const QSignalSpy Frames(Bare->Moves, &TLineSeries::Shown);
        Bare->Moves->AddXY(Spike.x(), Spike.y());
        QTRY_VERIFY(Frames.count() > 0);
        QCOMPARE(Shown(Bare->Chart), QRectF(0, 0, 300, 2500));
        QVERIFY(Drawn(Spike));
        // A point beyond them: the axes grow, and the point shows within them.
        const QPointF Beyond(330, 2900);
        const auto Before = Frames.count();
        Bare->Moves->AddXY(Beyond.x(), Beyond.y());
        QTRY_VERIFY(Frames.count() > Before);
        QCOMPARE(Shown(Bare->Chart), QRectF(0, 0, 350, 3000));
        QVERIFY(Drawn(Beyond));
    }

    // The wheel zooms about the pointer, the middle button drags the view, and
    // a right click opens the menu without zooming out.
    void wheelZoomsMiddleButtonPansRightClickKeeps() {
        SweepTo(300);
        QWidget* Viewport = Bare->Chart->viewport();
        const QPointF Pointer = At({100, 1000});
        QWheelEvent Wheel(Pointer, Viewport->mapToGlobal(Pointer), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport, &Wheel);
        // 0..300 zoomed about n = 100 keeps 100 where it was.
        const QRectF View = Shown(Bare->Chart);
        QVERIFY2(std::abs(View.width() - 300 / TChart::WheelZoom) < 1 &&
                     std::abs(View.left() - (100 - 100 / TChart::WheelZoom)) < 1,
                 qPrintable(QStringLiteral("%1 + %2").arg(View.left()).arg(View.width())));

        // Dragged leftwards, towards higher n, within the fitted view.
        QTest::mousePress(Viewport, Qt::MiddleButton, Qt::NoModifier, At({150, 1000}));
        QTest::mouseMove(Viewport, At({120, 1000}));
        QTest::mouseRelease(Viewport, Qt::MiddleButton, Qt::NoModifier, At({120, 1000}));
        const QRectF Panned = Shown(Bare->Chart);
        QVERIFY2(std::abs(Panned.left() - (View.left() + 30)) < 1,
                 qPrintable(QString::number(Panned.left())));
        QCOMPARE(Panned.width(), View.width());

        QTest::mouseClick(Viewport, Qt::RightButton, Qt::NoModifier, At({100, 1000}));
        QCOMPARE(Shown(Bare->Chart), Panned);
        const auto Menu = ChooseFromContextMenu(Viewport, At({100, 1000}), {});
        QVERIFY(Menu.at(QStringLiteral("Reset zoom")));
    }

    // However far the wheel turns or the view is dragged, it stays within the
    // fitted view (no negative n or moves) and no narrower than its labels can
    // tell apart; out and back in by the same notches returns the same view.
    void viewStaysWithinItsBounds() {
        SweepTo(300);
        const QRectF Fitted(0, 0, 300, 2500);
        QWidget* Viewport = Bare->Chart->viewport();
        const QPointF Pointer = At({150, 1000});
        const auto Turn = [&](int Notches) {
            for (int K = 0; K < std::abs(Notches); ++K) {
                QWheelEvent Wheel(Pointer, Viewport->mapToGlobal(Pointer), {},
                                  QPoint(0, Notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(Viewport, &Wheel);
            }
        };
        const auto Inside = [&Fitted](const QRectF& View) {
            return View.left() >= Fitted.left() && View.top() >= Fitted.top() &&
                   View.right() <= Fitted.right() && View.bottom() <= Fitted.bottom();
        };
        Turn(-40);
        QCOMPARE(Shown(Bare->Chart), Fitted);
        QVERIFY(!Bare->Chart->Zoomed());

        Turn(100);
        const QRectF Deep = Shown(Bare->Chart);
        QVERIFY(Inside(Deep));
        QVERIFY2(Deep.width() >= TChart::MinWholeSpan - 1e-9,
                 qPrintable(QString::number(Deep.width())));
        const QValueAxis* Y = Bare->Chart->AxisY();
        QVERIFY(QString::asprintf("%.10g", Y->min()) !=
                QString::asprintf("%.10g", Y->min() + Y->tickInterval()));

        Bare->Chart->ResetZoom();
        Turn(5);
        const QRectF Five = Shown(Bare->Chart);
        Turn(-3);
        Turn(3);
        const QRectF Back = Shown(Bare->Chart);
        QVERIFY2(qFuzzyCompare(Back.left(), Five.left()) &&
                     qFuzzyCompare(Back.right(), Five.right()) &&
                     qFuzzyCompare(Back.top(), Five.top()) &&
                     qFuzzyCompare(Back.bottom(), Five.bottom()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(Back.left())
                                .arg(Back.top())
                                .arg(Back.width())
                                .arg(Back.height())));

        // Dragged far past the origin, and far past the other corner.
        for (const QPoint& To : {QPoint(3000, -3000), QPoint(-3000, 3000)}) {
            QTest::mousePress(Viewport, Qt::MiddleButton, Qt::NoModifier, Pointer.toPoint());
            QTest::mouseMove(Viewport, To);
            QTest::mouseRelease(Viewport, Qt::MiddleButton, Qt::NoModifier, To);
            QVERIFY(Inside(Shown(Bare->Chart)));
            QCOMPARE(Shown(Bare->Chart).size(), Five.size());
        }
    }

    // n is a count: whatever the data or the zoom, the x axis shows whole ticks.
    void countAxisShowsWholeTicks() {
        const auto Whole = [](double V) { return V >= 1.0 && V == std::floor(V); };
        for (const int Count : {1, 3, 17}) {
            Bare->Sweep(Count);
            const QValueAxis* X = Bare->Chart->AxisX();
            QVERIFY2(Whole(X->tickInterval()) && Whole(X->max()),
                     qPrintable(QStringLiteral("%1: %2 by %3")
                                    .arg(Count)
                                    .arg(X->max())
                                    .arg(X->tickInterval())));
            Bare->Chart->ZoomAbout(PlotCenter(), 50.0);
            QVERIFY2(Whole(X->tickInterval()), qPrintable(QString::number(X->tickInterval())));
            Bare->Chart->ResetZoom();
        }
    }

    // The chart fits and labels its axes as its series' views say they draw,
    // read from whatever makes the views at each new view: sizes drawn at
    // log2 n are labelled at the powers of two up to the next one, a ratio
    // drawn about 1 has its y axis fitted about it; and back.
    void axesFollowTheDrawnScales_data() {
        QTest::addColumn<bool>("Log2X");
        QTest::addColumn<bool>("YFromData");
        QTest::newRow("plain") << false << false;
        QTest::newRow("log2 n") << true << false;
        QTest::newRow("ratio") << false << true;
        QTest::newRow("ratio on log2 n") << true << true;
    }
    void axesFollowTheDrawnScales() {
        QFETCH(bool, Log2X);
        QFETCH(bool, YFromData);
        // The chart's to read as long as it lasts.
        const auto Drawn = std::make_shared<TDrawnScales>();
        Bare->Chart->ReadScalesFrom([Drawn] { return *Drawn; });
        SweepTo(300);
        *Drawn = {Log2X, YFromData};
        for (TLineSeries* Curve : {Bare->Reference, Bare->Moves}) {
            const bool Moves = Curve == Bare->Moves;
            Curve->SetShownAs(
                [=, Bare = Bare.get()](int Index) -> std::optional<QPointF> {
                    const double N = Curve->Point(Index).x();
                    const double Reference = Bare->Reference->Point(Index).y();
                    if (YFromData && !(Reference > 0.0)) {
                        return std::nullopt;
                    }
                    const double Y = !YFromData ? Curve->Point(Index).y()
                                     : Moves    ? Curve->Point(Index).y() / Reference
                                                : 1.0;
                    return QPointF(Log2X ? std::log2(N) : N, Y);
                },
                Curve->Name());
        }
        Bare->Chart->ShowNewView();
        const TChart* Chart = Bare->Chart;
        QCOMPARE(Chart->Log2AxisX()->isVisible(), Log2X);
        QCOMPARE(Chart->AxisX()->isVisible(), !Log2X);
        // 300 is drawn at log2 300, about 8.2: the axis ends at 512.
        QCOMPARE(Chart->AxisX()->max(), Log2X ? 9.0 : 300.0);
        if (Log2X) {
            QCOMPARE(Chart->Log2AxisX()->categoriesLabels().last(), QStringLiteral("512"));
        }
        QCOMPARE(Chart->AxisY()->min() > 0.0, YFromData);

        *Drawn = {};
        for (TLineSeries* Curve : {Bare->Reference, Bare->Moves}) {
            Curve->SetShownAs({}, Curve->Name());
        }
        Bare->Chart->ShowNewView();
        QVERIFY(!Chart->Log2AxisX()->isVisible());
        QVERIFY(Chart->AxisX()->isVisible());
        QCOMPARE(Chart->AxisX()->max(), 300.0);
        QCOMPARE(Chart->AxisY()->min(), 0.0);
    }
};

QTEST_MAIN(TChartNavigationTest)
#include "ChartNavigationTest.moc"
