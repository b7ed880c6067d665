// 附28: the entry builder xd58bg (the 节 list, each 节's first sheet, the sheet count, the titles),
// the 节 driver Sub58bg behind the 节 picker, and the grid set-up bgf28jb.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/failure.h"
#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/matrix_analyses.h"
#include "reports/matrix_fee_block.h"
#include "reports/price_table_frame.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "reports/table08.h"
#include "reports/table08_layout.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

using base::LenientNumber;

constexpr const char* kBuildFailed = "在显示附表28时出错，请点击计算按钮后再预览或打印。";
constexpr const char* kSectionFailed = "在选择节或小节时出错，请再试试。";
constexpr const char* kSetUpFailed = "在对附28 单价分析表（湖南）基本设置时出错，请再试试。";
constexpr const char* kCaption = "分项工程单价分析表";
constexpr const char* kTitle = "分 项 工 程 单 价 分 析 表";
constexpr const char* kEnglishTitle = "Analytic Sheet of Sub Item Unit Price";
// The upper bound of the group numbers Sub58bg stores in Annex28GroupRowIds.
constexpr int kMaxGroups = 100;
constexpr int kLargestRowId = 32767;

bool English(const frmdywj& window) { return window.Check18.Value() == ui::CheckBox::Checked; }

// A 细目 of a 节: a NormNo above 1000000 (the code 1000000 itself ends the list).
bool SectionNorm(const ui::Grid& sheet, int row) { return LenientNumber(sheet.Text(row, core::NormNo)) > 1000000; }

}  // namespace

// Also called directly by xd58bg when setting the picker's text would change nothing.
void Combo13_Click(frmdywj& window) {
    ui::trapSilently(window.App().Ui(), [&] { Sub58bg(window); });
}

// Lists the 节 and numbers their sheets first, then lets the picker start Sub58bg for the first 节.
// Sub58bg reads Annex28FirstSheet and Annex28SheetNo, so both have to be complete before the
// picker's text is set.
void xd58bg(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kBuildFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        core::ReportState& report = window.State().report;
        const int rows = sheet.Rows();
        // 1 and 2.
        window.Combo13.Clear();
        double largest = 0;
        for (int row = 1; row < rows; ++row)
            largest = std::max(largest, std::floor(LenientNumber(sheet.Text(row, core::RowId))));
        // The cap is applied while the value is still a double, so a huge RowId can neither
        // overflow the int nor inflate the table below.
        const int lastId = static_cast<int>(std::min(largest, static_cast<double>(kLargestRowId)));
        // Indexed directly by RowId, with 0 for a row that starts no 节. A largest RowId of 57
        // gives entries 0 to 57; a sheet without ids still gets entry 0.
        window.Annex28FirstSheet.assign(static_cast<std::size_t>(lastId) + 1, 0);
        report.Annex28SheetNo = 0;
        // 3. The 节, passing over the subtrees of unit-price rows.
        const int last = rows - 2;
        int sheets = 0;
        for (int c = 1; c <= last; ++c) {
            // AdjustState "DJ" marks a unit-price row. The scan goes on from the row the helper
            // returns, and the test below looks at that row for "DJ" again.
            if (sheet.Text(c, core::AdjustState) == "DJ") c = matrix::PassUnitPriceSubtree(sheet, c, last);
            // A row counts as a 节 when it is no norm itself and the very next row is one. Reading
            // row c + 1 is why the scan stops at rows - 2.
            if (LenientNumber(sheet.Text(c, core::NormNo)) >= kNormRowFloor || !SectionNorm(sheet, c + 1) ||
                sheet.Text(c, core::AdjustState) == "DJ")
                continue;
            window.Combo13.AddItem(SheetRowIndex::SectionText(sheet, c));
            int n = 0;
            while (c + 1 + n <= last && SectionNorm(sheet, c + 1 + n)) ++n;
            // The first sheet is kept under the RowId of the first 细目, not of the 节 row, because
            // Sub58bg looks it up by the first entry of its norm list. It is stored before sheets
            // grows, so it is the count so far plus 1.
            const double firstId = std::floor(LenientNumber(sheet.Text(c + 1, core::RowId)));
            if (firstId >= 0 && firstId <= lastId)
                window.Annex28FirstSheet[static_cast<std::size_t>(firstId)] = base::ToInt16(sheets + 1);
            // A sheet holds four groups and the 节 needs one of them for its totals. Three 细目 fit
            // on one sheet (3/4+1 = 1), four need two (4/4+1 = 2), and eight need three.
            sheets += n / 4 + 1;
            report.Annex28SheetNo = base::ToInt16(sheets);
        }
        // 4 and 5.
        window.VSFlexGrid1.Clear();
        WritePriceTableTitle(window, kCaption, English(window) ? kEnglishTitle : kTitle);
        // 6. The first 节; a picker that shows that text already hears no change.
        ui::ComboBox& sections = window.Combo13;
        if (sections.ListCount() > 0 && sections.Text() != sections.List(0)) {
            sections.SetText(sections.List(0));
        } else {
            // An empty list comes here too, so the grid still gets its frame.
            Combo13_Click(window);
        }
        // 7 and 8.
        if (report.Annex28SheetNo == 0) report.Annex28SheetNo = 1;
        SetSheetCaption(window, 1, report.Annex28SheetNo);
        window.Label3.SetCaption(SheetCountCaptionText(report.Annex28SheetNo));
    });
}

