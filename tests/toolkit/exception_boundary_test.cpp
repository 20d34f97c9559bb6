#include "toolkit/exception_boundary.hpp"
#include "contract/contract.hpp"
#include "test_application.hpp"
#include "toolkit/abandoned.hpp"
#include "toolkit/application.hpp"
#include "toolkit/environment.hpp"
#include "toolkit/push_button.hpp"
#include "toolkit/timeout.hpp"
#include "toolkit/titled_window.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using toolkit::EXCEPTION_BOUNDARY;
using CHOICE = toolkit::EXCEPTION_BOUNDARY::CHOICE;

class ExceptionBoundary : public testing::Test {
  protected:
    void SetUp() override {
        EXCEPTION_BOUNDARY::set_chooser([this](const std::string& message) {
            messages.push_back(message);
            return choice;
        });
        button.select_actions().extend([this] { calls.push_back("before"); });
        button.select_actions().extend([] { throw std::runtime_error("broken"); });
        button.select_actions().extend([this] { calls.push_back("after"); });
    }
    void TearDown() override {
        EXCEPTION_BOUNDARY::set_chooser(toolkit_test::fail_on_unexpected_exception);
    }

    void press() const { static_cast<QPushButton*>(button.qt_widget())->click(); }
    const toolkit::APPLICATION& application() const { return toolkit::ENVIRONMENT().application(); }

    CHOICE choice = CHOICE::ignore;
    std::vector<std::string> messages;
    std::vector<std::string> calls;
    toolkit::PUSH_BUTTON button;
};

TEST_F(ExceptionBoundary, AThrowingSelectActionEndsItsListAndReachesTheChooser) {
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"broken"}));
    EXPECT_FALSE(application().is_destroyed());
}

TEST_F(ExceptionBoundary, IgnoreLetsTheNextEventRunAsUsual) {
    press();
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "before"}));
    EXPECT_EQ(messages.size(), 2U);
}

TEST_F(ExceptionBoundary, AViolatedContractIsNamedByItsMessage) {
    button.select_actions().wipe_out();
    button.select_actions().extend(
        [] { contract::require(false, "system_is_on", "SOME_CLASS::advance"); });
    press();
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{"SOME_CLASS::advance: precondition \"system_is_on\" violated"}));
}

TEST_F(ExceptionBoundary, AnExceptionOfAnyTypeIsCaught) {
    button.select_actions().wipe_out();
    button.select_actions().extend([] { throw 42; });
    press();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_FALSE(messages.front().empty());
}

TEST_F(ExceptionBoundary, ACloseRequestActionIsGuardedAsWell) {
    toolkit::TITLED_WINDOW window;
    window.close_request_actions().extend([] { throw std::logic_error("close failed"); });
    QCloseEvent close;
    QApplication::sendEvent(window.qt_widget(), &close);
    EXPECT_EQ(messages, (std::vector<std::string>{"close failed"}));
}

TEST_F(ExceptionBoundary, QuitEndsTheLoopAndLaunchThrowsAbandoned) {
    if (!toolkit_test::runs_alone()) {
        GTEST_SKIP() << toolkit_test::needs_own_process;
    }
    choice = CHOICE::quit;
    const auto timeout = toolkit::TIMEOUT::make_with_interval(0);
    timeout->actions().extend([] { throw std::runtime_error("tick failed"); });
    toolkit::APPLICATION& application = toolkit::ENVIRONMENT().application();
    try {
        application.launch();
        FAIL() << "launch returned normally";
    } catch (const toolkit::ABANDONED& abandoned) {
        EXPECT_NE(std::string(abandoned.what()).find("tick failed"), std::string::npos);
    }
    EXPECT_TRUE(application.is_destroyed());
    EXPECT_EQ(messages, (std::vector<std::string>{"tick failed"}));
}

// The default chooser, driven as a user would: the dialog's own buttons.
class DefaultChooser : public ExceptionBoundary {
  protected:
    void SetUp() override {
        ExceptionBoundary::SetUp();
        EXCEPTION_BOUNDARY::reset_chooser();
    }

    // Once the dialog runs its own loop, reads it and clicks the named button.
    void answer_dialog_with(const QString& answer) {
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            dialog_text = box->text().toStdString();
            for (QAbstractButton* offered : box->buttons()) {
                offered_buttons.push_back(offered->text().toStdString());
                if (offered->text() == answer) {
                    offered->click();
                }
            }
        });
    }

    std::string dialog_text;
    std::vector<std::string> offered_buttons;
};

TEST_F(DefaultChooser, NamesTheErrorAndOffersIgnoreAndQuit) {
    answer_dialog_with(QStringLiteral("Ignore"));
    press();
    EXPECT_NE(dialog_text.find("broken"), std::string::npos) << dialog_text;
    EXPECT_THAT(offered_buttons, testing::UnorderedElementsAre("Ignore", "Quit"));
    EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(application().is_destroyed());
}

TEST_F(DefaultChooser, QuitInTheDialogDestroysTheApplication) {
    if (!toolkit_test::runs_alone()) {
        GTEST_SKIP() << toolkit_test::needs_own_process;
    }
    answer_dialog_with(QStringLiteral("Quit"));
    press();
    EXPECT_TRUE(application().is_destroyed());
    EXPECT_THROW(toolkit::ENVIRONMENT().application().launch(), toolkit::ABANDONED);
}

}  // namespace
