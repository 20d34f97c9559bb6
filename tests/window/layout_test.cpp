/*
 * Checks the window's fixed structure straight after construction. This covers where each widget
 * sits in the 9-row, 4-column table, the spacings and viewport size, and which container holds
 * which child. It also covers button texts, tooltips and widths, the headings, minimum sizes, and
 * the fixed size and title. Further checks cover the insensitive call indicators, the default cell
 * colours before any repaint, and the empty constant lists. The last test shows that a second
 * initialize is refused without adding anything.
 */
#include "contract/contract_violation.hpp"
#include "window_probe.hpp"
#include "window_test.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QWidget>

namespace {

using WindowLayoutTest = WindowTest;

TEST_F(WindowLayoutTest, EveryPlaceOfTheGridIsTakenByItsWidget) {
    const MAIN_WINDOW& w = window();
    const toolkit::TABLE& table = w.l_zq_table_1();
    // Rows of the grid, column 1 to 4; a spanning widget stands in every column it covers.
    const std::array<std::array<const toolkit::WIDGET*, 4>, 9> grid = {{
        {&w.cell_activate(), &w.cell_start(), &w.cell_stop(), &w.cell_deactivate()},
        {&w.select_mode(), &w.select_mode(), &w.l_zq_cell_1(), &w.l_zq_cell_2()},
        {&w.l_zq_horizontal_separator_1(), &w.l_zq_horizontal_separator_1(),
         &w.l_zq_horizontal_separator_1(), &w.l_zq_horizontal_separator_1()},
        {&w.l_zq_label_1(), &w.l_zq_label_1(), &w.l_zq_label_2(), &w.l_zq_label_2()},
        {&w.l_zq_label_4(), &w.l_zq_label_3(), &w.l_zq_label_6(), &w.l_zq_label_5()},
        {&w.ew_t_red(), &w.ew_p_red(), &w.ns_t_red(), &w.ns_p_red()},
        {&w.ew_t_yellow(), &w.ew_p_green(), &w.ns_t_yellow(), &w.ns_p_green()},
        {&w.ew_t_green(), &w.pedcall_ew(), &w.ns_t_green(), &w.pedcall_ns()},
        {&w.trigger_call_ew(), &w.trigger_call_ew(), &w.trigger_call_ns(), &w.trigger_call_ns()},
    }};
    EXPECT_EQ(table.columns(), 4);
    EXPECT_EQ(table.rows(), 9);
    // There are 36 places, less 8 for spans: one for the mode cell, three for the separator, two
    // in the headings row and two in the call-button row. That leaves 28.
    EXPECT_EQ(table.count(), 28);
    for (std::int32_t row = 1; row <= 9; ++row) {
        for (std::int32_t column = 1; column <= 4; ++column) {
            // item_at takes the column first, and both indexes start at 1, while the array starts
            // at 0.
            EXPECT_EQ(table.item_at(column, row), grid[row - 1][column - 1])
                << "column " << column << ", row " << row;
        }
    }
}

TEST_F(WindowLayoutTest, TableAndViewportHaveTheirSpacingAndItemSize) {
    const MAIN_WINDOW& w = window();
    EXPECT_EQ(w.l_zq_table_1().row_spacing(), 5);
    EXPECT_EQ(w.l_zq_table_1().column_spacing(), 5);
    EXPECT_EQ(w.l_zq_table_1().border_width(), 5);
    // The viewport's item is 355 by 520, inside the 360 by 550 window.
    EXPECT_EQ(w.main().item_width(), 355);
    EXPECT_EQ(w.main().item_height(), 520);
}

TEST_F(WindowLayoutTest, EachContainerHoldsItsChild) {
    const MAIN_WINDOW& w = window();
    const std::vector<std::pair<const toolkit::WIDGET*, const toolkit::WIDGET*>> nesting = {
        {&w.main(), &w.l_zq_table_1()},          {&w.cell_activate(), &w.activate()},
        {&w.cell_start(), &w.start()},           {&w.cell_stop(), &w.stop()},
        {&w.cell_deactivate(), &w.deactivate()}, {&w.select_mode(), &w.select_label()},
        {&w.l_zq_cell_1(), &w.auto_()},          {&w.l_zq_cell_2(), &w.manual()}};
    // main is only required to lie somewhere below the window, so isAncestorOf is used. The other
    // pairs below must be direct parent and child.
    EXPECT_TRUE(w.qt_widget()->isAncestorOf(w.main().qt_widget()));
    for (const auto& [container, child] : nesting) {
        EXPECT_EQ(child->qt_widget()->parentWidget(), container->qt_widget());
    }
}

TEST_F(WindowLayoutTest, PushButtonsHaveTheirTextsTooltipsAndWidths) {
    const MAIN_WINDOW& w = window();
    struct EXPECTED {
        const toolkit::PUSH_BUTTON* button;
        std::string text;
        std::string tooltip;
        std::int32_t minimum_width;
    };
    const std::vector<EXPECTED> cases = {
        {&w.activate(), "Activate", "", 60},
        {&w.start(), "Start", "", 60},
        {&w.stop(), "Stop", "", 60},
        {&w.deactivate(), "Deactivate", "", 60},
        {&w.auto_(), "Auto", "", 60},
        {&w.manual(), "Manual", "", 60},
        {&w.trigger_call_ew(), "Pedestrian Call", "for system east-west", 0},
        {&w.trigger_call_ns(), "Pedestrian Call", "for system north-south", 0}};
    for (const EXPECTED& expected : cases) {
        EXPECT_EQ(expected.button->text(), expected.text);
        EXPECT_EQ(expected.button->tooltip(), expected.tooltip) << expected.text;
        EXPECT_EQ(expected.button->minimum_width(), expected.minimum_width) << expected.text;
    }
}

TEST_F(WindowLayoutTest, HeadingsNameTheRoadsAndHeads) {
    const MAIN_WINDOW& w = window();
    EXPECT_EQ(w.l_zq_label_1().text(), "System East-West");
    EXPECT_EQ(w.l_zq_label_2().text(), "System North-South");
    // The two Pedestrian headings, and likewise the two Traffic headings, share one text. They are
    // told apart only by their place in the grid.
    EXPECT_EQ(w.l_zq_label_3().text(), "Pedestrian");
    EXPECT_EQ(w.l_zq_label_4().text(), "Traffic");
    EXPECT_EQ(w.l_zq_label_5().text(), "Pedestrian");
    EXPECT_EQ(w.l_zq_label_6().text(), "Traffic");
}

TEST_F(WindowLayoutTest, OnlyLampCellsAndTheModeCellHaveMinimumSizes) {
    const MAIN_WINDOW& w = window();
    for (const toolkit::CELL* lamp : lamp_cells(w)) {
        EXPECT_EQ(lamp->minimum_width(), 60);
        EXPECT_EQ(lamp->minimum_height(), 60);
    }
    // The mode cell has a small minimum of its own, 5 by 23, unlike the other button cells, which
    // have none.
    EXPECT_EQ(w.select_mode().minimum_width(), 5);
    EXPECT_EQ(w.select_mode().minimum_height(), 23);
    for (const toolkit::CELL* cell : {&w.cell_activate(), &w.cell_start(), &w.cell_stop(),
                                      &w.cell_deactivate(), &w.l_zq_cell_1(), &w.l_zq_cell_2()}) {
        EXPECT_EQ(cell->minimum_width(), 0);
        EXPECT_EQ(cell->minimum_height(), 0);
    }
}

TEST_F(WindowLayoutTest, WindowIsTitledAndCannotBeResized) {
    const MAIN_WINDOW& w = window();
    EXPECT_EQ(w.title(), "Korvesta");
    EXPECT_EQ(w.minimum_width(), 360);
    EXPECT_EQ(w.maximum_width(), 360);
    EXPECT_EQ(w.minimum_height(), 550);
    EXPECT_EQ(w.maximum_height(), 550);
    // Equal minimum and maximum sizes fix the window at 360 by 550, and it is not user resizable.
    EXPECT_FALSE(w.is_user_resizable());
    EXPECT_FALSE(w.is_displayed());
}

TEST_F(WindowLayoutTest, CallIndicatorsAreInsensitiveAndIgnoreClicks) {
    const MAIN_WINDOW& w = window();
    for (const toolkit::CHECK_BUTTON* indicator : {&w.pedcall_ew(), &w.pedcall_ns()}) {
        EXPECT_EQ(indicator->text(), "pedcall");
        EXPECT_FALSE(indicator->is_sensitive());
        // Neither the toolkit's selection nor the Qt button's checked state may change on a click.
        click(*indicator);
        EXPECT_FALSE(indicator->is_selected());
        // The Qt widget is read as a QAbstractButton to check its native check state.
        EXPECT_FALSE(static_cast<QAbstractButton*>(indicator->qt_widget())->isChecked());
    }
}

TEST_F(WindowLayoutTest, LampCellsKeepTheDefaultBackgroundUntilTheFirstRepaint) {
    // Before any update_display, no cell has been painted, so all ten report the default
    // background.
    EXPECT_EQ(cell_colours(window()), std::vector<std::string>(10, "default"));
}

TEST_F(WindowLayoutTest, ConstantListsStayEmpty) {
    const MAIN_WINDOW& w = window();
    // Set and retrieval lists for all six kinds are left empty by initialize.
    EXPECT_EQ(w.string_constant_set_procedures().count(), 0);
    EXPECT_EQ(w.string_constant_retrieval_functions().count(), 0);
    EXPECT_EQ(w.integer_constant_set_procedures().count(), 0);
    EXPECT_EQ(w.integer_constant_retrieval_functions().count(), 0);
    EXPECT_EQ(w.pixmap_constant_set_procedures().count(), 0);
    EXPECT_EQ(w.pixmap_constant_retrieval_functions().count(), 0);
    EXPECT_EQ(w.integer_interval_constant_retrieval_functions().count(), 0);
    EXPECT_EQ(w.integer_interval_constant_set_procedures().count(), 0);
    EXPECT_EQ(w.font_constant_set_procedures().count(), 0);
    EXPECT_EQ(w.font_constant_retrieval_functions().count(), 0);
    EXPECT_EQ(w.color_constant_set_procedures().count(), 0);
    EXPECT_EQ(w.color_constant_retrieval_functions().count(), 0);
}

TEST_F(WindowLayoutTest, SecondInitializeIsRefusedAndChangesNothing) {
    try {
        // A second initialize must fail its precondition, naming the check and the routine that
        // refused it.
        window().initialize();
        FAIL() << "a second initialize was accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.kind(), contract::KIND::precondition);
        EXPECT_EQ(violation.tag(), "not_already_initialized");
        EXPECT_EQ(violation.routine(), "MAIN_WINDOW_IMP::initialize");
    }
    // 28 items and a single select action on Activate show that the refused call added no widget
    // and no handler.
    EXPECT_EQ(window().l_zq_table_1().count(), 28);
    EXPECT_EQ(window().activate().select_actions().count(), 1);
}

}  // namespace
