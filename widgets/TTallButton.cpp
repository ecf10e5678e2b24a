// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTallButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// What the style keeps clear around a caption on either side of a button.
int CaptionInset(const QPushButton& Button) {
    const QStyle* Style = Button.style();
    return Style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Button) +
           Style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &Button) / 2;
}

} // namespace

TTallButton::TTallButton(const QString& Caption, QWidget* Parent) : QPushButton(Caption, Parent) {}

int TTallButton::RoomAcross() const {
    return width() - 2 * CaptionInset(*this);
}

int TTallButton::RoomAlong() const {
    return height() - 2 * CaptionInset(*this);
}

bool TTallButton::CaptionAlongHeight() const {
    return height() > width() && fontMetrics().horizontalAdvance(text()) > RoomAcross();
}

void TTallButton::paintEvent(QPaintEvent* Event) {
    if (!CaptionAlongHeight()) {
        QPushButton::paintEvent(Event);
        return;
    }
    // The face, frame and focus as the style draws them, without the caption.
    QStylePainter Painter(this);
    QStyleOptionButton Option;
    initStyleOption(&Option);
    Option.text.clear();
    Option.icon = QIcon();
    Painter.drawControl(QStyle::CE_PushButton, Option);
    // The caption a quarter turn anticlockwise: the button's height is the
    // turned line's length, its width the line's height.
    Painter.translate(0, height());
    Painter.rotate(-90);
    const QRect Turned(0, 0, height(), width());
    style()->drawItemText(&Painter, Turned, Qt::AlignCenter | Qt::TextShowMnemonic, Option.palette,
                          isEnabled(), text(), QPalette::ButtonText);
}
