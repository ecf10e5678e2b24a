// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TAnnouncer.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// "Go to n", asked of the person with the marker's chart focused: a field for
// a size n; Enter goes, Escape cancels. An entry that is no whole number from
// LowN to HighN, or an n the chart has no point for, is answered in the
// dialog with a plain message (told a screen reader through Announcer too),
// and the dialog stays open for another try.
class TGoToDialog : public QDialog {
    Q_OBJECT

public:
    // HasPoint says whether the chart has a point for an n from LowN to HighN.
    TGoToDialog(QWidget* Parent, int LowN, int HighN, std::function<bool(int)> HasPoint,
                TAnnouncer* Announcer);

    // The n asked for, once the dialog was accepted.
    std::optional<int> Chosen() const { return ChosenN; }

    // Goes to the n typed if the chart has a point for it, else says why not.
    void accept() override;

private:
    void Tell(const QString& Text);

    QLineEdit* Field; // owned by the dialog, as the message
    QLabel* Message;
    int Low;
    int High;
    std::function<bool(int)> Has;
    TAnnouncer* Teller;
    std::optional<int> ChosenN;
};
