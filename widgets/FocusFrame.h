// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

class QPainter;

// A focus indicator that a reader sees in a light palette and a dark one: a
// frame two pixels wide, solid, in a colour that stands out from what it is
// drawn on by at least MinFocusContrast.

// The least contrast of a focus indicator with what it is drawn on, as of
// text: a reader finds the focus by it.
inline constexpr double MinFocusContrast = 4.5;

// The palette's highlight where it stands out from Background's colour by
// MinFocusContrast, else the text colour drawn on Background, else black or
// white, whichever stands out more.
QColor FocusFrameColour(const QPalette& Colours, QPalette::ColorRole Background);
// A frame two pixels wide just inside Rect, in Colour, on whole pixels.
void DrawFocusFrame(QPainter& Painter, const QRect& Rect, const QColor& Colour);

// The application's style, but that a focused push button shows its focus by
// DrawFocusFrame inside its face, in the place of the style's own mark.
class TFocusFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Owned by Owner, as a widget's style is not by the widget.
    explicit TFocusFrameStyle(QObject* Owner);

    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget = nullptr) const override;
};
