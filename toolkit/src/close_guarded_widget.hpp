#pragma once

#include <cstdint>

#include <QWidget>

class QCloseEvent;

namespace toolkit {

class TITLED_WINDOW;

// The Qt side of a titled window: a close event is refused and handed to the
// window's close request, unless the window is gone.
class CLOSE_GUARDED_WIDGET final : public QWidget {
  public:
    explicit CLOSE_GUARDED_WIDGET(TITLED_WINDOW& window);

    // The window is being destroyed: no later close event reaches it.
    void forget_window();
    // Qt is inside this widget's close event, where it still uses the widget.
    bool is_handling_close_request() const { return close_events_running_ > 0; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    TITLED_WINDOW* window_;
    std::int32_t close_events_running_ = 0;
};

}  // namespace toolkit
