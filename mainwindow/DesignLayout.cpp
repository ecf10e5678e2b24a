// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Chart1's place at 96 dpi, as designed.
constexpr QRect Chart1Designed(392, 56, 457, 313);

// Gives Control Base, its letters set closer until Text is at most Room
// pixels wide: the count field is narrower than its largest count at the
// window's text size, which is already the least it may have. Text that fits
// already keeps Base. Advances scale with the spacing, so each try aims at
// the width at once. (A narrower stretch would look better, but matching one
// makes fontconfig load half a megabyte more.)
void FitFont(QWidget* Control, const QFont& Base, const QString& Text, int Room) {
    QFont Font = Base;
    const auto Width = [&] { return QFontMetrics(Font).horizontalAdvance(Text); };
    int Wide = Width();
    double Spacing = 100.0;
    for (int Try = 0; Try < 4 && Wide > Room && Room > 0; ++Try) {
        Spacing *= (Room - 0.5) / Wide;
        Font.setLetterSpacing(QFont::PercentageSpacing, Spacing);
        Wide = Width();
    }
    Control->setFont(Font);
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
    Font.setPointSizeF(TDesignScale::DesignPoints * Factor);
    return Font;
}

double TDesignLayout::PenScale(double Factor) {
    return std::max(1.0, std::round(2.0 * Factor) / 2.0);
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
    // The count field is narrower than its largest count (Button3's caption
    // runs along its height instead).
    C.Button3->setFont(Font);
    FitFont(C.seElCount, Font, QString::number(C.seElCount->MaxValue), C.seElCount->TextRoom());
    // Rows as designed at the factor; the lists make them taller where their
    // font's lines need it.
    for (TListBox* List : {C.ListBox1, C.ListBox2}) {
        List->SetRowHeight(Scale->Scaled(TListBox::ItemHeight));
    }
    for (TChart* Chart : {C.Chart1, C.Chart2}) {
        Chart->SetPenScale(PenScale(Factor));
    }
    ApplyTipFont();
}

QRect TDesignLayout::ChartPlace() const {
    return Scale->Scaled(Chart1Designed);
}

// Tooltips are the application's, not the window's: they take the user's
// text size from the desktop already, and the zoom from here, never below
// the window's least text size.
void TDesignLayout::ApplyTipFont(double Larger) const {
    QFont Tip = QApplication::font();
    if (Tip.pointSizeF() <= 0) {
        return;
    }
    Tip.setPointSizeF(std::max(TDesignScale::MinTextPoints, Tip.pointSizeF()) *
                      Scale->ZoomPercent() / 100.0 * Larger);
    if (QToolTip::font() != Tip) {
        QToolTip::setFont(Tip);
    }
}

void TDesignLayout::DrawChartLarger(double Larger) const {
    const double Factor = Scale->Factor() * Larger;
    Controls.Chart1->setFont(DesignFont(Factor));
    Controls.Chart1->SetPenScale(PenScale(Factor));
    ApplyTipFont(Larger);
}
