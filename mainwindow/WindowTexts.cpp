// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words: its keys as the help tells them, and what each of its
// controls says in a tooltip and to a screen reader.
#include "Unit1.h"
#include "ZoomKeys.h"

// The window's own keys, each bound where it works; the zoom's on the whole
// window.
void TForm1::AddKeys() {
    // The buttons' keys press them, as a click does (the press shows); the
    // table tells them with the window's other keys.
    const QKeySequence GenerateKey(Qt::CTRL | Qt::Key_1);
    const QKeySequence SortKey(Qt::CTRL | Qt::Key_2);
    const QKeySequence SweepKey(Qt::CTRL | Qt::Key_3);
    Button1->setShortcut(GenerateKey);
    Button2->setShortcut(SortKey);
    Button3->setShortcut(SweepKey);
    // And where the chart is presented, away from the buttons: a sweep run
    // there draws there.
    Presentation->AddKeys({{{GenerateKey}, {}, [this] { Button1->animateClick(); }},
                           {{SortKey}, {}, [this] { Button2->animateClick(); }},
                           {{SweepKey}, {}, [this] { Button3->animateClick(); }}});
    Keys = {
        {{GenerateKey}, tr("Ctrl 1 makes n random values."), {}, nullptr},
        {{SortKey}, tr("Ctrl 2 sorts them and counts the moves."), {}, nullptr},
        {{SweepKey}, tr("Ctrl 3 sweeps n from 1 to the count and draws the chart."), {}, nullptr},
        {{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)},
         tr("Tab and Shift Tab move from one control to the next."),
         {},
         nullptr},
        {HelpEntry->shortcuts(),
         tr("F1 opens this help, from any part of the window."),
         {},
         nullptr}};
    for (TKeyRow& Row : TZoomKeys::AddTo(this, Scale, Announcer)) {
        Keys.push_back(std::move(Row));
    }
}

// The captions are the designer's "Button1" and so on, so shortcuts, tooltips
// and accessible names say what each control is for.
void TForm1::DescribeControls() {
    Button1->setToolTip(tr("Fill with n random values (Ctrl+1)"));
    Button2->setToolTip(tr("Sort a copy and count its moves (Ctrl+2)"));
    Button3->setToolTip(
        tr("Sweep n from 1 to the count, plotting moves against n·log2 n (Ctrl+3)"));
    seElCount->setToolTip(tr("The count n; counts above 1000 are capped at 1000"));
    // What a screen reader says: in words (see SpeakableText).

    Button1->setAccessibleName(tr("Generate random values"));
    Button2->setAccessibleName(tr("Sort and count moves"));
    Button3->setAccessibleName(tr("Sweep and plot growth"));
    ListBox1->setAccessibleName(tr("Random values"));
    ListBox2->setAccessibleName(tr("Sorted values"));
    seElCount->setAccessibleName(tr("Element count"));
    Chart1->setAccessibleName(tr("Growth chart, n log2 n and moves"));
    Chart2->setAccessibleName(tr("Second chart, unused"));
    Chart2->setAccessibleDescription(
        tr("This chart stays empty. The sweep draws in the chart above."));
    // What to do to fill the chart, in it while it is empty.
    Chart1->SetEmptyCue(tr("Ctrl+3 sweeps n from 1 to the count"));
    Button1->setAccessibleDescription(tr("Fill with n random values"));
    Button2->setAccessibleDescription(tr("Sort a copy and count its moves"));
    Button3->setAccessibleDescription(
        tr("Sweep n from 1 to the count, plotting moves against n log2 n"));
    seElCount->setAccessibleDescription(tr("The count n, counts above 1000 are capped at 1000"));
}
