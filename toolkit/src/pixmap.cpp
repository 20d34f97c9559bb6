/*
 * Holds a pixmap's width and height, each required to be zero or more.
 */
#include "toolkit/pixmap.hpp"

#include "contract/contract.hpp"

namespace toolkit {

PIXMAP::PIXMAP(std::int32_t width, std::int32_t height) : width_(width), height_(height) {
    contract::require(width >= 0, "width_not_negative", "PIXMAP::PIXMAP");
    contract::require(height >= 0, "height_not_negative", "PIXMAP::PIXMAP");
}

}  // namespace toolkit
