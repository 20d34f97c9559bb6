#pragma once

#include "toolkit/widget.hpp"

#include <cstdint>
#include <vector>

namespace toolkit {

// A grid container; columns and rows are counted from 1, and each place holds
// at most one child.
class TABLE : public WIDGET {
  public:
    TABLE();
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
    // The children placed that still exist.
    std::int32_t count() const;
    // The child that takes this place, or nullptr when it is free.
    const WIDGET* item_at(std::int32_t column, std::int32_t row) const;

  private:
    struct PLACEMENT;

    bool area_is_inside(std::int32_t column, std::int32_t row, std::int32_t column_span,
                        std::int32_t row_span) const;
    bool area_is_free(std::int32_t column, std::int32_t row, std::int32_t column_span,
                      std::int32_t row_span) const;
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
