// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerGuard.h"

#include "Modal.h"
#include "TPacedView.h"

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

// Counts the handlers running, one inside another when a handler processes
// events; the outermost one's end catches the views up.
class THandlerDepth {
public:
    THandlerDepth() { ++Depth; }
    ~THandlerDepth() {
        if (--Depth == 0) {
            TPacedView::CatchUpAll();
        }
    }
    THandlerDepth(const THandlerDepth&) = delete;
    THandlerDepth& operator=(const THandlerDepth&) = delete;

private:
    static inline int Depth = 0;
};

} // namespace

void RunGuarded(QWidget* Context, const std::function<void()>& Handler) {
    const THandlerDepth Running;
    try {
        Handler();
    } catch (const std::exception& Error) {
        ReportLater(Context, QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        ReportLater(Context,
                    QCoreApplication::translate("RunGuarded", "An unknown error occurred."));
    }
}
