#include "close_guarded_widget.hpp"

#include <utility>

#include <QCloseEvent>

namespace toolkit {

CLOSE_GUARDED_WIDGET::CLOSE_GUARDED_WIDGET(std::function<void()> on_close_request)
    : on_close_request_(std::move(on_close_request)) {}

void CLOSE_GUARDED_WIDGET::drop_close_request_handler() {
    on_close_request_ = nullptr;
}

void CLOSE_GUARDED_WIDGET::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (on_close_request_) {
        on_close_request_();
    }
}

}  // namespace toolkit
