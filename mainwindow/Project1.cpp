#include "Unit1.h"

#include <QApplication>
#include <QDebug>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Qt's messages while the application connects to the display. They are held
// back, so that a display that cannot be opened is reported in one line of ours
// instead of Qt's own lines and an abort.
QStringList StartupMessages;

void StartupMessageHandler(QtMsgType Type, const QMessageLogContext& /*Context*/,
                           const QString& Message) {
    if (Type == QtFatalMsg) {
        std::fprintf(stderr, "sortgrowth: cannot open a display, so the window cannot be shown "
                             "(is DISPLAY set?)\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (Type != QtDebugMsg && Type != QtInfoMsg) {
        StartupMessages.append(Message);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const QtMessageHandler Previous = qInstallMessageHandler(StartupMessageHandler);
    QApplication Application(argc, argv);
    qInstallMessageHandler(Previous);
    QGuiApplication::setDesktopFileName(QStringLiteral("sortgrowth"));
    for (const QString& Message : std::as_const(StartupMessages)) {
        qWarning().noquote() << Message;
    }

    const auto Window = std::make_unique<TForm1>();
    Window->show();
    return QApplication::exec();
}
