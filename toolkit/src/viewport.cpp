#include "toolkit/viewport.hpp"

#include "contract/contract.hpp"
#include "nesting.hpp"

#include <QWidget>

namespace toolkit {

VIEWPORT::VIEWPORT() : WIDGET(new QWidget) {}

void VIEWPORT::extend(WIDGET& child) {
    nesting::require_nestable(is_empty(), child, "VIEWPORT::extend");
    QWidget* new_child = child.qt_widget();
    QWidget* widget = qt_widget();
    if (widget == nullptr || new_child == nullptr) {
        return;
    }
    new_child->setParent(widget);
    new_child->move(0, 0);
    new_child->show();
    show_child_at_item_size();
}

void VIEWPORT::set_item_width(std::int32_t width) {
    contract::require(width >= 0, "width_not_negative", "VIEWPORT::set_item_width");
    item_width_ = width;
    show_child_at_item_size();
}

void VIEWPORT::set_item_height(std::int32_t height) {
    contract::require(height >= 0, "height_not_negative", "VIEWPORT::set_item_height");
    item_height_ = height;
    show_child_at_item_size();
}

bool VIEWPORT::is_empty() const {
    return child_widget() == nullptr;
}

// Asked of Qt, so a child that its owner deleted no longer counts.
QWidget* VIEWPORT::child_widget() const {
    const QWidget* widget = qt_widget();
    return widget == nullptr ? nullptr
                             : widget->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void VIEWPORT::show_child_at_item_size() const {
    if (QWidget* child = child_widget()) {
        child->resize(item_width_, item_height_);
    }
}

}  // namespace toolkit
