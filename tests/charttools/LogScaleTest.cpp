// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The growth chart's log scale for n, on the window's chart without the
// window, driven as a person drives it: the menu's entry, the axis' labels,
// zoom and pan, the marker, the read-out, the pictures and the screen
// reader's table.
#include "ChartDriver.h"
#include "ChartExport.h"
#include "GrowthChartFixture.h"
#include "LogAxisDriver.h"

#include <QAccessible>
#include <QClipboard>
#include <QWheelEvent>

#include <cmath>

using namespace ChartDriver;
using LogAxisDriver::Label;

namespace {

const QString RatioEntry = QStringLiteral("Show the ratio of moves to n log2 n");

} // namespace

class TLogScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TGrowthChartFixture> Fixture;
    QStringList Told; // what the window told a screen reader

    const TGrowthChart& Growth() const { return *Fixture->Growth; }

    QPoint PlotCenter() const {
        return Fixture->Chart->mapFromScene(
            Fixture->Chart->chart()->mapToScene(Fixture->Chart->chart()->plotArea().center()));
    }

    QPoint At(const QPointF& Drawn) const {
        return ViewportPos(Fixture->Chart, Drawn, Fixture->Moves);
    }

    bool ChooseLogScale() const { return LogAxisDriver::ChooseLogScale(Fixture->Chart); }

    // The x axis' labels as shown, and the x each stands at.
    QStringList Labels() const { return LogAxisDriver::Labels(Fixture->Chart); }
    double LabelX(const QString& Text) const { return Fixture->Chart->Log2AxisX()->endValue(Text); }

    // Every label shown is a count in view, at its log2, in the user's format.
    void CheckLabelsInView() const {
        const QValueAxis* X = Fixture->Chart->AxisX();
        QVERIFY(Fixture->Chart->Log2AxisX()->isVisible());
        QVERIFY(!X->isVisible());
        QVERIFY2(Labels().size() >= 2, qPrintable(Labels().join(u' ')));
        for (const QString& Text : Labels()) {
            const double N = std::exp2(LabelX(Text));
            QCOMPARE(Text, Label(std::round(N)));
            QVERIFY2(std::abs(N - std::round(N)) < 1e-6 * N, qPrintable(Text));
            QVERIFY2(
                LabelX(Text) >= X->min() - 1e-9 && LabelX(Text) <= X->max() + 1e-9,
                qPrintable(QStringLiteral("%1 in %2..%3").arg(Text).arg(X->min()).arg(X->max())));
        }
    }

    // The n in the first line of the read-out at Pos, 0 for none.
    int ReadN(const QPoint& Pos) const {
        const auto Text = Growth().Readout()->ReadoutAt(Pos);
        return Text ? Text->section(QLatin1Char('\n'), 0, 0).mid(4).toInt() : 0;
    }

    // The marker's keys are the chart's shortcuts, which need the window
    // active; the offscreen platform may leave none active once a menu
    // closes, where a person would click the window.
    bool FocusChart() {
        Fixture->Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Fixture->Window)) {
            return false;
        }
        Fixture->Chart->setFocus();
        return QTest::qWaitFor([this] { return Fixture->Chart->hasFocus(); });
    }

