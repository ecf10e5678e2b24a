// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TSpinEdit.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// What the commands make of the count a field shows, where that is not a
// count from 1 to MaxElements, told the user where the count was read.
class TCountNote {
    Q_DECLARE_TR_FUNCTIONS(TCountNote)

public:
    // Above, capped at MaxElements; below 1, no values; text that is not a
    // number, the field's MinValue. None for a count taken as it is.
    static std::optional<QString> Of(const TSpinEdit* Field);
    // Told followed by Note, as one text for a screen reader.
    static QString Joined(const QString& Told, const QString& Note);
    // Shows Note at Field, where the count was read.
    static void Show(TSpinEdit* Field, const QString& Note);
};
