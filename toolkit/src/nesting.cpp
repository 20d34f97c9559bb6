/*
 * Checks and steps that a one-child container runs when it takes its child: first the checks, then
 * the hand-over to its layout.
 */
#include "nesting.hpp"

#include "contract/contract.hpp"
#include "toolkit/widget.hpp"

#include <QLayout>
#include <QWidget>

namespace toolkit::nesting {

void require_nestable(bool container_is_empty, const WIDGET& child, std::string_view routine) {
    contract::require(container_is_empty, "is_empty", routine);
    const QWidget* child_widget = child.qt_widget();
    // A child whose Qt widget is missing passes, as does one whose Qt widget has no parent.
    contract::require(child_widget == nullptr || child_widget->parentWidget() == nullptr,
                      "child_not_nested", routine);
}

void add_to_layout(QWidget* container, const WIDGET& child) {
    QWidget* child_widget = child.qt_widget();
    // With either widget missing nothing is added; otherwise the container must already have a
    // layout.
    if (container != nullptr && child_widget != nullptr) {
        container->layout()->addWidget(child_widget);
    }
}

}  // namespace toolkit::nesting
