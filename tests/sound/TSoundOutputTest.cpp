// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output where no sound server is running (PULSE_SERVER names a
// socket that is not there): it says why there is no sound, plays nothing,
// and prints at most a line on the way; and what the program tells Qt's
// media back end before it looks.
#include "TSoundOutput.h"

#include "MessageCount.h"
#include "SoundWorkarounds.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

namespace {

// A note that never ends, counting the frames taken from it.
class TEndless : public TSoundSource {
public:
    explicit TEndless(int* Counted) : Taken(Counted) {}
    std::optional<Tone::TSoundAt> Next() override {
        ++*Taken;
        Tone::TSoundAt At;
        At.Hz[Tone::TVoice::Bright] = 440.0;
        return At;
    }

private:
    int* Taken;
};

const QString NoServer = QStringLiteral("No sound output was found: no sound server is running.");

} // namespace

class TSoundOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(qEnvironmentVariable("PULSE_SERVER").contains(QStringLiteral("no-sound-server")));
    }

    // A video device list of the user's own stays; one not set becomes empty,
    // and preparing again changes nothing. And the FFmpeg plugin's info lines
    // are off, unless the user's QT_LOGGING_RULES turn them on.
    void preparingKeepsTheUsersOwnSettings() {
        constexpr const char* Decoding = "QT_FFMPEG_DECODING_HW_DEVICE_TYPES";
        const bool WasSet = qEnvironmentVariableIsSet(Decoding);
        const QByteArray Before = qgetenv(Decoding);
        qputenv(Decoding, "vaapi");
        PrepareSoundBackEnd();
        QCOMPARE(qgetenv(Decoding), QByteArray("vaapi"));
        qunsetenv(Decoding);
        PrepareSoundBackEnd();
        PrepareSoundBackEnd();
        QCOMPARE(qgetenv(Decoding), QByteArray(","));
        if (WasSet) {
            qputenv(Decoding, Before);
        }
        QVERIFY(qEnvironmentVariableIsSet("QT_FFMPEG_ENCODING_HW_DEVICE_TYPES"));

        const bool UserWantsInfo = qEnvironmentVariable("QT_LOGGING_RULES")
                                       .contains(QStringLiteral("qt.multimedia.ffmpeg.info=true"));
        const QLoggingCategory Plugin("qt.multimedia.ffmpeg");
        QCOMPARE(Plugin.isInfoEnabled(), UserWantsInfo);
        QVERIFY(Plugin.isWarningEnabled());
        if (!UserWantsInfo) {
            const QLoggingCategory Devices("qt.multimedia.ffmpeg.mediadevices");
            QVERIFY(!Devices.isInfoEnabled());
        }
    }

    // Nothing is looked for until asked.
    void looksOnlyWhenAsked() {
        const TSoundOutput Output;
        QVERIFY(!Output.LookedFor());
        QVERIFY(!Output.WhyUnavailable());
        QVERIFY(!Output.Running());
        QCOMPARE(Output.GrantedBufferMs(), 0);
        QCOMPARE(Output.Underruns(), 0);
    }

    // The look says why there is no sound, and tells of it once; a second
    // look says the same and tells nothing new. At most a line is printed.
    void saysWhyThereIsNoSound() {
        PrepareSoundBackEnd();
        TSoundOutput Output;
        QSignalSpy Changed(&Output, &TSoundOutput::AvailabilityChanged);
        TMessageCount::Messages = 0;
        {
            const TMessageCount Printed;
            QCOMPARE(Output.Unavailable().value_or(QString()), NoServer);
            QCOMPARE_LE(TMessageCount::Messages, 1);
        }
        QVERIFY(Output.LookedFor());
        QCOMPARE(Output.WhyUnavailable().value_or(QString()), NoServer);
        QCOMPARE(Changed.count(), 1);
        QCOMPARE(Output.Unavailable().value_or(QString()), NoServer);
        QCOMPARE(Changed.count(), 1);
    }

    // A sound played without a server is never taken from, and nothing runs
    // or stops; releasing it, and the output's end, are harmless.
    void playsNothingWithoutAServer() {
        PrepareSoundBackEnd();
        int Taken = 0;
        {
            TSoundOutput Output;
            QSignalSpy Stopped(&Output, &TSoundOutput::Stopped);
            Output.Play(std::make_unique<TEndless>(&Taken));
            QVERIFY(Output.LookedFor());
            QCOMPARE(Output.WhyUnavailable().value_or(QString()), NoServer);
            QVERIFY(!Output.Running());
            QCOMPARE(Output.GrantedBufferMs(), 0);
            Output.Release();
            Output.Play(std::make_unique<TEndless>(&Taken));
            QCoreApplication::processEvents();
            QVERIFY(!Output.Running());
            QCOMPARE(Stopped.count(), 0);
        }
        QCOMPARE(Taken, 0);
    }
};

QTEST_GUILESS_MAIN(TSoundOutputTest)
#include "TSoundOutputTest.moc"
