// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The data table, opened from the chart's menu as a person opens it: its rows
// and columns against the chart's data, in the user's number format; its
// current row and the chart's marker following each other; Ctrl+C; a new
// sweep; and the window's life beside the main window's.
#include "ChartDriver.h"
#include "DataTableWindow.h"
#include "GrowthChartFixture.h"
#include "GrowthTexts.h"
#include "Readability.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

using namespace ChartDriver;

class TDataTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TGrowthChartFixture> Fixture;

    QPoint PlotCenter() const {
        return Fixture->Chart->mapFromScene(
            Fixture->Chart->chart()->mapToScene(Fixture->Chart->chart()->plotArea().center()));
    }

    // Chooses "Show data table" from the chart's menu; the table's window,
    // once it is the active window, else null.
    TDataTableWindow* OpenTable() {
        const auto Enabled = ChooseFromContextMenu(Fixture->Chart->viewport(), PlotCenter(),
                                                   QStringLiteral("Show data table"));
        auto* Table = Fixture->Window.findChild<TDataTableWindow*>();
        if (!Enabled.contains(QStringLiteral("Show data table")) || Table == nullptr ||
            !QTest::qWaitForWindowActive(Table)) {
            return nullptr;
        }
        return Table;
    }

    // Back to the chart, focused, as a person clicks the main window.
    bool BackToChart() {
        Fixture->Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Fixture->Window)) {
            return false;
        }
        Fixture->Chart->setFocus();
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == Fixture->Chart; });
    }

    // Back to the table, focused.
    static bool BackToTable(TDataTableWindow* Table) {
        Table->activateWindow();
        if (!QTest::qWaitForWindowActive(Table)) {
            return false;
        }
        Table->Table()->setFocus();
        return QTest::qWaitFor([Table] { return QApplication::focusWidget() == Table->Table(); });
    }

    static QString Cell(const TDataTableWindow* Table, int Row, int Column) {
        return Table->Table()->model()->index(Row, Column).data().toString();
    }

    std::optional<int> MarkerRow() const { return Fixture->Growth->Readout()->Marker(); }

    // The cells of row Row as a person should read them, from the chart's
    // points, in the number format whose decimal point is Point.
    QStringList ExpectedCells(int Row, const QString& Point) const {
        const double N = Fixture->Reference->Point(Row).x();
        const double Reference = Fixture->Reference->Point(Row).y();
        const double Moves = Fixture->Moves->Point(Row).y();
        const auto Local = [&Point](QString Text) { return Text.replace(QLatin1Char('.'), Point); };
        return {QString::number(std::llround(N)), Local(QString::number(Reference, 'f', 2)),
                QString::number(std::llround(Moves)),
                Local(QString::number(Moves - Reference, 'f', 2)),
                Reference > 0.0 ? Local(QString::number(Moves / Reference, 'f', 4)) : QString()};
    }

    // Checks every row and cell of Table against the chart's points.
    void CheckRows(const TDataTableWindow* Table, const QString& Point) const {
        const QAbstractItemModel* Shown = Table->Table()->model();
        QCOMPARE(Shown->rowCount(), Fixture->Reference->Count());
        QCOMPARE(Shown->columnCount(), 5);
        for (int Row = 0; Row < Shown->rowCount(); ++Row) {
            QStringList Cells;
            for (int Column = 0; Column < 5; ++Column) {
                Cells.append(Cell(Table, Row, Column));
            }
            QCOMPARE(Cells, ExpectedCells(Row, Point));
        }
    }

