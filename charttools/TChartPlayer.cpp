// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartPlayer.h"

#include "GrowthTexts.h"
#include "TPacer.h"

#include <QActionGroup>

#include <algorithm>
#include <cmath>

TChartPlayer::TChartPlayer(TChart* OnChart, TCurveView* Curves, const TGrowthModel* Growth,
                           TChartReadout* MarkerReadout, TAnnouncer* Announcer,
                           const TSweepState* Sweeps)
    : QObject(OnChart), Chart(OnChart), View(Curves), Model(Growth), Readout(MarkerReadout),
      Teller(Announcer), PlayEntry(new QAction(this)), InTurnEntry(new QAction(this)),
      TogetherEntry(new QAction(this)), PaceLabel(new QLabel(OnChart)), Sweep(Sweeps) {
    PlayEntry->setText(tr("Play"));
    connect(PlayEntry, &QAction::triggered, this, [this] { Play(); });
    InTurnEntry->setText(tr("Voices one after the other"));
    TogetherEntry->setText(tr("Voices together"));
    auto* Orders = new QActionGroup(this);
    for (const auto& Choice : {std::pair(InTurnEntry, TVoiceOrder::OneAfterTheOther),
                               std::pair(TogetherEntry, TVoiceOrder::Together)}) {
        QAction* const Entry = Choice.first;
        Entry->setCheckable(true);
        Orders->addAction(Entry);
        connect(Entry, &QAction::triggered, this,
                [this, Order = Choice.second] { SetVoiceOrder(Order); });
    }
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
    Ticks.setTimerType(Qt::PreciseTimer);
    Ticks.setInterval(static_cast<int>(TPacer::FrameIntervalMs()));
    connect(&Ticks, &QTimer::timeout, this, &TChartPlayer::Tick);

    // The keys of the focused chart.
    const QString Plays = tr("Space replays the chart and pauses it, Escape stops.");
    const QString FromMarker =
        tr("Shift End plays from the marker to the end, Shift Home back to the start.");
    const QString Pace = tr("Comma and full stop make the play slower and faster.");
    Keys = {{{QKeySequence(Qt::Key_Space)}, Plays, [this] { TogglePlay(); }},
            {{QKeySequence(Qt::Key_Escape)},
             Plays,
             [this] {
                 if (Now == TState::Stopped) {
                     emit IdleEscape();
                 } else {
                     Stop();
                 }
             }},
            {{QKeySequence(Qt::SHIFT | Qt::Key_End)},
             FromMarker,
             [this] { PlayFromMarker(TDirection::Forward); }},
            {{QKeySequence(Qt::SHIFT | Qt::Key_Home)},
             FromMarker,
             [this] { PlayFromMarker(TDirection::Backward); }},
            {{QKeySequence(Qt::Key_Comma)}, Pace, [this] { Slower(); }},
            {{QKeySequence(Qt::Key_Period)}, Pace, [this] { Faster(); }},
            {{},
             tr("The menu plays the voices together, or in turn with n log2 n first."),
             {},
             nullptr}};
    AddKeyActions(Chart, this, Keys);

    // What stops a play: the user's own view, the menu, and rows that go.
    connect(Chart, &TChart::UserViewAboutToChange, this, &TChartPlayer::Stop);
    connect(Chart, &TChart::MenuAboutToShow, this, [this] {
        Stop();
        Refresh();
    });
    connect(Model, &QAbstractItemModel::rowsRemoved, this, &TChartPlayer::Stop);
    connect(Model, &QAbstractItemModel::modelReset, this, &TChartPlayer::Stop);
    // While a sweep runs there is no play: one that plays stops.
    connect(Sweep, &TSweepState::Changed, this, [this] {
        if (Sweep->Running()) {
            Stop();
        }
        Refresh();
    });
    // A marker key pauses; the key then moves the marker from the playhead
    // and a reader reads the row it comes to, so the pause is told without
    // the playhead's row.
    connect(Readout, &TChartReadout::MarkerKeyPressed, this, [this] {
        if (Now == TState::Playing) {
            Pause(TPauseTold::Alone);
        }
    });
    Refresh();
}

void TChartPlayer::Refresh() {
    PlayEntry->setEnabled(!Sweep->Running() && Model->Count() > 0);
    (VoiceOrder() == TVoiceOrder::Together ? TogetherEntry : InTurnEntry)->setChecked(true);
}

TVoiceOrder TChartPlayer::VoiceOrder() const {
    return ChosenOrder.value_or(View->Ratio() ? TVoiceOrder::Together
                                              : TVoiceOrder::OneAfterTheOther);
}

void TChartPlayer::SetVoiceOrder(TVoiceOrder Order) {
    ChosenOrder = Order;
    Refresh();
}

void TChartPlayer::TogglePlay() {
    switch (Now) {
    case TState::Stopped:
        Play();
        break;
    case TState::Playing:
        Pause();
        break;
    case TState::Paused:
        Resume();
        break;
    }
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

void TChartPlayer::Play(TDirection Direction) {
    Stop();
    if (const auto InView = RowsInView()) {
        const int From = Direction == TDirection::Forward ? InView->first : InView->second;
        Start(Model->Row(From).N, Direction);
    }
}

void TChartPlayer::PlayFromMarker(TDirection Direction) {
    const std::optional<int> Marker = Readout->Marker();
    if (!Marker || *Marker >= Model->Count()) {
        Play(Direction);
        return;
    }
    const double From = Model->Row(*Marker).N;
    Stop();
    Start(From, Direction);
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
                     DurationMs(), VoiceOrder());
}

