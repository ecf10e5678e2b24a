// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

// A dark palette, as a desktop's dark theme gives, with a panel of #323232
// and a dark blue highlight close to it, which marks must not take.
inline QPalette DarkPalette() {
    QPalette Dark;
    for (const auto& [Role, Colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, QColor(0x32, 0x32, 0x32)},
             {QPalette::Button, QColor(0x32, 0x32, 0x32)},
             {QPalette::Base, QColor(0x2a, 0x2a, 0x2a)},
             {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
             {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)},
             {QPalette::Text, QColor(0xee, 0xee, 0xee)},
             {QPalette::Mid, QColor(0x50, 0x50, 0x50)},
             {QPalette::Midlight, QColor(0x45, 0x45, 0x45)},
             {QPalette::Highlight, QColor(0x20, 0x40, 0x70)}}) {
        Dark.setColor(Role, Colour);
    }
    return Dark;
}
