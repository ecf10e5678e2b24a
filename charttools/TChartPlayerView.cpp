// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a play shows and where it runs: the rows in view, the playhead's
// reach of the curves and its row, and the pace shown on the chart.

#include "TChartPlayer.h"

#include <algorithm>

void TChartPlayer::SetUpPace() {
    // The pace, shown in the chart's top right corner, over its title's row.
    PaceLabel->setAutoFillBackground(true);
    PaceLabel->setBackgroundRole(QPalette::ToolTipBase);
    PaceLabel->setForegroundRole(QPalette::ToolTipText);
    PaceLabel->setFrameShape(QFrame::Box);
    PaceLabel->setMargin(2);
    PaceLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    PaceLabel->hide();
    PaceShown.setSingleShot(true);
    PaceShown.setInterval(1500);
    connect(&PaceShown, &QTimer::timeout, PaceLabel, &QWidget::hide);
}

std::optional<std::pair<int, int>> TChartPlayer::RowsInView() const {
    const QValueAxis* X = Chart->AxisX();
    std::optional<int> First;
    std::optional<int> Last;
    for (int K = 0; K < Model->Count(); ++K) {
        const TGrowthRow Row = Model->Row(K);
        const double AtX = View->DrawnX(Row.N);
        if (AtX >= X->min() && AtX <= X->max() && View->Draws(Row)) {
            First = First.value_or(K);
            Last = K;
        }
    }
    if (!First) {
        return std::nullopt;
    }
    return std::pair(*First, *Last);
}

std::optional<std::pair<double, double>> TChartPlayer::RangeInView() const {
    const auto InView = RowsInView();
    if (!InView) {
        return std::nullopt;
    }
    return std::pair(Model->Row(InView->first).N, Model->Row(InView->second).N);
}

std::optional<TPlayhead> TChartPlayer::HeadFrom(double FromN, TDirection Direction) const {
    const auto InView = RowsInView();
    if (!InView) {
        return std::nullopt;
    }
    // In the x axis' units, so that the head crosses the screen at a steady
    // pace on either scale.
    const double FirstX = View->DrawnX(Model->Row(InView->first).N);
    const double LastX = View->DrawnX(Model->Row(InView->second).N);
    return TPlayhead(std::clamp(View->DrawnX(FromN), FirstX, LastX),
                     Direction == TDirection::Forward ? LastX : FirstX, LastX - FirstX,
                     DurationMs(), VoiceOrder(),
                     View->Ratio() ? TGapPass::Without : TGapPass::After);
}

std::optional<TPlayhead> TChartPlayer::PlayInView() const {
    const auto Range = RangeInView();
    return Range ? HeadFrom(Range->first, TDirection::Forward) : std::nullopt;
}

std::optional<int> TChartPlayer::RowAtHead() const {
    // The last drawn row reached, going the play's way.
    const double StartX = Head.StartX();
    const double HeadX = Head.X();
    const bool Forward = Head.Forward();
    std::optional<int> Reached;
    for (int K = 0; K < Model->Count(); ++K) {
        const TGrowthRow Row = Model->Row(K);
        const double AtX = View->DrawnX(Row.N);
        const bool Passed = Forward ? AtX >= StartX && AtX <= HeadX : AtX <= StartX && AtX >= HeadX;
        if (Passed && View->Draws(Row) && (Forward || !Reached)) {
            Reached = K;
        }
    }
    return Reached;
}

void TChartPlayer::ShowHead() {
    // The window is in n, as the curves' points are.
    const auto Between = [this](double AtX, double ToX) {
        const double A = View->NOfDrawnX(AtX);
        const double B = View->NOfDrawnX(ToX);
        return TCurveView::TWindow{std::min(A, B), std::max(A, B)};
    };
    const TCurveView::TWindow Reached = Between(Head.StartX(), Head.X());
    TCurveView::TPlayReach Reach;
    switch (Head.Pass()) {
    case TPlayhead::TPass::Both:
        Reach = {Reached, Reached};
        break;
    case TPlayhead::TPass::Reference:
        Reach = {Reached, std::nullopt};
        break;
    case TPlayhead::TPass::Moves:
    case TPlayhead::TPass::Gap:
        // Over n·log2 n as its pass left it; in the pause, the moves not yet.
        // The gap's pass grows the moves over it once more, as its voice
        // sounds how far they lie above.
        Reach = {Between(Head.StartX(), Head.EndX()),
                 Head.Pausing() ? std::nullopt : std::optional(Reached)};
        break;
    }
    View->SetPlayWindow(Reach);
    Chart->ShowChangedView();
    const TGrowthColumn On = Head.Pass() == TPlayhead::TPass::Reference ? TGrowthColumn::Reference
                                                                        : TGrowthColumn::Moves;
    if (const std::optional<int> Row = RowAtHead();
        Row && (!HeadShown || Row != Readout->Marker() || On != Readout->MarkedOn())) {
        HeadShown = true;
        Readout->MoveMarker(*Row, TChartReadout::TMarkerMove::Shown, On);
    }
}

void TChartPlayer::StartClock() {
    Clock.start();
    LastTickNs = 0;
    Ticks.start();
}

void TChartPlayer::Slower() {
    if (DurationIndex + 1 < DurationsMs.size()) {
        ++DurationIndex;
        Head.SetDurationMs(DurationMs());
        emit DurationChanged(DurationMs());
    }
    ShowPace();
}

void TChartPlayer::Faster() {
    if (DurationIndex > 0) {
        --DurationIndex;
        Head.SetDurationMs(DurationMs());
        emit DurationChanged(DurationMs());
    }
    ShowPace();
}

void TChartPlayer::ShowPace() {
    const int Seconds = DurationMs() / 1000;
    Teller->Announce(tr("%n seconds", nullptr, Seconds), PaceLabel);
    PaceLabel->setText(tr("Play: %n seconds", nullptr, Seconds));
    PaceLabel->adjustSize();
    constexpr int Inset = 2;
    PaceLabel->move(Chart->width() - PaceLabel->width() - Inset, Inset);
    PaceLabel->raise();
    PaceLabel->show();
    PaceShown.start();
}
