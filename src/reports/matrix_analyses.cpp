// 附18 and 附32: the entry builders, 附32's sheet numbering and head block, and the registration of
// the matrix annexes' routines (附28's are annex28_*.cpp). The matrix itself is table 08's (Bg08jb, Bg08y, Bg08hb); the fee blocks
// are annex18_fees.cpp and annex32_fees.cpp.
#include "reports/matrix_analyses.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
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

constexpr const char* kAnnex18Failed = "附表18时发生错误，请点击计算按钮后再预览或打印";
constexpr const char* kAnnex32Failed = "在显示表格附32  单价分析表（云南2）时出错，请再试试。";
constexpr const char* kAnnex32HeadFailed = "在对附32  单价分析表（云南2）基本设置时出错，请再试试。";
constexpr const char* kAnalysisCaption = "分项工程单价分析表";
constexpr const char* kAnalysisTitle = "分 项 工 程 单 价 分 析 表";

constexpr int kAnnex32Cols = 15;
constexpr int kAnnex32Rows = 37;
constexpr int kAnnex32Groups = 3;
// The four leading columns and the three groups of three columns take 0 to 12, so the totals start
// at 4 + 3 × 3 = 13. A change of kAnnex32Groups has to move both total columns, kAnnex32Cols and
// the width list of Xd62bgjb along with it.
constexpr int kAnnex32TotalQuantityCol = 13;
constexpr int kAnnex32TotalAmountCol = 14;
// RowIds travel as std::int16_t, so this also bounds the table of sheet numbers: one huge value in
// the RowId column cannot blow up its size.
constexpr std::int16_t kLargestRowId = 32767;

// The first `slots` entries of the 细目 picker, one group each from group 1: each entry's RowId into
// its slot and into the norm Bg08y adds next. A RowId that does not fit 16 bits is a failure of the
// build.
template <class Slots>
void AddFirstNorms(frmdywj& window, Slots& slots, int count) {
    // Picker entries count from 0, slots and groups from 1. With two entries and a count of 4 only
    // groups 1 and 2 are added, and slots 3 and 4 keep the 0 that the entry builder filled in
    // beforehand.
    const int last = std::min(window.Combo1.ListCount(), count);
    for (int n = 1; n <= last; ++n) {
        const std::int16_t rowId = PickerRowId(window.Combo1.List(n - 1));
        slots(n) = rowId;
        // Bg08y gets nothing but the window, so the group and the norm must both be set before
        // each call.
        window.NormColumnIndex = base::ToInt16(n);
        window.ColumnNormRowId = rowId;
        Bg08y(window);
    }
}

// 附32's sheet of every norm of an item and the sheet count, by the rule that lists the items: a
// unit-price heading hides what lies below it, tested at its first, second and third level in turn.
void NumberAnnex32Sheets(frmdywj& window) {
    const ui::Grid& sheet = window.App().Main().VSFlexGrid1;
    core::ReportState& report = window.State().report;
    const int rows = sheet.Rows();
    const auto normRow = [&](int row) { return LenientNumber(sheet.Text(row, core::NormNo)) >= kNormRowFloor; };

    // The sheet table is indexed by the RowId itself, so its size is the largest RowId plus one.
    // Starting from 0 leaves one entry even when the project sheet holds no positive RowId.
    double largest = 0;
    for (int row = 1; row < rows; ++row) largest = std::max(largest, std::floor(LenientNumber(sheet.Text(row, core::RowId))));
    const int lastId = static_cast<int>(std::min(largest, static_cast<double>(kLargestRowId)));
    std::vector<std::int16_t>& sheets = window.Annex32Sheets();
    // Refilling with 0 drops the numbers of an earlier build; 0 then marks a RowId that is no norm
    // of a listed item.
    sheets.assign(static_cast<std::size_t>(lastId) + 1, 0);
    report.Annex32SheetNo = 0;

    const int last = rows - 2;  // the last row never belongs to an item
    int count = 0;
    for (int i = 1; i <= last; ++i) {
        // The jump changes i within the pass, so the row it lands on is itself tested as an item
        // below and is not stepped over by the loop's increment.
        if (sheet.Text(i, core::AdjustState) == "DJ") i = matrix::PassUnitPriceSubtree(sheet, i, last);
        // An item is a row that is not a norm but has a norm directly beneath it. The DJ test is
        // repeated because a unit-price row without a level number leaves i where it was and must
        // not count as an item.
        if (normRow(i) || i + 1 >= rows || !normRow(i + 1) || sheet.Text(i, core::AdjustState) == "DJ") continue;
        int k = 0;
        for (int next = i + 1; next <= last && normRow(next); ++next) {
            // k counts a norm even when its RowId gets no sheet, so the norms after it keep their
            // places. With count at 2 and five norms, k = 1 to 3 get sheet 3 and k = 4 and 5 get
            // sheet 4; count then becomes 4. Each item thus starts a new sheet.
            ++k;
            const double rowId = std::floor(LenientNumber(sheet.Text(next, core::RowId)));
            // Only a RowId the table covers gets a sheet.
            if (rowId >= 1 && rowId <= lastId)
                sheets[static_cast<std::size_t>(rowId)] = base::ToInt16(count + 1 + (k - 1) / 3);
        }
        // The test for k > 0 is needed because integer division truncates towards zero: (0 − 1) /
        // 3 + 1 is 1, which would give a sheet to an item whose only norm is in the excluded last
        // row.
        count += k > 0 ? (k - 1) / 3 + 1 : 0;
        report.Annex32SheetNo = base::ToInt16(count);
    }
}

}  // namespace

