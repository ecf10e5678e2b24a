// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrowthScore.h"
#include "SaveDialog.h"
#include "TAnnouncer.h"
#include "TChart.h"
#include "TChartPlayer.h"
#include "TChartReadout.h"
#include "TSoundOutput.h"

#include <QAction>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

// A growth chart heard as an audio graph: while "Sound" is checked (it is, for
// the run, unless unchecked), a replay sounds both curves as drawn, the moves
// in a bright voice and n·log2 n in a soft, quieter one, pitch for y and pan
// for x, with a tick at every power of two, together or one after the other
// as the player plays them (with a cue between); and a marker key, while
// nothing plays, sounds a short note for the point it steps to: the moves,
// then n·log2 n. "Save sound as WAV…"
// saves what Play plays, for the view and duration as they are.
//
// The sound output is looked for when Play or a marker key is first used;
// where there is none, the Sound entry (which stays enabled, so that keys
// reach it) then says so, and a play's announcement too. The replay runs as
// before, and the WAV can still be saved. Each later play or note looks again
// where there was none, or the server went away; a play whose output is lost
// partway says so, once.
class TChartSound : public QObject {
    Q_OBJECT

public:
    // Sounds OnChart, which owns it, and its rows, which Growth holds, as
    // Drawn draws them, as ChartPlayer plays them; notes for the marker that
    // Readout moves. Saves from Folder. Tells a screen reader through
    // Announcer that a play's sound was lost.
    TChartSound(TChart* OnChart, const TGrowthModel* Growth, const TCurveView* Drawn,
                TChartPlayer* ChartPlayer, TChartReadout* Readout, TSaveFolder* Folder,
                TAnnouncer* Announcer);

    // The menu's entries: "Sound" and "Save sound as WAV…".
    QList<QAction*> MenuEntries() const { return {SoundEntry, SaveWavEntry}; }

    // Whether Sound is checked and an output was found at the last look.
    bool SoundOn() const { return SoundEntry->isChecked() && !Speaker->WhyUnavailable(); }

    // The curves as the player plays them (or would), with the axes as plotted.
    TSoundView View() const;
    // What Play plays now, from the first n in view to the last over the
    // duration set, in the voices' order set, made with a synth that makes
    // Part; empty with no data.
    std::vector<qint16> PlaySound(Tone::TPart Part = Tone::TPart::Mix) const;

    // Asks where to save, then writes PlaySound() there as a WAV, in one piece.
    void SaveSoundAsWav();

    // The output, for what it counts.
    const TSoundOutput& Output() const { return *Speaker; }

private:
    // Looks for the output (the first time, or again where there was none or
    // it was lost); the entry then says why there is no sound, if there is none.
    void LookForOutput();
    void ShowAvailability();
    // The note of the last marker key, after the key.
    void SoundNote();
    void Refresh();

    TChart* Chart;
    const TGrowthModel* Model;
    const TCurveView* Drawing;
    TChartPlayer* Player;
    TSoundOutput* Speaker; // owned by this
    std::weak_ptr<TGrowthPlay> Sounding;
    std::optional<double> PendingNote; // the last marker key's n, not yet sounded
    QAction* SoundEntry;               // owned by this
    QAction* SaveWavEntry;             // owned by this
    TSaveFolder* SaveFolder;
    TAnnouncer* Teller;
};
