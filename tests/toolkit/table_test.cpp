/*
 * Tests TABLE, a grid whose places are counted from 1 by column then row, built over Qt's
 * QGridLayout. The fixture makes a 4 by 9 table with spacing and border set. qt_place_of reads
 * back where Qt's grid put a widget, shifting Qt's 0-based row and column to the table's count.
 * Tests check that settings reach Qt, that a child fills every place of its spans in item_at, that
 * refused placements and sizes throw CONTRACT_VIOLATION with a tag and change nothing in the
 * table, the child or Qt's grid, and that a destroyed child frees its places.
 */
#include "toolkit/table.hpp"
#include "contract/contract_violation.hpp"
#include "toolkit/cell.hpp"
#include "toolkit/label.hpp"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <QGridLayout>
#include <QWidget>

namespace {

using toolkit::LABEL;
using toolkit::TABLE;

// Used as a size or span whose sum with a position cannot fit in 32 bits, for example column 2
// plus a span of int_max.
constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();

class Table : public testing::Test {
  protected:
    void SetUp() override {
        table.resize(4, 9);
        table.set_row_spacing(5);
        table.set_column_spacing(6);
        table.set_border_width(7);
    }

    // Assumes the table's Qt widget keeps a QGridLayout as its layout.
    QGridLayout* grid() const { return static_cast<QGridLayout*>(table.qt_widget()->layout()); }

    // The place that Qt's grid gives the widget, counted from 1 like the table.
    struct QT_PLACE {
        int column, row, column_span, row_span;
    };
    QT_PLACE qt_place_of(const toolkit::WIDGET& widget) const {
        int row = 0, column = 0, row_span = 0, column_span = 0;
        // Qt returns row before column and counts both from 0; the spans need no shift.
        grid()->getItemPosition(grid()->indexOf(widget.qt_widget()), &row, &column, &row_span,
                                &column_span);
        return {column + 1, row + 1, column_span, row_span};
    }

