// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button whose caption, where the button is taller than wide and the
// caption does not fit across it, runs along its height, read from the
// bottom up: a narrow button's caption is never shrunk or cut to fit. What
// the button says to a screen reader is its caption either way.
class TTallButton : public QPushButton {
    Q_OBJECT

public:
    TTallButton(const QString& Caption, QWidget* Parent);

    // The room for a line of the caption across the button and along it,
    // between the style's frame and margins.
    int RoomAcross() const;
    int RoomAlong() const;
    // Whether the caption runs along the height as the button now stands.
    bool CaptionAlongHeight() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
};
