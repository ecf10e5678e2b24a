// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The growth chart's tools on a chart of their own, without the window: every
// key of the focused chart, and what it does.
#include "GrowthChart.h"
#include "GrowthModel.h"
#include "KeyDocuments.h"
#include "MergeSort.h"
#include "TChart.h"
#include "TChartActions.h"
#include "TChartReadout.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// A growth chart of sizes 1 to 20 in a window of its own, focused, with its
// read-out and menu as the window wires them.
struct TChartFixture {
    QWidget Window;
    TPacer* Pacer = new TPacer(&Window);
    TChart* Chart = new TChart(&Window, Pacer);
    TLineSeries* Reference = Chart->AddSeries(QStringLiteral("n·log2 n"), Qt::red);
    TLineSeries* Moves = Chart->AddSeries(QStringLiteral("moves"), Qt::darkGreen);
    TGrowthModel* Model = new TGrowthModel(Reference, Moves, Chart);
    TAnnouncer* Announcer = new TAnnouncer(&Window);
    TCurveView* Curves = new TCurveView(Reference, Moves, Model, Chart);
    TChartReadout* Readout = new TChartReadout(Chart, Model, Curves, Announcer);
    TSweepState* Sweep = new TSweepState(Chart);
    TChartActions* Actions =
        new TChartActions(Chart, Curves, Model, Readout, Sweep, new TSaveFolder(Chart, Announcer));

    explicit TChartFixture(int Sizes = 20) {
        Chart->setGeometry(0, 0, 457, 313);
        Chart->SetWholeX(true);
        Chart->setFocusPolicy(Qt::StrongFocus);
        Chart->SetMenuActions(Actions->MenuActions());
        for (int N = 1; N <= Sizes; ++N) {
            Reference->AddXY(N, N * std::log2(N));
            Moves->AddXY(N, static_cast<double>(ClosedFormMoveCount(N)));
        }
        Window.resize(457, 313);
        Window.show();
    }
    bool Ready() {
        Window.activateWindow();
        Chart->setFocus();
        return QTest::qWaitForWindowActive(&Window) && QTest::qWaitFor([this] {
                   return Chart->AxisX()->max() == (Model->Count() > 0 ? 20.0 : 10.0);
               });
    }
    double XSpan() const { return Chart->AxisX()->max() - Chart->AxisX()->min(); }
};

struct TKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

} // namespace

class TChartKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keyDoes_data() {
        QTest::addColumn<QList<int>>("Before");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<int>("Marker");  // the row the marker is on after, -1 none
        QTest::addColumn<double>("Span"); // of the x axis after
        QTest::addColumn<bool>("MenuOpens");
        const int None = Qt::NoModifier;
        QTest::newRow("Right puts the marker on the first n")
            << QList<int>{} << int(Qt::Key_Right) << None << 0 << 20.0 << false;
        QTest::newRow("Right steps to the next n")
            << QList<int>{Qt::Key_Right} << int(Qt::Key_Right) << None << 1 << 20.0 << false;
        QTest::newRow("Left stays at the first n")
            << QList<int>{Qt::Key_Right} << int(Qt::Key_Left) << None << 0 << 20.0 << false;
        QTest::newRow("Left steps back")
            << QList<int>{Qt::Key_End} << int(Qt::Key_Left) << None << 18 << 20.0 << false;
        QTest::newRow("End goes to the last n in view")
            << QList<int>{} << int(Qt::Key_End) << None << 19 << 20.0 << false;
        QTest::newRow("Home goes to the first n in view")
            << QList<int>{Qt::Key_End} << int(Qt::Key_Home) << None << 0 << 20.0 << false;
        QTest::newRow("Home after a zoom goes to the first n in view, 4")
            << QList<int>{Qt::Key_End, Qt::Key_Plus} << int(Qt::Key_Home) << None << 3 << 16.0
            << false;
        QTest::newRow("+ zooms in about the marker")
            << QList<int>{Qt::Key_End} << int(Qt::Key_Plus) << None << 19 << 16.0 << false;
        QTest::newRow("= zooms in as + does")
            << QList<int>{Qt::Key_End} << int(Qt::Key_Equal) << None << 19 << 16.0 << false;
        QTest::newRow("Shift and + zoom in, as + is typed on a US keyboard")
            << QList<int>{Qt::Key_End} << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << 19 << 16.0
            << false;
        QTest::newRow("the keypad's + zooms in") << QList<int>{Qt::Key_End} << int(Qt::Key_Plus)
                                                 << int(Qt::KeypadModifier) << 19 << 16.0 << false;
        QTest::newRow("the keypad's - zooms out")
            << QList<int>{Qt::Key_Plus, Qt::Key_Plus} << int(Qt::Key_Minus)
            << int(Qt::KeypadModifier) << -1 << 16.0 << false;
        QTest::newRow("- zooms out") << QList<int>{Qt::Key_Plus, Qt::Key_Plus} << int(Qt::Key_Minus)
                                     << None << -1 << 16.0 << false;
        QTest::newRow("0 resets the zoom")
            << QList<int>{Qt::Key_Plus} << int(Qt::Key_0) << None << -1 << 20.0 << false;
        QTest::newRow("Shift+F10 opens the menu")
            << QList<int>{} << int(Qt::Key_F10) << int(Qt::ShiftModifier) << -1 << 20.0 << true;
        QTest::newRow("the Menu key opens the menu")
            << QList<int>{} << int(Qt::Key_Menu) << None << -1 << 20.0 << true;
        QTest::newRow("F10 alone does nothing")
            << QList<int>{} << int(Qt::Key_F10) << None << -1 << 20.0 << false;
    }

    void keyDoes() {
        QFETCH(QList<int>, Before);
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        QFETCH(int, Marker);
        QFETCH(double, Span);
        QFETCH(bool, MenuOpens);
        TChartFixture Growth;
        QVERIFY(Growth.Ready());
        for (const int Earlier : Before) {
            QTest::keyClick(Growth.Chart, static_cast<Qt::Key>(Earlier));
        }
        bool Opened = false;
        QTimer Watch;
        connect(&Watch, &QTimer::timeout, &Watch, [&] {
            if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                Opened = true;
                Menu->close();
            }
        });
        Watch.start(10);
        QTest::keyClick(Growth.Chart, static_cast<Qt::Key>(Key),
                        static_cast<Qt::KeyboardModifiers>(Modifiers));
        QCOMPARE(Opened, MenuOpens);
        QCOMPARE(Growth.Readout->Marker().value_or(-1), Marker);
        QCOMPARE(Growth.XSpan(), Span);
        QCOMPARE(Growth.Chart->Zoomed(), Span < 20.0);
    }

    // With the marker panned out of view, a key opens the menu within the
    // plot as shown, where the user looks, not beside it.
    void menuByKeyOpensOnThePlot() {
        TChartFixture Growth;
        QVERIFY(Growth.Ready());
        QTest::keyClick(Growth.Chart, Qt::Key_End);
        QTest::keyClick(Growth.Chart, Qt::Key_Plus);
        QTest::keyClick(Growth.Chart, Qt::Key_Plus);
        // A pan to the right with the middle button: n = 20 goes out of view.
        QChart* View = Growth.Chart->chart();
        QWidget* Viewport = Growth.Chart->viewport();
        const QRect Plot =
            Growth.Chart->mapFromScene(View->mapToScene(View->plotArea())).boundingRect();
        QTest::mousePress(Viewport, Qt::MiddleButton, Qt::NoModifier, Plot.center());
        QTest::mouseMove(Viewport, Plot.center() + QPoint(Plot.width() / 2, 0));
        QTest::mouseRelease(Viewport, Qt::MiddleButton, Qt::NoModifier,
                            Plot.center() + QPoint(Plot.width() / 2, 0));
        QVERIFY2(Growth.Chart->AxisX()->max() < 20.0,
                 qPrintable(QString::number(Growth.Chart->AxisX()->max())));
        std::optional<QPoint> OpenedAt;
        QTimer Watch;
        connect(&Watch, &QTimer::timeout, &Watch, [&] {
            if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                OpenedAt = Menu->pos();
                Menu->close();
            }
        });
        Watch.start(10);
        QTest::keyClick(Growth.Chart, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(OpenedAt);
        const QRect OnScreen(Viewport->mapToGlobal(Plot.topLeft()), Plot.size());
        QVERIFY2(OnScreen.contains(*OpenedAt),
                 qPrintable(QStringLiteral("%1, %2").arg(OpenedAt->x()).arg(OpenedAt->y())));
    }

    // What takes no focus is told a screen reader: a zoom's new range of n,
    // and a marker key on an empty chart.
    void keysThatMoveNoFocusAreTold() {
        TChartFixture Growth;
        QVERIFY(Growth.Ready());
        QStringList Told;
        connect(Growth.Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        QTest::keyClick(Growth.Chart, Qt::Key_End);
        QTest::keyClick(Growth.Chart, Qt::Key_Plus);
        QCOMPARE(Told, QStringList{QStringLiteral("n 4 to 20")});
        QTest::keyClick(Growth.Chart, Qt::Key_0);
        QTRY_COMPARE(Told, QStringList({QStringLiteral("n 4 to 20"), QStringLiteral("n 0 to 20")}));

        TChartFixture Empty(0);
        QVERIFY(Empty.Ready());
        QStringList ToldEmpty;
        connect(Empty.Announcer, &TAnnouncer::Announced, this,
                [&ToldEmpty](const QString& Text) { ToldEmpty.append(Text); });
        QTest::keyClick(Empty.Chart, Qt::Key_Right);
        QCOMPARE(ToldEmpty, QStringList{QStringLiteral(
                                "No data yet. A sweep draws moves and n log2 n here.")});
        QVERIFY(!Empty.Readout->Marker());
    }

    // Every key of the chart's tools' tables is named in the guide's table
    // of keys and in the man page's, by the name people read there; and the
    // chart's help tells what each does.
    void everyKeyIsDocumented() {
        QWidget Window;
        auto* Pacer = new TPacer(&Window);
        auto* Chart = new TChart(&Window, Pacer);
        const auto* Growth = new TGrowthChart(
            Chart, Chart->AddSeries(QStringLiteral("n·log2 n"), Qt::red),
            Chart->AddSeries(QStringLiteral("moves"), Qt::darkGreen), new TAnnouncer(&Window), {});
        const TKeyDocuments Documents = ReadKeyDocuments();
        QVERIFY(!Documents.Guide.isEmpty() && !Documents.Man.isEmpty());
        const QString Help = Chart->whatsThis();
        for (const TKeyTable* Table : Growth->KeyTables()) {
            for (const TKeyRow& Row : *Table) {
                QVERIFY2(Help.contains(Row.Text), qPrintable(Row.Text));
                for (const QKeySequence& Key : Row.Keys.mid(0, 1)) {
                    const QString Name = DocumentedName(Key);
                    QVERIFY2(Documents.Guide.contains(Name),
                             qPrintable(Name + QStringLiteral(" (guide)")));
                    QVERIFY2(Documents.Man.contains(Name),
                             qPrintable(Name + QStringLiteral(" (man page)")));
                }
            }
        }
    }
};

QTEST_MAIN(TChartKeysTest)
#include "ChartKeysTest.moc"
