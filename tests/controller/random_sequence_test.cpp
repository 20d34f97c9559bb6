// A long random run of the commands that the window allows in each mode,
// with the junction's invariants checked after every step.

#include "controller/system_vrax.hpp"
#include "junction_view.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using junction_view::is_phase;
using junction_view::lamps;
using junction_view::lamps_in_phase;

// The commands a random step can choose from; each one maps to the SYSTEM_VRAX member of the same
// name.
enum class COMMAND {
    activate,
    start,
    deactivate,
    send_stop_request,
    send_auto_mode_request,
    stop_auto_mode,
    trigger_ped_call_ew,
    trigger_ped_call_ns,
    advance,
};

const char* name_of(COMMAND command) {
    switch (command) {
        case COMMAND::activate:
            return "activate";
        case COMMAND::start:
            return "start";
        case COMMAND::deactivate:
            return "deactivate";
        case COMMAND::send_stop_request:
            return "send_stop_request";
        case COMMAND::send_auto_mode_request:
            return "send_auto_mode_request";
        case COMMAND::stop_auto_mode:
            return "stop_auto_mode";
        case COMMAND::trigger_ped_call_ew:
            return "trigger_ped_call_ew";
        case COMMAND::trigger_ped_call_ns:
            return "trigger_ped_call_ns";
        case COMMAND::advance:
            return "advance";
    }
    // Never reached for the listed commands; this return only ends the function on every path.
    return "";
}

// What the window's buttons and timer offer in the controller's present mode;
// ticks come several times as often, so that the junction gets round its cycle.
std::vector<COMMAND> allowed(const SYSTEM_VRAX& system) {
    // While the junction is off, only activation and the automatic-mode request are offered, so a
    // run can be activated in either mode.
    if (!system.active()) {
        return {COMMAND::activate, COMMAND::send_auto_mode_request};
    }
    // Six advances against at most four other commands keep ticks the most common choice: 6 of 9
    // choices while blinking, 6 of 10 running in manual mode, and 6 of 8 running in automatic
    // mode.
    std::vector<COMMAND> commands(6, COMMAND::advance);
    commands.push_back(system.is_in_auto_mode() ? COMMAND::stop_auto_mode
                                                : COMMAND::send_auto_mode_request);
    // Start and deactivate are offered only while blinking. Stop requests are offered only while
    // not blinking, and pedestrian calls additionally only in manual mode.
    if (system.is_blinking()) {
        commands.push_back(COMMAND::start);
        commands.push_back(COMMAND::deactivate);
        return commands;
    }
    commands.push_back(COMMAND::send_stop_request);
    if (!system.is_in_auto_mode()) {
        commands.push_back(COMMAND::trigger_ped_call_ew);
        commands.push_back(COMMAND::trigger_ped_call_ns);
    }
    return commands;
}

void give(SYSTEM_VRAX& system, COMMAND command) {
    switch (command) {
        case COMMAND::activate:
            system.activate();
            break;
        case COMMAND::start:
            system.start();
            break;
        case COMMAND::deactivate:
            system.deactivate();
            break;
        case COMMAND::send_stop_request:
            system.send_stop_request();
            break;
        case COMMAND::send_auto_mode_request:
            system.send_auto_mode_request();
            break;
        case COMMAND::stop_auto_mode:
            system.stop_auto_mode();
            break;
        case COMMAND::trigger_ped_call_ew:
            system.trigger_ped_call_ew();
            break;
        case COMMAND::trigger_ped_call_ns:
            system.trigger_ped_call_ns();
            break;
        case COMMAND::advance:
            system.advance();
            break;
    }
}

// Lamp strings by head state; for example, a vehicle head in state 2 must show "g".
constexpr std::array<const char*, 4> vehicle_phases{"r", "ry", "g", "y"};
constexpr std::array<const char*, 2> pedestrian_phases{"r", "g"};

template <class HEAD, std::size_t N>
bool shows_its_phase(const HEAD& head, const std::array<const char*, N>& phases) {
    // A state outside the table counts as a mismatch instead of being used as an index.
    return head.state() >= 0 && head.state() < static_cast<std::int32_t>(N) &&
           lamps(head) == phases[static_cast<std::size_t>(head.state())];
}

template <class HEAD>
bool in_mode_of(const HEAD& head, const SYSTEM_VRAX& system) {
    // Each head shares the controller's on and running flags and rests in state 0 whenever the
    // controller is not running.
    return head.on() == system.on() && head.running() == system.running() &&
           (system.running() || head.state() == 0);
}

