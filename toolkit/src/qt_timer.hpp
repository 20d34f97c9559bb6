#pragma once

#include <cstdint>

#include <QObject>

class QTimerEvent;

namespace toolkit {

class TIMEOUT;

// The Qt side of a timeout: a precise Qt timer, started at once, whose every
// expiry is the timeout's. A precise timer keeps each expiry within a
// millisecond or so of its due time and does not drift; a coarse one may be
// 5% early or late.
class QT_TIMER final : public QObject {
  public:
    QT_TIMER(std::int32_t milliseconds, const TIMEOUT& timeout);

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    const TIMEOUT& timeout_;
};

}  // namespace toolkit
