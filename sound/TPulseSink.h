// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QObject>

#include <atomic>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A stream to the PulseAudio server (or PipeWire's PulseAudio service) through
// libpulse itself, for where Qt's sink can no longer reach the server (see
// QtSinkReconnects in SoundWorkarounds.h). It connects whenever it is asked
// to and is not connected, so that a server restarted is found at the next
// sound, however long it was gone.
//
// libpulse runs its own thread; the frames are still pulled on the thread
// that owns this (the window's), when the server asks for them, as Qt's sink
// does it: what the thread of libpulse learns is posted to this one. Plays
// 44.1 kHz 16-bit stereo, to the server's default output.
class TPulseSink : public QObject {
    Q_OBJECT

public:
    // The longest a connection to the server, or a stream's, is waited for:
    // a local server answers at once, and one that is gone fails at once.
    static constexpr int ConnectMs = 2000;

    explicit TPulseSink(QObject* Parent = nullptr);
    ~TPulseSink() override;
    TPulseSink(const TPulseSink&) = delete;
    TPulseSink& operator=(const TPulseSink&) = delete;

    // Connects to the server where it is not connected: whether it is.
    bool Connect();
    // Plays what Frames gives from now on, asking the server to hold
    // BufferBytes ahead, in place of what played: whether the stream started.
    // Frames must outlive the stream (Stop, or Failed).
    bool Start(QIODevice* Frames, qsizetype BufferBytes);
    // Ends the stream; what it still held is dropped.
    void Stop();
    // Whether a stream plays.
    bool Running() const { return Stream != nullptr; }
    // How far ahead the server lets the stream be fed, in bytes, while it
    // plays; else 0.
    qsizetype GrantedBytes() const;

signals:
    // The server went away, or ended the stream: the stream is gone (the
    // next Start connects again).
    void Failed();
    // The stream ran dry while it played.
    void Underrun();

private:
    // Feeds the stream all that the server asks for now.
    void Feed();
    // Looks whether the server went away or ended the stream.
    void CheckState();
    // Waits, locked, until Ready or a failure, at most ConnectMs.
    template <typename TReady> bool WaitFor(TReady Ready);
    void Disconnect();

    static void ContextChanged(pa_context* Context, void* Self);
    static void StreamChanged(pa_stream* Stream, void* Self);
    static void WriteAsked(pa_stream* Stream, size_t Bytes, void* Self);
    static void RanDry(pa_stream* Stream, void* Self);

    pa_threaded_mainloop* Loop = nullptr;
    pa_context* Context = nullptr;
    pa_stream* Stream = nullptr;
    QIODevice* Source = nullptr;
    // Whether a feed or a look at the state is posted and not yet run: one
    // is enough for all the server asked meanwhile.
    std::atomic<bool> FeedPosted = false;
    std::atomic<bool> CheckPosted = false;
};
