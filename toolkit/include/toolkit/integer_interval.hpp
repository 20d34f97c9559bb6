#pragma once

#include <cstdint>

namespace toolkit {

// The integers from lower to upper; empty when upper is below lower.
class INTEGER_INTERVAL {
  public:
    INTEGER_INTERVAL(std::int32_t lower, std::int32_t upper);

    std::int32_t lower() const { return lower_; }
    std::int32_t upper() const { return upper_; }

  private:
    std::int32_t lower_;
    std::int32_t upper_;
};

}  // namespace toolkit
