// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program before any window is made.
enum class TCommandAnswer {
    Run,     // start the window, with Qt's options left to Qt
    Help,    // print the help and exit
    Version, // print the version and exit
    Error,   // an argument of neither ours nor Qt's: say so and exit
};

struct TCommandLine {
    TCommandAnswer Answer = TCommandAnswer::Run;
    QString Error; // for TCommandAnswer::Error, in the user's words
};

// Arguments (the program's name first) without Qt's own options and their
// values, as QGuiApplication and QApplication document and take them: -platform,
// -style, -stylesheet, -reverse and the rest, in their -name value, -name=value
// and --name forms.
QStringList WithoutQtOptions(const QStringList& Arguments);

// Reads the program's own options (-h/--help, -v/--version) from Arguments, the
// program's name first, leaving every option of Qt's to Qt. Needs no display.
TCommandLine ReadCommandLine(const QStringList& Arguments);

// The help, as --help prints it.
QString HelpText();
