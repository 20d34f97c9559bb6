#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// A font by family and size; the default one, with no family and size 0,
// stands for the toolkit's default font.
class FONT {
  public:
    FONT() = default;
    FONT(std::string family, std::int32_t point_size);

    const std::string& family() const { return family_; }
    std::int32_t point_size() const { return point_size_; }

  private:
    std::string family_;
    std::int32_t point_size_ = 0;
};

}  // namespace toolkit
