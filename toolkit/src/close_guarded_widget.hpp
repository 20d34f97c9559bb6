#pragma once

#include <functional>

#include <QWidget>

class QCloseEvent;

namespace toolkit {

// The Qt side of a titled window: a close event is refused and handed on as a
// close request. Used inside the toolkit only.
class CLOSE_GUARDED_WIDGET : public QWidget {
  public:
    explicit CLOSE_GUARDED_WIDGET(std::function<void()> on_close_request);

    // Drops the handler, so later close events do nothing.
    void drop_close_request_handler();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::function<void()> on_close_request_;
};

}  // namespace toolkit
