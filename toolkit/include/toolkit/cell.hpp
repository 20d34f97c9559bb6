#pragma once

#include "toolkit/color.hpp"
#include "toolkit/single_nest.hpp"
#include "toolkit/widget.hpp"

#include <cstdint>
#include <optional>

namespace toolkit {

// A container for one child, with a minimum size and a background colour.
class CELL : public WIDGET {
  public:
    CELL();

    void extend(WIDGET& child);
    void set_minimum_width(std::int32_t width);
    void set_minimum_height(std::int32_t height);
    void set_background_color(const COLOR& color);

    bool is_empty() const { return nest_.is_empty(); }
    std::int32_t minimum_width() const { return minimum_width_; }
    std::int32_t minimum_height() const { return minimum_height_; }
    // False until the first set_background_color: the toolkit's default background.
    bool has_background_color() const { return background_color_.has_value(); }
    COLOR background_color() const;

  private:
    std::int32_t minimum_width_ = 0;
    std::int32_t minimum_height_ = 0;
    std::optional<COLOR> background_color_;
    // A member, so the child is taken out before the cell's Qt widget goes.
    SINGLE_NEST nest_;
};

}  // namespace toolkit
