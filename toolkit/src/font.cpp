/*
 * Holds a font family and point size. A size of zero makes apply_font keep Qt's size.
 */
#include "toolkit/font.hpp"

#include "contract/contract.hpp"

#include <utility>

namespace toolkit {

FONT::FONT(std::string family, std::int32_t point_size)
    : family_(std::move(family)), point_size_(point_size) {
    contract::require(point_size >= 0, "point_size_not_negative", "FONT::FONT");
}

}  // namespace toolkit
