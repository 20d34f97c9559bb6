#pragma once

#include "toolkit/nest.hpp"
#include "toolkit/widget.hpp"

#include <cstdint>
#include <vector>

namespace toolkit {

// A grid container; columns and rows are counted from 1, and each place holds
// at most one child.
class TABLE : public WIDGET, private NEST {
  public:
    // Qt's grid keeps a record per row and per column it ever had, and each
    // layout pass costs time and memory for every place of that grid, so the
    // table's size is bounded on each side.
    static constexpr std::int32_t most_columns = 1024;
    static constexpr std::int32_t most_rows = 1024;

    TABLE();
    // Takes the children out before the table's Qt widget goes.
    ~TABLE() override;

    void resize(std::int32_t columns, std::int32_t rows);
    void set_row_spacing(std::int32_t spacing);
    void set_column_spacing(std::int32_t spacing);
    void set_border_width(std::int32_t width);
    void put_at_position(WIDGET& widget, std::int32_t column, std::int32_t row,
                         std::int32_t column_span, std::int32_t row_span);

    std::int32_t columns() const { return columns_; }
    std::int32_t rows() const { return rows_; }
    std::int32_t row_spacing() const { return row_spacing_; }
    std::int32_t column_spacing() const { return column_spacing_; }
    std::int32_t border_width() const { return border_width_; }
    // The children placed; one that is destroyed leaves the table.
    std::int32_t count() const { return static_cast<std::int32_t>(placements_.size()); }
    // The child that takes this place, or nullptr when it is free.
    const WIDGET* item_at(std::int32_t column, std::int32_t row) const;

  private:
    // Places from column and row on, for the spans; the last ones in 64 bits,
    // so that no span overflows.
    struct AREA {
        std::int32_t column;
        std::int32_t row;
        std::int32_t column_span;
        std::int32_t row_span;

        std::int64_t last_column() const { return std::int64_t{column} + column_span - 1; }
        std::int64_t last_row() const { return std::int64_t{row} + row_span - 1; }
        bool is_inside(std::int32_t columns, std::int32_t rows) const;
        bool overlaps(const AREA& other) const;
    };

    struct PLACEMENT {
        WIDGET* widget;
        AREA area;
    };

    void forget(const WIDGET& child) override;
    bool area_is_inside(const AREA& area) const { return area.is_inside(columns_, rows_); }
    bool area_is_free(const AREA& area) const { return placement_over(area) == nullptr; }
    // The first placement that takes a place of area, or nullptr.
    const PLACEMENT* placement_over(const AREA& area) const;
    void reserve_placements();
    void apply_grid() const;

    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    std::int32_t row_spacing_ = 0;
    std::int32_t column_spacing_ = 0;
    std::int32_t border_width_ = 0;
    std::vector<PLACEMENT> placements_;
};

}  // namespace toolkit
