/*
 * Fetches a norm row's record and splits it for the pair walk, telling the caller where the pairs
 * begin.
 */
#include "sheet/resource_records.h"

#include "base/number.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace sheet {

int FirstResourceField(const ui::Grid& sheet, int row) {
    return base::LenientNumber(sheet.Text(row, core::AdjustState)) > 0 ? 1 : 2;
}

int SplitResourceRecord(core::QfroadApp& app, const ui::Grid& sheet, int row) {
    core::SplitBuffers& split = app.State().split;
    // The splitter takes its input from this slot of the shared buffers, so a caller must finish
    // with one row's fields before splitting the next row.
    split.SplitText[1] = sheet.Text(row, core::NormDataRecord);
    core::SplitFields200(split, app.Ui());
    return FirstResourceField(sheet, row);
}

}  // namespace sheet
