#pragma once

namespace toolkit {

class APPLICATION;

// The way to the process's one application.
class ENVIRONMENT {
  public:
    ENVIRONMENT() = default;

    bool has_application() const;
    APPLICATION& application() const;
};

}  // namespace toolkit
