// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times a replay of a sweep to 1000 on the real window, as a person starts
// it: the sweep by Button3, then Space on the chart, 8 s by default. Reports
// how long the play took, how many frames of it Chart1 painted, the longest
// time without a paint of it while it played, the processor time the program
// used meanwhile, and, where a sound server plays it, how often the sound
// ran dry. Run with QT_QPA_PLATFORM=offscreen, or on a display; for the
// sound, with a sound server (tests/smoke/pulse.sh starts one of its own).
#include "PaintTimes.h"
#include "TChartPlayer.h"
#include "TChartSound.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

#include <sys/resource.h>

namespace {

// The processor time this process has used, user and system, in ms.
double ProcessorMs() {
    rusage Used{};
    getrusage(RUSAGE_SELF, &Used);
    const auto Ms = [](const timeval& T) {
        return static_cast<double>(T.tv_sec) * 1000.0 + static_cast<double>(T.tv_usec) / 1000.0;
    };
    return Ms(Used.ru_utime) + Ms(Used.ru_stime);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    // play_bench [runs] [seconds]: one replay of 8 s unless told otherwise.
    const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int Seconds = argc > 2 ? std::atoi(argv[2]) : 8;

    TForm1 Form;
    Form.resize(960, 700);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }
    QTest::mouseClick(Form.seElCount, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::keyClick(Form.seElCount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form.seElCount, QStringLiteral("1000"));
    QTest::mouseClick(Form.Button3, Qt::LeftButton);
    Form.Chart1->setFocus();
    while (Form.Chart1Growth->Player()->DurationMs() < Seconds * 1000 &&
           Form.Chart1Growth->Player()->DurationMs() < TChartPlayer::DurationsMs.back()) {
        QTest::keyClick(Form.Chart1, Qt::Key_Comma);
    }
    while (Form.Chart1Growth->Player()->DurationMs() > Seconds * 1000 &&
           Form.Chart1Growth->Player()->DurationMs() > TChartPlayer::DurationsMs.front()) {
        QTest::keyClick(Form.Chart1, Qt::Key_Period);
    }

    // What the sound costs to make: the whole play's sound at once, as the
    // sink would pull it bit by bit.
    const TClock::time_point SynthStart = TClock::now();
    const std::size_t Samples = Form.Chart1Growth->Sound()->PlaySound().size();
    std::printf("the play's sound, %.1f s, made in %.0f ms\n",
                static_cast<double>(Samples) / (2.0 * Tone::SampleRate),
                Ms(TClock::now() - SynthStart));

    TPaintCounter Counter;
    Form.Chart1->viewport()->installEventFilter(&Counter);
    for (int Run = 1; Run <= Runs; ++Run) {
        QTest::qWait(100); // the sweep's, or the last play's, last frame
        Counter.Paints.clear();
        const TClock::time_point Start = TClock::now();
        const double ProcessorStart = ProcessorMs();
        const int DryBefore = Form.Chart1Growth->Sound()->Output().Underruns();
        QTest::keyClick(Form.Chart1, Qt::Key_Space);
        const bool Sounding = Form.Chart1Growth->Sound()->Output().Running();
        if (Sounding) {
            std::printf("the sound server holds %d ms of sound ahead\n",
                        Form.Chart1Growth->Sound()->Output().GrantedBufferMs());
        }
        while (Form.Chart1Growth->Player()->State() != TChartPlayer::TState::Stopped) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        const TClock::time_point End = TClock::now();
        const double Processor = ProcessorMs() - ProcessorStart;
        std::printf(
            "run %d: replay of a sweep to 1000 over %.0f ms; Chart1 painted %d times, "
            "at most %.1f ms apart; %.0f ms of processor time (%.1f%%); %s\n",
            Run, Ms(End - Start), static_cast<int>(Counter.Paints.size()),
            Ms(LongestGap(Start, Counter.Paints, End)), Processor,
            100.0 * Processor / Ms(End - Start),
            Sounding
                ? qPrintable(QStringLiteral("with sound, %1 underruns")
                                 .arg(Form.Chart1Growth->Sound()->Output().Underruns() - DryBefore))
                : "without sound");
    }
    return 0;
}