    TABLE table;
    // Declared after table, so both labels are destroyed before it.
    LABEL wide;
    LABEL single;
};

TEST_F(Table, KeepsItsGridSettingsAndHandsThemToQt) {
    EXPECT_EQ(table.columns(), 4);
    EXPECT_EQ(table.rows(), 9);
    EXPECT_EQ(table.row_spacing(), 5);
    EXPECT_EQ(table.column_spacing(), 6);
    EXPECT_EQ(table.border_width(), 7);
    EXPECT_EQ(grid()->verticalSpacing(), 5);
    EXPECT_EQ(grid()->horizontalSpacing(), 6);
    EXPECT_EQ(grid()->contentsMargins(), QMargins(7, 7, 7, 7));
}

TEST_F(Table, APlacedChildTakesEveryPlaceOfItsSpans) {
    // Column 2, row 3, spanning 3 columns and 2 rows, covers columns 2 to 4 of rows 3 and 4, which
    // is six places.
    table.put_at_position(wide, 2, 3, 3, 2);
    table.put_at_position(single, 1, 1, 1, 1);
    EXPECT_EQ(table.count(), 2);
    for (std::int32_t column = 1; column <= 4; ++column) {
        for (std::int32_t row = 1; row <= 9; ++row) {
            // No upper bound is needed on column, because 2 + 3 - 1 = 4 is the last column.
            const bool in_wide = column >= 2 && row >= 3 && row <= 4;
            const toolkit::WIDGET* expected = in_wide ? &wide : nullptr;
            if (column == 1 && row == 1) {
                expected = &single;
            }
            EXPECT_EQ(table.item_at(column, row), expected) << column << ", " << row;
        }
    }
    const QT_PLACE place = qt_place_of(wide);
    EXPECT_EQ(place.column, 2);
    EXPECT_EQ(place.row, 3);
    EXPECT_EQ(place.column_span, 3);
    EXPECT_EQ(place.row_span, 2);
    EXPECT_EQ(wide.qt_widget()->parentWidget(), table.qt_widget());
}

TEST_F(Table, TheLastPlaceOfTheGridCanBeTaken) {
    // Bounds are inclusive: column 4 and row 9 are the last place of the 4 by 9 grid.
    table.put_at_position(single, 4, 9, 1, 1);
    EXPECT_EQ(table.item_at(4, 9), &single);
}

struct REFUSED_PLACEMENT {
    const char* name;
    std::int32_t column, row, column_span, row_span;
    const char* tag;
};

void PrintTo(const REFUSED_PLACEMENT& placement, std::ostream* out) {
    *out << placement.name;
}

class TableRefusal : public Table, public testing::WithParamInterface<REFUSED_PLACEMENT> {};

// Row 5 of every case's table already holds a child across columns 2 to 3.
TEST_P(TableRefusal, ChangesNothing) {
    const REFUSED_PLACEMENT& c = GetParam();
    // wide takes (2, 5) and (3, 5), so every area_free case overlaps one of them: span_over_taken
    // covers (1, 5) and (2, 5).
    table.put_at_position(wide, 2, 5, 2, 1);
    try {
        table.put_at_position(single, c.column, c.row, c.column_span, c.row_span);
        FAIL() << "placement accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), c.tag);
        EXPECT_EQ(violation.routine(), "TABLE::put_at_position");
    }
    // One child, single still unparented, and one item in Qt's grid show that the refusal happened
    // before anything was handed to Qt.
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(single.qt_widget()->parentWidget(), nullptr);
    EXPECT_EQ(grid()->count(), 1);
}

// Overruns are computed as position + span - 1; for example column 3 with span 3 reaches 5 > 4,
// and row 8 with span 3 reaches 10 > 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableRefusal,
    testing::Values(REFUSED_PLACEMENT{"column_zero", 0, 1, 1, 1, "area_inside_grid"},
                    REFUSED_PLACEMENT{"row_zero", 1, 0, 1, 1, "area_inside_grid"},
                    REFUSED_PLACEMENT{"column_past_grid", 5, 1, 1, 1, "area_inside_grid"},
                    REFUSED_PLACEMENT{"row_past_grid", 1, 10, 1, 1, "area_inside_grid"},
                    REFUSED_PLACEMENT{"column_span_overruns", 3, 1, 3, 1, "area_inside_grid"},
                    REFUSED_PLACEMENT{"row_span_overruns", 1, 8, 1, 3, "area_inside_grid"},
                    REFUSED_PLACEMENT{"huge_span", 2, 1, int_max, 1, "area_inside_grid"},
                    REFUSED_PLACEMENT{"zero_span", 1, 1, 0, 1, "spans_positive"},
                    REFUSED_PLACEMENT{"negative_span", 1, 1, 1, -1, "spans_positive"},
                    REFUSED_PLACEMENT{"first_place_taken", 2, 5, 1, 1, "area_free"},
                    REFUSED_PLACEMENT{"span_over_taken", 1, 5, 2, 1, "area_free"},
                    REFUSED_PLACEMENT{"span_across_taken", 1, 4, 4, 3, "area_free"}),
    [](const testing::TestParamInfo<REFUSED_PLACEMENT>& info) { return info.param.name; });

// Qt's grid costs every place it has on each layout pass, and keeps every
// row and column it ever had: a size beyond the limits is refused.
TEST_F(Table, ASizeBeyondItsLimitsIsRefused) {
    struct CASE {
        std::int32_t columns, rows;
        const char* tag;
    };
    // int_max by int_max reports the column tag, so columns are checked before rows.
    for (const CASE& c : {CASE{TABLE::most_columns + 1, 1, "columns_within_layout_limit"},
                          CASE{int_max, int_max, "columns_within_layout_limit"},
                          CASE{1, TABLE::most_rows + 1, "rows_within_layout_limit"},
                          CASE{1, int_max, "rows_within_layout_limit"}}) {
        try {
            table.resize(c.columns, c.rows);
            ADD_FAILURE() << "accepted " << c.columns << " by " << c.rows;
        } catch (const contract::CONTRACT_VIOLATION& violation) {
            EXPECT_EQ(violation.tag(), c.tag);
        }
        // The size stays 4 by 9 after every refusal.
        EXPECT_EQ(table.columns(), 4);
        EXPECT_EQ(table.rows(), 9);
    }
}

