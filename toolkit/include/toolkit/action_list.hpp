#pragma once

#include "contract/contract.hpp"
#include "toolkit/lifetime.hpp"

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

    // Runs a snapshot of the list, so an action may change the list it is in.
    // An exception from one action ends the run, and so does an action that
    // destroys the list: the actions after it belong to an object that is gone.
    void call(Args... args) const {
        const std::vector<ACTION> snapshot = actions_;
        const LIFETIME::WATCH watch(lifetime_);
        for (const ACTION& action : snapshot) {
            action(args...);
            if (watch.has_ended()) {
                return;
            }
        }
    }

  private:
    std::vector<ACTION> actions_;
    mutable LIFETIME lifetime_;
};

}  // namespace toolkit
