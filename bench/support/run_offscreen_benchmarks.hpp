#pragma once

namespace toolkit {
class APPLICATION;
}

// Sets up application on Qt's offscreen platform, so that no display is
// needed, then runs the benchmarks that the command line selects.
int run_offscreen_benchmarks(toolkit::APPLICATION& application, int argc, char** argv);
