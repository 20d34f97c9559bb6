// The junction controller's commands, its requests that wait for a phase and
// its refused calls.

#include "controller/system_vrax.hpp"
#include "junction_view.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using contract::KIND;
using junction_view::describe;
using junction_view::lamps;
using junction_view::lamps_in_phase;
using junction_view::MODE;
using junction_view::name_of;
using junction_view::start_in;
using junction_view::tick_to;
using junction_view::violation_of;

constexpr MODE automatic = MODE::automatic;
constexpr MODE manual = MODE::manual;
constexpr const char* all_dark = "- - - -";
constexpr const char* all_red = "r r r r";

// A manual junction that a waiting stop has left blinking in phase 15.
bool rest_in_phase_15(SYSTEM_VRAX& system) {
    start_in(system, manual);
    if (!tick_to(system, 13)) {
        return false;
    }
    system.send_stop_request();
    system.advance();
    system.advance();
    return system.is_blinking() && system.state() == 15;
}

// describe gives every field of the controller and of its four heads, so comparing the whole
// string catches any field that a new controller sets wrongly.
TEST(Junction, NewControllerIsOffWithEveryFlagFalseAndEveryLampDark) {
    const SYSTEM_VRAX system;
    EXPECT_FALSE(system.active());
    EXPECT_FALSE(system.is_in_auto_mode());
    EXPECT_FALSE(system.has_ped_call_ew());
    EXPECT_FALSE(system.has_ped_call_ns());
    EXPECT_EQ(system.currentstate(), 0);
    EXPECT_EQ(lamps(system), all_dark);
    EXPECT_EQ(describe(system),
              "on=0 running=0 state=0 ped_call_ew=0 ped_call_ns=0 auto_mode=0 manual_request=0 "
              "stop_request=0 | ew: on=0 running=0 state=0 lamps=- | ped_ew: on=0 running=0 "
              "state=0 lamps=- | ns: on=0 running=0 state=0 lamps=- | ped_ns: on=0 running=0 "
              "state=0 lamps=-");
}

// Activating only switches the heads to blinking. The lamps stay dark until a tick.
TEST(Junction, ActivateBlinksEveryHeadWithEveryLampDark) {
    SYSTEM_VRAX system;
    system.activate();
    EXPECT_TRUE(system.is_blinking());
    EXPECT_TRUE(system.traffic_light_ew().is_blinking());
    EXPECT_TRUE(system.ped_light_ew().is_blinking());
    EXPECT_TRUE(system.traffic_light_ns().is_blinking());
    EXPECT_TRUE(system.ped_light_ns().is_blinking());
    EXPECT_EQ(lamps(system), all_dark);
}

// Requests and calls made while blinking must change neither the phase nor the mode. After two
// full on/off rounds the automatic request is still waiting: manual_request stays true and auto
// mode stays false.
TEST(Junction, BlinkingTickTogglesTheBlinkLampsInStepAndKeepsPhaseCallsAndRequests) {
    SYSTEM_VRAX system;
    ASSERT_TRUE(rest_in_phase_15(system));
    system.send_auto_mode_request();
    system.trigger_ped_call_ew();
    system.trigger_ped_call_ns();
    EXPECT_EQ(lamps(system), all_dark);
    for (int round = 0; round < 2; ++round) {
        // Each tick flips the blinking lamps, so an odd number of ticks lights "y r y r" and an
        // even number darkens them. After each round the lamps are dark again.
        system.advance();
        EXPECT_EQ(lamps(system), "y r y r");
        system.advance();
        EXPECT_EQ(lamps(system), all_dark);
    }
    EXPECT_TRUE(system.is_blinking());
    EXPECT_EQ(system.state(), 15);
    EXPECT_TRUE(system.manual_request());
    EXPECT_FALSE(system.is_in_auto_mode());
    EXPECT_TRUE(system.has_ped_call_ew());
    EXPECT_TRUE(system.has_ped_call_ns());
}

