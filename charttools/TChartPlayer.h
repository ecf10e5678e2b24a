// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CurveView.h"
#include "GrowthModel.h"
#include "GrowthScore.h"
#include "SweepState.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartReadout.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

// A replay of a growth chart's data at a pace a class can follow: the curves,
// as drawn in the view they are in, grow from where the play starts to the
// last (or first) n in view, with the axes held as they were and the marker as
// the playhead, its read-out on screen. The rows not yet reached are left out
// of the curves' drawn view (the curve view's play window, which only the
// player writes); the data stay as they are, and once the play ends or stops
// the curves are drawn whole again.
//
// The curves play together, or one after the other (see TVoiceOrder): then
// n·log2 n's curve grows alone, and after a pause in which a screen reader
// hears "moves", the moves' curve grows over it; in the plain view it grows
// once more, after a pause in which it hears "gap", for the gap's pass (see
// TGapPass). The menu chooses for the run;
// until it does, the design's view plays them one after the other, the ratio
// view, where they meet at every power of two, together.
//
// On the focused chart: Space plays from the first n in view, pauses, and
// resumes from the marker; Escape stops; Shift+End plays from the marker to
// the last n, Shift+Home from the marker back to the first; comma and full
// stop make the play slower and faster, which shows on the chart for a
// moment. A marker key pauses the play; a zoom, a pan or a reset, the menu and
// a sweep stop it; while a sweep runs nothing plays. A screen reader hears the
// start with the ranges played, the second pass, a pause, a stop and the end.
//
// It runs on a timer of its own, and only while it plays.
class TChartPlayer : public QObject {
    Q_OBJECT

public:
    // How long a play over the whole range in view takes: one of these, 8 s
    // unless made slower or faster.
    static constexpr std::array<int, 5> DurationsMs{2000, 4000, 8000, 16000, 32000};

    enum class TState { Stopped, Playing, Paused };
    enum class TDirection { Forward, Backward };

    // Plays OnChart, which owns the player, and its curves as Curves draws
    // them, whose rows Growth holds; moves the marker through MarkerReadout,
    // tells a screen reader through Announcer, and plays only while Sweeps
    // runs none.
    TChartPlayer(TChart* OnChart, TCurveView* Curves, const TGrowthModel* Growth,
                 TChartReadout* MarkerReadout, TAnnouncer* Announcer, const TSweepState* Sweeps);

    // The chart menu's entries: "Play", a play from the first n in view, and
    // the choice of the voices' order.
    QList<QAction*> MenuEntries() const { return {PlayEntry, InTurnEntry, TogetherEntry}; }
    QAction* PlayAction() const { return PlayEntry; }
    // The play's keys, as the help tells them.
    const TKeyTable& KeyTable() const { return Keys; }

    TState State() const { return Now; }
    int DurationMs() const { return DurationsMs.at(DurationIndex); }
    // How the next play gives the curves: as chosen, or as the view suggests.
    TVoiceOrder VoiceOrder() const;
    void SetVoiceOrder(TVoiceOrder Order);
    // The play's head, as it is or was last.
    const TPlayhead& Playhead() const { return Head; }

    // Plays from the first n in view (Forward) or the last (Backward).
    void Play(TDirection Direction = TDirection::Forward);
    // Plays from the marker (or, with none, from the end Direction starts at).
    void PlayFromMarker(TDirection Direction);
    void Pause();
    // Resumes a paused play from the marker.
    void Resume();
    // Ends a play, if one plays or is paused, and draws the curves as before.
    void Stop();
    void Slower();
    void Faster();

    // The first and last n drawn within the x axis' range, if any: where Play
    // starts and ends.
    std::optional<std::pair<double, double>> RangeInView() const;
    // The playhead that Play would set off with now; none with nothing in view.
    std::optional<TPlayhead> PlayInView() const;

    // Asked as the playhead sets off, once HeadStarted has gone out: whether
    // its sound is on and cannot be heard, as no output can be had; the
    // play's announcement then says so.
    void SetOutputMissing(std::function<bool()> Missing) { OutputMissing = std::move(Missing); }

signals:
    // The playhead sets off as From is: at a start, and again at a resume.
    void HeadStarted(const TPlayhead& From);
    // The playhead stopped: a pause, a stop, or (Reached) the play's last n.
    void HeadStopped(bool Reached);
    // Escape was pressed with no play to stop: for what else it ends (the
    // read-out, a presentation).
    void IdleEscape();
    // The duration changed, also while playing.
    void DurationChanged(int Ms);

private:
    // What a pause tells: the playhead's row with it, or the pause alone
    // where a reader reads a row anyway.
    enum class TPauseTold { WithRow, Alone };

    void Pause(TPauseTold Told);
    void TogglePlay();
    void Start(double FromN, TDirection Direction);
    // The playhead of a play from FromN (within the range in view) to the
    // end Direction goes to, as the view, the duration and the order are.
    std::optional<TPlayhead> HeadFrom(double FromN, TDirection Direction) const;
    void StartClock();
    // Told, with the sound's absence where OutputMissing says so.
    QString Heard(const QString& Told) const;
    void Tick();
    void ShowHead();
    void End(const QString& Told, bool Reached = false);
    // The pace's label on the chart, hidden until the pace changes.
    void SetUpPace();
    void ShowPace();
    // The first and last rows drawn within the x axis' range, if any.
    std::optional<std::pair<int, int>> RowsInView() const;
    // The drawn row the playhead has reached.
    std::optional<int> RowAtHead() const;
    void Refresh();

    TChart* Chart;
    TCurveView* View;
    const TGrowthModel* Model;
    TChartReadout* Readout;
    TAnnouncer* Teller;
    QAction* PlayEntry;     // owned by this, as the two below
    QAction* InTurnEntry;   // the voices one after the other
    QAction* TogetherEntry; // the voices together
    std::optional<TVoiceOrder> ChosenOrder;
    QLabel* PaceLabel; // owned by the chart; the pace, for a moment after a change
    QTimer PaceShown;
    TKeyTable Keys;

    const TSweepState* Sweep;
    TState Now = TState::Stopped;
    std::size_t DurationIndex = 2;
    // The play, its head on its way to the end; the range in view sets its pace.
    TPlayhead Head;
    // Whether the play has put the marker at its head yet: it is at the
    // head's row from then on, and a pause tells that row.
    bool HeadShown = false;
    QTimer Ticks;
    QElapsedTimer Clock; // since the play started or resumed
    qint64 LastTickNs = 0;
    std::function<bool()> OutputMissing;
};
