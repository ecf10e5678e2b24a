// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class TAnnouncer;

// A kind of file to save: the dialog's caption, the suffix a name typed
// without one gets, and the dialog's filters, separated by ";;" (the first
// chosen at first); where they are the choices of one kind (a picture's
// sizes), the writer is told which the person chose.
struct TSaveFormat {
    QString Caption;
    QString Suffix;
    QString Filter;
};

// Path as it is where its suffix is Suffix (in any case), else with ".Suffix"
// added: a file says by its name what it holds, so "chart.png" saved as SVG
// becomes "chart.png.svg".
QString WithSuffix(const QString& Path, const QString& Suffix);

// Writes the file at a path, as the filter of that index in the format's
// list asks; none on success, or why it failed.
using TFileWriter = std::function<std::optional<QString>(const QString& Path, qsizetype Filter)>;

// Asks over Parent where to save a file of Format, starting in Folder (Qt's
// choice when empty), and writes it there with Write, under the name chosen
// with Format's suffix (see WithSuffix; where that name is another file's, the
// person is asked whether to replace it, and may choose again); a failure is
// shown, with
// the path and the reason. Returns the folder saved to, or none when nothing
// was saved: the person cancelled, the save failed, or the window was deleted
// meanwhile (the caller must then touch nothing the window owned).
std::optional<QString> SaveThroughDialog(QWidget* Parent, const TSaveFormat& Format,
                                         const QString& Folder, const TFileWriter& Write);

// Where a chart's files were saved last, for this run only: its CSV, PNG, SVG
// and WAV dialogs all start there. Made with the chart, which owns it and over
// which the dialogs open.
class TSaveFolder : public QObject {
    Q_OBJECT

public:
    // A save is confirmed to a screen reader through Announcer, as a dialog
    // closing tells nothing of its own.
    TSaveFolder(QWidget* Over, TAnnouncer* Announcer);

    // Saves through the dialog (see SaveThroughDialog), from the folder saved
    // to last, remembers the folder saved to, and says that the file was
    // saved ("WAV file saved."); a cancel says nothing, a failure is shown.
    void Save(const TSaveFormat& Format, const TFileWriter& Write);
    const QString& Last() const { return Folder; }

    // What a save of a file of Format is confirmed with.
    static QString SavedText(const TSaveFormat& Format);

private:
    QWidget* Dialogs; // the chart the dialogs open over
    TAnnouncer* Teller;
    QString Folder;
};
