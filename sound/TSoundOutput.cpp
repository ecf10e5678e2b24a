// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSoundOutput.h"

#include "SoundWorkarounds.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include <cstring>

// What the sink does, for a user who asks in QT_LOGGING_RULES
// ("sortgrowth.sound.debug=true"), with Qt's own "qt.multimedia.pulseaudio.*".
Q_LOGGING_CATEGORY(lcSound, "sortgrowth.sound", QtWarningMsg)

namespace {

constexpr int BytesPerFrame = Tone::Channels * 2;
constexpr int BufferFrames = Tone::SampleRate * TSoundOutput::BufferMs / 1000;
constexpr qsizetype BufferBytes = qsizetype{BufferFrames} * BytesPerFrame;
// A new stream starts with this much silence: a sound server may drop the
// first few milliseconds of a stream (PulseAudio's null sink was seen to drop
// 10 ms), which would otherwise cut into the fade-in.
constexpr int LeadInFrames = Tone::SampleRate * 50 / 1000;

QAudioFormat Format() {
    QAudioFormat F;
    F.setSampleRate(Tone::SampleRate);
    F.setChannelCount(Tone::Channels);
    F.setSampleFormat(QAudioFormat::Int16);
    return F;
}

} // namespace

// The frames as the sink pulls them: the source's while it lasts, then
// silence. Once all is silent and a buffer's worth of silence has gone out
// (everything given before has then played), it says it is done.
class TSoundOutput::TStream : public QIODevice {
public:
    explicit TStream(TSoundOutput* Owner) : Output(Owner) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return static_cast<qint64>(BufferFrames) * BytesPerFrame + QIODevice::bytesAvailable();
    }

    void SetSource(std::unique_ptr<TSoundSource> Next) {
        Source = std::move(Next);
        SilentFrames = 0;
    }
    bool HasSource() const { return Source != nullptr; }
    bool Done() const { return !Source && SilentFrames >= BufferFrames; }

protected:
    qint64 readData(char* Data, qint64 MaxBytes) override {
        const qint64 Frames = MaxBytes / BytesPerFrame;
        for (qint64 K = 0; K < Frames; ++K) {
            std::optional<Tone::TSoundAt> At;
            if (LeadIn > 0) {
                --LeadIn;
            } else if (Source) {
                At = Source->Next();
                if (!At) {
                    Source.reset();
                }
            }
            const auto Frame = Synth.Frame(At.value_or(Tone::TSoundAt{}));
            std::memcpy(Data + K * BytesPerFrame, Frame.data(), BytesPerFrame);
            SilentFrames = !Source && Synth.Silent() ? SilentFrames + 1 : 0;
        }
        if (Done()) {
            QTimer::singleShot(0, Output, [Owner = Output] {
                if (Owner->Stream && Owner->Stream->Done()) {
                    Owner->StopSink();
                }
            });
        }
        return Frames * BytesPerFrame;
    }
    qint64 writeData(const char* /*Data*/, qint64 /*Bytes*/) override { return -1; }

private:
    TSoundOutput* Output;
    std::unique_ptr<TSoundSource> Source;
    TToneSynth Synth;
    qint64 SilentFrames = 0;
    int LeadIn = LeadInFrames;
};

TSoundOutput::TSoundOutput(QObject* Parent) : QObject(Parent) {}

TSoundOutput::~TSoundOutput() {
    // The sink reads the stream until it stops.
    if (Sink != nullptr) {
        Sink->stop();
    }
    if (Pulse != nullptr) {
        Pulse->Stop();
    }
}

std::optional<QString> TSoundOutput::Unavailable() {
    Looked = true;
    if (Running()) {
        return WhyNone;
    }
    if (ThroughPulse) {
        return LookThroughPulse();
    }
    // Where the server went away, Qt may still list the output it had; the
    // sink's start then says whether it is back.
    const QAudioDevice Device = QMediaDevices::defaultAudioOutput();
    if (Device.isNull()) {
        // Qt found no server at its one look, and will not look again.
        return LookThroughPulse();
    }
    if (!Device.isFormatSupported(Format())) {
        SetWhyNone(tr("The sound output cannot play 44.1 kHz 16-bit stereo sound."));
    } else {
        if (Sink == nullptr || Lost || Device != SinkDevice) {
            BuildSink(Device);
        }
        SetWhyNone(std::nullopt);
    }
    return WhyNone;
}

