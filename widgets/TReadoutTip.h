// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A read-out that looks like a tooltip (the tooltips' font, colours and
// panel) but stays where it is put, a child of the window over its other
// widgets: it takes no focus and lets the mouse through to what is below.
class TReadoutTip : public QLabel {
    Q_OBJECT

public:
    explicit TReadoutTip(QWidget* Parent);

    // Shows Text, in the tooltips' font and colours as they are now, at its
    // own size; where it goes is the caller's to say (move).
    void ShowText(const QString& Text);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
