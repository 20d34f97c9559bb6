#include "toolkit/widget.hpp"

#include "contract/contract.hpp"
#include "toolkit/nest.hpp"

#include <utility>

#include <QWidget>

namespace toolkit {

WIDGET::WIDGET(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

// Qt takes a deleted child out of its parent and the parent's layout itself.
WIDGET::~WIDGET() {
    if (nest_ != nullptr) {
        nest_->forget(*this);
    }
}

void WIDGET::initialize() {
    contract::require(!is_initialized_, "not_already_initialized", "WIDGET::initialize");
    is_initialized_ = true;
    contract::ensure(is_initialized_, "is_initialized", "WIDGET::initialize");
}

void WIDGET::enable_sensitive() {
    is_sensitive_ = true;
    widget_->setEnabled(true);
}

void WIDGET::disable_sensitive() {
    is_sensitive_ = false;
    widget_->setEnabled(false);
}

}  // namespace toolkit
