#include "apps/qffee/fee_sheet.h"

#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/frmMain.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace qffee {

namespace {

constexpr const char* kFixedHeads[] = {"序号", "章号", "节号", "小节号", "项目节名称", "单位", "单价"};
constexpr ui::Twips kNewSheetWidths[] = {560, 740, 700, 700, 3500, 700, 900, 1000, 1200};
constexpr ui::Colour kFrozenBack = ui::Rgb(238, 250, 246);
// The area beside and below the cells: 14737632, light grey.
constexpr ui::Colour kOutsideCells = 14737632;

struct Chapter {
    const char* number;
    const char* name;
};
constexpr Chapter kChapters[] = {
    {"第100章", "总则"},  {"第200章", "路基"},     {"第300章", "路面"},
    {"第400章", "桥梁、涵洞"}, {"第500章", "隧道"}, {"第600章", "安全设施及预埋管线"},
    {"第700章", "绿化及环境保护"},
};

bool NotBlank(const ui::Grid& sheet, int row, int col) { return !base::text::Trim(sheet.Text(row, col)).empty(); }

}  // namespace

FeeRowKind KindByNumbers(const ui::Grid& sheet, int row) {
    if (NotBlank(sheet, row, ChapterNoColumn)) return FeeRowKind::Chapter;
    if (NotBlank(sheet, row, SectionNoColumn)) return FeeRowKind::Section;
    if (NotBlank(sheet, row, SubSectionNoColumn)) return FeeRowKind::SubSection;
    return FeeRowKind::Detail;
}

FeeRowKind KindOfRow(const ui::Grid& sheet, int row) {
    if (row < kHeadingRows) return FeeRowKind::Heading;
    if (row == sheet.Rows() - 1) return FeeRowKind::GrandTotal;
    return KindByNumbers(sheet, row);
}

bool IsNumberedRow(const ui::Grid& sheet, int row) { return KindByNumbers(sheet, row) != FeeRowKind::Detail; }

LevelLooks LevelLooksOf(const FeeModuleState& state, int level) {
    const auto index = static_cast<std::size_t>(level);
    const ui::Colour colour = static_cast<ui::Colour>(std::stoul(state.LevelColors.at(index)));
    return {colour, static_cast<ui::Alignment>(state.LevelAlignments.at(index))};
}

void ApplyLevelLooks(ui::Grid& sheet, const FeeModuleState& state, int row, int level) {
    const LevelLooks looks = LevelLooksOf(state, level);
    sheet.SetCellForeColor({row, 1, row, sheet.Cols() - 1}, looks.colour);
    sheet.SetCellAlignment({row, ItemNameColumn}, looks.alignment);
}

bool HoldsItsRowNumber(std::span<const std::string> texts, int row) {
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, row - 1).ptr;
    return !texts.empty() && texts[0] == std::string_view(digits, static_cast<std::size_t>(end - digits));
}

void RenumberFeeSheet(ui::Grid& sheet) { RenumberFeeSheetFrom(sheet, kHeadingRows); }

void RenumberFeeSheetFrom(ui::Grid& sheet, int firstRow) {
    // One notice for the rows whose numbers changed, not a batch's reset of the whole view, which
    // laid the whole sheet out again for each row F8 or F9 inserted or deleted (with the merges
    // looked for in the fixed cells only, F8 on the 13,338-row sheet from 22.6 ms to 11.5 ms and F9
    // from 17.4 ms to 10.9 ms through the binding).
    std::string number;
    sheet.SetColumnTexts(SerialColumn, firstRow, [&](int r) -> std::string_view {
        // A sheet read or edited holds most of its numbers already: those are left as they are.
        if (HoldsItsRowNumber(sheet.RowTexts(r), r)) return sheet.Text(r, SerialColumn);
        number = std::to_string(r - 1);
        return number;
    });
}

std::string DefaultPeriodTitle(int period) { return "第" + std::to_string(period) + "期"; }

void WritePeriodHeads(ui::Grid& sheet, const std::function<std::string(int)>& titleOf) {
    const int cols = sheet.Cols();
    for (int n = 1, c = FirstPeriodColumn; c <= cols - 4; ++n, c += 2) {
        const std::string title = titleOf(n);
        sheet.SetText(0, c, title);
        sheet.SetText(0, c + 1, title);
        sheet.SetText(1, c, "数量");
        sheet.SetText(1, c + 1, "金额");
    }
    sheet.SetText(0, cols - 2, "合计");
    sheet.SetText(0, cols - 1, "合计");
    sheet.SetText(1, cols - 2, "数量");
    sheet.SetText(1, cols - 1, "金额");
}

