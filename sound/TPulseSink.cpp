// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPulseSink.h"

#include "ToneSynth.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

// Plays sound frames pulled from a QIODevice through a libpulse playback stream, with the work
// split over two threads. Callbacks on libpulse's thread only signal the loop and post queued
// calls; the object's own thread does the connecting, feeding and tearing down, and takes the
// loop's lock for each touch of a context or stream. Starting drops the old stream, reuses or
// makes the connection, waits for the new stream to be ready and then fills it. Teardown runs the
// other way: stream, context, loop.
constexpr size_t FrameBytes = size_t{Tone::Channels} * 2;

// The deadline of a wait, which the thread of libpulse marks.
struct TDeadline {
    pa_threaded_mainloop* Loop;
    bool Passed = false;
};

// Runs with the loop locked, so the waiter sees Passed set once the signal wakes it.
void DeadlinePassed(pa_mainloop_api* /*Api*/, pa_time_event* /*Event*/, const timeval* /*At*/,
                    void* Deadline) {
    auto* Waited = static_cast<TDeadline*>(Deadline);
    Waited->Passed = true;
    pa_threaded_mainloop_signal(Waited->Loop, 0);
}

// The program's name, as the server lists its client and stream.
pa_proplist* Names() {
    // The caller frees the list, and can do so as soon as the context or stream is made. Both are
    // made with a null name, so these properties are what name them.
    pa_proplist* Names = pa_proplist_new();
    const QByteArray Name = QCoreApplication::applicationName().toUtf8();
    if (!Name.isEmpty()) {
        pa_proplist_sets(Names, PA_PROP_APPLICATION_NAME, Name.constData());
        pa_proplist_sets(Names, PA_PROP_MEDIA_NAME, Name.constData());
    }
    return Names;
}

} // namespace

TPulseSink::TPulseSink(QObject* Parent) : QObject(Parent) {}

TPulseSink::~TPulseSink() {
    // Once the thread of libpulse has stopped, nothing more is posted to this.
    Disconnect();
}

// Call it locked, and not from libpulse's thread. Ready gives nothing to wait on, or true or false
// to end the wait; a deadline that passes first counts as false.
template <typename TReady> bool TPulseSink::WaitFor(TReady Ready) {
    TDeadline Deadline{Loop};
    pa_mainloop_api* Api = pa_threaded_mainloop_get_api(Loop);
    timeval When{};
    pa_gettimeofday(&When);
    pa_timeval_add(&When, pa_usec_t{ConnectMs} * PA_USEC_PER_MSEC);
    pa_time_event* Timer = Api->time_new(Api, &When, &DeadlinePassed, &Deadline);
    // Asked once before sleeping: connecting may already have changed the state, and a signal sent
    // before the wait is not kept.
    std::optional<bool> Got = Ready();
    while (!Got && !Deadline.Passed) {
        // Gives up the lock while asleep, so that the callbacks can run, and holds it again on
        // return. A wake may be for a step in between, such as authorizing, hence the loop.
        pa_threaded_mainloop_wait(Loop);
        Got = Ready();
    }
    // The event points at Deadline on this stack frame, so it must be gone before the return.
    Api->time_free(Timer);
    return Got.value_or(false);
}

bool TPulseSink::Connect() {
    if (Context != nullptr) {
        pa_threaded_mainloop_lock(Loop);
        const pa_context_state_t State = pa_context_get_state(Context);
        pa_threaded_mainloop_unlock(Loop);
        if (State == PA_CONTEXT_READY) {
            return true;
        }
        // A context that failed cannot be connected again; it goes, with its loop, and all is
        // built anew.
        Disconnect();
    }
    Loop = pa_threaded_mainloop_new();
    if (Loop == nullptr) {
        return false;
    }
    if (pa_threaded_mainloop_start(Loop) < 0) {
        pa_threaded_mainloop_free(Loop);
        Loop = nullptr;
        return false;
    }
    pa_threaded_mainloop_lock(Loop);
    pa_proplist* Props = Names();
    Context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(Loop), nullptr, Props);
    pa_proplist_free(Props);
    bool Ready = false;
    if (Context != nullptr) {
        pa_context_set_state_callback(Context, &TPulseSink::ContextChanged, this);
        // A server that runs: one is never started for a look, which every
        // note may make while there is none.
        Ready = pa_context_connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                WaitFor([this]() -> std::optional<bool> {
                    const pa_context_state_t State = pa_context_get_state(Context);
                    if (State == PA_CONTEXT_READY) {
                        return true;
                    }
                    // The steps on the way to ready count as good, so this catches only a failed
                    // or ended context.
                    if (!PA_CONTEXT_IS_GOOD(State)) {
                        return false;
                    }
                    return std::nullopt;
                });
    }
    pa_threaded_mainloop_unlock(Loop);
    if (!Ready) {
        Disconnect();
    }
    return Ready;
}

