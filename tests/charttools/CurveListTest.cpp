// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartCaption.h"
#include "ChartDriver.h"
#include "ChartExport.h"
#include "GrowthChartFixture.h"
#include "GrowthTableProxy.h"
#include "TChartReadout.h"
#include "TFittedChart.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QFile>
#include <QLegendMarker>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// One more curve than the design's: n itself, as a reference, drawn blue.
TGrowthCurve NItself() {
    TGrowthCurve Curve;
    Curve.Id = QStringLiteral("n_itself");
    Curve.Name = QStringLiteral("n itself");
    Curve.Role = TCurveRole::Reference;
    Curve.Legend = QStringLiteral("linear n");
    Curve.Colour = Qt::blue;
    Curve.Voice = Tone::TVoice::Soft;
    Curve.OfN = [](double N) { return N; };
    Curve.Reading = QStringLiteral("The blue solid line is n itself.");
    return Curve;
}

QStringList LegendNames(const TChart* Chart) {
    QStringList Names;
    for (const QLegendMarker* Marker : Chart->chart()->legend()->markers()) {
        if (Marker->isVisible()) {
            Names << Marker->label();
        }
    }
    return Names;
}

} // namespace

// A growth chart's curves are a list: one more description makes one more
// curve everywhere its rows are read.
class TCurveListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallChartAccessibility(); }

    // The third curve, described once, is in the model's columns, the data
    // table's, the CSV, the screen reader's table, the sound and the legend.
    void oneMoreDescriptionIsOneMoreCurve() {
        TGrowthChartFixture Fixture({NItself()});
        QVERIFY(Fixture.Shown());
        Fixture.SweepTo(12);
        const TGrowthModel* Model = Fixture.Growth->Data();

        QCOMPARE(Model->columnCount(), 4);
        QCOMPARE(Model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("n itself"));
        QCOMPARE(Model->rowCount(), 12);
        QCOMPARE(Model->index(6, 3).data().toString(), QStringLiteral("7"));
        QCOMPARE(Model->index(6, 3).data(TGrowthModel::ValueRole).toDouble(), 7.0);

        const TGrowthTableProxy Table(Fixture.Growth->Data(), nullptr);
        QCOMPARE(Table.columnCount(), 6);
        QCOMPARE(Table.headerData(3, Qt::Horizontal).toString(), QStringLiteral("n itself"));
        QCOMPARE(Table.index(6, 3).data().toString(), QStringLiteral("7"));
        QCOMPARE(Table.headerData(4, Qt::Horizontal).toString(), QStringLiteral("difference"));

        const QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const QString Path = Folder.filePath(QStringLiteral("growth.csv"));
        QVERIFY(!SaveCsv(Path, *Model));
        QFile Csv(Path);
        QVERIFY(Csv.open(QIODevice::ReadOnly));
        const QStringList Lines = QString::fromUtf8(Csv.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(Lines.at(0), QStringLiteral("n,n_log2_n,moves,n_itself"));
        QCOMPARE(Lines.at(4), QStringLiteral("4,8,8,4"));

        QAccessibleInterface* Reader = QAccessible::queryAccessibleInterface(Fixture.Chart);
        QVERIFY(Reader != nullptr && Reader->tableInterface() != nullptr);
        QAccessibleTableInterface* Cells = Reader->tableInterface();
        QCOMPARE(Cells->columnCount(), 4);
        QCOMPARE(Cells->columnDescription(3), QStringLiteral("n itself"));
        QAccessibleInterface* Cell = Cells->cellAt(9, 3);
        QVERIFY(Cell != nullptr);
        QCOMPARE(Cell->text(QAccessible::Name), QStringLiteral("10"));
        QVERIFY(!Cell->rect().isEmpty());
        QVERIFY2(Cells->rowDescription(9).endsWith(QStringLiteral(", n itself 10")),
                 qPrintable(Cells->rowDescription(9)));

        const TSoundView Heard = Fixture.Growth->Sound()->View();
        QCOMPARE(Heard.Curves.size(), std::size_t{3});
        QCOMPARE(Heard.Curves.at(2).Voice, Tone::TVoice::Soft);
        QCOMPARE(Heard.Curves.at(2).Role, TCurveRole::Reference);
        QCOMPARE(Heard.Curves.at(2).Points.size(), std::size_t{12});
        QCOMPARE(Heard.Curves.at(2).Points.at(11), QPointF(12, 12));

        QVERIFY(LegendNames(Fixture.Chart).contains(QStringLiteral("linear n")));

        // The caption names it among the references, with its line.
        const auto* Picture = qobject_cast<const TFittedChart*>(Fixture.Chart->chart());
        QVERIFY(Picture != nullptr);
        QTRY_VERIFY2(Picture->Caption().startsWith(QStringLiteral(
                         "Moves (solid) against n·log2 n (dashed) and linear n (solid).")),
                     qPrintable(Picture->Caption()));
        QCOMPARE(GrowthCaption(*Model), Picture->Caption());

        // The help tells of it after the design's, a reference as n log2 n is.
        QCOMPARE(CurveReadings(Model->Curves()).size(), 3);
        QCOMPARE(CurveReadings(Model->Curves()).last(),
                 QStringLiteral("The blue solid line is n itself."));
    }

    // What the third curve draws comes from the rows: a point for each row
    // as it comes, none once a new sweep clears the design's curves.
    void theThirdCurveIsDrawnFromTheRows() {
        TGrowthChartFixture Fixture({NItself()});
        const TLineSeries* Third = Fixture.Growth->Data()->Series(2);
        QVERIFY(Third != nullptr && Third != Fixture.Reference && Third != Fixture.Moves);
        Fixture.Reference->AddXY(1, 0);
        QCOMPARE(Third->Count(), 0); // the row is not whole yet
        Fixture.Moves->AddXY(1, 0);
        QCOMPARE(Third->Points(), QList<QPointF>{QPointF(1, 1)});
        Fixture.SweepTo(5);
        QCOMPARE(Third->Count(), Fixture.Growth->Data()->rowCount());
        Fixture.Reference->Clear();
        Fixture.Moves->Clear();
        QCOMPARE(Third->Count(), 0);
        QCOMPARE(Fixture.Growth->Data()->rowCount(), 0);
    }

    // A step of the marker shows the third curve in its read-out and says it
    // in its row, by its name and after the design's pair; the sweep's end
    // tells it after the count and its reference.
    void aStepShowsAndSaysTheThirdCurve() {
        TGrowthChartFixture Fixture({NItself()});
        QVERIFY(Fixture.Shown());
        Fixture.SweepTo(12);
        for (const Qt::Key Key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) {
            QTest::keyClick(Fixture.Chart, Key);
        }
        const TGrowthModel* Model = Fixture.Growth->Data();
        const std::optional<int> At = Fixture.Growth->Readout()->Marker();
        QCOMPARE(At, std::optional(2));
        const QString Shown = ChartDriver::ShownReadout(Fixture.Chart);
        QCOMPARE(Shown, ReadoutText(Model->Row(2)) + QStringLiteral("\nn itself: 3"));

        QAccessibleInterface* Reader = QAccessible::queryAccessibleInterface(Fixture.Chart);
        QVERIFY(Reader != nullptr && Reader->tableInterface() != nullptr);
        QCOMPARE(Reader->tableInterface()->rowDescription(*At),
                 QStringLiteral("n 3, n log2 n 4.75, moves 5, n itself 3"));

        QCOMPARE(SweepDoneText(Model->Curves(), Model->AllCurveRows()),
                 SweepDoneText(Model->AllRows()) + QStringLiteral(" N itself 12."));
    }

    // The design's pair is found by its roles, not by its place in the
    // list: listed the other way round, its texts read as they do.
    void thePairIsFoundByRole() {
        TGrowthChartFixture Fixture;
        Fixture.SweepTo(20);
        const TGrowthModel* Model = Fixture.Growth->Data();
        std::vector<TGrowthCurve> Turned = Model->Curves();
        std::reverse(Turned.begin(), Turned.end());
        std::vector<TCurveRow> Rows = Model->AllCurveRows();
        for (TCurveRow& Row : Rows) {
            std::reverse(Row.Values.begin(), Row.Values.end());
        }
        const TCurveRow& Row = Rows.at(19);
        QCOMPARE(ReadoutText(Turned, Row), ReadoutText(Model->Row(19)));
        QCOMPARE(SpokenRow(Turned, Row, TSpokenFigures::Values),
                 QStringLiteral("n 20, n log2 n 86.44, moves 88"));
        QCOMPARE(SpokenRow(Turned, Row, TSpokenFigures::Ratio),
                 QStringLiteral("n 20, ratio 1.0181"));
        QCOMPARE(SweepDoneText(Turned, Rows),
                 QStringLiteral("88 moves, sweep 1 to 20, n log2 n 86.4."));
        QCOMPARE(SweepDoneText(Turned, {}), SweepDoneText(std::vector<TGrowthRow>{}));
    }

    // Without more descriptions a growth chart is the design's: three
    // columns, the CSV header of the design, two voices.
    void theDesignHasTwoCurves() {
        TGrowthChartFixture Fixture;
        Fixture.SweepTo(3);
        const TGrowthModel* Model = Fixture.Growth->Data();
        QCOMPARE(Model->columnCount(), 3);
        QCOMPARE(Model->TableText(QLatin1Char(',')).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("n,n_log2_n,moves"));
        QCOMPARE(Fixture.Growth->Sound()->View().Curves.size(), std::size_t{2});
        // Its rows' texts are the design pair's, whatever list they are read through.
        for (int K = 0; K < Model->Count(); ++K) {
            QCOMPARE(ReadoutText(Model->Curves(), Model->CurveRow(K)), ReadoutText(Model->Row(K)));
            QCOMPARE(SpokenRow(Model->Curves(), Model->CurveRow(K), TSpokenFigures::Values),
                     SpokenRow(Model->Row(K)));
        }
        QCOMPARE(SweepDoneText(Model->Curves(), Model->AllCurveRows()),
                 SweepDoneText(Model->AllRows()));
    }
};

QTEST_MAIN(TCurveListTest)
#include "CurveListTest.moc"
