#include "toolkit/nest.hpp"

#include "contract/contract.hpp"
#include "toolkit/widget.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace toolkit {

void NEST::require_free(const WIDGET& child, const QWidget& container, std::string_view routine) {
    contract::require(!child.is_nested(), "child_not_nested", routine);
    contract::require(!child.qt_widget()->isAncestorOf(&container), "child_not_ancestor", routine);
}

void NEST::adopt(WIDGET& child) {
    child.nest_ = this;
}

// Without a parent the Qt widget leaves the container's layout and is hidden.
// A container that is shown has Qt show a new child only when the loop runs
// next; that show must not come to a child that has left, which would then
// open as a window of its own.
void NEST::release(WIDGET& child) {
    QWidget* widget = child.qt_widget();
    widget->setParent(nullptr);
    QCoreApplication::removePostedEvents(widget, QEvent::MetaCall);
    child.nest_ = nullptr;
}

}  // namespace toolkit
