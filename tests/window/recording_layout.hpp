/*
 * A test layout whose handler overrides only append their own name to calls_. user_initialization
 * also records whether the base layout was already titled, filled and wired when it ran. Tests
 * read the record through calls and clear it with forget_calls between steps. The list accessors
 * expose the base layout's constant lists so a test can register its own constants.
 */
#pragma once

#include "window/main_window_imp.hpp"

#include <cstdint>
#include <string>
#include <vector>

// A layout whose handlers only record that they ran, and which lets a test
// register layout constants.
class RECORDING_LAYOUT final : public MAIN_WINDOW_IMP {
  public:
    using MAIN_WINDOW_IMP::integer_from_integer;
    using MAIN_WINDOW_IMP::set_all_attributes_using_constants;

    // The handler names in the order they ran, with repeats kept; forget_calls empties it so that
    // a test checks only what follows.
    const std::vector<std::string>& calls() const { return calls_; }
    void record(const std::string& call) { calls_.push_back(call); }
    void forget_calls() { calls_.clear(); }
    // What user_initialization found: the layout complete and every handler connected.
    bool was_complete_at_user_initialization() const { return was_complete_; }

    // Each accessor dereferences the base layout's list pointer as it stands, so the pointer must
    // be set before the accessor is used.
    STRING_SET_LIST& string_set() { return *string_constant_set_procedures_; }
    STRING_RETRIEVAL_LIST& string_retrieval() { return *string_constant_retrieval_functions_; }
    INTEGER_SET_LIST& integer_set() { return *integer_constant_set_procedures_; }
    INTEGER_RETRIEVAL_LIST& integer_retrieval() { return *integer_constant_retrieval_functions_; }
    PIXMAP_SET_LIST& pixmap_set() { return *pixmap_constant_set_procedures_; }
    PIXMAP_RETRIEVAL_LIST& pixmap_retrieval() { return *pixmap_constant_retrieval_functions_; }
    // The interval retrieval list uses the integer retrieval type, while its set list has a type
    // of its own.
    INTEGER_RETRIEVAL_LIST& interval_retrieval() {
        return *integer_interval_constant_retrieval_functions_;
    }
    INTEGER_INTERVAL_SET_LIST& interval_set() { return *integer_interval_constant_set_procedures_; }
    FONT_SET_LIST& font_set() { return *font_constant_set_procedures_; }
    FONT_RETRIEVAL_LIST& font_retrieval() { return *font_constant_retrieval_functions_; }
    COLOR_SET_LIST& color_set() { return *color_constant_set_procedures_; }
    COLOR_RETRIEVAL_LIST& color_retrieval() { return *color_constant_retrieval_functions_; }

  private:
    void user_initialization() override {
        record("user_initialization");
        // For the layout to count as complete, the title must be Korvesta, the table must hold 28
        // children, and exactly one close request action and one trigger_call_ns select action
        // must be installed. Any other count leaves was_complete_ false.
        was_complete_ = title() == "Korvesta" && l_zq_table_1().count() == 28 &&
                        close_request_actions().count() == 1 &&
                        trigger_call_ns().select_actions().count() == 1;
    }
    // Each override only records its name and does nothing else, so a test sees which event
    // reached which handler and in what order.
    void activate_pushed() override { record("activate_pushed"); }
    void start_p() override { record("start_p"); }
    void stop_p() override { record("stop_p"); }
    void deactivate_p() override { record("deactivate_p"); }
    void select_auto_pushed() override { record("select_auto_pushed"); }
    void select_manual_pushed() override { record("select_manual_pushed"); }
    void trigger_ew_pushed() override { record("trigger_ew_pushed"); }
    void trigger_ns_pushed() override { record("trigger_ns_pushed"); }
    void close_window() override { record("close_window"); }

    std::vector<std::string> calls_;
    // Stays false if user_initialization never ran, so it also tells whether that step happened.
    bool was_complete_ = false;
};
