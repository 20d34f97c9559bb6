#pragma once

#include "contract/contract.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// An ordered, growable list of routine objects with positions counted from 1
// and a cursor, as the layout-constant walks need it.
template <class SIGNATURE>
class ROUTINE_LIST {
  public:
    using ROUTINE = std::function<SIGNATURE>;

    explicit ROUTINE_LIST(std::int32_t initial_capacity) {
        contract::require(initial_capacity >= 0, "capacity_not_negative", "ROUTINE_LIST::make");
        routines_.reserve(static_cast<std::size_t>(initial_capacity));
    }

    std::int32_t count() const { return static_cast<std::int32_t>(routines_.size()); }
    std::int32_t index() const { return index_; }

    // The cursor has gone past the last entry (always so on an empty list).
    bool after() const { return index_ > count(); }

    const ROUTINE& i_th(std::int32_t position) const {
        contract::require(position >= 1 && position <= count(), "valid_index",
                          "ROUTINE_LIST::i_th");
        return routines_[static_cast<std::size_t>(position - 1)];
    }

    const ROUTINE& item() const {
        contract::require(!after(), "not_after", "ROUTINE_LIST::item");
        return routines_[static_cast<std::size_t>(index_ - 1)];
    }

    void extend(ROUTINE routine) { routines_.push_back(std::move(routine)); }
    void start() { index_ = 1; }

    void forth() {
        contract::require(!after(), "not_after", "ROUTINE_LIST::forth");
        ++index_;
    }

  private:
    std::vector<ROUTINE> routines_;
    std::int32_t index_ = 1;
};
