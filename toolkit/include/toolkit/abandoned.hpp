#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// Thrown by launch once the loop has ended, when the user chose to quit after
// an exception.
class ABANDONED : public std::runtime_error {
  public:
    explicit ABANDONED(const std::string& error);
};

}  // namespace toolkit
