#pragma once

#include "toolkit/widget.hpp"

#include <string>

namespace toolkit {

// A text on one or more lines; each line feed starts a new line.
class LABEL : public WIDGET {
  public:
    LABEL();

    void set_text(const std::string& text);

    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace toolkit
