// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The design's font size, and the least size of any text where the window
// is scaled by at least ScaleWithTextFloor (at scale 1 the design's Button3
// and count field force smaller ones).
constexpr double DesignPoints = 8.0;
constexpr double MinTextPoints = 8.0;
constexpr double ScaleWithTextFloor = 1.25;
// Chart1's place at 96 dpi, as designed.
constexpr QRect Chart1Designed(392, 56, 457, 313);

// Gives Control Base, shrunk until Text is at most Room pixels wide, but not
// below Floor points; at the floor, the letters are set closer until it fits.
// Text that fits already keeps Base. Advances scale with the size and the
// spacing, so each try aims at the width at once. (A narrower stretch would
// look better, but matching one makes fontconfig load half a megabyte more.)
void FitFont(QWidget* Control, const QFont& Base, const QString& Text, int Room, double Floor) {
    QFont Font = Base;
    const auto Width = [&] { return QFontMetrics(Font).horizontalAdvance(Text); };
    int Wide = Width();
    for (int Try = 0; Try < 4 && Wide > Room && Room > 0 && Font.pointSizeF() > Floor; ++Try) {
        Font.setPointSizeF(std::max(Floor, Font.pointSizeF() * (Room - 0.5) / Wide));
        Wide = Width();
    }
    double Spacing = 100.0;
    for (int Try = 0; Try < 4 && Wide > Room && Room > 0; ++Try) {
        Spacing *= (Room - 0.5) / Wide;
        Font.setLetterSpacing(QFont::PercentageSpacing, Spacing);
        Wide = Width();
    }
    Control->setFont(Font);
}

// Room for a button's caption between the style's frame and margins.
int CaptionRoom(const QPushButton* Button) {
    const QStyle* Style = Button->style();
    return Button->width() - 2 * Style->pixelMetric(QStyle::PM_DefaultFrameWidth) -
           Style->pixelMetric(QStyle::PM_ButtonMargin);
}

} // namespace

TDesignLayout::TDesignLayout(QWidget* LaidOut, const TDesignScale* AtScale,
                             const TDesignedControls& Designed)
    : Window(LaidOut), Scale(AtScale), Controls(Designed) {}

QFont TDesignLayout::DesignFont(double Factor) {
    QFont Font;
    Font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans")});
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(DesignPoints * Factor);
    return Font;
}

void TDesignLayout::Apply() const {
    const TDesignedControls& C = Controls;
    const double Factor = Scale->Factor();
    const QFont Font = DesignFont(Factor);
    Window->setFont(Font);
    C.Chart1->setFont(Font);
    // The controls' places at 96 dpi, as designed.
    const std::array<std::pair<QWidget*, QRect>, 7> Designed{{{C.Button1, {48, 72, 81, 97}},
                                                              {C.Button2, {232, 72, 81, 97}},
                                                              {C.ListBox1, {24, 208, 129, 417}},
                                                              {C.ListBox2, {216, 208, 113, 417}},
                                                              {C.seElCount, {149, 108, 68, 22}},
                                                              {C.Button3, {880, 312, 41, 121}},
                                                              {C.Chart2, {392, 384, 457, 289}}}};
    for (const auto& [Control, Bounds] : Designed) {
        Control->setGeometry(Scale->Scaled(Bounds));
    }
    // Button3 is narrower than its caption in the window's font, and the count
    // field than its largest count.
    const double Floor = Factor >= ScaleWithTextFloor ? MinTextPoints : 0.0;
    FitFont(C.Button3, Font, C.Button3->text(), CaptionRoom(C.Button3), Floor);
    FitFont(C.seElCount, Font, QString::number(C.seElCount->MaxValue), C.seElCount->TextRoom(),
            Floor);
    // Rows as designed at scale 1; taller where the font's lines need it once scaled.
    for (TListBox* List : {C.ListBox1, C.ListBox2}) {
        List->SetRowHeight(Factor > 1.0 ? std::max(Scale->Scaled(TListBox::ItemHeight),
                                                   List->fontMetrics().height())
                                        : TListBox::ItemHeight);
    }
    for (TChart* Chart : {C.Chart1, C.Chart2}) {
        Chart->SetPenScale(Factor);
    }
    ApplyTipFont();
}

QRect TDesignLayout::ChartPlace() const {
    return Scale->Scaled(Chart1Designed);
}

// Tooltips are the application's, not the window's: they take the user's
// text size from the desktop already, and the zoom from here, never below
// MinTextPoints.
void TDesignLayout::ApplyTipFont(double Larger) const {
    QFont Tip = QApplication::font();
    if (Tip.pointSizeF() <= 0) {
        return;
    }
    Tip.setPointSizeF(std::max(MinTextPoints, Tip.pointSizeF()) * Scale->ZoomPercent() / 100.0 *
                      Larger);
    if (QToolTip::font() != Tip) {
        QToolTip::setFont(Tip);
    }
}

void TDesignLayout::DrawChartLarger(double Larger) const {
    const double Factor = Scale->Factor() * Larger;
    Controls.Chart1->setFont(DesignFont(Factor));
    Controls.Chart1->SetPenScale(Factor);
    ApplyTipFont(Larger);
}
