/*
 * Drives the chart's extras through a real window: the readout under the mouse, the context menus
 * that copy or save the data, the keyboard shortcuts, and the controls' tooltips and names. Each
 * test gets a fresh form, so the series start empty and a test that needs points runs a sweep
 * first. Exports are read back from the clipboard or from disk and compared with the points still
 * held in Series1 and Series2. The form, the clipboard, the default locale and a folder's
 * permissions are the state the tests touch.
 */
#include "FormDriver.h"
#include "GrowthTable.h"
#include "MergeSort.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolTip>

#include <set>

#include <unistd.h>

using namespace FormDriver;

namespace {

// Where the viewport of Chart shows the point Value of Series.
QPoint ViewportPos(const TChart* Chart, const QPointF& Value, QXYSeries* Series) {
    // Three steps of coordinates: value to chart, chart to scene, scene to viewport. Mouse events
    // and ReadoutAt take the last kind.
    const QPointF InChart = Chart->chart()->mapToPosition(Value, Series);
    return Chart->mapFromScene(Chart->chart()->mapToScene(InChart));
}

// Checks that Text is the header and one row per point, the values exact.
void CheckTable(const QString& Text, QChar Separator, const TForm1& Form) {
    // A failed check here returns from this helper only, so the calling test runs on to its next
    // line.
    QStringList Lines = Text.split(QLatin1Char('\n'));
    QCOMPARE(Lines.takeLast(), QString()); // ends with a line break
    // Both %1 marks take the separator, so a tab gives three headings parted by two tabs.
    QCOMPARE(Lines.takeFirst(), QStringLiteral("n%1n·log2 n%1moves").arg(Separator));
    QCOMPARE(Lines.size(), Form.Series1->count());
    for (int K = 0; K < Lines.size(); ++K) {
        const QStringList Cells = Lines[K].split(Separator);
        QCOMPARE(Cells.size(), 3);
        QCOMPARE(Cells[0].toDouble(), Form.Series1->at(K).x());
        QCOMPARE(Cells[1].toDouble(), Form.Series1->at(K).y()); // bit for bit
        QCOMPARE(Cells[2].toDouble(), Form.Series2->at(K).y());
    }
}

// A folder this process cannot write to. Root writes anywhere it has a normal
// file system, so it gets sysfs, which refuses new files to everyone.
QString UnwritableFolder(const QTemporaryDir& Scratch) {
    // The effective user counts, since that is the one file access is checked against.
    if (geteuid() == 0) {
        return QStringLiteral("/sys");
    }
    // Read and execute stay, so the folder can still be listed afterwards; without write
    // permission no file can be created in it.
    QFile::setPermissions(Scratch.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return Scratch.path();
}

} // namespace

// Qt Test runs the private slots, with init and cleanup around each test and each data row. The
// helpers stand outside that section so that they are not taken for tests.
class TChartToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

    // Leaves one point for each n from 1 to Count in both series, so index K holds n = K + 1.
    void SweepTo(const QString& Count) {
        TypeCount(*Form, Count);
        Click(Form->Button3);
        QTest::qWait(50); // the last points are drawn once the loop runs again
    }

    // A point certain to lie inside the plot, used to open the chart's menu; it needs no data in
    // the series.
    QPoint PlotCenter() const {
        return Form->Chart1->mapFromScene(
            Form->Chart1->chart()->mapToScene(Form->Chart1->chart()->plotArea().center()));
    }

