/*
 * Builds the error that launch throws after abandon, keeping the first recorded message.
 */
#include "toolkit/abandoned.hpp"

namespace toolkit {

ABANDONED::ABANDONED(const std::string& error)
    : std::runtime_error("quit after an unhandled exception: " + error) {}

}  // namespace toolkit
