#include "close_guarded_widget.hpp"

#include "toolkit/titled_window.hpp"

#include <QCloseEvent>

namespace toolkit {

CLOSE_GUARDED_WIDGET::CLOSE_GUARDED_WIDGET(TITLED_WINDOW& window) : window_(&window) {}

void CLOSE_GUARDED_WIDGET::forget_window() {
    window_ = nullptr;
}

// The close request may destroy the window, but never this widget: while a
// close event runs, its deletion is left to the event loop.
void CLOSE_GUARDED_WIDGET::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (window_ == nullptr) {
        return;
    }
    ++close_events_running_;
    window_->on_close_request();
    --close_events_running_;
}

}  // namespace toolkit
