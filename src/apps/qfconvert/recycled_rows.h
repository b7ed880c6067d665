// apps/qfconvert/recycled_rows.h — the texts of the rows a conversion's sheet dropped, handed out
// again, emptied, as the rows the conversion makes. No Qt.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/recycled_row_texts.h"

namespace qfconvert {

// A sheet row's texts, all its columns.
using SheetRowTexts = std::vector<std::string>;

// A conversion that makes its rows in the sheet's order (XJTU) mostly fills the sheet with as
// many rows as the one before left, with texts of the same lengths: each row it makes is one of
// those, so that neither its vector nor its strings are freed and allocated anew.
class RecycledRows {
public:
    RecycledRows() = default;
    explicit RecycledRows(std::vector<SheetRowTexts> rows) : rows_(std::move(rows)) {}

    // A row of kSheetColumns empty texts: the next of the rows kept, in their order, or a new
    // one when none is left.
    SheetRowTexts Take();

private:
    ui::RecycledRowTexts rows_;
    std::size_t next_ = 0;
};

}  // namespace qfconvert
