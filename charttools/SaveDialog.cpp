// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialog.h"

#include "Modal.h"
#include "TAnnouncer.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

QString WithSuffix(const QString& Path, const QString& Suffix) {
    if (QFileInfo(Path).suffix().compare(Suffix, Qt::CaseInsensitive) == 0) {
        return Path;
    }
    return Path + QLatin1Char('.') + Suffix;
}

namespace {

// Asks over Parent where to save, starting in Folder (or at Path, the name
// chosen before, when the person chooses again); the path chosen, or none
// when cancelled.
std::optional<QString> ChooseFile(QWidget* Parent, const TSaveFormat& Format, const QString& Folder,
                                  const QString& Path) {
    auto* Dialog = new QFileDialog(Parent, Format.Caption, QString(), Format.Filter);
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the format's.
    Dialog->setDefaultSuffix(Format.Suffix);
    if (!Path.isEmpty()) {
        Dialog->setDirectory(QFileInfo(Path).absolutePath());
        Dialog->selectFile(QFileInfo(Path).fileName());
    } else {
        if (!Folder.isEmpty()) {
            Dialog->setDirectory(Folder);
        }
        Dialog->selectFile(QStringLiteral("sortgrowth.") + Format.Suffix);
    }
    QString Chosen;
    QObject::connect(Dialog, &QFileDialog::accepted, Dialog, [Dialog, &Chosen] {
        const QStringList Files = Dialog->selectedFiles();
        Chosen = Files.isEmpty() ? QString() : Files.constFirst();
    });
    if (ExecAndDelete(Dialog) != QDialog::Accepted || Chosen.isEmpty()) {
        return std::nullopt;
    }
    return Chosen;
}

} // namespace

std::optional<QString> SaveThroughDialog(QWidget* Parent, const TSaveFormat& Format,
                                         const QString& Folder, const TFileWriter& Write) {
    const QPointer<QWidget> Alive(Parent);
    QString Typed;
    QString Path;
    for (;;) {
        const std::optional<QString> Chosen = ChooseFile(Parent, Format, Folder, Typed);
        if (!Chosen || Alive.isNull()) {
            return std::nullopt; // cancelled, or the window went away
        }
        Typed = *Chosen;
        Path = WithSuffix(Typed, Format.Suffix);
        // The dialog asked about the name typed; a suffix added names
        // another file, which may be there too.
        if (Path == Typed || !QFileInfo::exists(Path)) {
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
    if (const auto Error = Write(Path)) {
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
