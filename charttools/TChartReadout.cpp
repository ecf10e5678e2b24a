// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartReadout.h"

#include "TChartAccessible.h"

#include <QAction>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

// Tells what the chart's points say, as a tooltip by the mouse or the marker and as speech for a
// screen reader. The chart holds the marker as a series and a point number; this class turns that
// into a row of the model and back, and keeps no marker of its own. Mouse positions go from pixels
// to n to find the nearest drawn row, then back to pixels to see if it is close enough. Marker
// keys first send a signal, so that a play can pause, and then step from where the marker stands.
TChartReadout::TChartReadout(TChart* OnChart, const TGrowthModel* Growth, const TCurveView* Curves,
                             TAnnouncer* Announcer)
    : QObject(OnChart), Chart(OnChart), Model(Growth), Drawing(Curves), Teller(Announcer) {
    connect(Chart, &TChart::ToolTipWanted, this, &TChartReadout::ShowToolTip);
    connect(Chart, &TChart::ZoomCommanded, this, &TChartReadout::TellRange);
    // Rows that go take the marker with them.
    connect(Model, &QAbstractItemModel::rowsRemoved, this, &TChartReadout::ForgetMarker);
    connect(Model, &QAbstractItemModel::modelReset, this, &TChartReadout::ForgetMarker);
    // The marker's keys, on the focused chart only.
    const auto Step = [this](TMarkerStep To) { return [this, To] { StepMarker(To); }; };
    const QString Steps = tr("Left and Right step from one n to the next.");
    const QString Ends = tr("Home and End go to the first and last.");
    Keys = {{{QKeySequence(Qt::Key_Left)}, Steps, Step(TMarkerStep::Previous)},
            {{QKeySequence(Qt::Key_Right)}, Steps, Step(TMarkerStep::Next)},
            {{QKeySequence(Qt::Key_Home)}, Ends, Step(TMarkerStep::First)},
            {{QKeySequence(Qt::Key_End)}, Ends, Step(TMarkerStep::Last)}};
    AddKeyActions(Chart, this, Keys);
}

// Empty when no point is marked or the marked series is not one of the model's curves. The result
// is a row index, which may differ from the point's number on its curve.
std::optional<int> TChartReadout::Marker() const {
    const std::optional<TGrowthColumn> Column = Model->ColumnOf(Chart->MarkedSeries());
    const std::optional<int> Point = Chart->MarkedPoint();
    return Column && Point ? Model->RowOfPoint(*Column, *Point) : std::nullopt;
}

// Naming the moves curve with no point also means the next marker key starts on the moves.
void TChartReadout::ForgetMarker() {
    Chart->SetMarker(Model->Curve(TGrowthColumn::Moves), std::nullopt);
}

std::optional<QString> TChartReadout::ReadoutAt(const QPoint& Pos) const {
    const int Count = Model->Count();
    if (Count == 0) {
        return std::nullopt;
    }
    QChart* View = Chart->chart();
    QLineSeries* Reference = Model->Curve(TGrowthColumn::Reference)->View();
    QLineSeries* Moves = Model->Curve(TGrowthColumn::Moves)->View();
    const QPointF At = View->mapFromScene(Chart->mapToScene(Pos));
    // Only x is taken; the height of the mouse counts later, in the distance check.
    const double X = View->mapToValue(At, Reference).x();
    const double NAtX = Drawing->NOfDrawnX(X);
    // The drawn size nearest the mouse along the x axis, on either scale; the
    // rows are in ascending order.
    const auto N = [this](int K) { return Model->Row(K).N; };
    // The first row at or past the mouse, by bisection.
    int Place = 0;
    // With sizes 2, 4, 8, 16 and the mouse at n = 5, row 2 is not below it, then row 1 is, which
    // leaves Place at 2. Right of every size, Place ends at Count, which is not a row.
    for (int Past = Count; Place < Past;) {
        const int Middle = Place + (Past - Place) / 2;
        if (N(Middle) < NAtX) {
            Place = Middle + 1;
        } else {
            Past = Middle;
        }
    }
    std::optional<int> Nearest;
    // Measured in drawn units, as the eye sees it. At n = 5.8 between 4 and 8, the log scale picks
    // 8 (0.46 against 0.54), while the plain scale picks 4 (1.8 against 2.2).
    const auto Off = [&](int K) { return std::abs(Drawing->DrawnX(N(K)) - X); };
    const auto Consider = [&](int K) {
        if (K >= 0 && K < Count && Model->Drawn(K) && (!Nearest || Off(K) < Off(*Nearest))) {
            Nearest = K;
        }
    };
    // Goes outward from the mouse past undrawn rows: with Place at 2, rows 1 and 2 are tried, then
    // 0 and 3. Consider drops indices outside the model, and on a tie the one tried first, the
    // smaller size, stays.
    for (int Step = 0; !Nearest && (Place - Step - 1 >= 0 || Place + Step < Count); ++Step) {
        Consider(Place - Step - 1);
        Consider(Place + Step);
    }
    if (!Nearest) {
        return std::nullopt;
    }
    const QPointF RedAt =
        View->mapToPosition(*Model->Shown(*Nearest, TGrowthColumn::Reference), Reference);
    const QPointF GreenAt =
        View->mapToPosition(*Model->Shown(*Nearest, TGrowthColumn::Moves), Moves);
    // In pixels, to the closer of the row's two points, so pointing at either curve is enough.
    // Without this check a tooltip would show at any height above or below the curves.
    const double Distance = std::min(QLineF(At, RedAt).length(), QLineF(At, GreenAt).length());
    if (Distance > NearPixels) {
        return std::nullopt;
    }
    return ReadoutText(Model->Row(*Nearest));
}

