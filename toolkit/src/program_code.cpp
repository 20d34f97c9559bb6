/*
 * Runs program code through the application's exception boundary whenever an application exists.
 */
#include "program_code.hpp"

#include "toolkit/application.hpp"
#include "toolkit/environment.hpp"
#include "toolkit/exception_boundary.hpp"

namespace toolkit {

void run_program_code(const std::function<void()>& code) {
    // This is asked on each call, so code run before default_create gets no guard.
    const ENVIRONMENT environment;
    if (environment.has_application()) {
        environment.application().exception_boundary().guard(code);
    } else {
        code();
    }
}

}  // namespace toolkit
