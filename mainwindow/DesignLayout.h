// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignScale.h"
#include "TChart.h"
#include "TListBox.h"
#include "TSpinEdit.h"

#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QWidget>

// The window's designed controls, typed as its layout sets them.
struct TDesignedControls {
    QPushButton* Button1;
    QPushButton* Button2;
    TListBox* ListBox1;
    TListBox* ListBox2;
    TSpinEdit* seElCount;
    TChart* Chart1;
    QPushButton* Button3;
    TChart* Chart2;
};

// Lays a window's controls out as designed at its scale's factor: their
// places, the fonts, the charts' pens, the lists' rows and the tooltips'
// font, no text below the scale's MinTextPoints. Chart1's place it only computes: the presentation,
// which lays the chart over the whole window for a while, is the one that
// gives the chart its geometry (see TPresentation::PlaceInWindow).
class TDesignLayout {
public:
    // For LaidOut's Designed controls, at AtScale's factor; all owned by the window.
    TDesignLayout(QWidget* LaidOut, const TDesignScale* AtScale, const TDesignedControls& Designed);

    // Lays the controls but Chart1 out anew.
    void Apply() const;
    // Chart1's place in the window, as designed, at the scale's factor.
    QRect ChartPlace() const;
    // Chart1 draws its text, pens and read-out Larger times as large as in
    // the window (a presentation's), or as designed at 1.
    void DrawChartLarger(double Larger) const;
    // The tooltips' font, Larger times the zoom's size.
    void ApplyTipFont(double Larger = 1.0) const;

    // The window's font at Factor times the designed size.
    static QFont DesignFont(double Factor);
    // The charts' pens at Factor: to the nearest half, never below as
    // designed, so that the designed widths of 2 and 4 pixels stay whole
    // and even pixels, which the legend's keys and the solid line's core are
    // drawn on (see TLineSeries.cpp).
    static double PenScale(double Factor);

private:
    QWidget* Window;
    const TDesignScale* Scale;
    TDesignedControls Controls;
};