void TChartReadout::ShowToolTip(const QPoint& Pos, const QPoint& GlobalPos) const {
    if (const auto Text = ReadoutAt(Pos)) {
        QToolTip::showText(GlobalPos, *Text, Chart->viewport());
    } else {
        QToolTip::hideText();
    }
}

void TChartReadout::StepMarker(TMarkerStep Step) {
    // Sent before the marker is read, so that a play has paused by then.
    emit MarkerKeyPressed();
    const int Count = Model->Count();
    // The sizes drawn on the marker's curve only: a view may leave some out,
    // and a play draw n·log2 n's curve alone.
    const TGrowthColumn On = Model->ColumnOf(Chart->MarkedSeries()).value_or(TGrowthColumn::Moves);
    // Looks from From itself onward, forward or backward by By. A start outside the rows gives
    // nothing, which the steps below use at either end.
    const auto DrawnFrom = [this, Count, On](int From, int By) -> std::optional<int> {
        for (int K = From; K >= 0 && K < Count; K += By) {
            if (Model->Shown(K, On)) {
                return K;
            }
        }
        return std::nullopt;
    };
    const std::optional<int> First = DrawnFrom(0, 1);
    // With no rows at all the empty chart is announced; with rows but none drawn on this curve the
    // key does nothing more.
    if (!First) {
        if (Count == 0) {
            Teller->Announce(GrowthSummary({}));
        }
        return;
    }
    const std::optional<int> Last = DrawnFrom(Count - 1, -1);
    std::optional<int> To;
    switch (Step) {
    case TMarkerStep::Previous:
    case TMarkerStep::Next:
        // The first step puts the marker on the first size; a step past either
        // end stays there.
        if (const std::optional<int> MarkerAt = Marker(); !MarkerAt) {
            To = First;
        } else if (const int From = std::min(*MarkerAt, *Last); Step == TMarkerStep::Next) {
            // With rows 0, 2 and 5 drawn, Next from 2 skips to 5, and from 5 finds nothing and
            // stays. A marker beyond the last drawn row counts as being on it.
            To = DrawnFrom(From + 1, 1).value_or(*Last);
        } else {
            To = DrawnFrom(From - 1, -1).value_or(*First);
        }
        break;
    case TMarkerStep::First:
        To = First;
        break;
    case TMarkerStep::Last:
        To = Last;
        break;
    }
    // The marker stays on the curve it was on, so stepping does not switch between the two.
    MoveMarker(*To, TMarkerMove::Told, On);
    emit MarkerStepped(Model->Row(*To).N);
}

// Index must be a row of the model. The marker is set first, because the announcement and the
// tooltip's place are both taken from the chart's marker.
void TChartReadout::MoveMarker(int Index, TMarkerMove Move, TGrowthColumn On) {
    Chart->SetMarker(Model->Curve(On), Model->PointOfRow(On, Index));
    if (Move == TMarkerMove::Told) {
        AnnounceMarker(Chart);
    }
    QWidget* Viewport = Chart->viewport();
    QToolTip::showText(Viewport->mapToGlobal(Chart->MarkerPos().toPoint()),
                       ReadoutText(Model->Row(Index)), Viewport);
}

void TChartReadout::MarkMoves() {
    // Without a marker nothing happens. With one, it changes curve but not row, and neither speech
    // nor tooltip follows.
    if (const std::optional<int> Row = Marker()) {
        Chart->SetMarker(Model->Curve(TGrowthColumn::Moves),
                         Model->PointOfRow(TGrowthColumn::Moves, *Row));
    }
}

// The range of n now in view, in whole numbers, as n counts elements; on the
// log scale too, whose axis runs in log2 n.
void TChartReadout::TellRange() const {
    const QValueAxis* X = Chart->AxisX();
    // On the log scale an axis from 3 to 10 is told as "n 8 to 1024". Rounding also evens out
    // small errors from turning x back into n.
    Teller->Announce(tr("n %1 to %2")
                         .arg(std::llround(Drawing->NOfDrawnX(X->min())))
                         .arg(std::llround(Drawing->NOfDrawnX(X->max()))));
}
