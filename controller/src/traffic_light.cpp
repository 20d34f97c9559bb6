/*
 * Drives a four-phase vehicle head. Start lights phase 0 (red), advance cycles 0, 1, 2, 3 and back
 * to 0, and changelights sets all three lamps from a phase table. Stop runs the cycle forward to
 * red before the head goes dark. Deactivate stops a running head first. While the head blinks,
 * only its yellow lamp toggles.
 */
#include "controller/traffic_light.hpp"

#include "contract/contract.hpp"

#include <array>

void TRAFFIC_LIGHT::deactivate() {
    constexpr std::string_view routine = "TRAFFIC_LIGHT::deactivate";
    // A blinking head skips stop, whose precondition requires running mode.
    if (on_ && running_) {
        stop();
    }
    turn_off_lights();
    on_ = false;
    // The inherited clause first, then the head's own under the same tag.
    contract::ensure(holds_off(), off_tag, routine);
    contract::ensure(holds_off(), off_tag, routine);
}

void TRAFFIC_LIGHT::start() {
    constexpr std::string_view routine = "TRAFFIC_LIGHT::start";
    contract::require_else([this] { return holds_blinking(); }, [this] { return holds_blinking(); },
                           blinking_tag, routine);
    running_ = true;
    // Every run begins red, whatever phase the head held before.
    state_ = 0;
    changelights();
    contract::ensure(holds_in_running_mode(), in_running_mode_tag, routine);
    contract::ensure(holds_in_running_mode(), in_running_mode_tag, routine);
}

void TRAFFIC_LIGHT::advance() {
    contract::require_else([this] { return holds_in_running_mode(); },
                           [this] { return holds_in_running_mode(); }, in_running_mode_tag,
                           "TRAFFIC_LIGHT::advance");
    // Wraps after yellow: 2 becomes 3, and 3 becomes 0.
    state_ = state_ < 3 ? state_ + 1 : 0;
    changelights();
}

std::int32_t TRAFFIC_LIGHT::currentstate() const {
    return state_;
}

void TRAFFIC_LIGHT::stop() {
    constexpr std::string_view routine = "TRAFFIC_LIGHT::stop";
    contract::require_else([this] { return holds_in_running_mode(); },
                           [this] { return holds_in_running_mode(); }, in_running_mode_tag,
                           routine);
    // The head runs out its cycle to red before it goes dark.
    if (state_ > 0) {
        // From phase 2 this advances to 3 and recurses, then advances to 0 and recurses, so the
        // head shows yellow and then red before going dark; it makes at most three advances.
        advance();
        stop();
    } else {
        turn_off_lights();
        // Cleared after the lamps go dark; the postcondition then finds the head blinking.
        running_ = false;
    }
    contract::ensure(holds_blinking(), blinking_tag, routine);
    contract::ensure(holds_blinking(), blinking_tag, routine);
}

namespace {

struct LAMPS {
    bool red;
    bool yellow;
    bool green;
};

// Phase: 0 red, 1 red and yellow, 2 green, 3 yellow.
constexpr std::array<LAMPS, 4> lamps_of_phase{{
    {true, false, false},
    {true, true, false},
    {false, false, true},
    {false, true, false},
}};

void set(LAMP& lamp, bool lit) {
    if (lit) {
        lamp.switch_on();
    } else {
        lamp.switch_off();
    }
}

}  // namespace

void TRAFFIC_LIGHT::changelights() {
    // Lamps change only while running and only for a phase inside the table, so start must set
    // running_ before it calls changelights.
    if (!(on_ && running_) || state_ < 0 || state_ >= std::ssize(lamps_of_phase)) {
        return;
    }
    const LAMPS& lamps = lamps_of_phase[static_cast<std::size_t>(state_)];
    set(redlight_, lamps.red);
    set(yellowlight_, lamps.yellow);
    set(greenlight_, lamps.green);
}

void TRAFFIC_LIGHT::turn_off_lights() {
    redlight_.switch_off();
    yellowlight_.switch_off();
    greenlight_.switch_off();
}

void TRAFFIC_LIGHT::blink() {
    if (!on_ || running_) {
        return;
    }
    // Only yellow toggles. After stop or a fresh activation, red and green are dark, so the head
    // flashes yellow alone.
    if (yellowlight_.is_on()) {
        yellowlight_.switch_off();
    } else {
        yellowlight_.switch_on();
    }
}

bool TRAFFIC_LIGHT::light_is_on(char colour) const {
    switch (colour) {
        case 'r':
            return redlight_.is_on();
        case 'y':
            return yellowlight_.is_on();
        case 'g':
            return greenlight_.is_on();
        default:
            // Any other letter gives false.
            return false;
    }
}
