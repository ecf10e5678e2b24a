// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QAudioSink;
class QIODevice;
class QObject;

// What the program tells Qt Multimedia before it first looks for a sound
// output (see TSoundOutput), where Qt's media back end would otherwise print
// or keep what this program has no use for. Each is the program's whole
// setting, not one output's, so it is made once, before the first look: by
// main(), and by a test that looks for an output without it. Made again, it
// changes nothing; a user's own setting of each stays.
void PrepareSoundBackEnd();

// Whether Qt's own audio sink can find the sound server again once it lost
// it. Qt 6.4's PulseAudio back end (and 6.8's alike) holds one connection to
// the server for the whole run. When it fails, the back end drops it and
// tries once more 3 s later; where the server is not yet back then, that try
// fails at once (pa_context_connect() refuses a socket that is not there),
// and the back end gives up without trying again: every later QAudioSink
// fails to start (FatalError), and a server restarted is never found; nor
// one that started after the program. Its list of outputs keeps the lost
// server's meanwhile, so QMediaDevices cannot tell either. Only the first
// 3 s of an outage are covered, and no public API has it connect again; so
// once Qt's sink has lost the server, or found none, the program plays
// through libpulse itself (TPulseSink), which connects at every look.
constexpr bool QtSinkReconnects = false;

// Starts Sink on Source, asking for a buffer of BufferBytes again at every
// start: Qt 6.4's PulseAudio sink keeps the buffer it was granted as the one
// it asks for at its next start, and the server grants less than asked, so
// each start asked for less (25580, 16320, 11692, 8768, 6580 bytes); at 6580
// the sink's 20 ms pulls could no longer fill the server's prebuffer, and the
// stream waited for it, running, silent, for good.
void StartWithBufferAsked(QAudioSink& Sink, QIODevice* Source, qsizetype BufferBytes);

// Stops Sink, disconnects it from Receiver, and has it deleted once the event
// loop is back, not at once: Qt 6.4's PulseAudio sink handles events as it
// goes.
void RetireSink(QAudioSink* Sink, const QObject* Receiver);
