#include "test_application.hpp"
#include "toolkit/application.hpp"
#include "toolkit/exception_boundary.hpp"

#include <cstdlib>

#include <gtest/gtest.h>

// One application for the process, as in the program.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    toolkit::APPLICATION application;
    application.default_create();
    toolkit::EXCEPTION_BOUNDARY::set_chooser(toolkit_test::fail_on_unexpected_exception);
    return RUN_ALL_TESTS();
}
