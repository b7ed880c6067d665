#include "core/display_settings.h"

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace core {

namespace text = base::text;

int DisplayLevelOfRow(const ui::Grid& sheet, int row) {
    int level = 0;
    if (!sheet.Text(row, Level1No).empty()) level = 1;
    if (base::LenientNumber(sheet.Text(row, Level2No)) != 0) level = 2;
    if (!sheet.Text(row, Level3No).empty()) level = 3;
    if (base::LenientNumber(sheet.Text(row, NormNo)) >= kSmallestNormCode) level = 4;
    return level;
}

void ApplyLevelLooks(QfroadApp& app) {
    const DisplayOptions& d = app.State().display;
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const std::int32_t colours[] = {0, d.Level1Color, d.Level2Color, d.Level3Color, d.Level4Color};
    const std::int16_t aligns[] = {0, d.Level1Align, d.Level2Align, d.Level3Align, d.Level4Align};
    const int lastCol = sheet.Cols() - 1;
    for (int row = 1; row < sheet.Rows(); ++row) {
        const int level = DisplayLevelOfRow(sheet, row);
        if (level == 0) continue;
        sheet.SetCellForeColor({row, 0, row, lastCol}, static_cast<ui::Colour>(colours[level]));
        sheet.SetCellAlignment({row, RowName}, static_cast<ui::Alignment>(aligns[level]));
    }
}

void ApplyBodyRowHeights(ui::Grid& sheet, int rowHeight, bool wrap) {
    const bool taller = wrap && rowHeight < kWrappedRowHeight;
    for (int row = 1; row < sheet.Rows(); ++row) {
        const bool longName = taller && text::Len(sheet.Text(row, RowName)) > kWrappedNameLength;
        sheet.SetRowHeight(row, longName ? kWrappedRowHeight : rowHeight);
    }
}

void ApplyUsageLevel(QfroadApp& app, UsageLevel level) {
    frmzhuct& w = app.Main();
    app.State().display.Usage = level;
    const bool expert = level == UsageLevel::Expert;
    for (const char* name : {"cdqxtd", "cdtddh", "cdtddoh", "xl29"}) w.Menu(name).SetVisible(expert);
    if (!expert) w.VSFlexGrid1.SetSelectionMode(ui::SelectionMode::Free);
}

std::string ChapterSectionItemNumber(std::string_view normCode) {
    if (text::Len(normCode) != 7) return std::string(normCode);
    for (const char c : normCode)
        if (c < '0' || c > '9') return std::string(normCode);
    return text::Left(normCode, 1) + "-" + base::ShortNumber(base::LenientNumber(text::Mid(normCode, 2, 3))) + "-" +
           base::ShortNumber(base::LenientNumber(text::Mid(normCode, 5, 3)));
}

}  // namespace core
