/*
 * Tests TIMEOUT, which has an interval and a list of actions that each expiry runs in list order.
 * Most tests call expire directly instead of waiting for the timer. They check that an expiry
 * arriving while actions run, including one from the exception boundary's chooser, is dropped
 * rather than queued. One test lets the Qt timer reach expire through the event loop. TearDown
 * puts back fail_on_unexpected_exception, so a chooser that captures the fixture does not outlive
 * it.
 */
#include "toolkit/timeout.hpp"
#include "contract/contract_violation.hpp"
#include "test_application.hpp"
#include "toolkit/exception_boundary.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

using toolkit::EXCEPTION_BOUNDARY;
using toolkit::TIMEOUT;
using toolkit_test::boundary;

class Timeout : public testing::Test {
  protected:
    void TearDown() override { boundary().set_chooser(toolkit_test::fail_on_unexpected_exception); }

    std::unique_ptr<TIMEOUT> timeout = TIMEOUT::make_with_interval(1000);
    std::vector<std::string> calls;
};

TEST_F(Timeout, ExistsWithItsIntervalAndNoActions) {
    EXPECT_EQ(timeout->interval(), 1000);
    EXPECT_TRUE(timeout->actions().is_empty());
    const TIMEOUT& readable = *timeout;
    EXPECT_EQ(readable.actions().count(), 0);
    // Expiring with no actions must simply return.
    timeout->expire();
}

TEST_F(Timeout, EachExpiryRunsTheActionsInListOrder) {
    timeout->actions().extend([this] { calls.push_back("update_display"); });
    timeout->actions().extend([this] { calls.push_back("advance"); });
    timeout->expire();
    timeout->expire();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"update_display", "advance", "update_display", "advance"}));
}

TEST_F(Timeout, AnExpiryDuringItsOwnActionsIsDroppedNotQueued) {
    timeout->actions().extend([this] {
        calls.push_back("tick");
        timeout->expire();
    });
    // The inner expire is dropped, giving one tick; the outer expire after it runs again, giving
    // two, so the guard is cleared once a run ends.
    timeout->expire();
    EXPECT_EQ(calls, (std::vector<std::string>{"tick"}));
    timeout->expire();
    EXPECT_EQ(calls.size(), 2U);
}

// The chooser of the default boundary is a modal dialog with a loop of its own,
// in which the timer goes on expiring.
TEST_F(Timeout, AnExpiryWhileTheChooserOfAThrowingActionIsOpenIsDropped) {
    timeout->actions().extend([this] { calls.push_back("tick"); });
    timeout->actions().extend([] { throw std::runtime_error("advance failed"); });
    timeout->actions().extend([this] { calls.push_back("never"); });
    boundary().set_chooser([this](const std::string& message) {
        calls.push_back("chooser: " + message);
        timeout->expire();
        return EXCEPTION_BOUNDARY::CHOICE::ignore;
    });
    // The throw in the second action goes to the chooser, whose expire is dropped. The third
    // action never runs, and the next expiry again gives a tick and a chooser call, four entries
    // in all.
    timeout->expire();
    EXPECT_EQ(calls, (std::vector<std::string>{"tick", "chooser: advance failed"}));
    timeout->expire();
    EXPECT_EQ(calls.size(), 4U);
}

TEST_F(Timeout, TheQtTimerExpiresThroughTheEventLoop) {
    // An interval of 0 lets the timer fire on an early pass; up to 100 passes are allowed before
    // giving up.
    const auto immediate = TIMEOUT::make_with_interval(0);
    int ticks = 0;
    immediate->actions().extend([&ticks] { ++ticks; });
    for (int pass = 0; pass < 100 && ticks == 0; ++pass) {
        QCoreApplication::processEvents();
    }
    EXPECT_GT(ticks, 0);
}

TEST(TimeoutCreation, ANegativeIntervalIsRefused) {
    try {
        // The returned pointer is discarded, since only the throw is being checked.
        static_cast<void>(TIMEOUT::make_with_interval(-1));
        FAIL() << "a negative interval was accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "interval_not_negative");
    }
}

}  // namespace
