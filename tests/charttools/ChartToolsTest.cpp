// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExport.h"
#include "FormDriver.h"
#include "GrowthTexts.h"
#include "MergeSort.h"
#include "Readability.h"
#include "TPacer.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRubberBand>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QXmlStreamReader>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace FormDriver;

namespace {

// A menu's entry, and whether it can be chosen while the chart is empty.
using TMenuEntry = std::pair<QString, bool>;

// Chart1's menu, in its order.
std::vector<TMenuEntry> ChartMenu() {
    return {{QStringLiteral("Reset zoom"), false},
            {QStringLiteral("Show the ratio of moves to n log2 n"), true},
            {QStringLiteral("Log scale for n"), true},
            {QStringLiteral("Play"), false},
            {QStringLiteral("Voices one after the other"), true},
            {QStringLiteral("Voices together"), true},
            {QStringLiteral("Sound"), true},
            {QStringLiteral("Save sound as WAV…"), false},
            {QStringLiteral("Show data table"), false},
            {QStringLiteral("Copy data"), false},
            {QStringLiteral("Save data as CSV…"), false},
            {QStringLiteral("Save image as PNG…"), false},
            {QStringLiteral("Save image as SVG…"), false},
            {QStringLiteral("Present"), true},
            {QStringLiteral("Keys and how to read this chart"), true},
            {QStringLiteral("About sortgrowth"), true}};
}

// The lists' menu, in its order.
std::vector<TMenuEntry> ListMenu() {
    return {{QStringLiteral("Copy"), false},
            {QStringLiteral("Copy all"), false},
            {QStringLiteral("Keys and how to read this chart"), true},
            {QStringLiteral("About sortgrowth"), true}};
}

// What a reader finds in a menu of Entries opened on its entry On: where it
// is on, then every entry.
QStringList ReadOpened(const QString& On, const std::vector<TMenuEntry>& Entries) {
    QStringList Read{QStringLiteral("on ") + On};
    for (const auto& [Entry, WhileEmpty] : Entries) {
        Read.append(Entry);
    }
    return Read;
}

// Checks that Text is the header and one row per point, the values exact.
void CheckTable(const QString& Text, QChar Separator, const TForm1& Form) {
    QStringList Lines = Text.split(QLatin1Char('\n'));
    QCOMPARE(Lines.takeLast(), QString()); // ends with a line break
    QCOMPARE(Lines.takeFirst(), QStringLiteral("n%1n_log2_n%1moves").arg(Separator));
    QCOMPARE(Lines.size(), Form.Series1->Count());
    for (int K = 0; K < Lines.size(); ++K) {
        const QStringList Cells = Lines[K].split(Separator);
        QCOMPARE(Cells.size(), 3);
        QCOMPARE(Cells[0].toDouble(), Form.Series1->Point(K).x());
        QCOMPARE(Cells[1].toDouble(), Form.Series1->Point(K).y()); // bit for bit
        QCOMPARE(Cells[2].toDouble(), Form.Series2->Point(K).y());
    }
}

} // namespace

class TChartToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

    QPoint At(const QPointF& Value) const {
        return ViewportPos(Form->Chart1, Value, Form->Series1);
    }

    QPoint PlotCenter() const {
        return Form->Chart1->mapFromScene(
            Form->Chart1->chart()->mapToScene(Form->Chart1->chart()->plotArea().center()));
    }

    // Chooses Entry from Chart1's menu and answers the save dialog with Path.
    void SaveThroughMenu(const QString& Entry, const QString& Path) {
        const auto Dialog = AnswerSaveDialog(Path);
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(), Entry);
    }

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        Form->resize(960, 700);
    }
    void cleanup() {
        Form.reset();
        QLocale::setDefault(QLocale::c());
    }

    void readoutShowsTheNearestSize() {
        QVERIFY(SweepTo(*Form, QStringLiteral("37")));
        const QPoint OnGreen = ViewportPos(Form->Chart1, Form->Series2->Point(36), Form->Series2);
        QTest::mouseMove(Form->Chart1->viewport(), OnGreen);
        QTRY_VERIFY(QToolTip::isVisible()); // after the mouse has rested
        const QString Text = QToolTip::text();
        for (const char* Line :
             {"n = 37", "moves: 195", "n·log2 n: 192.75", "difference: 2.25", "ratio: 1.0117",
              "moves = closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n"}) {
            QVERIFY2(Text.contains(QString::fromUtf8(Line)), qPrintable(Text));
        }

        // Beside a curve, a little off it, still reads; far from both, nothing.
        const QPoint Near =
            ViewportPos(Form->Chart1, Form->Series1->Point(9), Form->Series1) + QPoint(2, -6);
        QVERIFY(
            Form->Chart1Growth->Readout()->ReadoutAt(Near)->startsWith(QStringLiteral("n = 10\n")));
        const QPoint Far = ViewportPos(Form->Chart1, QPointF(5, 190), Form->Series1);
        QCOMPARE(Form->Chart1Growth->Readout()->ReadoutAt(Far), std::nullopt);
    }

    void noReadoutWithoutPoints() {
        QCOMPARE(Form->Chart1Growth->Readout()->ReadoutAt(PlotCenter()), std::nullopt);
        QCOMPARE(Form->Chart1Growth->Readout()->ReadoutAt(QPoint(0, 0)), std::nullopt);
    }

    void readoutText_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("1") << 1
                           << QStringLiteral("n = 1\nmoves: 0\nn·log2 n: 0.00\ndifference: 0.00\n"
                                             "ratio: none (n·log2 n is 0)\n"
                                             "moves = closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n");
        // The highest ratio there is, which the README quotes.
        QTest::newRow("3") << 3
                           << QStringLiteral("n = 3\nmoves: 5\nn·log2 n: 4.75\ndifference: 0.25\n"
                                             "ratio: 1.0515\n"
                                             "moves = closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n");
        QTest::newRow("8") << 8
                           << QStringLiteral("n = 8\nmoves: 24\nn·log2 n: 24.00\ndifference: 0.00\n"
                                             "ratio: 1.0000\n"
                                             "moves = closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n");
        QTest::newRow("1000") << 1000
                              << QStringLiteral(
                                     "n = 1000\nmoves: 9976\nn·log2 n: 9965.78\ndifference: 10.22\n"
                                     "ratio: 1.0010\n"
                                     "moves = closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n");
    }
    void readoutText() {
        QFETCH(int, N);
        QFETCH(QString, Expected);
        const double Reference = N * LogToBase(N, 2.0);
        const auto Moves = static_cast<double>(ClosedFormMoveCount(N));
        QCOMPARE(ReadoutText({static_cast<double>(N), Reference, Moves}), Expected);
        QVERIFY(
            ReadoutText({static_cast<double>(N), Reference, Moves + 1})
                .endsWith(QStringLiteral("moves ≠ closed form\nn·⌈log2 n⌉ − 2^⌈log2 n⌉ + n = %1")
                              .arg(Moves)));
    }

    // The chart's summary for a screen reader: short sentences from the data,
    // in words a speech engine reads as such, and plain enough to follow by ear.
    void summary_data() {
        QTest::addColumn<int>("Sizes");
        QTest::addColumn<int>("Off"); // a size whose moves are changed by Delta, or 0
        QTest::addColumn<int>("Delta");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("none") << 0 << 0 << 0
                              << "No data yet. A sweep draws moves and n log2 n here.";
        QTest::newRow("n = 1") << 1 << 0 << 0
                               << "n from 1 to 1. At n 1, 0 moves, n log2 n 0.0. Moves are "
                                  "never below n log2 n. They are equal at powers of two.";
        QTest::newRow("to 300")
            << 300 << 0 << 0
            << "n from 1 to 300. At n 300, 2488 moves, n log2 n 2468.6. Moves are never below "
               "n log2 n. They are equal at powers of two. At most 5.2 percent above, at n 3.";
        QTest::newRow("to 1000")
            << 1000 << 0 << 0
            << "n from 1 to 1000. At n 1000, 9976 moves, n log2 n 9965.8. Moves are never below "
               "n log2 n. They are equal at powers of two. At most 5.2 percent above, at n 3.";
        QTest::newRow("one below") << 20 << 8 << -1
                                   << "n from 1 to 20. At n 20, 88 moves, n log2 n 86.4. Moves "
                                      "are below n log2 n at 1 of 20 sizes. At most 5.2 percent "
                                      "above, at n 3.";
        QTest::newRow("above at a power of two")
            << 5 << 4 << 1
            << "n from 1 to 5. At n 5, 12 moves, n log2 n 11.6. Moves are never below n log2 n. "
               "They are equal at 2 of 5 sizes. At most 12.5 percent above, at n 4.";
    }
    void summary() {
        QFETCH(int, Sizes);
        QFETCH(int, Off);
        QFETCH(int, Delta);
        QFETCH(QString, Expected);
        std::vector<TGrowthRow> Rows;
        for (int N = 1; N <= Sizes; ++N) {
            const auto Moves = static_cast<double>(ClosedFormMoveCount(N) + (N == Off ? Delta : 0));
            Rows.push_back({static_cast<double>(N), N * LogToBase(N, 2.0), Moves});
        }
        QCOMPARE(GrowthSummary(Rows), Expected);
        QVERIFY2(SpeakableText(Expected), qPrintable(Expected));
        const TReadability Plain(Expected);
        QVERIFY2(Plain.LongestSentence <= 15, qPrintable(Expected));
        QVERIFY2(Plain.Grade() <= 8.0, qPrintable(QString::number(Plain.Grade())));
        if (Sizes >= 3) {
            QCOMPARE(SpokenRow(Rows[2]), QStringLiteral("n 3, n log2 n 4.75, moves 5"));
            QCOMPARE(SweepDoneText(Rows), QStringLiteral("%1 moves, sweep 1 to %2, n log2 n %3.")
                                              .arg(Rows.back().Moves)
                                              .arg(Sizes)
                                              .arg(Rows.back().Reference, 0, 'f', 1));
        }
    }

    // A figure is spoken to two decimals at most, without the zeros the
    // rounding leaves at the end, in the user's number format.
    void spokenValue_data() {
        QTest::addColumn<QLocale>("Locale");
        QTest::addColumn<double>("Value");
        QTest::addColumn<QString>("Spoken");
        const QLocale C = QLocale::c();
        const QLocale German(QLocale::German, QLocale::Germany);
        QTest::newRow("whole") << C << 2048.0 << "2048";
        QTest::newRow("rounds up to whole") << C << 1092.9991156380868 << "1093";
        QTest::newRow("rounds down to whole") << C << 4912.001268050308 << "4912";
        QTest::newRow("two decimals") << C << 4.754887502163468 << "4.75";
        QTest::newRow("one decimal left") << C << 53.30296890880645 << "53.3";
        QTest::newRow("a zero inside") << C << 10.0512 << "10.05";
        QTest::newRow("below a hundredth") << C << 0.004 << "0";
        QTest::newRow("negative, below a hundredth") << C << -0.004 << "0";
        QTest::newRow("negative") << C << -2.5 << "-2.5";
        QTest::newRow("German, one decimal left") << German << 53.30296890880645 << "53,3";
        QTest::newRow("German, rounds to whole") << German << 1092.9991156380868 << "1093";
        QTest::newRow("German, two decimals") << German << 4.754887502163468 << "4,75";
    }
    void spokenValue() {
        QFETCH(QLocale, Locale);
        QFETCH(double, Value);
        QFETCH(QString, Spoken);
        QLocale::setDefault(Locale);
        QCOMPARE(SpokenValue(Value), Spoken);
    }

    // The cells a screen reader reads say a figure that rounds to a whole
    // number as that number: n log2 n at n 151 is 1092.9991.
    void cellsSpeakRoundedFiguresBare() {
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QAccessibleTableInterface* Table =
            QAccessible::queryAccessibleInterface(Form->Chart1)->tableInterface();
        QCOMPARE(Table->cellAt(150, 0)->text(QAccessible::Name), QStringLiteral("151"));
        QCOMPARE(Table->cellAt(150, 1)->text(QAccessible::Name), QStringLiteral("1093"));
        QCOMPARE(Table->cellAt(13, 1)->text(QAccessible::Name), QStringLiteral("53.3"));
        QCOMPARE(Table->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("4.75"));
        QCOMPARE(Table->rowDescription(150), QStringLiteral("n 151, n log2 n 1093, moves 1103"));
    }

    void copyDataPutsTheSeriesOnTheClipboard() {
        QVERIFY(SweepTo(*Form, QStringLiteral("37")));
        const auto Enabled = ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                                                   QStringLiteral("Copy data"));
        QCOMPARE(Enabled.size(), 16U);
        CheckTable(QGuiApplication::clipboard()->text(), QLatin1Char('\t'), *Form);
    }

    void csvUsesAPointWhateverTheLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(SweepTo(*Form, QStringLiteral("37")));
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("growth.csv"));
        SaveThroughMenu(QStringLiteral("Save data as CSV…"), Path);
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString Text = QString::fromUtf8(File.readAll());
        QVERIFY(Text.contains(QStringLiteral("\n3,4.754887502163468,5\n")));
        CheckTable(Text, QLatin1Char(','), *Form);
    }

    void failedSaveSaysWhyAndLeavesNothing_data() {
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<QString>("Name");
        QTest::newRow("CSV") << QStringLiteral("Save data as CSV…") << QStringLiteral("growth.csv");
        QTest::newRow("PNG") << QStringLiteral("Save image as PNG…")
                             << QStringLiteral("growth.png");
        QTest::newRow("SVG") << QStringLiteral("Save image as SVG…")
                             << QStringLiteral("growth.svg");
    }
    // A path below a regular file cannot be created by anyone, root included.
    void failedSaveSaysWhyAndLeavesNothing() {
        QFETCH(QString, Entry);
        QFETCH(QString, Name);
        QVERIFY(SweepTo(*Form, QStringLiteral("10")));
        QTemporaryDir Scratch;
        const QString NotAFolder = Scratch.filePath(QStringLiteral("plain-file"));
        QFile Plain(NotAFolder);
        QVERIFY(Plain.open(QIODevice::WriteOnly));
        Plain.close();
        const QString Path = NotAFolder + QLatin1Char('/') + Name;
        QString Shown;
        const auto Box = AnswerDialog<QMessageBox>([&Shown](QMessageBox* B) {
            Shown = B->text();
            B->accept();
        });
        SaveThroughMenu(Entry, Path);
        QTRY_VERIFY(!Shown.isEmpty());
        QVERIFY2(Shown.startsWith(QStringLiteral("Could not save %1:\n").arg(Path)),
                 qPrintable(Shown));
        // The system's own words for the failure, whatever its language.
        QVERIFY2(Shown.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))), qPrintable(Shown));
        QCOMPARE(QDir(Scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("plain-file")});
    }

    // Every save is confirmed to a screen reader in words, once it is
    // written; a cancelled or failed one is not.
    void aSaveIsConfirmed_data() {
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Said");
        QTest::newRow("CSV") << QStringLiteral("Save data as CSV…") << QStringLiteral("growth.csv")
                             << QStringLiteral("CSV file saved.");
        QTest::newRow("PNG") << QStringLiteral("Save image as PNG…") << QStringLiteral("growth.png")
                             << QStringLiteral("PNG file saved.");
        QTest::newRow("SVG") << QStringLiteral("Save image as SVG…") << QStringLiteral("growth.svg")
                             << QStringLiteral("SVG file saved.");
        QTest::newRow("WAV") << QStringLiteral("Save sound as WAV…") << QStringLiteral("growth.wav")
                             << QStringLiteral("WAV file saved.");
    }
    void aSaveIsConfirmed() {
        QFETCH(QString, Entry);
        QFETCH(QString, Name);
        QFETCH(QString, Said);
        QVERIFY(SweepTo(*Form, QStringLiteral("10")));
        auto* Announcer = Form->findChild<TAnnouncer*>();
        QVERIFY(Announcer != nullptr);
        QTRY_VERIFY(Announcer->Idle());
        QStringList Told;
        connect(Announcer, &TAnnouncer::Announced, this,
                [&Told](const QString& Text) { Told.append(Text); });
        {
            const auto Cancel = AnswerDialog<QFileDialog>([](QFileDialog* D) { D->reject(); });
            ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(), Entry);
        }
        QTRY_VERIFY(Announcer->Idle());
        QCOMPARE(Told, QStringList());
        QTemporaryDir Scratch;
        SaveThroughMenu(Entry, Scratch.filePath(Name));
        QVERIFY(QFileInfo::exists(Scratch.filePath(Name)));
        QTRY_COMPARE(Told, QStringList{Said});
        QVERIFY(SpeakableText(Said));
    }

    // The curves are vector strokes in their own colours, the reference's
    // dashed; nothing is a bitmap.
    void svgIsVector() {
        QVERIFY(SweepTo(*Form, QStringLiteral("50")));
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("growth.svg"));
        SaveThroughMenu(QStringLiteral("Save image as SVG…"), Path);
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly));
        QXmlStreamReader Svg(&File);
        std::map<QString, int> Strokes; // vector elements by the stroke of their group
        std::set<QString> Dashed;       // strokes of dashed vector elements
        int Images = 0;
        QStringList Stroke{QString()};
        QStringList Dashes{QString()};
        while (!Svg.atEnd()) {
            const auto Token = Svg.readNext();
            if (Token == QXmlStreamReader::EndElement) {
                Stroke.removeLast();
                Dashes.removeLast();
            }
            if (Token != QXmlStreamReader::StartElement) {
                continue;
            }
            const QString Own = Svg.attributes().value(QLatin1String("stroke")).toString();
            Stroke.append(Own.isEmpty() ? Stroke.back() : Own);
            const QString OwnDashes =
                Svg.attributes().value(QLatin1String("stroke-dasharray")).toString();
            Dashes.append(OwnDashes.isEmpty() ? Dashes.back() : OwnDashes);
            const QStringView Name = Svg.name();
            if (Name == QLatin1String("path") || Name == QLatin1String("polyline")) {
                ++Strokes[Stroke.back()];
                if (!Dashes.back().isEmpty() && Dashes.back() != QLatin1String("none")) {
                    Dashed.insert(Stroke.back());
                }
            }
            Images += Name == QLatin1String("image") ? 1 : 0;
        }
        QVERIFY2(!Svg.hasError(), qPrintable(Svg.errorString()));
        const QString Reference = Form->Series1->Shade().name();
        const QString Moves = Form->Series2->Shade().name();
        QVERIFY(Strokes[Reference] >= 1);
        QVERIFY(Strokes[Moves] >= 1);
        QVERIFY(Dashed.contains(Reference));
        QVERIFY(!Dashed.contains(Moves));
        QCOMPARE(Images, 0);
    }

    // A rectangle dragged with the left button shows while dragged and becomes
    // the view; a double-click and the menu's "Reset zoom" return to the fit.
    void dragARectangleToZoomThenReset() {
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        const QRectF Fitted = Shown(Form->Chart1);
        QCOMPARE(Fitted, QRectF(0, 0, 300, 2500));
        QWidget* Viewport = Form->Chart1->viewport();
        const QPoint From = At({200, 2000});
        const QPoint To = At({300, 1200});
        QTest::mousePress(Viewport, Qt::LeftButton, Qt::NoModifier, From);
        QTest::mouseMove(Viewport, To);
        const auto* Band = Form->Chart1->findChild<QRubberBand*>();
        QVERIFY(Band != nullptr && Band->isVisible());
        QTest::mouseRelease(Viewport, Qt::LeftButton, Qt::NoModifier, To);
        QVERIFY(!Band->isVisible());
        QVERIFY(Form->Chart1->Zoomed());
        const QRectF Zoomed = Shown(Form->Chart1);
        QVERIFY2(std::abs(Zoomed.left() - 200) < 2 && std::abs(Zoomed.right() - 300) < 2 &&
                     std::abs(Zoomed.top() - 1200) < 20 && std::abs(Zoomed.bottom() - 2000) < 20,
                 qPrintable(QStringLiteral("%1..%2 x %3..%4")
                                .arg(Zoomed.left())
                                .arg(Zoomed.right())
                                .arg(Zoomed.top())
                                .arg(Zoomed.bottom())));
        // The read-out still finds the curve where it is now drawn.
        QVERIFY(Form->Chart1Growth->Readout()
                    ->ReadoutAt(At(Form->Series2->Point(249)))
                    ->startsWith(QStringLiteral("n = 250\n")));

        QTest::mouseDClick(Viewport, Qt::LeftButton, Qt::NoModifier, At({250, 1500}));
        QCOMPARE(Shown(Form->Chart1), Fitted);
        QVERIFY(!Form->Chart1->Zoomed());

        // A click is not a zoom into a sliver.
        QTest::mouseClick(Viewport, Qt::LeftButton, Qt::NoModifier, At({100, 1000}));
        QCOMPARE(Shown(Form->Chart1), Fitted);

        Form->Chart1->ZoomAbout(At({150, 1000}), 2.0);
        QVERIFY(Form->Chart1->Zoomed());
        ChooseFromContextMenu(Viewport, At({150, 1000}), QStringLiteral("Reset zoom"));
        QCOMPARE(Shown(Form->Chart1), Fitted);
    }

    // Zoomed in, a running sweep adds its points without moving the view; the
    // next sweep empties the series and fits again.
    void sweepWhileZoomedKeepsTheView() {
        TypeCount(*Form, QStringLiteral("600"));
        QRectF Zoomed;
        connect(Form->Series2, &TLineSeries::PointAdded, this, [this, &Zoomed](int Index) {
            if (Index == 299) {
                Form->Chart1->ZoomAbout(At({150, 1000}), 3.0);
                Zoomed = Shown(Form->Chart1);
            }
        });
        Click(Form->Button3);
        QCOMPARE(Form->Series2->Count(), 600);
        // The last points are drawn by the time the click's handler returns.
        QCOMPARE(Form->Series2->View()->count(), 600);
        QVERIFY(Form->Chart1->Zoomed());
        QCOMPARE(Shown(Form->Chart1), Zoomed);

        QObject::disconnect(Form->Series2, &TLineSeries::PointAdded, this, nullptr);
        QVERIFY(SweepTo(*Form, QStringLiteral("300")));
        QVERIFY(!Form->Chart1->Zoomed());
        QCOMPARE(Shown(Form->Chart1), QRectF(0, 0, 300, 2500));
    }

    // A rubber band drawn while a sweep runs: the axes keep still under it, so
    // it zooms into what was under it. The press comes at n = 100, once the
    // view drawn is wide enough to zoom into: a fast machine sweeps to 1000
    // within a frame or two, still showing the fit of n = 1, so the sweep
    // waits there for the view to catch up. The release comes at least a
    // frame later.
    void dragDuringASweepKeepsTheAxes() {
        TypeCount(*Form, QStringLiteral("1000"));
        QWidget* Viewport = Form->Chart1->viewport();
        const QPoint From = PlotCenter() - QPoint(60, 40);
        const QPoint To = PlotCenter() + QPoint(60, 40);
        constexpr double RoomToZoom = 40.0; // ten times the narrowest view
        int PressedAt = -1;
        bool Released = false;
        QElapsedTimer SincePress;
        QRectF AtPress;
        QRectF LaterInDrag;
        connect(Form->Series2, &TLineSeries::PointAdded, this, [&](int Index) {
            const auto WideEnough = [this] { return Shown(Form->Chart1).width() >= RoomToZoom; };
            if (Index == 99 && QTest::qWaitFor(WideEnough)) {
                QTest::mousePress(Viewport, Qt::LeftButton, Qt::NoModifier, From);
                QTest::mouseMove(Viewport, To);
                AtPress = Shown(Form->Chart1);
                PressedAt = Index;
                SincePress.start();
            } else if (PressedAt >= 0 && !Released &&
                       (Index >= 999 || (Index >= PressedAt + 200 &&
                                         SincePress.elapsed() > 2 * TPacer::FrameIntervalMs()))) {
                LaterInDrag = Shown(Form->Chart1);
                QTest::mouseRelease(Viewport, Qt::LeftButton, Qt::NoModifier, To);
                Released = true;
            }
        });
        Click(Form->Button3);
        QObject::disconnect(Form->Series2, &TLineSeries::PointAdded, this, nullptr);
        QVERIFY2(Released, qPrintable(QStringLiteral("pressed at step %1").arg(PressedAt)));
        QCOMPARE(LaterInDrag, AtPress);
        QVERIFY(Form->Chart1->Zoomed());
        const QRectF Zoomed = Shown(Form->Chart1);
        QVERIFY2(Zoomed.width() < AtPress.width() / 2 && AtPress.contains(Zoomed),
                 qPrintable(QStringLiteral("%1 in %2").arg(Zoomed.width()).arg(AtPress.width())));
    }

    // The platform's own keyboard menu event (the Menu key on X11) opens the
    // menu at the chart's marker and at the list's current line, not at the
    // widget's corner.
    void keyboardMenuEventOpensAtTheFocus() {
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        const auto OpenedAt = [](QWidget* Target) {
            QPoint Opened(-1, -1);
            QTimer Watch;
            QObject::connect(&Watch, &QTimer::timeout, &Watch, [&] {
                if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    Watch.stop();
                    Opened = Menu->pos();
                    QTest::keyClick(Menu, Qt::Key_Escape);
                }
            });
            Watch.start(10);
            QContextMenuEvent Event(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                    Target->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(Target, &Event);
            return Opened;
        };
        Form->move(0, 0); // room on the screen for the menu where it is asked for
        QVERIFY(TabToChart(*Form));
        QTest::keyClick(Form->Chart1, Qt::Key_Home);
        const QPoint Marker =
            Form->Chart1->viewport()->mapToGlobal(Form->Chart1->MarkerPos().toPoint());
        QVERIFY2((OpenedAt(Form->Chart1) - Marker).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("marker at %1,%2").arg(Marker.x()).arg(Marker.y())));

        Click(Form->ListBox2);
        QTest::keyClick(Form->ListBox2, Qt::Key_Down);
        QTest::keyClick(Form->ListBox2, Qt::Key_Down);
        const QRect Line = Form->ListBox2->visualRect(Form->ListBox2->currentIndex());
        const QPoint Current = Form->ListBox2->viewport()->mapToGlobal(Line.center());
        QVERIFY2((OpenedAt(Form->ListBox2) - Current).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("line at %1,%2").arg(Current.x()).arg(Current.y())));
    }

    // A name without an extension gets the format's; the next save starts in
    // the folder of the last.
    void saveAddsTheSuffixAndRemembersTheFolder() {
        QVERIFY(SweepTo(*Form, QStringLiteral("10")));
        QTemporaryDir Scratch;
        SaveThroughMenu(QStringLiteral("Save data as CSV…"),
                        Scratch.filePath(QStringLiteral("growth")));
        QVERIFY(QFileInfo::exists(Scratch.filePath(QStringLiteral("growth.csv"))));
        QString StartedIn;
        const auto Dialog = AnswerDialog<QFileDialog>([&StartedIn](QFileDialog* D) {
            StartedIn = D->directory().absolutePath();
            auto* Name = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(Name != nullptr);
            Name->setText(QStringLiteral("picture"));
            QTest::keyClick(Name, Qt::Key_Return);
        });
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                              QStringLiteral("Save image as PNG…"));
        QCOMPARE(StartedIn, QDir(Scratch.path()).absolutePath());
        QVERIFY(QFileInfo::exists(Scratch.filePath(QStringLiteral("picture.png"))));
    }

    // The menu opened mid-sweep says how far the sweep is, and saves that much.
    void menuMidSweepSavesThePointsSoFar() {
        TypeCount(*Form, QStringLiteral("1000"));
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("part.csv"));
        bool Opened = false;
        connect(Form->Series2, &TLineSeries::PointAdded, this, [&](int Index) {
            if (Index == 438 && !Opened) {
                Opened = true;
                QTimer::singleShot(0, this, [&] {
                    SaveThroughMenu(QStringLiteral("Save data as CSV…, sweep at n 439"), Path);
                });
            }
        });
        Click(Form->Button3);
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList Lines =
            QString::fromUtf8(File.readAll()).trimmed().split(QLatin1Char('\n'));
        QCOMPARE(Lines.size(), 1 + 439);
        QCOMPARE(Lines.back(), QStringLiteral("439,%1,%2")
                                   .arg(ExactText(439 * LogToBase(439, 2.0)))
                                   .arg(ClosedFormMoveCount(439)));
        const auto After = ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(), {});
        QVERIFY(After.count(QStringLiteral("Save data as CSV…")) == 1);
    }

    // The window may be deleted while a save dialog, opened from its menu, is
    // up: the dialog and the menu go with it, and nothing is left running.
    void deletingTheWindowDuringASaveDialog() {
        QVERIFY(SweepTo(*Form, QStringLiteral("10")));
        bool Deleted = false;
        const auto Dialog = AnswerDialog<QFileDialog>([this, &Deleted](QFileDialog* /*Open*/) {
            Form.reset();
            Deleted = true;
        });
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                              QStringLiteral("Save data as CSV…"));
        QVERIFY(Deleted);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void pngIsTheChartAtThePixelRatio() {
        QVERIFY(SweepTo(*Form, QStringLiteral("50")));
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("growth.png"));
        SaveThroughMenu(QStringLiteral("Save image as PNG…"), Path);
        QImage Image;
        QVERIFY(Image.load(Path, "PNG"));
        QCOMPARE(Image.size(), Form->Chart1->size() * Form->Chart1->devicePixelRatio());
    }

    // Everything the chart offers, by keyboard alone: Tab to it, step through n,
    // zoom, open the menu and save.
    void chartByKeyboardAlone() {
        TypeCount(*Form, QStringLiteral("300"));
        QTest::keyClick(Form->seElCount, Qt::Key_3, Qt::ControlModifier);
        QTRY_COMPARE(Form->Chart1->AxisX()->max(), 300.0);
        const auto Frame = [this] {
            const QImage Shot = Form->Chart1->viewport()->grab().toImage();
            const auto Ratio = Shot.devicePixelRatio();
            return Shot.pixelColor(QPoint(1, Form->Chart1->viewport()->height() / 2) * Ratio);
        };
        const QColor Highlight = Form->Chart1->palette().color(QPalette::Highlight);
        QVERIFY(Frame() != Highlight);
        QTest::keyClick(Form->seElCount, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form->Chart1);
        QCOMPARE(Frame(), Highlight); // focused, the chart shows a focus frame
        QWidget* Chart = Form->Chart1;

        const auto ReadOut = [this] {
            return ChartDriver::ShownReadout(Form->Chart1).section(QLatin1Char('\n'), 0, 0);
        };
        QTest::keyClick(Chart, Qt::Key_End);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 299);
        QTRY_COMPARE(ReadOut(), QStringLiteral("n = 300"));
        QTest::keyClick(Chart, Qt::Key_Left);
        QTRY_COMPARE(ReadOut(), QStringLiteral("n = 299"));
        QTest::keyClick(Chart, Qt::Key_Home);
        QTest::keyClick(Chart, Qt::Key_Left); // stays at the first
        QTRY_COMPARE(ReadOut(), QStringLiteral("n = 1"));
        QTest::keyClick(Chart, Qt::Key_End);

        // + zooms about the marker, which stays where it was drawn; 0 resets.
        const QPoint Before = At(Form->Series2->Point(299));
        QTest::keyClick(Chart, Qt::Key_Plus);
        QVERIFY(Form->Chart1->Zoomed());
        QVERIFY((At(Form->Series2->Point(299)) - Before).manhattanLength() <= 2);
        QTest::keyClick(Chart, Qt::Key_Minus);
        QTest::keyClick(Chart, Qt::Key_0);
        QVERIFY(!Form->Chart1->Zoomed());
        QCOMPARE(Shown(Form->Chart1), QRectF(0, 0, 300, 2500));

        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("keyboard.csv"));
        const auto Dialog = AnswerSaveDialog(Path);
        ChooseFromMenu([Chart] { QTest::keyClick(Chart, Qt::Key_F10, Qt::ShiftModifier); },
                       QStringLiteral("Save data as CSV…"));
        QVERIFY(QFileInfo::exists(Path));
        const auto ByMenuKey =
            ChooseFromMenu([Chart] { QTest::keyClick(Chart, Qt::Key_Menu); }, {});
        QCOMPARE(ByMenuKey.size(), 16U);

        // The lists' menus open by keyboard too.
        const auto List = ChooseFromMenu(
            [this] { QTest::keyClick(Form->ListBox1, Qt::Key_F10, Qt::ShiftModifier); }, {});
        QCOMPARE(List.size(), 4U);
    }

    // Opened by key, a menu starts on its first entry that can be chosen, and
    // a screen reader finds every entry, in every opening of every menu.
    void menusOpenedByKeyAreReadEachTime() {
        QVERIFY(SweepTo(*Form, QStringLiteral("10")));
        QVERIFY(TabToChart(*Form));
        const auto Read = [](QWidget* Control) {
            QStringList Entries;
            QTimer Watch;
            QElapsedTimer Up;
            connect(&Watch, &QTimer::timeout, &Watch, [&] {
                auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (Menu == nullptr) {
                    return;
                }
                if (!Up.isValid()) {
                    Up.start();
                }
                if (Menu->activeAction() == nullptr && Up.elapsed() < 2000) {
                    return;
                }
                Watch.stop();
                Entries.append(QStringLiteral("on ") + (Menu->activeAction() != nullptr
                                                            ? Menu->activeAction()->text()
                                                            : QStringLiteral("nothing")));
                QAccessibleInterface* Items = QAccessible::queryAccessibleInterface(Menu);
                for (int K = 0; K < Items->childCount(); ++K) {
                    const QAccessibleInterface* Item = Items->child(K);
                    if (Item == nullptr || !Item->isValid()) {
                        Entries.append(QStringLiteral("(lost)"));
                    } else if (Item->role() != QAccessible::Separator) {
                        Entries.append(Item->text(QAccessible::Name));
                    }
                }
                Menu->close();
            });
            Watch.start(10);
            QTest::keyClick(Control, Qt::Key_F10, Qt::ShiftModifier);
            return Entries;
        };
        const QStringList Chart =
            ReadOpened(QStringLiteral("Show the ratio of moves to n log2 n"), ChartMenu());
        const QStringList List = ReadOpened(QStringLiteral("Copy all"), ListMenu());
        for (int Opening = 1; Opening <= 2; ++Opening) {
            QCOMPARE(Read(Form->Chart1), Chart);
            QCOMPARE(Read(Form->ListBox1), List);
        }
    }

    // The ratio view: moves ÷ n·log2 n against 1, fitted about the ratio, so
    // that the gap the curves hide shows; the series keep their points, the
    // data its columns, and the read-out and marker follow what is drawn.
    void ratioViewShowsTheGap() {
        QVERIFY(SweepTo(*Form, QStringLiteral("1000")));
        const std::vector<QPointF> Reference = Points(Form->Series1);
        const std::vector<QPointF> Moves = Points(Form->Series2);
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                              QStringLiteral("Show the ratio of moves to n log2 n"));
        QVERIFY(Form->Chart1Growth->Actions()->RatioView());
        const QValueAxis* Y = Form->Chart1->AxisY();
        QCOMPARE(Y->titleText(), QStringLiteral("moves ÷ n·log2 n"));
        QCOMPARE(Y->min(), 1.0);
        QVERIFY2(Y->max() > 1.0516 && Y->max() <= 1.1, qPrintable(QString::number(Y->max())));

        const QList<QPointF> One = Form->Series1->View()->points();
        const QList<QPointF> Ratio = Form->Series2->View()->points();
        QCOMPARE(Ratio.size(), 999);
        QCOMPARE(One.size(), 999);
        // Exactly 1 at every power of two, above it elsewhere; the peak
        // between two powers of two falls from one octave to the next.
        const std::vector<std::pair<int, double>> Peaks{
            {3, 1.0516},  {5, 1.0336},   {11, 1.0249},  {22, 1.0193}, {44, 1.0158},
            {88, 1.0133}, {175, 1.0115}, {351, 1.0102}, {703, 1.0091}};
        std::vector<std::pair<int, double>> Found;
        for (qsizetype K = 0; K < Ratio.size(); ++K) {
            const auto N = static_cast<int>(Ratio[K].x());
            QCOMPARE(N, K + 2);
            QCOMPARE(One[K], QPointF(N, 1.0));
            const bool PowerOfTwo = (N & (N - 1)) == 0;
            QVERIFY2(PowerOfTwo ? Ratio[K].y() == 1.0 : Ratio[K].y() > 1.0,
                     qPrintable(QString::number(N)));
            if (PowerOfTwo) {
                continue;
            }
            if (((N - 1) & (N - 2)) == 0) {
                Found.emplace_back(N, Ratio[K].y()); // the first size after a power of two
            } else if (Ratio[K].y() > Found.back().second) {
                Found.back() = {N, Ratio[K].y()};
            }
        }
        QCOMPARE(Found.size(), Peaks.size());
        for (std::size_t K = 0; K < Peaks.size(); ++K) {
            QCOMPARE(Found[K].first, Peaks[K].first);
            // To four decimals (the peak at 3, 1.0515496, is within that of 1.0516).
            QVERIFY2(std::abs(Found[K].second - Peaks[K].second) < 0.6e-4,
                     qPrintable(QString::number(Found[K].second, 'f', 6)));
        }

        // The curves' own points, and the copied data, are as they were.
        QCOMPARE(Points(Form->Series1), Reference);
        QCOMPARE(Points(Form->Series2), Moves);
        Form->Chart1Growth->Actions()->CopyData();
        CheckTable(QGuiApplication::clipboard()->text(), QLatin1Char('\t'), *Form);

        // The read-out and the marker are on the drawn ratio; n = 1 is not drawn.
        // (At 1000 sizes to some 400 pixels, the mouse is within a size or two.)
        const auto ReadN = [this](const QPointF& Value) {
            const auto Text = Form->Chart1Growth->Readout()->ReadoutAt(
                ViewportPos(Form->Chart1, Value, Form->Series2));
            return Text ? Text->section(QLatin1Char('\n'), 0, 0).mid(4).toInt() : 0;
        };
        QVERIFY(std::abs(ReadN(Ratio[498]) - 500) <= 2);
        QCOMPARE(ReadN(Moves[499]), 0); // where the moves are drawn outside the view
        // The marker's keys are the chart's shortcuts, which need the window
        // active; the offscreen platform may leave none active once a menu
        // closes, where a person would click the window.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->Chart1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Form->Chart1);
        QTest::keyClick(Form->Chart1, Qt::Key_Home);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 1);
        QTest::keyClick(Form->Chart1, Qt::Key_Left);
        QCOMPARE(Form->Chart1Growth->Readout()->Marker(), 1);
        QTest::keyClick(Form->Chart1, Qt::Key_End);
        QCOMPARE(Form->Chart1->MarkerPos().toPoint(),
                 ViewportPos(Form->Chart1, Ratio.back(), Form->Series2));

        // And back: the curves as they are, from 0.
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                              QStringLiteral("Show moves and n log2 n"));
        QVERIFY(!Form->Chart1Growth->Actions()->RatioView());
        QCOMPARE(Y->titleText(), QStringLiteral("moves"));
        QCOMPARE(Shown(Form->Chart1), QRectF(0, 0, 1000, 10000));
        QCOMPARE(Form->Series2->View()->points().size(), 1000);
    }

    void menusAreDisabledWhileEmpty() {
        const auto Chart = ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(), {});
        const std::vector<TMenuEntry> ChartEntries = ChartMenu();
        const std::map<QString, bool> AllOff(ChartEntries.begin(), ChartEntries.end());
        QCOMPARE(Chart, AllOff);
        const auto List = ChooseFromContextMenu(Form->ListBox1->viewport(), {20, 20}, {});
        const std::vector<TMenuEntry> ListEntries = ListMenu();
        const std::map<QString, bool> ListOff(ListEntries.begin(), ListEntries.end());
        QCOMPARE(List, ListOff);
    }

    // Every number a person reads is in the user's number format (LC_ALL,
    // LC_NUMERIC, LANG; LANGUAGE chooses only the translations): the
    // read-out, the summary, the cells and rows a screen reader speaks, the
    // axes and, as they show what the screen shows, the pictures. The data
    // for programs keep a '.'. The test's environment says which decimal
    // point to expect (SORTGROWTH_EXPECT_DECIMAL, '.' unless told). No digits
    // are grouped, in the axes either, as the count field shows its counts.
    void numbersFollowTheNumberLocale() {
        const QString Point =
            qEnvironmentVariable("SORTGROWTH_EXPECT_DECIMAL", QStringLiteral("."));
        const auto Local = [&Point](const char* Text) {
            return QString::fromUtf8(Text).replace(QLatin1Char('.'), Point);
        };
        QVERIFY(SweepTo(*Form, QStringLiteral("1000")));
        QVERIFY2(ReadoutText(Form->Chart1Growth->Data()->Row(2)).contains(Local("ratio: 1.0515")),
                 qPrintable(ReadoutText(Form->Chart1Growth->Data()->Row(2))));
        QVERIFY(ReadoutText(Form->Chart1Growth->Data()->Row(2)).contains(Local("n·log2 n: 4.75")));
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(Form->Chart1);
        QVERIFY(Chart->text(QAccessible::Description).contains(Local("At most 5.2 percent above")));
        QCOMPARE(Chart->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), Local("4.75"));
        QCOMPARE(SpokenRatio(Form->Chart1Growth->Data()->Row(2)), Local("ratio 1.0515"));
        // The ratio view's y axis is labelled in hundredths about 1.
        ChooseFromContextMenu(Form->Chart1->viewport(), PlotCenter(),
                              QStringLiteral("Show the ratio of moves to n log2 n"));
        const QByteArray Label = (QLatin1Char('>') + Local("1.02") + QLatin1Char('<')).toUtf8();
        QTRY_VERIFY2(ChartSvg(*Form->Chart1).Bytes.contains(Label), Label.constData());
        QVERIFY(ChartSvg(*Form->Chart1).Bytes.contains(">1000<"));
        QVERIFY(GrowthTableText(Form->Chart1Growth->Data()->AllRows(), QLatin1Char(','))
                    .contains(QStringLiteral("3,4.754887502163468,5\n")));
    }

    // Tab brings the summary; coming back from the menu, where a reader goes
    // on at the marker's cell, it is not offered again (however late the
    // reader asks), until the focus next comes by Tab.
    void summaryRestsWhenTheFocusComesBack() {
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(Form->Chart1);
        QVERIFY(TabToChart(*Form));
        QTest::keyClick(Form->Chart1, Qt::Key_End);
        const QString Summary = Chart->text(QAccessible::Description);
        QVERIFY(Summary.startsWith(QStringLiteral("n from 1 to 20.")));
        ChooseFromMenu([this] { QTest::keyClick(Form->Chart1, Qt::Key_F10, Qt::ShiftModifier); },
                       QString());
        // The offscreen platform may leave no window active after a menu.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTRY_VERIFY(Form->Chart1->hasFocus());
        QCOMPARE(Chart->text(QAccessible::Description), QString());
        QTest::keyClick(Form->Chart1, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(Form->Chart1->hasFocus());
        QCOMPARE(Chart->text(QAccessible::Description), Summary);
    }

    // In process, what the AT-SPI test reads on the bus: the chart is a table
    // of the figures as spoken, the column headers first among its children,
    // whose current cell follows the marker.
    void chartReadsAsATable() {
        QVERIFY(SweepTo(*Form, QStringLiteral("20")));
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(Form->Chart1);
        QVERIFY(Chart != nullptr);
        QCOMPARE(Chart->role(), QAccessible::Table);
        QVERIFY(
            Chart->text(QAccessible::Description).startsWith(QStringLiteral("n from 1 to 20.")));
        QAccessibleTableInterface* Table = Chart->tableInterface();
        QVERIFY(Table != nullptr);
        QCOMPARE(Table->rowCount(), 20);
        QCOMPARE(Table->columnCount(), 3);
        const QStringList Lines =
            GrowthTableText(Form->Chart1Growth->Data()->AllRows(), QLatin1Char(','))
                .split(QLatin1Char('\n'));
        for (int Row = 0; Row < 20; ++Row) {
            for (int Column = 0; Column < 3; ++Column) {
                const double Value =
                    Lines[Row + 1].section(QLatin1Char(','), Column, Column).toDouble();
                QCOMPARE(Table->cellAt(Row, Column)->text(QAccessible::Name), SpokenValue(Value));
            }
        }
        QCOMPARE(Table->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("4.75"));
        QCOMPARE(Chart->childCount(), 3 * 21);
        QCOMPARE(Chart->child(1)->text(QAccessible::Name), QStringLiteral("n log2 n"));
        QCOMPARE(Chart->indexOfChild(Table->cellAt(4, 2)), 3 * 5 + 2);

        QVERIFY(TabToChart(*Form));
        QTest::keyClick(Form->Chart1, Qt::Key_End);
        QCOMPARE(Table->selectedRows(), QList<int>{19});
        // The focus is on the row's first cell, so that a braille display,
        // which shows the row from the focused cell on, shows all of it.
        QAccessibleInterface* Focused = Chart->focusChild();
        QVERIFY(Focused != nullptr);
        QCOMPARE(Focused, Table->cellAt(19, 0));
        QVERIFY(Focused->state().focused && Focused->state().selected);
        QCOMPARE(Focused->text(QAccessible::Name), QStringLiteral("20"));
        QAccessibleInterface* Current = Table->cellAt(19, 2);
        QVERIFY(!Current->state().focused && Current->state().selected);
        // A reader reads the row's cells: nothing more to say of the cell.
        QCOMPARE(Current->text(QAccessible::Name), QStringLiteral("88"));
        QCOMPARE(Current->text(QAccessible::Description), QString());
        QCOMPARE(Table->rowDescription(19), QStringLiteral("n 20, n log2 n 86.44, moves 88"));
        // The ratio view adds the ratio to the focused cell, the n, which a
        // reader reading cells, not rows, reads alone; none at n 1.
        Form->Chart1Growth->Actions()->SetRatioView(true);
        QCOMPARE(Focused->text(QAccessible::Name), QStringLiteral("20, ratio 1.0181"));
        QCOMPARE(Current->text(QAccessible::Name), QStringLiteral("88"));
        QCOMPARE(Table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(Table->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("0"));
        QCOMPARE(Table->rowDescription(19), QStringLiteral("n 20, ratio 1.0181"));
        Form->Chart1Growth->Actions()->SetRatioView(false);
        // A new sweep empties the table: its old cells are no longer valid.
        Form->Series1->Clear();
        Form->Series2->Clear();
        QVERIFY(!Current->isValid());
        QCOMPARE(Table->rowCount(), 0);
    }

    // What a screen reader finds: each control, found by its design name, has a
    // name of its own that says what it is for.
    void screenReadersTellTheControlsApart() {
        std::set<QString> Names;
        for (const char* Design : {"Button1", "Button2", "ListBox1", "ListBox2", "seElCount",
                                   "Chart1", "Button3", "Chart2"}) {
            auto* Control = Form->findChild<QWidget*>(QLatin1String(Design));
            QVERIFY2(Control != nullptr, Design);
            const QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control);
            QVERIFY2(Accessible != nullptr, Design);
            const QString Name = Accessible->text(QAccessible::Name);
            QVERIFY2(!Name.isEmpty(), Design);
            QVERIFY2(Names.insert(Name).second, qPrintable(Name));
        }
    }
};

QTEST_MAIN(TChartToolsTest)
#include "ChartToolsTest.moc"
