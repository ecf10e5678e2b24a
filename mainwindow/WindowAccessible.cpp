// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowAccessible.h"

#include "TAnnouncer.h"
#include "TChartAccessible.h"
#include "TSpinEdit.h"

#include <QAccessibleWidget>

namespace {

// The window is a frame to a screen reader, not a filler inside one.
QAccessibleInterface* MakeWindowAccessible(const QString& ClassName, QObject* Object) {
    return ClassName == QLatin1String("TForm1") && Object->isWidgetType()
               ? new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window)
               : nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&MakeWindowAccessible);
        TSpinEdit::InstallAccessibility();
        InstallChartAccessibility();
        TAnnouncer::InstallAccessibility();
        return true;
    }();
    (void)Installed;
}
