// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundWorkarounds.h"

#include <QAudioSink>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

void PrepareSoundBackEnd() {
    // Qt 6.8 loads its FFmpeg media plugin at the first look, which tells
    // of its version and hardware on the console; a user who wants to see
    // it can say so in QT_LOGGING_RULES, which comes before these rules.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.multimedia.ffmpeg.info=false\nqt.multimedia.ffmpeg.*.info=false"));
    // The plugin also opens every video device it may decode or encode
    // with (Vulkan, VA-API ...), which this program, playing PCM only,
    // never uses: one of their drivers keeps memory it never frees. An
    // empty list of them, as Qt's FFmpeg configuration allows, spares that;
    // a user's own list stays.
    for (const char* Variable :
         {"QT_FFMPEG_DECODING_HW_DEVICE_TYPES", "QT_FFMPEG_ENCODING_HW_DEVICE_TYPES"}) {
        if (!qEnvironmentVariableIsSet(Variable)) {
            qputenv(Variable, ",");
        }
    }
}

void StartWithBufferAsked(QAudioSink& Sink, QIODevice* Source, qsizetype BufferBytes) {
    Sink.setBufferSize(BufferBytes);
    Sink.start(Source);
}

void RetireSink(QAudioSink* Sink, const QObject* Receiver) {
    Sink->disconnect(Receiver);
    Sink->stop();
    Sink->deleteLater();
}
