/*
 * Declares the main window's widget layer. Every widget is held in a std::optional member, left
 * empty by the defaulted constructor, and exposed read-only through an accessor that dereferences
 * it. initialize overrides the titled window's version and ends by calling user_initialization;
 * button presses reach the derived window through the pure virtual handlers. Public, protected and
 * private sections interleave, so a derived window can change the lamp cells, buttons, indicators
 * and mode label but not the viewport, separator, table or numbered cells and labels.
 */
#pragma once

// Deliberate: member order, sections and names (l_zq_*, the empty constant lists) are the system's
// own.

#include "toolkit/cell.hpp"
#include "toolkit/check_button.hpp"
#include "toolkit/color.hpp"
#include "toolkit/font.hpp"
#include "toolkit/horizontal_separator.hpp"
#include "toolkit/integer_interval.hpp"
#include "toolkit/label.hpp"
#include "toolkit/pixmap.hpp"
#include "toolkit/push_button.hpp"
#include "toolkit/table.hpp"
#include "toolkit/titled_window.hpp"
#include "toolkit/viewport.hpp"
#include "window/routine_list.hpp"

#include <cstdint>
#include <optional>
#include <string>

// The layout of the main window: its widgets, where they sit, their texts and
// sizes, and which handler each button runs. The handlers and the behaviour
// behind them belong to the derived window.
class MAIN_WINDOW_IMP : public toolkit::TITLED_WINDOW {
  public:
    using STRING_SET_LIST = ROUTINE_LIST<void(const std::string&)>;
    using STRING_RETRIEVAL_LIST = ROUTINE_LIST<std::string()>;
    using INTEGER_SET_LIST = ROUTINE_LIST<void(std::int32_t)>;
    using INTEGER_RETRIEVAL_LIST = ROUTINE_LIST<std::int32_t()>;
    using PIXMAP_SET_LIST = ROUTINE_LIST<void(const toolkit::PIXMAP&)>;
    using PIXMAP_RETRIEVAL_LIST = ROUTINE_LIST<toolkit::PIXMAP()>;
    using INTEGER_INTERVAL_SET_LIST = ROUTINE_LIST<void(const toolkit::INTEGER_INTERVAL&)>;
    using FONT_SET_LIST = ROUTINE_LIST<void(const toolkit::FONT&)>;
    using FONT_RETRIEVAL_LIST = ROUTINE_LIST<toolkit::FONT()>;
    using COLOR_SET_LIST = ROUTINE_LIST<void(const toolkit::COLOR&)>;
    using COLOR_RETRIEVAL_LIST = ROUTINE_LIST<toolkit::COLOR()>;

    // Default construction leaves every optional empty, so no widget exists beyond the window that
    // TITLED_WINDOW's constructor makes.
    MAIN_WINDOW_IMP() = default;
    // Members are destroyed in reverse declaration order: the constant lists first, then the
    // numbered labels, table, cells and separator, and cell_activate_ last, with the TITLED_WINDOW
    // part after them all.
    ~MAIN_WINDOW_IMP() override = default;

    // Builds, nests, places, labels and sizes every widget, fixes the window,
    // connects the handlers and ends with user_initialization.
    void initialize() override;
    // Overrides TITLED_WINDOW's test, which checks the destroyed flag, emptiness, the title, the
    // size limits and resizability.
    bool is_in_default_state() const override;

