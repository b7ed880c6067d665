// 附29, the cover of the printed document: ten rows of two columns whose column 1 holds the cover's
// lines. The first format gives every kind the same six lines; the second prints a bill of
// quantities' kind one character a line and the others' total in 万元 with its breakdown by part.
//
//   row  first format              second, kind 3     second, kinds 1, 2, 5, 6
//   1    name + kind title         name               name CR LF kind title
//   2    （compile scope）          as first           as first
//   3    第一册  共一册             empty              第一册  共一册
//   4-6  empty                     工 程 量           total line, "其中：", breakdown
//   7-8  编制：… 复核：…            清 单              编制：… 复核：… CR LF CR LF
//   9    compiling unit            compiling unit     compiling unit
#include <cmath>
#include <cstdint>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/report_grid_handover.h"
#include "ui/trap.h"

namespace reports {

namespace {

constexpr const char* kCoverFailed = "在显示附表29时出错，请点击计算按钮后再预览或打印。";
constexpr const char* kCrLf = "\r\n";

const char* KindTitle(std::int16_t kind) {
    switch (kind) {
        case core::Budget: return "施工图设计预算";
        case core::Estimate: return "初步设计概算";
        case core::BillOfQuantities: return "工程量清单";
        case core::FeasibilityEstimate: return "可行性研究报告投资估算";
        case core::ProjectProposal: return "项目建议书投资估算";
        default: return "";
    }
}

// The lines of the breakdown and the reserved row identifiers each takes its amount from, by kind.
// The blanks put every amount 40 blank widths from the start of its line.
struct BreakdownLine {
    const char* label;
    int kinds12, kind5, kind6;
};
constexpr BreakdownLine kBreakdown[] = {
    {"              建筑安装工程费：          ", 1, 1, 1},
    {"              设备及工具、器具购置费：  ", 5, 5, 3},
    {"              工程建设其他费用：        ", 11, 9, 5},
    {"              预留费用：                ", 27, 27, 22},
};

bool EstimateKind(std::int16_t kind) { return kind == core::FeasibilityEstimate || kind == core::ProjectProposal; }

int IdentifierOf(const BreakdownLine& line, std::int16_t kind) {
    if (kind == core::FeasibilityEstimate) return line.kind5;
    if (kind == core::ProjectProposal) return line.kind6;
    return line.kinds12;
}

// An amount in yuan as the cover shows it: cut to whole yuan, in 万元 with four decimals.
std::string CoverAmount(const std::string& amountText) {
    const double yuan = std::floor(base::LenientNumber(amountText));
    return base::text::Trim(base::FormatMask(yuan / 10000, "##0.0000")) + "万元";
}

}  // namespace

void frmdywj::xd59bg() {
    ui::trap(app_.Ui(), kCoverFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        core::ModPubVar& state = State();
        const core::ProjectProperties& p = state.properties;
        const std::int16_t kind = state.identity.ProjectKind;
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        ui::Grid& grid = VSFlexGrid1;

        // 1. Titles and the grid.
        SetReportTitle(*this, "封  面");
        PrepareReportGrid(*this, 10, 2, 1, 1);
        grid.SetRowHeight(0, 600);
        grid.SetRowHeightMin(300);
        grid.SetColWidth(0, 850);
        grid.SetColWidth(1, 5000);
        grid.SetTextMatrix(0, 0, "序号");
        grid.SetTextMatrix(0, 1, "打印内容");
        for (int row = 1; row <= 9; ++row) grid.SetTextMatrix(row, 0, std::to_string(row));
        const auto line = [&](int row, const std::string& text) { grid.SetTextMatrix(row, 1, text); };
        const std::string scope = "（" + p.CompileScope + "）";
        const std::string compiler = "编制：" + p.Compiler;
        const std::string reviewer = "复核：" + p.Reviewer;

        if (Check26.Value() != ui::CheckBox::Checked) {
            // 2. The first format.
            line(1, p.ProjectName + KindTitle(kind));
            line(2, scope);
            line(3, "第一册  共一册");
            line(7, compiler);
            line(8, reviewer);
            line(9, p.CompilingUnit);
        } else if (kind == core::BillOfQuantities) {
            // 3. A bill of quantities spells its kind down the page.
            line(1, p.ProjectName);
            line(2, scope);
            int row = 4;
            for (const char* character : {"工", "程", "量", "清", "单"}) line(row++, character);
            line(9, p.CompilingUnit);
        } else {
            // 4. The total ...
            const int rows = sheet.Rows();
            const int totalRow = EstimateKind(kind) ? rows - 2 : rows - 1;
            line(1, p.ProjectName + kCrLf + KindTitle(kind));
            line(2, scope);
            line(3, "第一册  共一册");
            line(4, std::string(kCrLf) + kCrLf + kCrLf + "            公路基本造价：              " +
                        CoverAmount(sheet.TextMatrix(totalRow, core::EstimateAmount)));
            line(5, "            其中：");
            // 5. ... and its parts in the order of the sheet; the first part starts the text afresh.
            std::string breakdown;
            for (int row = 1; row < totalRow; ++row) {
                const double id = base::LenientNumber(sheet.TextMatrix(row, core::RowId));
                for (const BreakdownLine& part : kBreakdown) {
                    if (id != IdentifierOf(part, kind)) continue;
                    const std::string text = part.label + CoverAmount(sheet.TextMatrix(row, core::EstimateAmount));
                    if (&part == &kBreakdown[0]) {
                        breakdown = text;
                    } else {
                        breakdown += std::string(kCrLf) + kCrLf + text;
                    }
                    break;
                }
            }
            line(6, breakdown + kCrLf + kCrLf);
            grid.SetRowHeight(6, 1500);
            line(7, compiler);
            line(8, reviewer + kCrLf + kCrLf);
            line(9, p.CompilingUnit);
        }
        // 6.
        for (int col = 0; col < 2; ++col) grid.SetColAlignment(col, ui::AlignCenterCenter);
        grid.SetCellAlignment(ui::CellRange(0, 0, 0, 1), ui::AlignCenterCenter);
        FinishTable(*this, 1);
    });
}

}  // namespace reports
