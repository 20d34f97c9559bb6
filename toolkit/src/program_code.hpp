#pragma once

#include <functional>

namespace toolkit {

// Runs program code for an event, at the application's exception boundary.
// Without an application no event loop runs, so the exception goes to the caller.
void run_program_code(const std::function<void()>& code);

}  // namespace toolkit
