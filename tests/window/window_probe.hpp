#pragma once

#include "controller/system_vrax.hpp"
#include "toolkit/cell.hpp"
#include "toolkit/color.hpp"
#include "toolkit/titled_window.hpp"
#include "toolkit/widget.hpp"
#include "window/main_window.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>

// Reads the window back as a user sees it, and drives it as a user would.

inline void click(const toolkit::WIDGET& button) {
    static_cast<QAbstractButton*>(button.qt_widget())->click();
}

inline void tick(const MAIN_WINDOW& window, int times = 1) {
    for (int i = 0; i < times; ++i) {
        window.timer().expire();
    }
}

// A close request as the window manager sends it.
inline void request_close(const toolkit::TITLED_WINDOW& window) {
    QCloseEvent event;
    QCoreApplication::sendEvent(window.qt_widget(), &event);
}

inline std::string colour_name(const toolkit::COLOR& colour) {
    using toolkit::COLOR;
    if (colour == COLOR::make_with_8_bit_rgb(255, 0, 0)) {
        return "red";
    }
    if (colour == COLOR::make_with_8_bit_rgb(255, 255, 0)) {
        return "yellow";
    }
    if (colour == COLOR::make_with_8_bit_rgb(0, 255, 0)) {
        return "green";
    }
    if (colour == COLOR::make_with_8_bit_rgb(0, 0, 0)) {
        return "black";
    }
    return "rgb(" + std::to_string(colour.red_8_bit()) + "," +
           std::to_string(colour.green_8_bit()) + "," + std::to_string(colour.blue_8_bit()) + ")";
}

// The ten lamp cells in a fixed order: east-west vehicle red, yellow, green,
// north-south vehicle red, yellow, green, east-west pedestrian red, green,
// north-south pedestrian red, green.
inline std::vector<const toolkit::CELL*> lamp_cells(const MAIN_WINDOW& window) {
    return {&window.ew_t_red(),  &window.ew_t_yellow(), &window.ew_t_green(),
            &window.ns_t_red(),  &window.ns_t_yellow(), &window.ns_t_green(),
            &window.ew_p_red(),  &window.ew_p_green(),  &window.ns_p_red(),
            &window.ns_p_green()};
}

// What each lamp cell shows: a colour name, or "default" before the first repaint.
inline std::vector<std::string> cell_colours(const MAIN_WINDOW& window) {
    std::vector<std::string> colours;
    for (const toolkit::CELL* cell : lamp_cells(window)) {
        colours.push_back(cell->has_background_color() ? colour_name(cell->background_color())
                                                       : "default");
    }
    return colours;
}

// What the cells must show for the controller's lamps as they stand now.
inline std::vector<std::string> lamp_colours(const SYSTEM_VRAX& controller) {
    const auto lit = [](bool on, const char* colour) { return on ? colour : "black"; };
    const TRAFFIC_LIGHT& traffic_ew = controller.traffic_light_ew();
    const TRAFFIC_LIGHT& traffic_ns = controller.traffic_light_ns();
    const PEDESTRIAN_LIGHT& pedestrian_ew = controller.ped_light_ew();
    const PEDESTRIAN_LIGHT& pedestrian_ns = controller.ped_light_ns();
    return {
        lit(traffic_ew.light_is_on('r'), "red"),    lit(traffic_ew.light_is_on('y'), "yellow"),
        lit(traffic_ew.light_is_on('g'), "green"),  lit(traffic_ns.light_is_on('r'), "red"),
        lit(traffic_ns.light_is_on('y'), "yellow"), lit(traffic_ns.light_is_on('g'), "green"),
        lit(pedestrian_ew.light_is_on('r'), "red"), lit(pedestrian_ew.light_is_on('g'), "green"),
        lit(pedestrian_ns.light_is_on('r'), "red"), lit(pedestrian_ns.light_is_on('g'), "green")};
}

// The names of the push buttons that can be pressed, in a fixed order.
inline std::string sensitive_buttons(const MAIN_WINDOW& window) {
    const std::vector<std::pair<const toolkit::PUSH_BUTTON*, const char*>> buttons = {
        {&window.activate(), "activate"},
        {&window.start(), "start"},
        {&window.stop(), "stop"},
        {&window.deactivate(), "deactivate"},
        {&window.auto_(), "auto"},
        {&window.manual(), "manual"},
        {&window.trigger_call_ew(), "trigger_call_ew"},
        {&window.trigger_call_ns(), "trigger_call_ns"}};
    std::string names;
    for (const auto& [button, name] : buttons) {
        if (button->is_sensitive()) {
            names += names.empty() ? name : std::string(" ") + name;
        }
    }
    return names;
}

// The last line of the mode label.
inline std::string mode_line(const MAIN_WINDOW& window) {
    const std::string& text = window.select_label().text();
    return text.substr(text.rfind('\n') + 1);
}

// Ticks until the controller is in the phase, at most one full cycle and a half.
inline bool tick_until_phase(const MAIN_WINDOW& window, std::int32_t phase) {
    for (int i = 0; i < 12 && window.system().state() != phase; ++i) {
        tick(window);
    }
    return window.system().state() == phase;
}
