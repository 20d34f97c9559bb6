#include "toolkit/nest.hpp"

#include "contract/contract.hpp"
#include "toolkit/widget.hpp"

#include <QWidget>

namespace toolkit {

void NEST::require_free(const WIDGET& child, std::string_view routine) {
    contract::require(!child.is_nested(), "child_not_nested", routine);
}

void NEST::adopt(WIDGET& child) {
    child.nest_ = this;
}

// Without a parent the Qt widget leaves the container's layout and is hidden.
void NEST::release(WIDGET& child) {
    child.qt_widget()->setParent(nullptr);
    child.nest_ = nullptr;
}

}  // namespace toolkit