bool TPulseSink::Start(QIODevice* Frames, qsizetype BufferBytes) {
    // Comes before Connect, so that a failed start leaves no old stream playing.
    Stop();
    if (!Connect()) {
        return false;
    }
    pa_threaded_mainloop_lock(Loop);
    const pa_sample_spec Format{PA_SAMPLE_S16LE, Tone::SampleRate, Tone::Channels};
    pa_proplist* Props = Names();
    Stream = pa_stream_new_with_proplist(Context, nullptr, &Format, nullptr, Props);
    pa_proplist_free(Props);
    bool Ready = false;
    if (Stream != nullptr) {
        pa_stream_set_state_callback(Stream, &TPulseSink::StreamChanged, this);
        pa_stream_set_write_callback(Stream, &TPulseSink::WriteAsked, this);
        pa_stream_set_underflow_callback(Stream, &TPulseSink::RanDry, this);
        // The latency asked for is the whole of it, the server's own
        // included; the server chooses the rest.
        const pa_buffer_attr Asked{UINT32_MAX, static_cast<uint32_t>(BufferBytes), UINT32_MAX,
                                   UINT32_MAX, UINT32_MAX};
        // UINT32_MAX leaves a field to the server. For the 250 ms of TSoundOutput, BufferBytes is
        // 11025 frames of 4 bytes, 44100 in all.
        const auto Flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
        Ready = pa_stream_connect_playback(Stream, nullptr, &Asked, Flags, nullptr, nullptr) >= 0 &&
                WaitFor([this]() -> std::optional<bool> {
                    const pa_stream_state_t State = pa_stream_get_state(Stream);
                    if (State == PA_STREAM_READY) {
                        return true;
                    }
                    if (!PA_STREAM_IS_GOOD(State)) {
                        return false;
                    }
                    return std::nullopt;
                });
    }
    pa_threaded_mainloop_unlock(Loop);
    if (!Ready) {
        Stop();
        return false;
    }
    Source = Frames;
    // Fills the buffer now; a Feed posted while connecting runs only once control is back in the
    // event loop.
    Feed();
    return true;
}

