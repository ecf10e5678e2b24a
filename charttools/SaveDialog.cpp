// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialog.h"

#include "Modal.h"
#include "TAnnouncer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

QString WithSuffix(const QString& Path, const QString& Suffix) {
    if (QFileInfo(Path).suffix().compare(Suffix, Qt::CaseInsensitive) == 0) {
        return Path;
    }
    return Path + QLatin1Char('.') + Suffix;
}

namespace {

// A path chosen, and the index of the filter chosen with it.
struct TChosenFile {
    QString Path;
    qsizetype Filter = 0;
};

// Asks over Parent where to save, starting in Folder (or at Before, the
// name and filter chosen before, when the person chooses again); the path
// and filter chosen, or none when cancelled.
std::optional<TChosenFile> ChooseFile(QWidget* Parent, const TSaveFormat& Format,
                                      const QString& Folder, const TChosenFile& Before) {
    auto* Dialog = new QFileDialog(Parent, Format.Caption, QString(), Format.Filter);
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the format's.
    Dialog->setDefaultSuffix(Format.Suffix);
    const QStringList Filters = Dialog->nameFilters();
    // Qt's own dialog shows the filters in a list box as wide as its column,
    // which may cut a long one (a picture's size): at least as wide as the
    // widest, and the dialog with it.
    if (auto* Types = Dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        Types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        Types->setMinimumWidth(Types->sizeHint().width());
    }
    if (Before.Filter > 0 && Before.Filter < Filters.size()) {
        Dialog->selectNameFilter(Filters.at(Before.Filter));
    }
    if (!Before.Path.isEmpty()) {
        Dialog->setDirectory(QFileInfo(Before.Path).absolutePath());
        Dialog->selectFile(QFileInfo(Before.Path).fileName());
    } else {
        if (!Folder.isEmpty()) {
            Dialog->setDirectory(Folder);
        }
        Dialog->selectFile(QStringLiteral("sortgrowth.") + Format.Suffix);
    }
    TChosenFile Chosen;
    QObject::connect(Dialog, &QFileDialog::accepted, Dialog, [Dialog, &Chosen, Filters] {
        const QStringList Files = Dialog->selectedFiles();
        Chosen.Path = Files.isEmpty() ? QString() : Files.constFirst();
        Chosen.Filter = std::max<qsizetype>(0, Filters.indexOf(Dialog->selectedNameFilter()));
    });
    if (ExecAndDelete(Dialog) != QDialog::Accepted || Chosen.Path.isEmpty()) {
        return std::nullopt;
    }
    return Chosen;
}

} // namespace

std::optional<QString> SaveThroughDialog(QWidget* Parent, const TSaveFormat& Format,
                                         const QString& Folder, const TFileWriter& Write) {
    const QPointer<QWidget> Alive(Parent);
    TChosenFile Typed;
    QString Path;
    for (;;) {
        const std::optional<TChosenFile> Chosen = ChooseFile(Parent, Format, Folder, Typed);
        if (!Chosen || Alive.isNull()) {
            return std::nullopt; // cancelled, or the window went away
        }
        Typed = *Chosen;
        Path = WithSuffix(Typed.Path, Format.Suffix);
        // The dialog asked about the name typed; a suffix added names
        // another file, which may be there too.
        if (Path == Typed.Path || !QFileInfo::exists(Path)) {
            break;
        }
        const int Answer = ExecAndDelete(
            new QMessageBox(QMessageBox::Warning, Format.Caption,
                            QCoreApplication::translate(
                                "SaveDialog", "%1 already exists.\nDo you want to replace it?")
                                .arg(Path),
                            QMessageBox::Yes | QMessageBox::No, Parent));
        if (Alive.isNull()) {
            return std::nullopt;
        }
        if (Answer == QMessageBox::Yes) {
            break;
        }
    }
    if (const auto Error = Write(Path, Typed.Filter)) {
        ExecAndDelete(new QMessageBox(
            QMessageBox::Warning, QStringLiteral("sortgrowth"),
            QCoreApplication::translate("SaveDialog", "Could not save %1:\n%2").arg(Path, *Error),
            QMessageBox::Ok, Parent));
        return std::nullopt;
    }
    return QFileInfo(Path).absolutePath();
}

TSaveFolder::TSaveFolder(QWidget* Over, TAnnouncer* Announcer)
    : QObject(Over), Dialogs(Over), Teller(Announcer) {}

void TSaveFolder::Save(const TSaveFormat& Format, const TFileWriter& Write) {
    const QPointer<TSaveFolder> Alive(this); // it goes with the window
    const auto SavedIn = SaveThroughDialog(Dialogs, Format, Folder, Write);
    if (SavedIn && !Alive.isNull()) {
        Folder = *SavedIn;
        Teller->Announce(SavedText(Format));
    }
}

// The kind of file, not its name: a name may hold what a speech engine spells
// out.
QString TSaveFolder::SavedText(const TSaveFormat& Format) {
    return tr("%1 file saved.").arg(Format.Suffix.toUpper());
}
