// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyTable.h"
#include "TPacer.h"

#include <QAbstractSpinBox>

#include <cstdint>
#include <optional>

// An integer field with up and down arrows that, unlike QSpinBox, lets any text
// be typed. Its value is read from the text each time: text that is not a
// signed 32-bit integer reads as MinValue, while a number outside
// MinValue..MaxValue reads unchanged until the field loses the focus, which
// clamps it. The arrows and the Up and Down keys step from the value read and
// clamp the result.
//
// The field holds its text itself: what the user types or steps to is taken
// in at once, and a value the program sets reads back at once, while the text
// shown catches up with it at most once a frame (see TPacedView).
class TSpinEdit : public QAbstractSpinBox, private TPacedView {
    Q_OBJECT

public:
    // Its text is paced by Pacer (see TPacedView).
    TSpinEdit(QWidget* Parent, TPacer* Pacer);

    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 100;
    std::int32_t Increment = 1;

    std::int32_t Value() const;
    // The text as it stands, as a number; none where it is not one (which
    // Value reads as MinValue).
    std::optional<std::int32_t> TypedValue() const;
    // Shows Value clamped into MinValue..MaxValue as decimal text.
    void SetValue(std::int32_t NewValue);

    // The keys of the focused field, as the help tells them; the field's own
    // (QAbstractSpinBox steps by them), so the rows are the help's only.
    const TKeyTable& KeyTable() const { return Keys; }

    // The edit the text is typed in, for a screen reader's text interface.
    QLineEdit* Edit() const { return lineEdit(); }

    // How wide a text the field shows whole, in pixels.
    int TextRoom() const;

    // The text as a signed 32-bit integer, surrounding white space allowed.
    static std::optional<std::int32_t> ParseValue(const QString& Text);

    // Has screen readers find the field's value, range and step (Value,
    // MinValue, MaxValue, Increment) from now on; once a run.
    static void InstallAccessibility();

    void stepBy(int Steps) override;
    QValidator::State validate(QString& Input, int& Pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    std::int32_t Clamp(std::int64_t V) const;
    void ShowState() override;

    QString Text;
    TKeyTable Keys;
};
