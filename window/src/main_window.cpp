/*
 * Drives the simulation window. user_initialization creates the controller and a one-second timer,
 * activate_pushed installs the tick through run, and each tick repaints the lamps, advances the
 * controller once and refreshes the buttons. Each button handler sends one command to the
 * controller and then calls update_buttons, so the widgets follow the state that command left.
 * Button sensitivity is set in two passes, mode first and command second, and the second overrides
 * the first.
 */
#include "window/main_window.hpp"

#include "toolkit/application.hpp"
#include "toolkit/color.hpp"
#include "toolkit/environment.hpp"

#include <string>

namespace {

// Each expiry of timer_ runs the three actions that run installs.
constexpr std::int32_t tick_milliseconds = 1000;

// The mode texts share this heading and its blank line, so only their last line differs.
const std::string mode_heading = "Change Pedestrian Call mode to:\n\n";
const std::string auto_mode_text = mode_heading + "(Current Mode: Auto)";
const std::string manual_mode_text = mode_heading + "(Current Mode: Manual)";
const std::string inactive_text = mode_heading + "(Current Mode: system not active!)";

}  // namespace

void MAIN_WINDOW::run() {
    // Clearing first stops repeated activations from stacking copies of the tick; without it, a
    // second activation would run six actions per tick instead of three.
    timer_->actions().wipe_out();
    // Per tick, the lamps are painted from the state before the step and the buttons from the
    // state after it, so the lamps show each step one tick later.
    timer_->actions().extend([this] { update_display(); });
    // The reference is to the object that system_ owns, so the tick holds only while system_ is
    // not reset.
    SYSTEM_VRAX& controller = *system_;
    timer_->actions().extend([&controller] { controller.advance(); });
    timer_->actions().extend([this] { update_buttons(); });
}

void MAIN_WINDOW::update_buttons() {
    update_call_indicators();
    update_mode_buttons();
    update_command_buttons();
}

void MAIN_WINDOW::update_display() {
    const TRAFFIC_LIGHT& traffic_ew = system_->traffic_light_ew();
    const TRAFFIC_LIGHT& traffic_ns = system_->traffic_light_ns();
    const PEDESTRIAN_LIGHT& pedestrian_ew = system_->ped_light_ew();
    const PEDESTRIAN_LIGHT& pedestrian_ns = system_->ped_light_ns();
    paint(*ew_t_red_, traffic_ew.light_is_on('r'), 255, 0, 0);
    paint(*ew_t_yellow_, traffic_ew.light_is_on('y'), 255, 255, 0);
    paint(*ew_t_green_, traffic_ew.light_is_on('g'), 0, 255, 0);
    paint(*ns_t_red_, traffic_ns.light_is_on('r'), 255, 0, 0);
    paint(*ns_t_yellow_, traffic_ns.light_is_on('y'), 255, 255, 0);
    paint(*ns_t_green_, traffic_ns.light_is_on('g'), 0, 255, 0);
    paint(*ew_p_red_, pedestrian_ew.light_is_on('r'), 255, 0, 0);
    paint(*ew_p_green_, pedestrian_ew.light_is_on('g'), 0, 255, 0);
    paint(*ns_p_red_, pedestrian_ns.light_is_on('r'), 255, 0, 0);
    paint(*ns_p_green_, pedestrian_ns.light_is_on('g'), 0, 255, 0);
}

void MAIN_WINDOW::user_initialization() {
    system_ = std::make_unique<SYSTEM_VRAX>();
    // The tick's actions are added later, by run from activate_pushed.
    timer_ = toolkit::TIMEOUT::make_with_interval(tick_milliseconds);
    update_buttons();
}

void MAIN_WINDOW::activate_pushed() {
    system_->activate();
    // Activation also requests automatic mode; until the controller takes it up,
    // update_mode_buttons still shows manual mode.
    system_->send_auto_mode_request();
    run();
    update_buttons();
}

void MAIN_WINDOW::start_p() {
    system_->start();
    update_buttons();
}

