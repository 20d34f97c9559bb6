/*
 * Tests default_create, which builds an object, calls its virtual initialize and checks two
 * postconditions: is_initialized and is_in_default_state. Each test window breaks or exercises one
 * step: a set_up overridden one level down, a skipped base initialize, or a title changed during
 * set-up. The helper returns the tag of the postcondition violated, or "none" if creation
 * succeeds. A second initialize is refused by the base class's own precondition.
 */
#include "contract/contract_violation.hpp"
#include "toolkit/cell.hpp"
#include "toolkit/default_create.hpp"
#include "toolkit/titled_window.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records which body of a virtual call its set-up reached.
class RECORDING_WINDOW : public toolkit::TITLED_WINDOW {
  public:
    // The base initialize runs first so that is_initialized holds; then the virtual set_up reaches
    // the most derived override.
    void initialize() override {
        toolkit::TITLED_WINDOW::initialize();
        set_up();
    }
    // Always reports true, so the recording windows pass the default-state check whatever set_up
    // does.
    bool is_in_default_state() const override { return true; }

    std::vector<std::string> calls;

  protected:
    virtual void set_up() { calls.push_back("base set_up"); }
};

class MOST_DERIVED_WINDOW : public RECORDING_WINDOW {
  protected:
    void set_up() override { calls.push_back("most derived set_up"); }
};

class WINDOW_WITHOUT_BASE_SET_UP : public toolkit::TITLED_WINDOW {
  public:
    // The base initialize is skipped, so is_initialized stays false and default_create's
    // postcondition fails.
    void initialize() override {}
};

class WINDOW_CHANGED_IN_SET_UP : public toolkit::TITLED_WINDOW {
  public:
    void initialize() override {
        toolkit::TITLED_WINDOW::initialize();
        // Changing the title after the base set-up takes the window out of its default state.
        set_title("changed");
    }
};

template <class W>
std::string postcondition_violated_by_default_create() {
    try {
        toolkit::default_create<W>();
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.kind(), contract::KIND::postcondition);
        return violation.tag();
    }
    return "none";
}

TEST(DefaultCreate, VirtualCallsOfInitializeReachTheMostDerivedClass) {
    const auto window = toolkit::default_create<MOST_DERIVED_WINDOW>();
    // Only the most derived set_up ran, so initialize was called once the whole object was built.
    EXPECT_EQ(window->calls, (std::vector<std::string>{"most derived set_up"}));
    EXPECT_TRUE(window->is_initialized());
}

TEST(DefaultCreate, ChecksThatTheBaseSetUpRan) {
    EXPECT_EQ(postcondition_violated_by_default_create<WINDOW_WITHOUT_BASE_SET_UP>(),
              "is_initialized");
}

TEST(DefaultCreate, ChecksTheDefaultStateAfterSetUp) {
    EXPECT_EQ(postcondition_violated_by_default_create<WINDOW_CHANGED_IN_SET_UP>(),
              "is_in_default_state");
}

TEST(DefaultCreate, WorksForWidgetsAsWell) {
    const auto cell = toolkit::default_create<toolkit::CELL>();
    EXPECT_TRUE(cell->is_initialized());
    EXPECT_TRUE(cell->is_in_default_state());
}

TEST(Initialize, RunsOnlyOnce) {
    const auto window = toolkit::default_create<MOST_DERIVED_WINDOW>();
    try {
        // The second call is refused by TITLED_WINDOW's own precondition before set_up is reached,
        // so calls keeps a single entry.
        window->initialize();
        FAIL() << "a second initialize was accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "not_already_initialized");
        EXPECT_EQ(violation.routine(), "TITLED_WINDOW::initialize");
    }
    EXPECT_EQ(window->calls.size(), 1U);
}

TEST(Initialize, ANewWindowIsInItsDefaultState) {
    toolkit::TITLED_WINDOW window;
    // A plainly constructed window is not yet initialized but is already in its default state;
    // changing any property, here the minimum width, ends that.
    EXPECT_FALSE(window.is_initialized());
    EXPECT_TRUE(window.is_in_default_state());
    window.set_minimum_width(10);
    EXPECT_FALSE(window.is_in_default_state());
}

}  // namespace
