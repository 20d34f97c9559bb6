/*
 * Clicks the window's buttons and advances its tick, then checks what each handler leaves behind.
 * The checks cover controller state, the sensitive buttons, the mode line, the call indicators and
 * the cells. Cases include a stop that acts at once in phase 4 or waits for it, an Auto switch
 * that waits for the tick in phase 4, and an Activate made while manual mode is resting. They also
 * cover pedestrian calls and clicks on insensitive buttons. A death test checks what a close
 * request leaves of a ticking window.
 */
#include "toolkit/application.hpp"
#include "toolkit/default_create.hpp"
#include "toolkit/environment.hpp"
#include "window_probe.hpp"
#include "window_test.hpp"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using WindowHandlersTest = WindowTest;

TEST_F(WindowHandlersTest, ActivateLeavesTheCellsUntilTheFirstTick) {
    click(window().activate());
    EXPECT_TRUE(window().system().is_blinking());
    EXPECT_TRUE(window().system().is_in_auto_mode());
    // Activate changes the controller but does not repaint: the cells keep their default
    // background until the first tick paints them black.
    EXPECT_EQ(cell_colours(window()), std::vector<std::string>(10, "default"));
    tick(window());
    EXPECT_EQ(cell_colours(window()), std::vector<std::string>(10, "black"));
}

TEST_F(WindowHandlersTest, StopInAnAllRedPhaseStopsAtOnceAndDropsTheCalls) {
    click(window().activate());
    click(window().manual());
    click(window().start());
    // ASSERT stops the test if phase 4 is never reached, because everything below depends on the
    // stop happening there.
    ASSERT_TRUE(tick_until_phase(window(), 4));
    click(window().trigger_call_ew());
    click(window().trigger_call_ns());

    // Stopping in phase 4 takes effect at once: the state stays 4, blinking starts and both calls
    // are dropped.
    click(window().stop());

    EXPECT_TRUE(window().system().is_blinking());
    EXPECT_EQ(window().system().state(), 4);
    EXPECT_EQ(sensitive_buttons(window()), "start deactivate auto");
    EXPECT_FALSE(window().pedcall_ew().is_selected());
    EXPECT_FALSE(window().pedcall_ns().is_selected());
}

TEST_F(WindowHandlersTest, StopInAnotherPhaseWaitsForPhaseFourAndRepeatsNothing) {
    click(window().activate());
    click(window().start());
    tick(window());
    // Stopping in phase 1 only records the request. The run continues, and a second Stop adds
    // nothing.
    click(window().stop());
    EXPECT_TRUE(window().system().is_running());
    EXPECT_EQ(sensitive_buttons(window()), "stop manual");
    click(window().stop());
    EXPECT_TRUE(window().system().is_running());

    ASSERT_TRUE(tick_until_phase(window(), 4));
    EXPECT_TRUE(window().system().is_running());
    // The tick taken in phase 4 carries out the stop, leaving the controller blinking in state 5.
    tick(window());

    EXPECT_TRUE(window().system().is_blinking());
    EXPECT_EQ(window().system().state(), 5);
    EXPECT_EQ(sensitive_buttons(window()), "start deactivate manual");
}

TEST_F(WindowHandlersTest, AutoInAManualPhaseWaitsUntilTheTickInPhaseFour) {
    click(window().activate());
    click(window().manual());
    click(window().start());
    tick(window());
    // In manual mode, one tick after Start rests in phase 11.
    ASSERT_EQ(window().system().state(), 11);

    click(window().auto_());
    // The second Auto click must not queue a second switch.
    click(window().auto_());

    // Three ticks pass from 11 to 4 with manual still shown. The switch happens only on the tick
    // taken in phase 4.
    for (int phase_tick = 0; phase_tick < 3; ++phase_tick) {
        EXPECT_FALSE(window().system().is_in_auto_mode());
        EXPECT_EQ(mode_line(window()), "(Current Mode: Manual)");
        EXPECT_EQ(sensitive_buttons(window()), "stop auto trigger_call_ew trigger_call_ns");
        tick(window());
    }
    ASSERT_EQ(window().system().state(), 4);
    tick(window());
    EXPECT_EQ(window().system().state(), 5);
    EXPECT_EQ(mode_line(window()), "(Current Mode: Auto)");
    EXPECT_EQ(sensitive_buttons(window()), "stop manual");
}

