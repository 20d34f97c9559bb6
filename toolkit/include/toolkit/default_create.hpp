#pragma once

#include "contract/contract.hpp"

#include <memory>
#include <optional>

namespace toolkit {

// Two-phase creation: the object exists completely before its set-up runs,
// so the virtual calls of initialize reach the most derived class. A failed
// check leaves the object as its set-up made it.
template <class W>
W& default_create(std::optional<W>& place) {
    W& object = place.emplace();
    object.initialize();
    contract::ensure(object.is_initialized(), "is_initialized", "toolkit::default_create");
    contract::ensure(object.is_in_default_state(), "is_in_default_state",
                     "toolkit::default_create");
    return object;
}

// The same, for an object that its creator holds on the heap.
template <class W>
std::unique_ptr<W> default_create() {
    auto object = std::make_unique<W>();
    object->initialize();
    contract::ensure(object->is_initialized(), "is_initialized", "toolkit::default_create");
    contract::ensure(object->is_in_default_state(), "is_in_default_state",
                     "toolkit::default_create");
    return object;
}

}  // namespace toolkit