// ---- 附18 ----

void xd48bg(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kAnnex18Failed, [&] {
        core::ReportState& report = window.State().report;
        // 1 to 5.
        report.ItemNormRowIds.Fill(1, 4, 0);
        WritePriceTableTitle(window, kAnalysisCaption);
        Bg08jb(window);
        AddFirstNorms(window, report.ItemNormRowIds, kNormGroups);
        Bg08hb(window);
        xd48bg1(window);
        // 6 and 7. The sheet built is the item's first: the one of its first 细目.
        if (report.ItemSheetNo == 0) report.ItemSheetNo = 1;
        int sheet = 1;
        // The range test has to precede the lookup, as the RowId is used directly as an index.
        // Without an entry, with a RowId outside the table or with a start sheet of 0, the caption
        // shows sheet 1 and CurrentSheet keeps its value.
        if (window.Combo1.ListCount() > 0) {
            const std::int16_t rowId = PickerRowId(window.Combo1.List(0));
            if (rowId >= 0 && rowId <= report.ItemStartSheet.Last() && report.ItemStartSheet(rowId) > 0) {
                report.CurrentSheet = report.ItemStartSheet(rowId);
                sheet = report.CurrentSheet;
            }
        }
        SetSheetCaption(window, sheet, report.ItemSheetNo);
        window.Label3.SetCaption(SheetCountCaptionText(report.ItemSheetNo));
    });
}

// ---- 附32 ----

void Xd62bg(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kAnnex32Failed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ReportState& report = window.State().report;
        // This numbers the norms of the whole project sheet, not just of the picked item, and sets
        // the sheet count that the captions at the end read.
        NumberAnnex32Sheets(window);
        // 1 to 6.
        window.Annex32NormRowIds.Fill(1, 4, 0);
        WritePriceTableTitle(window, kAnalysisCaption, kAnalysisTitle);
        // The head step clears the grid, so it must come before the first norm is added. Xd62bg1
        // comes after the norms because it sorts and cuts the body they have filled.
        Xd62bgjb(window);
        AddFirstNorms(window, window.Annex32NormRowIds, kAnnex32Groups);
        Bg08hb(window);
        Xd62bg1(window);
        // 7 and 8.
        if (report.Annex32SheetNo == 0) report.Annex32SheetNo = 1;
        SetSheetCaption(window, 1, report.Annex32SheetNo);
        window.Label3.SetCaption(SheetCountCaptionText(report.Annex32SheetNo));
    });
}

