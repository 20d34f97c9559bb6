/*
 * Tests the single APPLICATION that main sets up: ENVIRONMENT hands it out, and default_create is
 * refused both a second time and for any other instance. Further cases show how destroy ends the
 * event loop. Those cases launch or destroy the process's one application, so each runs in a child
 * process under EXPECT_EXIT. There report_and_exit turns the returned string into output that is
 * matched against the expected "report: ..." text. The tag helpers turn a refused call into its
 * contract tag, or into "none" when the call was accepted.
 */
#include "toolkit/application.hpp"
#include "contract/contract_violation.hpp"
#include "test_application.hpp"
#include "toolkit/environment.hpp"
#include "toolkit/push_button.hpp"
#include "toolkit/timeout.hpp"
#include "toolkit/titled_window.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <QPushButton>

namespace {

using toolkit::APPLICATION;
using toolkit::ENVIRONMENT;
using toolkit_test::report_and_exit;

// Returns the tag of the contract violation that default_create raises, or "none" if it succeeds.
std::string tag_of_refused_default_create(APPLICATION& application) {
    try {
        application.default_create();
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        return violation.tag();
    }
    return "none";
}

std::string tag_of_refused_launch(APPLICATION& application) {
    try {
        application.launch();
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        return violation.tag();
    }
    return "none";
}

TEST(Application, TheEnvironmentGivesTheOneApplication) {
    ASSERT_TRUE(ENVIRONMENT().has_application());
    EXPECT_TRUE(ENVIRONMENT().application().is_created());
}

TEST(Application, IsSetUpOncePerProcess) {
    APPLICATION& one = ENVIRONMENT().application();
    // main has already created the shared application, so creating it again fails with
    // "not_already_created".
    EXPECT_EQ(tag_of_refused_default_create(one), "not_already_created");
    {
        // A second APPLICATION is refused even though it was never created itself, with the tag
        // "no_other_application".
        APPLICATION another;
        EXPECT_EQ(tag_of_refused_default_create(another), "no_other_application");
    }
    EXPECT_EQ(&ENVIRONMENT().application(), &one);
}

// An action destroys the application: the rest of its event still runs, then
// the loop ends, and nothing reaches program code any more.
std::string destroy_from_inside_an_action() {
    APPLICATION& application = ENVIRONMENT().application();
    std::string calls;
    // An interval of 0 lets the timeout expire as soon as the loop starts serving events.
    const auto posting = toolkit::TIMEOUT::make_with_interval(0);
    posting->actions().extend([&] {
        calls += "destroy ";
        ENVIRONMENT().application().destroy();
    });
    // This action runs after the destroying one within the same expiry, so destroy does not cut
    // the current event short.
    posting->actions().extend([&] { calls += "rest-of-the-event "; });
    application.launch();

    // With the application destroyed, neither this direct expiry nor the click below runs any
    // action. That is why the report has no second "destroy" and no "press".
    posting->expire();
    toolkit::PUSH_BUTTON button;
    button.select_actions().extend([&] { calls += "press "; });
    static_cast<QPushButton*>(button.qt_widget())->click();
    // is_launched stays 1 after destroy, and a new launch is refused with "not_already_launched".
    return calls + "launched " + std::to_string(application.is_launched()) + " destroyed " +
           std::to_string(application.is_destroyed()) + " again " +
           tag_of_refused_launch(application);
}

TEST(ApplicationLoopDeathTest, DestroyEndsTheLoopOnceTheEventBeingHandledReturns) {
    EXPECT_EXIT(report_and_exit(destroy_from_inside_an_action()), testing::ExitedWithCode(0),
                "report: destroy rest-of-the-event launched 1 destroyed 1 again "
                "not_already_launched\n");
}

std::string destroy_before_launch() {
    APPLICATION& application = ENVIRONMENT().application();
    // destroy is accepted before any launch; the following launch then returns at once instead of
    // running the loop.
    application.destroy();
    application.launch();
    return "returned, destroyed " + std::to_string(application.is_destroyed());
}

TEST(ApplicationLoopDeathTest, DestroyBeforeLaunchMakesLaunchReturnAtOnce) {
    EXPECT_EXIT(report_and_exit(destroy_before_launch()), testing::ExitedWithCode(0),
                "report: returned, destroyed 1\n");
}

// Qt by itself ends its loop when the last visible window goes; here only
// destroy does. The check comes well after the deletion, so that a quit that
// Qt posted for it would have been served first.
std::string delete_the_last_window_while_the_loop_runs() {
    APPLICATION& application = ENVIRONMENT().application();
    auto window = std::make_unique<toolkit::TITLED_WINDOW>();
    window->show();
    std::string calls;
    const auto deleting = toolkit::TIMEOUT::make_with_interval(0);
    deleting->actions().extend([&] {
        calls += "window-deleted ";
        window.reset();
        // A zero-interval timeout may expire again. Emptying its list keeps a later expiry from
        // recording or resetting a second time.
        deleting->actions().wipe_out();
    });
    const auto checking = toolkit::TIMEOUT::make_with_interval(100);
    checking->actions().extend([&] {
        calls += "loop-still-runs ";
        // Only this destroy ends the loop, so launch returns with exactly both entries recorded.
        application.destroy();
    });
    application.launch();
    return calls;
}

TEST(ApplicationLoopDeathTest, TheLastWindowGoingAwayDoesNotEndTheLoop) {
    EXPECT_EXIT(report_and_exit(delete_the_last_window_while_the_loop_runs()),
                testing::ExitedWithCode(0), "report: window-deleted loop-still-runs \n");
}

}  // namespace
