#include "allocation_count.hpp"
#include "bare_qt_window.hpp"
#include "run_offscreen_benchmarks.hpp"
#include "toolkit/default_create.hpp"
#include "window/main_window.hpp"
#include "window/simulation_vrax.hpp"

#include <memory>

#include <benchmark/benchmark.h>
#include <QAbstractButton>

namespace {

void click(const toolkit::WIDGET& button) {
    static_cast<QAbstractButton*>(button.qt_widget())->click();
}

// One tick of a running junction: repaint, one step, refresh.
void window_tick(benchmark::State& state) {
    const std::unique_ptr<MAIN_WINDOW> window = toolkit::default_create<MAIN_WINDOW>();
    click(window->activate());
    click(window->start());
    for (auto _ : state) {
        window->timer().expire();
    }
    benchmark::DoNotOptimize(window->system().state());
}
BENCHMARK(window_tick);

// Creates and destroys a window per iteration and reports, per creation, the
// operator new calls and the bytes they asked for.
template <class CREATE>
void measure_creation(benchmark::State& state, const CREATE& create) {
    const ALLOCATION_COUNT before = ALLOCATION_COUNT::so_far();
    for (auto _ : state) {
        auto window = create();
        benchmark::DoNotOptimize(window.get());
        window.reset();
    }
    const ALLOCATION_COUNT made = ALLOCATION_COUNT::so_far().since(before);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(made.allocations()),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(made.bytes()), benchmark::Counter::kAvgIterations,
                           benchmark::Counter::OneK::kIs1024);
}

void window_creation(benchmark::State& state) {
    measure_creation(state, [] { return toolkit::default_create<MAIN_WINDOW>(); });
}
BENCHMARK(window_creation);

// The baseline for window_creation: the same widgets in plain Qt.
void bare_qt_window_creation(benchmark::State& state) {
    measure_creation(state, [] { return std::make_unique<BARE_QT_WINDOW>(); });
}
BENCHMARK(bare_qt_window_creation);

}  // namespace

int main(int argc, char** argv) {
    SIMULATION_VRAX application;
    return run_offscreen_benchmarks(application, argc, argv);
}
