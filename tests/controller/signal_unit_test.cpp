// The modes and contracts that every signal unit shares.

#include "controller/pedestrian_light.hpp"
#include "controller/system_vrax.hpp"
#include "controller/traffic_light.hpp"
#include "junction_view.hpp"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace {

using contract::KIND;
using junction_view::describe;
using junction_view::violation_of;

// Maps each unit type to the class name that its refused calls report as their routine, and to the
// routine that reports a refused activate. Only these three specialisations exist, so any other
// UNIT fails to compile.
template <class UNIT>
struct NAMES;

template <>
struct NAMES<TRAFFIC_LIGHT> {
    static constexpr const char* unit = "TRAFFIC_LIGHT";
    // The lights report a refused activate under ABSTRACT_SYSTEM while SYSTEM_VRAX reports it
    // under its own name, which is why activate cannot be built with routine<UNIT>.
    static constexpr const char* activate = "ABSTRACT_SYSTEM::activate";
};

template <>
struct NAMES<PEDESTRIAN_LIGHT> {
    static constexpr const char* unit = "PEDESTRIAN_LIGHT";
    static constexpr const char* activate = "ABSTRACT_SYSTEM::activate";
};

template <>
struct NAMES<SYSTEM_VRAX> {
    static constexpr const char* unit = "SYSTEM_VRAX";
    static constexpr const char* activate = "SYSTEM_VRAX::activate";
};

enum class MODE { off, blinking, running };

const char* name_of(MODE mode) {
    switch (mode) {
        case MODE::off:
            return "off";
        case MODE::blinking:
            return "blinking";
        case MODE::running:
            return "running";
    }
    // Unreachable for the three enumerators; it keeps a return value on every path if a value
    // outside the enum is passed.
    return "";
}

// Reaches each mode from a new unit by commands alone: off needs none, blinking needs activate,
// and running needs activate and then start, because start is refused unless the unit is blinking.
template <class UNIT>
void bring_to(UNIT& unit, MODE mode) {
    if (mode != MODE::off) {
        unit.activate();
    }
    if (mode == MODE::running) {
        unit.start();
    }
}

template <class UNIT>
std::string routine(const char* feature) {
    return std::string(NAMES<UNIT>::unit) + "::" + feature;
}

// ASSERT_TRUE stops the check before violation is dereferenced when no violation was raised.
// Comparing the describe text from before and after the call requires that a refused call leaves
// no partial change behind.
template <class UNIT, class CALL>
void expect_refused(UNIT& unit, CALL call, const std::string& tag, const std::string& routine) {
    const std::string before = describe(unit);
    const auto violation = violation_of(call);
    ASSERT_TRUE(violation.has_value());
    EXPECT_EQ(violation->kind(), KIND::precondition);
    EXPECT_EQ(violation->tag(), tag);
    EXPECT_EQ(violation->routine(), routine);
    EXPECT_EQ(describe(unit), before);
}

template <class UNIT>
class SignalUnit : public testing::Test {};

using UNITS = testing::Types<TRAFFIC_LIGHT, PEDESTRIAN_LIGHT, SYSTEM_VRAX>;
TYPED_TEST_SUITE(SignalUnit, UNITS);

// The second round starts with the same checks as the first, including currentstate 0, so it
// proves that deactivate returns a unit to the state of a new one.
TYPED_TEST(SignalUnit, ModesFollowTheCommandsAndTheUnitRunsAgainAfterDeactivate) {
    TypeParam unit;
    const auto expect_mode = [&](bool active, bool blinking, bool running) {
        EXPECT_EQ(unit.active(), active);
        EXPECT_EQ(unit.is_blinking(), blinking);
        EXPECT_EQ(unit.is_running(), running);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        expect_mode(false, false, false);
        EXPECT_EQ(unit.currentstate(), 0);
        unit.activate();
        expect_mode(true, true, false);
        unit.start();
        expect_mode(true, false, true);
        unit.stop();
        expect_mode(true, true, false);
        // Starting again before deactivate means that each round deactivates from running mode.
        unit.start();
        unit.deactivate();
    }
}

TYPED_TEST(SignalUnit, DeactivateIsAcceptedInEveryModeAndEndsOff) {
    for (const MODE mode : {MODE::off, MODE::blinking, MODE::running}) {
        SCOPED_TRACE(name_of(mode));
        // A fresh unit for each mode keeps one case's state out of the next.
        TypeParam unit;
        bring_to(unit, mode);
        unit.deactivate();
        EXPECT_FALSE(unit.on());
        EXPECT_FALSE(unit.running());
    }
}

TYPED_TEST(SignalUnit, ActivateIsRefusedUnlessOff) {
    for (const MODE mode : {MODE::blinking, MODE::running}) {
        SCOPED_TRACE(name_of(mode));
        TypeParam unit;
        bring_to(unit, mode);
        expect_refused(
            unit, [&] { unit.activate(); }, "off", NAMES<TypeParam>::activate);
    }
}

TYPED_TEST(SignalUnit, StartIsRefusedUnlessBlinking) {
    for (const MODE mode : {MODE::off, MODE::running}) {
        SCOPED_TRACE(name_of(mode));
        TypeParam unit;
        bring_to(unit, mode);
        expect_refused(
            unit, [&] { unit.start(); }, "blinking", routine<TypeParam>("start"));
    }
}

TYPED_TEST(SignalUnit, StopIsRefusedUnlessRunning) {
    for (const MODE mode : {MODE::off, MODE::blinking}) {
        SCOPED_TRACE(name_of(mode));
        TypeParam unit;
        bring_to(unit, mode);
        expect_refused(
            unit, [&] { unit.stop(); }, "in_running_mode", routine<TypeParam>("stop"));
    }
}

}  // namespace
