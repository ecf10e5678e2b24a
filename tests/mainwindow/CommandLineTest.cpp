// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QTest>

#include <initializer_list>

Q_DECLARE_METATYPE(TCommandAnswer)

class TCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Only -h/--help and -v/--version are ours; every option of Qt's, with its
    // value, is left to Qt, and anything else is refused.
    void onlyOurOptionsAreOurs_data() {
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<TCommandAnswer>("Answer");
        QTest::addColumn<QStringList>("LeftToUs");
        const auto Strings = [](std::initializer_list<const char*> Texts) {
            QStringList List;
            for (const char* Text : Texts) {
                List.append(QString::fromLatin1(Text));
            }
            return List;
        };
        const auto Row = [&Strings](const char* Name, std::initializer_list<const char*> Arguments,
                                    TCommandAnswer Answer,
                                    std::initializer_list<const char*> Left) {
            QTest::newRow(Name) << Strings(Arguments) << Answer << Strings(Left);
        };
        using enum TCommandAnswer;
        Row("nothing", {}, Run, {});
        Row("-h", {"-h"}, Help, {"-h"});
        Row("--help", {"--help"}, Help, {"--help"});
        Row("-v", {"-v"}, Version, {"-v"});
        Row("--version", {"--version"}, Version, {"--version"});
        Row("-reverse", {"-reverse"}, Run, {});
        Row("--reverse", {"--reverse"}, Run, {});
        Row("-style Fusion", {"-style", "Fusion"}, Run, {});
        Row("-style=Fusion", {"-style=Fusion"}, Run, {});
        Row("-stylesheet", {"-stylesheet", "dark.qss"}, Run, {});
        Row("-platformtheme", {"-platformtheme", "gtk3"}, Run, {});
        Row("-platform", {"-platform", "offscreen"}, Run, {});
        Row("-qwindowgeometry", {"-qwindowgeometry", "800x600+0+0"}, Run, {});
        Row("-display", {"-display", ":1"}, Run, {});
        Row("-widgetcount", {"-widgetcount"}, Run, {});
        Row("Qt's value is not ours", {"-qwindowtitle", "-v"}, Run, {});
        Row("Qt's and ours", {"-reverse", "-style", "Fusion", "--version"}, Version, {"--version"});
        Row("unknown", {"--bogus"}, Error, {"--bogus"});
        Row("unknown single dash", {"-bogus"}, Error, {"-bogus"});
        Row("a file", {"data.csv"}, Error, {"data.csv"});
    }
    void onlyOurOptionsAreOurs() {
        QFETCH(QStringList, Arguments);
        QFETCH(TCommandAnswer, Answer);
        QFETCH(QStringList, LeftToUs);
        Arguments.prepend(QStringLiteral("sortgrowth"));
        LeftToUs.prepend(QStringLiteral("sortgrowth"));
        QCOMPARE(WithoutQtOptions(Arguments), LeftToUs);
        const TCommandLine Command = ReadCommandLine(Arguments);
        QCOMPARE(Command.Answer, Answer);
        QCOMPARE(Command.Error.isEmpty(), Answer != TCommandAnswer::Error);
    }

    void errorsNameTheArgument() {
        QCOMPARE(ReadCommandLine({QStringLiteral("sortgrowth"), QStringLiteral("--bogus")}).Error,
                 QStringLiteral("Unknown option 'bogus'."));
        QCOMPARE(ReadCommandLine({QStringLiteral("sortgrowth"), QStringLiteral("x")}).Error,
                 QStringLiteral("Unexpected argument 'x'."));
    }
};

QTEST_GUILESS_MAIN(TCommandLineTest)
#include "CommandLineTest.moc"
