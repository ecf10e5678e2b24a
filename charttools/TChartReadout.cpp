// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartReadout.h"

#include "TChartAccessible.h"

#include <QAction>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

TChartReadout::TChartReadout(TChart* OnChart, TLineSeries* ReferenceCurve, TLineSeries* MovesCurve)
    : QObject(OnChart), Chart(OnChart), Reference(ReferenceCurve), Moves(MovesCurve) {
    Chart->setFocusPolicy(Qt::StrongFocus);
    connect(Chart, &TChart::ToolTipWanted, this, &TChartReadout::ShowToolTip);
    connect(Moves, &TLineSeries::Cleared, this, [this] {
        MarkerAt.reset();
        Chart->SetMarker(Moves, MarkerAt);
    });
    // The marker's keys, on the focused chart only.
    const std::array<std::pair<Qt::Key, TMarkerStep>, 4> Keys{
        {{Qt::Key_Left, TMarkerStep::Previous},
         {Qt::Key_Right, TMarkerStep::Next},
         {Qt::Key_Home, TMarkerStep::First},
         {Qt::Key_End, TMarkerStep::Last}}};
    for (const auto& [Key, Step] : Keys) {
        auto* Action = new QAction(this);
        Action->setShortcut(QKeySequence(Key));
        Action->setShortcutContext(Qt::WidgetShortcut);
        connect(Action, &QAction::triggered, this, [this, Step = Step] { StepMarker(Step); });
        Chart->addAction(Action);
    }
}

bool TChartReadout::Empty() const {
    return Reference->Count() == 0 || Moves->Count() == 0;
}

bool TChartReadout::Drawn(int Index) const {
    return Reference->ShownPoint(Index) && Moves->ShownPoint(Index);
}

std::optional<QString> TChartReadout::ReadoutAt(const QPoint& Pos) const {
    if (Empty()) {
        return std::nullopt;
    }
    QChart* View = Chart->chart();
    const QPointF At = View->mapFromScene(Chart->mapToScene(Pos));
    const double X = View->mapToValue(At, Reference->View()).x();
    // The drawn size whose n is nearest the mouse; the points are in ascending order.
    const QList<QPointF>& Red = Reference->Points();
    const int Count = static_cast<int>(std::min(Red.size(), qsizetype{Moves->Count()}));
    const auto After = std::lower_bound(Red.begin(), Red.begin() + Count, X,
                                        [](const QPointF& P, double V) { return P.x() < V; });
    std::optional<int> Nearest;
    const auto Consider = [&](int K) {
        if (K >= 0 && K < Count && Drawn(K) &&
            (!Nearest || std::abs(Red[K].x() - X) < std::abs(Red[*Nearest].x() - X))) {
            Nearest = K;
        }
    };
    const int Place = static_cast<int>(After - Red.begin());
    for (int Step = 0; !Nearest && (Place - Step - 1 >= 0 || Place + Step < Count); ++Step) {
        Consider(Place - Step - 1);
        Consider(Place + Step);
    }
    if (!Nearest) {
        return std::nullopt;
    }
    const QPointF RedAt = View->mapToPosition(*Reference->ShownPoint(*Nearest), Reference->View());
    const QPointF GreenAt = View->mapToPosition(*Moves->ShownPoint(*Nearest), Moves->View());
    const double Distance = std::min(QLineF(At, RedAt).length(), QLineF(At, GreenAt).length());
    if (Distance > NearPixels) {
        return std::nullopt;
    }
    return ReadoutText(GrowthRow(*Reference, *Moves, *Nearest));
}

void TChartReadout::ShowToolTip(const QPoint& Pos, const QPoint& GlobalPos) const {
    if (const auto Text = ReadoutAt(Pos)) {
        QToolTip::showText(GlobalPos, *Text, Chart->viewport());
    } else {
        QToolTip::hideText();
    }
}

void TChartReadout::StepMarker(TMarkerStep Step) {
    const int Count = static_cast<int>(std::min(Reference->Count(), Moves->Count()));
    // The drawn sizes only: a view may leave some out.
    const auto DrawnFrom = [this, Count](int From, int By) -> std::optional<int> {
        for (int K = From; K >= 0 && K < Count; K += By) {
            if (Drawn(K)) {
                return K;
            }
        }
        return std::nullopt;
    };
    const std::optional<int> First = DrawnFrom(0, 1);
    if (!First) {
        return;
    }
    const std::optional<int> Last = DrawnFrom(Count - 1, -1);
    std::optional<int> To;
    switch (Step) {
    case TMarkerStep::Previous:
    case TMarkerStep::Next:
        // The first step puts the marker on the first size; a step past either
        // end stays there.
        if (!MarkerAt) {
            To = First;
        } else if (const int From = std::min(*MarkerAt, *Last); Step == TMarkerStep::Next) {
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
    MoveMarker(*To);
}

void TChartReadout::MoveMarker(int Index) {
    MarkerAt = Index;
    Chart->SetMarker(Moves, MarkerAt);
    AnnounceMarker(Chart);
    QWidget* Viewport = Chart->viewport();
    QToolTip::showText(Viewport->mapToGlobal(Chart->MarkerPos().toPoint()),
                       ReadoutText(GrowthRow(*Reference, *Moves, Index)), Viewport);
}
