#include "test_application.hpp"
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

using toolkit_test::live_widgets;

// A window with a nesting four widgets deep, as the program builds it; the
// wrappers are destroyed in an order given as indices.
class NESTING {
  public:
    NESTING() {
        window->extend(*viewport);
        viewport->extend(*table);
        table->resize(1, 1);
        table->put_at_position(*cell, 1, 1, 1, 1);
        cell->extend(*button);
        window->show();
    }

    // Destroys the wrapper at index; every other one keeps its Qt widget, and
    // no container holds a child that is gone.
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
        EXPECT_TRUE(!window || window->is_empty() == !viewport);
        EXPECT_TRUE(!viewport || viewport->is_empty() == !table);
        EXPECT_TRUE(!table || table->count() == (cell ? 1 : 0));
        EXPECT_TRUE(!cell || cell->is_empty() == !button);
    }

    std::unique_ptr<toolkit::TITLED_WINDOW> window = std::make_unique<toolkit::TITLED_WINDOW>();
    std::unique_ptr<toolkit::VIEWPORT> viewport = std::make_unique<toolkit::VIEWPORT>();
    std::unique_ptr<toolkit::TABLE> table = std::make_unique<toolkit::TABLE>();
    std::unique_ptr<toolkit::CELL> cell = std::make_unique<toolkit::CELL>();
    std::unique_ptr<toolkit::PUSH_BUTTON> button = std::make_unique<toolkit::PUSH_BUTTON>();
};

constexpr qsizetype widgets_in_a_nesting = 5;

// Every order of destruction; the count shows that each Qt widget went with
// its own wrapper, and the sanitized run that none went twice.
TEST(Ownership, WrappersMayBeDestroyedInAnyOrder) {
    std::array<int, 5> order{};
    std::iota(order.begin(), order.end(), 0);
    const qsizetype before = live_widgets();
    do {
        {
            NESTING nesting;
            ASSERT_EQ(live_widgets(), before + widgets_in_a_nesting);
            for (const int index : order) {
                nesting.destroy(index);
            }
        }
        ASSERT_EQ(live_widgets(), before) << "order starting with " << order.front();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Ownership, EachWrapperTakesItsOwnQtWidgetAlong) {
    NESTING nesting;
    const qsizetype before = live_widgets();
    const QWidget* table = nesting.table->qt_widget();
    nesting.viewport.reset();
    EXPECT_EQ(live_widgets(), before - 1);
    EXPECT_EQ(table->parentWidget(), nullptr);
    EXPECT_FALSE(table->isVisible());
    nesting.button.reset();
    EXPECT_EQ(live_widgets(), before - 2);
    EXPECT_TRUE(nesting.cell->is_empty());
}

TEST(Ownership, AContainerDestroyedFirstLeavesItsChildFreeToNestAgain) {
    NESTING nesting;
    nesting.window.reset();
    EXPECT_FALSE(nesting.viewport->is_nested());
    EXPECT_EQ(nesting.viewport->qt_widget()->parentWidget(), nullptr);
    EXPECT_EQ(nesting.table->qt_widget()->parentWidget(), nesting.viewport->qt_widget());
    toolkit::CELL other;
    other.extend(*nesting.viewport);
    EXPECT_TRUE(nesting.viewport->is_nested());
}

// The program's close: the window is destroyed, then every wrapper goes.
TEST(Ownership, WrappersOfADestroyedWindowMayBeDestroyedInAnyOrder) {
    const qsizetype before = live_widgets();
    for (const bool window_first : {true, false}) {
        {
            NESTING nesting;
            nesting.window->destroy();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(nesting.button->qt_widget()->isVisible());
            if (window_first) {
                nesting.window.reset();
            }
            nesting.table.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(live_widgets(), before) << "window first: " << window_first;
    }
}

}  // namespace
