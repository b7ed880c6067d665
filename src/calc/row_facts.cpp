#include "calc/row_facts.h"

#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace calc {

SheetRowFacts::SheetRowFacts(const ui::Grid& sheet) {
    rows_.resize(static_cast<std::size_t>(sheet.Rows()));
    for (int r = 0; r < sheet.Rows(); ++r) {
        RowFacts& row = rows_[static_cast<std::size_t>(r)];
        row.normNo = base::LenientNumber(sheet.Text(r, core::NormNo));
        row.rowId = base::LenientNumber(sheet.Text(r, core::RowId));
        const std::string& adjust = sheet.Text(r, core::AdjustState);
        row.adjust = base::LenientNumber(adjust);
        row.unitPrice = base::text::Trim(adjust) == "DJ";
        for (int level = 0; level < 3; ++level) {
            const std::string& text = sheet.Text(r, core::Level1No + level);
            row.filled[level] = !text.empty();
            row.written[level] = !base::text::Trim(text).empty();
        }
    }
}

}  // namespace calc
