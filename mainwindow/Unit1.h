// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DesignLayout.h"
#include "DesignScale.h"
#include "GrowthChart.h"
#include "GrowthModel.h"
#include "HelpWindow.h"
#include "KeyTable.h"
#include "Presentation.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TListBox.h"
#include "TSpinEdit.h"
#include "ValueArrays.h"
#include "WindowAccessible.h"
#include "WindowPlacement.h"

#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

// The program's one window: the count field, the generate, sort and sweep
// buttons, the input and sorted lists, and the growth chart (Chart2 stays empty).
class TForm1 : public QWidget {
    Q_OBJECT

    // Paces what the controls draw (see TPacer); made before them and handed
    // to each, and owned by the window.
    TPacer* Pacer;
    // Tells a screen reader what takes no focus; owned by the window.
    TAnnouncer* Announcer;

public:
    // The window's outer size and position, frame included, at 96 dpi, where
    // they fit the screen's available area (see TWindowPlacement).
    static constexpr QPoint DesignPosition{439, 42};
    static constexpr QSize DesignOuterSize{696, 480};

    // The first window created becomes the program-wide Form1.
    explicit TForm1(QWidget* Parent = nullptr);
    ~TForm1() override;

    // Controls, owned by the window through their Qt parent.
    QPushButton* Button1;
    QPushButton* Button2;
    TListBox* ListBox1;
    TListBox* ListBox2;
    TSpinEdit* seElCount;
    TChart* Chart1;
    TLineSeries* Series1;
    TLineSeries* Series2;
    QPushButton* Button3;
    TChart* Chart2;
    TLineSeries* Series3;
    TLineSeries* Series4;
    // The move count of the last sort.
    std::int32_t MoveCount = 0;
    // "Keys and how to read this chart", by F1 and in the chart's and the
    // lists' menus, before "About sortgrowth", which is in them too; owned by
    // the window.
    QAction* HelpEntry;
    QAction* AboutEntry;
    // Chart1 alone on the whole screen, by F11 and "Present" in its menu;
    // owned by the window.
    TPresentation* Presentation = nullptr;
    // Chart1 with its rows, read-out, menu, replay and sound; owned by the chart.
    TGrowthChart* Chart1Growth = nullptr;
    // The rows of Chart2, which stays empty; owned by the chart.
    TGrowthModel* Chart2Data;

    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The window's own keys (the buttons', Tab, F1, the zoom's), as the help
    // tells them; each bound where it works (a button's shortcut, the help's
    // entry, the zoom's actions), so the rows are the help's only.
    const TKeyTable& KeyTable() const { return Keys; }
    // The help, made when first asked for, then raised again; owned by the window.
    THelpWindow* Help();

    // The designed controls, in their tab order.
    TDesignControls Controls() const;
    // How much larger than designed the window is laid out: the user's text
    // size and the zoom (Ctrl++, Ctrl+-, Ctrl+0); owned by the window.
    const TDesignScale* DesignScale() const { return Scale; }
    // The scroll area that holds the controls where the screen is too small
    // for them, else null (see TWindowPlacement).
    QScrollArea* ScrollBox1() const { return Placement.ScrollBox(); }

    // Replaces the lines of ListBox by the first GetElCount() values (none for a
    // count of zero or less, at most MaxElements).
    void ShowArray(TListBox* ListBox, TValueArray Values);

protected:
    // Adds the sweep's two points for size V, from the count the sort left.
    virtual void AddSweepPoints(std::int32_t V);

    void showEvent(QShowEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    // The constructor's steps, in their order: the chart's tools and the
    // presentation; the window's title, flags and the controls' names; the
    // count field's range and the chart's axes; the buttons' handlers; the
    // lists' menus; the presentation's drawing; the window's keys; what each
    // control says.
    void SetupChart1Tools();
    void SetupWindow();
    void SetupControls();
    void WireHandlers();
    void SetupMenus();
    void SetupPresentation();
    void AddKeys();
    void DescribeControls();

    // Has Button's clicks run Handler, guarded (RunGuarded); the controls
    // catch up with what it left when the outermost handler returns. A click
    // outside a sweep (the user's, not the sweep's own) is then confirmed to
    // a screen reader with Told's text; where the count it read was not the
    // one the field shows (see TCountNote), with that note, which also shows
    // at the field.
    void WireHandler(QPushButton* Button, void (TForm1::*Handler)(), std::function<QString()> Told);
    // Lays the controls out as designed at the scale's factor (see
    // TDesignLayout), Chart1 through the presentation, and the window's
    // outer size.
    void ApplyScale();

    TKeyTable Keys;
    THelpWindow* HelpWindow = nullptr; // owned by the window
    TDesignScale* Scale = new TDesignScale(this);
    // Lays the controls out at the scale's factor; Chart1's place it hands
    // to the presentation, which gives the chart its geometry.
    TDesignLayout Layout;
    TWindowPlacement Placement;
    // Set once the window has been closed; ends a sweep at its next step.
    bool Closed = false;
};

// The one window of the program; null while none exists.
extern TForm1* Form1;

// The element count as the count field shows it now, read afresh on every call.
std::int32_t GetElCount();

// ln X / ln Base, both logarithms and the quotient in extended precision,
// rounded once to double.
double LogToBase(double X, double Base);
