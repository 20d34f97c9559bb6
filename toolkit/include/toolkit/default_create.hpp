#pragma once

#include "contract/contract.hpp"

#include <memory>
#include <optional>

namespace toolkit {

namespace default_creation {

// Runs the set-up on the complete object, then checks what it left. A failed
// check leaves the object as its set-up made it.
template <class W>
void set_up(W& object) {
    object.initialize();
    contract::ensure(object.is_initialized(), "is_initialized", "toolkit::default_create");
    contract::ensure(object.is_in_default_state(), "is_in_default_state",
                     "toolkit::default_create");
}

}  // namespace default_creation

// Two-phase creation: the object exists completely before its set-up runs,
// so the virtual calls of initialize reach the most derived class.
template <class W>
W& default_create(std::optional<W>& place) {
    W& object = place.emplace();
    default_creation::set_up(object);
    return object;
}

// The same, for an object that its creator holds on the heap.
template <class W>
std::unique_ptr<W> default_create() {
    auto object = std::make_unique<W>();
    default_creation::set_up(*object);
    return object;
}

}  // namespace toolkit
