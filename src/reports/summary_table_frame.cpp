#include "reports/summary_table_frame.h"

#include <cmath>
#include <optional>

#include "base/failure.h"
#include "base/number.h"
#include "base/number_forms.h"
#include "base/text.h"
#include "calc/management_fee.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "reports/frmdywj.h"
#include "reports/linked_summary_tables.h"
#include "reports/report_grid_handover.h"
#include "reports/report_table_registry.h"
#include "ui/grid.h"
#include "ui/trap.h"

namespace reports {

namespace {

// 02's message is the start of its text: its builder adds the running row index and that row's name.
const std::vector<SummaryTableFrame> kFrames = {
    {"xd01bg", 1, "12356", 10, 1, 0, 2, 30, "表1发生错误，请点击计算按钮后再预览或打印"},
    {"xd02bg", 2, "12356", 15, 1, 1, 0, 32, "表02发生错误，请点击计算按钮后再预览或打印  "},
    {"xd03bg", 3, "12356", 20, 1, 1, 2, 32, "表03发生错误，请点击计算按钮后再预览或打印"},
    {"xd04bg", 4, "1235", 20, 1, 1, 0, 0, "表04发生错误，请点击计算按钮后再预览或打印"},
    {"xd05bg", 5, "125", 7, 1, 1, 0, 27, "表05发生错误，请点击计算按钮后再预览或打印"},
    {"xd06bg", 6, "1256", 5, 1, 1, 0, 27, "表06发生错误，请点击计算按钮后再预览或打印"},
    {"xd31bg", 31, "1235", 21, 1, 1, 0, 32, "附11发生错误，请点击计算按钮后再预览或打印"},
    {"xd35bg", 35, "12356", 13, 2, 1, 3, 29, "01-1表发生错误，请点击计算按钮后再预览或打印"},
    {"xd36bg", 36, "12356", 14, 2, 0, 3, 29, "02-1表发生错误，请点击计算按钮后再预览或打印"},
};

// The titles by kind 1, 2, 3, 5, 6; the second column is kind 1's with 预算表格名称改决算 ticked.
struct TitleRow {
    std::string_view builder;
    std::string_view kind1, kind1Final, kind2, kind3, kind5, kind6;
};
const TitleRow kTitles[] = {
    {"xd01bg", "总    预    算    表", "总    决    算    表", "总    概    算    表", "总    预    算    表",
     "可行性研究报告总估算表", "项 目 建 议 书 总 估 算 表"},
    {"xd02bg", "人工、主要材料、机械台班数量汇总表", "人工、主要材料、机械台班数量汇总表",
     "人工、主要材料、机械台班数量汇总表", "人工、主要材料、机械台班数量汇总表",
     "可行性研究报告人工、主要材料数量汇总表", "项目建议书人工、主要材料数量汇总表"},
    {"xd03bg", "建 筑 安 装 工 程 费 计 算 表", "建 筑 安 装 工 程 费 计 算 表", "建 筑 安 装 工 程 费 计 算 表",
     "建 筑 安 装 工 程 费 计 算 表", "建 筑 安 装 工 程 费 计 算 表", "建 筑 安 装 工 程 费 计 算 表"},
    {"xd04bg", "其他直接费、现场经费及间接费综合费率计算表", "其他直接费、现场经费及间接费综合费率计算表",
     "其他直接费、现场经费及间接费综合费率计算表", "其他直接费、现场经费及间接费综合费率计算表",
     "可行性研究报告其他直接费及间接费综合费率计算表", ""},
    {"xd05bg", "设备、工具、器具购置费计算表", "设备、工具、器具购置费计算表", "设备、工具、器具购置费计算表", "",
     "可行性研究报告设备、工具、器具购置费计算表", ""},
    {"xd06bg", "工程建设其他费用及回收金额计算表", "工程建设其他费用及回收金额计算表", "工程建设其他费用及回收金额计算表",
     "", "可行性研究报告工程建设其他费用计算表", "项目建议书设备、工具、器具与工程建设其他费用计算表"},
    {"xd31bg", "综  合  费  率  计  算  表", "综  合  费  率  计  算  表", "综  合  费  率  计  算  表",
     "综  合  费  率  计  算  表", "综  合  费  率  计  算  表", ""},
    {"xd35bg", "总  预  算  汇  总  表", "总  决  算  汇  总  表", "总  概  算  汇  总  表", "各合同段工程量清单汇总表",
     "可行性研究报告总估算汇总表", "项目建议书总估算汇总表"},
    {"xd36bg", "总预算人工、主要材料、机械台班数量汇总表", "总决算人工、主要材料、机械台班数量汇总表",
     "总概算人工、主要材料、机械台班数量汇总表", "各合同段人工、主要材料、机械台班数量汇总表",
     "可行性研究报告人工、主要材料数量汇总表", "项目建议书人工、主要材料数量汇总表"},
};

constexpr ui::Twips kMinRowHeight = 300;

}  // namespace

const std::vector<SummaryTableFrame>& SummaryTableFrames() { return kFrames; }

const SummaryTableFrame& SummaryFrameOf(std::string_view builder) {
    for (const SummaryTableFrame& frame : kFrames)
        if (frame.builder == builder) return frame;
    throw base::Failure("no summary table builder " + std::string(builder));
}

std::string SummaryTableTitle(std::string_view builder, std::int16_t kind, bool finalAccounts) {
    for (const TitleRow& row : kTitles) {
        if (row.builder != builder) continue;
        switch (kind) {
            case core::Budget: return std::string(finalAccounts ? row.kind1Final : row.kind1);
            case core::Estimate: return std::string(row.kind2);
            case core::BillOfQuantities: return std::string(row.kind3);
            case core::FeasibilityEstimate: return std::string(row.kind5);
            case core::ProjectProposal: return std::string(row.kind6);
            default: return {};
        }
    }
    return {};
}

int SummarySheetCount(const SummaryTableFrame& frame, int rows) {
    if (frame.bodyRowsASheet == 0) return 1;
    const int count =
        static_cast<int>(std::floor(static_cast<double>(rows - frame.fixedRows - 1) / frame.bodyRowsASheet)) + 1;
    return count < 1 ? 1 : count;
}

SummaryEngineValues ReadSummaryEngineValues(const core::ModPubVar& state) {
    SummaryEngineValues values;
    values.TieredFeeRate = state.totals.OtherCostRate;
    values.TotalPartsOneToThree = state.totals.SelectedAmountTotal;
    values.TotalDirectAndIndirect = state.totals.PartOneAmountTotal;
    values.TotalNormInstallation = state.totals.NormInstallationCopy;
    values.TotalInstallation = state.totals.TotalInstallation;
    values.TotalPartOne = state.totals.TotalPartOne;
    // The table explains any other name on [08], as the engine's other bases would.
    switch (calc::UserBracketBaseOf(base::text::Trim(state.otherCosts.BracketName))) {
        case calc::UserBracketBase::NormInstallation: values.UserBracketBase = values.TotalNormInstallation; break;
        case calc::UserBracketBase::PartsOneToThree: values.UserBracketBase = values.TotalPartsOneToThree; break;
        case calc::UserBracketBase::PartOne:
        case calc::UserBracketBase::None: values.UserBracketBase = values.TotalPartOne; break;
    }
    return values;
}

// Read and written again as step 1 does, such a fraction comes back unchanged: 15 significant digits
// read back from a double as they were.
bool IsWrittenFraction(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && base::IsShortNumberFraction(text.substr(1));
}

void FormatNumberCell(ui::Grid& grid, int row, int col, std::string_view mask, bool formatted) {
    const std::string& text = grid.TextMatrix(row, col);
    if (!formatted || mask.empty()) {
        if (IsWrittenFraction(text)) return;
        const double v = base::LenientNumber(text);
        // The whole cell is replaced: ".5/3.2" becomes 0.5.
        if (v > 0 && v < 1) grid.SetTextMatrix(row, col, "0" + base::ShortNumber(v));
    } else if (base::IsDecimalNumberText(text)) {
        // A mask formats a number and nothing else: "12.5/3.2", "1,234" or a name stays as it is.
        grid.SetTextMatrix(row, col, base::FormatMask(base::LenientNumber(text), mask));
    }
}

namespace {

// Step 2 of the pass: a text that reads 0 is emptied; an indicator's "/b" reads as b.
bool ReadsZero(std::string_view text, bool indicator) {
    if (indicator) {
        const std::string trimmed = base::text::Trim(text);
        if (base::text::Left(trimmed, 1) == "/") return base::LenientNumber(base::text::Mid(trimmed, 2)) == 0;
    }
    return base::LenientNumber(text) == 0;
}

}  // namespace

std::optional<std::string> NumberPassText(std::string_view text, const NumberColumn& column, bool formatted) {
    // An empty text stays empty by both steps.
    if (text.empty()) return std::nullopt;
    if (!formatted || column.mask.empty()) {
        // A written fraction is a positive number: neither step changes it.
        if (IsWrittenFraction(text)) return std::nullopt;
        const double v = base::LenientNumber(text);
        if (v > 0 && v < 1) {
            std::string zeroed = "0" + base::ShortNumber(v);
            if (ReadsZero(zeroed, column.indicator)) return std::string();
            return zeroed;
        }
        // The text stays as step 1 found it, and so does its reading, unless an indicator reads it
        // otherwise.
        if (column.indicator ? ReadsZero(text, true) : v == 0) return std::string();
        return std::nullopt;
    }
    if (base::IsDecimalNumberText(text)) {
        std::string masked = base::FormatMask(base::LenientNumber(text), column.mask);
        if (ReadsZero(masked, column.indicator)) return std::string();
        return masked;
    }
    if (ReadsZero(text, column.indicator)) return std::string();
    return std::nullopt;
}

void NumberPassCentText(std::string& text, double value, const NumberColumn& column, bool formatted) {
    if (!formatted || column.mask.empty()) {
        // ShortNumber writes no "0." and reads back as value: step 1 puts the zero before a fraction,
        // and step 2 empties a zero.
        if (value > 0 && value < 1)
            text.insert(0, 1, '0');
        else if (value == 0)
            text.clear();
        return;
    }
    text = base::FormatMask(value, column.mask);
    if (ReadsZero(text, column.indicator)) text.clear();
}

void NumberCellPass(ui::Grid& grid, int firstRow, int lastRow, const std::vector<NumberColumn>& columns,
                    bool formatted) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (const NumberColumn& column : columns) {
            if (std::optional<std::string> text = NumberPassText(grid.TextMatrix(row, column.col), column, formatted))
                grid.SetTextMatrix(row, column.col, *text);
        }
    }
}

