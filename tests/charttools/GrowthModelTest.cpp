// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrowthModel.h"

#include "GrowthChartFixture.h"
#include "MergeSort.h"
#include "TChart.h"
#include "TChartActions.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A growth chart on its own: its two curves and their rows, watched by Qt's
// model tester, which fails the test on any inconsistent announcement.
struct TChartFixture {
    TPacer Pacer;
    TChart Chart{nullptr, &Pacer};
    TLineSeries* Reference = Chart.AddSeries(QStringLiteral("n·log2 n"), Qt::red);
    TLineSeries* Moves = Chart.AddSeries(QStringLiteral("moves"), Qt::darkGreen);
    TGrowthModel* Model = new TGrowthModel(Reference, Moves, &Chart);
    QAbstractItemModelTester Tester{Model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    // One sweep step for size N, as the window adds its points: the reference
    // first, then the moves the merge sort counts (its closed form).
    void Step(int N) {
        Reference->AddXY(N, N * std::log2(N));
        Moves->AddXY(N, static_cast<double>(ClosedFormMoveCount(N)));
    }
    void Clear() {
        Reference->Clear();
        Moves->Clear();
    }
    QString Text(int Row, TGrowthColumn Column) const {
        return Model->index(Row, static_cast<int>(Column)).data().toString();
    }
};

} // namespace

class TGrowthModelTest : public QObject {
    Q_OBJECT

private slots:
    // A row appears once both curves hold its points, never in between, with
    // the texts the CSV has.
    void rowsFollowASweep() {
        TChartFixture Growth;
        const QSignalSpy Inserted(Growth.Model, &QAbstractItemModel::rowsInserted);
        for (int N = 1; N <= 10; ++N) {
            Growth.Reference->AddXY(N, N * std::log2(N));
            QCOMPARE(Growth.Model->rowCount(), N - 1);
            Growth.Moves->AddXY(N, 0);
            QCOMPARE(Growth.Model->rowCount(), N);
            QCOMPARE(Inserted.count(), N);
            QCOMPARE(Inserted.last().at(1).toInt(), N - 1);
        }
        QCOMPARE(Growth.Model->columnCount(), 3);
        QCOMPARE(Growth.Text(2, TGrowthColumn::N), QStringLiteral("3"));
        QCOMPARE(Growth.Text(2, TGrowthColumn::Reference), QStringLiteral("4.754887502163468"));
        QCOMPARE(Growth.Model->index(2, 2).data(TGrowthModel::ValueRole).toDouble(), 0.0);
        QCOMPARE(Growth.Model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("moves"));
    }

    // Emptying the first curve takes every row; the second adds nothing more.
    void aClearRemovesEveryRow() {
        TChartFixture Growth;
        for (int N = 1; N <= 5; ++N) {
            Growth.Step(N);
        }
        const QSignalSpy Removed(Growth.Model, &QAbstractItemModel::rowsRemoved);
        const QSignalSpy Reset(Growth.Model, &QAbstractItemModel::modelReset);
        Growth.Reference->Clear();
        QCOMPARE(Growth.Model->rowCount(), 0);
        Growth.Moves->Clear();
        QCOMPARE(Removed.count(), 1);
        QCOMPARE(Reset.count(), 0);
        Growth.Step(1);
        QCOMPARE(Growth.Model->rowCount(), 1);
        QCOMPARE(Growth.Model->Row(0).N, 1.0);
    }

