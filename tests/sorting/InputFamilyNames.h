// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ValueArrays.h"

#include <array>
#include <cstddef>
#include <ostream>

// How GoogleTest names an input family in a test's parameters.
inline void PrintTo(TInputFamily Family, std::ostream* Os) {
    constexpr std::array Names{"random", "ascending", "descending", "all-equal", "worst-case"};
    *Os << Names[static_cast<std::size_t>(Family)];
}
