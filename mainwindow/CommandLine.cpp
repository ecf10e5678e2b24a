// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Qt's options that take a value, and those that do not.
constexpr std::array<const char*, 12> QtOptionsWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::array<const char*, 6> QtFlags{"reverse", "widgetcount", "nograb",
                                             "dograb",  "sync",        "qmljsdebugger"};

bool OneOf(const QString& Name, const auto& Names) {
    return std::ranges::any_of(Names,
                               [&Name](const char* Known) { return Name == QLatin1String(Known); });
}

struct TParser {
    QCommandLineParser Parser;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("main", "Show this help and exit.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("main", "Show the version and exit.")};

    TParser() {
        Parser.setApplicationDescription(QCoreApplication::translate(
            "main", "Watch how much work a top-down merge sort does as its input grows."));
        // "-reverse" is one option, not -r -e -v -e -r -s -e.
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser.addOption(Help);
        Parser.addOption(Version);
    }
};

} // namespace

QStringList WithoutQtOptions(const QStringList& Arguments) {
    QStringList Left;
    for (qsizetype K = 0; K < Arguments.size(); ++K) {
        const QString& Argument = Arguments[K];
        if (K == 0 || !Argument.startsWith(QLatin1Char('-')) || Argument == QLatin1String("--")) {
            Left.append(Argument);
            continue;
        }
        QString Name = Argument.mid(Argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype Equals = Name.indexOf(QLatin1Char('='));
        const bool HasValue = Equals >= 0;
        if (HasValue) {
            Name.truncate(Equals);
        }
        if (OneOf(Name, QtFlags)) {
            continue;
        }
        if (OneOf(Name, QtOptionsWithValue)) {
            if (!HasValue) {
                ++K; // its value is the next argument
            }
            continue;
        }
        Left.append(Argument);
    }
    return Left;
}

TCommandLine ReadCommandLine(const QStringList& Arguments) {
    TParser Options;
    if (!Options.Parser.parse(WithoutQtOptions(Arguments))) {
        return {TCommandAnswer::Error, Options.Parser.errorText()};
    }
    if (Options.Parser.isSet(Options.Help)) {
        return {TCommandAnswer::Help, {}};
    }
    if (Options.Parser.isSet(Options.Version)) {
        return {TCommandAnswer::Version, {}};
    }
    if (const QStringList Extra = Options.Parser.positionalArguments(); !Extra.isEmpty()) {
        return {
            TCommandAnswer::Error,
            QCoreApplication::translate("main", "Unexpected argument '%1'.").arg(Extra.first())};
    }
    return {};
}

QString HelpText() {
    // Named after the program whatever it was started as.
    return TParser().Parser.helpText().replace(QLatin1String("<executable_name>"),
                                               QLatin1String("sortgrowth"));
}