// The extra advance leaves the blink lamps lit, so start has to replace them with all red in phase
// 0. The waiting automatic request is then granted by the first running tick, which moves from
// phase 0 to 1.
TEST(Junction, StartFromARestingPhaseShowsRedInPhaseZeroAndKeepsModeCallsAndRequests) {
    SYSTEM_VRAX system;
    ASSERT_TRUE(rest_in_phase_15(system));
    system.advance();
    system.send_auto_mode_request();
    system.trigger_ped_call_ns();
    system.start();
    EXPECT_TRUE(system.is_running());
    EXPECT_EQ(system.state(), 0);
    EXPECT_EQ(lamps(system), all_red);
    EXPECT_TRUE(system.manual_request());
    EXPECT_FALSE(system.is_in_auto_mode());
    EXPECT_TRUE(system.has_ped_call_ns());
    system.advance();
    EXPECT_TRUE(system.is_in_auto_mode());
    EXPECT_EQ(system.state(), 1);
}

// With no phase yet to wait for, the request is granted within the call.
TEST(AutoModeRequest, IsGrantedAtOnceOnANewControllerBeforeActivate) {
    SYSTEM_VRAX system;
    system.send_auto_mode_request();
    EXPECT_TRUE(system.is_in_auto_mode());
    EXPECT_FALSE(system.manual_request());
}

// phase is where the request is made; granting_phase is the phase whose outgoing tick grants it;
// entered is the phase that this tick enters.
struct AUTO_REQUEST_CASE {
    std::int32_t phase;
    std::int32_t granting_phase;  // -1: granted within the call
    std::int32_t entered;
};

// Lets gtest name each instance by its phase in its output.
void PrintTo(const AUTO_REQUEST_CASE& c, std::ostream* out) {
    *out << "phase " << c.phase;
}

class AutoModeRequest : public testing::TestWithParam<AUTO_REQUEST_CASE> {};

// While the request waits, every tick must show the lamps of its phase and none may grant
// automatic mode early. ASSERT_FALSE ends the loop on an early grant.
TEST_P(AutoModeRequest, IsGrantedInAPhaseBelowEightOnly) {
    const AUTO_REQUEST_CASE& c = GetParam();
    SYSTEM_VRAX system;
    start_in(system, manual);
    ASSERT_TRUE(tick_to(system, c.phase));
    system.send_auto_mode_request();
    if (c.granting_phase < 0) {
        EXPECT_TRUE(system.is_in_auto_mode());
        EXPECT_FALSE(system.manual_request());
        return;
    }
    EXPECT_FALSE(system.is_in_auto_mode());
    EXPECT_TRUE(system.manual_request());
    // Sending the request a second time checks that a duplicate stays a single waiting request and
    // does not bring the grant forward.
    system.send_auto_mode_request();
    while (system.state() != c.granting_phase) {
        system.advance();
        ASSERT_FALSE(system.is_in_auto_mode()) << "granted on entering " << system.state();
        EXPECT_EQ(lamps(system), lamps_in_phase(system.state()));
    }
    // The tick out of the granting phase grants the request. For example, case {11, 4, 5} waits
    // from phase 11 until phase 4, and the tick from 4 then enters 5 in automatic mode.
    system.advance();
    EXPECT_TRUE(system.is_in_auto_mode());
    EXPECT_FALSE(system.manual_request());
    EXPECT_EQ(system.state(), c.entered);
}

// Phases 0 to 7 are granted within the call. Phases 11 to 13 wait for the tick in phase 4, and
// phases 15 to 17 wait for the tick in phase 0.
INSTANTIATE_TEST_SUITE_P(EveryPhase, AutoModeRequest,
                         testing::Values(AUTO_REQUEST_CASE{0, -1, 0}, AUTO_REQUEST_CASE{1, -1, 0},
                                         AUTO_REQUEST_CASE{2, -1, 0}, AUTO_REQUEST_CASE{3, -1, 0},
                                         AUTO_REQUEST_CASE{4, -1, 0}, AUTO_REQUEST_CASE{5, -1, 0},
                                         AUTO_REQUEST_CASE{6, -1, 0}, AUTO_REQUEST_CASE{7, -1, 0},
                                         AUTO_REQUEST_CASE{11, 4, 5}, AUTO_REQUEST_CASE{12, 4, 5},
                                         AUTO_REQUEST_CASE{13, 4, 5}, AUTO_REQUEST_CASE{15, 0, 1},
                                         AUTO_REQUEST_CASE{16, 0, 1}, AUTO_REQUEST_CASE{17, 0, 1}));

