/*
 * A widget with only a constructor, and no settings or state of its own.
 */
#pragma once

#include "toolkit/widget.hpp"

namespace toolkit {

class HORIZONTAL_SEPARATOR : public WIDGET {
  public:
    HORIZONTAL_SEPARATOR();
};

}  // namespace toolkit
