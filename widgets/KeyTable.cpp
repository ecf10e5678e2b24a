// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyTable.h"

void AddKeyActions(QWidget* Widget, QObject* Owner, const TKeyTable& Table,
                   Qt::ShortcutContext Context) {
    for (const TKeyRow& Row : Table) {
        if (Row.Keys.isEmpty() || (!Row.Slot && Row.Entry == nullptr)) {
            continue;
        }
        QAction* Action = Row.Entry != nullptr ? Row.Entry : new QAction(Owner);
        Action->setShortcuts(Row.Keys);
        Action->setShortcutContext(Context);
        if (Row.Slot) {
            QObject::connect(Action, &QAction::triggered, Owner, Row.Slot);
        }
        Widget->addAction(Action);
    }
}

QStringList KeyTexts(const std::vector<const TKeyTable*>& Tables) {
    QStringList Texts;
    for (const TKeyTable* Table : Tables) {
        for (const TKeyRow& Row : *Table) {
            if (!Row.Text.isEmpty() && !Texts.contains(Row.Text)) {
                Texts.append(Row.Text);
            }
        }
    }
    return Texts;
}

QString KeysHelp(const std::vector<const TKeyTable*>& Tables) {
    return KeyTexts(Tables).join(QLatin1Char(' '));
}