// Phase 15 survives deactivate and activate. Ticks while blinking do not grant the request, and
// start alone does not either. Start resets the phase to 0, and the first running tick grants the
// request and enters phase 1.
TEST(AutoModeRequest, MadeWhileNotRunningInPhaseFifteenWaitsForTheFirstRunningTick) {
    SYSTEM_VRAX system;
    ASSERT_TRUE(rest_in_phase_15(system));
    system.deactivate();
    EXPECT_EQ(lamps(system), all_dark);
    EXPECT_EQ(system.state(), 15);
    system.activate();
    system.send_auto_mode_request();
    system.advance();
    system.advance();
    EXPECT_FALSE(system.is_in_auto_mode());
    system.start();
    EXPECT_FALSE(system.is_in_auto_mode());
    system.advance();
    EXPECT_TRUE(system.is_in_auto_mode());
    EXPECT_EQ(system.state(), 1);
}

// For each automatic phase, stopping automatic mode is immediate. From phase 0 in manual mode, the
// tick then enters 1 when an east–west call is pending and 11 when none is.
TEST(StopAutoMode, TakesEffectAtOnceInEveryPhaseAndTheTickInZeroThenReadsTheCall) {
    for (std::int32_t phase = 0; phase < 8; ++phase) {
        for (const bool ped_call_ew : {false, true}) {
            SCOPED_TRACE("phase " + std::to_string(phase) + " call " + std::to_string(ped_call_ew));
            SYSTEM_VRAX system;
            start_in(system, automatic);
            ASSERT_TRUE(tick_to(system, phase));
            system.stop_auto_mode();
            EXPECT_FALSE(system.is_in_auto_mode());
            ASSERT_TRUE(tick_to(system, 0));
            if (ped_call_ew) {
                system.trigger_ped_call_ew();
            }
            system.advance();
            EXPECT_EQ(system.state(), ped_call_ew ? 1 : 11);
        }
    }
}

// stop_auto_mode does not cancel a request that is already waiting. From 12, two ticks reach phase
// 4, and the tick from 4 grants the request and enters 5.
TEST(StopAutoMode, LeavesAWaitingRequestWaitingForTheTickInPhaseFour) {
    SYSTEM_VRAX system;
    start_in(system, manual);
    ASSERT_TRUE(tick_to(system, 12));
    system.send_auto_mode_request();
    system.stop_auto_mode();
    EXPECT_TRUE(system.manual_request());
    system.advance();
    system.advance();
    EXPECT_EQ(system.state(), 4);
    EXPECT_FALSE(system.is_in_auto_mode());
    system.advance();
    EXPECT_TRUE(system.is_in_auto_mode());
    EXPECT_EQ(system.state(), 5);
    EXPECT_FALSE(system.has_ped_call_ns());
}

// Where a stop asked for in each running phase leaves the junction.
struct STOP_CASE {
    MODE mode;
    std::int32_t phase;
    std::int32_t rest;
};

void PrintTo(const STOP_CASE& c, std::ostream* out) {
    *out << name_of(c.mode) << " phase " << c.phase;
}

class Stop : public testing::TestWithParam<STOP_CASE> {
  protected:
    // Running in the case's phase with both calls pending.
    void SetUp() override {
        start_in(system, GetParam().mode);
        // A failing ASSERT in SetUp keeps the test body from running. gtest builds a new fixture,
        // and so a new system, for each test and parameter.
        ASSERT_TRUE(tick_to(system, GetParam().phase));
        system.trigger_ped_call_ew();
        system.trigger_ped_call_ns();
    }