// The first invariant that fails, or an empty text.
std::string broken_invariant(const SYSTEM_VRAX& system) {
    if (!in_mode_of(system.traffic_light_ew(), system) ||
        !in_mode_of(system.ped_light_ew(), system) ||
        !in_mode_of(system.traffic_light_ns(), system) ||
        !in_mode_of(system.ped_light_ns(), system)) {
        return "a head is not in the controller's mode";
    }
    if (!is_phase(system.state())) {
        return "no phase";
    }
    // Automatic mode keeps to phases 0 to 7; phases 11 to 17 occur only in manual mode.
    if (system.is_in_auto_mode() && system.state() >= 8) {
        return "automatic mode in a phase of 8 or more";
    }
    // A stop request can be pending only while the junction runs.
    if (!system.is_running() && system.stop_request()) {
        return "a stop waits while the junction does not run";
    }
    if (!system.active() && lamps(system) != "- - - -") {
        return "a lamp is lit while off";
    }
    // Blinking shows either everything dark or both vehicle heads yellow with both pedestrian
    // heads red, never a mix of the two.
    if (system.is_blinking() && lamps(system) != "- - - -" && lamps(system) != "y r y r") {
        return "blinking out of step";
    }
    // The per-head check runs before the junction-wide one, so the message tells whether a head's
    // own state and lamps disagree.
    if (system.is_running() && (!shows_its_phase(system.traffic_light_ew(), vehicle_phases) ||
                                !shows_its_phase(system.ped_light_ew(), pedestrian_phases) ||
                                !shows_its_phase(system.traffic_light_ns(), vehicle_phases) ||
                                !shows_its_phase(system.ped_light_ns(), pedestrian_phases))) {
        return "a head's lamps do not match its phase";
    }
    if (system.is_running() && lamps(system) != lamps_in_phase(system.state())) {
        return "the lamps do not match the junction's phase";
    }
    return "";
}

// The fixed seed makes the run repeatable, so a failure at a given step reproduces.
TEST(RandomSequence, AllowedCommandsKeepEveryInvariantAndReachEveryPhase) {
    constexpr int steps = 200000;
    std::mt19937 random(20240611U);
    SYSTEM_VRAX system;
    std::deque<std::string> recent;
    int waiting_stop_ticks = 0;
    int waiting_auto_ticks = 0;
    // Indexed by phase numbers 0 to 17. The final loop requires every table phase to have been
    // seen and no other value.
    std::array<int, 18> phases_seen{};
    for (int step = 0; step < steps; ++step) {
        const std::vector<COMMAND> commands = allowed(system);
        const COMMAND command = commands[random() % commands.size()];
        // Read before the command is given, so a tick counts toward the waits only if the junction
        // was already running.
        const bool running_tick = command == COMMAND::advance && system.is_running();
        give(system, command);
        // Keeps the last 12 commands with the phase each left, printed when an invariant breaks.
        recent.push_back(std::string(name_of(command)) + " -> " + std::to_string(system.state()));
        if (recent.size() > 12) {
            recent.pop_front();
        }
        // Each counter falls back to 0 once its request is gone. Otherwise it grows by one per
        // running tick, since the bool adds as 0 or 1.
        waiting_stop_ticks = system.stop_request() ? waiting_stop_ticks + running_tick : 0;
        waiting_auto_ticks = system.manual_request() ? waiting_auto_ticks + running_tick : 0;
        ++phases_seen[static_cast<std::size_t>(system.state())];
        std::string broken = broken_invariant(system);
        // A stop request must be taken within four running ticks, and an automatic-mode request
        // within eight, one full cycle.
        if (broken.empty() && waiting_stop_ticks > 4) {
            broken = "a stop waits longer than four ticks";
        }
        if (broken.empty() && waiting_auto_ticks > 8) {
            broken = "a request for automatic mode waits longer than a cycle";
        }
        if (!broken.empty()) {
            std::string history;
            for (const std::string& entry : recent) {
                history += "\n  " + entry;
            }
            FAIL() << "step " << step << ": " << broken << history;
        }
    }
    // A phase must have been reached exactly when it is in the table. For example, 8 to 10 and 14
    // must never appear.
    for (std::int32_t phase = 0; phase < 18; ++phase) {
        EXPECT_EQ(phases_seen[static_cast<std::size_t>(phase)] > 0, is_phase(phase)) << phase;
    }
}

}  // namespace