// Fills the norm list, sets up the grid, writes one group per 细目 through bgf28sj and closes with
// bgf28tj. The list comes first because bgf28jb takes the number of columns from its length.
void Sub58bg(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kSectionFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const ui::Grid& sheet = app.Main().VSFlexGrid1;
        core::ReportState& report = window.State().report;
        ui::ComboBox& norms = window.Combo14;
        // 1 and 2.
        norms.Clear();
        const std::vector<int>& sections = window.SheetRows().RowsOfSectionText(sheet, window.Combo13.Text());
        if (!sections.empty()) {
            // Where several rows carry the same 节 text, the first one supplies the list. It ends
            // at the first row that is not a 细目. Each entry closes with "/" and the RowId, which
            // PickerRowId later reads back.
            for (int row = sections.front() + 1; row < sheet.Rows() && SectionNorm(sheet, row); ++row)
                norms.AddItem(sheet.Text(row, core::NormNo) + " " + sheet.Text(row, core::RowName) + "  /" +
                              sheet.Text(row, core::RowId));
        }
        // 3.
        window.Annex28GroupRowIds.Fill(1, kMaxGroups, 0);
        // Without 细目 the frame and the totals routine still run, while CurrentSheet keeps its
        // value.
        if (norms.ListCount() == 0) {
            bgf28jb(window);
            bgf28tj(window);
            return;
        }
        // 4.
        norms.SetText(norms.List(0));
        const std::int16_t firstId = PickerRowId(norms.List(0));
        // An id outside the table leaves the current sheet and its caption as they were.
        if (firstId >= 0 && static_cast<std::size_t>(firstId) < window.Annex28FirstSheet.size()) {
            report.CurrentSheet = window.Annex28FirstSheet[static_cast<std::size_t>(firstId)];
            SetSheetCaption(window, report.CurrentSheet, report.Annex28SheetNo);
        }
        bgf28jb(window);
        for (int g = 1; g <= norms.ListCount(); ++g) {
            // Tested before the id is stored, because Annex28GroupRowIds is filled for 1 to 100
            // only. Entry 101 ends the run before bgf28tj.
            if (g > kMaxGroups) throw base::Failure("附28: a 节 holds more than 100 细目");
            const std::int16_t rowId = PickerRowId(norms.List(g - 1));
            // bgf28sj takes no group or row argument, so both go through the window and have to be
            // set anew on each pass. The list counts from 0, the groups from 1.
            window.NormColumnIndex = base::ToInt16(g);
            window.ColumnNormRowId = rowId;
            window.Annex28GroupRowIds(g) = rowId;
            bgf28sj(window);
        }
        bgf28tj(window);
    });
}

