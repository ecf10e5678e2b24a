// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialog.h"

#include "Modal.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

std::optional<QString> SaveThroughDialog(QWidget* Parent, const TSaveFormat& Format,
                                         const QString& Folder, const TFileWriter& Write) {
    const QPointer<QWidget> Alive(Parent);
    auto* Dialog = new QFileDialog(Parent, Format.Caption, QString(), Format.Filter);
    Dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the format's.
    Dialog->setDefaultSuffix(Format.Suffix);
    if (!Folder.isEmpty()) {
        Dialog->setDirectory(Folder);
    }
    Dialog->selectFile(QStringLiteral("sortgrowth.") + Format.Suffix);
    QString Path;
    const auto Chosen = [&] {
        const QStringList Files = Dialog->selectedFiles();
        Path = Files.isEmpty() ? QString() : Files.constFirst();
    };
    QObject::connect(Dialog, &QFileDialog::accepted, Dialog, Chosen);
    if (ExecAndDelete(Dialog) != QDialog::Accepted || Alive.isNull() || Path.isEmpty()) {
        return std::nullopt; // cancelled, or the window went away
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