void TPulseSink::Stop() {
    if (Stream != nullptr) {
        pa_threaded_mainloop_lock(Loop);
        // The callbacks go first, so that the disconnect below does not post a CheckState of its
        // own.
        pa_stream_set_state_callback(Stream, nullptr, nullptr);
        pa_stream_set_write_callback(Stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(Stream, nullptr, nullptr);
        pa_stream_disconnect(Stream);
        pa_stream_unref(Stream);
        Stream = nullptr;
        pa_threaded_mainloop_unlock(Loop);
    }
    // A Feed still queued finds this null and does nothing.
    Source = nullptr;
}

void TPulseSink::Disconnect() {
    Stop();
    if (Context != nullptr) {
        pa_threaded_mainloop_lock(Loop);
        pa_context_set_state_callback(Context, nullptr, nullptr);
        pa_context_disconnect(Context);
        pa_context_unref(Context);
        Context = nullptr;
        pa_threaded_mainloop_unlock(Loop);
    }
    if (Loop != nullptr) {
        // Called unlocked: it waits for the thread to end, and that thread needs the lock to
        // finish.
        pa_threaded_mainloop_stop(Loop);
        pa_threaded_mainloop_free(Loop);
        Loop = nullptr;
    }
}

qsizetype TPulseSink::GrantedBytes() const {
    if (Stream == nullptr) {
        return 0;
    }
    pa_threaded_mainloop_lock(Loop);
    const pa_buffer_attr* Granted = pa_stream_get_buffer_attr(Stream);
    const qsizetype Bytes = Granted != nullptr ? qsizetype{Granted->tlength} : 0;
    pa_threaded_mainloop_unlock(Loop);
    return Bytes;
}

void TPulseSink::Feed() {
    // Cleared before the work and the early return: a request that comes during the feed can then
    // post another, and none is blocked for good.
    FeedPosted = false;
    if (Stream == nullptr || Source == nullptr) {
        return;
    }
    pa_threaded_mainloop_lock(Loop);
    if (pa_stream_get_state(Stream) == PA_STREAM_READY) {
        size_t Wanted = pa_stream_writable_size(Stream);
        // Whole frames only: 4098 bytes become 4096.
        Wanted -= Wanted % FrameBytes;
        while (Wanted > 0) {
            void* Into = nullptr;
            size_t Bytes = Wanted;
            if (pa_stream_begin_write(Stream, &Into, &Bytes) < 0 || Into == nullptr) {
                break;
            }
            Bytes = std::min(Bytes, Wanted);
            Bytes -= Bytes % FrameBytes;
            // Reads straight into libpulse's memory, locked and in the middle of a write, so the
            // source must not stop this sink from its read. TStream puts its stop off with a zero
            // timer.
            const qint64 Got =
                Bytes > 0 ? Source->read(static_cast<char*>(Into), static_cast<qint64>(Bytes)) : 0;
            const auto Whole =
                static_cast<size_t>(std::max<qint64>(Got, 0)) / FrameBytes * FrameBytes;
            if (Whole == 0) {
                // A begun write must be either written or cancelled.
                pa_stream_cancel_write(Stream);
                break;
            }
            if (pa_stream_write(Stream, Into, Whole, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                break;
            }
            // A block may be smaller than asked: with 44100 wanted and 16384 written, 27716 are
            // left for further turns.
            Wanted -= Whole;
        }
    }
    pa_threaded_mainloop_unlock(Loop);
}

void TPulseSink::CheckState() {
    CheckPosted = false;
    // A connection that failed within Connect is already torn down here, so it ends without
    // Failed.
    if (Context == nullptr) {
        return;
    }
    pa_threaded_mainloop_lock(Loop);
    const bool ContextGood = PA_CONTEXT_IS_GOOD(pa_context_get_state(Context));
    const bool StreamGood = Stream == nullptr || PA_STREAM_IS_GOOD(pa_stream_get_state(Stream));
    pa_threaded_mainloop_unlock(Loop);
    if (ContextGood && StreamGood) {
        return;
    }
    // Taken before the teardown, which clears Stream.
    const bool WasRunning = Running();
    // Where only the stream ended, the connection is kept for the next Start.
    if (ContextGood) {
        Stop();
    } else {
        Disconnect();
    }
    if (WasRunning) {
        // Emitted last, with everything torn down, so a handler may call Start.
        emit Failed();
    }
}

// These run on the thread of libpulse, locked: they wake a wait, and post
// the rest to this object's thread.

void TPulseSink::ContextChanged(pa_context* Context, void* Self) {
    auto* Sink = static_cast<TPulseSink*>(Self);
    pa_threaded_mainloop_signal(Sink->Loop, 0);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(Context)) && !Sink->CheckPosted.exchange(true)) {
        // Queued, as CheckState may stop the loop, which its own thread must not do.
        QMetaObject::invokeMethod(Sink, &TPulseSink::CheckState, Qt::QueuedConnection);
    }
}

void TPulseSink::StreamChanged(pa_stream* Stream, void* Self) {
    auto* Sink = static_cast<TPulseSink*>(Self);
    pa_threaded_mainloop_signal(Sink->Loop, 0);
    // Shares the flag with ContextChanged: one look covers both states.
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(Stream)) && !Sink->CheckPosted.exchange(true)) {
        QMetaObject::invokeMethod(Sink, &TPulseSink::CheckState, Qt::QueuedConnection);
    }
}

void TPulseSink::WriteAsked(pa_stream* /*Stream*/, size_t /*Bytes*/, void* Self) {
    auto* Sink = static_cast<TPulseSink*>(Self);
    // Three requests before Feed runs post it once; it asks for the writable size itself, so Bytes
    // is not needed.
    if (!Sink->FeedPosted.exchange(true)) {
        QMetaObject::invokeMethod(Sink, &TPulseSink::Feed, Qt::QueuedConnection);
    }
}

void TPulseSink::RanDry(pa_stream* /*Stream*/, void* Self) {
    auto* Sink = static_cast<TPulseSink*>(Self);
    // No flag here: each underflow is signalled, so that a receiver can count them.
    QMetaObject::invokeMethod(Sink, &TPulseSink::Underrun, Qt::QueuedConnection);
}
