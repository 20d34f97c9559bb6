#include "toolkit/timeout.hpp"

#include "contract/contract.hpp"
#include "program_code.hpp"
#include "qt_timer.hpp"

namespace toolkit {

std::unique_ptr<TIMEOUT> TIMEOUT::make_with_interval(std::int32_t milliseconds) {
    contract::require(milliseconds >= 0, "interval_not_negative", "TIMEOUT::make_with_interval");
    return std::unique_ptr<TIMEOUT>(new TIMEOUT(milliseconds));
}

TIMEOUT::TIMEOUT(std::int32_t milliseconds)
    : interval_(milliseconds), timer_(std::make_unique<QT_TIMER>(milliseconds, *this)) {}

TIMEOUT::~TIMEOUT() = default;

namespace {

// Marks an expiry as running for as long as its actions run, however they
// end, unless they destroyed the timeout: then its flag is gone too.
class RUNNING_EXPIRY {
  public:
    RUNNING_EXPIRY(bool& is_expiring, const LIFETIME::WATCH& watch)
        : is_expiring_(is_expiring), watch_(watch) {
        is_expiring_ = true;
    }
    RUNNING_EXPIRY(const RUNNING_EXPIRY&) = delete;
    RUNNING_EXPIRY& operator=(const RUNNING_EXPIRY&) = delete;
    ~RUNNING_EXPIRY() {
        if (!watch_.has_ended()) {
            is_expiring_ = false;
        }
    }

  private:
    bool& is_expiring_;
    const LIFETIME::WATCH& watch_;
};

}  // namespace

// The actions may destroy this timeout: then nothing of it is touched afterwards.
void TIMEOUT::expire() const {
    if (is_expiring_) {
        return;
    }
    const LIFETIME::WATCH watch(lifetime_);
    const RUNNING_EXPIRY running(is_expiring_, watch);
    run_program_code([this] { actions_.call(); });
}

}  // namespace toolkit
