#include "toolkit/exception_boundary.hpp"
#include "window/simulation_vrax.hpp"

#include <string>

#include <gtest/gtest.h>
#include <QByteArray>

// The program's own application object, set up but never launched, so that
// the window has the program's font. An exception that reaches the toolkit's
// boundary fails the test instead of opening a modal dialog.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    SIMULATION_VRAX application;
    application.default_create();
    application.exception_boundary().set_chooser([](const std::string& message) {
        ADD_FAILURE() << "exception at the toolkit boundary: " << message;
        return toolkit::EXCEPTION_BOUNDARY::CHOICE::ignore;
    });
    return RUN_ALL_TESTS();
}
