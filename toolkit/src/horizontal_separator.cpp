/*
 * A widget with no children, drawn by a Qt frame as a sunken horizontal line.
 */
#include "toolkit/horizontal_separator.hpp"

#include <memory>

#include <QFrame>

namespace toolkit {

HORIZONTAL_SEPARATOR::HORIZONTAL_SEPARATOR() : WIDGET(std::make_unique<QFrame>()) {
    auto* frame = static_cast<QFrame*>(qt_widget());
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
}

}  // namespace toolkit
