// The behaviour of the two signal heads, each against its own phase table.

#include "controller/pedestrian_light.hpp"
#include "controller/traffic_light.hpp"
#include "junction_view.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using contract::KIND;
using junction_view::describe;
using junction_view::lamps;
using junction_view::violation_of;

// For each head type: the name used in violation routines, the lamp string for each state, the
// lamp that blink toggles, and the colour letters that light_is_on recognises.
template <class HEAD>
struct HEAD_TABLE;

template <>
struct HEAD_TABLE<TRAFFIC_LIGHT> {
    static constexpr const char* name = "TRAFFIC_LIGHT";
    static constexpr std::array<const char*, 4> phases{"r", "ry", "g", "y"};
    static constexpr const char* blink_lamp = "y";
    static constexpr std::string_view colours = "ryg";
};

template <>
struct HEAD_TABLE<PEDESTRIAN_LIGHT> {
    static constexpr const char* name = "PEDESTRIAN_LIGHT";
    static constexpr std::array<const char*, 2> phases{"r", "g"};
    static constexpr const char* blink_lamp = "r";
    static constexpr std::string_view colours = "rg";
};

// Activates and starts the head, then advances it phase times. This leaves its state equal to
// phase for any phase below the table length.
template <class HEAD>
void run_in(HEAD& head, std::int32_t phase) {
    head.activate();
    head.start();
    for (std::int32_t step = 0; step < phase; ++step) {
        head.advance();
    }
}

// Each typed test runs once for TRAFFIC_LIGHT and once for PEDESTRIAN_LIGHT.
template <class HEAD>
class SignalHead : public testing::Test {
  protected:
    using TABLE = HEAD_TABLE<HEAD>;
    // The table length used for wrapping: 4 for the traffic head, 2 for the pedestrian head.
    static constexpr auto phase_count = static_cast<std::int32_t>(TABLE::phases.size());

    HEAD head;
};

using HEADS = testing::Types<TRAFFIC_LIGHT, PEDESTRIAN_LIGHT>;
TYPED_TEST_SUITE(SignalHead, HEADS);

TYPED_TEST(SignalHead, NewHeadIsOffAndDark) {
    EXPECT_EQ(describe(this->head), "on=0 running=0 state=0 lamps=-");
}

// After activate the head is dark, and blink toggles it: the blink lamp is lit after odd calls and
// dark after even ones.
TYPED_TEST(SignalHead, BlinkTogglesOnlyItsBlinkLampWhileBlinking) {
    this->head.activate();
    EXPECT_EQ(lamps(this->head), "-");
    for (int round = 0; round < 2; ++round) {
        this->head.blink();
        EXPECT_EQ(lamps(this->head), TestFixture::TABLE::blink_lamp);
        this->head.blink();
        EXPECT_EQ(lamps(this->head), "-");
    }
}

// From 0 to 3 blinks, which leave the blink lamp dark or lit, start always leaves red alone lit in
// state 0.
TYPED_TEST(SignalHead, StartShowsRedAloneAfterAnyNumberOfBlinks) {
    for (int blinks = 0; blinks < 4; ++blinks) {
        SCOPED_TRACE(blinks);
        TypeParam head;
        head.activate();
        for (int blink = 0; blink < blinks; ++blink) {
            head.blink();
        }
        head.start();
        EXPECT_EQ(describe(head), "on=1 running=1 state=0 lamps=r");
    }
}

// Two full rounds of the table. For example, at traffic step 5 the phase is 5 % 4 = 1 with lamps
// "ry". state() and currentstate() must agree at every step.
TYPED_TEST(SignalHead, AdvanceStepsThroughThePhaseTableAndWrapsToRed) {
    run_in(this->head, 0);
    for (std::int32_t step = 1; step <= 2 * this->phase_count; ++step) {
        this->head.advance();
        const std::int32_t phase = step % this->phase_count;
        EXPECT_EQ(this->head.state(), phase);
        EXPECT_EQ(this->head.currentstate(), phase);
        EXPECT_EQ(lamps(this->head), TestFixture::TABLE::phases[static_cast<std::size_t>(phase)]);
    }
}

