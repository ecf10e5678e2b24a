// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <unordered_map>

// The objects of type T, each found by the chart it serves: how a reader that
// is handed only the chart (a screen reader's interface) reaches them. Each
// object enters itself as it is made and leaves as it goes; nothing is looked
// up among the chart's children. The window's thread only.
template <typename T> class TChartLookup {
public:
    static T* Of(const QObject* Chart) {
        const auto Found = Entries().find(Chart);
        return Found != Entries().end() ? Found->second : nullptr;
    }
    static void Enter(const QObject* Chart, T* Object) { Entries()[Chart] = Object; }
    static void Leave(const QObject* Chart, const T* Object) {
        if (Of(Chart) == Object) {
            Entries().erase(Chart);
        }
    }

private:
    static std::unordered_map<const QObject*, T*>& Entries() {
        static std::unordered_map<const QObject*, T*> Each;
        return Each;
    }
};