    // Chooses Entry from Chart1's menu and answers the save dialog with Path.
    void SaveThroughMenu(const QString& Entry, const QString& Path) {
        // The answer must be in place before the entry is chosen, as the dialog opens only then.
        // The name field is looked up by the object name it has in Qt's own file dialog.
        const auto Dialog = AnswerDialog<QFileDialog>([Path](QFileDialog* D) {
            auto* Name = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(Name != nullptr);
            Name->setText(Path);
            QTest::keyClick(Name, Qt::Key_Return);
        });
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(), Entry);
    }

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        // A set size, because the scale from values to pixels follows the window and the readout
        // test steps off a curve by a few pixels.
        Form->resize(960, 700);
    }
    void cleanup() {
        Form.reset();
        // Undoes the German default of the CSV test, even when that test fails halfway.
        QLocale::setDefault(QLocale::c());
    }

    void readoutShowsTheNearestSize() {
        SweepTo("37");
        // Index 36 is n = 37. The expected lines follow from its two values: 195 − 192.75 = 2.25
        // and 195 / 192.75 = 1.012.
        const QPoint OnGreen = ViewportPos(Form->Chart1, Form->Series2->at(36), Form->Series2);
        QTest::mouseMove(Form->Chart1->viewport(), OnGreen);
        QTRY_VERIFY(QToolTip::isVisible()); // after the mouse has rested
        const QString Text = QToolTip::text();
        for (const char* Line : {"n = 37", "moves: 195", "n·log2 n: 192.75", "difference: 2.25",
                                 "ratio: 1.012", "matches the closed form"}) {
            QVERIFY2(Text.contains(QString::fromUtf8(Line)), qPrintable(Text));
        }

        // Beside a curve, a little off it, still reads; far from both, nothing.
        const QPoint Near =
            ViewportPos(Form->Chart1, Form->Series1->at(9), Form->Series1) + QPoint(2, -6);
        QVERIFY(Form->Chart1Tools->ReadoutAt(Near)->startsWith("n = 10\n"));
        // At n = 5 both curves lie near 12, so a height of 190 is far from either.
        const QPoint Far = ViewportPos(Form->Chart1, QPointF(5, 190), Form->Series1);
        QCOMPARE(Form->Chart1Tools->ReadoutAt(Far), std::nullopt);
    }

    void noReadoutWithoutPoints() {
        QCOMPARE(Form->Chart1Tools->ReadoutAt(PlotCenter()), std::nullopt);
        QCOMPARE(Form->Chart1Tools->ReadoutAt(QPoint(0, 0)), std::nullopt);
    }

    // The rows cover the edge at 1, where n·log2 n is 0 and no ratio can be formed; a power of
    // two, where both values agree; and a large n, where 9976 − 9965.78 = 10.22.
    void readoutText_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("1") << 1
                           << "n = 1\nmoves: 0\nn·log2 n: 0.00\ndifference: 0.00\n"
                              "ratio: none (n·log2 n is 0)\nmatches the closed form";
        QTest::newRow("8") << 8
                           << "n = 8\nmoves: 24\nn·log2 n: 24.00\ndifference: 0.00\n"
                              "ratio: 1.000\nmatches the closed form";
        QTest::newRow("1000") << 1000
                              << "n = 1000\nmoves: 9976\nn·log2 n: 9965.78\ndifference: 10.22\n"
                                 "ratio: 1.001\nmatches the closed form";
    }
    void readoutText() {
        QFETCH(int, N);
        QFETCH(QString, Expected);
        const double Reference = N * LogToBase(N, 2.0);
        const auto Moves = static_cast<double>(ClosedFormMoveCount(N));
        QCOMPARE(ReadoutText({static_cast<double>(N), Reference, Moves}), Expected);
        // One move too many must change the last line: for n = 8, 25 moves give "differs from the
        // closed form, 24".
        QVERIFY(ReadoutText({static_cast<double>(N), Reference, Moves + 1})
                    .endsWith(QStringLiteral("differs from the closed form, %1").arg(Moves)));
    }

    void copyDataPutsTheSeriesOnTheClipboard() {
        SweepTo("37");
        const auto Enabled = ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                                                   QStringLiteral("Copy data"));
        QCOMPARE(Enabled.size(), 3U);
        CheckTable(QGuiApplication::clipboard()->text(), QLatin1Char('\t'), *Form);
    }

    void csvUsesAPointWhateverTheLocale() {
        // German writes the decimal sign as a comma, which would split a number into two cells
        // here. It is set before the sweep so that everything after runs under it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SweepTo("37");
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath("growth.csv");
        SaveThroughMenu(QStringLiteral("Save data as CSV…"), Path);
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString Text = QString::fromUtf8(File.readAll());
        // The row for n = 3, with 3·log2 3 written to its full digits.
        QVERIFY(Text.contains(QStringLiteral("\n3,4.754887502163468,5\n")));
        CheckTable(Text, QLatin1Char(','), *Form);
    }

    void failedSaveSaysWhyAndLeavesNothing() {
        SweepTo("10");
        QTemporaryDir Scratch;
        const QString Folder = UnwritableFolder(Scratch);
        const QString Path = Folder + QStringLiteral("/growth.csv");
        QString Shown;
        const auto Box = AnswerDialog<QMessageBox>([&Shown](QMessageBox* B) {
            Shown = B->text();
            B->accept();
        });
        // Asked directly first, where a value returned means failure; then the same path goes
        // through the menu, which must also tell the user.
        QVERIFY(Form->Chart1Tools->WriteCsv(Path).has_value());
        SaveThroughMenu(QStringLiteral("Save data as CSV…"), Path);
        QTRY_VERIFY(!Shown.isEmpty());
        QVERIFY2(Shown.startsWith(QStringLiteral("Could not save %1:\n").arg(Path)),
                 qPrintable(Shown));
        // The first letter is left out so that either case matches.
        QVERIFY(Shown.contains(QStringLiteral("ermission denied")));
        QVERIFY(!QFileInfo::exists(Path));
        // Only the scratch folder can be checked for leftovers such as a partly written file; /sys
        // has entries of its own.
        if (Folder == Scratch.path()) {
            QCOMPARE(QDir(Folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), {});
            QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        }
    }

    void pngIsTheChartAtThePixelRatio() {
        SweepTo("50");
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath("growth.png");
        SaveThroughMenu(QStringLiteral("Save image as PNG…"), Path);
        QImage Image;
        QVERIFY(Image.load(Path, "PNG"));
        // Device pixels: at a ratio of 2, a chart 600 wide gives an image 1200 wide.
        QCOMPARE(Image.size(), Form->Chart1->size() * Form->Chart1->devicePixelRatio());
    }

    void menusAreDisabledWhileEmpty() {
        const auto Chart = ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(), {});
        const std::map<QString, bool> AllOff{
            {"Copy data", false}, {"Save data as CSV…", false}, {"Save image as PNG…", false}};
        // The whole map is compared, so an added or renamed entry fails as well as an enabled one.
        QCOMPARE(Chart, AllOff);
        const auto List = ChooseFromContextMenu(Form->ListBox1->viewport(), {20, 20}, {});
        QCOMPARE(List, (std::map<QString, bool>{{"Copy", false}}));
    }

    void listCopyGivesItsLines() {
        Click(Form->Button1);
        ChooseFromContextMenu(Form->ListBox1->viewport(), {20, 20}, QStringLiteral("Copy"));
        // A line break at the end would add an empty item to the split, so the copied list has
        // none, unlike the chart's table.
        QCOMPARE(QGuiApplication::clipboard()->text().split('\n'), Lines(Form->ListBox1));
    }

    // Ctrl+1..3 press the buttons: the button shows the press and runs its
    // handler, and the focus stays where it was, so a count typed out of range
    // is used as it stands (and lists nothing) rather than clamped first.
    void shortcutsPressTheButtons() {
        TypeCount(*Form, "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        QTRY_VERIFY(Form->seElCount->hasFocus() && !Form->Button1->isDown());
        QCOMPARE(Form->ListBox1->Count(), 0);
        QCOMPARE(Form->seElCount->text(), QStringLiteral("0"));

        TypeCount(*Form, "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
        QTRY_COMPARE(Form->ListBox1->Count(), 12);
        // Each step waits for the one before, since the sort works on the values just listed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
        QTRY_COMPARE(Form->ListBox2->Count(), 12);
        // Halving gives the number: 3 values take 5 moves, 6 take 2·5 + 6 = 16, and 12 take 2·16 +
        // 12 = 44.
        QCOMPARE(Form->MoveCount, 44);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
        QTRY_COMPARE(Form->Series2->count(), 12);
    }

    void controlsSayWhatTheyAreFor() {
        const std::vector<std::pair<QAbstractButton*, QString>> Buttons{
            {Form->Button1, "(Ctrl+1)"}, {Form->Button2, "(Ctrl+2)"}, {Form->Button3, "(Ctrl+3)"}};
        for (const auto& [Button, Shortcut] : Buttons) {
            QVERIFY(Button->toolTip().endsWith(Shortcut));
        }
        QVERIFY(Form->seElCount->toolTip().contains(QStringLiteral("capped at 1000")));
        std::set<QString> Names;
        for (QWidget* Control : std::initializer_list<QWidget*>{
                 Form->Button1, Form->Button2, Form->ListBox1, Form->ListBox2, Form->seElCount,
                 Form->Chart1, Form->Button3, Form->Chart2}) {
            QVERIFY(!Control->accessibleName().isEmpty());
            Names.insert(Control->accessibleName());
        }
        // The set drops duplicates, so eight names are left only if no two controls share one.
        QCOMPARE(Names.size(), 8U);                                 // each says its own role
        QCOMPARE(Form->Button1->text(), QStringLiteral("Button1")); // captions stay
    }
};

// Supplies a main() with the QApplication that widgets need. The include after it brings in the
// moc output for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TChartToolsTest)
#include "ChartToolsTest.moc"
