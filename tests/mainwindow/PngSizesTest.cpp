// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG export's sizes in the window and in its presentation, where the
// window's keys (the presentation's F11) change the chart's size.
#include "ChartExport.h"
#include "FormDriver.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cmath>

using namespace FormDriver;

namespace {

// The rows of Image, in device pixels, that the first run of text ink (dark
// pixels) from the top covers within the middle fifth of its width: the
// chart's title, which is centred above the plot.
int TitleInkHeight(const QImage& Image) {
    const int From = Image.width() * 2 / 5;
    const int To = Image.width() * 3 / 5;
    int Top = -1;
    for (int Y = 0; Y < Image.height(); ++Y) {
        bool Ink = false;
        for (int X = From; X < To && !Ink; ++X) {
            Ink = QColor(Image.pixel(X, Y)).lightness() < 110;
        }
        if (Ink && Top < 0) {
            Top = Y;
        } else if (!Ink && Top >= 0) {
            return Y - Top;
        }
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(TPngSize)

class TPngSizesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;

    // Where Chart1's viewport shows the chart's point InChart.
    QPoint InViewport(const QPointF& InChart) const {
        return Form->Chart1->mapFromScene(Form->Chart1->chart()->mapToScene(InChart));
    }

private slots:
    void init() {
        Form = OpenForm();
        QVERIFY(Form);
        Form->resize(960, 700);
    }
    void cleanup() { Form.reset(); }

    // The PNG's sizes, as the save dialog offers them in the window and in
    // the presentation (on a screen of 1400 x 800): the chart as shown,
    // twice that, or 1920 x 1080, each drawn anew at its size, its texts
    // and pens larger by as much, the log axis' last label whole; the chart
    // on the screen is as it was.
    void pngSizes_data() {
        QTest::addColumn<bool>("Presenting");
        QTest::addColumn<TPngSize>("Size");
        QTest::addColumn<int>("Filter"); // its place among the dialog's filters
        QTest::addColumn<QSize>("Pixels");
        // Chart1's designed 457 x 313 at the window's least text size, 9/8.
        QTest::newRow("window, as shown") << false << TPngSize::AsShown << 0 << QSize(514, 352);
        QTest::newRow("window, twice") << false << TPngSize::Twice << 1 << QSize(1028, 704);
        QTest::newRow("window, slides") << false << TPngSize::Slides << 2 << QSize(1920, 1080);
        QTest::newRow("presenting, as shown") << true << TPngSize::AsShown << 0 << QSize(1400, 800);
        QTest::newRow("presenting, twice") << true << TPngSize::Twice << 1 << QSize(2800, 1600);
        QTest::newRow("presenting, slides") << true << TPngSize::Slides << 2 << QSize(1920, 1080);
    }
    void pngSizes() {
        QFETCH(bool, Presenting);
        QFETCH(TPngSize, Size);
        QFETCH(int, Filter);
        QFETCH(QSize, Pixels);
        TChart* Chart = Form->Chart1;
        QVERIFY(SweepTo(*Form, QStringLiteral("1000")));
        // Back at the chart as a person would be, with the window active
        // again, for the presentation's key.
        QVERIFY(ChooseChartEntry(*Form, QStringLiteral("Log scale for n")));
        QVERIFY(Form->Chart1Growth->Actions()->LogN());
        if (Presenting) {
            QVERIFY(TabToChart(*Form));
            QTest::keyClick(Chart, Qt::Key_F11);
            QTRY_COMPARE(Chart->size(), Form->screen()->geometry().size());
        }
        QVERIFY(QTest::qWaitFor([Chart] { return Chart->chart()->layout()->isActivated(); }));
        const QRectF Plot = Chart->chart()->plotArea();
        const QFont Labels = Chart->Log2AxisX()->labelsFont();

        // Chosen among the dialog's filters, each of which tells its pixels.
        QTemporaryDir Scratch;
        const QString Path = Scratch.filePath(QStringLiteral("slide"));
        QStringList Offered;
        const auto Dialog = AnswerDialog<QFileDialog>([&](QFileDialog* D) {
            Offered = D->nameFilters();
            auto* Types = D->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(Types != nullptr);
            Types->setFocus();
            for (int Down = 0; Down < Filter; ++Down) {
                QTest::keyClick(Types, Qt::Key_Down);
            }
            auto* Name = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(Name != nullptr);
            Name->setText(Path);
            QTest::keyClick(Name, Qt::Key_Return);
        });
        ChooseFromContextMenu(Chart->viewport(), InViewport(Plot.center()),
                              QStringLiteral("Save image as PNG…"));
        QCOMPARE(Offered.size(), 3);
        QVERIFY2(
            Offered.at(Filter).contains(
                QStringLiteral("%1 × %2 pixels (*.png)").arg(Pixels.width()).arg(Pixels.height())),
            qPrintable(Offered.join(u'\n')));
        QImage Saved;
        QVERIFY(Saved.load(Path + QStringLiteral(".png"), "PNG"));
        QCOMPARE(Saved.size(), Pixels);
        QCOMPARE(PngPixels(*Chart, Size), Pixels);

        // The title's text as much larger as the picture's layout says.
        const QImage AsShown = QImage::fromData(ChartPng(*Chart).Bytes, "PNG");
        const double Larger = TPictureLayout(*Chart, QSizeF(Pixels)).Larger();
        QCOMPARE(Size == TPngSize::AsShown, Larger == 1.0);
        const double Grown = static_cast<double>(TitleInkHeight(Saved)) / TitleInkHeight(AsShown);
        QVERIFY2(
            std::abs(Grown - Larger) <= 0.2 * Larger,
            qPrintable(QStringLiteral("title %1 times as high, for %2").arg(Grown).arg(Larger)));
        if (Size == TPngSize::Twice) {
            QCOMPARE(Larger, 2.0);
        }
        if (Size != TPngSize::AsShown) {
            // Laid out at the picture's size: the pens wider, the labels'
            // font larger, the last label whole inside it.
            const double Pens = Chart->PenScale();
            const TPictureLayout Picture(*Chart, QSizeF(Pixels));
            QCOMPARE(Form->Series2->View()->pen().widthF(), 2.0 * Pens * Larger);
            QCOMPARE(Form->Series1->View()->pen().widthF(), 4.0 * Pens * Larger);
            QCOMPARE(Chart->AxisY()->gridLinePen().widthF(), Larger);
            QVERIFY(qFuzzyCompare(Chart->Log2AxisX()->labelsFont().pointSizeF(),
                                  Labels.pointSizeF() * Larger));
            const auto Last = TextBox(Chart, QStringLiteral("1024"));
            QVERIFY(Last);
            // The legend's entries apart in it, as on the screen.
            const auto Name = TextBox(Chart, QStringLiteral("n·log2 n"));
            QVERIFY(Name);
            QImage Logical = Saved;
            Logical.setDevicePixelRatio(Chart->devicePixelRatioF());
            const double Gap =
                LegendGap(Logical, Name->translated(-Picture.Source().topLeft())).value_or(0.0);
            const double TextHeight = QFontInfo(Chart->chart()->legend()->font()).pixelSize();
            QVERIFY2(
                Gap > TextHeight / 2,
                qPrintable(QStringLiteral("%1 px apart, text %2 px").arg(Gap).arg(TextHeight)));
            QVERIFY2(Picture.Source().contains(*Last),
                     qPrintable(QStringLiteral("1024 to %1, the picture to %2")
                                    .arg(Last->right())
                                    .arg(Picture.Source().right())));
        }
        // And the chart on the screen as it was.
        QCOMPARE(Chart->chart()->plotArea(), Plot);
        QCOMPARE(Chart->Log2AxisX()->labelsFont(), Labels);
        QCOMPARE(Form->Series2->View()->pen().widthF(), 2.0 * Chart->PenScale());
        const auto Last = ShownTextBox(Chart, QStringLiteral("1024"));
        QVERIFY(Last && QRectF(Chart->viewport()->rect()).contains(*Last));

        if (const QByteArray Keep = qgetenv("SORTGROWTH_ARTIFACTS"); !Keep.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(Keep));
            Saved.save(
                QDir(QString::fromLocal8Bit(Keep))
                    .filePath(QStringLiteral("png-%1.png")
                                  .arg(QString::fromLatin1(QTest::currentDataTag())
                                           .replace(QStringLiteral(", "), QStringLiteral("-"))
                                           .replace(u' ', u'-'))));
        }
    }
};

QTEST_MAIN(TPngSizesTest)
#include "PngSizesTest.moc"
