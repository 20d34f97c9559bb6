#include "controller/system_vrax.hpp"

#include "contract/contract.hpp"

#include <array>

namespace {

constexpr std::string_view system_is_on_tag = "system_is_on";

}  // namespace

void SYSTEM_VRAX::activate() {
    constexpr std::string_view routine = "SYSTEM_VRAX::activate";
    contract::require_else([this] { return holds_off(); }, [this] { return holds_off(); }, off_tag,
                           routine);
    traffic_light_ew_.activate();
    ped_light_ew_.activate();
    traffic_light_ns_.activate();
    ped_light_ns_.activate();
    on_ = true;
    // The inherited clause first, then the controller's own under the same tag.
    contract::ensure(holds_blinking(), blinking_tag, routine);
    contract::ensure(holds_blinking(), blinking_tag, routine);
}

void SYSTEM_VRAX::deactivate() {
    constexpr std::string_view routine = "SYSTEM_VRAX::deactivate";
    if (on_ && running_) {
        stop();
    }
    traffic_light_ew_.deactivate();
    ped_light_ew_.deactivate();
    traffic_light_ns_.deactivate();
    ped_light_ns_.deactivate();
    on_ = false;
    contract::ensure(holds_off(), off_tag, routine);
    contract::ensure(holds_off(), off_tag, routine);
}

void SYSTEM_VRAX::start() {
    constexpr std::string_view routine = "SYSTEM_VRAX::start";
    contract::require_else([this] { return holds_blinking(); }, [this] { return holds_blinking(); },
                           blinking_tag, routine);
    running_ = true;
    state_ = 0;
    traffic_light_ew_.start();
    ped_light_ew_.start();
    traffic_light_ns_.start();
    ped_light_ns_.start();
    contract::ensure(holds_in_running_mode(), in_running_mode_tag, routine);
    contract::ensure(holds_in_running_mode(), in_running_mode_tag, routine);
}

namespace {

enum class CALL { none, ew, ns };

// A phase's successor in manual mode; at 0 and 4 a pending call for the
// pedestrian head of that road takes the path through its pedestrian phase.
struct MANUAL_STEP {
    std::int32_t next;
    CALL call;
    std::int32_t next_on_call;
};

constexpr std::array<MANUAL_STEP, 18> manual_steps{{
    {11, CALL::ew, 1},     // 0
    {2, CALL::none, 2},    // 1
    {3, CALL::none, 3},    // 2
    {4, CALL::none, 4},    // 3
    {15, CALL::ns, 5},     // 4
    {6, CALL::none, 6},    // 5
    {7, CALL::none, 7},    // 6
    {0, CALL::none, 0},    // 7
    {8, CALL::none, 8},    // 8 is no phase
    {9, CALL::none, 9},    // 9 is no phase
    {10, CALL::none, 10},  // 10 is no phase
    {12, CALL::none, 12},  // 11
    {13, CALL::none, 13},  // 12
    {4, CALL::none, 4},    // 13
    {14, CALL::none, 14},  // 14 is no phase
    {16, CALL::none, 16},  // 15
    {17, CALL::none, 17},  // 16
    {0, CALL::none, 0},    // 17
}};

std::int32_t next_phase(std::int32_t phase, bool auto_mode, bool ped_call_ew, bool ped_call_ns) {
    if (auto_mode) {
        return phase < 7 ? phase + 1 : 0;
    }
    if (phase < 0 || phase >= std::ssize(manual_steps)) {
        return phase;
    }
    const MANUAL_STEP& step = manual_steps[static_cast<std::size_t>(phase)];
    const bool called =
        (step.call == CALL::ew && ped_call_ew) || (step.call == CALL::ns && ped_call_ns);
    return called ? step.next_on_call : step.next;
}

}  // namespace

void SYSTEM_VRAX::advance() {
    contract::require_else([this] { return holds_in_running_mode(); }, [this] { return on_; },
                           system_is_on_tag, "SYSTEM_VRAX::advance");
    if (!running_) {
        blink();
        return;
    }
    if (manual_request_) {
        try_auto_mode();
    }
    changelights();
    if (stop_request_) {
        try_to_stop();
    }
    // Read after the stop, which has dropped both calls.
    state_ = next_phase(state_, auto_mode_, ped_call_ew_, ped_call_ns_);
    // 3 and 7 are the last phases of a pedestrian head's green: its call is served.
    if (state_ == 3) {
        ped_call_ew_ = false;
    } else if (state_ == 7) {
        ped_call_ns_ = false;
    }
}

std::int32_t SYSTEM_VRAX::currentstate() const {
    return state_;
}

