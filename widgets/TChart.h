// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AxisScale.h"
#include "ChartColours.h"
#include "KeyTable.h"
#include "Modal.h"
#include "TChartNavigator.h"
#include "TLineSeries.h"
#include "TPacer.h"
#include "TReadoutTip.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChartView>
#include <QColor>
#include <QElapsedTimer>
#include <QPalette>
#include <QPointer>
#include <QValueAxis>

#include <optional>
#include <utility>
#include <vector>

// A chart titled "TChart" with its own pair of value axes shared by its series.
// Its series' drawings catch up with their points together, at most once a
// frame (see TPacedView, TPacer), and each time the axes are fitted to the points as
// drawn: each runs from 0 to a round bound just above its largest value (or,
// for a y axis fitted to the data, between round bounds about the drawn
// values); with no data they show 0..10. While the user has zoomed or panned, the view stays
// where the user put it until ResetZoom, or until the series are emptied.
//
// Navigation, with the mouse: drag a rectangle with the left button to zoom
// into it, the wheel zooms about the pointer, drag with the middle button to
// pan, a double-click resets. With the chart focused: + and - zoom about the
// marker, 0 resets, the Menu key or Shift+F10 opens the context menu there.
class TChart : public QChartView, private TPacedView {
    Q_OBJECT

public:
    static constexpr double InitialAxisMax = ::InitialAxisMax;
    // How much one notch of the mouse wheel, or + and -, zoom.
    static constexpr double WheelZoom = TChartNavigator::WheelZoom;

    // Its drawing is paced by Pacer (see TPacedView).
    TChart(QWidget* Parent, TPacer* Pacer);
    ~TChart() override;

    // A new series named Name in SeriesColor (see SeriesShade in ChartColours.h),
    // drawn in this chart against its axes, over the series added before it;
    // the chart owns it.
    TLineSeries* AddSeries(const QString& Name, const QColor& SeriesColor,
                           TLineSeries::TStroke Stroke = TLineSeries::TStroke::Solid);
    const std::vector<TLineSeries*>& Series() const { return SeriesList; }

    QValueAxis* AxisX() const { return XAxis; }
    QValueAxis* AxisY() const { return YAxis; }

    // The y axis is fitted to the drawn values' range (FitRange), not from 0.
    void SetYFromData(bool On) { YFromData = On; }
    // The series are drawn anew (a series' SetShownAs changed), and the axes
    // fitted to them.
    void ShowNewView();
    // The series are drawn anew now, the axes left as they are while held or
    // zoomed, else fitted.
    void ShowChangedView();
    // While held, the axes stay as they are, whatever is drawn.
    void HoldAxes(bool On) { AxesHeld = On; }
    // The x values are whole numbers (a count): the x axis shows whole ticks only.
    void SetWholeX(bool On) { WholeX = On; }
    // The x values drawn are log2 of a count (the series' views draw them so;
    // this only labels the axis): the x axis then shows the counts, with
    // ticks and labels at the powers of two, 2^k at x = k, and is fitted from
    // x = 0 (a count of 1) to the first whole x at or above the largest one,
    // the next power of two. A view that holds fewer than two powers of two
    // is labelled at round counts instead (see Log2Ticks). AxisX stays the
    // axis zoomed, panned and read, in x; it hides while Log2AxisX, which
    // keeps its range, shows the labels. The caller shows the new view
    // (ShowNewView).
    // Whether it is on is the drawing's to say (the growth chart's curve
    // view), not the chart's.
    void SetLog2X(bool On);
    // The axis that shows the counts' labels on the log2 scale; hidden outside it.
    QCategoryAxis* Log2AxisX() const { return PowerAxis; }
    // Where zoom and pan may go: the fitted view, never beyond it, and never
    // narrower than MinWholeSpan on a whole-number axis or MinSpanShare of the
    // fitted span on another.
    static constexpr double MinWholeSpan = 4.0;
    static constexpr double MinSpanShare = 1e-4;
    QRectF FittedView() const;

    // Whether the user has zoomed or moved the view away from the fitted one.
    bool Zoomed() const { return UserView; }
    // Back to the fitted view.
    void ResetZoom();
    // "Reset zoom": enabled while zoomed; triggered by 0 on the focused chart
    // and by a double-click, as by a menu that holds it.
    QAction* ResetZoomAction() const { return ResetZoomEntry; }
    // The keys of the focused chart itself (zoom, the menu) and the mouse's
    // ways, as the help tells them.
    const TKeyTable& KeyTable() const { return Keys; }
    // Zooms by Factor (> 1 in, < 1 out) about Pos in the viewport; the value
    // under Pos stays under it (see TChartNavigator).
    void ZoomAbout(const QPointF& Pos, double Factor) { Navigator.ZoomAbout(Pos, Factor); }

    // Rings point Index of Series, or nothing for none. Like the focus frame,
    // the ring is the view's, drawn over the chart, and no part of its picture.
    // Every move of the marker, whoever makes it, is told by MarkerChanged.
    void SetMarker(const TLineSeries* Series, std::optional<int> Index);
    const TLineSeries* MarkedSeries() const { return MarkedLine; }
    std::optional<int> MarkedPoint() const { return MarkedIndex; }
    // Where the marker's point, or else the plot's centre, is in the viewport.
    QPointF MarkerPos() const;

    // The marker's read-out: Text in a tooltip's looks, put where it hides no
    // line drawn, no mark, no axis label and no legend (see PlaceReadout),
    // and put there again as the drawing, the view or the window's scroll
    // changes. It goes with the marker, the focus, a click or the wheel,
    // the window's activation, or HideReadout.
    void ShowReadout(const QString& Text);
    void HideReadout();
    // The read-out, shown or not; none before the first.
    const TReadoutTip* Readout() const { return Tip; }

