#include "toolkit/titled_window.hpp"

#include "contract/contract.hpp"
#include "close_guarded_widget.hpp"
#include "toolkit/exception_boundary.hpp"
#include "nesting.hpp"
#include "toolkit/widget.hpp"

#include <QLayout>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

namespace toolkit {

namespace {

// Qt's own bound for a widget's size: a window with no maximum of its own.
constexpr std::int32_t no_maximum = QWIDGETSIZE_MAX;

}  // namespace

TITLED_WINDOW::TITLED_WINDOW()
    : widget_(new CLOSE_GUARDED_WIDGET([this] { on_close_request(); })),
      maximum_width_(no_maximum),
      maximum_height_(no_maximum) {
    auto* layout = new QVBoxLayout(qt_widget());
    layout->setContentsMargins(0, 0, 0, 0);
}

TITLED_WINDOW::~TITLED_WINDOW() = default;

void TITLED_WINDOW::initialize() {
    contract::require(!is_initialized_, "not_already_initialized", "TITLED_WINDOW::initialize");
    is_initialized_ = true;
    contract::ensure(is_initialized_, "is_initialized", "TITLED_WINDOW::initialize");
}

bool TITLED_WINDOW::is_in_default_state() const {
    return !is_destroyed_ && is_empty() && title_.empty() && minimum_width_ == 0 &&
           minimum_height_ == 0 && maximum_width_ == no_maximum && maximum_height_ == no_maximum &&
           is_user_resizable_;
}

void TITLED_WINDOW::show() {
    if (QWidget* widget = qt_widget()) {
        widget->show();
    }
}

// Deleting the Qt window is left to the event loop, since destroy may run
// inside the window's own close event.
void TITLED_WINDOW::destroy() {
    is_destroyed_ = true;
    QWidget* widget = qt_widget();
    if (widget == nullptr) {
        return;
    }
    static_cast<CLOSE_GUARDED_WIDGET*>(widget)->drop_close_request_handler();
    widget->hide();
    widget->deleteLater();
}

bool TITLED_WINDOW::is_displayed() const {
    const QWidget* widget = qt_widget();
    return !is_destroyed_ && widget != nullptr && widget->isVisible();
}

void TITLED_WINDOW::extend(WIDGET& child) {
    nesting::require_nestable(is_empty(), child, "TITLED_WINDOW::extend");
    nesting::add_to_layout(qt_widget(), child);
}

void TITLED_WINDOW::set_minimum_width(std::int32_t width) {
    constexpr const char* routine = "TITLED_WINDOW::set_minimum_width";
    contract::require(width >= 0, "width_not_negative", routine);
    contract::require(width <= maximum_width_, "minimum_not_above_maximum", routine);
    minimum_width_ = width;
    apply_size_limits();
}

void TITLED_WINDOW::set_minimum_height(std::int32_t height) {
    constexpr const char* routine = "TITLED_WINDOW::set_minimum_height";
    contract::require(height >= 0, "height_not_negative", routine);
    contract::require(height <= maximum_height_, "minimum_not_above_maximum", routine);
    minimum_height_ = height;
    apply_size_limits();
}

void TITLED_WINDOW::set_maximum_width(std::int32_t width) {
    contract::require(width >= minimum_width_, "maximum_not_below_minimum",
                      "TITLED_WINDOW::set_maximum_width");
    maximum_width_ = width;
    apply_size_limits();
}

void TITLED_WINDOW::set_maximum_height(std::int32_t height) {
    contract::require(height >= minimum_height_, "maximum_not_below_minimum",
                      "TITLED_WINDOW::set_maximum_height");
    maximum_height_ = height;
    apply_size_limits();
}

void TITLED_WINDOW::disable_user_resize() {
    is_user_resizable_ = false;
    apply_size_limits();
}

void TITLED_WINDOW::set_title(const std::string& title) {
    title_ = title;
    if (QWidget* widget = qt_widget()) {
        widget->setWindowTitle(QString::fromStdString(title));
    }
}

// Asked of Qt, so a child that its owner deleted no longer counts.
bool TITLED_WINDOW::is_empty() const {
    const QWidget* widget = qt_widget();
    return widget == nullptr || widget->layout()->count() == 0;
}

QWidget* TITLED_WINDOW::qt_widget() const {
    return widget_.get();
}

void TITLED_WINDOW::on_close_request() const {
    EXCEPTION_BOUNDARY::guard([this] { close_request_actions_.call(); });
}

// A window that the user may not resize stays at its minimum size, which Qt
// hands to the window manager as both its minimum and its maximum.
void TITLED_WINDOW::apply_size_limits() const {
    QWidget* widget = qt_widget();
    if (widget == nullptr) {
        return;
    }
    if (is_user_resizable_) {
        widget->setMinimumSize(minimum_width_, minimum_height_);
        widget->setMaximumSize(maximum_width_, maximum_height_);
    } else {
        widget->setFixedSize(minimum_width_, minimum_height_);
    }
}

}  // namespace toolkit
