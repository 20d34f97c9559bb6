#pragma once

#include "toolkit/nest.hpp"

#include <string_view>

class QWidget;

namespace toolkit {

class WIDGET;

// The nest of a container that holds one child.
class SINGLE_NEST final : public NEST {
  public:
    SINGLE_NEST() = default;
    ~SINGLE_NEST();

    // Refuses a second child ("is_empty") and one that cannot go into the
    // container's Qt widget (see require_free), then records child.
    void take(WIDGET& child, const QWidget& container, std::string_view routine);

    bool is_empty() const { return child_ == nullptr; }
    // The child, or nullptr while there is none.
    WIDGET* child() const { return child_; }

  private:
    void forget(const WIDGET& child) override;

    WIDGET* child_ = nullptr;
};

}  // namespace toolkit
