// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TReadoutTip.h"

#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

TReadoutTip::TReadoutTip(QWidget* Parent) : QLabel(Parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setTextFormat(Qt::PlainText);
    // Keeps the text clear of the frame paintEvent draws: a 2-pixel frame gives a margin of 3.
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setIndent(1);
    // Without this, the tip would appear, empty, along with its parent.
    hide();
}

void TReadoutTip::ShowText(const QString& Text) {
    // The tooltips' font follows the window's scale; the palette, the desktop's colours.
    if (font() != QToolTip::font()) {
        setFont(QToolTip::font());
    }
    if (palette() != QToolTip::palette()) {
        setPalette(QToolTip::palette());
    }
    setText(Text);
    // Must follow the font and text, which sizeHint measures.
    resize(sizeHint());
    raise();
    show();
}

void TReadoutTip::paintEvent(QPaintEvent* Event) {
    {
        // The block destroys this painter before QLabel::paintEvent opens its own, as a widget
        // takes only one active painter at a time.
        QStylePainter Painter(this);
        QStyleOptionFrame TipPanel;
        TipPanel.initFrom(this);
        Painter.drawPrimitive(QStyle::PE_PanelTipLabel, TipPanel);
    }
    // Drawn last, so the text lies over the panel.
    QLabel::paintEvent(Event);
}
