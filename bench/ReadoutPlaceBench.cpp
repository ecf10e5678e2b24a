// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the marker's read-out goes, for both curves of a sweep to 1000 and to
// a million (the count field's largest), in the design's plot of 387 x 208
// pixels: the work of one frame of a replay, or of one marker key.
#include "ReadoutPlace.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void PlaceOverASweep(benchmark::State& State) {
    const auto Count = static_cast<int>(State.range(0));
    QList<QPointF> Reference;
    QList<QPointF> Moves;
    for (int N = 1; N <= Count; ++N) {
        const double NLogN = N * std::log2(N);
        Reference.append(QPointF(N, NLogN));
        Moves.append(QPointF(N, NLogN + std::log2(N)));
    }
    const double Top = Count * std::log2(Count) * 1.05;
    const QTransform ToPixels(387.0 / Count, 0, 0, -208.0 / Top, 448, 289);
    TReadoutScene Scene;
    Scene.Plot = QRectF(448, 81, 387, 208);
    Scene.Chart = QRectF(393, 57, 455, 311);
    Scene.Room = QRectF(0, 0, 960, 700);
    Scene.Lines = {{Reference, ToPixels}, {Moves, ToPixels}};
    Scene.Clearance = 6.75;
    for (auto _ : State) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
        benchmark::DoNotOptimize(PlaceReadout(Scene, QSizeF(185, 100)));
    }
    State.SetItemsProcessed(State.iterations() * 2 * Count);
}
BENCHMARK(PlaceOverASweep)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