    // After a stop the lamps are dark, both calls and the stop request are cleared, and the mode
    // is kept. Every head reports state 0 whatever the controller's own phase is; active selects
    // whether the heads are on.
    void expect_at_rest(bool active) {
        EXPECT_EQ(system.active(), active);
        EXPECT_FALSE(system.running());
        EXPECT_EQ(system.state(), GetParam().rest);
        EXPECT_EQ(lamps(system), all_dark);
        EXPECT_FALSE(system.has_ped_call_ew());
        EXPECT_FALSE(system.has_ped_call_ns());
        EXPECT_FALSE(system.stop_request());
        EXPECT_EQ(system.is_in_auto_mode(), GetParam().mode == MODE::automatic);
        const std::string head_at_rest =
            active ? "on=1 running=0 state=0 lamps=-" : "on=0 running=0 state=0 lamps=-";
        EXPECT_EQ(describe(system.traffic_light_ew()), head_at_rest);
        EXPECT_EQ(describe(system.ped_light_ew()), head_at_rest);
        EXPECT_EQ(describe(system.traffic_light_ns()), head_at_rest);
        EXPECT_EQ(describe(system.ped_light_ns()), head_at_rest);
    }

    SYSTEM_VRAX system;
};

TEST_P(Stop, RequestIsCarriedOutInPhaseZeroOrFourOnlyAndLeavesTheJunctionAtRest) {
    // Only phases 0 and 4 carry out the stop inside send_stop_request. In any other phase the loop
    // runs, and EXPECT_FALSE(at_once) fails if it runs for 0 or 4.
    const bool at_once = GetParam().phase == 0 || GetParam().phase == 4;
    system.send_stop_request();
    int ticks = 0;
    // The cap of 8 ticks keeps a stop that never happens from looping forever. The check after the
    // loop demands that the stop takes at most 4 ticks.
    while (system.is_running() && ticks < 8) {
        EXPECT_FALSE(at_once);
        EXPECT_TRUE(system.stop_request());
        EXPECT_EQ(lamps(system), lamps_in_phase(system.state()));
        system.advance();
        ++ticks;
    }
    EXPECT_LE(ticks, 4);
    expect_at_rest(true);
    // Once at rest, a tick blinks the lamps but leaves the phase unchanged.
    const std::int32_t rest = system.state();
    system.advance();
    EXPECT_EQ(lamps(system), "y r y r");
    EXPECT_EQ(system.state(), rest);
}

// stop() must leave the same rest as the request-and-tick path.
TEST_P(Stop, StopRunsTheTicksUntilTheStopIsCarriedOut) {
    system.stop();
    expect_at_rest(true);
}

TEST_P(Stop, DeactivateWhileRunningStopsFirstThenSwitchesEveryHeadOff) {
    system.deactivate();
    expect_at_rest(false);
}

// In automatic mode, phases 0 and 4 rest where they are, phases 1 to 3 rest in 5, and phases 5 to
// 7 rest in 1.
INSTANTIATE_TEST_SUITE_P(Automatic, Stop,
                         testing::Values(STOP_CASE{automatic, 0, 0}, STOP_CASE{automatic, 1, 5},
                                         STOP_CASE{automatic, 2, 5}, STOP_CASE{automatic, 3, 5},
                                         STOP_CASE{automatic, 4, 4}, STOP_CASE{automatic, 5, 1},
                                         STOP_CASE{automatic, 6, 1}, STOP_CASE{automatic, 7, 1}));

// In manual mode, phases 1 to 3 and 11 to 13 rest in 15, phases 5 to 7 and 15 to 17 rest in 11,
// and phases 0 and 4 rest where they are.
INSTANTIATE_TEST_SUITE_P(Manual, Stop,
                         testing::Values(STOP_CASE{manual, 0, 0}, STOP_CASE{manual, 1, 15},
                                         STOP_CASE{manual, 2, 15}, STOP_CASE{manual, 3, 15},
                                         STOP_CASE{manual, 4, 4}, STOP_CASE{manual, 5, 11},
                                         STOP_CASE{manual, 6, 11}, STOP_CASE{manual, 7, 11},
                                         STOP_CASE{manual, 11, 15}, STOP_CASE{manual, 12, 15},
                                         STOP_CASE{manual, 13, 15}, STOP_CASE{manual, 15, 11},
                                         STOP_CASE{manual, 16, 11}, STOP_CASE{manual, 17, 11}));

