/*
 * Builds a fixed-size window from a table of command buttons, mode buttons, labels and lamp cells,
 * applies attributes drawn from constant lists, and routes button presses to virtual handlers.
 * initialize runs the build in a set order: widgets are created, then nested, placed and given
 * texts, and the twelve constant lists exist before the attribute walks read them. Each kind of
 * constant has a pair of lists, setter procedures and retrieval functions, matched by position;
 * the two helper templates walk a pair and feed each retrieved value into its setter.
 */
#include "window/main_window_imp.hpp"

#include "contract/contract.hpp"
#include "toolkit/default_create.hpp"

#include <initializer_list>
#include <string_view>

namespace {

// Routine name passed to both contract checks in initialize, so either failure reports where it
// happened.
constexpr std::string_view initialize_routine = "MAIN_WINDOW_IMP::initialize";
// Constructor argument for each of the twelve lists emplaced in create_constant_lists.
constexpr std::int32_t initial_list_capacity = 10;

// The set list drives the walk; the retrieval list is read by position only,
// so its own cursor stays where it is and surplus entries are never called.
template <class SET_LIST, class RETRIEVAL_LIST>
void walk_single_values(SET_LIST& set, const RETRIEVAL_LIST& retrieval) {
    // Precondition: the retrieval list is at least as long as the set list. Set entry 3, for
    // example, takes its value from retrieval.i_th(3).
    for (set.start(); !set.after(); set.forth()) {
        // The retrieved value is held only until the matching setter has consumed it.
        const auto& value = retrieval.i_th(set.index())();
        set.item()(value);
    }
}

// Here the retrieval list drives: two bounds per interval set entry.
template <class SET_LIST, class RETRIEVAL_LIST>
void walk_intervals(SET_LIST& set, RETRIEVAL_LIST& retrieval) {
    // Both cursors are reset here, so each call starts from the first entry whatever earlier walks
    // left behind.
    retrieval.start();
    set.start();
    while (!retrieval.after()) {
        // Retrieval entries are consumed in consecutive pairs. Entries 1 and 2 give the bounds of
        // set entry 1, and entries 3 and 4 give those of set entry 2. So the retrieval list needs
        // an even length and at least twice as many entries as the set list.
        const std::int32_t lower = retrieval.item()();
        retrieval.forth();
        const std::int32_t upper = retrieval.item()();
        const toolkit::INTEGER_INTERVAL interval(lower, upper);
        set.item()(interval);
        retrieval.forth();
        // The set cursor advances once for every two retrieval steps.
        set.forth();
    }
}

}  // namespace

// The order of these steps matters. Widgets must exist before they are nested, placed or given
// text. The constant lists must exist before set_all_attributes_using_constants walks them.
// Handlers are connected only after the widgets are fully set up.
void MAIN_WINDOW_IMP::initialize() {
    // Calling this twice is a contract violation, not a silent reinitialization.
    contract::require(!is_initialized(), "not_already_initialized", initialize_routine);
    // The base window is initialized first, so that extend and the size setters act on a ready
    // window.
    TITLED_WINDOW::initialize();
    create_widgets();
    nest_widgets();
    create_constant_lists();
    size_viewport_and_table();
    place_widgets();
    set_texts_and_sizes();
    fix_window();
    set_all_attributes_using_constants();
    connect_handlers();
    user_initialization();
    contract::ensure(is_initialized(), "is_initialized", initialize_routine);
}

// Always reports the default state, whatever the widgets hold.
bool MAIN_WINDOW_IMP::is_in_default_state() const {
    return true;
}

void MAIN_WINDOW_IMP::set_attributes_using_string_constants() {
    walk_single_values(*string_constant_set_procedures_, *string_constant_retrieval_functions_);
}

// Single integer constants are applied before interval constants, which use the paired walk.
void MAIN_WINDOW_IMP::set_attributes_using_integer_constants() {
    walk_single_values(*integer_constant_set_procedures_, *integer_constant_retrieval_functions_);
    walk_intervals(*integer_interval_constant_set_procedures_,
                   *integer_interval_constant_retrieval_functions_);
}

void MAIN_WINDOW_IMP::set_attributes_using_pixmap_constants() {
    walk_single_values(*pixmap_constant_set_procedures_, *pixmap_constant_retrieval_functions_);
}

void MAIN_WINDOW_IMP::set_attributes_using_font_constants() {
    walk_single_values(*font_constant_set_procedures_, *font_constant_retrieval_functions_);
}

void MAIN_WINDOW_IMP::set_attributes_using_color_constants() {
    walk_single_values(*color_constant_set_procedures_, *color_constant_retrieval_functions_);
}

// Attributes are applied by kind in a fixed order: strings, integers, pixmaps, fonts, colors. A
// setter reached later overrides an earlier one acting on the same attribute.
void MAIN_WINDOW_IMP::set_all_attributes_using_constants() {
    set_attributes_using_string_constants();
    set_attributes_using_integer_constants();
    set_attributes_using_pixmap_constants();
    set_attributes_using_font_constants();
    set_attributes_using_color_constants();
}

