// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's chart without the window: a TChart of the window's size in a
// window of its own, with the window's two curves (n·log2 n in vermillion
// wide dashes, drawn once under the moves in solid bluish green and once
// over them), taking the focus by Tab or
// click. What the tests build on it (its tools, its menu) is theirs.

#include "TChart.h"
#include "TLineSeries.h"
#include "TPacer.h"

#include <QColor>
#include <QString>
#include <QWidget>

struct TDesignChart {
    QWidget Window;
    TPacer* Pacer = new TPacer(&Window);
    TChart* Chart = new TChart(&Window, Pacer);
    TLineSeries* Reference = Chart->AddSeries(QStringLiteral("n·log2 n"), QColor(0xd5, 0x5e, 0x00),
                                              TLineSeries::TStroke::WideDashes);
    TLineSeries* Moves = Chart->AddSeries(QStringLiteral("moves"), QColor(0x00, 0x64, 0x48));

    TDesignChart() {
        Chart->setGeometry(0, 0, 457, 313);
        Chart->setFocusPolicy(Qt::StrongFocus);
        Window.resize(457, 313);
    }
};
