// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerGuard.h"

#include "Modal.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <exception>

namespace {

void ReportLater(QWidget* Context, const QString& Text) {
    // Queued, so the box's own event loop does not run inside the handler's event.
    QTimer::singleShot(0, Context, [Context, Text] {
        ExecAndDelete(new QMessageBox(QMessageBox::Critical, QStringLiteral("sortgrowth"), Text,
                                      QMessageBox::Ok, Context));
    });
}

} // namespace

void RunGuarded(QWidget* Context, const std::function<void()>& Handler) {
    try {
        Handler();
    } catch (const std::exception& Error) {
        ReportLater(Context, QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        ReportLater(Context,
                    QCoreApplication::translate("RunGuarded", "An unknown error occurred."));
    }
}
