// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CurveView.h"
#include "DataTableWindow.h"
#include "GrowthModel.h"
#include "KeyTable.h"
#include "SaveDialog.h"
#include "SweepState.h"
#include "TChart.h"
#include "TChartReadout.h"

#include <QAction>
#include <QObject>
#include <QPointer>

#include <optional>

// The context menu's entries of a growth chart: reset the zoom, switch to the
// ratio view and back, switch the log scale for n on and off, show the data
// as a table, copy the data, save it as CSV, or save the chart as a PNG or
// SVG image. Each entry is an action made once; while a sweep runs, the copy,
// save and image entries say how far it is (the table grows with the sweep).
//
// The ratio view draws moves ÷ n·log2 n (for n >= 2, where n·log2 n > 0) on
// the moves curve and the constant 1 on the reference curve (the curve view's
// Ratio, which only these actions write), with the y axis fitted about the
// ratio; the curves keep their points, and the data entries their columns. Its entry is a toggle
// whose text says what choosing it does, in words, so that a screen reader says which view is on.
//
// The log scale for n draws each size at x = log2 n (the curve view's LogN,
// which only these actions write), in either view, with the x axis labelled
// at the powers of two (TChart::ReadScalesFrom); a checkable entry, "Log scale for
// n", whose check says whether it is on.
//
// The data table has a key of its own on the focused chart, Ctrl+T, which its
// entry shows.
class TChartActions : public QObject {
    Q_OBJECT

public:
    // Acts on OnChart, which owns the actions, and its curves as Curves draws
    // them, whose rows Growth holds and whose marker Readout moves; the
    // entries say how far Sweep is, and save from Folder.
    TChartActions(TChart* OnChart, TCurveView* Curves, TGrowthModel* Growth, TChartReadout* Readout,
                  const TSweepState* Sweep, TSaveFolder* Folder);

    // The entries, in the menu's order: the chart's own "Reset zoom" first,
    // then the view's entries, with ViewEntries after the ratio view's and
    // the log scale's.
    QList<QAction*> MenuActions(const QList<QAction*>& ViewEntries = {}) const;

    // Switches the chart to the ratio view, or back to the curves as they are.
    void SetRatioView(bool On);
    bool RatioView() const;
    // Switches the x axis to log2 n, or back to n.
    void SetLogN(bool On);
    bool LogN() const;

    // Opens the data table, a window of the chart's window made at the first
    // call, or raises and activates it again.
    void ShowDataTable();
    // The data table, once opened, while it lasts.
    TDataTableWindow* DataTable() const { return Table; }

    void CopyData() const;
    // Each asks where to save, then writes there in one piece; a failure is
    // shown, and leaves any file that was there as it was.
    void SaveDataAsCsv();
    void SaveImageAsPng();
    void SaveImageAsSvg();

    // The entries' keys, as the help tells them.
    const TKeyTable& KeyTable() const { return Keys; }

signals:
    // The ratio view was switched on or off.
    void RatioViewChanged(bool On);
    // The log scale for n was switched on or off.
    void LogNChanged(bool On);
    // The data table was made, at its first opening, and is about to show.
    void DataTableMade(TDataTableWindow* Table);

private:
    // The entries' texts and enabling, as the data and the sweep stand.
    void Refresh();
    // The data's entries enabled while there is data.
    void EnableForData();

    TChart* Chart;
    TCurveView* View;
    TGrowthModel* Model;
    TChartReadout* Marker;
    const TSweepState* Sweeping;
    TSaveFolder* SaveFolder;
    QString PlainYTitle;     // the y axis' title outside the ratio view
    QAction* RatioViewEntry; // the entries, owned by this
    QAction* LogNEntry;
    QAction* DataTableEntry;
    QAction* CopyDataEntry;
    QAction* SaveCsvEntry;
    QAction* SavePngEntry;
    QAction* SaveSvgEntry;
    QAction* DataSeparator;
    TKeyTable Keys;
    // Owned by the chart's window.
    QPointer<TDataTableWindow> Table;
};
