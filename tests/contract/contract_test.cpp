/*
 * Checks the contract helpers. A CONTRACT_VIOLATION must carry its kind, tag and routine and build
 * what() from them. require and ensure must pass on true and raise a precondition or postcondition
 * violation on false. require_else must evaluate its own clause only after the inherited clause
 * fails, and raise only when both fail.
 */
#include "contract/contract.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

using contract::CONTRACT_VIOLATION;
using contract::KIND;

// Runs the call and returns the CONTRACT_VIOLATION it raises. When nothing is raised, it records a
// non-fatal failure and returns a precondition violation with an empty tag and routine, so the
// caller's field checks still run and fail against their expected tag.
template <class Call>
CONTRACT_VIOLATION violation_of(Call call) {
    try {
        call();
    } catch (const CONTRACT_VIOLATION& violation) {
        return violation;
    }
    ADD_FAILURE() << "no contract violation raised";
    return CONTRACT_VIOLATION(KIND::precondition, "", "");
}

TEST(ContractViolation, NamesRoutineKindAndTag) {
    const CONTRACT_VIOLATION violation(KIND::precondition, "system_is_on", "SYSTEM_VRAX::advance");
    EXPECT_EQ(violation.kind(), KIND::precondition);
    EXPECT_EQ(violation.tag(), "system_is_on");
    EXPECT_EQ(violation.routine(), "SYSTEM_VRAX::advance");
    // The text is the routine, a colon, the kind as a word, the quoted tag, and "violated", in
    // that order.
    EXPECT_STREQ(violation.what(), "SYSTEM_VRAX::advance: precondition \"system_is_on\" violated");
    EXPECT_STREQ(CONTRACT_VIOLATION(KIND::postcondition, "off", "LAMP::x").what(),
                 "LAMP::x: postcondition \"off\" violated");
}

TEST(Require, PassesOrRaisesPrecondition) {
    EXPECT_NO_THROW(contract::require(true, "off", "R"));
    const auto violation = violation_of([] { contract::require(false, "off", "R"); });
    EXPECT_EQ(violation.kind(), KIND::precondition);
    EXPECT_EQ(violation.tag(), "off");
}

TEST(Ensure, PassesOrRaisesPostcondition) {
    EXPECT_NO_THROW(contract::ensure(true, "blinking", "R"));
    const auto violation = violation_of([] { contract::ensure(false, "blinking", "R"); });
    EXPECT_EQ(violation.kind(), KIND::postcondition);
    EXPECT_EQ(violation.tag(), "blinking");
}

// One row gives the two clause results, whether the call must be accepted, and whether the own
// clause must have run.
struct RequireElseCase {
    bool inherited;
    bool own;
    bool accepted;
    bool own_evaluated;
};

class RequireElse : public testing::TestWithParam<RequireElseCase> {};

// evaluated records which clauses ran, in order. "inherited " alone means the own clause was
// skipped because the inherited one already held.
TEST_P(RequireElse, EvaluatesOwnClauseOnlyWhenInheritedFails) {
    const auto c = GetParam();
    std::string evaluated;
    const auto call = [&] {
        contract::require_else(
            [&] {
                evaluated += "inherited ";
                return c.inherited;
            },
            [&] {
                evaluated += "own";
                return c.own;
            },
            "system_is_on", "R");
    };
    if (c.accepted) {
        EXPECT_NO_THROW(call());
    } else {
        EXPECT_EQ(violation_of(call).tag(), "system_is_on");
    }
    EXPECT_EQ(evaluated, c.own_evaluated ? "inherited own" : "inherited ");
}

// The four rows are every pair of clause values. The call is accepted when either clause is true,
// and the own clause runs only in the two rows whose inherited clause is false.
INSTANTIATE_TEST_SUITE_P(AllClauseValues, RequireElse,
                         testing::Values(RequireElseCase{true, true, true, false},
                                         RequireElseCase{true, false, true, false},
                                         RequireElseCase{false, true, true, true},
                                         RequireElseCase{false, false, false, true}));

}  // namespace
