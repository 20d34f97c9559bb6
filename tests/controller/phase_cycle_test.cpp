// One tick of the running junction: the heads it switches, the phase it
// enters, the calls it serves.

#include "controller/system_vrax.hpp"
#include "junction_view.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using junction_view::lamps;
using junction_view::lamps_in_phase;
using junction_view::MODE;
using junction_view::name_of;
using junction_view::start_in;
using junction_view::tick_to;

// One tick case gives the mode and the phase to reach, the pedestrian calls set before the tick,
// the phase expected after one advance, and the lamps then in the order EW, pedestrian EW, NS,
// pedestrian NS.
struct TICK_CASE {
    MODE mode;
    std::int32_t phase;
    bool ped_call_ew;
    bool ped_call_ns;
    std::int32_t next;
    const char* lamps_after;
};

// googletest prints this for a failing parameter, with the two calls as digits, e.g. "manual phase
// 4 calls 01".
void PrintTo(const TICK_CASE& c, std::ostream* out) {
    *out << name_of(c.mode) << " phase " << c.phase << " calls " << c.ped_call_ew << c.ped_call_ns;
}

class Tick : public testing::TestWithParam<TICK_CASE> {};

TEST_P(Tick, SwitchesTheHeadsOfItsPhaseAndEntersTheNextPhase) {
    const TICK_CASE& c = GetParam();
    SYSTEM_VRAX system;
    start_in(system, c.mode);
    // In manual mode, tick_to gives the EW call on the way to phases 1 to 3 and the NS call on the
    // way to 5 to 7. That is why the manual rows for phases 1 and 2 carry an EW call and those for
    // 5 and 6 an NS call: the call is still pending when the phase is reached.
    ASSERT_TRUE(tick_to(system, c.phase));
    if (c.ped_call_ew) {
        system.trigger_ped_call_ew();
    }
    if (c.ped_call_ns) {
        system.trigger_ped_call_ns();
    }
    // Ensures the row's calls are exactly the ones pending, including any that tick_to left
    // behind.
    ASSERT_EQ(system.ped_call_ew(), c.ped_call_ew);
    ASSERT_EQ(system.ped_call_ns(), c.ped_call_ns);
    // Checks the starting lamps against the shared phase table, so a mistaken row fails before the
    // tick rather than after it.
    ASSERT_EQ(lamps(system), lamps_in_phase(c.phase));
    system.advance();
    EXPECT_EQ(system.state(), c.next);
    EXPECT_EQ(lamps(system), c.lamps_after);
    // Checking both the row's literal and the table lookup keeps the rows and junction_lamps in
    // agreement.
    EXPECT_EQ(lamps(system), lamps_in_phase(c.next));
    EXPECT_TRUE(system.is_running());
}

constexpr MODE automatic = MODE::automatic;
constexpr MODE manual = MODE::manual;

// In automatic mode the phases run 0 to 7 and wrap to 0. Calls made in phases 0 and 4 do not
// change the next phase.
INSTANTIATE_TEST_SUITE_P(Automatic, Tick,
                         testing::Values(TICK_CASE{automatic, 0, false, false, 1, "r r ry r"},
                                         TICK_CASE{automatic, 1, false, false, 2, "r g g r"},
                                         TICK_CASE{automatic, 2, false, false, 3, "r g y r"},
                                         TICK_CASE{automatic, 3, false, false, 4, "r r r r"},
                                         TICK_CASE{automatic, 4, false, false, 5, "ry r r r"},
                                         TICK_CASE{automatic, 5, false, false, 6, "g r r g"},
                                         TICK_CASE{automatic, 6, false, false, 7, "y r r g"},
                                         TICK_CASE{automatic, 7, false, false, 0, "r r r r"},
                                         TICK_CASE{automatic, 0, true, true, 1, "r r ry r"},
                                         TICK_CASE{automatic, 4, true, true, 5, "ry r r r"}));

