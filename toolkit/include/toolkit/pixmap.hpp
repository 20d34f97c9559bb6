/*
 * A width and height pair; the default one is 0 by 0, and nothing else is stored.
 */
#pragma once

#include <cstdint>

namespace toolkit {

class PIXMAP {
  public:
    PIXMAP() = default;
    PIXMAP(std::int32_t width, std::int32_t height);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

  private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

}  // namespace toolkit