void SYSTEM_VRAX::stop() {
    constexpr std::string_view routine = "SYSTEM_VRAX::stop";
    contract::require(holds_in_running_mode(), in_running_mode_tag, routine);
    send_stop_request();
    // A stop is carried out only where every head shows red; the junction's own
    // ticks lead there within four, each lamp through its usual sequence. The
    // bound turns a fault into a failed postcondition rather than a hang.
    constexpr int ticks_to_an_all_red_phase = 4;
    for (int tick = 0; tick < ticks_to_an_all_red_phase && stop_request_; ++tick) {
        advance();
    }
    contract::ensure(holds_blinking(), blinking_tag, routine);
}

namespace {

enum class HEAD { none, traffic_light_ew, ped_light_ew, traffic_light_ns, ped_light_ns };

using HEADS = std::array<HEAD, 2>;

// The heads that a tick in each phase advances, in order.
constexpr std::array<HEADS, 18> heads_of_phase{{
    {HEAD::traffic_light_ns, HEAD::none},          // 0
    {HEAD::ped_light_ew, HEAD::traffic_light_ns},  // 1
    {HEAD::traffic_light_ns, HEAD::none},          // 2
    {HEAD::ped_light_ew, HEAD::traffic_light_ns},  // 3
    {HEAD::traffic_light_ew, HEAD::none},          // 4
    {HEAD::traffic_light_ew, HEAD::ped_light_ns},  // 5
    {HEAD::traffic_light_ew, HEAD::none},          // 6
    {HEAD::traffic_light_ew, HEAD::ped_light_ns},  // 7
    {HEAD::none, HEAD::none},                      // 8 is no phase
    {HEAD::none, HEAD::none},                      // 9 is no phase
    {HEAD::none, HEAD::none},                      // 10 is no phase
    {HEAD::traffic_light_ns, HEAD::none},          // 11
    {HEAD::traffic_light_ns, HEAD::none},          // 12
    {HEAD::traffic_light_ns, HEAD::none},          // 13
    {HEAD::none, HEAD::none},                      // 14 is no phase
    {HEAD::traffic_light_ew, HEAD::none},          // 15
    {HEAD::traffic_light_ew, HEAD::none},          // 16
    {HEAD::traffic_light_ew, HEAD::none},          // 17
}};

constexpr HEADS no_heads{HEAD::none, HEAD::none};

const HEADS& heads_to_advance(std::int32_t phase) {
    if (phase < 0 || phase >= std::ssize(heads_of_phase)) {
        return no_heads;
    }
    return heads_of_phase[static_cast<std::size_t>(phase)];
}

}  // namespace

void SYSTEM_VRAX::changelights() {
    for (const HEAD head : heads_to_advance(state_)) {
        switch (head) {
            case HEAD::traffic_light_ew:
                traffic_light_ew_.advance();
                break;
            case HEAD::ped_light_ew:
                ped_light_ew_.advance();
                break;
            case HEAD::traffic_light_ns:
                traffic_light_ns_.advance();
                break;
            case HEAD::ped_light_ns:
                ped_light_ns_.advance();
                break;
            case HEAD::none:
                break;
        }
    }
}

void SYSTEM_VRAX::try_auto_mode() {
    if (state_ < 8) {
        auto_mode_ = true;
        manual_request_ = false;
    }
}

void SYSTEM_VRAX::try_to_stop() {
    if (state_ != 0 && state_ != 4) {
        return;
    }
    traffic_light_ew_.stop();
    ped_light_ew_.stop();
    traffic_light_ns_.stop();
    ped_light_ns_.stop();
    ped_call_ew_ = false;
    ped_call_ns_ = false;
    running_ = false;
    stop_request_ = false;
}

void SYSTEM_VRAX::send_auto_mode_request() {
    manual_request_ = true;
    try_auto_mode();
}

void SYSTEM_VRAX::stop_auto_mode() {
    auto_mode_ = false;
}

bool SYSTEM_VRAX::is_in_auto_mode() const {
    return auto_mode_;
}

bool SYSTEM_VRAX::has_ped_call_ew() const {
    return ped_call_ew_;
}

bool SYSTEM_VRAX::has_ped_call_ns() const {
    return ped_call_ns_;
}

void SYSTEM_VRAX::blink() {
    if (!on_ || running_) {
        return;
    }
    traffic_light_ew_.blink();
    ped_light_ew_.blink();
    traffic_light_ns_.blink();
    ped_light_ns_.blink();
}

void SYSTEM_VRAX::trigger_ped_call_ew() {
    ped_call_ew_ = true;
}

void SYSTEM_VRAX::trigger_ped_call_ns() {
    ped_call_ns_ = true;
}

void SYSTEM_VRAX::send_stop_request() {
    // Only a running junction has something to stop; a request kept while it
    // blinks or is off would stop its next run at the first tick.
    if (!is_running()) {
        return;
    }
    stop_request_ = true;
    try_to_stop();
}
