// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "ReadablePalette.h"
#include "SoundWorkarounds.h"
#include "Translations.h"
#include "Unit1.h"
#include "Version.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's warnings while the application connects to the display. They are held
// back, so that a start-up that fails is reported in our words (and, unless the
// display is simply missing, Qt's line on the cause) instead of Qt's lines and
// an abort. Debug and info messages (QT_DEBUG_PLUGINS=1, say) go straight
// through: they are what tells a user why a platform plugin failed.
QStringList StartupMessages;
QtMessageHandler PassedOn = nullptr;

void StartupMessageHandler(QtMsgType Type, const QMessageLogContext& Context,
                           const QString& Message) {
    if (Type == QtFatalMsg) {
        const bool NoDisplay =
            std::any_of(StartupMessages.begin(), StartupMessages.end(), [](const QString& Said) {
                return Said.contains(QLatin1String("could not connect to display"));
            });
        if (NoDisplay) {
            std::fprintf(stderr, "sortgrowth: cannot open a display, so the window cannot be "
                                 "shown (is DISPLAY set?)\n");
        } else {
            // What Qt said last before it gave up names the cause (a plugin that
            // would not load, say); its own fatal message is generic.
            const QString Cause = StartupMessages.isEmpty() ? Message : StartupMessages.last();
            std::fprintf(stderr, "sortgrowth: the window system could not be started\n%s\n",
                         qPrintable(Cause.section(QLatin1Char('\n'), 0, 0)));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (Type == QtDebugMsg || Type == QtInfoMsg) {
        if (PassedOn != nullptr) {
            PassedOn(Type, Context, Message);
        }
        return;
    }
    StartupMessages.append(Message);
}

// The program's icon at the sizes title bars, task bars and switchers ask for,
// drawn from its SVG.
QIcon ProgramIcon() {
    QSvgRenderer Svg(QStringLiteral(":/sortgrowth.svg"));
    QIcon Icon;
    for (const int Size : {16, 24, 32, 48, 64, 128}) {
        QPixmap Pixmap(Size, Size);
        Pixmap.fill(Qt::transparent);
        QPainter Painter(&Pixmap);
        Svg.render(&Painter);
        Painter.end();
        Icon.addPixmap(Pixmap);
    }
    return Icon;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("sortgrowth"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));

    // Our options are answered, and an argument neither ours nor Qt's refused,
    // without a display, before Qt looks for one; Qt's own options go to Qt.
    QStringList Arguments;
    for (int K = 0; K < argc; ++K) {
        Arguments.append(QString::fromLocal8Bit(argv[K]));
    }
    switch (const TCommandLine Command = ReadCommandLine(Arguments); Command.Answer) {
    case TCommandAnswer::Help:
        std::fputs(qPrintable(HelpText()), stdout);
        return 0;
    case TCommandAnswer::Version:
        std::printf("sortgrowth %s\n", ProgramVersion);
        return 0;
    case TCommandAnswer::Error:
        std::fprintf(stderr, "sortgrowth: %s\n%s\n", qPrintable(Command.Error),
                     qPrintable(QCoreApplication::translate(
                         "main", "Try 'sortgrowth --help' for more information.")));
        return 2;
    case TCommandAnswer::Run:
        break;
    }

    PassedOn = qInstallMessageHandler(StartupMessageHandler);
    QApplication Application(argc, argv);
    qInstallMessageHandler(PassedOn);
    for (const QString& Message : std::as_const(StartupMessages)) {
        qWarning().noquote() << Message;
    }

    InstallTranslations(QLocale());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sortgrowth.sortgrowth"));
    QApplication::setWindowIcon(ProgramIcon());
    InstallAccessibility();
    // Qt's own palette where it falls short of legible text; the user's kept.
    MendApplicationPalette();
    // Before the window, whose chart looks for the sound output.
    PrepareSoundBackEnd();
    const auto Window = std::make_unique<TForm1>();
    Window->show();
    return QApplication::exec();
}