// Identity conversion: the integer is returned unchanged.
std::int32_t MAIN_WINDOW_IMP::integer_from_integer(std::int32_t value) const {
    return value;
}

void MAIN_WINDOW_IMP::create_widgets() {
    // Every widget member is created here. nest_widgets, place_widgets and the later steps
    // dereference these members, so this must run first.
    toolkit::default_create(main_);
    toolkit::default_create(l_zq_table_1_);
    toolkit::default_create(cell_activate_);
    toolkit::default_create(activate_);
    toolkit::default_create(cell_start_);
    toolkit::default_create(start_);
    toolkit::default_create(cell_stop_);
    toolkit::default_create(stop_);
    toolkit::default_create(cell_deactivate_);
    toolkit::default_create(deactivate_);
    toolkit::default_create(select_mode_);
    toolkit::default_create(select_label_);
    toolkit::default_create(l_zq_cell_1_);
    toolkit::default_create(auto_button_);
    toolkit::default_create(l_zq_cell_2_);
    toolkit::default_create(manual_);
    toolkit::default_create(l_zq_horizontal_separator_1_);
    toolkit::default_create(l_zq_label_1_);
    toolkit::default_create(l_zq_label_2_);
    toolkit::default_create(l_zq_label_3_);
    toolkit::default_create(l_zq_label_4_);
    toolkit::default_create(l_zq_label_5_);
    toolkit::default_create(l_zq_label_6_);
    toolkit::default_create(ew_t_red_);
    toolkit::default_create(ew_p_red_);
    toolkit::default_create(ns_t_red_);
    toolkit::default_create(ns_p_red_);
    toolkit::default_create(ew_t_yellow_);
    toolkit::default_create(ew_p_green_);
    toolkit::default_create(ns_t_yellow_);
    toolkit::default_create(ns_p_green_);
    toolkit::default_create(ew_t_green_);
    toolkit::default_create(ns_t_green_);
    toolkit::default_create(trigger_call_ew_);
    toolkit::default_create(trigger_call_ns_);
    toolkit::default_create(pedcall_ew_);
    toolkit::default_create(pedcall_ns_);
}

// The window holds main_, and main_ holds the table. Each cell wraps one button or label. The
// cells themselves are put into the table later by place_widgets, not here.
void MAIN_WINDOW_IMP::nest_widgets() {
    extend(*main_);
    main_->extend(*l_zq_table_1_);
    cell_activate_->extend(*activate_);
    cell_start_->extend(*start_);
    cell_stop_->extend(*stop_);
    cell_deactivate_->extend(*deactivate_);
    select_mode_->extend(*select_label_);
    l_zq_cell_1_->extend(*auto_button_);
    l_zq_cell_2_->extend(*manual_);
}

void MAIN_WINDOW_IMP::create_constant_lists() {
    string_constant_set_procedures_.emplace(initial_list_capacity);
    string_constant_retrieval_functions_.emplace(initial_list_capacity);
    integer_constant_set_procedures_.emplace(initial_list_capacity);
    integer_constant_retrieval_functions_.emplace(initial_list_capacity);
    pixmap_constant_set_procedures_.emplace(initial_list_capacity);
    pixmap_constant_retrieval_functions_.emplace(initial_list_capacity);
    integer_interval_constant_retrieval_functions_.emplace(initial_list_capacity);
    integer_interval_constant_set_procedures_.emplace(initial_list_capacity);
    font_constant_set_procedures_.emplace(initial_list_capacity);
    font_constant_retrieval_functions_.emplace(initial_list_capacity);
    color_constant_set_procedures_.emplace(initial_list_capacity);
    color_constant_retrieval_functions_.emplace(initial_list_capacity);
}

// The viewport item (355 by 520) is slightly smaller than the fixed window (360 by 550).
void MAIN_WINDOW_IMP::size_viewport_and_table() {
    main_->set_item_width(355);
    main_->set_item_height(520);
    // Four columns by nine rows, matching the largest column (4) and row (9) used in
    // place_widgets.
    l_zq_table_1_->resize(4, 9);
    l_zq_table_1_->set_row_spacing(5);
    l_zq_table_1_->set_column_spacing(5);
    l_zq_table_1_->set_border_width(5);
}

