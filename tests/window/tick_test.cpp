/*
 * Checks how timer ticks, button clicks and the controller's phases show in a fresh main window:
 * the lamp cell colours, the pressable buttons and the pedestrian call indicator. A tick is made
 * by expiring the timer directly, so each tick is one controller step with no real waiting. Cells
 * are compared with lamp_colours taken before a tick, which pins down that cells show the lamps of
 * the step just taken, while buttons already reflect the state after it.
 */
#include "window_probe.hpp"
#include "window_test.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Colours = std::vector<std::string>;
using WindowTickTest = WindowTest;

// The all-red pattern in lamp_cells order: both vehicle reds and both pedestrian reds are lit, and
// the other six cells are black.
const Colours all_red = {"red",   "black", "black", "red", "black",
                         "black", "red",   "black", "red", "black"};

// Before activate, the 1000 ms timer has no actions, so three ticks leave every cell unpainted and
// only activate pressable.
TEST_F(WindowTickTest, TimerTicksEverySecondWithNothingToDoUntilActivate) {
    EXPECT_EQ(window().timer().interval(), 1000);
    EXPECT_TRUE(window().timer().actions().is_empty());
    tick(window(), 3);
    EXPECT_EQ(cell_colours(window()), Colours(10, "default"));
    EXPECT_EQ(sensitive_buttons(window()), "activate");
    EXPECT_FALSE(window().system().active());
}

// However often the controller is activated, one tick is one step.
TEST_F(WindowTickTest, EveryActivationInstallsTheSameThreeActions) {
    // If the earlier rounds left actions behind, the final activation would add more than three,
    // and one tick would no longer end in state 1.
    for (int activation = 0; activation < 3; ++activation) {
        click(window().activate());
        EXPECT_EQ(window().timer().actions().count(), 3);
        click(window().deactivate());
        EXPECT_TRUE(window().timer().actions().is_empty());
    }
    click(window().activate());
    click(window().start());
    tick(window());
    EXPECT_EQ(window().system().state(), 1);
}

TEST_F(WindowTickTest, CellsShowTheLampsOfTheStepBefore) {
    click(window().activate());
    click(window().start());
    for (int step = 0; step < 20; ++step) {
        // Switching to manual partway through checks that the rule holds in both modes.
        if (step == 9) {
            click(window().manual());
        }
        // Read before the tick: the cells after the tick must equal these, not the lamps the step
        // has just set.
        const Colours before = lamp_colours(window().system());
        const std::int32_t phase = window().system().state();
        tick(window());
        EXPECT_EQ(cell_colours(window()), before) << "tick in phase " << phase;
    }
}

// Stop pressed in phase 2 still shows stop as pressable in phase 4. Only the next tick both enters
// blinking and changes the buttons.
TEST_F(WindowTickTest, ButtonsShowTheStateAfterTheStep) {
    click(window().activate());
    click(window().start());
    ASSERT_TRUE(tick_until_phase(window(), 2));
    click(window().stop());
    ASSERT_TRUE(tick_until_phase(window(), 4));
    EXPECT_EQ(sensitive_buttons(window()), "stop manual");

    tick(window());

    EXPECT_TRUE(window().system().is_blinking());
    EXPECT_EQ(sensitive_buttons(window()), "start deactivate manual");
    EXPECT_EQ(cell_colours(window()), all_red);
}

// Start changes nothing visible at the press; the cells move from the blinking pattern to all-red
// only at the next tick.
TEST_F(WindowTickTest, StartShowsAllRedAtTheNextTickNotAtThePress) {
    click(window().activate());
    tick(window(), 2);
    const Colours blinking = cell_colours(window());
    click(window().start());
    EXPECT_EQ(cell_colours(window()), blinking);
    tick(window());
    EXPECT_EQ(cell_colours(window()), all_red);
}

// Unlike start, deactivate paints all ten cells black within the click itself and empties the
// timer, so later ticks change nothing.
TEST_F(WindowTickTest, DeactivatePaintsBlackAtOnceAndLeavesTheTimerIdle) {
    click(window().activate());
    tick(window(), 2);
    ASSERT_NE(cell_colours(window()), Colours(10, "black"));

    click(window().deactivate());
    EXPECT_EQ(cell_colours(window()), Colours(10, "black"));
    EXPECT_TRUE(window().timer().actions().is_empty());

    tick(window(), 2);
    EXPECT_EQ(cell_colours(window()), Colours(10, "black"));
    EXPECT_EQ(sensitive_buttons(window()), "activate");
}

// Manual mode, the junction in phase 17, the east-west call given: its
// pedestrian head goes green for two ticks and the indicator clears on entering 3.
TEST_F(WindowTickTest, EastWestCallIsServedInManualMode) {
    click(window().activate());
    click(window().manual());
    click(window().start());
    ASSERT_TRUE(tick_until_phase(window(), 17));
    click(window().trigger_call_ew());
    EXPECT_TRUE(window().pedcall_ew().is_selected());

    struct TICK {
        std::int32_t entered;
        Colours cells;
        bool pedcall_ew;
    };
    // One entry per tick from phase 17: the phase entered, the ten cells in lamp_cells order, and
    // the indicator. The last entry goes from phase 4 to phase 15.
    const std::vector<TICK> ticks = {
        {0,
         {"black", "yellow", "black", "red", "black", "black", "red", "black", "red", "black"},
         true},
        {1, all_red, true},
        {2,
         {"red", "black", "black", "red", "yellow", "black", "red", "black", "red", "black"},
         true},
        {3,
         {"red", "black", "black", "black", "black", "green", "black", "green", "red", "black"},
         false},
        {4,
         {"red", "black", "black", "black", "yellow", "black", "black", "green", "red", "black"},
         false},
        {15, all_red, false},
    };
    for (const TICK& expected : ticks) {
        tick(window());
        EXPECT_EQ(window().system().state(), expected.entered);
        EXPECT_EQ(cell_colours(window()), expected.cells) << "entering " << expected.entered;
        EXPECT_EQ(window().pedcall_ew().is_selected(), expected.pedcall_ew)
            << "entering " << expected.entered;
        // The buttons stay the same throughout manual running: stop, the switch to auto, and both
        // call triggers.
        EXPECT_EQ(sensitive_buttons(window()), "stop auto trigger_call_ew trigger_call_ns");
    }
}

}  // namespace
