// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

// Gathers the whole text as one HTML string, hands it to the view, and only then measures it for
// the window's size, so the text has to be complete before the width is taken.
THelpWindow::THelpWindow(QWidget* Parent, const std::vector<TGroup>& Groups,
                         const QStringList& Curves, const QStringList& Terms)
    : QDialog(Parent), View(new QTextEdit(this)) {
    setWindowTitle(tr("Keys and how to read this chart"));
    setObjectName(QStringLiteral("Help"));
    View->setObjectName(QStringLiteral("HelpText"));
    View->setAccessibleName(windowTitle());
    // Read only, with a caret, which the arrows move line by line.
    View->setReadOnly(true);
    // After setReadOnly, which sets these flags itself and would take the keyboard's away again.
    View->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    View->setFocusPolicy(Qt::StrongFocus);
    QString Html;
    // Texts are escaped, so that a < or & in a key's name or a sentence shows as itself and is not
    // read as markup.
    const auto Heading = [&Html](const QString& Text) {
        Html += QStringLiteral("<h3>") + Text.toHtmlEscaped() + QStringLiteral("</h3>");
    };
    // A paragraph for each sentence, which makes it a line of its own for the caret and in Text().
    const auto Lines = [&Html](const QStringList& Texts) {
        for (const QString& Text : Texts) {
            Html += QStringLiteral("<p>") + Text.toHtmlEscaped() + QStringLiteral("</p>");
        }
    };
    Heading(tr("How to read this chart"));
    Lines(ReadingTheChart(Curves));
    Lines(Terms);
    for (const TGroup& Group : Groups) {
        Heading(Group.Heading);
        Lines(KeyTexts(Group.Tables));
    }
    Heading(tr("About sortgrowth"));
    Lines({tr("About sortgrowth, in the menus, shows the version and the licence.")});
    View->setHtml(Html);

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("Close"));
    // Close has the reject role, so the button and Escape both end in reject(), which hides the
    // dialog and keeps it for the next ShowRaised.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(View);
    Layout->addWidget(Buttons);
    // Room for the longest line, so that each sentence is one line on the
    // screen and one for a screen reader's Up and Down (where the screen has
    // the room), and for most of the text.
    View->setLineWrapMode(QTextEdit::NoWrap);
    // Taken while nothing wraps, so it is the width of the longest sentence; rounded up, since a
    // lost fraction of a pixel could wrap that line.
    const int Longest = qCeil(View->document()->idealWidth());
    // Wrapping is on again for a screen, or a window made smaller, that is narrower than the
    // longest line.
    View->setLineWrapMode(QTextEdit::WidgetWidth);
    const QMargins Around = Layout->contentsMargins();
    // The view's frame counts on both sides, and the scroll bar has its room even if it is not
    // shown; one more character's width is slack.
    const int Width = Longest + 2 * View->frameWidth() +
                      View->verticalScrollBar()->sizeHint().width() + Around.left() +
                      Around.right() + fontMetrics().averageCharWidth();
    const QRect Screen = screen()->availableGeometry();
    // At most the screen's free area; otherwise 36 lines high, 720 pixels at a line spacing of 20.
    resize(std::min(Width, Screen.width()),
           std::min(fontMetrics().lineSpacing() * 36, Screen.height()));
}

// Curves come after the sentences that explain n and a move, which they build on, and before those
// that compare the moves with n log2 n. For 64 values that is 64 * 6 = 384: six levels of merges,
// each writing 64 values.
QStringList THelpWindow::ReadingTheChart(const QStringList& Curves) {
    return QStringList{tr("The chart shows how much work a merge sort does as n grows."),
                       tr("n is how many values are sorted."),
                       tr("A move is one value written by the merges.")} +
           Curves +
           QStringList{
               tr("The moves are never below n log2 n."),
               tr("At powers of two, such as 64 or 128, the two are equal."),
               tr("Between them, the moves rise a little above."),
               tr("The count depends only on n, not on the random values."),
               tr("The merges write each value once at every level, whatever the values are."),
               tr("The ratio view shows moves divided by n log2 n."),
               tr("It is 1 at each power of two."),
               tr("The log scale for n gives each power of two the same width."),
               tr("Sound plays the curves as pitch, higher for more moves."),
               tr("Left and right in stereo follow n."),
               tr("The menu of the chart also shows the data as a table.")};
}

QString THelpWindow::Text() const {
    return View->toPlainText();
}

void THelpWindow::ShowRaised() {
    // Opened again, it starts from its first line, which says what it is;
    // raised while open, it stays where the person is.
    if (!isVisible()) {
        // Asked before show(), after which the window would count as open every time.
        View->moveCursor(QTextCursor::Start);
    }
    show();
    raise();
    activateWindow();
    // The focus goes to the text and not to the Close button, so that the arrows move the caret at
    // once.
    View->setFocus(Qt::ActiveWindowFocusReason);
}

QAction* MakeHelpAction(QWidget* Window, std::function<THelpWindow*()> Help) {
    auto* Entry = new QAction(THelpWindow::tr("Keys and how to read this chart"), Window);
    Entry->setShortcut(QKeySequence(Qt::Key_F1));
    Entry->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that has been added to a widget; being Window's child is
    // not enough.
    Window->addAction(Entry);
    // Help runs at each trigger and not here, so the window need not exist yet; what it gives is
    // used unchecked and must not be null.
    QObject::connect(Entry, &QAction::triggered, Window,
                     [Help = std::move(Help)] { Help()->ShowRaised(); });
    return Entry;
}
