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

// The actions may destroy this timeout: then nothing of it is touched afterwards.
void TIMEOUT::expire() const {
    if (is_expiring_) {
        return;
    }
    is_expiring_ = true;
    const LIFETIME::WATCH watch(lifetime_);
    run_program_code([this] { actions_.call(); });
    if (!watch.has_ended()) {
        is_expiring_ = false;
    }
}

}  // namespace toolkit
