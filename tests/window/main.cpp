#include "toolkit/application.hpp"
#include "toolkit/exception_boundary.hpp"

#include <string>

#include <gtest/gtest.h>
#include <QByteArray>

// The one application of the test process. An exception that reaches the
// toolkit's boundary fails the test instead of opening a modal dialog.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    toolkit::APPLICATION application;
    application.default_create();
    toolkit::EXCEPTION_BOUNDARY::set_chooser([](const std::string& message) {
        ADD_FAILURE() << "exception at the toolkit boundary: " << message;
        return toolkit::EXCEPTION_BOUNDARY::CHOICE::ignore;
    });
    return RUN_ALL_TESTS();
}
