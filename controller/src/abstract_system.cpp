/*
 * Implements the shared transitions from off to blinking and from blinking to running. A
 * precondition guards each flag write, and a postcondition checks the result; a failed clause
 * throws a CONTRACT_VIOLATION.
 */
#include "controller/abstract_system.hpp"

#include "contract/contract.hpp"

void ABSTRACT_SYSTEM::activate() {
    constexpr std::string_view routine = "ABSTRACT_SYSTEM::activate";
    contract::require(holds_off(), off_tag, routine);
    on_ = true;
    contract::ensure(holds_blinking(), blinking_tag, routine);
}

bool ABSTRACT_SYSTEM::active() const {
    return on_;
}

// The public counterpart of holds_blinking.
bool ABSTRACT_SYSTEM::is_blinking() const {
    return on_ && !running_;
}

void ABSTRACT_SYSTEM::start() {
    constexpr std::string_view routine = "ABSTRACT_SYSTEM::start";
    contract::require(holds_blinking(), blinking_tag, routine);
    running_ = true;
    contract::ensure(holds_in_running_mode(), in_running_mode_tag, routine);
}

bool ABSTRACT_SYSTEM::is_running() const {
    return on_ && running_;
}