std::optional<QString> TSoundOutput::LookThroughPulse() {
    if (Pulse == nullptr) {
        Pulse = new TPulseSink(this);
        connect(Pulse, &TPulseSink::Failed, this, &TSoundOutput::LoseRunning);
        connect(Pulse, &TPulseSink::Underrun, this, [this] {
            if (Stream && Stream->HasSource()) {
                ++Dry;
            }
        });
    }
    if (Pulse->Connect()) {
        qCDebug(lcSound) << "connected through libpulse";
        ThroughPulse = true;
        SetWhyNone(std::nullopt);
    } else {
        SetWhyNone(tr("No sound output was found: no sound server is running."));
    }
    return WhyNone;
}

void TSoundOutput::BuildSink(const QAudioDevice& Device) {
    if (Sink != nullptr) {
        RetireSink(Sink, this);
    }
    qCDebug(lcSound) << "a sink for" << Device.id();
    Sink = new QAudioSink(Device, Format(), this);
    SinkDevice = Device;
    Lost = false;
    connect(Sink, &QAudioSink::stateChanged, this, [this, Built = Sink](QAudio::State State) {
        qCDebug(lcSound) << "sink" << State << Built->error();
        if (State == QAudio::IdleState && Built->error() == QAudio::UnderrunError && Stream &&
            Stream->HasSource()) {
            ++Dry;
        }
        // The server went away while the sink ran (Qt's PulseAudio back end
        // stops it so). Not at once: the sink is still telling of it.
        if (State == QAudio::StoppedState && Built->error() == QAudio::FatalError) {
            QTimer::singleShot(0, this, [this, Built] {
                if (Built == Sink && !ThroughPulse && !Running()) {
                    LoseRunning();
                }
            });
        }
    });
}

void TSoundOutput::SetWhyNone(std::optional<QString> Why) {
    if (Why != WhyNone) {
        WhyNone = std::move(Why);
        emit AvailabilityChanged();
    }
}

void TSoundOutput::Lose() {
    qCDebug(lcSound) << "the sound server is gone";
    Lost = true;
    // Qt's sink does not find it again (see QtSinkReconnects).
    ThroughPulse = ThroughPulse || !QtSinkReconnects;
    SetWhyNone(tr("No sound output was found: no sound server is running."));
    if (Stream) {
        StopSink();
    }
}

void TSoundOutput::LoseRunning() {
    const bool Sounding = Stream && Stream->HasSource();
    Lose();
    if (Sounding) {
        emit LostWhilePlaying();
    }
}

bool TSoundOutput::Running() const {
    if (ThroughPulse) {
        return Pulse != nullptr && Pulse->Running();
    }
    return Sink != nullptr && Sink->state() != QAudio::StoppedState;
}

int TSoundOutput::GrantedBufferMs() const {
    if (!Running()) {
        return 0;
    }
    constexpr qsizetype BytesPerSecond = qsizetype{Tone::SampleRate} * BytesPerFrame;
    const qsizetype Bytes = ThroughPulse ? Pulse->GrantedBytes() : Sink->bufferSize();
    return static_cast<int>(Bytes * 1000 / BytesPerSecond);
}

void TSoundOutput::Play(std::unique_ptr<TSoundSource> Source) {
    if (Unavailable()) {
        return;
    }
    if (!Stream) {
        Stream = std::make_unique<TStream>(this);
    }
    Stream->SetSource(std::move(Source));
    if (!Running() && !StartSink()) {
        // The server went away, or refused the stream: no sound this time.
        Lose();
    }
}

bool TSoundOutput::StartSink() {
    if (!ThroughPulse) {
        StartWithBufferAsked(*Sink, Stream.get(), BufferBytes);
        qCDebug(lcSound) << "sink started:" << Sink->error() << "granted" << Sink->bufferSize()
                         << "bytes";
        if (Sink->error() == QAudio::NoError) {
            return true;
        }
        // Qt's back end lost the server (see QtSinkReconnects): where it is
        // back, libpulse finds it.
        Sink->stop();
        ThroughPulse = !QtSinkReconnects;
        if (!ThroughPulse || LookThroughPulse()) {
            return false;
        }
    }
    const bool Started = Pulse->Start(Stream.get(), BufferBytes);
    qCDebug(lcSound) << "libpulse's stream started:" << Started << "granted"
                     << Pulse->GrantedBytes() << "bytes";
    return Started;
}

void TSoundOutput::Release() {
    if (Stream) {
        Stream->SetSource(nullptr);
    }
}

void TSoundOutput::StopSink() {
    qCDebug(lcSound) << "sink stopped";
    if (Sink != nullptr) {
        Sink->stop();
    }
    if (Pulse != nullptr) {
        Pulse->Stop();
    }
    // A new stream for the next sound: it starts from silence.
    Stream.reset();
    emit Stopped();
}