    // Each accessor dereferences its optional without a check, so it may be called only once that
    // member holds a widget; operator* on an empty std::optional is undefined.
    const toolkit::CELL& cell_activate() const { return *cell_activate_; }
    const toolkit::CELL& cell_start() const { return *cell_start_; }
    const toolkit::CELL& cell_stop() const { return *cell_stop_; }
    const toolkit::CELL& cell_deactivate() const { return *cell_deactivate_; }
    const toolkit::CELL& select_mode() const { return *select_mode_; }
    const toolkit::CELL& ew_t_red() const { return *ew_t_red_; }
    const toolkit::CELL& ew_p_red() const { return *ew_p_red_; }
    const toolkit::CELL& ns_t_red() const { return *ns_t_red_; }
    const toolkit::CELL& ns_p_red() const { return *ns_p_red_; }
    const toolkit::CELL& ew_t_yellow() const { return *ew_t_yellow_; }
    const toolkit::CELL& ew_p_green() const { return *ew_p_green_; }
    const toolkit::CELL& ns_t_yellow() const { return *ns_t_yellow_; }
    const toolkit::CELL& ns_p_green() const { return *ns_p_green_; }
    const toolkit::CELL& ew_t_green() const { return *ew_t_green_; }
    const toolkit::CELL& ns_t_green() const { return *ns_t_green_; }
    // These are the eight command and mode buttons whose sensitivity MAIN_WINDOW sets on each
    // update.
    const toolkit::PUSH_BUTTON& activate() const { return *activate_; }
    const toolkit::PUSH_BUTTON& start() const { return *start_; }
    const toolkit::PUSH_BUTTON& stop() const { return *stop_; }
    const toolkit::PUSH_BUTTON& deactivate() const { return *deactivate_; }
    const toolkit::PUSH_BUTTON& trigger_call_ew() const { return *trigger_call_ew_; }
    const toolkit::PUSH_BUTTON& trigger_call_ns() const { return *trigger_call_ns_; }
    // `auto` is a keyword, hence the trailing underscore.
    const toolkit::PUSH_BUTTON& auto_() const { return *auto_button_; }
    const toolkit::PUSH_BUTTON& manual() const { return *manual_; }
    // The accessor is public while main_ itself is private, so other code can read the viewport
    // but a derived window cannot reach the member.
    const toolkit::VIEWPORT& main() const { return *main_; }
    const toolkit::CHECK_BUTTON& pedcall_ew() const { return *pedcall_ew_; }
    const toolkit::CHECK_BUTTON& pedcall_ns() const { return *pedcall_ns_; }
    const toolkit::LABEL& select_label() const { return *select_label_; }
    // The numbered widgets are private and have no handler declared, so nothing outside this class
    // changes them.
    const toolkit::HORIZONTAL_SEPARATOR& l_zq_horizontal_separator_1() const {
        return *l_zq_horizontal_separator_1_;
    }
    const toolkit::CELL& l_zq_cell_1() const { return *l_zq_cell_1_; }
    const toolkit::CELL& l_zq_cell_2() const { return *l_zq_cell_2_; }
    const toolkit::TABLE& l_zq_table_1() const { return *l_zq_table_1_; }
    const toolkit::LABEL& l_zq_label_1() const { return *l_zq_label_1_; }
    const toolkit::LABEL& l_zq_label_2() const { return *l_zq_label_2_; }
    const toolkit::LABEL& l_zq_label_3() const { return *l_zq_label_3_; }
    const toolkit::LABEL& l_zq_label_4() const { return *l_zq_label_4_; }
    const toolkit::LABEL& l_zq_label_5() const { return *l_zq_label_5_; }
    const toolkit::LABEL& l_zq_label_6() const { return *l_zq_label_6_; }

    // Callers get only count, index, after, i_th and item through the const reference; start,
    // forth and extend are non-const, so walking or growing a list needs the protected member.
    const STRING_SET_LIST& string_constant_set_procedures() const {
        return *string_constant_set_procedures_;
    }
    const STRING_RETRIEVAL_LIST& string_constant_retrieval_functions() const {
        return *string_constant_retrieval_functions_;
    }
    const INTEGER_SET_LIST& integer_constant_set_procedures() const {
        return *integer_constant_set_procedures_;
    }
    const INTEGER_RETRIEVAL_LIST& integer_constant_retrieval_functions() const {
        return *integer_constant_retrieval_functions_;
    }
    const PIXMAP_SET_LIST& pixmap_constant_set_procedures() const {
        return *pixmap_constant_set_procedures_;
    }
    const PIXMAP_RETRIEVAL_LIST& pixmap_constant_retrieval_functions() const {
        return *pixmap_constant_retrieval_functions_;
    }
    const INTEGER_RETRIEVAL_LIST& integer_interval_constant_retrieval_functions() const {
        return *integer_interval_constant_retrieval_functions_;
    }
    const INTEGER_INTERVAL_SET_LIST& integer_interval_constant_set_procedures() const {
        return *integer_interval_constant_set_procedures_;
    }
    const FONT_SET_LIST& font_constant_set_procedures() const {
        return *font_constant_set_procedures_;
    }
    const FONT_RETRIEVAL_LIST& font_constant_retrieval_functions() const {
        return *font_constant_retrieval_functions_;
    }
    const COLOR_SET_LIST& color_constant_set_procedures() const {
        return *color_constant_set_procedures_;
    }
    const COLOR_RETRIEVAL_LIST& color_constant_retrieval_functions() const {
        return *color_constant_retrieval_functions_;
    }

  protected:
    // Because this runs last in initialize, every widget exists when the derived window creates
    // its controller and timer and first sets the buttons.
    virtual void user_initialization() = 0;
    // A derived window must define every one of these, or it stays abstract and cannot be created.
    virtual void activate_pushed() = 0;
    virtual void start_p() = 0;
    virtual void stop_p() = 0;
    virtual void deactivate_p() = 0;
    virtual void select_auto_pushed() = 0;
    virtual void select_manual_pushed() = 0;
    virtual void trigger_ew_pushed() = 0;
    virtual void trigger_ns_pushed() = 0;
    // MAIN_WINDOW's version destroys the window and then the application.
    virtual void close_window() = 0;

    // Applies every registered constant, kind by kind. Nothing registers one
    // in this program, so the lists stay empty and the run changes nothing.
    void set_attributes_using_string_constants();
    void set_attributes_using_integer_constants();
    void set_attributes_using_pixmap_constants();
    void set_attributes_using_font_constants();
    void set_attributes_using_color_constants();
    void set_all_attributes_using_constants();

