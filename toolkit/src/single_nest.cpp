/*
 * Records at most one child for a container. take checks the nest and child, then marks the child
 * as held; the destructor releases any child still held.
 */
#include "toolkit/single_nest.hpp"

#include "contract/contract.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {

SINGLE_NEST::~SINGLE_NEST() {
    if (child_ != nullptr) {
        release(*child_);
    }
}

void SINGLE_NEST::take(WIDGET& child, const QWidget& container, std::string_view routine) {
    contract::require(is_empty(), "is_empty", routine);
    require_free(child, container, routine);
    adopt(child);
    child_ = &child;
}

void SINGLE_NEST::forget(const WIDGET& child) {
    if (child_ == &child) {
        // Only the held child clears the record; any other widget leaves it.
        child_ = nullptr;
    }
}

}  // namespace toolkit
