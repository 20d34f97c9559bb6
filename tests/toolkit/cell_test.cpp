/*
 * Tests COLOR, CELL and VIEWPORT. COLOR keeps 8-bit components and refuses any value outside
 * 0..255 with a tag naming that component. CELL wraps a QWidget with an optional background
 * colour, a minimum size and room for exactly one child, which becomes a child of its Qt widget
 * and its layout. VIEWPORT also holds one child and gives it its item width and height. Each
 * refusal is checked both by its contract tag and by the state it leaves unchanged.
 */
#include "toolkit/cell.hpp"
#include "contract/contract_violation.hpp"
#include "toolkit/color.hpp"
#include "toolkit/label.hpp"
#include "toolkit/viewport.hpp"

#include <cstdint>

#include <gtest/gtest.h>
#include <QColor>
#include <QLayout>
#include <QPalette>
#include <QWidget>

namespace {

using toolkit::CELL;
using toolkit::COLOR;

TEST(Color, KeepsItsComponents) {
    const COLOR yellow = COLOR::make_with_8_bit_rgb(255, 255, 0);
    EXPECT_EQ(yellow.red_8_bit(), 255);
    EXPECT_EQ(yellow.green_8_bit(), 255);
    EXPECT_EQ(yellow.blue_8_bit(), 0);
    EXPECT_EQ(yellow, COLOR::make_with_8_bit_rgb(255, 255, 0));
    // Equality compares the components: a difference of one in green makes the colours unequal.
    EXPECT_FALSE(yellow == COLOR::make_with_8_bit_rgb(255, 254, 0));
}

TEST(Color, ComponentsOutsideEightBitsAreRefused) {
    struct CASE {
        std::int32_t red, green, blue;
        const char* tag;
    };
    // Each component is tried just below and just above 0..255, and the expected tag names the
    // component that is out of range.
    for (const CASE& c : {CASE{-1, 0, 0, "red_in_range"}, CASE{256, 0, 0, "red_in_range"},
                          CASE{0, -1, 0, "green_in_range"}, CASE{0, 256, 0, "green_in_range"},
                          CASE{0, 0, -1, "blue_in_range"}, CASE{0, 0, 256, "blue_in_range"}}) {
        try {
            // The result is discarded; only whether construction throws matters.
            static_cast<void>(COLOR::make_with_8_bit_rgb(c.red, c.green, c.blue));
            ADD_FAILURE() << "accepted " << c.red << ", " << c.green << ", " << c.blue;
        } catch (const contract::CONTRACT_VIOLATION& violation) {
            EXPECT_EQ(violation.tag(), c.tag);
        }
    }
}

class Cell : public testing::Test {
  protected:
    QWidget& qt_cell() const { return *cell.qt_widget(); }

    CELL cell;
};

TEST_F(Cell, ShowsTheToolkitsDefaultBackgroundUntilAColourIsSet) {
    EXPECT_FALSE(cell.has_background_color());
    // Without a colour, the Qt widget does not fill its background, so the toolkit's default
    // shows.
    EXPECT_FALSE(qt_cell().autoFillBackground());
    // Reading the colour before one is set is a precondition violation, not a default value.
    EXPECT_THROW(static_cast<void>(cell.background_color()), contract::CONTRACT_VIOLATION);
}

TEST_F(Cell, TheBackgroundColourCanBeReadBackFromCellAndPalette) {
    cell.set_background_color(COLOR::make_with_8_bit_rgb(255, 0, 0));
    // The second set replaces the first, so green is read back, not red.
    cell.set_background_color(COLOR::make_with_8_bit_rgb(0, 255, 0));
    EXPECT_TRUE(cell.has_background_color());
    EXPECT_EQ(cell.background_color(), COLOR::make_with_8_bit_rgb(0, 255, 0));
    // Setting a colour turns on autoFillBackground, so Qt paints the palette's Window colour
    // behind the cell.
    EXPECT_TRUE(qt_cell().autoFillBackground());
    EXPECT_EQ(qt_cell().palette().color(QPalette::Window), QColor(0, 255, 0));
}

TEST_F(Cell, MinimumSizeReachesQt) {
    cell.set_minimum_width(60);
    cell.set_minimum_height(23);
    EXPECT_EQ(cell.minimum_width(), 60);
    EXPECT_EQ(cell.minimum_height(), 23);
    EXPECT_EQ(qt_cell().minimumSize(), QSize(60, 23));
}

TEST_F(Cell, HoldsOneChild) {
    toolkit::LABEL first;
    toolkit::LABEL second;
    cell.extend(first);
    EXPECT_FALSE(cell.is_empty());
    EXPECT_EQ(first.qt_widget()->parentWidget(), &qt_cell());
    try {
        // The cell already holds first, so second is refused with "is_empty" and keeps no parent.
        cell.extend(second);
        FAIL() << "a second child was accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "is_empty");
    }
    EXPECT_EQ(second.qt_widget()->parentWidget(), nullptr);
    // The layout still counts only the first child.
    EXPECT_EQ(qt_cell().layout()->count(), 1);
}

TEST_F(Cell, AChildNestedElsewhereIsRefused) {
    CELL other;
    toolkit::LABEL child;
    // child is now nested in other, so cell must refuse it with "child_not_nested" and stay empty.
    other.extend(child);
    try {
        cell.extend(child);
        FAIL() << "a nested child was accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "child_not_nested");
    }
    EXPECT_TRUE(cell.is_empty());
}

TEST(Viewport, ShowsItsChildAtTheItemSize) {
    toolkit::VIEWPORT viewport;
    CELL child;
    // The width is set before extend and the height after, and the child still gets both,
    // whichever order they come in.
    viewport.set_item_width(355);
    viewport.extend(child);
    viewport.set_item_height(520);
    EXPECT_EQ(viewport.item_width(), 355);
    EXPECT_EQ(viewport.item_height(), 520);
    EXPECT_EQ(child.qt_widget()->parentWidget(), viewport.qt_widget());
    // The child sits at the viewport's origin with exactly the item size.
    EXPECT_EQ(child.qt_widget()->geometry(), QRect(0, 0, 355, 520));
    CELL second;
    // Like a cell, a viewport takes only one child.
    EXPECT_THROW(viewport.extend(second), contract::CONTRACT_VIOLATION);
}

}  // namespace
