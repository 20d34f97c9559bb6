/*
 * Drives a two-phase pedestrian head. Start puts it in phase 0 (red), each advance flips the phase
 * between 0 and 1, and changelights maps the phase onto the lamps through a table. Stop first
 * returns to red through advance and then goes dark. Deactivate stops a running head before it
 * switches off. While the head blinks, only its red lamp toggles.
 */
#include "controller/pedestrian_light.hpp"

#include "contract/contract.hpp"

#include <array>

void PEDESTRIAN_LIGHT::deactivate() {
    constexpr std::string_view routine = "PEDESTRIAN_LIGHT::deactivate";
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

void PEDESTRIAN_LIGHT::start() {
    constexpr std::string_view routine = "PEDESTRIAN_LIGHT::start";
    contract::require_else([this] { return holds_blinking(); }, [this] { return holds_blinking(); },
                           blinking_tag, routine);
    running_ = true;
    // Every run begins red, whatever phase the head held before.
    state_ = 0;
    changelights();
    contract::ensure(holds_in_running_mode(), in_running_mode_tag, routine);
    contract::ensure(holds_in_running_mode(), in_running_mode_tag, routine);
}

void PEDESTRIAN_LIGHT::advance() {
    contract::require_else([this] { return holds_in_running_mode(); },
                           [this] { return holds_in_running_mode(); }, in_running_mode_tag,
                           "PEDESTRIAN_LIGHT::advance");
    // 0 becomes 1 and 1 becomes 0, because any nonzero phase is decremented.
    state_ = state_ == 0 ? state_ + 1 : state_ - 1;
    changelights();
}

std::int32_t PEDESTRIAN_LIGHT::currentstate() const {
    return state_;
}

void PEDESTRIAN_LIGHT::stop() {
    constexpr std::string_view routine = "PEDESTRIAN_LIGHT::stop";
    contract::require_else([this] { return holds_in_running_mode(); },
                           [this] { return holds_in_running_mode(); }, in_running_mode_tag,
                           routine);
    // From green the head first returns to red, then goes dark.
    if (state_ > 0) {
        // From phase 1 the advance lights red at phase 0, so the recursive stop takes the else
        // branch at once.
        advance();
        stop();
    } else {
        turn_off_lights();
        running_ = false;
    }
    contract::ensure(holds_blinking(), blinking_tag, routine);
    contract::ensure(holds_blinking(), blinking_tag, routine);
}

namespace {

struct LAMPS {
    bool red;
    bool green;
};

// Phase: 0 red, 1 green.
constexpr std::array<LAMPS, 2> lamps_of_phase{{
    {true, false},
    {false, true},
}};

void set(LAMP& lamp, bool lit) {
    if (lit) {
        lamp.switch_on();
    } else {
        lamp.switch_off();
    }
}

}  // namespace

void PEDESTRIAN_LIGHT::changelights() {
    // Lamps change only while running and only for a phase inside the table, so start must set
    // running_ before it calls changelights.
    if (!(on_ && running_) || state_ < 0 || state_ >= std::ssize(lamps_of_phase)) {
        return;
    }
    const LAMPS& lamps = lamps_of_phase[static_cast<std::size_t>(state_)];
    set(redlight_, lamps.red);
    set(greenlight_, lamps.green);
}

void PEDESTRIAN_LIGHT::turn_off_lights() {
    redlight_.switch_off();
    greenlight_.switch_off();
}

void PEDESTRIAN_LIGHT::blink() {
    if (!on_ || running_) {
        return;
    }
    // Only the red lamp flashes; green stays as it was.
    if (redlight_.is_on()) {
        redlight_.switch_off();
    } else {
        redlight_.switch_on();
    }
}

bool PEDESTRIAN_LIGHT::light_is_on(char colour) const {
    switch (colour) {
        case 'r':
            return redlight_.is_on();
        case 'g':
            return greenlight_.is_on();
        default:
            // Any other letter gives false, 'y' included, since this head has no yellow.
            return false;
    }
}