void BeginSummaryTable(frmdywj& window, const SummaryTableFrame& frame, std::string_view title, int rows,
                       std::string_view caption) {
    if (caption.empty()) {
        SetReportTitle(window, title);
    } else {
        window.Text7.SetText(std::string(title));
        SetTitleCaption(window, caption);
    }
    PrepareReportGrid(window, rows, frame.cols, frame.fixedRows, frame.fixedCols);
    ui::Grid& grid = window.VSFlexGrid1;
    grid.SetRowHeight(0, frame.fixedRows == 1 ? 600 : 300);
    grid.SetRowHeightMin(kMinRowHeight);
    grid.SetWordWrap(true);
}

void FinishSummaryTable(frmdywj& window, const SummaryTableFrame& frame) {
    FinishTable(window, SummarySheetCount(frame, window.VSFlexGrid1.Rows()));
}

namespace {

// A summary table is written into the report grid under one batch: the view hears of the table
// once it is built, and a failure's message comes after it. Told of each column's alignment and
// each row's height as they were set, the view measured every wrapped row of the table again at
// each notice: 03表 of a 20,000-row budget took 14 s to open so.
void BuildInOneBatch(frmdywj& window, const std::function<void()>& body) {
    ui::GridBatch batch(window.VSFlexGrid1);
    body();
}

}  // namespace

