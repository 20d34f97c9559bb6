#pragma once

#include <cstdint>

// What the program's operator new has handed out so far. The replacement
// operators that keep these totals live in allocation_count.cpp; they count
// requests only, not what Qt takes straight from malloc.
class ALLOCATION_COUNT {
  public:
    // The totals since the program started.
    static ALLOCATION_COUNT so_far();

    // What was handed out between earlier and this.
    ALLOCATION_COUNT since(const ALLOCATION_COUNT& earlier) const;

    std::uint64_t allocations() const { return allocations_; }
    std::uint64_t bytes() const { return bytes_; }

  private:
    ALLOCATION_COUNT(std::uint64_t allocations, std::uint64_t bytes);

    std::uint64_t allocations_;
    std::uint64_t bytes_;
};
