// The controller allocates nothing once it exists: every global allocation
// is counted while the junction is driven through all of its modes.

#include "allocation_count.hpp"
#include "controller/system_vrax.hpp"

#include <cstdint>
#include <new>

#include <gtest/gtest.h>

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
    const ALLOCATION_COUNT before = ALLOCATION_COUNT::so_far();
    ::operator delete(::operator new(16));
    EXPECT_EQ(ALLOCATION_COUNT::so_far().since(before).allocations(), 1U);
}

TEST(TickAllocation, NoCommandAndNoTickAllocates) {
    SYSTEM_VRAX system;
    const ALLOCATION_COUNT before = ALLOCATION_COUNT::so_far();
    drive(system);
    const std::uint64_t during = ALLOCATION_COUNT::so_far().since(before).allocations();
    EXPECT_EQ(during, 0U);
    EXPECT_FALSE(system.active());
}

}  // namespace
