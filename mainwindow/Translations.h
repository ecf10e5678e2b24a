// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// Installs Qt's own translations (its dialogs and buttons) and the program's,
// for Locale, where they exist; English stays where they do not. To be called
// once the application object exists and before any window is made.
void InstallTranslations(const QLocale& Locale);
