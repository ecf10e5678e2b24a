// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthModel.h"
#include "GrowthTableProxy.h"
#include "TChart.h"
#include "TChartReadout.h"

#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QWidget>

// A growth chart's data as a table a person reads: the rows of its growth
// model in its columns and two more (see TGrowthTableProxy), under a summary of them in
// sentences, which a screen reader hears as the table's description (the
// chart's announcer keeps it up to date, see TChartAnnouncer::FollowTable).
// The table grows as a sweep adds rows.
//
// While it shows, its current row and the chart's marker follow each other: the marker
// moved (by its keys, a replay or a click) takes the current row there, and
// the current row moved in the table takes the marker there, shown on the
// chart without being told a screen reader, which hears the table's own row.
// The table keeps its view's own keys; Ctrl+C copies the selected rows as
// the CSV holds them, and Escape closes the window.
//
// A top-level window of the chart's window, which owns it, so that it
// closes and goes with it (Qt hides no child window with its parent).
class TDataTableWindow : public QWidget {
    Q_OBJECT

public:
    // The rows of Growth, the data of OnChart, whose marker Readout moves;
    // Owner is the chart's window.
    TDataTableWindow(TChart* OnChart, TGrowthModel* Growth, TChartReadout* Readout, QWidget* Owner);

    QTableView* Table() const { return View; }
    QLabel* Summary() const { return SummaryLabel; }
    const TGrowthTableProxy* Columns() const { return Proxy; }

    // Shows the window, raised and active, its table focused.
    void ShowActive();
    // Puts the header line and the selected rows (else the current row) on
    // the clipboard, as the CSV writes them.
    void CopySelectedRows() const;
    // Shows Text as the rows' summary, above the table and in its
    // description.
    void ShowSummary(const QString& Text);

signals:
    // The window was shown: its summary is to catch up.
    void Shown();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    // The summary (see Shown) and the current row catch up as the window shows: while
    // hidden it follows neither. Its view keeps the focus of its own window
    // even then, so each current row it took would be a focus event for a
    // screen reader, dozens a second during a replay.
    void showEvent(QShowEvent* Event) override;
    // Closes the window when its owner is closed or hidden by the program
    // (not when the window system hides it, as a minimized window).
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The current row to the marker's row, and the marker to the current row.
    void FollowMarker();
    void MoveMarkerTo(const QModelIndex& Current);

    // Gone with the chart, which may go before the window.
    QPointer<TChart> Chart;
    QPointer<TChartReadout> Marker;
    QPointer<TGrowthModel> Model;
    TGrowthTableProxy* Proxy; // the window's children
    QLabel* SummaryLabel;
    QTableView* View;
};
