// Table 04, 其他直接费、现场经费及间接费综合费率计算表: the project's rate table as it stands, the 14
// fee classes by the 18 fee columns, with the three composite columns shaded. One sheet.
//
//   col  0    1          2 .. 8            9     10 .. 15         16    17 18   19
//        序号 项    目   冬季 .. 施工辅助费 综合  临时设施 .. 工地转移 综合  企业 财务 综合
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/summary_table_frame.h"
#include "ui/controls.h"
#include "ui/grid.h"

namespace reports {

namespace {

constexpr const char* kEnglishTitle = "Computation List of Other Direct Cost,Site Cost and Fee";
constexpr ui::Colour kCompositeShade = 0x00C0FFC0;
constexpr int kClasses = 14;
constexpr int kFeeColumns = 18;

// The three lines of the heads of columns 2 to 19; an empty middle line leaves an empty line.
struct RateHead {
    const char* first;
    const char* middle;
    const char* last;
};
const RateHead kHeads[kFeeColumns] = {
    {"冬  季", "施  工", "增加费"}, {"雨  季", "施  工", "增加费"}, {"夜  间", "施  工", "增加费"},
    {"高  原", "施  工", "增加费"}, {"沿  海", "施  工", "增加费"}, {"行  车", "干  扰", "增加费"},
    {"施  工", "", "辅助费"},       {"综  合", "", "费  率"},       {"临  时", "", "设施费"},
    {"基  本", "", "费  率"},       {"主副食", "运  费", "补  贴"}, {"职  工", "探  亲", "路  费"},
    {"职  工", "取  暖", "补  贴"}, {"工  地", "", "转移费"},       {"综  合", "", "费  率"},
    {"企  业", "", "管理费"},       {"财  务", "", "费  用"},       {"综  合", "", "费  率"},
};

}  // namespace

void xd04bg(frmdywj& window) {
    const SummaryTableFrame& frame = SummaryFrameOf("xd04bg");
    RunSummaryTable(window, frame, [&] {
        const core::ModPubVar& state = window.State();
        const bool formatted = window.Check19.Value() == ui::CheckBox::Checked;
        ui::Grid& grid = window.VSFlexGrid1;

        // 1 to 3. The caption keeps the Chinese title; ReportTitle may be the English one.
        const std::string caption = SummaryTableTitle(frame.builder, state.identity.ProjectKind, false);
        const bool english = state.identity.ProjectKind != core::FeasibilityEstimate &&
                             window.Check18.Value() == ui::CheckBox::Checked;
        BeginSummaryTable(window, frame, english ? kEnglishTitle : caption, kClasses + 1, caption);
        grid.SetColWidth(0, 300);
        grid.SetColWidth(1, 2000);
        for (int col = 2; col < frame.cols; ++col) grid.SetColWidth(col, 1000);
        for (int col : {9, 16, 19}) grid.SetCellBackColor(ui::CellRange(1, col, kClasses, col), kCompositeShade);

        // 4. Cell (r, j) shows entry (r - 1) * 18 + (j - 1); the zero test is on the stored rate.
        int n = 1;
        for (int r = 1; r <= kClasses; ++r) {
            grid.SetTextMatrix(r, 0, std::to_string(r));
            for (int j = 2; j <= 19; ++j) {
                const double v = state.rates.RateTable(n);
                if (v != 0) grid.SetTextMatrix(r, j, base::ShortNumber(v));
                FormatNumberCell(grid, r, j, "##0.000", formatted);
                if (v == 0) grid.SetTextMatrix(r, j, "");
                ++n;
            }
        }

        // 5. Heads.
        grid.SetTextMatrix(0, 0, "序号");
        grid.SetTextMatrix(0, 1, "项        目");
        for (int k = 0; k < kFeeColumns; ++k)
            grid.SetTextMatrix(0, k + 2,
                               std::string(kHeads[k].first) + "\r\n" + kHeads[k].middle + "\r\n" + kHeads[k].last);

        // 6. Class names without their number; unnamed classes 13 and 14 lose their number too.
        for (int c = 1; c <= kClasses; ++c) {
            const std::string& name = state.rates.FeeClassNames(c);
            grid.SetTextMatrix(c, 1, base::text::Trim(base::text::Len(name) > 3 ? base::text::Mid(name, 4) : name));
        }
        for (int c : {13, 14})
            if (base::text::Trim(state.rates.FeeClassNames(c)).empty()) grid.SetTextMatrix(c, 0, "");

        // 7.
        for (int col = 0; col < frame.cols; ++col)
            grid.SetColAlignment(col, col == 1 ? ui::AlignLeftCenter : ui::AlignCenterCenter);
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, frame.cols - 1), ui::AlignCenterCenter);

        // 8.
        FinishSummaryTable(window, frame);
    });
}

}  // namespace reports
