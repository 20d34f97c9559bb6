// The cost of one tick of the junction in each of its active modes.

#include "controller/system_vrax.hpp"

#include <benchmark/benchmark.h>

namespace {

// Each iteration advances the same system once, so every measured tick starts from the previous
// tick's phase; reading state() through DoNotOptimize keeps the step from being dropped.
void tick(benchmark::State& state, SYSTEM_VRAX& system) {
    for (auto _ : state) {
        system.advance();
        benchmark::DoNotOptimize(system.state());
    }
}

// The request comes before start: with phase 0 below 8, try_auto_mode sets auto mode at once, so
// every tick follows the plain 0-to-7 cycle.
void running_tick_automatic(benchmark::State& state) {
    SYSTEM_VRAX system;
    system.activate();
    system.send_auto_mode_request();
    system.start();
    tick(state, system);
}

// No request and no pedestrian call, so ticks follow the manual table: 0, 11, 12, 13, 4, 15, 16,
// 17, then 0 again.
void running_tick_manual(benchmark::State& state) {
    SYSTEM_VRAX system;
    system.activate();
    system.start();
    tick(state, system);
}

// Activated but never started: advance takes its blinking branch and only toggles lamps.
void blinking_tick(benchmark::State& state) {
    SYSTEM_VRAX system;
    system.activate();
    tick(state, system);
}

}  // namespace

BENCHMARK(running_tick_automatic);
BENCHMARK(running_tick_manual);
BENCHMARK(blinking_tick);

BENCHMARK_MAIN();
