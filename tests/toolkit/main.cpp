#include "test_application.hpp"
#include "toolkit/application.hpp"

#include <cstdlib>

#include <gtest/gtest.h>

// One application for the process, as in the program. A child process for a
// case that ends the loop starts afresh, with an application of its own.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    toolkit::APPLICATION application;
    application.default_create();
    application.exception_boundary().set_chooser(toolkit_test::fail_on_unexpected_exception);
    return RUN_ALL_TESTS();
}
