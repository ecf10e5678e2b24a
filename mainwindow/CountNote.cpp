// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountNote.h"

#include "ValueArrays.h"

#include <QToolTip>

#include <cstdint>

std::optional<QString> TCountNote::Of(const TSpinEdit* Field) {
    // An unreadable text must return first: the comparisons below dereference Typed.
    const std::optional<std::int32_t> Typed = Field->TypedValue();
    if (!Typed) {
        return tr("A count that cannot be read counts as %1").arg(Field->MinValue);
    }
    if (*Typed < 1) {
        return tr("Counts below 1 give no values");
    }
    if (*Typed > MaxElements) {
        // One arg() fills both %1 places with the same number.
        return tr("Counts above %1 are capped at %1").arg(MaxElements);
    }
    return std::nullopt;
}

QString TCountNote::Joined(const QString& Told, const QString& Note) {
    // Note comes without a full stop, as Of returns it; "Done" and "Done." both give "Done. Note."
    return Told + QLatin1String(Told.endsWith(QLatin1Char('.')) ? " " : ". ") + Note +
           QLatin1Char('.');
}

// A tooltip, which goes as tooltips do, so that nothing stops the user.
void TCountNote::Show(TSpinEdit* Field, const QString& Note) {
    // showText takes screen coordinates; y = height() puts the tip's anchor at the field's lower
    // left edge.
    QToolTip::showText(Field->mapToGlobal(QPoint(0, Field->height())), Note, Field);
}
