/*
 * Makes colors from 8-bit red, green and blue parts. The factory checks each part, then the
 * private constructor stores them unchanged.
 */
#include "toolkit/color.hpp"

#include "contract/contract.hpp"

namespace toolkit {

namespace {

bool is_8_bit(std::int32_t component) {
    // Both ends count: 0 and 255 pass; -1 and 256 fail.
    return component >= 0 && component <= 255;
}

}  // namespace

COLOR COLOR::make_with_8_bit_rgb(std::int32_t red, std::int32_t green, std::int32_t blue) {
    constexpr const char* routine = "COLOR::make_with_8_bit_rgb";
    contract::require(is_8_bit(red), "red_in_range", routine);
    contract::require(is_8_bit(green), "green_in_range", routine);
    contract::require(is_8_bit(blue), "blue_in_range", routine);
    return COLOR(red, green, blue);
}

COLOR::COLOR(std::int32_t red, std::int32_t green, std::int32_t blue)
    : red_8_bit_(red), green_8_bit_(green), blue_8_bit_(blue) {}

}  // namespace toolkit
