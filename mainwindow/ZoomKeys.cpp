// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomKeys.h"

TKeyTable TZoomKeys::AddTo(QWidget* Window, TDesignScale* Scale, TAnnouncer* Announcer) {
    // + is Shift and = on some keyboards, a key of its own on others, and on
    // the keypad; on the focused chart, + and - without Ctrl zoom the chart.
    const QString Larger = tr("Ctrl plus and Ctrl minus make the whole window larger or smaller.");
    const TKeyTable Zooms{
        {{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus),
          QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         Larger,
         [Scale] { Scale->ZoomIn(); },
         nullptr},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
         Larger,
         [Scale] { Scale->ZoomOut(); },
         nullptr},
        {{QKeySequence(Qt::CTRL | Qt::Key_0),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
         tr("Ctrl 0 sets the window back to its normal size."),
         [Scale] { Scale->ResetZoom(); },
         nullptr}};
    // On the whole window, not only where the focus is.
    AddKeyActions(Window, Scale, Zooms, Qt::WindowShortcut);
    QObject::connect(Scale, &TDesignScale::ZoomChanged, Announcer, [Announcer](int Percent) {
        Announcer->Announce(tr("Size %1 percent").arg(Percent));
    });
    TKeyTable Told;
    for (const TKeyRow& Row : Zooms) {
        Told.push_back({Row.Keys, Row.Text, {}, nullptr});
    }
    return Told;
}
