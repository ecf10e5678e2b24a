// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys the user's documents name: the guide's table "Every key" and the
// man page, as read from the source tree.

#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QString>

struct TKeyDocuments {
    QString GuideText; // docs/guide.md
    QString ManText;   // packaging/sortgrowth.1.in
    // The names in the first column of the guide's "Every key".
    QSet<QString> Guide;
    // The names on the man page's ".B" lines, without a leading "the".
    QSet<QString> Man;
};

// The file at Path in the source tree, empty where it cannot be read.
inline QString SourceText(const QString& Path) {
    QFile File(QStringLiteral(SORTGROWTH_SOURCE_DIR "/") + Path);
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

inline TKeyDocuments ReadKeyDocuments() {
    TKeyDocuments Read{SourceText(QStringLiteral("docs/guide.md")),
                       SourceText(QStringLiteral("packaging/sortgrowth.1.in")),
                       {},
                       {}};
    const QString Keys = Read.GuideText.mid(Read.GuideText.indexOf(QStringLiteral("## Every key")));
    for (const QString& Line : Keys.split(u'\n')) {
        if (Line.startsWith(QStringLiteral("| "))) {
            for (const QString& Name : Line.section(QLatin1Char('|'), 1, 1).split(u',')) {
                Read.Guide.insert(Name.trimmed());
            }
        }
    }
    for (QString Line : Read.ManText.split(u'\n')) {
        if (Line.startsWith(QStringLiteral(".B "))) {
            Line.replace(QStringLiteral("\\-"), QStringLiteral("-"));
            for (const QString& Name : Line.mid(3).split(u',')) {
                Read.Man.insert(Name.trimmed().remove(QRegularExpression(QStringLiteral("^the "))));
            }
        }
    }
    return Read;
}

// Key as the documents name it, where a key sequence's text shows it
// otherwise.
inline QString DocumentedName(const QKeySequence& Key) {
    static const QHash<QString, QString> Named{
        {QStringLiteral("Esc"), QStringLiteral("Escape")},
        {QStringLiteral(","), QStringLiteral("comma")},
        {QStringLiteral("."), QStringLiteral("full stop")},
        {QStringLiteral("Menu"), QStringLiteral("Menu key")},
        {QStringLiteral("PgUp"), QStringLiteral("Page Up")},
        {QStringLiteral("PgDown"), QStringLiteral("Page Down")}};
    const QString Text = Key.toString(QKeySequence::PortableText);
    return Named.value(Text, Text);
}
