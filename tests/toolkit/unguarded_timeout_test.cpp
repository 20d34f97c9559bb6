/*
 * Checks that a zero-interval timeout keeps running after its action throws. The first direct
 * expiry must pass the exception out, the second direct expiry must still run the action, and Qt's
 * timer must then produce at least one more run.
 */
#include "toolkit/environment.hpp"
#include "toolkit/timeout.hpp"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

TEST(UnguardedTimeout, AnActionThatThrowsLeavesTheLaterExpiriesRunning) {
    ASSERT_FALSE(toolkit::ENVIRONMENT().has_application());
    const auto timeout = toolkit::TIMEOUT::make_with_interval(0);
    int runs = 0;
    timeout->actions().extend([&runs] {
        if (++runs == 1) {
            throw std::runtime_error("the first expiry fails");
        }
    });
    EXPECT_THROW(timeout->expire(), std::runtime_error);
    timeout->expire();
    EXPECT_EQ(runs, 2);
    // This allows up to 100 event-loop passes for the zero-interval timer to fire, and stops as
    // soon as runs moves past 2.
    for (int pass = 0; pass < 100 && runs == 2; ++pass) {
        QCoreApplication::processEvents();
    }
    EXPECT_GE(runs, 3) << "no expiry came from Qt's timer";
}

}  // namespace