// Arguments are column, row, column span and row span, counted from 1. Row 1 holds the four
// commands, row 2 the mode label and the Auto/Manual cells, and row 3 a separator across all four
// columns. Row 4 holds the two system headings, each spanning two columns, and row 5 the traffic
// and pedestrian headings. Columns 1 and 2 hold east-west traffic and pedestrian lamps; columns 3
// and 4 hold north-south. Row 9 holds the two call buttons.
void MAIN_WINDOW_IMP::place_widgets() {
    toolkit::TABLE& table = *l_zq_table_1_;
    table.put_at_position(*cell_activate_, 1, 1, 1, 1);
    table.put_at_position(*cell_start_, 2, 1, 1, 1);
    table.put_at_position(*cell_stop_, 3, 1, 1, 1);
    table.put_at_position(*cell_deactivate_, 4, 1, 1, 1);
    table.put_at_position(*select_mode_, 1, 2, 2, 1);
    table.put_at_position(*l_zq_cell_1_, 3, 2, 1, 1);
    table.put_at_position(*l_zq_cell_2_, 4, 2, 1, 1);
    table.put_at_position(*l_zq_horizontal_separator_1_, 1, 3, 4, 1);
    table.put_at_position(*l_zq_label_1_, 1, 4, 2, 1);
    table.put_at_position(*l_zq_label_2_, 3, 4, 2, 1);
    table.put_at_position(*l_zq_label_3_, 2, 5, 1, 1);
    table.put_at_position(*l_zq_label_4_, 1, 5, 1, 1);
    table.put_at_position(*l_zq_label_5_, 4, 5, 1, 1);
    table.put_at_position(*l_zq_label_6_, 3, 5, 1, 1);
    table.put_at_position(*ew_t_red_, 1, 6, 1, 1);
    table.put_at_position(*ew_p_red_, 2, 6, 1, 1);
    table.put_at_position(*ns_t_red_, 3, 6, 1, 1);
    table.put_at_position(*ns_p_red_, 4, 6, 1, 1);
    table.put_at_position(*ew_t_yellow_, 1, 7, 1, 1);
    table.put_at_position(*ew_p_green_, 2, 7, 1, 1);
    table.put_at_position(*ns_t_yellow_, 3, 7, 1, 1);
    table.put_at_position(*ns_p_green_, 4, 7, 1, 1);
    table.put_at_position(*ew_t_green_, 1, 8, 1, 1);
    table.put_at_position(*ns_t_green_, 3, 8, 1, 1);
    table.put_at_position(*trigger_call_ew_, 1, 9, 2, 1);
    table.put_at_position(*trigger_call_ns_, 3, 9, 2, 1);
    // The pedcall cells fill row 8 under the pedestrian columns, beside the green traffic lamps.
    table.put_at_position(*pedcall_ew_, 2, 8, 1, 1);
    table.put_at_position(*pedcall_ns_, 4, 8, 1, 1);
}

void MAIN_WINDOW_IMP::set_texts_and_sizes() {
    activate_->set_text("Activate");
    activate_->set_minimum_width(60);
    start_->set_text("Start");
    start_->set_minimum_width(60);
    stop_->set_text("Stop");
    stop_->set_minimum_width(60);
    deactivate_->set_text("Deactivate");
    deactivate_->set_minimum_width(60);
    select_mode_->set_minimum_width(5);
    select_mode_->set_minimum_height(23);
    auto_button_->set_text("Auto");
    auto_button_->set_minimum_width(60);
    manual_->set_text("Manual");
    manual_->set_minimum_width(60);
    l_zq_label_1_->set_text("System East-West");
    l_zq_label_2_->set_text("System North-South");
    l_zq_label_3_->set_text("Pedestrian");
    l_zq_label_4_->set_text("Traffic");
    l_zq_label_5_->set_text("Pedestrian");
    l_zq_label_6_->set_text("Traffic");
    // The ten lamp cells each get a 60 by 60 minimum, enough for four to fit across the 355-pixel
    // viewport with the 5-pixel spacing.
    for (toolkit::CELL* lamp :
         {&*ew_t_red_, &*ew_p_red_, &*ns_t_red_, &*ns_p_red_, &*ew_t_yellow_, &*ew_p_green_,
          &*ns_t_yellow_, &*ns_p_green_, &*ew_t_green_, &*ns_t_green_}) {
        lamp->set_minimum_width(60);
        lamp->set_minimum_height(60);
    }
    trigger_call_ew_->set_text("Pedestrian Call");
    trigger_call_ew_->set_tooltip("for system east-west");
    trigger_call_ns_->set_text("Pedestrian Call");
    trigger_call_ns_->set_tooltip("for system north-south");
    // The pedcall widgets are made insensitive, so they act as indicators rather than buttons.
    pedcall_ew_->disable_sensitive();
    pedcall_ew_->set_text("pedcall");
    pedcall_ns_->disable_sensitive();
    pedcall_ns_->set_text("pedcall");
}

void MAIN_WINDOW_IMP::fix_window() {
    // Equal minimum and maximum bounds, together with disabled user resizing, pin the window at
    // 360 by 550.
    set_minimum_width(360);
    set_minimum_height(550);
    disable_user_resize();
    set_maximum_width(360);
    set_maximum_height(550);
    set_title("Korvesta");
}

// Each action is a virtual call, so it reaches the derived window's body.
void MAIN_WINDOW_IMP::connect_handlers() {
    activate_->select_actions().extend([this] { activate_pushed(); });
    start_->select_actions().extend([this] { start_p(); });
    stop_->select_actions().extend([this] { stop_p(); });
    deactivate_->select_actions().extend([this] { deactivate_p(); });
    auto_button_->select_actions().extend([this] { select_auto_pushed(); });
    manual_->select_actions().extend([this] { select_manual_pushed(); });
    trigger_call_ew_->select_actions().extend([this] { trigger_ew_pushed(); });
    trigger_call_ns_->select_actions().extend([this] { trigger_ns_pushed(); });
    // Closing the window is routed to close_window instead of being handled by the toolkit's
    // default path.
    close_request_actions().extend([this] { close_window(); });
}