private slots:
    // A screen reader finds the chart and the announcer as in the window.
    void initTestCase() {
        InstallChartAccessibility();
        TAnnouncer::InstallAccessibility();
    }
    void init() {
        Fixture = std::make_unique<TGrowthChartFixture>();
        QVERIFY(Fixture->Shown());
    }
    void cleanup() { Fixture.reset(); }

    // Disabled without data; after a sweep, a window of its own over the
    // chart's rows in five columns, the summary above them, and read by a
    // screen reader as a table of its own, the chart's staying as it was.
    void theMenuOpensTheTable() {
        const auto Empty = ChooseFromContextMenu(Fixture->Chart->viewport(), PlotCenter(), {});
        QCOMPARE(Empty.at(QStringLiteral("Show data table")), false);
        QVERIFY(Fixture->SweptTo(20));
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        QVERIFY(Table->isWindow());
        QCOMPARE(Table->parentWidget(), &Fixture->Window);
        QCOMPARE(Table->windowTitle(), QStringLiteral("Data table"));
        QTRY_COMPARE(QApplication::focusWidget(), Table->Table());
        CheckRows(Table, QStringLiteral("."));
        QCOMPARE(Cell(Table, 0, 4), QString()); // n log2 n is 0 at n 1
        QCOMPARE(Cell(Table, 2, 3), QStringLiteral("0.25"));
        QCOMPARE(Cell(Table, 2, 4), QStringLiteral("1.0515"));
        const QAbstractItemModel* Shown = Table->Table()->model();
        QStringList Headers;
        for (int Column = 0; Column < 5; ++Column) {
            Headers.append(Shown->headerData(Column, Qt::Horizontal).toString());
            QCOMPARE(Shown->index(5, Column).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::AlignRight | Qt::AlignVCenter);
        }
        QCOMPARE(Headers, (QStringList{QStringLiteral("n"), QStringLiteral("n log2 n"),
                                       QStringLiteral("moves"), QStringLiteral("difference"),
                                       QStringLiteral("ratio")}));
        const QString Summary = GrowthSummary(Fixture->Growth->Data()->AllRows());
        QTRY_COMPARE(Table->Summary()->text(), Summary);
        QVERIFY(Table->Summary()->isVisible());
        QVERIFY(Table->Summary()->wordWrap());

        QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Table->Table());
        QCOMPARE(Read->role(), QAccessible::Table);
        // Named once, by its window, which a reader says first.
        QCOMPARE(QAccessible::queryAccessibleInterface(Table)->text(QAccessible::Name),
                 QStringLiteral("Data table"));
        QCOMPARE(Read->text(QAccessible::Name), QString());
        QCOMPARE(Read->text(QAccessible::Description), QStringLiteral("20 rows. ") + Summary);
        QCOMPARE(Read->tableInterface()->columnCount(), 5);
        QCOMPARE(Read->tableInterface()->rowCount(), 20);
        QCOMPARE(Read->tableInterface()->cellAt(2, 4)->text(QAccessible::Name),
                 QStringLiteral("1.0515"));
        QCOMPARE(Read->tableInterface()->columnDescription(3), QStringLiteral("difference"));
        // The chart's own table keeps its three columns.
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(Fixture->Chart);
        QCOMPARE(Chart->tableInterface()->columnCount(), 3);
        QCOMPARE(Chart->tableInterface()->rowCount(), 20);
        // The growth model keeps its own three columns.
        QCOMPARE(Fixture->Growth->Data()->columnCount(), 3);
    }

    // What the table gives a screen reader is in words, in short sentences:
    // the menu's entry, the window's and its controls' names and
    // descriptions, the table's headers, a row.
    void readersGetWordsOnly() {
        QVERIFY(Fixture->SweptTo(20));
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        QStringList Texts{QStringLiteral("Show data table")};
        QList<QWidget*> Controls = Table->findChildren<QWidget*>();
        Controls.append(Table);
        for (QWidget* Control : Controls) {
            if (QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Control)) {
                Texts << Read->text(QAccessible::Name) << Read->text(QAccessible::Description)
                      << Read->text(QAccessible::Help);
            }
        }
        QAccessibleTableInterface* Read =
            QAccessible::queryAccessibleInterface(Table->Table())->tableInterface();
        for (int Column = 0; Column < Read->columnCount(); ++Column) {
            Texts << Read->columnDescription(Column)
                  << Read->cellAt(2, Column)->text(QAccessible::Name);
        }
        QVERIFY(Texts.contains(QStringLiteral("Data table")));
        QVERIFY(Texts.contains(QStringLiteral("difference")));
        for (const QString& Text : Texts) {
            QVERIFY2(SpeakableText(Text), qPrintable(Text));
            QVERIFY2(TReadability(Text).LongestSentence <= 15, qPrintable(Text));
        }
    }

    // Ctrl+T on the chart opens the table, as its menu entry (which shows the
    // key) does, at the marker's row, which is current and focused for a
    // screen reader, read as its figures; without data it opens nothing.
    void ctrlTOpensTheTableAtTheMarker() {
        QVERIFY(Fixture->Shown());
        QTest::keyClick(Fixture->Chart, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(Fixture->Window.findChild<TDataTableWindow*>() == nullptr);
        QVERIFY(Fixture->SweptTo(300));
        QVERIFY(BackToChart());
        QTest::keyClick(Fixture->Chart, Qt::Key_End);
        QTest::keyClick(Fixture->Chart, Qt::Key_Left);
        QCOMPARE(MarkerRow(), 298);
        QTest::keyClick(Fixture->Chart, Qt::Key_T, Qt::ControlModifier);
        auto* Table = Fixture->Window.findChild<TDataTableWindow*>();
        QVERIFY(Table != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Table));
        QTRY_COMPARE(QApplication::focusWidget(), Table->Table());
        QCOMPARE(Table->Table()->currentIndex().row(), 298);
        QAccessibleInterface* Cell = QAccessible::queryAccessibleInterface(Table->Table())
                                         ->tableInterface()
                                         ->cellAt(298, Table->Table()->currentIndex().column());
        QVERIFY(Cell != nullptr);
        QVERIFY(Cell->state().focused);
        QVERIFY(Cell->state().selected);
        QCOMPARE(Cell->text(QAccessible::Name), QStringLiteral("299"));
        QStringList Entries;
        ChooseFromContextMenu(Fixture->Chart->viewport(), PlotCenter(), QString(),
                              [&Entries](QMenu* Open) {
                                  for (QAction* Entry : Open->actions()) {
                                      if (Entry->text() == QStringLiteral("Show data table")) {
                                          Entries.append(Entry->shortcut().toString());
                                      }
                                  }
                              });
        QCOMPARE(Entries, QStringList{QStringLiteral("Ctrl+T")});
    }

    // The window is made once: Escape closes it, and the menu brings the
    // same window back, active, as it does one behind the main window.
    void escapeClosesAndTheMenuBringsItBack() {
        QVERIFY(Fixture->SweptTo(20));
        const QPointer<TDataTableWindow> Table = OpenTable();
        QVERIFY(Table);
        QTest::keyClick(Table->Table(), Qt::Key_Escape);
        QTRY_VERIFY(!Table->isVisible());
        QVERIFY(BackToChart());
        QCOMPARE(OpenTable(), Table.data());
        QVERIFY(Table->isVisible());
        QVERIFY(BackToChart()); // the table stays open behind
        QVERIFY(Table->isVisible());
        QCOMPARE(OpenTable(), Table.data());
        QCOMPARE(Fixture->Window.findChildren<TDataTableWindow*>().size(), 1);
    }

    // With the table shown and closed, the chart's keys are the chart's
    // again: Space plays, from the marker the table left.
    void theChartPlaysAfterTheTable() {
        QVERIFY(Fixture->SweptTo(20));
        const QPointer<TDataTableWindow> Table = OpenTable();
        QVERIFY(Table);
        QTest::keyClick(Table->Table(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(Table->Table(), Qt::Key_Escape);
        QTRY_VERIFY(!Table->isVisible());
        QVERIFY(BackToChart());
        QTest::keyClick(Fixture->Chart, Qt::Key_Home);
        QTest::keyClick(Fixture->Chart, Qt::Key_Space);
        QTRY_COMPARE(Fixture->Growth->Player()->State(), TChartPlayer::TState::Playing);
    }

    // The values in the user's number format (SORTGROWTH_EXPECT_DECIMAL says
    // its decimal point, '.' unless told), never grouped; the clipboard
    // keeps a '.'.
    void valuesFollowTheNumberLocale() {
        const QString Point =
            qEnvironmentVariable("SORTGROWTH_EXPECT_DECIMAL", QStringLiteral("."));
        QVERIFY(Fixture->SweptTo(1000));
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        CheckRows(Table, Point);
        const auto Local = [&Point](const char* Text) {
            return QString::fromLatin1(Text).replace(QLatin1Char('.'), Point);
        };
        QCOMPARE(Cell(Table, 2, 1), Local("4.75"));
        QCOMPARE(Cell(Table, 2, 3), Local("0.25"));
        QCOMPARE(Cell(Table, 2, 4), Local("1.0515"));
        QCOMPARE(Cell(Table, 999, 0), QStringLiteral("1000"));
        QCOMPARE(Cell(Table, 999, 1), Local("9965.78"));
        QCOMPARE(Cell(Table, 999, 2), QStringLiteral("9976"));
        QTest::keyClick(Table->Table(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(Table->Table(), Qt::Key_Down);
        QTest::keyClick(Table->Table(), Qt::Key_Down);
        QTest::keyClick(Table->Table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("n,n_log2_n,moves\n3,4.754887502163468,5\n"));
    }

    // A move of the chart's marker takes the table's current row there, in
    // view; the marker's keys on the chart, and a replay, alike.
    void theRowFollowsTheMarker() {
        QVERIFY(Fixture->SweptTo(300));
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        QTableView* View = Table->Table();
        QVERIFY(BackToChart());
        QTest::keyClick(Fixture->Chart, Qt::Key_Home);
        QCOMPARE(MarkerRow(), 0);
        QCOMPARE(View->currentIndex().row(), 0);
        QTest::keyClick(Fixture->Chart, Qt::Key_Right);
        QTest::keyClick(Fixture->Chart, Qt::Key_Right);
        QCOMPARE(MarkerRow(), 2);
        QCOMPARE(View->currentIndex().row(), 2);
        QCOMPARE(View->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(View->selectionModel()->selectedRows().first().row(), 2);
        QTest::keyClick(Fixture->Chart, Qt::Key_End);
        QCOMPARE(View->currentIndex().row(), 299);
        QVERIFY(View->viewport()->rect().contains(View->visualRect(View->currentIndex()).center()));
        QCOMPARE(MarkerRow(), 299); // the table moved the marker no further
        QTest::keyClick(Fixture->Chart, Qt::Key_Left);
        QCOMPARE(View->currentIndex().row(), 298);
        QCOMPARE(Cell(Table, View->currentIndex().row(), 0), QStringLiteral("299"));
        // A replay's marker, at its playhead, takes the row along as it goes.
        QTest::keyClick(Fixture->Chart, Qt::Key_Space);
        QTRY_VERIFY(Fixture->Growth->Player()->State() == TChartPlayer::TState::Playing &&
                    MarkerRow() && *MarkerRow() < 290 &&
                    View->currentIndex().row() == *MarkerRow());
        QTest::keyClick(Fixture->Chart, Qt::Key_Escape);
        QTRY_VERIFY(Fixture->Growth->Player()->State() == TChartPlayer::TState::Stopped);
    }

    // Escape stops a replay where its marker is, and the table's current
    // row is the marker's row then too.
    void escapeLeavesTheRowAtTheMarker_data() {
        QTest::addColumn<TVoiceOrder>("Order");
        QTest::newRow("together") << TVoiceOrder::Together;
        QTest::newRow("in turn") << TVoiceOrder::OneAfterTheOther;
    }
    void escapeLeavesTheRowAtTheMarker() {
        QFETCH(TVoiceOrder, Order);
        QVERIFY(Fixture->SweptTo(300));
        Fixture->Growth->Player()->SetVoiceOrder(Order);
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        const QTableView* View = Table->Table();
        QVERIFY(BackToChart());
        QTest::keyClick(Fixture->Chart, Qt::Key_End);
        QCOMPARE(View->currentIndex().row(), 299);
        // From the last n a replay starts again at the first.
        QTest::keyClick(Fixture->Chart, Qt::Key_Space);
        QTRY_VERIFY(Fixture->Growth->Player()->State() == TChartPlayer::TState::Playing &&
                    MarkerRow() && *MarkerRow() > 20 && *MarkerRow() < 290);
        QTest::keyClick(Fixture->Chart, Qt::Key_Escape);
        QCOMPARE(Fixture->Growth->Player()->State(), TChartPlayer::TState::Stopped);
        QVERIFY(MarkerRow());
        QCOMPARE(View->currentIndex().row(), *MarkerRow());
        QCOMPARE(View->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(View->selectionModel()->selectedRows().first().row(), *MarkerRow());
    }

    // A move of the table's current row, by the view's own keys, takes the
    // chart's marker there, on the moves' curve, its read-out shown.
    void theMarkerFollowsTheRow_data() {
        QTest::addColumn<int>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<int>("To");
        QTest::newRow("Down") << 5 << int(Qt::Key_Down) << int(Qt::NoModifier) << 6;
        QTest::newRow("Up") << 5 << int(Qt::Key_Up) << int(Qt::NoModifier) << 4;
        QTest::newRow("Ctrl+End") << 5 << int(Qt::Key_End) << int(Qt::ControlModifier) << 299;
        QTest::newRow("Ctrl+Home") << 250 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Shift+Down") << 5 << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 6;
    }
    void theMarkerFollowsTheRow() {
        QFETCH(int, From);
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        QFETCH(int, To);
        QVERIFY(Fixture->SweptTo(300));
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        QTableView* View = Table->Table();
        // The row From, by the marker's keys on the chart, from the nearer end.
        QVERIFY(BackToChart());
        const int Last = Fixture->Reference->Count() - 1;
        QTest::keyClick(Fixture->Chart, From <= Last / 2 ? Qt::Key_Home : Qt::Key_End);
        for (int K = 0; K < std::min(From, Last - From); ++K) {
            QTest::keyClick(Fixture->Chart, From <= Last / 2 ? Qt::Key_Right : Qt::Key_Left);
        }
        QCOMPARE(View->currentIndex().row(), From);
        QVERIFY(BackToTable(Table));
        QTest::keyClick(View, static_cast<Qt::Key>(Key),
                        static_cast<Qt::KeyboardModifiers>(Modifiers));
        QCOMPARE(View->currentIndex().row(), To);
        QCOMPARE(MarkerRow(), To);
        QCOMPARE(Fixture->Chart->MarkedSeries(), Fixture->Moves);
        QCOMPARE(Fixture->Chart->MarkedPoint(), To);
        QCOMPARE(QApplication::focusWidget(), View); // the focus stays in the table
        // A page moves the marker a page of rows.
        if (Key == Qt::Key_Down && Modifiers == Qt::NoModifier) {
            QTest::keyClick(View, Qt::Key_PageDown);
            QVERIFY(View->currentIndex().row() > To + 1);
            QCOMPARE(MarkerRow(), View->currentIndex().row());
        }
        // Extending the selection keeps it: the marker's move does not clear it.
        if (Modifiers == Qt::ShiftModifier) {
            QCOMPARE(View->selectionModel()->selectedRows().size(), 2);
        }
    }

    // Ctrl+C copies the selected rows, and those alone, as the CSV holds them.
    void ctrlCCopiesTheSelectedRows() {
        QVERIFY(Fixture->SweptTo(50));
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        QTableView* View = Table->Table();
        QGuiApplication::clipboard()->clear();
        // Rows 3 to 5 by keys, then row 9 by a Ctrl+click.
        QTest::keyClick(View, Qt::Key_Home, Qt::ControlModifier);
        for (int K = 0; K < 3; ++K) {
            QTest::keyClick(View, Qt::Key_Down);
        }
        QTest::keyClick(View, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(View, Qt::Key_Down, Qt::ShiftModifier);
        QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          View->visualRect(View->model()->index(9, 1)).center());
        QCOMPARE(View->selectionModel()->selectedRows().size(), 4);
        QTest::keyClick(View, Qt::Key_C, Qt::ControlModifier);
        QString Expected = QStringLiteral("n,n_log2_n,moves\n");
        for (const int Row : {3, 4, 5, 9}) {
            Expected += ExactText(Fixture->Reference->Point(Row).x()) + QLatin1Char(',') +
                        ExactText(Fixture->Reference->Point(Row).y()) + QLatin1Char(',') +
                        ExactText(Fixture->Moves->Point(Row).y()) + QLatin1Char('\n');
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), Expected);
        QVERIFY(Expected.contains(QStringLiteral("\n10,33.219280948873624,34\n")));
        // The row the mouse chose took the marker there too.
        QCOMPARE(MarkerRow(), 9);
    }

    // A new sweep empties the table and fills it again, row by row, its
    // summary with it; the proxy's announcements stay consistent throughout.
    void aNewSweepEmptiesAndRefillsTheTable() {
        QVERIFY(Fixture->SweptTo(20));
        TDataTableWindow* Table = OpenTable();
        QVERIFY(Table);
        const QAbstractItemModelTester Tester(
            Table->Table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTest::keyClick(Table->Table(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(MarkerRow(), 19);
        const QSignalSpy Removed(Table->Table()->model(), &QAbstractItemModel::rowsRemoved);
        const QSignalSpy Inserted(Table->Table()->model(), &QAbstractItemModel::rowsInserted);
        QVERIFY(BackToChart());
        QVERIFY(Fixture->SweptTo(10));
        QVERIFY(!Removed.isEmpty());
        QCOMPARE(Inserted.size(), 10); // one by one, as the sweep added them
        CheckRows(Table, QStringLiteral("."));
        QCOMPARE(Table->Table()->model()->rowCount(), 10);
        QTRY_COMPARE(Table->Summary()->text(), GrowthSummary(Fixture->Growth->Data()->AllRows()));
        QVERIFY(Table->Summary()->text().contains(QStringLiteral(" 10")));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Table->Table())->text(QAccessible::Description),
            QStringLiteral("10 rows. ") + Table->Summary()->text());
        QVERIFY(!MarkerRow()); // the rows went, and the marker with them
    }

    // Closing the main window closes the table; it goes with the window.
    void closingTheMainWindowClosesTheTable() {
        QVERIFY(Fixture->SweptTo(20));
        const QPointer<TDataTableWindow> Table = OpenTable();
        QVERIFY(Table);
        QVERIFY(Table->isVisible());
        Fixture->Window.close();
        QTRY_VERIFY(!Table->isVisible());
        Fixture.reset();
        QVERIFY(Table.isNull());
    }
};

QTEST_MAIN(TDataTableTest)
#include "DataTableTest.moc"
