// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt's own palette mended where its texts fall short of 4.5:1, and a
// palette the user or the desktop chose kept as it is.
#include "ReadablePalette.h"

#include "ColourContrast.h"
#include "DarkPalette.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

#include <cstdlib>

namespace {

QPalette BuiltIn() {
    return QApplication::style()->standardPalette();
}

// Colour drawn over Behind, as its alpha lets Behind through.
QColor Over(const QColor& Colour, const QColor& Behind) {
    const double A = Colour.alphaF();
    return QColor::fromRgbF(static_cast<float>(Colour.redF() * A + Behind.redF() * (1 - A)),
                            static_cast<float>(Colour.greenF() * A + Behind.greenF() * (1 - A)),
                            static_cast<float>(Colour.blueF() * A + Behind.blueF() * (1 - A)));
}

bool Sets(const QPalette& Mended, QPalette::ColorRole Role) {
    return (Mended.resolveMask() & (QPalette::ResolveMask(1) << Role)) != 0;
}

} // namespace

class TReadablePaletteTest : public QObject {
    Q_OBJECT

private slots:
    void mendsQtsOwnOnly_data() {
        QTest::addColumn<QPalette>("Colours");
        QTest::addColumn<bool>("HighlightMended");
        QTest::addColumn<bool>("HintMended");
        QTest::newRow("Qt's own") << BuiltIn() << true << true;
        QPalette Desktop = BuiltIn();
        Desktop.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        QTest::newRow("a desktop's own highlight, Qt's hint") << Desktop << false << true;
        QTest::newRow("a dark palette that sets no hint") << DarkPalette() << false << true;
        QPalette OwnHint = DarkPalette();
        OwnHint.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
        QTest::newRow("a dark palette with its own hint") << OwnHint << false << false;
        QTest::newRow("already mended")
            << MendedRoles(BuiltIn(), BuiltIn()).resolve(BuiltIn()) << false << false;
    }

    // What is mended reads at 4.5:1: white on the highlight, which keeps its
    // hue and stands out from the button face too, and the hint, in the
    // palette's text colour, on the field. What is not is left unset.
    void mendsQtsOwnOnly() {
        QFETCH(QPalette, Colours);
        QFETCH(bool, HighlightMended);
        QFETCH(bool, HintMended);
        const QPalette Mended = MendedRoles(Colours, BuiltIn());
        QCOMPARE(Sets(Mended, QPalette::Highlight), HighlightMended);
        QCOMPARE(Sets(Mended, QPalette::PlaceholderText), HintMended);
        const QPalette Shown = Mended.resolve(Colours);
        for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive}) {
            const QColor Highlight = Shown.color(Group, QPalette::Highlight);
            if (HighlightMended) {
                QCOMPARE_GE(Contrast(Highlight, Shown.color(Group, QPalette::HighlightedText)),
                            MinTextContrast);
                QCOMPARE_GE(Contrast(Highlight, Shown.color(Group, QPalette::Button)),
                            MinTextContrast);
                QVERIFY(std::abs(Highlight.hslHue() -
                                 Colours.color(Group, QPalette::Highlight).hslHue()) <= 2);
            } else {
                QCOMPARE(Highlight, Colours.color(Group, QPalette::Highlight));
            }
            const QColor Hint = Shown.color(Group, QPalette::PlaceholderText);
            const QColor Field = Shown.color(Group, QPalette::Base);
            if (HintMended) {
                QCOMPARE_GE(Contrast(Over(Hint, Field), Field), MinTextContrast);
                QCOMPARE(Hint.rgb(), Shown.color(Group, QPalette::Text).rgb());
                QCOMPARE_LT(Hint.alpha(), 255); // still a hint, fainter than the text
            } else {
                QCOMPARE(Hint, Colours.color(Group, QPalette::PlaceholderText));
            }
        }
        QCOMPARE(Shown.color(QPalette::Base), Colours.color(QPalette::Base));
        QCOMPARE(Shown.color(QPalette::Text), Colours.color(QPalette::Text));
    }
};

QTEST_MAIN(TReadablePaletteTest)
#include "ReadablePaletteTest.moc"