    // Bound to a fixed argument it makes an integer retrieval entry.
    std::int32_t integer_from_integer(std::int32_t value) const;

  private:
    // The build steps are private and non-virtual, so a derived window can neither skip nor
    // replace them.
    void create_widgets();
    void nest_widgets();
    void create_constant_lists();
    void size_viewport_and_table();
    void place_widgets();
    void set_texts_and_sizes();
    void fix_window();
    void connect_handlers();

    // These five cells are private, so the derived window cannot reach them.
    std::optional<toolkit::CELL> cell_activate_;
    std::optional<toolkit::CELL> cell_start_;
    std::optional<toolkit::CELL> cell_stop_;
    std::optional<toolkit::CELL> cell_deactivate_;
    std::optional<toolkit::CELL> select_mode_;

  protected:
    // The derived window repaints these cells and sets the buttons' sensitivity,
    // the indicators' check marks and the mode text.
    std::optional<toolkit::CELL> ew_t_red_;
    // The ten lamp cells are three per traffic head (red, yellow, green) and two per pedestrian
    // head (red, green), matching the paint calls in MAIN_WINDOW::update_display.
    std::optional<toolkit::CELL> ew_p_red_;
    std::optional<toolkit::CELL> ns_t_red_;
    std::optional<toolkit::CELL> ns_p_red_;
    std::optional<toolkit::CELL> ew_t_yellow_;
    std::optional<toolkit::CELL> ew_p_green_;
    std::optional<toolkit::CELL> ns_t_yellow_;
    std::optional<toolkit::CELL> ns_p_green_;
    std::optional<toolkit::CELL> ew_t_green_;
    std::optional<toolkit::CELL> ns_t_green_;
    // MAIN_WINDOW switches the sensitivity of these eight buttons from the controller's state.
    std::optional<toolkit::PUSH_BUTTON> activate_;
    std::optional<toolkit::PUSH_BUTTON> start_;
    std::optional<toolkit::PUSH_BUTTON> stop_;
    std::optional<toolkit::PUSH_BUTTON> deactivate_;
    std::optional<toolkit::PUSH_BUTTON> trigger_call_ew_;
    std::optional<toolkit::PUSH_BUTTON> trigger_call_ns_;
    std::optional<toolkit::PUSH_BUTTON> auto_button_;
    std::optional<toolkit::PUSH_BUTTON> manual_;

  private:
    std::optional<toolkit::VIEWPORT> main_;

  protected:
    // MAIN_WINDOW sets these check marks from the controller's pending pedestrian calls on each
    // update.
    std::optional<toolkit::CHECK_BUTTON> pedcall_ew_;
    std::optional<toolkit::CHECK_BUTTON> pedcall_ns_;
    // Holds the multi-line mode text that MAIN_WINDOW rewrites on each update.
    std::optional<toolkit::LABEL> select_label_;

  private:
    std::optional<toolkit::HORIZONTAL_SEPARATOR> l_zq_horizontal_separator_1_;
    std::optional<toolkit::CELL> l_zq_cell_1_;
    std::optional<toolkit::CELL> l_zq_cell_2_;
    // As a toolkit TABLE, it places whatever is put in it by 1-based column and row, and each area
    // must fit inside its size.
    std::optional<toolkit::TABLE> l_zq_table_1_;
    std::optional<toolkit::LABEL> l_zq_label_1_;
    std::optional<toolkit::LABEL> l_zq_label_2_;
    std::optional<toolkit::LABEL> l_zq_label_3_;
    std::optional<toolkit::LABEL> l_zq_label_4_;
    std::optional<toolkit::LABEL> l_zq_label_5_;
    std::optional<toolkit::LABEL> l_zq_label_6_;

  protected:
    // Written only by a descendant that registers constants.
    std::optional<STRING_SET_LIST> string_constant_set_procedures_;
    // ROUTINE_LIST has no default constructor, so std::optional is what lets these members exist
    // before a capacity is given.
    std::optional<STRING_RETRIEVAL_LIST> string_constant_retrieval_functions_;
    std::optional<INTEGER_SET_LIST> integer_constant_set_procedures_;
    std::optional<INTEGER_RETRIEVAL_LIST> integer_constant_retrieval_functions_;
    std::optional<PIXMAP_SET_LIST> pixmap_constant_set_procedures_;
    std::optional<PIXMAP_RETRIEVAL_LIST> pixmap_constant_retrieval_functions_;
    std::optional<INTEGER_RETRIEVAL_LIST> integer_interval_constant_retrieval_functions_;
    std::optional<INTEGER_INTERVAL_SET_LIST> integer_interval_constant_set_procedures_;
    std::optional<FONT_SET_LIST> font_constant_set_procedures_;
    std::optional<FONT_RETRIEVAL_LIST> font_constant_retrieval_functions_;
    std::optional<COLOR_SET_LIST> color_constant_set_procedures_;
    std::optional<COLOR_RETRIEVAL_LIST> color_constant_retrieval_functions_;
};
