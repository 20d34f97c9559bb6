#include "qt_timer.hpp"

#include "toolkit/timeout.hpp"

#include <QTimerEvent>

namespace toolkit {

QT_TIMER::QT_TIMER(std::int32_t milliseconds, const TIMEOUT& timeout) : timeout_(timeout) {
    startTimer(milliseconds, Qt::PreciseTimer);
}

// The expiry may destroy the timeout and with it this object; Qt allows an
// object to go inside its own timer event.
void QT_TIMER::timerEvent(QTimerEvent*) {
    timeout_.expire();
}

}  // namespace toolkit
