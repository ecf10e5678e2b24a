// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A kind of file to save: the dialog's caption, the suffix a name typed
// without one gets, and the dialog's filter.
struct TSaveFormat {
    QString Caption;
    QString Suffix;
    QString Filter;
};

// Writes the file at a path; none on success, or why it failed.
using TFileWriter = std::function<std::optional<QString>(const QString& Path)>;

// Asks over Parent where to save a file of Format, starting in Folder (Qt's
// choice when empty), and writes it there with Write; a failure is shown, with
// the path and the reason. Returns the folder saved to, or none when nothing
// was saved: the person cancelled, the save failed, or the window was deleted
// meanwhile (the caller must then touch nothing the window owned).
std::optional<QString> SaveThroughDialog(QWidget* Parent, const TSaveFormat& Format,
                                         const QString& Folder, const TFileWriter& Write);