// A stop that had to wait leaves a manual junction resting in phase 11 or 15,
// where the request made by a later Activate has to wait for the running tick.
TEST_F(WindowHandlersTest, ActivateInAManualRestingPhaseLeavesTheRequestWaiting) {
    click(window().activate());
    click(window().manual());
    click(window().start());
    tick(window());
    click(window().stop());
    // A stop that waited in manual mode ends blinking in resting phase 15.
    ASSERT_TRUE(tick_until_phase(window(), 15));
    ASSERT_TRUE(window().system().is_blinking());
    click(window().deactivate());

    // The Auto request made by Activate stays pending: the label still says Manual and Auto
    // remains offered. The next Start and tick apply it and restart at phase 1.
    click(window().activate());

    EXPECT_FALSE(window().system().is_in_auto_mode());
    EXPECT_EQ(mode_line(window()), "(Current Mode: Manual)");
    EXPECT_EQ(sensitive_buttons(window()), "start deactivate auto");
    click(window().start());
    tick(window());
    EXPECT_EQ(mode_line(window()), "(Current Mode: Auto)");
    EXPECT_EQ(window().system().state(), 1);
}

TEST_F(WindowHandlersTest, ManualWhileRunningOffersThePedestrianCallsAtOnce) {
    click(window().activate());
    click(window().start());
    ASSERT_TRUE(tick_until_phase(window(), 6));
    // In phase 6 the switch to manual takes effect immediately, and the call buttons are offered
    // straight away.
    click(window().manual());
    EXPECT_EQ(mode_line(window()), "(Current Mode: Manual)");
    EXPECT_EQ(sensitive_buttons(window()), "stop auto trigger_call_ew trigger_call_ns");
}

TEST_F(WindowHandlersTest, EachPedestrianCallMarksItsOwnIndicatorOnce) {
    click(window().activate());
    click(window().manual());
    click(window().start());

    click(window().trigger_call_ew());
    EXPECT_TRUE(window().system().has_ped_call_ew());
    EXPECT_TRUE(window().pedcall_ew().is_selected());
    EXPECT_FALSE(window().pedcall_ns().is_selected());
    // A repeated call keeps its indicator set and does not toggle it off.
    click(window().trigger_call_ew());
    EXPECT_TRUE(window().pedcall_ew().is_selected());

    click(window().trigger_call_ns());
    EXPECT_TRUE(window().system().has_ped_call_ns());
    EXPECT_TRUE(window().pedcall_ns().is_selected());
    // The indicators show a call; a click on one is no way to clear it.
    click(window().pedcall_ew());
    EXPECT_TRUE(window().pedcall_ew().is_selected());
}

TEST_F(WindowHandlersTest, InsensitiveButtonsGiveNoCommand) {
    // On a fresh window only Activate is sensitive, so these clicks must leave the controller
    // inactive and free of calls.
    click(window().start());
    click(window().stop());
    click(window().deactivate());
    click(window().trigger_call_ew());
    EXPECT_FALSE(window().system().active());
    EXPECT_FALSE(window().system().has_ped_call_ew());
    EXPECT_EQ(sensitive_buttons(window()), "activate");
}

// Reports what a close request leaves of a ticking window, then ends the
// process: a destroyed application runs no further handler.
[[noreturn]] void close_ticking_window() {
    // Activate starts blinking, so the tick has actions to run when the window closes.
    const std::unique_ptr<MAIN_WINDOW> window = toolkit::default_create<MAIN_WINDOW>();
    click(window->activate());
    window->show();
    request_close(*window);
    std::cerr << "window destroyed: " << window->is_destroyed()
              << ", displayed: " << window->is_displayed()
              << ", application destroyed: " << toolkit::ENVIRONMENT().application().is_destroyed()
              << ", controller blinking: " << window->system().is_blinking()
              << ", tick actions: " << window->timer().actions().count() << std::endl;
    // _Exit skips destructors and atexit handlers, so the child process ends without touching the
    // destroyed window or application again.
    std::_Exit(0);
}

// Nothing stops the controller or the tick before the program ends.
TEST(WindowCloseDeathTest, CloseRequestDestroysTheWindowAndThenTheApplication) {
    // EXPECT_EXIT runs the function in a child process and matches its standard error against this
    // text. The controller is still blinking and the timer still holds three actions.
    EXPECT_EXIT(close_ticking_window(), ::testing::ExitedWithCode(0),
                "window destroyed: 1, displayed: 0, application destroyed: 1, "
                "controller blinking: 1, tick actions: 3");
}

}  // namespace
