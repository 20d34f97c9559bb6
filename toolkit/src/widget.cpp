#include "toolkit/widget.hpp"

#include "contract/contract.hpp"

#include <QWidget>

namespace toolkit {

WIDGET::WIDGET(QWidget* widget) : widget_(widget) {}

WIDGET::~WIDGET() = default;

void WIDGET::initialize() {
    contract::require(!is_initialized_, "not_already_initialized", "WIDGET::initialize");
    is_initialized_ = true;
    contract::ensure(is_initialized_, "is_initialized", "WIDGET::initialize");
}

QWidget* WIDGET::qt_widget() const {
    return widget_.get();
}

void WIDGET::enable_sensitive() {
    is_sensitive_ = true;
    if (QWidget* widget = qt_widget()) {
        widget->setEnabled(true);
    }
}

void WIDGET::disable_sensitive() {
    is_sensitive_ = false;
    if (QWidget* widget = qt_widget()) {
        widget->setEnabled(false);
    }
}

}  // namespace toolkit
