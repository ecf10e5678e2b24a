// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The messages Qt printed while this lives, but the offscreen platform's own
// (it has no raise() and no keyboard grab, which a tooltip or menu asks for).
class TMessageCount {
public:
    TMessageCount() { Previous = qInstallMessageHandler(&TMessageCount::Count); }
    ~TMessageCount() { qInstallMessageHandler(Previous); }
    TMessageCount(const TMessageCount&) = delete;
    TMessageCount& operator=(const TMessageCount&) = delete;
    static inline int Messages = 0;

private:
    static void Count(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
        if (!Text.startsWith(QLatin1String("This plugin does not support"))) {
            ++Messages;
        }
        Previous(Type, Context, Text);
    }
    static inline QtMessageHandler Previous = nullptr;
};
