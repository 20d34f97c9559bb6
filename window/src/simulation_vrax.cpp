#include "window/simulation_vrax.hpp"

#include "toolkit/default_create.hpp"
#include "toolkit/font.hpp"

#include <cstdint>

namespace {

// Compact enough that every text of the window shows in full: its two
// 80-pixel columns hold the 34-character mode line at 7 points, not at 8.
constexpr const char* font_family = "DejaVu Sans";
constexpr std::int32_t font_points = 7;

}  // namespace

SIMULATION_VRAX::SIMULATION_VRAX() : APPLICATION(toolkit::FONT(font_family, font_points)) {}

void SIMULATION_VRAX::make_and_launch() {
    default_create();
    main_window_ = toolkit::default_create<MAIN_WINDOW>();
    main_window_->show();
    launch();
}