// The stop does not drop a waiting automatic request: the request is granted on the way, and the
// junction rests in automatic mode.
TEST(StopRequest, WithAWaitingAutoModeRequestRestsInAutomaticMode) {
    for (const std::int32_t phase : {12, 16}) {
        SCOPED_TRACE(phase);
        SYSTEM_VRAX system;
        start_in(system, manual);
        ASSERT_TRUE(tick_to(system, phase));
        system.send_auto_mode_request();
        system.send_stop_request();
        while (system.is_running()) {
            system.advance();
        }
        EXPECT_TRUE(system.is_in_auto_mode());
        EXPECT_EQ(system.state(), phase == 12 ? 5 : 1);
    }
}

// start_in leaves the junction running in phase 0, so the stop is carried out at once and drops
// the call. With no call, the first tick after the restart enters 11 rather than 1.
TEST(StopRequest, DroppedCallsStayDroppedAfterTheNextStart) {
    SYSTEM_VRAX system;
    start_in(system, manual);
    system.trigger_ped_call_ew();
    system.send_stop_request();
    system.start();
    EXPECT_FALSE(system.has_ped_call_ew());
    system.advance();
    EXPECT_EQ(system.state(), 11);
}

// A controller that does not run has nothing to stop: the request is not
// kept, so the next run is not stopped at its first tick.
TEST(StopRequest, WhileNotRunningIsNotRecorded) {
    // Each set-up says whether it reached the state that its name gives.
    struct CASE {
        const char* name;
        // Returns whether the set-up reached the state that name gives; ASSERT_TRUE checks it
        // before the request is sent.
        std::function<bool(SYSTEM_VRAX&)> set_up;
    };
    const std::vector<CASE> cases{
        {"new", [](SYSTEM_VRAX& system) { return !system.active() && system.state() == 0; }},
        {"blinking in phase 0",
         [](SYSTEM_VRAX& system) {
             system.activate();
             return system.is_blinking() && system.state() == 0;
         }},
        {"blinking in phase 4",
         [](SYSTEM_VRAX& system) {
             start_in(system, manual);
             const bool reached = tick_to(system, 4);
             // In phase 4 the stop is carried out at once, which leaves the junction blinking in
             // 4.
             system.send_stop_request();
             return reached && system.is_blinking() && system.state() == 4;
         }},
        {"blinking in phase 15", rest_in_phase_15},
        {"off in phase 4",
         [](SYSTEM_VRAX& system) {
             start_in(system, manual);
             const bool reached = tick_to(system, 4);
             system.deactivate();
             return reached && !system.active() && system.state() == 4;
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SYSTEM_VRAX system;
        ASSERT_TRUE(c.set_up(system));
        // Matching describe text before and after the request shows that nothing is recorded, not
        // even stop_request.
        const std::string before = describe(system);
        system.send_stop_request();
        EXPECT_EQ(describe(system), before);
        if (!system.active()) {
            system.activate();
        }
        // Had the request been kept, the first running tick would stop the junction. Instead it
        // keeps running from phase 0 with no calls, into 11.
        system.start();
        system.advance();
        EXPECT_TRUE(system.is_running());
        EXPECT_EQ(system.state(), 11);
    }
}

// After deactivate the junction keeps phase 15, the waiting request and the call. A second
// deactivate must leave the describe text unchanged.
TEST(Deactivate, KeepsPhaseModeCallsAndRequestsAndChangesNothingWhenAlreadyOff) {
    SYSTEM_VRAX system;
    ASSERT_TRUE(rest_in_phase_15(system));
    system.send_auto_mode_request();
    system.trigger_ped_call_ew();
    system.advance();
    system.deactivate();
    EXPECT_FALSE(system.active());
    EXPECT_EQ(lamps(system), all_dark);
    EXPECT_EQ(system.state(), 15);
    EXPECT_TRUE(system.manual_request());
    EXPECT_TRUE(system.has_ped_call_ew());
    const std::string off = describe(system);
    system.deactivate();
    EXPECT_EQ(describe(system), off);
}

// Step 0 calls while off, step 1 while blinking and step 2 while running. Repeated calls are
// accepted, and the final tick from 0 into 1 shows that the east–west call survived activate and
// start.
TEST(PedestrianCall, IsRecordedOnceInEveryMode) {
    SYSTEM_VRAX system;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        system.trigger_ped_call_ew();
        system.trigger_ped_call_ew();
        system.trigger_ped_call_ns();
        EXPECT_TRUE(system.has_ped_call_ew());
        EXPECT_TRUE(system.has_ped_call_ns());
        if (step == 0) {
            system.activate();
        } else if (step == 1) {
            system.start();
        }
    }
    system.advance();
    EXPECT_EQ(system.state(), 1);
}

// mode is one of the three strings understood by bring_to below; tag and routine are what the
// violation must report.
struct REFUSAL_CASE {
    const char* name;
    const char* mode;
    std::function<void(SYSTEM_VRAX&)> call;
    const char* tag;
    const char* routine;
};

void PrintTo(const REFUSAL_CASE& c, std::ostream* out) {
    *out << c.name;
}

// Each mode with calls pending, a request for automatic mode waiting and a
// phase other than 0, so that a refused call has something to spoil; true
// once the junction stands there.
bool bring_to(SYSTEM_VRAX& system, const std::string& mode) {
    if (mode == "running") {
        start_in(system, manual);
        if (!tick_to(system, 12)) {
            return false;
        }
    } else {
        if (!rest_in_phase_15(system)) {
            return false;
        }
        system.advance();
        if (mode == "off") {
            system.deactivate();
        }
    }
    // The request and the calls come after the junction has reached its mode, so no set-up tick
    // grants or uses them. In phases 12 and 15 the request keeps waiting.
    system.send_auto_mode_request();
    system.trigger_ped_call_ew();
    system.trigger_ped_call_ns();
    const bool in_mode = mode == "running"    ? system.is_running()
                         : mode == "blinking" ? system.is_blinking()
                                              : !system.active();
    return in_mode && system.state() == (mode == "running" ? 12 : 15) && system.manual_request() &&
           system.has_ped_call_ew() && system.has_ped_call_ns();
}

class Refusal : public testing::TestWithParam<REFUSAL_CASE> {};

// Mirrors expect_refused in the shared signal-unit tests, using each case's own call.
TEST_P(Refusal, NamesItsTagAndChangesNothing) {
    const REFUSAL_CASE& c = GetParam();
    SYSTEM_VRAX system;
    ASSERT_TRUE(bring_to(system, c.mode));
    const std::string before = describe(system);
    const auto violation = violation_of([&] { c.call(system); });
    ASSERT_TRUE(violation.has_value());
    EXPECT_EQ(violation->kind(), KIND::precondition);
    EXPECT_EQ(violation->tag(), c.tag);
    EXPECT_EQ(violation->routine(), c.routine);
    EXPECT_EQ(describe(system), before);
}

// Capture-less lambdas that convert to the std::function field of REFUSAL_CASE.
const auto activate = [](SYSTEM_VRAX& system) { system.activate(); };
const auto start = [](SYSTEM_VRAX& system) { system.start(); };
const auto advance = [](SYSTEM_VRAX& system) { system.advance(); };
const auto stop = [](SYSTEM_VRAX& system) { system.stop(); };

// The last argument names each instance after its name field, so those names must stay valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Controller, Refusal,
    testing::Values(
        REFUSAL_CASE{"activate_blinking", "blinking", activate, "off", "SYSTEM_VRAX::activate"},
        REFUSAL_CASE{"activate_running", "running", activate, "off", "SYSTEM_VRAX::activate"},
        REFUSAL_CASE{"start_off", "off", start, "blinking", "SYSTEM_VRAX::start"},
        REFUSAL_CASE{"start_running", "running", start, "blinking", "SYSTEM_VRAX::start"},
        REFUSAL_CASE{"advance_off", "off", advance, "system_is_on", "SYSTEM_VRAX::advance"},
        REFUSAL_CASE{"stop_off", "off", stop, "in_running_mode", "SYSTEM_VRAX::stop"},
        REFUSAL_CASE{"stop_blinking", "blinking", stop, "in_running_mode", "SYSTEM_VRAX::stop"}),
    [](const testing::TestParamInfo<REFUSAL_CASE>& info) { return info.param.name; });

}  // namespace
