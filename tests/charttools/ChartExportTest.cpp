// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartExport.h"

#include "ChartDriver.h"
#include "FocusFrame.h"
#include "GrowthChartFixture.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFontInfo>
#include <QLegend>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

using namespace ChartDriver;

namespace {

// While it lives, no file of this process may grow past Bytes, as on a full
// disk: the write that crosses the limit is cut short, and the next one fails
// with EFBIG instead of raising SIGXFSZ. Lowering one's own soft limit, and
// raising it back, needs no privileges.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Lower = Saved;
        Lower.rlim_cur = Bytes;
        Set = setrlimit(RLIMIT_FSIZE, &Lower) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Set = false;

private:
    rlimit Saved{};
    void (*OldHandler)(int) = SIG_DFL;
};

QByteArray Contents(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

bool IsRed(QRgb Pixel) {
    return qRed(Pixel) > 200 && qGreen(Pixel) < 110 && qBlue(Pixel) < 110;
}

bool IsGreen(QRgb Pixel) {
    const QColor Colour(Pixel);
    return Colour.hsvHue() >= 100 && Colour.hsvHue() <= 180 && Colour.hsvSaturation() > 150 &&
           Colour.value() > 90;
}

// The pixels of Image, in logical pixels, that one of the curves' colours paints.
std::vector<std::pair<QPoint, bool>> CurvePixels(const QImage& Image) {
    std::vector<std::pair<QPoint, bool>> Found; // where, and whether red
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Pixel = Image.pixel(X, Y);
            if (IsRed(Pixel) || IsGreen(Pixel)) {
                Found.emplace_back(QPoint(X, Y) / Image.devicePixelRatio(), IsRed(Pixel));
            }
        }
    }
    return Found;
}

// The share of From's curve pixels in Within that Into has in the same colour
// within Reach.
double ShareMatched(const QImage& From, const QImage& Into, int Reach, const QRect& Within) {
    auto Pixels = CurvePixels(From);
    std::erase_if(Pixels, [&Within](const auto& Pixel) { return !Within.contains(Pixel.first); });
    qsizetype Matched = 0;
    for (const auto& [At, Red] : Pixels) {
        bool Near = false;
        for (int Dy = -Reach; Dy <= Reach && !Near; ++Dy) {
            for (int Dx = -Reach; Dx <= Reach && !Near; ++Dx) {
                const QPoint P = (At + QPoint(Dx, Dy)) * Into.devicePixelRatio();
                if (Into.rect().contains(P)) {
                    const QRgb Pixel = Into.pixel(P);
                    Near = Red ? IsRed(Pixel) : IsGreen(Pixel);
                }
            }
        }
        Matched += Near ? 1 : 0;
    }
    return Pixels.empty() ? 0.0 : static_cast<double>(Matched) / static_cast<double>(Pixels.size());
}

// Near-black pixels, as the keyboard marker draws its ring in the text colour.
int DarkPixelsAround(const QImage& Image, const QPoint& Center, int Radius) {
    int Dark = 0;
    const qreal Ratio = Image.devicePixelRatio();
    for (int Dy = -Radius; Dy <= Radius; ++Dy) {
        for (int Dx = -Radius; Dx <= Radius; ++Dx) {
            const QPoint P = (Center + QPoint(Dx, Dy)) * Ratio;
            if (Image.rect().contains(P)) {
                const QRgb Pixel = Image.pixel(P);
                Dark += std::max({qRed(Pixel), qGreen(Pixel), qBlue(Pixel)}) < 90 ? 1 : 0;
            }
        }
    }
    return Dark;
}

} // namespace

class TChartExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TGrowthChartFixture> Fixture;

    // Where Chart1's viewport shows the chart's point Value (chart coordinates
    // when Series is null).
    QPoint InViewport(const QPointF& InChart) const {
        return Fixture->Chart->mapFromScene(Fixture->Chart->chart()->mapToScene(InChart));
    }
    QRect InViewport(const QRectF& InChart) const {
        return {InViewport(InChart.topLeft()), InViewport(InChart.bottomRight())};
    }