    // The series' lines, the marker's ring, the focus outline and the margin
    // round the chart drawn Scale times as wide (and the ring as large) as
    // designed, for a window scaled to the user's text size or zoom, or a
    // presentation; the texts follow the widget's font.
    void SetPenScale(double Scale);
    double PenScale() const { return PenWidthScale; }

    // Whether the keyboard focus came back to the chart from a menu or a
    // dialog (the window active again), within the last WithinMs.
    bool FocusCameBack(qint64 WithinMs) const;

    // A line centred in the plot, in the axes' label colour, shown while no
    // series has a point drawn: what to do to fill the chart. Like the
    // marker, it is the view's, no part of the chart's picture. Empty (as
    // at start) shows none.
    void SetEmptyCue(const QString& Text);
    QString EmptyCue() const { return Cue; }
    // Whether the cue shows now: it is set, and nothing is drawn.
    bool EmptyCueShown() const { return !Cue.isEmpty() && NothingDrawn; }

    // The entries of the context menu, in order; none shows no menu.
    void SetMenuActions(const QList<QAction*>& Actions) { MenuActions = Actions; }

    // The colour behind the plot (see ChartColours.h).
    QColor PanelColour() const { return ::PanelColour(palette()); }

signals:
    // The menu is about to open: the moment to bring its entries up to date.
    void MenuAboutToShow();
    // + or - zoomed, or the zoom was reset (by 0, the menu or a double-click).
    void ZoomCommanded();
    // The user is about to zoom, pan or reset the view, by key or mouse.
    void UserViewAboutToChange();
    // The mouse rests at Pos in the viewport (GlobalPos on screen), and a tooltip
    // may be shown for it.
    void ToolTipWanted(const QPoint& Pos, const QPoint& GlobalPos);
    // The chart got the keyboard focus: moved here, or back from a menu or a
    // dialog.
    void FocusEntered();
    // The marker went to another point or curve, or away (see SetMarker).
    void MarkerChanged();

protected:
    void changeEvent(QEvent* Event) override;
    // A focus frame round the plot while the chart has the keyboard focus.
    void drawForeground(QPainter* Painter, const QRectF& Rect) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    // Moves and resizes of the widgets the chart lies in (a scroll).
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

private:
    // Since the focus came back, while it is here.
    QElapsedTimer SinceFocusBack;
    // Takes the palette's colours now and whenever the palette or the
    // desktop's colour scheme changes.
    void FollowColourScheme();
    // The chart in the palette's colours (ColourChart); the series keep their
    // own colours where they stand out from the panel, else take a shade that
    // does.
    void ApplyPalette();
    // Fits the axes, then brings each series' drawing up to date.
    void ShowState() override;
    void Fit();
    std::pair<TAxisScale, TAxisScale> FittedScales() const;
    // Where zoom and pan may go (see FittedView).
    TChartNavigator::TLimits ViewLimits() const;
    // Where the marker's point is drawn, in the chart's coordinates, if it is.
    std::optional<QPointF> MarkerInChart() const;
    void SetScale(QValueAxis* Axis, const TAxisScale& Scale);
    // The log2 axis' labels for the x range shown.
    void ShowLog2Labels();
    // The margins round the chart at the pen scale, with room beyond the
    // plot for the log2 axis' last label, in the labels' font.
    void FitMargins();
    // The legend's entries, each its series' name, set apart.
    void SpaceLegend();
    void AxisRangeChanged(QValueAxis* Axis);
    void SeriesCleared();
    // Whether anything is drawn has changed, maybe: the cue comes or goes.
    void DrawnChanged();
    void MarkerMoved();
    // Puts the read-out where it hides nothing (now, or once the events
    // in hand are done: the axes' new range drawn, a layout settled).
    void PlaceTip();
    void PlaceTipSoon();
    // Watches the widgets between the chart and its window, which hold the
    // read-out, for moves.
    void WatchAncestors();
    void SetUserView(bool On);
    // Opens the context menu at Pos in the viewport.
    void ShowMenu(const QPoint& Pos, TMenuOpening Opening);
    // Where a key opens the menu: at the marker, within the plot as shown.
    QPoint MenuPosByKey() const;

    QValueAxis* XAxis;                    // owned by the chart
    QValueAxis* YAxis;                    // owned by the chart
    QCategoryAxis* PowerAxis;             // owned by the chart
    std::vector<TLineSeries*> SeriesList; // owned by the chart
    bool Fitting = false;                 // the axes are being set by the chart itself
    bool UserView = false;
    bool WholeX = false;
    bool Log2XOn = false;
    bool YFromData = false;
    bool AxesHeld = false;
    const TLineSeries* MarkedLine = nullptr;
    std::optional<int> MarkedIndex;
    QString Cue;
    bool NothingDrawn = true;
    double PenWidthScale = 1.0;
    // The read-out, a child of the chart's window (which owns it) so that it
    // can lie beside the chart; the chart removes it as it goes.
    QPointer<TReadoutTip> Tip;
    std::vector<QPointer<QWidget>> Ancestors;
    bool TipPlacing = false;

    QAction* ResetZoomEntry; // owned by the chart, as the two below
    QAction* ZoomInKeys;     // + and =, zoom in about the marker
    QAction* ZoomOutKeys;    // -, zoom out
    QList<QAction*> MenuActions;
    TKeyTable Keys; // the focused chart's own keys, and the mouse's
    // Zoom, pan and the rubber band, by mouse and by call.
    TChartNavigator Navigator;
};
