// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusFrame.h"

#include "ColourContrast.h"

#include <QPainter>
#include <QStyleOptionButton>

// Shows the focus of a push button as a solid frame in place of the style's own mark. drawControl
// hands other elements and unfocused buttons on unchanged; for a focused button it has the base
// style paint the whole control first, then takes a colour from FocusFrameColour, measured against
// the button face, and has DrawFocusFrame paint on top.
QColor FocusFrameColour(const QPalette& Colours, QPalette::ColorRole Background) {
    const QColor Behind = Colours.color(Background);
    const QColor Highlight = Colours.color(QPalette::Highlight);
    if (Contrast(Highlight, Behind) >= MinFocusContrast) {
        return Highlight;
    }
    // The text role has to match the background it is drawn on; a role other than Button or Window
    // is taken for a field, with Text on it.
    const QColor Text = Colours.color(Background == QPalette::Button   ? QPalette::ButtonText
                                      : Background == QPalette::Window ? QPalette::WindowText
                                                                       : QPalette::Text);
    if (Contrast(Text, Behind) >= MinFocusContrast) {
        return Text;
    }
    return Contrast(Qt::black, Behind) >= Contrast(Qt::white, Behind) ? QColor(Qt::black)
                                                                      : QColor(Qt::white);
}

void DrawFocusFrame(QPainter& Painter, const QRect& Rect, const QColor& Colour) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Colour);
    // Four bands of whole pixels: a pen's stroke lies half outside its path.
    const int Width = 2;
    Painter.drawRect(Rect.left(), Rect.top(), Rect.width(), Width);
    // QRect's bottom() is top() + height() - 1, hence the + 1: a height of 20 from 0 gives rows 18
    // and 19.
    Painter.drawRect(Rect.left(), Rect.bottom() - Width + 1, Rect.width(), Width);
    // The side bands fill only the rows between the top and bottom ones, 16 of 20, so no corner is
    // painted twice, which would show in a translucent colour.
    Painter.drawRect(Rect.left(), Rect.top() + Width, Width, Rect.height() - 2 * Width);
    Painter.drawRect(Rect.right() - Width + 1, Rect.top() + Width, Width,
                     Rect.height() - 2 * Width);
    Painter.restore();
}

TFocusFrameStyle::TFocusFrameStyle(QObject* Owner) {
    setParent(Owner);
}

void TFocusFrameStyle::drawControl(ControlElement Element, const QStyleOption* Option,
                                   QPainter* Painter, const QWidget* Widget) const {
    const auto* Button = qstyleoption_cast<const QStyleOptionButton*>(Option);
    if (Element != CE_PushButton || Button == nullptr || !(Button->state & State_HasFocus)) {
        QProxyStyle::drawControl(Element, Option, Painter, Widget);
        return;
    }
    // The button as the style draws it unfocused, and the frame over its face.
    QStyleOptionButton Unfocused = *Button;
    // The caller's option is const, so the focus flag is cleared on a copy.
    Unfocused.state &= ~State_HasFocus;
    QProxyStyle::drawControl(Element, &Unfocused, Painter, Widget);
    const int Inset = pixelMetric(PM_DefaultFrameWidth, Button, Widget) + 1;
    DrawFocusFrame(*Painter, Button->rect.adjusted(Inset, Inset, -Inset, -Inset),
                   FocusFrameColour(Button->palette, QPalette::Button));
}