// From every phase, both calls end in state 0 with the head dark. stop keeps the head on;
// deactivate turns it off.
TYPED_TEST(SignalHead, StopAndDeactivateRunOutToRedThenGoDarkFromEveryPhase) {
    for (std::int32_t phase = 0; phase < this->phase_count; ++phase) {
        for (const bool deactivate : {false, true}) {
            SCOPED_TRACE(std::string(deactivate ? "deactivate" : "stop") + " in phase " +
                         std::to_string(phase));
            TypeParam head;
            run_in(head, phase);
            if (deactivate) {
                head.deactivate();
            } else {
                head.stop();
            }
            EXPECT_EQ(describe(head), deactivate ? "on=0 running=0 state=0 lamps=-"
                                                 : "on=1 running=0 state=0 lamps=-");
        }
    }
}

TYPED_TEST(SignalHead, DeactivateWhileBlinkingDarkensTheLitBlinkLamp) {
    this->head.activate();
    this->head.blink();
    this->head.deactivate();
    EXPECT_EQ(describe(this->head), "on=0 running=0 state=0 lamps=-");
}

// blink lights nothing while the head is off, and leaves the whole description unchanged while it
// runs.
TYPED_TEST(SignalHead, BlinkSwitchesNoLampWhileOffOrRunning) {
    this->head.blink();
    EXPECT_EQ(describe(this->head), "on=0 running=0 state=0 lamps=-");
    run_in(this->head, 1);
    const std::string running = describe(this->head);
    this->head.blink();
    EXPECT_EQ(describe(this->head), running);
}

// light_is_on must be true only for a letter that is both in the head's colour set and lit now;
// for a pedestrian head, 'y' is always false. This is checked while dark, after one blink, and in
// each running phase.
TYPED_TEST(SignalHead, LightIsOnAnswersItsOwnColoursAndFalseForEveryOtherCharacter) {
    const auto expect_answers = [this] {
        const std::string lit = lamps(this->head);
        // Covers every char value, including negative ones and NUL.
        for (int code = -128; code < 128; ++code) {
            const char colour = static_cast<char>(code);
            const bool expected =
                TestFixture::TABLE::colours.find(colour) != std::string_view::npos &&
                lit.find(colour) != std::string::npos;
            EXPECT_EQ(this->head.light_is_on(colour), expected) << "character " << code;
        }
    };
    expect_answers();
    this->head.activate();
    this->head.blink();
    expect_answers();
    this->head.start();
    for (std::int32_t phase = 0; phase < this->phase_count; ++phase) {
        SCOPED_TRACE(phase);
        expect_answers();
        this->head.advance();
    }
}

// Both an off head and a blinking head must refuse advance with a precondition violation tagged
// in_running_mode and naming the routine, e.g. "TRAFFIC_LIGHT::advance".
TYPED_TEST(SignalHead, AdvanceIsRefusedUnlessRunning) {
    const std::string routine = std::string(TestFixture::TABLE::name) + "::advance";
    for (const bool blinking : {false, true}) {
        SCOPED_TRACE(blinking ? "blinking" : "off");
        TypeParam head;
        if (blinking) {
            head.activate();
            head.blink();
        }
        // The refused call must leave the head's whole described state unchanged.
        const std::string before = describe(head);
        const auto violation = violation_of([&] { head.advance(); });
        ASSERT_TRUE(violation.has_value());
        EXPECT_EQ(violation->kind(), KIND::precondition);
        EXPECT_EQ(violation->tag(), "in_running_mode");
        EXPECT_EQ(violation->routine(), routine);
        EXPECT_EQ(describe(head), before);
    }
}

}  // namespace
