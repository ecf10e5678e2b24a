// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

// Whether a sweep runs, and at which size: the window's, the one owner of it.
// A sweep may run inside another (a click on Button3 while one runs); the
// state is then that of the innermost, and a sweep runs until the outermost
// ends. The tools observe Changed; they keep no copy.
class TSweepState : public QObject {
    Q_OBJECT

public:
    explicit TSweepState(QObject* Parent = nullptr) : QObject(Parent) {}

    bool Running() const { return Depth > 0; }
    // How many sweeps run, one inside another.
    int Nesting() const { return Depth; }
    // The size the running sweep is at; none before its first step, and
    // after an inner sweep ended until the outer one steps on.
    std::optional<int> At() const { return AtN; }

    // A sweep started, stepped to size N, or ended.
    void Started();
    void SteppedTo(int N) { AtN = N; }
    void Ended();

signals:
    // A sweep started or ended.
    void Changed();

private:
    int Depth = 0;
    std::optional<int> AtN;
};
