#include "toolkit/cell.hpp"

#include "contract/contract.hpp"
#include "nesting.hpp"

#include <QColor>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace toolkit {

CELL::CELL() : WIDGET(new QWidget) {}

// The layout comes with the first child, since many cells never get one.
void CELL::extend(WIDGET& child) {
    nesting::require_nestable(is_empty(), child, "CELL::extend");
    QWidget* widget = qt_widget();
    if (widget != nullptr && widget->layout() == nullptr) {
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    nesting::add_to_layout(widget, child);
}

void CELL::set_minimum_width(std::int32_t width) {
    contract::require(width >= 0, "width_not_negative", "CELL::set_minimum_width");
    minimum_width_ = width;
    if (QWidget* widget = qt_widget()) {
        widget->setMinimumWidth(width);
    }
}

void CELL::set_minimum_height(std::int32_t height) {
    contract::require(height >= 0, "height_not_negative", "CELL::set_minimum_height");
    minimum_height_ = height;
    if (QWidget* widget = qt_widget()) {
        widget->setMinimumHeight(height);
    }
}

void CELL::set_background_color(const COLOR& color) {
    background_color_ = color;
    QWidget* widget = qt_widget();
    if (widget == nullptr) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window,
                     QColor(color.red_8_bit(), color.green_8_bit(), color.blue_8_bit()));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Asked of Qt, so a child that its owner deleted no longer counts.
bool CELL::is_empty() const {
    const QWidget* widget = qt_widget();
    return widget == nullptr || widget->layout() == nullptr || widget->layout()->count() == 0;
}

COLOR CELL::background_color() const {
    contract::require(has_background_color(), "has_background_color", "CELL::background_color");
    return *background_color_;
}

}  // namespace toolkit
