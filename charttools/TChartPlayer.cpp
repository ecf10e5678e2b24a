// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TChartPlayer.h"

#include "GrowthTexts.h"
#include "TPacer.h"

#include <QActionGroup>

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
    SetUpPace();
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

// Checking an entry from code emits toggled but not triggered, so this does not come back through
// SetVoiceOrder and turn the view's suggestion into a choice.
void TChartPlayer::Refresh() {
    PlayEntry->setEnabled(!Sweep->Running() && Model->Count() > 0);
    (VoiceOrder() == TVoiceOrder::Together ? TogetherEntry : InTurnEntry)->setChecked(true);
}

TVoiceOrder TChartPlayer::VoiceOrder() const {
    return ChosenOrder.value_or(View->Ratio() ? TVoiceOrder::Together
                                              : TVoiceOrder::OneAfterTheOther);
}

// A head already made keeps the order it was given; the new one counts from the next HeadFrom.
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

void TChartPlayer::Play(TDirection Direction) {
    // Ended first, so the rows in view are looked up with the play window lifted and the axes
    // released. With nothing in view the old play has still stopped and no new one starts.
    Stop();
    if (const auto InView = RowsInView()) {
        const int From = Direction == TDirection::Forward ? InView->first : InView->second;
        Start(Model->Row(From).N, Direction);
    }
}

void TChartPlayer::PlayFromMarker(TDirection Direction) {
    const std::optional<int> Marker = Readout->Marker();
    // A marker whose row is no longer in the model counts as none.
    if (!Marker || *Marker >= Model->Count()) {
        Play(Direction);
        return;
    }
    // Read before Stop, which moves the marker to the moves curve and redraws. The size is kept
    // rather than the row, as Start works from n.
    const double From = Model->Row(*Marker).N;
    Stop();
    Start(From, Direction);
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
        Teller->Announce(Head.Pass() == TPlayhead::TPass::Gap ? tr("gap") : tr("moves"));
    }
    ShowHead();
    if (Head.AtEnd()) {
        End(tr("Play done"), true);
    }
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

// The one way back to Stopped, from playing or paused. Reached is true only when Tick finds the
// head at its end; receivers of HeadStopped can tell that from a stop.
void TChartPlayer::End(const QString& Told, bool Reached) {
    if (Now == TState::Stopped) {
        return;
    }
    Ticks.stop();
    const bool WasPlaying = Now == TState::Playing;
    Now = TState::Stopped;
    // A paused play already sent HeadStopped from Pause, so it is not sent twice.
    if (WasPlaying) {
        emit HeadStopped(Reached);
    }
    // Curves that are gone went with their chart, which is going too.
    if (View->CurvesGone()) {
        return;
    }
    View->SetPlayWindow(std::nullopt);
    // A play ended during the n log2 n pass leaves the marker on that curve; it goes back to the
    // same row on the moves.
    Readout->MarkMoves();
    Chart->HoldAxes(false);
    Chart->ShowChangedView();
    Teller->Announce(Told);
}
