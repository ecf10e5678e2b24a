// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The marker's read-out hides nothing it explains: no point drawn, not the
// marker, no axis label and not the legend; during a replay, at its end, for
// a marker low on the chart, in the ratio view, zoomed and on a projector.
#include "FormDriver.h"

#include <QLegend>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <optional>

using namespace FormDriver;

Q_DECLARE_METATYPE(TPlayhead::TPass)

namespace {

// Rect, of Widget's coordinates, in those of Window, which holds it.
QRectF InForm(const QWidget& Window, const QWidget* Widget, const QRectF& Rect) {
    return Rect.translated(Widget->mapTo(&Window, QPoint(0, 0)));
}

// The x of the first point of Series whose curve the read-out At hides
// within Plot: each point, and the segment up to the next, a pixel at a
// time, as wide as the pen. Item maps a rectangle of Drawing's coordinates
// to the window's.
std::optional<double> FirstHidden(QChart& Drawing, const TLineSeries& Series,
                                  const QRectF& At, const QRectF& Plot,
                                  const std::function<QRectF(const QRectF&)>& Item) {
    QLineSeries* Line = Series.View();
    const double Half = Line->pen().widthF() / 2;
    const QList<QPointF> Points = Line->points();
    for (qsizetype I = 0; I < Points.size(); ++I) {
        const QPointF From = Drawing.mapToPosition(Points[I], Line);
        const QPointF To =
            I + 1 < Points.size() ? Drawing.mapToPosition(Points[I + 1], Line) : From;
        const int Steps = std::max(1, static_cast<int>(QLineF(From, To).length()));
        for (int Step = 0; Step < Steps; ++Step) {
            const QPointF Pixel =
                Item(QRectF(From + (To - From) * Step / Steps, QSizeF())).center();
            if (Plot.contains(Pixel) &&
                At.intersects(QRectF(Pixel, QSizeF()).adjusted(-Half, -Half, Half, Half))) {
                return Points[I].x();
            }
        }
    }
    return std::nullopt;
}

// What the read-out of Chart1 hides, in words; nothing where it hides nothing.
QStringList Hidden(const TForm1& Window) {
    const TChart* Chart = Window.Chart1;
    // The window the chart is in: the form, or a presentation's.
    const QWidget& Form = *Chart->window();
    const TReadoutTip* Tip = Chart->Readout();
    if (Tip == nullptr || !Tip->isVisible()) {
        return {QStringLiteral("no read-out")};
    }
    const QRectF At = Tip->geometry();
    QStringList Found;
    QChart* Drawing = Chart->chart();
    // The chart's items, in the window: the view shows the scene unscaled.
    const auto Item = [&](const QRectF& InChart) {
        return InForm(Form, Chart->viewport(),
                      Chart->mapFromScene(Drawing->mapRectToScene(InChart)).boundingRect());
    };
    const QRectF Plot = Item(Drawing->plotArea());
    const QRectF Legend = Item(Drawing->legend()->geometry());
    const QRectF Whole = InForm(Form, Chart, Chart->rect());
    const std::array<std::pair<QString, QRectF>, 3> Labels{{
        {QStringLiteral("the legend"), Legend},
        {QStringLiteral("the labels of n"),
         QRectF(QPointF(Whole.left(), Plot.bottom() + 1), QPointF(Whole.right(), Legend.top()))},
        {QStringLiteral("the labels of the moves"),
         QRectF(Whole.topLeft(), QPointF(Plot.left() - 1, Legend.top()))},
    }};
    for (const auto& [What, Where] : Labels) {
        if (At.intersects(Where)) {
            Found << What;
        }
    }
    for (const TLineSeries* Series : Chart->Series()) {
        if (const std::optional<double> N = FirstHidden(*Drawing, *Series, At, Plot, Item)) {
            Found << QStringLiteral("%1 at n = %2").arg(Series->Name()).arg(*N);
        }
    }
    const QPointF Marker =
        InForm(Form, Chart->viewport(), QRectF(Chart->MarkerPos(), QSizeF())).center();
    if (At.adjusted(-4, -4, 4, 4).contains(Marker)) {
        Found << QStringLiteral("the marker");
    }
    // And a person sees it whole, in the window's part in view.
    const QWidget* Seen = Window.ScrollBox1() != nullptr && Window.ScrollBox1()->isAncestorOf(Chart)
                              ? Window.ScrollBox1()->viewport()
                              : &Form;
    if (!InForm(Form, Seen, Seen->rect()).contains(At)) {
        Found << QStringLiteral("itself, out of view");
    }
    return Found;
}

} // namespace

class TReadoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
    }
    void cleanup() { Form.reset(); }

    void hidesNothingItExplains_data() {
        QTest::addColumn<QString>("Screen");
        QTest::addColumn<bool>("Present"); // F11
        QTest::addColumn<bool>("Ratio");
        QTest::addColumn<int>("Zooms"); // Ctrl++, 125 % each
        QTest::addColumn<TPlayhead::TPass>("Pass");
        QTest::addColumn<double>("Share"); // of the pass played; 1 for the end
        using enum TPlayhead::TPass;
        const QString Desk = QStringLiteral("desk");
        QTest::newRow("n log2 n played a quarter")
            << Desk << false << false << 0 << Reference << 0.25;
        QTest::newRow("n log2 n played half") << Desk << false << false << 0 << Reference << 0.5;
        QTest::newRow("n log2 n played three quarters")
            << Desk << false << false << 0 << Reference << 0.75;
        QTest::newRow("moves played a quarter") << Desk << false << false << 0 << Moves << 0.25;
        QTest::newRow("moves played half") << Desk << false << false << 0 << Moves << 0.5;
        QTest::newRow("moves played three quarters")
            << Desk << false << false << 0 << Moves << 0.75;
        QTest::newRow("the end") << Desk << false << false << 0 << Moves << 1.0;
        QTest::newRow("ratio view, half") << Desk << false << true << 0 << Both << 0.5;
        QTest::newRow("zoomed to 200 %, the end") << Desk << false << false << 4 << Moves << 1.0;
        QTest::newRow("projector, moves half")
            << QStringLiteral("projector") << false << false << 0 << Moves << 0.5;
        QTest::newRow("presented on the projector, moves half")
            << QStringLiteral("projector") << true << false << 0 << Moves << 0.5;
        QTest::newRow("presented on the projector, the ratio view")
            << QStringLiteral("projector") << true << true << 0 << Both << 0.5;
        QTest::newRow("projector, the end")
            << QStringLiteral("projector") << false << false << 0 << Moves << 1.0;
    }
    // The read-out of the playhead, paused part way (Space) or at the end,
    // as a class watches it.
    void hidesNothingItExplains() {
        QFETCH(QString, Screen);
        QFETCH(bool, Present);
        QFETCH(bool, Ratio);
        QFETCH(int, Zooms);
        QFETCH(TPlayhead::TPass, Pass);
        QFETCH(double, Share);
        if (!MoveToScreen(*Form, Screen)) {
            QSKIP("needs the projector's offscreen screens (see tests/CMakeLists.txt)");
        }
        for (int Zoom = 0; Zoom < Zooms; ++Zoom) {
            QTest::keyClick(Form->Button1, Qt::Key_Plus, Qt::ControlModifier);
        }
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QVERIFY(TabToChart(*Form));
        if (Ratio) {
            QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Show the ratio of moves to n log2 n")));
        }
        if (Present) {
            QTest::keyClick(Form->Chart1, Qt::Key_F11);
            QTRY_COMPARE(QApplication::focusWidget(), Form->Chart1);
        }
        QTest::keyClick(Form->Chart1, Qt::Key_Period); // 4 s a pass
        const TChartPlayer* Player = Form->Chart1Growth->Player();
        QTest::keyClick(Form->Chart1, Qt::Key_Space);
        QCOMPARE(Player->State(), TChartPlayer::TState::Playing);
        if (Share < 1.0) {
            const double Low = Player->Playhead().X();
            QTRY_VERIFY_WITH_TIMEOUT(Player->Playhead().Pass() == Pass &&
                                         Player->Playhead().X() >= Low + (300 - Low) * Share,
                                     20000);
            QTest::keyClick(Form->Chart1, Qt::Key_Space);
            QCOMPARE(Player->State(), TChartPlayer::TState::Paused);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(Player->State(), TChartPlayer::TState::Stopped, 20000);
        }
        // Once the drawing has caught up with the pause or the end.
        QTRY_VERIFY2(Hidden(*Form).isEmpty(), qPrintable(Hidden(*Form).join(QStringLiteral(", "))));
    }

    // A marker low on the chart, at its first n: the read-out keeps off the
    // labels and the legend below it; Escape puts it away, the marker stays.
    void keepsOffTheLabelsBelowALowMarker() {
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QVERIFY(TabToChart(*Form));
        QTest::keyClick(Form->Chart1, Qt::Key_Home);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 0);
        QTRY_COMPARE(Hidden(*Form), QStringList());
        QTest::keyClick(Form->Chart1, Qt::Key_Escape);
        QCOMPARE(ShownReadout(Form->Chart1), QString());
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 0);
    }
};

QTEST_MAIN(TReadoutTest)
#include "ReadoutTest.moc"
