// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundRender.h"
#include "TPulseSink.h"
#include "ToneSynth.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// Plays sounds through the user's sound server (the default audio output),
// one at a time: a new sound takes over from the one that plays, gliding from
// where it was, and a sound released fades out. The output is looked for only
// when first asked for, as looking connects to the sound server; it is looked
// for again, before a sound, where there was none, where the server went away,
// or where the default output is another one. It plays through Qt's audio
// sink until that sink loses the server or finds none; from then on through
// libpulse itself (TPulseSink), which finds a server restarted at the next
// look, however long it was gone (see QtSinkReconnects).
// The program prepares Qt's media back end before the first look (see
// PrepareSoundBackEnd).
//
// The sink pulls its frames as it needs them, on this thread: they are made
// then, at most BufferMs ahead, so that a change is heard that soon. The
// sink runs only while something sounds, and a little after, until all it
// was given has played.
class TSoundOutput : public QObject {
    Q_OBJECT

public:
    // How far ahead of the ear the frames are made, at most: the latency asked
    // of the sound server, which splits it between the stream's buffer and
    // its own. Enough that a repaint or a tooltip never starves the sink (the
    // server was seen to hold 110 to 190 ms ahead), and short enough that a
    // pause or a new pace is heard within a quarter of a second.
    static constexpr int BufferMs = 250;

    explicit TSoundOutput(QObject* Parent = nullptr);
    ~TSoundOutput() override;

    // Looks for the output where the sink does not run (see above): none if
    // there is one, else why there is no sound, in words for the user.
    std::optional<QString> Unavailable();
    // Whether it was looked for yet.
    bool LookedFor() const { return Looked; }
    // Why there was no sound at the last look or play, if there was none.
    const std::optional<QString>& WhyUnavailable() const { return WhyNone; }

    // Plays Source from now on, in place of what plays.
    void Play(std::unique_ptr<TSoundSource> Source);
    // What plays goes no further, and fades out.
    void Release();
    // Whether the sink runs.
    bool Running() const;

    // How often the sink ran dry while a sound played, since the start.
    int Underruns() const { return Dry; }
    // How far ahead the sound server lets the frames be made, in ms, while the
    // sink runs (it may grant another length than BufferMs); else 0.
    int GrantedBufferMs() const;

signals:
    // The sink stopped: everything played, or it failed.
    void Stopped();
    // WhyUnavailable() changed: an output was found, or lost.
    void AvailabilityChanged();
    // The output was lost while a sound played: the rest of it is not heard.
    void LostWhilePlaying();

private:
    class TStream;
    void StopSink();
    // A sink for Device, in place of the one there was.
    void BuildSink(const QAudioDevice& Device);
    // Looks through libpulse (where Qt's sink is given up, or found no
    // output): none if the server is there, else why there is no sound.
    std::optional<QString> LookThroughPulse();
    // Starts a sink for Stream: Qt's, else libpulse's; whether one started.
    bool StartSink();
    void SetWhyNone(std::optional<QString> Why);
    // The sound server went away, or refused the stream: the next sound looks
    // for the output again, with a new sink.
    void Lose();
    // The server went away, or ended the stream, while the sink ran.
    void LoseRunning();

    bool Looked = false;
    std::optional<QString> WhyNone;
    std::unique_ptr<TStream> Stream;
    QAudioSink* Sink = nullptr; // owned by this
    QAudioDevice SinkDevice;    // what Sink plays to
    bool Lost = false;
    // Qt's sink lost the server or found none: libpulse's plays from now on.
    bool ThroughPulse = false;
    TPulseSink* Pulse = nullptr; // owned by this, once made
    int Dry = 0;
};
