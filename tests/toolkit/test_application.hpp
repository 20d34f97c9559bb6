#pragma once

#include "toolkit/application.hpp"
#include "toolkit/environment.hpp"
#include "toolkit/exception_boundary.hpp"

#include <string>

#include <gtest/gtest.h>

namespace toolkit_test {

// The chooser between tests: no test may end up in the modal dialog, which
// would wait forever.
inline toolkit::EXCEPTION_BOUNDARY::CHOICE fail_on_unexpected_exception(
    const std::string& message) {
    ADD_FAILURE() << "unexpected exception at the boundary: " << message;
    return toolkit::EXCEPTION_BOUNDARY::CHOICE::ignore;
}

// The process has one application, and ending its loop uses it up for every
// later test; so such a test runs only in a process of its own, as CTest runs
// every test.
inline bool runs_alone() {
    return testing::UnitTest::GetInstance()->test_to_run_count() == 1;
}

constexpr const char* needs_own_process =
    "ends the one application's loop: runs only alone (--gtest_filter or ctest)";

}  // namespace toolkit_test
