#include "toolkit/application.hpp"
#include "contract/contract_violation.hpp"
#include "test_application.hpp"
#include "toolkit/environment.hpp"
#include "toolkit/push_button.hpp"
#include "toolkit/timeout.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QPushButton>

namespace {

using toolkit::APPLICATION;
using toolkit::ENVIRONMENT;

std::string tag_of_refused_default_create(APPLICATION& application) {
    try {
        application.default_create();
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
    EXPECT_EQ(tag_of_refused_default_create(one), "not_already_created");
    {
        APPLICATION another;
        EXPECT_EQ(tag_of_refused_default_create(another), "no_other_application");
    }
    EXPECT_EQ(&ENVIRONMENT().application(), &one);
}

TEST(Application, DestroyEndsTheLoopOnceTheEventBeingHandledReturns) {
    if (!toolkit_test::runs_alone()) {
        GTEST_SKIP() << toolkit_test::needs_own_process;
    }
    APPLICATION& application = ENVIRONMENT().application();
    std::vector<std::string> calls;
    const auto posting = toolkit::TIMEOUT::make_with_interval(0);
    posting->actions().extend([&] {
        calls.push_back("destroy");
        ENVIRONMENT().application().destroy();
    });
    posting->actions().extend([&] { calls.push_back("rest of the event"); });
    application.launch();
    EXPECT_TRUE(application.is_launched());
    EXPECT_TRUE(application.is_destroyed());
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy", "rest of the event"}));

    // Nothing reaches program code once the application is destroyed.
    posting->expire();
    toolkit::PUSH_BUTTON button;
    button.select_actions().extend([&] { calls.push_back("press"); });
    static_cast<QPushButton*>(button.qt_widget())->click();
    EXPECT_EQ(calls.size(), 2U);
    EXPECT_THROW(application.launch(), contract::CONTRACT_VIOLATION);
}

TEST(Application, DestroyBeforeLaunchMakesLaunchReturnAtOnce) {
    if (!toolkit_test::runs_alone()) {
        GTEST_SKIP() << toolkit_test::needs_own_process;
    }
    APPLICATION& application = ENVIRONMENT().application();
    application.destroy();
    application.launch();
    EXPECT_TRUE(application.is_destroyed());
}

}  // namespace
