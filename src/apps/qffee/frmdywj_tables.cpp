// The report window's four tables built into its grid from the fee sheet: tables 1 to 3 as seven
// columns (the contract's, one period's or the totals' quantity and amount), table 4 as a copy of
// the whole sheet; and the sheet counter under the tab "数据".
#include <string>

#include "apps/qffee/fee_app.h"
#include "apps/qffee/fee_sheet.h"
#include "apps/qffee/frmdywj.h"
#include "base/text.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace qffee {

namespace {

namespace text = base::text;

constexpr const char* kHeads[] = {"细目号", "细  目  名  称", "单 位", "数 量", "单 价", "合  价", "备注"};
constexpr ui::Twips kWidths[] = {800, 2000, 800, 900, 800, 1200, 600};

std::string BuildFailed(int table) { return "在进行表格" + std::to_string(table) + "数据写入时出错，请再试试。"; }

}  // namespace

void frmdywj::SetCounter(int sheet) {
    Label11.SetCaption("共" + std::to_string(app_.State().FeeReportSheetCount) + "张 第" + std::to_string(sheet) + "张");
}

void frmdywj::subsjyl13() {
    FeeModuleState& state = app_.State();
    const int table = state.FeeReportTable;
    ui::trap(app_.Ui(), BuildFailed(table), ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ui::Grid& sheet = app_.Sheet();
        ui::Grid& grid = VSFlexGrid1;
        ui::GridBatch batch(grid);
        // 1-2.
        grid.SetFixedRows(0);
        grid.SetFixedCols(0);
        grid.SetCols(7);
        grid.SetRows(sheet.Rows());
        grid.SetFixedRows(1);
        for (int c = 0; c < 7; ++c) grid.SetText(0, c, kHeads[c]);
        // 3. The pair the table shows: the contract's, the chosen period's or the totals'.
        int quantityCol = -1;
        if (table == 1) quantityCol = ContractQuantityColumn;
        if (table == 3) quantityCol = sheet.Cols() - 2;
        if (table == 2) {
            int k = -1;
            for (int i = 0; i < Combo5.ListCount() && k < 0; ++i)
                if (Combo5.List(i) == Combo5.Text()) k = i;
            if (k >= 0) {
                quantityCol = FirstPeriodColumn + 2 * k;
                const std::string title = "工程项目第" + std::to_string(k + 1) + "期数据";
                Text5.SetText(title);
                Label9.SetCaption(title);
            }
        }
        for (int i = kHeadingRows; i < sheet.Rows(); ++i) {
            const int r = i - 1;
            grid.SetText(r, 0, text::Trim(sheet.Text(i, ChapterNoColumn)) + text::Trim(sheet.Text(i, SectionNoColumn)) +
                                   text::Trim(sheet.Text(i, SubSectionNoColumn)));
            grid.SetText(r, 1, text::Trim(sheet.Text(i, ItemNameColumn)));
            grid.SetText(r, 2, text::Trim(sheet.Text(i, ItemUnitColumn)));
            grid.SetText(r, 3, quantityCol >= 0 ? text::Trim(sheet.Text(i, quantityCol)) : std::string());
            grid.SetText(r, 4, text::Trim(sheet.Text(i, UnitPriceColumn)));
            grid.SetText(r, 5, quantityCol >= 0 ? text::Trim(sheet.Text(i, quantityCol + 1)) : std::string());
            grid.SetText(r, 6, std::to_string(r));
        }
        // 4-5.
        for (int c : {0, 2, 3, 4, 5}) grid.SetColAlignment(c, ui::AlignCenterCenter);
        grid.SetCellAlignment({0, 0, 0, 6}, ui::AlignCenterCenter);
        for (int c = 0; c < 7; ++c) grid.SetColWidth(c, kWidths[c]);
        // 6. The table ends with the sheet's total row.
        grid.SetRows(grid.Rows() - 1);
        // 7. A new table starts at its first sheet.
        state.FeeReportSheetCount = static_cast<std::int16_t>(ReportSheetCount(table, grid.Rows()));
        state.FeeReportSheet = 1;
        SetCounter(1);
    });
}

void frmdywj::subsjyl4() {
    FeeModuleState& state = app_.State();
    ui::trap(app_.Ui(), BuildFailed(4), ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ui::Grid& sheet = app_.Sheet();
        ui::Grid& grid = VSFlexGrid1;
        ui::GridBatch batch(grid);
        // 1.
        grid.SetFixedRows(0);
        grid.SetFixedCols(0);
        grid.SetCols(sheet.Cols());
        grid.SetRows(sheet.Rows());
        grid.SetFixedCols(sheet.FixedCols());
        grid.SetFixedRows(sheet.FixedRows());
        // 2. The two head rows merge into the titles.
        grid.SetMergeCells(ui::MergeMode::FixedOnly);
        for (int c = 0; c <= UnitPriceColumn; ++c) grid.SetMergeCol(c, true);
        grid.SetMergeRow(0, true);
        // 3-5.
        for (int r = 0; r < sheet.Rows(); ++r)
            for (int c = 0; c < sheet.Cols(); ++c) grid.SetText(r, c, sheet.Text(r, c));
        for (int c = 0; c < sheet.Cols(); ++c) {
            grid.SetColAlignment(c, c == ItemNameColumn ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            grid.SetColWidth(c, sheet.ColWidth(c));
        }
        grid.SetCellAlignment({0, 0, 0, grid.Cols() - 1}, ui::AlignCenterCenter);
        // 6.
        state.FeeReportSheetCount = static_cast<std::int16_t>(ReportSheetCount(4, grid.Rows()));
        state.FeeReportSheet = 1;
        SetCounter(1);
    });
}

void frmdywj::CountSheetOfSelection() {
    ui::trapSilently(app_.Ui(), [&] {
        FeeModuleState& state = app_.State();
        const int table = state.FeeReportTable == 4 ? 4 : 1;
        state.FeeReportSheet = static_cast<std::int16_t>(ReportSheetOfRow(table, VSFlexGrid1.Row()));
        SetCounter(state.FeeReportSheet);
    });
}

}  // namespace qffee
