/*
 * Tests TITLED_WINDOW: a close request runs its actions and leaves the window open, and destroy
 * closes the window and hides its nested widgets while the wrappers stay usable. Other tests check
 * that size limits and the title reach Qt, that limits which cross or go negative are refused with
 * the values kept, and that the window holds one child. request_close sends a QCloseEvent straight
 * to the Qt widget and reports whether it was accepted.
 */
#include "toolkit/titled_window.hpp"
#include "contract/contract_violation.hpp"
#include "toolkit/cell.hpp"
#include "toolkit/label.hpp"

#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace {

using toolkit::TITLED_WINDOW;

class TitledWindow : public testing::Test {
  protected:
    // A close request as the window manager sends it; true if Qt would close.
    bool request_close() const {
        QCloseEvent close;
        QApplication::sendEvent(window.qt_widget(), &close);
        // false means the window's handler ignored the event, so Qt leaves the window open.
        return close.isAccepted();
    }

    TITLED_WINDOW window;
    int close_requests = 0;
};

TEST_F(TitledWindow, ACloseRequestOnlyRunsItsActions) {
    window.close_request_actions().extend([this] { ++close_requests; });
    window.show();
    EXPECT_FALSE(request_close());
    EXPECT_EQ(close_requests, 1);
    EXPECT_TRUE(window.is_displayed());
    EXPECT_FALSE(window.is_destroyed());
    EXPECT_TRUE(window.qt_widget()->isVisible());
}

TEST_F(TitledWindow, DestroyFromInsideACloseRequestClosesWindowAndWidgets) {
    toolkit::CELL child;
    toolkit::LABEL grandchild;
    child.extend(grandchild);
    window.extend(child);
    window.close_request_actions().extend([this] {
        ++close_requests;
        // destroy is called from inside the close request's own actions, the usual path for
        // closing the program.
        window.destroy();
    });
    window.show();
    request_close();
    EXPECT_TRUE(window.is_destroyed());
    EXPECT_FALSE(window.is_displayed());
    EXPECT_FALSE(child.qt_widget()->isVisible());
    EXPECT_FALSE(grandchild.qt_widget()->isVisible());
    EXPECT_EQ(close_requests, 1);

    // The wrappers stay safe to use, but the window is not shown again.
    window.set_title("after");
    // A second destroy is accepted without error.
    window.destroy();
    grandchild.set_text("after");
    child.set_background_color(toolkit::COLOR::make_with_8_bit_rgb(0, 0, 0));
    EXPECT_EQ(grandchild.text(), "after");
    try {
        // Showing a destroyed window is refused with not_destroyed.
        window.show();
        ADD_FAILURE() << "a destroyed window was shown";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "not_destroyed");
    }
    EXPECT_FALSE(window.is_displayed());
}

TEST_F(TitledWindow, NoCloseRequestRunsOnceItIsDestroyed) {
    window.close_request_actions().extend([this] { ++close_requests; });
    window.destroy();
    // A close request after destroy runs no action: the count stays 0.
    request_close();
    EXPECT_EQ(close_requests, 0);
}

TEST_F(TitledWindow, EqualLimitsWithoutUserResizeGiveAFixedSize) {
    window.set_minimum_width(360);
    window.set_minimum_height(550);
    // User resizing is disabled between setting the minimums and the maximums; with the limits
    // equal, the shown size is fixed at 360 by 550.
    window.disable_user_resize();
    window.set_maximum_width(360);
    window.set_maximum_height(550);
    window.set_title("Korvesta");
    window.show();
    const QWidget& qt_window = *window.qt_widget();
    EXPECT_EQ(qt_window.minimumSize(), QSize(360, 550));
    EXPECT_EQ(qt_window.maximumSize(), QSize(360, 550));
    EXPECT_EQ(qt_window.size(), QSize(360, 550));
    EXPECT_EQ(qt_window.windowTitle(), QStringLiteral("Korvesta"));
    EXPECT_FALSE(window.is_user_resizable());
    EXPECT_EQ(window.minimum_width(), 360);
    EXPECT_EQ(window.maximum_height(), 550);
    EXPECT_EQ(window.title(), "Korvesta");
}

TEST_F(TitledWindow, AResizableWindowHandsItsLimitsToQt) {
    window.set_minimum_width(100);
    window.set_maximum_width(300);
    window.set_minimum_height(50);
    window.set_maximum_height(200);
    EXPECT_TRUE(window.is_user_resizable());
    EXPECT_EQ(window.qt_widget()->minimumSize(), QSize(100, 50));
    EXPECT_EQ(window.qt_widget()->maximumSize(), QSize(300, 200));
}

TEST_F(TitledWindow, LimitsThatCrossAreRefused) {
    window.set_minimum_width(360);
    window.set_maximum_height(550);
    struct CASE {
        // A pointer to a setter, so one loop can try each refused limit.
        void (TITLED_WINDOW::*set)(std::int32_t);
        std::int32_t value;
        const char* tag;
    };
    // With a minimum width of 360 and a maximum height of 550, a maximum width of 359 and a
    // minimum height of 551 cross them, and -1 is refused as negative.
    for (const CASE& c :
         {CASE{&TITLED_WINDOW::set_maximum_width, 359, "maximum_not_below_minimum"},
          CASE{&TITLED_WINDOW::set_minimum_height, 551, "minimum_not_above_maximum"},
          CASE{&TITLED_WINDOW::set_minimum_width, -1, "width_not_negative"}}) {
        try {
            (window.*c.set)(c.value);
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const contract::CONTRACT_VIOLATION& violation) {
            EXPECT_EQ(violation.tag(), c.tag);
        }
    }
    EXPECT_EQ(window.minimum_width(), 360);
    // The minimum height was never set, so it keeps its starting value of 0.
    EXPECT_EQ(window.minimum_height(), 0);
    EXPECT_EQ(window.maximum_height(), 550);
}

TEST_F(TitledWindow, HoldsOneChild) {
    toolkit::LABEL first;
    toolkit::LABEL second;
    window.extend(first);
    EXPECT_FALSE(window.is_empty());
    EXPECT_EQ(first.qt_widget()->parentWidget(), window.qt_widget());
    // A second child is refused while the first is held.
    EXPECT_THROW(window.extend(second), contract::CONTRACT_VIOLATION);
}

}  // namespace
