/*
 * Tests the application's EXCEPTION_BOUNDARY, which catches any exception escaping an action that
 * Qt runs. It passes the message to a chooser and acts on the returned choice: ignore lets later
 * events run, while quit destroys the application, after which launch throws ABANDONED. The
 * fixture installs a chooser that records each message and answers with the choice field. It also
 * gives a button three select actions with a throwing one in the middle. Quitting cases run in a
 * child process, since quitting ends the process's one application. The DefaultChooser cases drive
 * the real dialog by clicking its buttons.
 */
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

using CHOICE = toolkit::EXCEPTION_BOUNDARY::CHOICE;
using toolkit_test::boundary;
using toolkit_test::report_and_exit;

class ExceptionBoundary : public testing::Test {
  protected:
    void SetUp() override {
        // The lambda reads choice each time it runs, so a case may change choice after SetUp.
        boundary().set_chooser([this](const std::string& message) {
            messages.push_back(message);
            return choice;
        });
        button.select_actions().extend([this] { calls.push_back("before"); });
        // The throwing action sits between two recording ones, so a missing "after" shows that the
        // throw ends the list's run.
        button.select_actions().extend([] { throw std::runtime_error("broken"); });
        button.select_actions().extend([this] { calls.push_back("after"); });
    }
    // Restores the chooser that main installs, so later cases run with it again.
    void TearDown() override { boundary().set_chooser(toolkit_test::fail_on_unexpected_exception); }

    void press() const { static_cast<QPushButton*>(button.qt_widget())->click(); }
    toolkit::APPLICATION& application() const { return toolkit::ENVIRONMENT().application(); }

    // What launch throws, and whether the application is destroyed then. Had
    // the quit gone astray, a later tick ends the loop, so that the case fails
    // instead of hanging.
    std::string quit_outcome() const {
        const auto fallback = toolkit::TIMEOUT::make_with_interval(1000);
        fallback->actions().extend([this] { application().destroy(); });
        std::string launched = "launch returned";
        try {
            application().launch();
        } catch (const toolkit::ABANDONED& abandoned) {
            launched = std::string("launch threw: ") + abandoned.what();
        }
        return "destroyed " + std::to_string(application().is_destroyed()) + ", " + launched;
    }

    // Ignore by default, so a press behaves like an ordinary event that happened to fail.
    CHOICE choice = CHOICE::ignore;
    std::vector<std::string> messages;
    std::vector<std::string> calls;
    toolkit::PUSH_BUTTON button;
};

TEST_F(ExceptionBoundary, AThrowingSelectActionEndsItsListAndReachesTheChooser) {
    press();
    EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
    // The chooser receives the exception's what() text unchanged.
    EXPECT_EQ(messages, (std::vector<std::string>{"broken"}));
    EXPECT_FALSE(application().is_destroyed());
}

TEST_F(ExceptionBoundary, IgnoreLetsTheNextEventRunAsUsual) {
    press();
    press();
    // Each press runs the list from the start and stops at the same throw, so "before" appears
    // once per press.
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
    // An exception of a type other than std::exception still yields a non-empty message; its exact
    // text is not checked.
    EXPECT_FALSE(messages.front().empty());
}

TEST_F(ExceptionBoundary, ACloseRequestActionIsGuardedAsWell) {
    toolkit::TITLED_WINDOW window;
    window.close_request_actions().extend([] { throw std::logic_error("close failed"); });
    QCloseEvent close;
    // sendEvent delivers the close synchronously, so the chooser has already run when it returns.
    QApplication::sendEvent(window.qt_widget(), &close);
    EXPECT_EQ(messages, (std::vector<std::string>{"close failed"}));
}

using ExceptionBoundaryDeathTest = ExceptionBoundary;

TEST_F(ExceptionBoundaryDeathTest, QuitEndsTheLoopAndLaunchThrowsAbandoned) {
    const auto quit_on_a_tick = [this] {
        // Set before the loop starts, so the chooser answers quit to the tick's exception.
        choice = CHOICE::quit;
        const auto timeout = toolkit::TIMEOUT::make_with_interval(0);
        timeout->actions().extend([] { throw std::runtime_error("tick failed"); });
        const std::string outcome = quit_outcome();
        // at(0) throws if the chooser never ran, rather than reading past the end.
        return outcome + ", chooser saw: " + messages.at(0);
    };
    EXPECT_EXIT(report_and_exit(quit_on_a_tick()), testing::ExitedWithCode(0),
                "report: destroyed 1, launch threw: quit after an unhandled exception: tick "
                "failed, chooser saw: tick failed\n");
}

TEST_F(ExceptionBoundaryDeathTest, AChooserThatThrowsCountsAsQuit) {
    const auto press_with_a_broken_chooser = [this] {
        boundary().set_chooser(
            [](const std::string&) -> CHOICE { throw std::runtime_error("chooser failed"); });
        press();
        return quit_outcome();
    };
    EXPECT_EXIT(report_and_exit(press_with_a_broken_chooser()), testing::ExitedWithCode(0),
                "report: destroyed 1, launch threw: quit after an unhandled exception: broken\n");
}

// The default chooser, driven as a user would: the dialog's own buttons.
class DefaultChooser : public ExceptionBoundary {
  protected:
    void SetUp() override {
        ExceptionBoundary::SetUp();
        // reset_chooser puts the default dialog chooser in place of the recording one.
        boundary().reset_chooser();
    }

    // Once the dialog runs its own loop, reads it and clicks the named button.
    void answer_dialog_with(const QString& answer) {
        // A zero-interval single shot runs on the next pass of an event loop, which is then the
        // dialog's own modal loop, so the box is already active.
        QTimer::singleShot(0, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            dialog_text = box->text().toStdString();
            for (QAbstractButton* offered : box->buttons()) {
                offered_buttons.push_back(offered->text().toStdString());
                // Every offered button is recorded, but only the one with the matching text is
                // clicked.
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
    // The dialog text includes the exception's message.
    EXPECT_NE(dialog_text.find("broken"), std::string::npos) << dialog_text;
    EXPECT_THAT(offered_buttons, testing::UnorderedElementsAre("Ignore", "Quit"));
    EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
    // Ignore in the dialog leaves the application alive.
    EXPECT_FALSE(application().is_destroyed());
}

using DefaultChooserDeathTest = DefaultChooser;

TEST_F(DefaultChooserDeathTest, QuitInTheDialogDestroysTheApplication) {
    const auto quit_in_the_dialog = [this] {
        answer_dialog_with(QStringLiteral("Quit"));
        press();
        // The quit is chosen during the press, before any loop runs, and still leaves launch
        // throwing ABANDONED.
        return quit_outcome();
    };
    EXPECT_EXIT(report_and_exit(quit_in_the_dialog()), testing::ExitedWithCode(0),
                "report: destroyed 1, launch threw: quit after an unhandled exception: broken\n");
}

}  // namespace