private slots:
    // A screen reader finds the chart as in the window.
    void initTestCase() { InstallChartAccessibility(); }
    void init() {
        Fixture = std::make_unique<TGrowthChartFixture>();
        QVERIFY(Fixture->Shown());
        Told.clear();
        connect(Fixture->Announcer, &TAnnouncer::Announced, this,
                [this](const QString& Text) { Told.append(Text); });
    }

    void cleanup() { Fixture.reset(); }

    // In the plain and the ratio view: the sizes drawn at log2 n, an octave
    // as wide as the next, the axis labelled at the powers of two up to the
    // next one past the sweep; the marker, the read-out, the data, the table
    // and the pictures still in n; and back.
    void logScaleSpreadsTheOctaves_data() {
        QTest::addColumn<bool>("Ratio");
        QTest::newRow("moves and n log2 n") << false;
        QTest::newRow("ratio view") << true;
    }
    void logScaleSpreadsTheOctaves() {
        QFETCH(bool, Ratio);
        QVERIFY(Fixture->SweptTo(1000));
        if (Ratio) {
            ChooseFromContextMenu(Fixture->Chart->viewport(), PlotCenter(), RatioEntry);
            QVERIFY(Growth().Actions()->RatioView());
        }
        const QList<QPointF> LinearMoves = Fixture->Moves->View()->points();
        Growth().Actions()->CopyData();
        const QString Data = QGuiApplication::clipboard()->text();

        QVERIFY(!ChooseLogScale());
        QVERIFY(Growth().Actions()->LogN());
        QTRY_VERIFY(
            Told.contains(QStringLiteral("Log scale for n, the powers of two evenly spaced")));
        QCOMPARE(Shown(Fixture->Chart).left(), 0.0);
        QCOMPARE(Shown(Fixture->Chart).right(), 10.0);
        QStringList Powers;
        for (int K = 0; K <= 10; ++K) {
            Powers.append(Label(1 << K));
        }
        QCOMPARE(Labels(), Powers);
        CheckLabelsInView();
        // The ratio view goes on as it was, about 1.
        QCOMPARE(Fixture->Chart->AxisY()->min(), Ratio ? 1.0 : 0.0);

        // Each size drawn at log2 n, with what it drew before.
        const QList<QPointF> Moves = Fixture->Moves->View()->points();
        QCOMPARE(Moves.size(), LinearMoves.size());
        for (qsizetype K = 0; K < Moves.size(); ++K) {
            QCOMPARE(Moves[K], QPointF(std::log2(LinearMoves[K].x()), LinearMoves[K].y()));
        }
        // Every octave as wide on the screen.
        const int Octave = At({1, 1}).x() - At({0, 1}).x();
        QVERIFY2(Octave > 20, qPrintable(QString::number(Octave)));
        for (int K = 1; K < 10; ++K) {
            QVERIFY(std::abs(At({K + 1.0, 1.0}).x() - At({static_cast<double>(K), 1.0}).x() -
                             Octave) <= 1);
        }

        // The read-out says n, for the size under the mouse: exactly where
        // the sizes are far apart, within a few where a pixel holds several.
        const QPointF Three = Moves[Ratio ? 1 : 2];
        QCOMPARE(ReadN(At(Three)), 3);
        QVERIFY(std::abs(ReadN(At(Moves[Ratio ? 498 : 499])) - 500) <= 4);

        // The marker steps by rows, and rings the point where it is drawn.
        QVERIFY(FocusChart());
        QTest::keyClick(Fixture->Chart, Qt::Key_Home);
        const int First = Ratio ? 1 : 0; // the ratio view draws no n = 1
        QCOMPARE(Growth().Readout()->Marker(), First);
        QCOMPARE(Fixture->Chart->MarkerPos().toPoint(), At(Moves[0]));
        QTest::keyClick(Fixture->Chart, Qt::Key_Right);
        QCOMPARE(Growth().Readout()->Marker(), First + 1);
        QCOMPARE(Fixture->Chart->MarkerPos().toPoint(), At(Moves[1]));
        QTest::keyClick(Fixture->Chart, Qt::Key_End);
        QCOMPARE(Growth().Readout()->Marker(), 999);
        QCOMPARE(Fixture->Chart->MarkerPos().toPoint(), At(Moves.back()));

        // A screen reader's table has the rows as they were, each cell where
        // its point is drawn.
        QAccessibleTableInterface* Table =
            QAccessible::queryAccessibleInterface(Fixture->Chart)->tableInterface();
        QCOMPARE(Table->rowCount(), 1000);
        // The n, with the ratio in the ratio view.
        QCOMPARE(Table->cellAt(499, 0)->text(QAccessible::Name),
                 Ratio ? QStringLiteral("500, ratio 1.0011") : QStringLiteral("500"));
        QCOMPARE(Table->selectedRows(), QList<int>{999});
        QCOMPARE(Table->cellAt(2, 2)->rect().center(),
                 Fixture->Chart->viewport()->mapToGlobal(At(Three)));

        // The data are the same; the pictures show the new axis.
        Growth().Actions()->CopyData();
        QCOMPARE(QGuiApplication::clipboard()->text(), Data);
        const QByteArray Svg = ChartSvg(*Fixture->Chart).Bytes;
        QVERIFY(Svg.contains(">1024<") && Svg.contains(">512<") && !Svg.contains(">1000<"));

        // And back to n, from 0 to the round bound.
        QVERIFY(ChooseLogScale());
        QVERIFY(!Growth().Actions()->LogN());
        QTRY_VERIFY(Told.contains(QStringLiteral("Linear scale for n")));
        QVERIFY(Fixture->Chart->AxisX()->isVisible());
        QVERIFY(!Fixture->Chart->Log2AxisX()->isVisible());
        QCOMPARE(Shown(Fixture->Chart).right(), 1000.0);
        QCOMPARE(Fixture->Moves->View()->points(), LinearMoves);
        QVERIFY(ChartSvg(*Fixture->Chart).Bytes.contains(">1000<"));
    }

    // The scale holds for the run: switched on before a sweep, the sweep
    // draws on it, and the axis ends at the next power of two.
    void sweepOnTheLogScale() {
        ChooseLogScale();
        QVERIFY(Growth().Actions()->LogN());
        QCOMPARE(Shown(Fixture->Chart).right(), TChart::InitialAxisMax);
        Fixture->Sweep(100);
        QTRY_COMPARE(Shown(Fixture->Chart).right(), 7.0);
        QCOMPARE(Labels(), (QStringList{Label(1), Label(2), Label(4), Label(8), Label(16),
                                        Label(32), Label(64), Label(128)}));
        CheckLabelsInView();
        QTRY_COMPARE(Fixture->Moves->View()->count(), 100);
        QCOMPARE(Fixture->Moves->View()->at(99),
                 QPointF(std::log2(100.0), Fixture->Moves->Point(99).y()));
        QCOMPARE(Growth().Data()->Count(), 100);
    }

    // Zoom and pan act on the log axis as on the linear one: the rubber band,
    // the wheel, + and -, 0, the middle button; the labels follow the view,
    // at round counts once it is narrower than two octaves; a zoom's range is
    // told in n.
    void zoomOnTheLogScale() {
        QVERIFY(Fixture->SweptTo(1000));
        ChooseLogScale();
        const QRectF Fitted = Shown(Fixture->Chart);
        QWidget* Viewport = Fixture->Chart->viewport();
        const QValueAxis* Y = Fixture->Chart->AxisY();

        // The octaves n = 64 to 512, dragged over the whole height.
        const QPoint From(At({6, Y->max()}).x(), At({6, Y->max()}).y() + 1);
        const QPoint To(At({9, 0}).x(), At({9, 0}).y() - 1);
        QTest::mousePress(Viewport, Qt::LeftButton, Qt::NoModifier, From);
        QTest::mouseMove(Viewport, To);
        QTest::mouseRelease(Viewport, Qt::LeftButton, Qt::NoModifier, To);
        QVERIFY(Fixture->Chart->Zoomed());
        const QRectF Band = Shown(Fixture->Chart);
        QVERIFY2(std::abs(Band.left() - 6) < 0.05 && std::abs(Band.right() - 9) < 0.05,
                 qPrintable(QStringLiteral("%1..%2").arg(Band.left()).arg(Band.right())));
        CheckLabelsInView();
        QVERIFY(Labels().contains(Label(128)) && Labels().contains(Label(256)));
        QVERIFY(!Labels().contains(Label(32)) && !Labels().contains(Label(1024)));
        // The read-out finds the curve where it is drawn now.
        const int Row = 199; // n = 200
        QCOMPARE(ReadN(At(Fixture->Growth->Data()->Shown(Row, TGrowthColumn::Moves).value())), 200);

        // + zooms in about the marker; the range is told in n.
        QVERIFY(FocusChart());
        QTest::keyClick(Fixture->Chart, Qt::Key_Home);
        QTest::keyClick(Fixture->Chart, Qt::Key_End);
        Told.clear();
        QTest::keyClick(Fixture->Chart, Qt::Key_Plus);
        const QRectF In = Shown(Fixture->Chart);
        QVERIFY(std::abs(In.width() - Band.width() / TChart::WheelZoom) < 1e-6);
        QTRY_COMPARE(Told.value(0), QStringLiteral("n %1 to %2")
                                        .arg(std::llround(std::exp2(In.left())))
                                        .arg(std::llround(std::exp2(In.right()))));
        CheckLabelsInView();
        QTest::keyClick(Fixture->Chart, Qt::Key_Minus);
        QVERIFY(std::abs(Shown(Fixture->Chart).width() - Band.width()) < 1e-6);

        // The wheel, about the pointer, into less than an octave: round counts.
        for (int Notch = 0; Notch < 6; ++Notch) {
            const QPointF Pointer = At({std::log2(300.0), Y->min() + 1});
            QWheelEvent Wheel(Pointer, Viewport->mapToGlobal(Pointer), {}, QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Viewport, &Wheel);
        }
        const QRectF Narrow = Shown(Fixture->Chart);
        QVERIFY2(Narrow.width() < 1 && Narrow.left() < std::log2(300.0) &&
                     Narrow.right() > std::log2(300.0),
                 qPrintable(QStringLiteral("%1..%2").arg(Narrow.left()).arg(Narrow.right())));
        CheckLabelsInView();
        for (const QString& Text : Labels()) {
            QVERIFY2(Text.toInt() % 10 == 0, qPrintable(Labels().join(u' ')));
        }

        // The middle button drags the view, towards higher n.
        const QPoint Grab = PlotCenter();
        QTest::mousePress(Viewport, Qt::MiddleButton, Qt::NoModifier, Grab);
        QTest::mouseMove(Viewport, Grab - QPoint(40, 0));
        QTest::mouseRelease(Viewport, Qt::MiddleButton, Qt::NoModifier, Grab - QPoint(40, 0));
        const QRectF Panned = Shown(Fixture->Chart);
        QVERIFY2(Panned.left() > Narrow.left() && std::abs(Panned.width() - Narrow.width()) < 1e-9,
                 qPrintable(QStringLiteral("%1..%2").arg(Panned.left()).arg(Panned.right())));
        CheckLabelsInView();

        // 0 resets to the whole view and its powers of two.
        QTest::keyClick(Fixture->Chart, Qt::Key_0);
        QCOMPARE(Shown(Fixture->Chart), Fitted);
        QCOMPARE(Labels().size(), 11);
        QVERIFY(!Fixture->Chart->Zoomed());
    }
};

QTEST_MAIN(TLogScaleTest)
#include "LogScaleTest.moc"
