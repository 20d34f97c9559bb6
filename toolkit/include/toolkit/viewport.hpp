#pragma once

#include "toolkit/single_nest.hpp"
#include "toolkit/widget.hpp"

#include <cstdint>

namespace toolkit {

// A container that shows its one child at the item size.
class VIEWPORT : public WIDGET {
  public:
    VIEWPORT();

    void extend(WIDGET& child);
    void set_item_width(std::int32_t width);
    void set_item_height(std::int32_t height);

    bool is_empty() const { return nest_.is_empty(); }
    std::int32_t item_width() const { return item_width_; }
    std::int32_t item_height() const { return item_height_; }

  private:
    void show_child_at_item_size() const;

    std::int32_t item_width_ = 0;
    std::int32_t item_height_ = 0;
    // A member, so the child is taken out before the viewport's Qt widget goes.
    SINGLE_NEST nest_;
};

}  // namespace toolkit
