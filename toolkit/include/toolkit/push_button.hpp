/*
 * Keeps its text, tooltip and minimum width for reading back, and turns each click into one run of
 * select_actions through on_click.
 */
#pragma once

#include "toolkit/action_list.hpp"
#include "toolkit/widget.hpp"

#include <cstdint>
#include <string>

namespace toolkit {

// A button with a text and select actions; an insensitive one runs none of them.
class PUSH_BUTTON : public WIDGET {
  public:
    PUSH_BUTTON();

    void set_text(const std::string& text);
    void set_tooltip(const std::string& tooltip);
    void set_minimum_width(std::int32_t width);
    using WIDGET::disable_sensitive;
    using WIDGET::enable_sensitive;

    const std::string& text() const { return text_; }
    const std::string& tooltip() const { return tooltip_; }
    std::int32_t minimum_width() const { return minimum_width_; }
    // Handlers are added with extend. The list runs a snapshot, so a handler may change the list
    // during a click.
    ACTION_LIST<>& select_actions() { return select_actions_; }
    const ACTION_LIST<>& select_actions() const { return select_actions_; }

  private:
    void on_click() const;

    std::string text_;
    std::string tooltip_;
    // Stays 0 until set_minimum_width is called.
    std::int32_t minimum_width_ = 0;
    ACTION_LIST<> select_actions_;
};

}  // namespace toolkit
