// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QAction;

// The program's legal notices, as the GPL asks an interactive program to show
// them: its version, the copyright, that it comes under GPL-3.0-or-later
// without any warranty, the licence's text a click away, and Qt's own box.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* Parent);

    // The notices as the box shows them (rich text).
    static QString Notices();

protected:
    void showEvent(QShowEvent* Event) override;
};

// The licence's full text, to read.
class TLicenceBox : public QDialog {
    Q_OBJECT

public:
    explicit TLicenceBox(QWidget* Parent);
};

// "About sortgrowth", an entry of Window's menus (F1 is the help's): runs the
// box over Window.
QAction* MakeAboutAction(QWidget* Window);
