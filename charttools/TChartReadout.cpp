// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartReadout.h"

#include <QAction>
#include <QToolTip>

#include <algorithm>
#include <array>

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

TGrowthRow TChartReadout::RowAt(int Index) const {
    return {Reference->Point(Index).x(), Reference->Point(Index).y(), Moves->Point(Index).y()};
}

bool TChartReadout::Empty() const {
    return Reference->Count() == 0 || Moves->Count() == 0;
}

std::optional<QString> TChartReadout::ReadoutAt(const QPoint& Pos) const {
    if (Empty()) {
        return std::nullopt;
    }
    QChart* View = Chart->chart();
    const QPointF At = View->mapFromScene(Chart->mapToScene(Pos));
    const double X = View->mapToValue(At, Reference->View()).x();
    // The point whose n is nearest the mouse; the points are in ascending order.
    const QList<QPointF>& Red = Reference->Points();
    const auto After = std::lower_bound(Red.begin(), Red.end(), X,
                                        [](const QPointF& P, double V) { return P.x() < V; });
    qsizetype Index = After - Red.begin();
    if (Index == Red.size() || (Index > 0 && X - Red[Index - 1].x() < After->x() - X)) {
        --Index;
    }
    if (Index >= Moves->Count()) {
        return std::nullopt;
    }
    const QPointF RedAt = View->mapToPosition(Red[Index], Reference->View());
    const QPointF GreenAt =
        View->mapToPosition(Moves->Point(static_cast<int>(Index)), Moves->View());
    const double Distance = std::min(QLineF(At, RedAt).length(), QLineF(At, GreenAt).length());
    if (Distance > NearPixels) {
        return std::nullopt;
    }
    return ReadoutText(RowAt(static_cast<int>(Index)));
}

void TChartReadout::ShowToolTip(const QPoint& Pos, const QPoint& GlobalPos) const {
    if (const auto Text = ReadoutAt(Pos)) {
        QToolTip::showText(GlobalPos, *Text, Chart->viewport());
    } else {
        QToolTip::hideText();
    }
}

void TChartReadout::StepMarker(TMarkerStep Step) {
    const int Last = static_cast<int>(std::min(Reference->Count(), Moves->Count())) - 1;
    if (Last < 0) {
        return;
    }
    const int From = std::min(MarkerAt.value_or(0), Last);
    switch (Step) {
    case TMarkerStep::Previous:
    case TMarkerStep::Next:
        // The first step puts the marker on the first size.
        MoveMarker(MarkerAt ? std::clamp(From + (Step == TMarkerStep::Next ? 1 : -1), 0, Last) : 0);
        break;
    case TMarkerStep::First:
        MoveMarker(0);
        break;
    case TMarkerStep::Last:
        MoveMarker(Last);
        break;
    }
}

void TChartReadout::MoveMarker(int Index) {
    MarkerAt = Index;
    Chart->SetMarker(Moves, MarkerAt);
    QWidget* Viewport = Chart->viewport();
    QToolTip::showText(Viewport->mapToGlobal(Chart->MarkerPos().toPoint()),
                       ReadoutText(RowAt(Index)), Viewport);
}
