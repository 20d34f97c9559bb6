#include "toolkit/application.hpp"
#include "toolkit/default_create.hpp"
#include "window/main_window.hpp"

#include <memory>

#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QByteArray>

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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    toolkit::APPLICATION application;
    application.default_create();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
