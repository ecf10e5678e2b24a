// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The application font's size in points; a font sized in pixels is taken at
// the 96 pixels an inch the design is drawn for.
double TextPoints() {
    const QFont Font = QGuiApplication::font();
    // Qt gives -1 here for a font sized in pixels.
    if (Font.pointSizeF() > 0) {
        return Font.pointSizeF();
    }
    // 12 pixels make 12 * 72 / 96 = 9 points. With no size at all, the 0 is lifted to the least
    // ratio by RatioOf.
    return Font.pixelSize() > 0 ? Font.pixelSize() * 72.0 / 96.0 : 0.0;
}

double RatioOf(double Points) {
    // 12 pt gives 1.5; 8 pt would give 1.0 and is held at 1.125.
    return std::max(TDesignScale::MinTextScale, Points / TDesignScale::DesignPoints);
}

} // namespace

TDesignScale::TDesignScale(QWidget* Window) : QObject(Window) {
    Window->installEventFilter(this);
    TextRatio = RatioOf(TextPoints());
}

bool TDesignScale::eventFilter(QObject* Watched, QEvent* Event) {
    // A desktop's new theme may bring a new font too.
    if (Event->type() == QEvent::ApplicationFontChange || Event->type() == QEvent::ThemeChange) {
        // Before the signal, so that its listeners already find the new ratio.
        ReadTextSize();
        emit ApplicationFontChanged();
    }
    return QObject::eventFilter(Watched, Event);
}

void TDesignScale::ReadTextSize() {
    const double Ratio = RatioOf(TextPoints());
    // A change from 8 pt to 9 pt stays at 1.125 and tells nobody.
    if (!qFuzzyCompare(Ratio, TextRatio)) {
        TextRatio = Ratio;
        emit Changed();
    }
}

bool TDesignScale::ZoomIn() {
    return ZoomStep + 1 < ZoomSteps.size() && SetZoomStep(ZoomStep + 1);
}

bool TDesignScale::ZoomOut() {
    // The step is unsigned, so 0 is ruled out before the subtraction, which would wrap round.
    return ZoomStep > 0 && SetZoomStep(ZoomStep - 1);
}

bool TDesignScale::ResetZoom() {
    return SetZoomStep(0);
}

bool TDesignScale::SetZoomStep(std::size_t Step) {
    if (Step == ZoomStep) {
        return false;
    }
    ZoomStep = Step;
    emit Changed();
    emit ZoomChanged(ZoomPercent());
    return true;
}

int TDesignScale::Scaled(int Value) const {
    return static_cast<int>(std::lround(Value * Factor()));
}

QRect TDesignScale::Scaled(const QRect& Rect) const {
    // Each number is rounded by itself, so edges that touch as designed may part by a pixel: at
    // 1.125, x 3 and width 3 end at 6, while an x of 6 goes to 7.
    return {Scaled(Rect.x()), Scaled(Rect.y()), Scaled(Rect.width()), Scaled(Rect.height())};
}

QSize TDesignScale::Scaled(QSize Size) const {
    return {Scaled(Size.width()), Scaled(Size.height())};
}
