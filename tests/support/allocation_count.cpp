/*
 * Replaces every global operator new and operator delete so that each allocation made through new
 * adds one to a process-wide count and its size to a byte total, and ALLOCATION_COUNT reads both
 * totals. A test takes so_far() before the code it measures and again after it, and since()
 * subtracts the first snapshot from the second. Every new form ends in counted_allocation, which
 * takes memory from malloc or aligned_alloc, and every delete form hands the block back to free,
 * so both families must keep using the same allocator. Frees are not counted, so the totals only
 * ever grow.
 */
#include "allocation_count.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Relaxed ordering is enough because only the totals are read; no other memory is published
// through them.
std::atomic<std::uint64_t> allocation_total{0};
std::atomic<std::uint64_t> byte_total{0};

// Requests at or below this alignment are served by plain malloc.
constexpr std::size_t default_alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// Through malloc, so that the sanitizer build's allocator still sees, checks
// and frees every block.
void* counted_allocation(std::size_t size, std::align_val_t alignment) noexcept {
    allocation_total.fetch_add(1, std::memory_order_relaxed);
    byte_total.fetch_add(size, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // operator new must return a distinct block even for size 0, so at least one byte is
    // requested.
    const std::size_t at_least_one = size == 0 ? 1 : size;
    if (align <= default_alignment) {
        return std::malloc(at_least_one);
    }
    // aligned_alloc wants a whole number of alignments.
    return std::aligned_alloc(align, (at_least_one + align - 1) / align * align);
}

// The throwing forms turn a null result into std::bad_alloc; the nothrow forms return the null
// unchanged.
void* counted_allocation_or_throw(std::size_t size, std::align_val_t alignment) {
    void* block = counted_allocation(size, alignment);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

}  // namespace

ALLOCATION_COUNT::ALLOCATION_COUNT(std::uint64_t allocations, std::uint64_t bytes)
    : allocations_(allocations), bytes_(bytes) {}

ALLOCATION_COUNT ALLOCATION_COUNT::so_far() {
    return ALLOCATION_COUNT(allocation_total.load(std::memory_order_relaxed),
                            byte_total.load(std::memory_order_relaxed));
}

// Unsigned subtraction gives the right difference only when earlier was taken before this.
ALLOCATION_COUNT ALLOCATION_COUNT::since(const ALLOCATION_COUNT& earlier) const {
    return ALLOCATION_COUNT(allocations_ - earlier.allocations_, bytes_ - earlier.bytes_);
}

// Every form is replaced, so that no block from one allocator reaches another's
// delete (the sanitizer runtime brings its own operators).
void* operator new(std::size_t size) {
    // The unaligned forms pass the default alignment, so they always take the malloc path.
    return counted_allocation_or_throw(size, std::align_val_t{default_alignment});
}
void* operator new[](std::size_t size) {
    return counted_allocation_or_throw(size, std::align_val_t{default_alignment});
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return counted_allocation_or_throw(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return counted_allocation_or_throw(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted_allocation(size, std::align_val_t{default_alignment});
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted_allocation(size, std::align_val_t{default_alignment});
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return counted_allocation(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return counted_allocation(size, alignment);
}

// free releases blocks from both malloc and aligned_alloc, so every form ignores its size and
// alignment arguments.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
