// The controller allocates nothing once it exists: every global allocation
// is counted while the junction is driven through all of its modes.

#include "controller/system_vrax.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

namespace {

std::size_t allocations = 0;

void* allocate(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* allocate(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

void ticks(SYSTEM_VRAX& system, int count) {
    for (int tick = 0; tick < count; ++tick) {
        system.advance();
    }
}

// Every command the window gives, in every mode; no test macro runs here,
// since reporting allocates.
void drive(SYSTEM_VRAX& system) {
    system.activate();
    system.send_auto_mode_request();
    ticks(system, 5);
    system.start();
    ticks(system, 100);
    system.stop_auto_mode();
    for (int cycle = 0; cycle < 10; ++cycle) {
        system.trigger_ped_call_ew();
        ticks(system, 4);
        system.trigger_ped_call_ns();
        ticks(system, 4);
    }
    ticks(system, 2);
    system.send_auto_mode_request();
    ticks(system, 9);
    system.send_stop_request();
    ticks(system, 8);
    system.stop_auto_mode();
    system.start();
    ticks(system, 5);
    system.stop();
    ticks(system, 3);
    system.start();
    ticks(system, 3);
    system.deactivate();
    system.activate();
    system.start();
    system.send_stop_request();
    system.deactivate();
}

TEST(TickAllocation, CountsAnAllocation) {
    const std::size_t before = allocations;
    ::operator delete(::operator new(16));
    EXPECT_EQ(allocations - before, 1U);
}

TEST(TickAllocation, NoCommandAndNoTickAllocates) {
    SYSTEM_VRAX system;
    const std::size_t before = allocations;
    drive(system);
    const std::size_t during = allocations - before;
    EXPECT_EQ(during, 0U);
    EXPECT_FALSE(system.active());
}

}  // namespace
