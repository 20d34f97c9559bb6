#pragma once

#include "toolkit/action_list.hpp"
#include "toolkit/lifetime.hpp"

#include <cstdint>
#include <memory>

namespace toolkit {

class QT_TIMER;

// A periodic timer, armed from its creation, that runs its actions at each expiry.
class TIMEOUT {
  public:
    static std::unique_ptr<TIMEOUT> make_with_interval(std::int32_t milliseconds);
    TIMEOUT(const TIMEOUT&) = delete;
    TIMEOUT& operator=(const TIMEOUT&) = delete;
    // May run inside one of its own actions.
    ~TIMEOUT();

    ACTION_LIST<>& actions() { return actions_; }
    const ACTION_LIST<>& actions() const { return actions_; }
    std::int32_t interval() const { return interval_; }

    // One expiry: runs the actions once, unless those of an earlier expiry
    // still run; then this expiry is dropped, not queued.
    void expire() const;

  private:
    explicit TIMEOUT(std::int32_t milliseconds);

    std::int32_t interval_;
    ACTION_LIST<> actions_;
    std::unique_ptr<QT_TIMER> timer_;
    mutable bool is_expiring_ = false;
    mutable LIFETIME lifetime_;
};

}  // namespace toolkit
