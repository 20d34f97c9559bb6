/*
 * Wraps a top-level Qt window that reports close requests back to this object, with a vertical
 * layout that stacks children from top to bottom. The size limits and the resizable flag are kept
 * here and pushed to Qt together by apply_size_limits, so each setter can check a minimum against
 * its maximum. destroy only marks and hides the window, after which on_close_request runs no
 * actions; the deleter decides whether the Qt window goes at once or later.
 */
#include "toolkit/titled_window.hpp"

#include "close_guarded_widget.hpp"
#include "contract/contract.hpp"
#include "program_code.hpp"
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

// While the window is inside its own close handling it is not deleted in place: it is cut loose,
// hidden and queued with deleteLater. Otherwise it is deleted at once.
void TITLED_WINDOW::QT_WINDOW_DELETER::operator()(CLOSE_GUARDED_WIDGET* window) const {
    if (window->is_handling_close_request()) {
        window->forget_window();
        window->hide();
        window->deleteLater();
    } else {
        delete window;
    }
}

// Both maximums start at Qt's size bound, which is_in_default_state counts as having no maximum.
TITLED_WINDOW::TITLED_WINDOW()
    : widget_(new CLOSE_GUARDED_WIDGET(*this)),
      maximum_width_(no_maximum),
      maximum_height_(no_maximum) {
    auto* layout = new QVBoxLayout(widget_.get());
    layout->setContentsMargins(0, 0, 0, 0);
}

TITLED_WINDOW::~TITLED_WINDOW() = default;

void TITLED_WINDOW::initialize() {
    // Runs only once; the ensure checks the flag that was just set.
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
    contract::require(!is_destroyed_, "not_destroyed", "TITLED_WINDOW::show");
    widget_->show();
}

// The Qt window itself stays until the wrapper goes, since destroy may run
// inside its close event.
void TITLED_WINDOW::destroy() {
    // No precondition here, so a second call only hides a window that is already hidden.
    is_destroyed_ = true;
    widget_->hide();
}

bool TITLED_WINDOW::is_displayed() const {
    return widget_->isVisible();
}

void TITLED_WINDOW::extend(WIDGET& child) {
    nest_.take(child, *widget_, "TITLED_WINDOW::extend");
    // Each new child goes below the earlier ones, since the layout is vertical.
    widget_->layout()->addWidget(child.qt_widget());
}

void TITLED_WINDOW::set_minimum_width(std::int32_t width) {
    constexpr const char* routine = "TITLED_WINDOW::set_minimum_width";
    contract::require(width >= 0, "width_not_negative", routine);
    // With the default maximum, any width that is not negative passes this check.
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
    // Lowering the maximum below the current minimum fails, so to shrink both, lower the minimum
    // first.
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
    // None of the shown setters turns resizing back on.
    is_user_resizable_ = false;
    apply_size_limits();
}

void TITLED_WINDOW::set_title(const std::string& title) {
    title_ = title;
    widget_->setWindowTitle(QString::fromStdString(title));
}

QWidget* TITLED_WINDOW::qt_widget() const {
    return widget_.get();
}

// The actions may destroy this window: nothing of it is touched afterwards.
void TITLED_WINDOW::on_close_request() const {
    if (!is_destroyed_) {
        run_program_code([this] { close_request_actions_.call(); });
    }
}

// A window that the user may not resize stays at its minimum size, which Qt
// hands to the window manager as both its minimum and its maximum.
void TITLED_WINDOW::apply_size_limits() const {
    // For example, with a minimum of 300 by 200 and resizing disabled, the window is fixed at 300
    // by 200 whatever maximum is stored.
    if (is_user_resizable_) {
        widget_->setMinimumSize(minimum_width_, minimum_height_);
        widget_->setMaximumSize(maximum_width_, maximum_height_);
    } else {
        widget_->setFixedSize(minimum_width_, minimum_height_);
    }
}

}  // namespace toolkit
