#pragma once

#include "contract/contract_violation.hpp"
#include "controller/pedestrian_light.hpp"
#include "controller/system_vrax.hpp"
#include "controller/traffic_light.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What the tests read back from the controller: lamps as the lit colours
// ("ry", "g", "-" when dark) and whole-state descriptions for comparing a
// unit before and after a call.
namespace junction_view {

inline std::string lamps(const TRAFFIC_LIGHT& head) {
    std::string lit;
    lit += head.redlight().is_on() ? "r" : "";
    lit += head.yellowlight().is_on() ? "y" : "";
    lit += head.greenlight().is_on() ? "g" : "";
    return lit.empty() ? "-" : lit;
}

inline std::string lamps(const PEDESTRIAN_LIGHT& head) {
    std::string lit;
    lit += head.redlight().is_on() ? "r" : "";
    lit += head.greenlight().is_on() ? "g" : "";
    return lit.empty() ? "-" : lit;
}

// The heads in the order traffic_light_ew, ped_light_ew, traffic_light_ns, ped_light_ns.
inline std::string lamps(const SYSTEM_VRAX& system) {
    return lamps(system.traffic_light_ew()) + " " + lamps(system.ped_light_ew()) + " " +
           lamps(system.traffic_light_ns()) + " " + lamps(system.ped_light_ns());
}

template <class UNIT>
std::string mode_of(const UNIT& unit) {
    return std::string("on=") + (unit.on() ? "1" : "0") +
           " running=" + (unit.running() ? "1" : "0");
}

inline std::string describe(const TRAFFIC_LIGHT& head) {
    return mode_of(head) + " state=" + std::to_string(head.state()) + " lamps=" + lamps(head);
}

inline std::string describe(const PEDESTRIAN_LIGHT& head) {
    return mode_of(head) + " state=" + std::to_string(head.state()) + " lamps=" + lamps(head);
}

inline std::string describe(const SYSTEM_VRAX& system) {
    const auto flag = [](bool value) { return value ? std::string("1") : std::string("0"); };
    return mode_of(system) + " state=" + std::to_string(system.state()) +
           " ped_call_ew=" + flag(system.ped_call_ew()) +
           " ped_call_ns=" + flag(system.ped_call_ns()) + " auto_mode=" + flag(system.auto_mode()) +
           " manual_request=" + flag(system.manual_request()) +
           " stop_request=" + flag(system.stop_request()) +
           " | ew: " + describe(system.traffic_light_ew()) +
           " | ped_ew: " + describe(system.ped_light_ew()) +
           " | ns: " + describe(system.traffic_light_ns()) +
           " | ped_ns: " + describe(system.ped_light_ns());
}

struct PHASE_LAMPS {
    std::int32_t phase;
    const char* lamps;
};

// The lamps of the junction while it runs in each phase.
inline constexpr std::array<PHASE_LAMPS, 14> junction_lamps{{
    {0, "r r r r"},
    {1, "r r ry r"},
    {2, "r g g r"},
    {3, "r g y r"},
    {4, "r r r r"},
    {5, "ry r r r"},
    {6, "g r r g"},
    {7, "y r r g"},
    {11, "r r ry r"},
    {12, "r r g r"},
    {13, "r r y r"},
    {15, "ry r r r"},
    {16, "g r r r"},
    {17, "y r r r"},
}};

// Empty for a value that is no phase.
inline std::string lamps_in_phase(std::int32_t phase) {
    for (const PHASE_LAMPS& row : junction_lamps) {
        if (row.phase == phase) {
            return row.lamps;
        }
    }
    return "";
}

inline bool is_phase(std::int32_t phase) {
    return !lamps_in_phase(phase).empty();
}

template <class CALL>
std::optional<contract::CONTRACT_VIOLATION> violation_of(CALL call) {
    try {
        call();
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        return violation;
    }
    return std::nullopt;
}

enum class MODE { automatic, manual };

inline const char* name_of(MODE mode) {
    return mode == MODE::automatic ? "automatic" : "manual";
}

// A junction that has just started in phase 0 in the given mode.
inline void start_in(SYSTEM_VRAX& system, MODE mode) {
    system.activate();
    if (mode == MODE::automatic) {
        system.send_auto_mode_request();
    }
    system.start();
}

// Brings a running junction to the phase by its own ticks, giving in manual
// mode the pedestrian call that the path to the phase needs. False when the
// phase is not reached within two cycles.
inline bool tick_to(SYSTEM_VRAX& system, std::int32_t phase) {
    for (int tick = 0; tick < 16 && system.state() != phase; ++tick) {
        if (!system.is_in_auto_mode() && phase >= 1 && phase <= 3) {
            system.trigger_ped_call_ew();
        }
        if (!system.is_in_auto_mode() && phase >= 5 && phase <= 7) {
            system.trigger_ped_call_ns();
        }
        system.advance();
    }
    return system.state() == phase;
}

}  // namespace junction_view