bool RunSummaryTable(frmdywj& window, const SummaryTableFrame& frame, const std::function<void()>& body) {
    return ui::trap(window.App().Ui(), frame.failure, [&] { BuildInOneBatch(window, body); });
}

bool RunSummaryTable(frmdywj& window, const SummaryTableFrame& frame, const std::function<std::string()>& suffix,
                     const std::function<void()>& body) {
    try {
        BuildInOneBatch(window, body);
        return true;
    } catch (const std::exception& failure) {
        std::string message(frame.failure);
        // The suffix must not fail the handler itself.
        ui::trapSilently([&] { message += suffix(); });
        ui::ShowTrappedFailure(window.App().Ui(), message, ui::MsgIcon::Information, ui::kTitleProblem, failure);
        return false;
    }
}

void RegisterSummaryTables(ReportTableRegistry& registry) {
    registry.SetRoutine("xd01bg", [](frmdywj& w) { xd01bg(w); });
    registry.SetRoutine("xd02bg", [](frmdywj& w) { xd02bg(w); });
    registry.SetRoutine("xd03bg", [](frmdywj& w) { xd03bg(w); });
    registry.SetRoutine("xd31bg", [](frmdywj& w) { xd31bg(w); });
    registry.SetRoutine("xd04bg", [](frmdywj& w) { xd04bg(w); });
    registry.SetRoutine("xd05bg", [](frmdywj& w) { xd05bg(w); });
    registry.SetRoutine("xd06bg", [](frmdywj& w) { xd06bg(w); });
    registry.SetRoutine("xd35bg", [](frmdywj& w) { xd35bg(w); });
    registry.SetRoutine("xd36bg", [](frmdywj& w) { xd36bg(w); });
}

}  // namespace reports