void Xd62bgjb(frmdywj& window) {
    core::QfroadApp& app = window.App();
    ui::trap(app.Ui(), kAnnex32HeadFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        ui::Grid& grid = window.VSFlexGrid1;
        const int variant = window.TableVariant();
        const bool listed = variant == 3;  // the bidder's form: 清单项目, 序号
        // 1.
        PrepareReportGrid(window, kAnnex32Rows, kAnnex32Cols, kHeadRows, 1);
        grid.SetRowHeightMin(300);
        for (int row = 0; row <= 2; ++row) grid.SetRowHeight(row, 300);
        grid.SetFontSize(9);
        grid.SetWordWrap(true);
        grid.SetMergeCells(ui::MergeMode::Free);
        // 2.
        const char* numberHead = variant == 0 ? "代\r\n\r\n\r\n号" : listed ? "序号" : "编\r\n\r\n\r\n号";
        // The same text in each head row of column 0 lets the column merge draw it as one tall
        // cell.
        for (int row = 0; row < kHeadRows; ++row) grid.SetTextMatrix(row, 0, numberHead);
        grid.SetMergeCol(0, true);
        // 3 and 4.
        for (int row = 0; row < kLabelRows; ++row) {
            const std::string_view label =
                row == 0 && listed ? std::string_view("清  单  项  目") : kRowLabels[static_cast<std::size_t>(row)];
            // Equal texts side by side merge into one cell. The groups therefore get blanks of
            // different length, one space for group 1, two for group 2 and three for group 3; with
            // equal blanks, neighbouring empty groups would run together.
            for (int col = 1; col <= 3; ++col) grid.SetTextMatrix(row, col, std::string(label));
            for (int group = 1; group <= kAnnex32Groups; ++group)
                for (int col = QuotaCol(group); col <= AmountCol(group); ++col)
                    grid.SetTextMatrix(row, col, std::string(static_cast<std::size_t>(group), ' '));
            // 6.
            const char* total = row == 0 ? "合  计" : " ";
            // Below row 0 the totals hold a single space, which differs from the three spaces of
            // group 3 beside them, so the two areas stay apart when the row merges.
            grid.SetTextMatrix(row, kAnnex32TotalQuantityCol, total);
            grid.SetTextMatrix(row, kAnnex32TotalAmountCol, total);
            grid.SetMergeRow(row, true);
        }
        // 5 and 6.
        grid.SetTextMatrix(5, 1, listed ? "工 料 机 名 称" : "工、料、机名称");
        grid.SetTextMatrix(5, 2, "单位");
        grid.SetTextMatrix(5, 3, "单价(元)");
        for (int group = 1; group <= kAnnex32Groups; ++group) {
            grid.SetTextMatrix(5, QuotaCol(group), "定 额");
            grid.SetTextMatrix(5, QuantityCol(group), "数 量");
            grid.SetTextMatrix(5, AmountCol(group), "金额(元)");
        }
        grid.SetTextMatrix(5, kAnnex32TotalQuantityCol, "数量");
        grid.SetTextMatrix(5, kAnnex32TotalAmountCol, "金额(元)");
        // 7.
        static constexpr int kWidths[kAnnex32Cols] = {400, 2600, 600, 850, 650, 650, 850, 650,
                                                      650, 850,  650, 650, 850, 650, 850};
        for (int col = 0; col < kAnnex32Cols; ++col) {
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
            grid.SetColWidth(col, kWidths[col]);
        }
        // This must follow the column loop: column 1 is left-aligned for the resource names, and
        // the head cells above them are centred again here.
        grid.SetCellAlignment(ui::CellRange(0, 0, kHeadRows - 1, kAnnex32Cols - 1), ui::AlignCenterCenter);
    });
}

// The key strings are independent of the C++ names, so renaming a function leaves its registered
// key unchanged. Of 附28 only the entry builder and the picker handler are entered here; its inner
// steps are not.
void RegisterMatrixAnalyses(ReportTableRegistry& registry) {
    registry.SetRoutine("xd48bg", [](frmdywj& w) { xd48bg(w); });
    registry.SetRoutine("xd48bg1", [](frmdywj& w) { xd48bg1(w); });
    registry.SetRoutine("Xd62bg", [](frmdywj& w) { Xd62bg(w); });
    registry.SetRoutine("Xd62bgjb", [](frmdywj& w) { Xd62bgjb(w); });
    registry.SetRoutine("Xd62bg1", [](frmdywj& w) { Xd62bg1(w); });
    registry.SetRoutine("xd58bg", [](frmdywj& w) { xd58bg(w); });
    registry.SetPickerHandler(ReportPicker::Combo13, [](frmdywj& w) { Combo13_Click(w); });
}

}  // namespace reports