// Builds the empty frame that bgf28sj fills. It depends on Combo14 already holding the 细目 of the
// chosen 节.
void bgf28jb(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kSetUpFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& grid = window.VSFlexGrid1;
        const bool english = English(window);
        // 1 to 3.
        const int n = window.Combo14.ListCount();
        // Rounds up to whole sheets of four groups with at least one to spare. Five 细目 give 8
        // groups and 28 columns: 1 to 5 filled, 6 and 7 blank, 8 for the totals. No 细目 give 4
        // groups.
        const int groups = (n / 4 + 1) * 4;  // the last one the totals
        const int cols = 3 * groups + 4;
        PrepareReportGrid(window, 55, cols, 6, 1);
        grid.SetRowHeightMin(300);
        for (int row = 0; row <= 2; ++row) grid.SetRowHeight(row, 300);
        grid.SetFontSize(9);
        grid.SetWordWrap(true);
        // Free merging joins neighbouring cells with equal text in the rows and columns marked for
        // it. The repeated texts below rely on this.
        grid.SetMergeCells(ui::MergeMode::Free);
        // 4 and 5.
        for (int row = 0; row <= 5; ++row) grid.SetTextMatrix(row, 0, english ? "NO." : "编号");
        grid.SetMergeCol(0, true);
        static constexpr const char* kLabels[] = {"工 程 项 目", "工 程 细 目", "定 额 单 位", "工 程 数 量", "定 额 表 号"};
        static constexpr const char* kEnglishLabels[] = {"Project", "Project Item", "Rating Unit", "Engineering Quantities",
                                                         "Rating List NO."};
        for (int row = 0; row <= 4; ++row) {
            for (int col = 1; col <= 3; ++col) grid.SetTextMatrix(row, col, english ? kEnglishLabels[row] : kLabels[row]);
            grid.SetMergeRow(row, true);
        }
        // 6 and 7.
        for (int g = 1; g <= groups; ++g) {
            // As many spaces as the group's number: the three cells of a group are equal and
            // merge, while those of two neighbouring blank groups differ and stay apart.
            const std::string placeholder(static_cast<std::size_t>(g), ' ');
            for (int row = 0; row <= 4; ++row)
                for (int col = 3 * g + 1; col <= 3 * g + 3; ++col) grid.SetTextMatrix(row, col, placeholder);
            // Row 5 is not marked for merging, so the three headings of a group stay separate
            // cells.
            grid.SetTextMatrix(5, 3 * g + 1, english ? "Rating" : "定 额");
            grid.SetTextMatrix(5, 3 * g + 2, english ? "Quantity" : "数 量");
            grid.SetTextMatrix(5, 3 * g + 3, english ? "Sum (Yuan)" : "金额(元)");
        }
        grid.SetTextMatrix(5, 1, english ? "Labor,Material,Machinery Caption" : "工 料 机 名 称");
        grid.SetTextMatrix(5, 2, english ? "Unit" : "单位");
        grid.SetTextMatrix(5, 3, english ? "Unit Price(Yuan)" : "单价(元)");
        // 8.
        for (int col = cols - 3; col < cols; ++col) grid.SetTextMatrix(2, col, english ? "Total" : "合    计");
        // 9 and 10.
        static constexpr int kFixedWidths[] = {400, 2600, 600, 850};
        static constexpr int kGroupWidths[] = {650, 650, 850};
        for (int col = 0; col < cols; ++col) {
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            // The first four columns have their own widths; after them the three group widths
            // repeat, so columns 4, 7 and 10 take the first one.
            grid.SetColWidth(col, col < 4 ? kFixedWidths[col] : kGroupWidths[(col - 4) % 3]);
        }
        // Centres the head rows across the grid, including column 1, which the loop above aligns
        // left.
        grid.SetCellAlignment(ui::CellRange(0, 0, 5, cols - 1), ui::AlignCenterCenter);
    });
}

}  // namespace reports