void MAIN_WINDOW::stop_p() {
    system_->send_stop_request();
    update_buttons();
}

void MAIN_WINDOW::deactivate_p() {
    system_->deactivate();
    // The timer keeps expiring with no actions, so update_display runs once here to show the lamps
    // as deactivation left them.
    timer_->actions().wipe_out();
    update_display();
    update_buttons();
}

void MAIN_WINDOW::select_auto_pushed() {
    system_->send_auto_mode_request();
    update_buttons();
}

void MAIN_WINDOW::select_manual_pushed() {
    system_->stop_auto_mode();
    update_buttons();
}

void MAIN_WINDOW::trigger_ew_pushed() {
    system_->trigger_ped_call_ew();
    update_buttons();
}

void MAIN_WINDOW::trigger_ns_pushed() {
    system_->trigger_ped_call_ns();
    update_buttons();
}

void MAIN_WINDOW::close_window() {
    // destroy only marks and hides the window; the application is destroyed right after.
    destroy();
    toolkit::ENVIRONMENT().application().destroy();
}

void MAIN_WINDOW::update_call_indicators() {
    if (system_->has_ped_call_ew()) {
        pedcall_ew_->enable_select();
    } else {
        pedcall_ew_->disable_select();
    }
    if (system_->has_ped_call_ns()) {
        pedcall_ns_->enable_select();
    } else {
        pedcall_ns_->disable_select();
    }
}

// A waiting request for automatic mode still counts as manual mode here.
void MAIN_WINDOW::update_mode_buttons() {
    if (system_->is_in_auto_mode()) {
        // In auto mode the triggers are off and only manual can be chosen; out of it, the triggers
        // turn on only while the system is running.
        auto_button_->disable_sensitive();
        manual_->enable_sensitive();
        trigger_call_ew_->disable_sensitive();
        trigger_call_ns_->disable_sensitive();
        select_label_->set_text(auto_mode_text);
    } else {
        auto_button_->enable_sensitive();
        manual_->disable_sensitive();
        select_label_->set_text(manual_mode_text);
        if (system_->is_running()) {
            trigger_call_ew_->enable_sensitive();
            trigger_call_ns_->enable_sensitive();
        }
    }
}

// Each command button is sensitive only in the mode its command's contract asks for.
void MAIN_WINDOW::update_command_buttons() {
    // This pass runs after update_mode_buttons and overrides it: an inactive system outside auto
    // mode first gets the manual text and a sensitive auto button, then the inactive text with
    // only activate left sensitive.
    if (!system_->active()) {
        trigger_call_ew_->disable_sensitive();
        trigger_call_ns_->disable_sensitive();
        activate_->enable_sensitive();
        deactivate_->disable_sensitive();
        start_->disable_sensitive();
        stop_->disable_sensitive();
        auto_button_->disable_sensitive();
        manual_->disable_sensitive();
        select_label_->set_text(inactive_text);
    } else if (system_->is_blinking()) {
        trigger_call_ew_->disable_sensitive();
        trigger_call_ns_->disable_sensitive();
        activate_->disable_sensitive();
        deactivate_->enable_sensitive();
        start_->enable_sensitive();
        stop_->disable_sensitive();
    } else if (system_->is_running()) {
        // In the running branch, the trigger buttons and the label stay as update_mode_buttons set
        // them.
        activate_->disable_sensitive();
        deactivate_->disable_sensitive();
        start_->disable_sensitive();
        stop_->enable_sensitive();
    }
}

// A new colour for every cell on every call: none is shared or kept.
void MAIN_WINDOW::paint(toolkit::CELL& cell, bool lit, std::int32_t red, std::int32_t green,
                        std::int32_t blue) {
    // An unlit cell is black whatever colour is passed: paint(cell, false, 255, 0, 0) sets 0, 0,
    // 0.
    if (lit) {
        cell.set_background_color(toolkit::COLOR::make_with_8_bit_rgb(red, green, blue));
    } else {
        cell.set_background_color(toolkit::COLOR::make_with_8_bit_rgb(0, 0, 0));
    }
}
