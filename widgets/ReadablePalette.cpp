// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadablePalette.h"

#include "ColourContrast.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<QPalette::ColorGroup, 2> ReadGroups{QPalette::Active, QPalette::Inactive};

// Colour drawn over Behind, as its alpha lets Behind through.
QColor Over(const QColor& Colour, const QColor& Behind) {
    const double Alpha = Colour.alphaF();
    const auto Mix = [Alpha](float Top, float Bottom) {
        return static_cast<float>(Top * Alpha + Bottom * (1.0 - Alpha));
    };
    return QColor::fromRgbF(Mix(Colour.redF(), Behind.redF()),
                            Mix(Colour.greenF(), Behind.greenF()),
                            Mix(Colour.blueF(), Behind.blueF()));
}

// The lightest shade of Colour's hue, no lighter than it, that stands out
// from each of Against by MinTextContrast; black at worst.
QColor DarkEnough(const QColor& Colour, std::initializer_list<QColor> Against) {
    const QColor Hsl = Colour.toHsl();
    for (int Lightness = Hsl.lightness(); Lightness > 0; --Lightness) {
        // To whole 8-bit steps, as a palette's colours are drawn.
        const QColor Turned = QColor::fromHsl(Hsl.hslHue(), Hsl.hslSaturation(), Lightness);
        const QColor Shade(Turned.red(), Turned.green(), Turned.blue());
        if (std::all_of(Against.begin(), Against.end(), [&Shade](const QColor& Other) {
                return Contrast(Shade, Other) >= MinTextContrast;
            })) {
            return Shade;
        }
    }
    return {Qt::black};
}

// A glyph's core, where the font's renderer blends a faded colour, may come
// out a step paler than Over gives: a faded text aims this much higher.
constexpr double BlendMargin = 0.1;

// Colour, as opaque as it needs to be to stand out from Behind by
// MinTextContrast.
QColor OpaqueEnough(QColor Colour, const QColor& Behind) {
    while (Colour.alpha() < 255 &&
           Contrast(Over(Colour, Behind), Behind) < MinTextContrast + BlendMargin) {
        Colour.setAlpha(Colour.alpha() + 1);
    }
    return Colour;
}

} // namespace

QPalette MendedRoles(const QPalette& Colours, const QPalette& BuiltIn) {
    QPalette Mended;
    Mended.setResolveMask(0);
    const auto Kept = [&](QPalette::ColorGroup Group, QPalette::ColorRole Role) {
        return Colours.color(Group, Role) != BuiltIn.color(Group, Role);
    };
    for (const QPalette::ColorGroup Group : ReadGroups) {
        const QColor Highlight = Colours.color(Group, QPalette::Highlight);
        const QColor OnIt = Colours.color(Group, QPalette::HighlightedText);
        if (!Kept(Group, QPalette::Highlight) && !Kept(Group, QPalette::HighlightedText) &&
            Contrast(Highlight, OnIt) < MinTextContrast) {
            Mended.setColor(Group, QPalette::Highlight,
                            DarkEnough(Highlight, {OnIt, Colours.color(Group, QPalette::Button)}));
        }
        // Qt's own hint is faded black, whatever the field's colours: one the
        // palette did not set is its text colour, faded no more than Qt's
        // and less where needed.
        const QColor Hint = Colours.color(Group, QPalette::PlaceholderText);
        const QColor Field = Colours.color(Group, QPalette::Base);
        if (!Kept(Group, QPalette::PlaceholderText)) {
            QColor Faded = Colours.color(Group, QPalette::Text);
            Faded.setAlpha(std::min(Hint.alpha(), Faded.alpha()));
            const QColor Readable = OpaqueEnough(Faded, Field);
            if (Readable != Hint) {
                Mended.setColor(Group, QPalette::PlaceholderText, Readable);
            }
        }
    }
    return Mended;
}

void MendApplicationPalette() {
    const QPalette Mended =
        MendedRoles(QApplication::palette(), QApplication::style()->standardPalette());
    if (Mended.resolveMask() != 0) {
        // The whole palette, as it stands, but for the mended roles: a
        // palette set in part takes the rest from Qt's default.
        QApplication::setPalette(Mended.resolve(QApplication::palette()));
    }
}
