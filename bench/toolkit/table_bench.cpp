#include "run_offscreen_benchmarks.hpp"
#include "toolkit/application.hpp"
#include "toolkit/label.hpp"
#include "toolkit/table.hpp"
#include "toolkit/titled_window.hpp"

#include <cstdint>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QLayout>
#include <QWidget>

namespace {

using toolkit::TABLE;

// A shown window with a square table whose Qt grid has all its rows and
// columns: one child over every place, one more in the last place.
class SHOWN_TABLE {
  public:
    explicit SHOWN_TABLE(std::int32_t side) {
        window_.extend(table_);
        table_.resize(side, side);
        table_.put_at_position(over_all_, 1, 1, side, side - 1);
        table_.put_at_position(last_, side, side, 1, 1);
        window_.show();
        QCoreApplication::processEvents();
    }

    TABLE& table() { return table_; }
    QWidget& qt_window() const { return *window_.qt_widget(); }

  private:
    toolkit::TITLED_WINDOW window_;
    TABLE table_;
    toolkit::LABEL over_all_;
    toolkit::LABEL last_;
};

constexpr std::int64_t smallest_side = 4;
constexpr std::int64_t largest_side = TABLE::most_columns;

// What each resize of the window costs: Qt lays out every place of its grid.
void table_layout_pass(benchmark::State& state) {
    SHOWN_TABLE shown(static_cast<std::int32_t>(state.range(0)));
    QLayout& layout = *shown.table().qt_widget()->layout();
    int width = shown.qt_window().width();
    for (auto _ : state) {
        ++width;
        shown.qt_window().resize(width, width);
        layout.invalidate();
        layout.activate();
    }
}
BENCHMARK(table_layout_pass)->RangeMultiplier(4)->Range(smallest_side, largest_side);

// A placement is checked against the children placed, not place by place, so
// a span over the whole grid costs no more than a single place.
void table_placement_over_the_grid(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    TABLE table;
    table.resize(side, side);
    for (auto _ : state) {
        toolkit::LABEL label;
        table.put_at_position(label, 1, 1, side, side);
    }
}
BENCHMARK(table_placement_over_the_grid)->RangeMultiplier(4)->Range(smallest_side, largest_side);

}  // namespace

int main(int argc, char** argv) {
    toolkit::APPLICATION application;
    return run_offscreen_benchmarks(application, argc, argv);
}