std::optional<TPlayhead> TChartPlayer::PlayInView() const {
    const auto Range = RangeInView();
    return Range ? HeadFrom(Range->first, TDirection::Forward) : std::nullopt;
}

void TChartPlayer::Start(double FromN, TDirection Direction) {
    const std::optional<TPlayhead> From = HeadFrom(FromN, Direction);
    if (Sweep->Running() || !From) {
        return;
    }
    Head = *From;
    // The axes stay as they are: the fitted view, or the user's zoom.
    Chart->HoldAxes(true);
    Now = TState::Playing;
    HeadShown = false;
    // The ranges the pitch and the pan stand for: y as plotted, and n.
    const QValueAxis* Y = Chart->AxisY();
    const QString YRange = (View->Ratio() ? tr("ratio %1 to %2") : tr("moves %1 to %2"))
                               .arg(SpokenValue(Y->min()), SpokenValue(Y->max()));
    // The play's own length, a pass's where there are two: a play from the
    // marker crosses only part of the span that sets the pace. It comes
    // before the range of y, so that a braille display of 32 cells shows
    // the range of n and the length whole.
    const bool Together = Head.Order() == TVoiceOrder::Together;
    const double PassMs = Head.Span() > 0.0
                              ? DurationMs() * std::abs(Head.EndX() - Head.StartX()) / Head.Span()
                              : 0.0;
    const int Seconds = static_cast<int>(std::lround(PassMs / 1000.0));
    const QString Length = Seconds > 0
                               ? (Together ? tr("%n seconds", nullptr, Seconds)
                                           : tr("%n seconds each", nullptr, Seconds))
                               : (Together ? tr("under a second") : tr("under a second each"));
    const QString Told = Together ? tr("Playing n %1 to %2, %3, %4")
                                  : tr("Playing n %1 to %2, %3, %4, n log2 n first");
    emit HeadStarted(Head);
    Teller->Announce(Heard(Told.arg(SpokenValue(View->NOfDrawnX(Head.StartX())),
                                    SpokenValue(View->NOfDrawnX(Head.EndX())), Length, YRange)));
    ShowHead();
    StartClock();
}

QString TChartPlayer::Heard(const QString& Told) const {
    return OutputMissing && OutputMissing() ? tr("%1, no sound output").arg(Told) : Told;
}

void TChartPlayer::Tick() {
    // In nanoseconds: whole milliseconds a frame would lose a few percent.
    const qint64 AtNs = Clock.nsecsElapsed();
    const bool WasPausing = Head.Pausing();
    Head.Advance(static_cast<double>(AtNs - LastTickNs) / 1e6);
    LastTickNs = AtNs;
    if (Head.Pausing() && !WasPausing) {
        Teller->Announce(tr("moves"));
    }
    ShowHead();
    if (Head.AtEnd()) {
        End(tr("Play done"), true);
    }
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
        // Over n·log2 n as its pass left it; in the pause, the moves not yet.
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

void TChartPlayer::Pause() {
    Pause(TPauseTold::WithRow);
}

void TChartPlayer::Pause(TPauseTold Told) {
    if (Now != TState::Playing) {
        return;
    }
    Ticks.stop();
    Now = TState::Paused;
    emit HeadStopped(false);
    const std::optional<int> Marker = Readout->Marker();
    if (Told == TPauseTold::Alone || !HeadShown || !Marker) {
        Teller->Announce(tr("Paused"));
        return;
    }
    // The moves before n log2 n, so that a braille display of 32 cells
    // shows n and the moves whole.
    const TGrowthRow Row = Model->Row(*Marker);
    Teller->Announce(
        tr("Paused at n %1, moves %2, n log2 n %3")
            .arg(SpokenValue(Row.N), SpokenValue(Row.Moves), SpokenValue(Row.Reference)));
}

void TChartPlayer::Resume() {
    if (Now != TState::Paused || Sweep->Running()) {
        return;
    }
    // From the marker, which a marker key may have moved meanwhile.
    const std::optional<int> Marker = Readout->Marker();
    Head = Head.ResumedAt(Marker && *Marker < Model->Count() ? View->DrawnX(Model->Row(*Marker).N)
                                                             : Head.X());
    Now = TState::Playing;
    emit HeadStarted(Head);
    Teller->Announce(Heard(tr("Playing")));
    ShowHead();
    StartClock();
}

void TChartPlayer::Stop() {
    End(tr("Play stopped"));
}

void TChartPlayer::End(const QString& Told, bool Reached) {
    if (Now == TState::Stopped) {
        return;
    }
    Ticks.stop();
    const bool WasPlaying = Now == TState::Playing;
    Now = TState::Stopped;
    if (WasPlaying) {
        emit HeadStopped(Reached);
    }
    // Curves that are gone went with their chart, which is going too.
    if (View->CurvesGone()) {
        return;
    }
    View->SetPlayWindow(std::nullopt);
    Readout->MarkMoves();
    Chart->HoldAxes(false);
    Chart->ShowChangedView();
    Teller->Announce(Told);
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