// In manual mode, phase 0 leads to 1 only with an EW call and otherwise to 11. Phase 4 leads to 5
// only with an NS call and otherwise to 15. The side loops 11 to 13 and 15 to 17 rejoin at 4 and
// 0. Phases 1 and 11 show the same lamps; the difference appears only in the pedestrian head at
// phase 2 versus 12.
INSTANTIATE_TEST_SUITE_P(Manual, Tick,
                         testing::Values(TICK_CASE{manual, 0, false, false, 11, "r r ry r"},
                                         TICK_CASE{manual, 0, true, false, 1, "r r ry r"},
                                         TICK_CASE{manual, 0, false, true, 11, "r r ry r"},
                                         TICK_CASE{manual, 1, true, false, 2, "r g g r"},
                                         TICK_CASE{manual, 2, true, false, 3, "r g y r"},
                                         TICK_CASE{manual, 3, false, false, 4, "r r r r"},
                                         TICK_CASE{manual, 4, false, false, 15, "ry r r r"},
                                         TICK_CASE{manual, 4, false, true, 5, "ry r r r"},
                                         TICK_CASE{manual, 4, true, false, 15, "ry r r r"},
                                         TICK_CASE{manual, 5, false, true, 6, "g r r g"},
                                         TICK_CASE{manual, 6, false, true, 7, "y r r g"},
                                         TICK_CASE{manual, 7, false, false, 0, "r r r r"},
                                         TICK_CASE{manual, 11, false, false, 12, "r r g r"},
                                         TICK_CASE{manual, 12, false, false, 13, "r r y r"},
                                         TICK_CASE{manual, 13, false, false, 4, "r r r r"},
                                         TICK_CASE{manual, 15, false, false, 16, "g r r r"},
                                         TICK_CASE{manual, 16, false, false, 17, "y r r r"},
                                         TICK_CASE{manual, 17, false, false, 0, "r r r r"}));

// Calls are given at phase 0 right after start. phases lists the start phase and the phase after
// each of the eight ticks.
struct CYCLE_CASE {
    const char* name;
    MODE mode;
    bool ped_call_ew;
    bool ped_call_ns;
    std::vector<std::int32_t> phases;
};

void PrintTo(const CYCLE_CASE& c, std::ostream* out) {
    *out << c.name;
}

class Cycle : public testing::TestWithParam<CYCLE_CASE> {};

// Every case returns to phase 0 after exactly eight ticks.
TEST_P(Cycle, TakesEightTicksThroughItsPhases) {
    const CYCLE_CASE& c = GetParam();
    SYSTEM_VRAX system;
    start_in(system, c.mode);
    if (c.ped_call_ew) {
        system.trigger_ped_call_ew();
    }
    if (c.ped_call_ns) {
        system.trigger_ped_call_ns();
    }
    std::vector<std::int32_t> phases{system.state()};
    // For each of the four heads, indexed in lamps order, this counts how many of the eight
    // post-tick states show each lamp string.
    std::array<std::map<std::string, int>, 4> ticks_shown;
    for (int tick = 0; tick < 8; ++tick) {
        system.advance();
        phases.push_back(system.state());
        ++ticks_shown[0][lamps(system.traffic_light_ew())];
        ++ticks_shown[1][lamps(system.ped_light_ew())];
        ++ticks_shown[2][lamps(system.traffic_light_ns())];
        ++ticks_shown[3][lamps(system.ped_light_ns())];
    }
    EXPECT_EQ(phases, c.phases);
    // Each vehicle head is red for five ticks and shows ry, g and y for one tick each. For
    // example, EW in automatic mode after the ticks: phases 1 to 4 red, 5 ry, 6 g, 7 y, 0 red,
    // giving r:5.
    const std::map<std::string, int> vehicle{{"r", 5}, {"ry", 1}, {"g", 1}, {"y", 1}};
    // A served pedestrian head is green for its two phases (2 and 3 for EW, 6 and 7 for NS) and
    // red for the other six ticks. An unserved head is red for all eight.
    const auto pedestrian = [](bool green) {
        return green ? std::map<std::string, int>{{"r", 6}, {"g", 2}}
                     : std::map<std::string, int>{{"r", 8}};
    };
    const bool automatic_mode = c.mode == MODE::automatic;
    EXPECT_EQ(ticks_shown[0], vehicle);
    // Automatic mode serves both pedestrian phases without any call.
    EXPECT_EQ(ticks_shown[1], pedestrian(automatic_mode || c.ped_call_ew));
    EXPECT_EQ(ticks_shown[2], vehicle);
    EXPECT_EQ(ticks_shown[3], pedestrian(automatic_mode || c.ped_call_ns));
    // After a full cycle, every call given at the start has been served and cleared.
    EXPECT_FALSE(system.has_ped_call_ew());
    EXPECT_FALSE(system.has_ped_call_ns());
}