// Spans that reach the last places of the largest grid, after a history of
// sizes that each took one side to its limit.
TEST_F(Table, SpansReachTheLastPlacesOfTheLargestGrid) {
    // Each side is taken to its limit in turn before both are, since Qt's grid keeps rows and
    // columns it once had.
    table.resize(TABLE::most_columns, 1);
    table.resize(1, TABLE::most_rows);
    table.resize(TABLE::most_columns, TABLE::most_rows);
    // A row span of most_rows - 1 starting at row 2 ends exactly at the last row.
    table.put_at_position(wide, 1, 2, 1, TABLE::most_rows - 1);
    table.put_at_position(single, 2, TABLE::most_rows, TABLE::most_columns - 1, 1);
    EXPECT_EQ(table.item_at(1, TABLE::most_rows), &wide);
    EXPECT_EQ(table.item_at(TABLE::most_columns, TABLE::most_rows), &single);
    EXPECT_EQ(table.item_at(1, 1), nullptr);
    EXPECT_EQ(table.item_at(2, TABLE::most_rows - 1), nullptr);
    LABEL over_both;
    try {
        // The whole grid overlaps both children, so the placement is refused as area_free.
        table.put_at_position(over_both, 1, 1, TABLE::most_columns, TABLE::most_rows);
        ADD_FAILURE() << "a span over both children was accepted";
    } catch (const contract::CONTRACT_VIOLATION& violation) {
        EXPECT_EQ(violation.tag(), "area_free");
    }
    // After the history of resizes, Qt's grid still stays within the table's limits.
    EXPECT_LE(grid()->columnCount(), TABLE::most_columns);
    EXPECT_LE(grid()->rowCount(), TABLE::most_rows);
}

TEST_F(Table, AWidgetAlreadyPlacedOrNestedIsRefused) {
    // single is already in this table, and in_cell is in a cell; both are refused with the same
    // tag, so any nesting counts, whatever the container.
    table.put_at_position(single, 1, 1, 1, 1);
    toolkit::CELL cell;
    LABEL in_cell;
    cell.extend(in_cell);
    for (toolkit::WIDGET* widget :
         {static_cast<toolkit::WIDGET*>(&single), static_cast<toolkit::WIDGET*>(&in_cell)}) {
        try {
            table.put_at_position(*widget, 2, 2, 1, 1);
            ADD_FAILURE() << "a nested widget was placed";
        } catch (const contract::CONTRACT_VIOLATION& violation) {
            EXPECT_EQ(violation.tag(), "child_not_nested");
        }
    }
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table.item_at(2, 2), nullptr);
}

TEST_F(Table, ItemAtOutsideTheGridIsRefused) {
    // Column 5 lies past the 4 columns, and row 0 lies below the first row; the results are
    // discarded only to make the calls.
    EXPECT_THROW(static_cast<void>(table.item_at(5, 1)), contract::CONTRACT_VIOLATION);
    EXPECT_THROW(static_cast<void>(table.item_at(1, 0)), contract::CONTRACT_VIOLATION);
}

TEST_F(Table, CannotShrinkBelowItsChildren) {
    // wide covers columns 2 to 3 of rows 8 to 9, so dropping row 9 is refused, while dropping the
    // empty column 4 is accepted.
    table.put_at_position(wide, 2, 8, 2, 2);
    EXPECT_THROW(table.resize(3, 8), contract::CONTRACT_VIOLATION);
    EXPECT_EQ(table.columns(), 4);
    EXPECT_EQ(table.rows(), 9);
    table.resize(3, 9);
    EXPECT_EQ(table.columns(), 3);
}

TEST_F(Table, AChildDeletedByItsOwnerFreesItsPlaces) {
    {
        LABEL short_lived;
        table.put_at_position(short_lived, 1, 1, 2, 1);
        EXPECT_EQ(table.item_at(2, 1), &short_lived);
    }
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.item_at(2, 1), nullptr);
    table.put_at_position(single, 2, 1, 1, 1);
    EXPECT_EQ(table.item_at(2, 1), &single);
}

}  // namespace
