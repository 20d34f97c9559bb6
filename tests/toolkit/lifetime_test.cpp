#include "test_application.hpp"
#include "toolkit/action_list.hpp"
#include "toolkit/cell.hpp"
#include "toolkit/push_button.hpp"
#include "toolkit/timeout.hpp"
#include "toolkit/titled_window.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

// An action may destroy the very object that runs it. The sanitized run
// shows that the toolkit touches nothing of it afterwards; the actions that
// came after it in the list belong to an object that is gone and do not run.

namespace {

using toolkit_test::live_widgets;

class Lifetime : public testing::Test {
  protected:
    void TearDown() override {
        toolkit_test::boundary().set_chooser(toolkit_test::fail_on_unexpected_exception);
    }

    std::vector<std::string> calls;
};

TEST_F(Lifetime, ATimerActionMayDestroyItsTimeout) {
    auto timeout = toolkit::TIMEOUT::make_with_interval(1000);
    timeout->actions().extend([&] {
        calls.push_back("destroy");
        timeout.reset();
    });
    timeout->actions().extend([&] { calls.push_back("after"); });
    timeout->expire();
    EXPECT_EQ(timeout, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy"}));
}

// Through Qt's own timer, whose expiry is on the stack as its owner goes.
TEST_F(Lifetime, ATimerActionMayDestroyItsTimeoutOnARealExpiry) {
    auto timeout = toolkit::TIMEOUT::make_with_interval(0);
    timeout->actions().extend([&] {
        calls.push_back("destroy");
        timeout.reset();
    });
    for (int pass = 0; pass < 100 && timeout != nullptr; ++pass) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy"}));
}

// The chooser runs once the action has thrown, with the timeout gone.
TEST_F(Lifetime, ATimerActionMayDestroyItsTimeoutAndThrow) {
    toolkit_test::boundary().set_chooser([this](const std::string& message) {
        calls.push_back("chooser: " + message);
        return toolkit::EXCEPTION_BOUNDARY::CHOICE::ignore;
    });
    auto timeout = toolkit::TIMEOUT::make_with_interval(1000);
    timeout->actions().extend([&] {
        timeout.reset();
        throw std::runtime_error("gone");
    });
    timeout->expire();
    EXPECT_EQ(calls, (std::vector<std::string>{"chooser: gone"}));
}

TEST_F(Lifetime, ASelectActionMayDestroyItsButton) {
    toolkit::CELL cell;
    auto button = std::make_unique<toolkit::PUSH_BUTTON>();
    cell.extend(*button);
    const qsizetype before = live_widgets();
    button->select_actions().extend([&] {
        calls.push_back("destroy");
        button.reset();
    });
    button->select_actions().extend([&] { calls.push_back("after"); });
    static_cast<QPushButton*>(button->qt_widget())->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy"}));
    EXPECT_EQ(live_widgets(), before - 1);
    EXPECT_TRUE(cell.is_empty());
}

// Qt still uses the window when its close event returns, so its deletion is
// left to the event loop; the child stays with its own wrapper.
TEST_F(Lifetime, ACloseRequestActionMayDestroyItsWindow) {
    toolkit::CELL child;
    const qsizetype before = live_widgets();
    auto window = std::make_unique<toolkit::TITLED_WINDOW>();
    window->extend(child);
    window->show();
    window->close_request_actions().extend([&] {
        calls.push_back("destroy");
        window.reset();
    });
    window->close_request_actions().extend([&] { calls.push_back("after"); });
    QCloseEvent close;
    QApplication::sendEvent(window->qt_widget(), &close);
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy"}));
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(child.is_nested());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(live_widgets(), before);
}

// Watches of one object end from the innermost out, as the calls return.
TEST_F(Lifetime, AListDestroyedInANestedRunEndsEveryRunOfIt) {
    auto list = std::make_unique<toolkit::ACTION_LIST<int>>();
    list->extend([&](int depth) {
        calls.push_back("run " + std::to_string(depth));
        if (depth == 0) {
            list->call(1);
        } else {
            list.reset();
        }
    });
    list->extend([&](int depth) { calls.push_back("after " + std::to_string(depth)); });
    list->call(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"run 0", "run 1"}));
}

}  // namespace
