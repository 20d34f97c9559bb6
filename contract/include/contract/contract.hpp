#pragma once

#include "contract/contract_violation.hpp"

#include <string_view>

// Contracts are behaviour: they are checked on every call in every build type.
namespace contract {

// A precondition clause, checked before the first write of the routine.
inline void require(bool holds, std::string_view tag, std::string_view routine) {
    if (!holds) {
        throw CONTRACT_VIOLATION(KIND::precondition, tag, routine);
    }
}

// The precondition of a redefined routine: the inherited clause is evaluated
// first, the own clause only when the inherited one fails; when both fail the
// own tag is named.
template <class Inherited, class Own>
void require_else(Inherited inherited, Own own, std::string_view own_tag,
                  std::string_view routine) {
    if (inherited()) {
        return;
    }
    require(own(), own_tag, routine);
}

// A postcondition clause, checked after the body; clauses are given in order,
// the inherited one first, so the first that fails is the one named.
inline void ensure(bool holds, std::string_view tag, std::string_view routine) {
    if (!holds) {
        throw CONTRACT_VIOLATION(KIND::postcondition, tag, routine);
    }
}

}  // namespace contract
