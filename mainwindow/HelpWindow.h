// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyTable.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QTextEdit;

// "Keys and how to read this chart": what the chart shows, in plain
// sentences, then every key, group by group, as the key tables tell them,
// and a line on the About box. One read-only text with a caret, so that the
// keyboard and a screen reader go through it line by line, from the line
// read as it gets the focus (a text edit: a screen reader takes a text
// browser for a label, and reads none of its lines until the caret moves);
// Escape and Close
// close the window. Not modal: the chart it tells of stays in reach.
class THelpWindow : public QDialog {
    Q_OBJECT

public:
    // A heading and the tables whose keys it gathers.
    struct TGroup {
        QString Heading;
        std::vector<const TKeyTable*> Tables;
    };

    // The text is built from Groups now: the tables as they stand; how to
    // read the chart tells of its curves (Curves, a sentence each, see
    // CurveReadings), then what its terms mean (Terms, a sentence each).
    THelpWindow(QWidget* Parent, const std::vector<TGroup>& Groups, const QStringList& Curves,
                const QStringList& Terms = {});

    // The text as the window shows it, one line for each heading and sentence.
    QString Text() const;
    QTextEdit* TextView() const { return View; }

    // Shows the window, raised and active, with the caret in its text: at its
    // start, unless the window was open already.
    void ShowRaised();

    // How to read the chart with Curves, one sentence each.
    static QStringList ReadingTheChart(const QStringList& Curves);

private:
    QTextEdit* View; // owned through the Qt parent
};

// "Keys and how to read this chart" (F1 anywhere in Window, whose action it
// is): runs ShowRaised of what Help gives, the help made when it is first asked for.
QAction* MakeHelpAction(QWidget* Window, std::function<THelpWindow*()> Help);
