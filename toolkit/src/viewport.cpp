/*
 * Shows one child at a fixed item size inside a Qt widget that has no layout. The child sits at
 * the top-left corner and is resized when it is added and whenever an item dimension changes.
 */
#include "toolkit/viewport.hpp"

#include "contract/contract.hpp"

#include <memory>

#include <QWidget>

namespace toolkit {

VIEWPORT::VIEWPORT() : WIDGET(std::make_unique<QWidget>()) {}

// No layout: the child keeps the item size, whatever the viewport's own.
void VIEWPORT::extend(WIDGET& child) {
    nest_.take(child, *qt_widget(), "VIEWPORT::extend");
    QWidget* child_widget = child.qt_widget();
    // Qt hides a widget whose parent changes, so the child is shown again after it is reparented.
    child_widget->setParent(qt_widget());
    child_widget->move(0, 0);
    child_widget->show();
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

void VIEWPORT::show_child_at_item_size() const {
    if (const WIDGET* child = nest_.child()) {
        child->qt_widget()->resize(item_width_, item_height_);
    }
}

}  // namespace toolkit
