#pragma once

#include <string_view>

class QWidget;

namespace toolkit {

class WIDGET;

// What the one-child containers share when they take their child.
namespace nesting {

// The container holds no child yet, and the child sits in no other container.
void require_nestable(bool container_is_empty, const WIDGET& child, std::string_view routine);

// Hands the child to the container's layout.
void add_to_layout(QWidget* container, const WIDGET& child);

}  // namespace nesting

}  // namespace toolkit
