/*
 * Checks that a new LAMP is dark, that repeated switch_on and switch_off calls keep the state, and
 * that on() agrees with is_on().
 */
#include "controller/lamp.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Lamp, IsDarkUntilSwitchedOnAndSwitchingTwiceKeepsTheState) {
    LAMP lamp;
    EXPECT_FALSE(lamp.is_on());
    lamp.switch_on();
    lamp.switch_on();
    EXPECT_TRUE(lamp.is_on());
    EXPECT_TRUE(lamp.on());
    lamp.switch_off();
    lamp.switch_off();
    EXPECT_FALSE(lamp.is_on());
    EXPECT_FALSE(lamp.on());
}

}  // namespace
