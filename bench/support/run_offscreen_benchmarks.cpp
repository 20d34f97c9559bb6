/*
 * Sets the Qt platform variable before default_create runs, then hands the command line to Google
 * Benchmark; an unrecognized argument returns 1 and no benchmark runs.
 */
#include "run_offscreen_benchmarks.hpp"

#include "toolkit/application.hpp"

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QtGlobal>

int run_offscreen_benchmarks(toolkit::APPLICATION& application, int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    application.default_create();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
