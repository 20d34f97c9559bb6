/*
 * Checks ACTION_LIST, an ordered list of callables. Extend appends an action, call runs the
 * actions in order with the same arguments, wipe_out empties the list, and count and is_empty
 * report its size. The fixture's recording actions append their own name to calls, so each case
 * compares calls with the order it expects. The cases also cover a thrown exception stopping a
 * run, an action that edits its own list while it runs, and the refusal of an empty action.
 */
#include "toolkit/action_list.hpp"
#include "contract/contract_violation.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using toolkit::ACTION_LIST;

class ActionList : public testing::Test {
  protected:
    // The name is captured by value, so a temporary string argument is fine; the action only needs
    // the fixture to still exist when it runs.
    ACTION_LIST<>::ACTION recording(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    ACTION_LIST<> list;
    std::vector<std::string> calls;
};

TEST_F(ActionList, CallsTheActionsInListOrderEachOnce) {
    list.extend(recording("first"));
    list.extend(recording("second"));
    list.extend(recording("third"));
    list.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    // Calling does not use up the list: all three actions are still held afterwards.
    EXPECT_EQ(list.count(), 3);
}

TEST_F(ActionList, WipeOutLeavesAnEmptyListThatCallsNothing) {
    list.extend(recording("first"));
    list.wipe_out();
    list.call();
    EXPECT_TRUE(list.is_empty());
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(calls.empty());
    list.extend(recording("again"));
    list.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

TEST_F(ActionList, AThrowingActionEndsTheRunAndPropagates) {
    list.extend(recording("before"));
    list.extend([] { throw std::runtime_error("broken"); });
    list.extend(recording("after"));
    EXPECT_THROW(list.call(), std::runtime_error);
    // "after" never runs, yet the list still holds all three actions, so a throw ends the run
    // without changing the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
    EXPECT_EQ(list.count(), 3);
}

TEST_F(ActionList, AnActionMayChangeItsOwnListWhileItRuns) {
    list.extend([this] {
        calls.push_back("wipes");
        list.wipe_out();
        list.extend(recording("added"));
    });
    list.extend(recording("second"));
    // During this first run the list is wiped and "added" is appended, yet "second" still runs and
    // "added" does not. Changes made during a run only take effect from the next call.
    list.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"wipes", "second"}));
    list.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"wipes", "second", "added"}));
}

TEST_F(ActionList, ArgumentsReachEveryAction) {
    ACTION_LIST<int, const std::string&> with_arguments;
    with_arguments.extend(
        [this](int n, const std::string& s) { calls.push_back(s + "1:" + std::to_string(n)); });
    with_arguments.extend(
        [this](int n, const std::string& s) { calls.push_back(s + "2:" + std::to_string(n)); });
    with_arguments.call(7, "a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:7", "a2:7"}));
}

TEST_F(ActionList, AnEmptyRoutineObjectIsRefused) {
    try {
        // A default-constructed std::function holds no target.
        list.extend(ACTION_LIST<>::ACTION{});
        FAIL() << "an empty action was accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "action_exists");
    }
    // A refused action leaves the list as it was.
    EXPECT_TRUE(list.is_empty());
}

}  // namespace
