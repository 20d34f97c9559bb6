/*
 * A plain Qt widget that holds one child in a margin-free vertical layout, with an optional
 * minimum size and background color. Each setter stores the value for its getter and passes it on
 * to Qt.
 */
#include "toolkit/cell.hpp"

#include "contract/contract.hpp"

#include <memory>

#include <QColor>
#include <QLayout>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace toolkit {

CELL::CELL() : WIDGET(std::make_unique<QWidget>()) {}

// The layout comes with the first child, since many cells never get one.
void CELL::extend(WIDGET& child) {
    QWidget* widget = qt_widget();
    // The nest's checks and record come before any layout work, so a child it refuses is never
    // added.
    nest_.take(child, *widget, "CELL::extend");
    if (widget->layout() == nullptr) {
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // addWidget also makes the cell's Qt widget the parent of the child's Qt widget.
    widget->layout()->addWidget(child.qt_widget());
}

void CELL::set_minimum_width(std::int32_t width) {
    contract::require(width >= 0, "width_not_negative", "CELL::set_minimum_width");
    minimum_width_ = width;
    qt_widget()->setMinimumWidth(width);
}

void CELL::set_minimum_height(std::int32_t height) {
    contract::require(height >= 0, "height_not_negative", "CELL::set_minimum_height");
    minimum_height_ = height;
    qt_widget()->setMinimumHeight(height);
}

void CELL::set_background_color(const COLOR& color) {
    background_color_ = color;
    QWidget* widget = qt_widget();
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window,
                     QColor(color.red_8_bit(), color.green_8_bit(), color.blue_8_bit()));
    widget->setPalette(palette);
    // Without auto-fill, Qt does not paint the Window color behind a plain child widget, so the
    // palette alone would show nothing.
    widget->setAutoFillBackground(true);
}

COLOR CELL::background_color() const {
    // Only a cell that was given a color has one to return.
    contract::require(has_background_color(), "has_background_color", "CELL::background_color");
    return *background_color_;
}

}  // namespace toolkit
