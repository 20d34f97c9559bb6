/*
 * Lays out child widgets on a grid of 1-based columns and rows over a QGridLayout that starts with
 * no margins and no spacing. Each child is recorded in placements_ with its area, and those
 * records, not Qt, answer the lookup and resize checks; put_at_position converts to Qt's 0-based
 * cells. forget drops a child's record, and the destructor releases every child still recorded.
 */
#include "toolkit/table.hpp"

#include "contract/contract.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>

#include <QGridLayout>
#include <QWidget>

namespace toolkit {

namespace {

QGridLayout& grid_of(const QWidget& widget) {
    // Casts without a check, so it relies on the layout being the QGridLayout that the constructor
    // installed.
    return *static_cast<QGridLayout*>(widget.layout());
}

}  // namespace

TABLE::TABLE() : WIDGET(std::make_unique<QWidget>()) {
    // Giving the widget as parent installs the grid as its layout, which is what grid_of reads
    // later.
    auto* grid = new QGridLayout(qt_widget());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
}

TABLE::~TABLE() {
    for (const PLACEMENT& placement : placements_) {
        release(*placement.widget);
    }
}

void TABLE::resize(std::int32_t columns, std::int32_t rows) {
    constexpr const char* routine = "TABLE::resize";
    contract::require(columns >= 0, "columns_not_negative", routine);
    contract::require(rows >= 0, "rows_not_negative", routine);
    contract::require(columns <= most_columns, "columns_within_layout_limit", routine);
    contract::require(rows <= most_rows, "rows_within_layout_limit", routine);
    // A shrink may not cut off a child: an area whose last column is 3 fails resize(2, rows) but
    // passes resize(3, rows).
    const bool children_fit = std::all_of(
        placements_.begin(), placements_.end(),
        [&](const PLACEMENT& placement) { return placement.area.is_inside(columns, rows); });
    contract::require(children_fit, "children_inside_grid", routine);
    columns_ = columns;
    rows_ = rows;
    // The new size is stored first, since both the reservation and the stretch pass read columns_
    // and rows_.
    reserve_placements();
    apply_grid();
}

void TABLE::set_row_spacing(std::int32_t spacing) {
    contract::require(spacing >= 0, "spacing_not_negative", "TABLE::set_row_spacing");
    row_spacing_ = spacing;
    grid_of(*qt_widget()).setVerticalSpacing(spacing);
}

void TABLE::set_column_spacing(std::int32_t spacing) {
    contract::require(spacing >= 0, "spacing_not_negative", "TABLE::set_column_spacing");
    column_spacing_ = spacing;
    grid_of(*qt_widget()).setHorizontalSpacing(spacing);
}

void TABLE::set_border_width(std::int32_t width) {
    contract::require(width >= 0, "width_not_negative", "TABLE::set_border_width");
    border_width_ = width;
    grid_of(*qt_widget()).setContentsMargins(width, width, width, width);
}

void TABLE::put_at_position(WIDGET& widget, std::int32_t column, std::int32_t row,
                            std::int32_t column_span, std::int32_t row_span) {
    constexpr const char* routine = "TABLE::put_at_position";
    require_free(widget, *qt_widget(), routine);
    contract::require(column_span >= 1 && row_span >= 1, "spans_positive", routine);
    const AREA area{column, row, column_span, row_span};
    contract::require(area_is_inside(area), "area_inside_grid", routine);
    contract::require(area_is_free(area), "area_free", routine);
    placements_.push_back(PLACEMENT{&widget, area});
    adopt(widget);
    // Qt counts from 0, so column 1, row 1 goes to Qt cell (0, 0); the spans pass through
    // unchanged.
    grid_of(*qt_widget()).addWidget(widget.qt_widget(), row - 1, column - 1, row_span, column_span);
}

const WIDGET* TABLE::item_at(std::int32_t column, std::int32_t row) const {
    const AREA place{column, row, 1, 1};
    contract::require(area_is_inside(place), "position_inside_grid", "TABLE::item_at");
    // The 1x1 area also finds a child whose span covers this position from another corner, since
    // the overlap test compares whole areas.
    const PLACEMENT* found = placement_over(place);
    return found == nullptr ? nullptr : found->widget;
}

void TABLE::forget(const WIDGET& child) {
    std::erase_if(placements_,
                  [&child](const PLACEMENT& placement) { return placement.widget == &child; });
}

bool TABLE::AREA::is_inside(std::int32_t columns, std::int32_t rows) const {
    // A column or row of 0 fails, because positions start at 1.
    return column >= 1 && row >= 1 && last_column() <= columns && last_row() <= rows;
}

bool TABLE::AREA::overlaps(const AREA& other) const {
    // Two areas overlap when both their closed column ranges and their closed row ranges meet; one
    // ending at column 2 and one starting at column 3 do not.
    return column <= other.last_column() && other.column <= last_column() &&
           row <= other.last_row() && other.row <= last_row();
}

// Against the placements, not place by place: a span may cover most of the grid.
const TABLE::PLACEMENT* TABLE::placement_over(const AREA& area) const {
    const auto found =
        std::find_if(placements_.begin(), placements_.end(),
                     [&area](const PLACEMENT& placement) { return placement.area.overlaps(area); });
    return found == placements_.end() ? nullptr : &*found;
}

// Room for a child per place, up to a bound, so that a large sparse grid
// reserves no more than a small full one.
void TABLE::reserve_placements() {
    constexpr std::int64_t most_reserved = 64;
    // The product is taken in 64 bits so that large sizes cannot overflow int32: 4 by 3 reserves
    // 12, and 100 by 100 reserves 64.
    const std::int64_t places = std::min(std::int64_t{columns_} * rows_, most_reserved);
    placements_.reserve(static_cast<std::size_t>(places));
}

// Columns share out the space beyond their minimum equally.
void TABLE::apply_grid() const {
    QGridLayout& grid = grid_of(*qt_widget());
    for (std::int32_t column = 0; column < columns_; ++column) {
        // Only the first columns_ Qt columns get stretch 1; the rows keep Qt's default stretch.
        grid.setColumnStretch(column, 1);
    }
}

}  // namespace toolkit
