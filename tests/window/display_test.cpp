/*
 * Checks the colours that the repaint paints into the ten lamp cells. The cells are all black
 * while the lamps are dark, and show red plus yellow while a vehicle head changes. While blinking,
 * ticks alternate between black and lit vehicle yellow with pedestrian red. Through eight ticks of
 * a run, the cells always equal the controller's lamps. cell_colours reads the cells and
 * lamp_colours reads the controller, so the two can be compared directly.
 */
#include "window_probe.hpp"
#include "window_test.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Colours = std::vector<std::string>;
using WindowDisplayTest = WindowTest;

// Cell order: ew traffic r y g, ns traffic r y g, ew pedestrian r g, ns pedestrian r g.
const Colours all_black(10, "black");
// Red sits at index 0 and 3 for the traffic heads and at 6 and 8 for the pedestrian heads.
const Colours all_red = {"red",   "black", "black", "red", "black",
                         "black", "red",   "black", "red", "black"};
const Colours blink_lit = {"black", "yellow", "black", "black", "yellow",
                           "black", "red",    "black", "red",   "black"};

TEST_F(WindowDisplayTest, DarkLampsPaintEveryCellBlack) {
    window().update_display();
    EXPECT_EQ(cell_colours(window()), all_black);
}

TEST_F(WindowDisplayTest, VehicleHeadInRedAndYellowLightsTwoCells) {
    click(window().activate());
    click(window().start());
    tick(window());
    // After one tick the north-south traffic head shows red and yellow together, while the other
    // heads stay red.
    window().update_display();
    EXPECT_EQ(cell_colours(window()), (Colours{"red", "black", "black", "red", "yellow", "black",
                                               "red", "black", "red", "black"}));
}

TEST_F(WindowDisplayTest, BlinkingShowsOnlyVehicleYellowAndPedestrianRed) {
    click(window().activate());
    const std::vector<Colours> expected = {all_black, blink_lit, all_black, blink_lit};
    // No update_display call is made here: each tick repaints by itself. The first tick after
    // Activate is dark, and the lit state follows on every second tick.
    for (const Colours& colours : expected) {
        tick(window());
        EXPECT_EQ(cell_colours(window()), colours);
    }
}

// Every repaint mirrors the lamps alone, in every phase of a whole cycle.
TEST_F(WindowDisplayTest, RepaintMirrorsTheLampsThroughACycle) {
    click(window().activate());
    click(window().start());
    // The comparison runs before each tick, so phases 0 through 7 are each checked once. After the
    // eighth tick, the lamps are all red again.
    for (int step = 0; step < 8; ++step) {
        window().update_display();
        EXPECT_EQ(cell_colours(window()), lamp_colours(window().system()))
            << "phase " << window().system().state();
        tick(window());
    }
    EXPECT_EQ(lamp_colours(window().system()), all_red);
}

}  // namespace
