/*
 * Stores the lower and upper bounds as given, with no order check.
 */
#include "toolkit/integer_interval.hpp"

namespace toolkit {

INTEGER_INTERVAL::INTEGER_INTERVAL(std::int32_t lower, std::int32_t upper)
    : lower_(lower), upper_(upper) {}

}  // namespace toolkit
