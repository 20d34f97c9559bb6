#pragma once

#include "toolkit/widget.hpp"

#include <string>

namespace toolkit {

// A button with a text and a check mark.
class CHECK_BUTTON : public WIDGET {
  public:
    CHECK_BUTTON();

    void set_text(const std::string& text);
    using WIDGET::disable_sensitive;
    using WIDGET::enable_sensitive;
    void enable_select();
    void disable_select();

    const std::string& text() const { return text_; }
    bool is_selected() const;

  private:
    std::string text_;
};

}  // namespace toolkit
