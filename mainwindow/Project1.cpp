// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QIcon>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's messages while the application connects to the display. They are held
// back, so that a start-up that fails is reported in our words (and, unless the
// display is simply missing, Qt's line on the cause) instead of Qt's lines and
// an abort.
QStringList StartupMessages;

void StartupMessageHandler(QtMsgType Type, const QMessageLogContext& /*Context*/,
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
    if (Type != QtDebugMsg && Type != QtInfoMsg) {
        StartupMessages.append(Message);
    }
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

QString ProgramDescription() {
    return QCoreApplication::translate(
        "main", "Watch how much work a top-down merge sort does as its input grows.");
}

// Our options. Qt's own (-platform and the like) are taken out of the
// arguments by the application object; these are what is left.
struct TOptions {
    QCommandLineParser Parser;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("main", "Show this help and exit.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("main", "Show the version and exit.")};

    TOptions() {
        Parser.setApplicationDescription(ProgramDescription());
        Parser.addOption(Help);
        Parser.addOption(Version);
    }

    // The help, named after the program whatever it was started as.
    QString HelpText() const {
        return Parser.helpText().replace(QLatin1String("<executable_name>"),
                                         QLatin1String("sortgrowth"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("sortgrowth"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));

    // --help and --version are answered without a display, before Qt looks for one.
    {
        TOptions Early;
        QStringList Arguments;
        for (int K = 0; K < argc; ++K) {
            Arguments.append(QString::fromLocal8Bit(argv[K]));
        }
        Early.Parser.parse(Arguments);
        if (Early.Parser.isSet(Early.Help)) {
            std::fputs(qPrintable(Early.HelpText()), stdout);
            return 0;
        }
        if (Early.Parser.isSet(Early.Version)) {
            std::printf("sortgrowth %s\n", ProgramVersion);
            return 0;
        }
    }

    const QtMessageHandler Previous = qInstallMessageHandler(StartupMessageHandler);
    QApplication Application(argc, argv);
    qInstallMessageHandler(Previous);
    for (const QString& Message : std::as_const(StartupMessages)) {
        qWarning().noquote() << Message;
    }

    TOptions Options;
    if (!Options.Parser.parse(QCoreApplication::arguments()) ||
        !Options.Parser.positionalArguments().isEmpty()) {
        const QString Error = Options.Parser.positionalArguments().isEmpty()
                                  ? Options.Parser.errorText()
                                  : QCoreApplication::translate("main", "Unexpected argument '%1'.")
                                        .arg(Options.Parser.positionalArguments().first());
        std::fprintf(stderr, "sortgrowth: %s\n%s\n", qPrintable(Error),
                     qPrintable(QCoreApplication::translate(
                         "main", "Try 'sortgrowth --help' for more information.")));
        return 2;
    }

    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sortgrowth.sortgrowth"));
    QApplication::setWindowIcon(ProgramIcon());
    const auto Window = std::make_unique<TForm1>();
    Window->show();
    return QApplication::exec();
}
