#include "toolkit/cell.hpp"
#include "toolkit/push_button.hpp"
#include "toolkit/table.hpp"
#include "toolkit/titled_window.hpp"
#include "toolkit/viewport.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// A window with a nesting four widgets deep, as the program builds it; the
// wrappers are destroyed in an order given as indices.
class NESTING {
  public:
    NESTING() {
        window = std::make_unique<toolkit::TITLED_WINDOW>();
        viewport = std::make_unique<toolkit::VIEWPORT>();
        table = std::make_unique<toolkit::TABLE>();
        cell = std::make_unique<toolkit::CELL>();
        button = std::make_unique<toolkit::PUSH_BUTTON>();
        window->extend(*viewport);
        viewport->extend(*table);
        table->resize(1, 1);
        table->put_at_position(*cell, 1, 1, 1, 1);
        cell->extend(*button);
        window->show();
    }

    // Destroys the wrapper at index and checks that every remaining wrapper
    // still has its Qt widget.
    void destroy(int index) {
        switch (index) {
            case 0:
                window.reset();
                break;
            case 1:
                viewport.reset();
                break;
            case 2:
                table.reset();
                break;
            case 3:
                cell.reset();
                break;
            default:
                button.reset();
                break;
        }
        EXPECT_TRUE(!window || window->qt_widget() != nullptr);
        EXPECT_TRUE(!viewport || viewport->qt_widget() != nullptr);
        EXPECT_TRUE(!table || table->qt_widget() != nullptr);
        EXPECT_TRUE(!cell || cell->qt_widget() != nullptr);
        EXPECT_TRUE(!button || button->qt_widget() != nullptr);
    }

    std::unique_ptr<toolkit::TITLED_WINDOW> window;
    std::unique_ptr<toolkit::VIEWPORT> viewport;
    std::unique_ptr<toolkit::TABLE> table;
    std::unique_ptr<toolkit::CELL> cell;
    std::unique_ptr<toolkit::PUSH_BUTTON> button;
};

// Every order of destruction; the sanitized run proves that none frees twice
// or leaks.
TEST(Ownership, WrappersMayBeDestroyedInAnyOrder) {
    std::array<int, 5> order{};
    std::iota(order.begin(), order.end(), 0);
    do {
        NESTING nesting;
        for (const int index : order) {
            nesting.destroy(index);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Ownership, AContainerDestroyedFirstLeavesItsChildToItsOwner) {
    NESTING nesting;
    nesting.destroy(0);
    EXPECT_EQ(nesting.viewport->qt_widget()->parentWidget(), nullptr);
    EXPECT_EQ(nesting.table->qt_widget()->parentWidget(), nesting.viewport->qt_widget());
}

TEST(Ownership, WrappersOfADestroyedWindowMayBeDestroyedInAnyOrder) {
    for (const bool window_first : {true, false}) {
        NESTING nesting;
        nesting.window->destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(nesting.button->qt_widget(), nullptr);
        if (window_first) {
            nesting.window.reset();
        }
        nesting.table.reset();
    }
}

// Its deletion is still waiting for the event loop.
TEST(Ownership, AWindowDestroyedButNotYetDeletedIsDeletedByItsWrapper) {
    NESTING nesting;
    nesting.window->destroy();
    nesting.button.reset();
    nesting.window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
