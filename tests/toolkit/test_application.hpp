#pragma once

#include "toolkit/application.hpp"
#include "toolkit/environment.hpp"
#include "toolkit/exception_boundary.hpp"

#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>

namespace toolkit_test {

inline toolkit::EXCEPTION_BOUNDARY& boundary() {
    return toolkit::ENVIRONMENT().application().exception_boundary();
}

// The chooser between tests: no test may end up in the modal dialog, which
// would wait forever.
inline toolkit::EXCEPTION_BOUNDARY::CHOICE fail_on_unexpected_exception(
    const std::string& message) {
    ADD_FAILURE() << "unexpected exception at the boundary: " << message;
    return toolkit::EXCEPTION_BOUNDARY::CHOICE::ignore;
}

// Qt lists every widget that exists, so a leaked one shows in the count.
inline qsizetype live_widgets() {
    return QApplication::allWidgets().size();
}

// Ending the application's loop uses it up for the rest of the process, so
// such a case runs in a child process of its own (EXPECT_EXIT) and ends it
// here, with what it saw on standard error for the parent to match.
[[noreturn]] inline void report_and_exit(const std::string& report) {
    std::cerr << "report: " << report << std::endl;
    std::_Exit(0);
}

}  // namespace toolkit_test
