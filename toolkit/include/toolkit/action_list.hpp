#pragma once

#include "contract/contract.hpp"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace toolkit {

// An ordered list of routine objects, called one after the other.
template <class... Args>
class ACTION_LIST {
  public:
    using ACTION = std::function<void(Args...)>;

    void extend(ACTION action) {
        contract::require(static_cast<bool>(action), "action_exists", "ACTION_LIST::extend");
        actions_.push_back(std::move(action));
    }

    void wipe_out() { actions_.clear(); }

    std::int32_t count() const { return static_cast<std::int32_t>(actions_.size()); }
    bool is_empty() const { return actions_.empty(); }

    // Runs a snapshot of the list, so an action may change the list it is in;
    // an exception from one action ends the run.
    void call(Args... args) const {
        const std::vector<ACTION> snapshot = actions_;
        for (const ACTION& action : snapshot) {
            action(args...);
        }
    }

  private:
    std::vector<ACTION> actions_;
};

}  // namespace toolkit