// Cases are named by their name field, so failures show names such as manual_call_ns.
INSTANTIATE_TEST_SUITE_P(
    Junction, Cycle,
    testing::Values(
        CYCLE_CASE{"automatic", automatic, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 0}},
        CYCLE_CASE{"automatic_with_calls", automatic, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 0}},
        CYCLE_CASE{"manual_no_call", manual, false, false, {0, 11, 12, 13, 4, 15, 16, 17, 0}},
        CYCLE_CASE{"manual_call_ew", manual, true, false, {0, 1, 2, 3, 4, 15, 16, 17, 0}},
        CYCLE_CASE{"manual_call_ns", manual, false, true, {0, 11, 12, 13, 4, 5, 6, 7, 0}},
        CYCLE_CASE{"manual_both_calls", manual, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 0}}),
    [](const testing::TestParamInfo<CYCLE_CASE>& info) { return info.param.name; });

// A call stays pending until the last phase of its green is entered. The EW call holds in phases 1
// and 2 and is cleared on entering 3. The NS call holds in phases 1 to 6 and is cleared on
// entering 7.
TEST(PedestrianCall, IsClearedOnEnteringTheLastPhaseOfItsGreenInBothModes) {
    for (const MODE mode : {MODE::automatic, MODE::manual}) {
        SCOPED_TRACE(name_of(mode));
        SYSTEM_VRAX system;
        start_in(system, mode);
        system.trigger_ped_call_ew();
        system.trigger_ped_call_ns();
        for (int tick = 0; tick < 8; ++tick) {
            system.advance();
            const std::int32_t phase = system.state();
            EXPECT_EQ(system.has_ped_call_ew(), phase > 0 && phase < 3) << phase;
            EXPECT_EQ(system.has_ped_call_ns(), phase > 0 && phase < 7) << phase;
        }
    }
}

// A call made in phase 2 is cleared on entering 3, so the next manual cycle goes from 0 to 11. A
// call made in phase 3 comes after that clearing, stays pending through 4 and 15 to 17, and sends
// the next cycle from 0 to 1.
TEST(PedestrianCall, MadeDuringItsGreenIsServedByItButMadeInPhaseThreeWaitsForTheNextCycle) {
    SYSTEM_VRAX system;
    start_in(system, MODE::manual);
    ASSERT_TRUE(tick_to(system, 2));
    system.trigger_ped_call_ew();
    system.advance();
    EXPECT_FALSE(system.has_ped_call_ew());
    // tick_to gives no call when the target is 0, so the path from 3 is 4, 15, 16, 17, 0.
    ASSERT_TRUE(tick_to(system, 0));
    system.advance();
    EXPECT_EQ(system.state(), 11);

    ASSERT_TRUE(tick_to(system, 3));
    system.trigger_ped_call_ew();
    ASSERT_TRUE(tick_to(system, 0));
    EXPECT_TRUE(system.has_ped_call_ew());
    system.advance();
    EXPECT_EQ(system.state(), 1);
}

// An EW call given in phase 17 is kept across the wrap to 0 and takes the EW path. With no NS
// call, phase 4 then leads to 15.
TEST(PedestrianCall, FromPhaseSeventeenLeadsThroughTheEastWestPedestrianPhase) {
    struct STEP {
        std::int32_t phase;
        const char* lamps;
        bool ped_call_ew;
    };
    const std::vector<STEP> steps{{0, "r r r r", true},  {1, "r r ry r", true},
                                  {2, "r g g r", true},  {3, "r g y r", false},
                                  {4, "r r r r", false}, {15, "ry r r r", false}};
    SYSTEM_VRAX system;
    start_in(system, MODE::manual);
    // With 17 as the target, tick_to gives no calls, so the junction reaches 17 through the
    // uncalled side phases.
    ASSERT_TRUE(tick_to(system, 17));
    system.trigger_ped_call_ew();
    for (const STEP& step : steps) {
        system.advance();
        EXPECT_EQ(system.state(), step.phase);
        EXPECT_EQ(lamps(system), step.lamps) << step.phase;
        EXPECT_EQ(system.has_ped_call_ew(), step.ped_call_ew) << step.phase;
    }
}

}  // namespace