    // A sweep started inside another one: the inner sweep empties the curves
    // and runs to 8, then the outer one goes on from 6, whose points go to
    // their sorted place. The rows are the curves' pairs, duplicates and all,
    // each row's moves those of its own n.
    void aNestedSweepKeepsItsDuplicates() {
        TChartFixture Growth;
        for (int N = 1; N <= 5; ++N) {
            Growth.Step(N);
        }
        Growth.Clear();
        for (int N = 1; N <= 8; ++N) {
            Growth.Step(N);
        }
        const QSignalSpy Inserted(Growth.Model, &QAbstractItemModel::rowsInserted);
        const QSignalSpy Reset(Growth.Model, &QAbstractItemModel::modelReset);
        Growth.Reference->AddXY(6, 6 * std::log2(6));
        QCOMPARE(Growth.Text(6, TGrowthColumn::N), QStringLiteral("7")); // not a row yet
        Growth.Moves->AddXY(6, 16);
        QCOMPARE(Inserted.count(), 1);
        QCOMPARE(Inserted.last().at(1).toInt(), 6); // after the inner sweep's 6
        for (int N = 7; N <= 10; ++N) {
            Growth.Step(N);
        }
        QCOMPARE(Reset.count(), 0);
        QStringList Sizes;
        QStringList Moves;
        for (int Row = 0; Row < Growth.Model->rowCount(); ++Row) {
            Sizes << Growth.Text(Row, TGrowthColumn::N);
            Moves << Growth.Text(Row, TGrowthColumn::Moves);
        }
        QCOMPARE(Sizes.join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5 6 6 7 7 8 8 9 10"));
        QCOMPARE(Moves.join(QLatin1Char(' ')),
                 QStringLiteral("0 2 5 8 12 16 16 20 20 24 24 29 34"));
    }

    // Curves changed out of step (one curve twice in a row) are paired by
    // position anew, with a reset.
    void curvesOutOfStepArePairedByPosition() {
        TChartFixture Growth;
        Growth.Step(1);
        const QSignalSpy Reset(Growth.Model, &QAbstractItemModel::modelReset);
        Growth.Reference->AddXY(2, 2);
        Growth.Reference->AddXY(3, 4.75);
        QCOMPARE(Reset.count(), 1);
        QCOMPARE(Growth.Model->rowCount(), 1);
        Growth.Moves->AddXY(2, 2);
        QCOMPARE(Growth.Model->rowCount(), 2);
        QCOMPARE(Growth.Model->Row(1).Moves, 2.0);
    }

    // The ratio view changes what is drawn, not the data: the model says so,
    // and its drawn values are the ratio and 1, none where n·log2 n is 0.
    void theRatioViewChangesTheDrawnValues() {
        TChartFixture Growth;
        for (int N = 1; N <= 4; ++N) {
            Growth.Step(N);
        }
        const TSweepState Sweep;
        auto* Curves = new TCurveView(Growth.Reference, Growth.Moves, Growth.Model, &Growth.Chart);
        TChartActions Actions(
            &Growth.Chart, Curves, Growth.Model,
            new TChartReadout(&Growth.Chart, Growth.Model, Curves, new TAnnouncer(&Growth.Chart)),
            &Sweep, new TSaveFolder(&Growth.Chart, new TAnnouncer(&Growth.Chart)));
        const QSignalSpy Changed(Growth.Model, &QAbstractItemModel::dataChanged);
        Actions.SetRatioView(true);
        QVERIFY(!Changed.isEmpty());
        QVERIFY(Changed.last().at(2).value<QList<int>>().contains(TGrowthModel::ShownRole));
        const auto Shown = [&](int Row, int Column) {
            return Growth.Model->index(Row, Column).data(TGrowthModel::ShownRole);
        };
        QVERIFY(!Shown(0, 2).isValid()); // n = 1 is left out
        QVERIFY(!Growth.Model->Drawn(0));
        QCOMPARE(Shown(2, 0).toDouble(), 3.0);
        QCOMPARE(Shown(2, 1).toDouble(), 1.0);
        QCOMPARE(Shown(2, 2).toDouble(), 5.0 / 4.754887502163468);
        QCOMPARE(Growth.Text(2, TGrowthColumn::Moves), QStringLiteral("5"));
        Actions.SetRatioView(false);
        QCOMPARE(Shown(2, 2).toDouble(), 5.0);
        QVERIFY(Growth.Model->Drawn(0));
    }

    // The marker is a row of the model: a row that comes before it (an equal
    // n after the earlier one, as a nested sweep leaves it) leaves it on its
    // size, and the chart draws it on that row's point.
    void theMarkerStaysOnItsRowAsRowsComeBefore() {
        const TGrowthChartFixture Fixture;
        Fixture.SweepTo(10);
        TChartReadout* Readout = Fixture.Growth->Readout();
        const TGrowthModel* Model = Fixture.Growth->Data();
        Readout->MoveMarker(5, TChartReadout::TMarkerMove::Shown);
        QCOMPARE(Model->N(*Readout->Marker()), 6.0);
        Fixture.Step(3);
        QCOMPARE(Model->rowCount(), 11);
        QCOMPARE(Readout->Marker(), 6);
        QCOMPARE(Model->N(6), 6.0);
        QCOMPARE(Fixture.Chart->MarkedSeries(), Fixture.Moves);
        QCOMPARE(Fixture.Chart->MarkedPoint(), Model->PointOfRow(TGrowthColumn::Moves, 6));
        Fixture.Reference->Clear();
        Fixture.Moves->Clear();
        QCOMPARE(Readout->Marker(), std::nullopt);
        QCOMPARE(Fixture.Chart->MarkedPoint(), std::nullopt);
    }
};

QTEST_MAIN(TGrowthModelTest)
#include "GrowthModelTest.moc"