std::string FeeCaption(std::string_view path) {
    std::string caption(kCaptionPrefix);
    caption += path.empty() ? kNewFileCaption : path;
    return caption;
}

void DesignFeeSheet(ui::Grid& sheet) {
    sheet.SetCols(kNewSheetCols);
    sheet.SetRows(kNewSheetRows);
    sheet.SetFixedRows(kHeadingRows);
    sheet.SetFixedCols(1);
    sheet.SetMergeCells(ui::MergeMode::FixedOnly);
    sheet.SetEditable(ui::GridEditable::KeyboardMouse);
    sheet.SetAllowUserResizing(ui::UserResizing::Both);
    ui::Font font;
    font.name = "宋体";
    font.size = 9;
    sheet.SetFont(font);
    sheet.SetBackColorBkg(kOutsideCells);
}

void subxjwj(FeeApp& app) {
    ui::Grid& sheet = app.Sheet();
    FeeModuleState& state = app.State();
    ui::trapSilently(app.Ui(), [&] {
        ui::GridBatch batch(sheet);
        // 1-2. Empty, and merge the fixed heads of columns 0 to 6 and of row 0.
        // Rows past the twenty of step 9 go first, so that they are not emptied before they go.
        if (sheet.Rows() > 20) sheet.SetRows(20);
        sheet.Clear();
        sheet.SetMergeCol(-1, false);
        for (int c = 0; c <= UnitPriceColumn; ++c) sheet.SetMergeCol(c, true);
        sheet.SetMergeRow(-1, false);
        sheet.SetMergeRow(0, true);
        // 3-4. The heads of columns 0 to 8.
        for (int c = 0; c <= UnitPriceColumn; ++c) {
            sheet.SetText(0, c, kFixedHeads[c]);
            sheet.SetText(1, c, kFixedHeads[c]);
        }
        sheet.SetText(0, ContractQuantityColumn, "合同价");
        sheet.SetText(0, ContractAmountColumn, "合同价");
        sheet.SetText(1, ContractQuantityColumn, "数量");
        sheet.SetText(1, ContractAmountColumn, "金额");
        // 5. 41 columns: numbers on the left centred, the money columns right-aligned, heads centred.
        sheet.SetCols(kNewSheetCols);
        const int cols = sheet.Cols();
        for (int c = 0; c < cols; ++c)
            sheet.SetColAlignment(c, c <= ItemUnitColumn ? ui::AlignCenterCenter : ui::AlignRightCenter);
        sheet.SetCellAlignment({0, 0, 1, cols - 1}, ui::AlignCenterCenter);
        // 6-7. The fifteen periods and the totals.
        WritePeriodHeads(sheet, DefaultPeriodTitle);
        // 8. Widths of columns 0 to 8; the period columns keep the grid's default.
        for (int c = 0; c <= ContractAmountColumn; ++c) sheet.SetColWidth(c, kNewSheetWidths[c]);
        // 9. Twenty rows of one height, numbered.
        sheet.SetRows(20);
        sheet.SetRowHeight(-1, state.FeeRowHeight);
        for (int r = kHeadingRows; r < 20; ++r) sheet.SetText(r, SerialColumn, std::to_string(r - 1));
        // 10. The frozen columns' colour.
        sheet.SetBackColorFrozen(kFrozenBack);
        // 11. The chapters and the grand total row.
        int r = kHeadingRows;
        for (const Chapter& chapter : kChapters) {
            sheet.SetText(r, ChapterNoColumn, chapter.number);
            sheet.SetText(r, ItemNameColumn, chapter.name);
            ++r;
        }
        sheet.SetText(r, ChapterNoColumn, "");
        sheet.SetText(r, ItemNameColumn, kGrandTotalName);
        // 12. The new sheet's rows.
        sheet.SetRows(kNewSheetRows);
        // 13. Names left; the chapter rows in their colour.
        for (int row = kHeadingRows; row < sheet.Rows(); ++row) {
            sheet.SetCellAlignment({row, ItemNameColumn}, ui::AlignLeftCenter);
            if (NotBlank(sheet, row, ChapterNoColumn)) ApplyLevelLooks(sheet, state, row, ChapterLevel);
        }
        // 14-15. The caption and the state that travels with the sheet.
        app.Main().SetCaption(FeeCaption({}));
        state.FeeSheetModified = 0;
        for (std::string& slot : state.FeeFileProperties) slot.clear();
        state.PeriodNames.clear();
        state.AmountDecimals = kDecimals2;
        state.PrintSettings = FeePrintSettings{};
    });
}

}  // namespace qffee
