/*
 * An 8-bit RGB triple built only through make_with_8_bit_rgb. Equality compares all three
 * channels.
 */
#pragma once

#include <cstdint>

namespace toolkit {

class COLOR {
  public:
    static COLOR make_with_8_bit_rgb(std::int32_t red, std::int32_t green, std::int32_t blue);

    std::int32_t red_8_bit() const { return red_8_bit_; }
    std::int32_t green_8_bit() const { return green_8_bit_; }
    std::int32_t blue_8_bit() const { return blue_8_bit_; }

    friend bool operator==(const COLOR&, const COLOR&) = default;

  private:
    // Private, so every colour goes through the factory.
    COLOR(std::int32_t red, std::int32_t green, std::int32_t blue);

    std::int32_t red_8_bit_;
    std::int32_t green_8_bit_;
    std::int32_t blue_8_bit_;
};

}  // namespace toolkit