private slots:
    void init() {
        Fixture = std::make_unique<TGrowthChartFixture>();
        QVERIFY(Fixture->Shown());
    }
    void cleanup() { Fixture.reset(); }

    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<QString>("Name");
        QTest::newRow("CSV") << QStringLiteral("Save data as CSV…") << QStringLiteral("growth.csv");
        QTest::newRow("PNG") << QStringLiteral("Save image as PNG…")
                             << QStringLiteral("growth.png");
        QTest::newRow("SVG") << QStringLiteral("Save image as SVG…")
                             << QStringLiteral("growth.svg");
    }
    // Saving over a file when the new one does not fit: the person confirms
    // the replacement, is told why it failed, and still has the old file.
    void fullDiskKeepsTheOldFile() {
        QFETCH(QString, Entry);
        QFETCH(QString, Name);
        QVERIFY(Fixture->SweptTo(300));
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(Name);
        const QByteArray Old = QByteArray("an older file\n").repeated(20);
        {
            QFile File(Path);
            QVERIFY(File.open(QIODevice::WriteOnly));
            QCOMPARE(File.write(Old), Old.size());
        }
        QString Shown;
        // The replace question first (Yes), then the error box.
        QTimer Boxes;
        connect(&Boxes, &QTimer::timeout, this, [&Shown] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (Box == nullptr) {
                return;
            }
            if (QAbstractButton* Yes = Box->button(QMessageBox::Yes)) {
                Yes->click();
            } else {
                Shown = Box->text();
                Box->accept();
            }
        });
        Boxes.start(10);
        const auto Dialog = AnswerSaveDialog(Path);
        {
            const TFileSizeLimit Full(2048);
            QVERIFY(Full.Set);
            ChooseFromContextMenu(Fixture->Chart->viewport(),
                                  InViewport(Fixture->Chart->chart()->plotArea().center()), Entry);
            QTRY_VERIFY(!Shown.isEmpty());
        }
        QVERIFY2(Shown.startsWith(QStringLiteral("Could not save %1:\n").arg(Path)),
                 qPrintable(Shown));
        QVERIFY2(Shown.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(Shown));
        QCOMPARE(Contents(Path), Old);
        QCOMPARE(
            QDir(Scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{Name});
    }

    void savedFileIsWhatItsNameSays_data() {
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Saved");
        QTest::addColumn<QByteArray>("Starts");
        const QString Csv = QStringLiteral("Save data as CSV…");
        const QString Png = QStringLiteral("Save image as PNG…");
        const QString Svg = QStringLiteral("Save image as SVG…");
        const QString Wav = QStringLiteral("Save sound as WAV…");
        const QByteArray CsvStart("n,");
        const QByteArray PngStart("\x89PNG");
        const QByteArray SvgStart("<?xml");
        const QByteArray WavStart("RIFF");
        QTest::newRow("CSV, no suffix") << Csv << "x"
                                        << "x.csv" << CsvStart;
        QTest::newRow("CSV, its own in capitals") << Csv << "x.CSV"
                                                  << "x.CSV" << CsvStart;
        QTest::newRow("CSV, PNG's") << Csv << "x.png"
                                    << "x.png.csv" << CsvStart;
        QTest::newRow("PNG, no suffix") << Png << "x"
                                        << "x.png" << PngStart;
        QTest::newRow("PNG, SVG's") << Png << "x.svg"
                                    << "x.svg.png" << PngStart;
        QTest::newRow("SVG, no suffix") << Svg << "x"
                                        << "x.svg" << SvgStart;
        QTest::newRow("SVG, PNG's") << Svg << "x.png"
                                    << "x.png.svg" << SvgStart;
        QTest::newRow("WAV, no suffix") << Wav << "x"
                                        << "x.wav" << WavStart;
        QTest::newRow("WAV, CSV's") << Wav << "x.csv"
                                    << "x.csv.wav" << WavStart;
    }
    // A name with another type's suffix gets the chosen type's added.
    void savedFileIsWhatItsNameSays() {
        QFETCH(QString, Entry);
        QFETCH(QString, Typed);
        QFETCH(QString, Saved);
        QFETCH(QByteArray, Starts);
        QVERIFY(Fixture->SweptTo(30));
        QTemporaryDir Scratch;
        const auto Dialog = AnswerSaveDialog(Scratch.filePath(Typed));
        ChooseFromContextMenu(Fixture->Chart->viewport(),
                              InViewport(Fixture->Chart->chart()->plotArea().center()), Entry);
        QCOMPARE(
            QDir(Scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{Saved});
        QVERIFY(Contents(Scratch.filePath(Saved)).startsWith(Starts));
    }

    // Where the suffix added names a file that is there, the person is asked
    // before it is replaced; No opens the dialog again.
    void suffixAddedAsksBeforeReplacing() {
        QVERIFY(Fixture->SweptTo(30));
        QTemporaryDir Scratch;
        const QByteArray Old("an older file\n");
        {
            QFile File(Scratch.filePath(QStringLiteral("x.png.svg")));
            QVERIFY(File.open(QIODevice::WriteOnly));
            QCOMPARE(File.write(Old), Old.size());
        }
        QStringList Names{QStringLiteral("x.png"), QStringLiteral("y")};
        QStringList Asked;
        QTimer Answers;
        connect(&Answers, &QTimer::timeout, this, [&] {
            QWidget* Modal = QApplication::activeModalWidget();
            if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
                Asked.append(Box->text());
                Box->button(QMessageBox::No)->click();
            } else if (auto* D = qobject_cast<QFileDialog*>(Modal);
                       D != nullptr && !Names.isEmpty()) {
                auto* Name = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(Name != nullptr);
                Name->setText(Scratch.filePath(Names.takeFirst()));
                // Later, so that a box the dialog may open shows to this watch.
                QTimer::singleShot(0, Name, [Name] { QTest::keyClick(Name, Qt::Key_Return); });
            }
        });
        Answers.start(10);
        ChooseFromContextMenu(Fixture->Chart->viewport(),
                              InViewport(Fixture->Chart->chart()->plotArea().center()),
                              QStringLiteral("Save image as SVG…"));
        QCOMPARE(Asked, QStringList{QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                        .arg(Scratch.filePath(QStringLiteral("x.png.svg")))});
        QCOMPARE(Contents(Scratch.filePath(QStringLiteral("x.png.svg"))), Old);
        QVERIFY(Contents(Scratch.filePath(QStringLiteral("y.svg"))).startsWith("<?xml"));
    }

    // A short write with no reason of its own still fails, and says what is likely.
    void saveWholeChecksEveryByte() {
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("big.bin"));
        QVERIFY(!SaveWhole(Path, QByteArray(300, 'x')));
        QCOMPARE(Contents(Path), QByteArray(300, 'x'));
        const QByteArray Big(100000, 'y');
        std::optional<QString> Error;
        {
            const TFileSizeLimit Full(12288);
            QVERIFY(Full.Set);
            Error = SaveWhole(Path, Big);
        }
        QVERIFY(Error);
        QVERIFY2(Error->contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(*Error));
        QCOMPARE(Contents(Path), QByteArray(300, 'x'));
        QCOMPARE(
            QDir(Scratch.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{QStringLiteral("big.bin")});
    }

    // The picture is the chart and its data: the focus frame and the keyboard
    // marker, both on screen at the time, are not in it.
    void pngLeavesOutTheFocusFrameAndMarker() {
        QVERIFY(Fixture->SweptTo(300));
        QVERIFY(Fixture->Shown());
        QTest::keyClick(Fixture->Chart, Qt::Key_End);
        const QPoint Marker = InViewport(Fixture->Chart->chart()->mapToPosition(
            Fixture->Moves->Point(299), Fixture->Moves->View()));
        // The frame in the colour a focus frame takes on the chart's panel,
        // whether or not the palette is the window's mended one.
        const QColor Frame = FocusFrameColour(Fixture->Chart->palette(), QPalette::Button);
        const auto FrameShows = [&](const QImage& Image) {
            // The frame's left edge, half way down, in device pixels.
            const QPoint Edge(static_cast<int>(Image.devicePixelRatio()), Image.height() / 2);
            return Image.pixelColor(Edge) == Frame;
        };
        const QImage Screen = Fixture->Chart->viewport()->grab().toImage();
        QVERIFY(FrameShows(Screen));
        QVERIFY(DarkPixelsAround(Screen, Marker, 6) > 5);

        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("chart.png"));
        QCOMPARE(SavePng(Path, *Fixture->Chart), std::nullopt);
        QImage Saved;
        QVERIFY(Saved.load(Path, "PNG"));
        Saved.setDevicePixelRatio(Fixture->Chart->devicePixelRatio());
        QCOMPARE(Saved.size(), Fixture->Chart->size() * Fixture->Chart->devicePixelRatio());
        QVERIFY(!FrameShows(Saved));
        QCOMPARE(DarkPixelsAround(Saved, Marker, 6), 0);
        QVERIFY(CurvePixels(Saved).size() > 300); // and the curves are there
    }

    // The SVG, drawn by an independent renderer, is the PNG as vectors: the
    // same size, the curves in the same places and cut off at the plot's edge,
    // its texts in the font the screen used.
    void svgShowsWhatThePngShows() {
        const QString Renderer = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
        if (Renderer.isEmpty()) {
            QSKIP("rsvg-convert (librsvg2-bin) is missing");
        }
        QVERIFY(Fixture->SweptTo(300));
        // Zoomed in, the curves run past every edge of the plot.
        Fixture->Chart->ZoomAbout(InViewport(Fixture->Chart->chart()->plotArea().center()), 3.0);
        QTemporaryDir Scratch;
        const QString Svg = Scratch.filePath(QStringLiteral("chart.svg"));
        const QString Drawn = Scratch.filePath(QStringLiteral("drawn.png"));
        QCOMPARE(SaveSvg(Svg, *Fixture->Chart), std::nullopt);
        QProcess Render;
        Render.start(Renderer, {QStringLiteral("-o"), Drawn, Svg});
        QVERIFY(Render.waitForFinished(60000));
        QCOMPARE(Render.exitCode(), 0);
        QImage Vector;
        QVERIFY(Vector.load(Drawn, "PNG"));
        QImage Bitmap = QImage::fromData(ChartPng(*Fixture->Chart).Bytes, "PNG");
        Bitmap.setDevicePixelRatio(Fixture->Chart->devicePixelRatio());
        QCOMPARE(Vector.size(), Fixture->Chart->viewport()->size());
        QCOMPARE(Bitmap.deviceIndependentSize().toSize(), Vector.size());

        QChart* View = Fixture->Chart->chart();
        const QRect Plot = InViewport(View->plotArea()).adjusted(-1, -1, 1, 1);
        const QRect Legend = InViewport(View->legend()->geometry());
        for (const auto& [At, Red] : CurvePixels(Vector)) {
            QVERIFY2(Plot.contains(At) || Legend.contains(At),
                     qPrintable(QStringLiteral("%1 pixel at %2, %3 outside the plot")
                                    .arg(Red ? QStringLiteral("red") : QStringLiteral("green"))
                                    .arg(At.x())
                                    .arg(At.y())));
        }
        QVERIFY(CurvePixels(Vector).size() > 300);
        QVERIFY2(ShareMatched(Vector, Bitmap, 2, Plot) > 0.98, "SVG curve pixels not in the PNG");
        QVERIFY2(ShareMatched(Bitmap, Vector, 2, Plot) > 0.98, "PNG curve pixels not in the SVG");
        // The legend's lines, both there; the renderers may blend the thin one
        // differently.
        int LegendRed = 0;
        int LegendGreen = 0;
        for (int Y = Legend.top(); Y <= Legend.bottom(); ++Y) {
            for (int X = Legend.left(); X <= Legend.right(); ++X) {
                const QRgb Pixel = Vector.pixel(X, Y);
                LegendRed += IsRed(Pixel) ? 1 : 0;
                LegendGreen += IsGreen(Pixel) ? 1 : 0;
            }
        }
        QVERIFY(LegendRed > 10);
        QVERIFY(LegendGreen > 10);

        const QString Text = QString::fromUtf8(Contents(Svg));
        const QString Family = QFontInfo(Fixture->Chart->font()).family();
        QVERIFY2(Text.contains(QStringLiteral("font-family=\"'%1', sans-serif\"").arg(Family)),
                 qPrintable(Family));
        QVERIFY(!Text.contains(QStringLiteral("font-family=\"MS Sans Serif\"")));
    }
};

QTEST_MAIN(TChartExportTest)
#include "ChartExportTest.moc"
