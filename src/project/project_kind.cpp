/*
 * Judges a change of project kind by the reserved row names found at fixed places of the sheet,
 * and stores the chosen kind in the project identity. CheckKindChoice only reads, and
 * ApplyKindChoice does not repeat its tests, so a caller that wants a refusal must check before
 * applying. Both compare whole texts with the names that KindName and KindBoxNames hand out.
 */
#include "project/project_kind.h"

#include "base/number.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"

namespace project {

namespace {

constexpr std::string_view kProposal = "项目建议书投资估算";
constexpr std::string_view kFeasibility = "可行性研究报告投资估算";
constexpr std::string_view kEstimate = "概算项目";
constexpr std::string_view kBudget = "预算项目";
constexpr std::string_view kBill = "工程量清单";

// The reserved rows that tell the kinds' sheets apart.
constexpr std::string_view kPartOne = "第一部分  建筑安装工程费";
constexpr std::string_view kProposalMark = "新增加费用项目(作预备费基数)";
constexpr std::string_view kReserve = "预备费";
constexpr std::string_view kFeasibilityTotal = "投资估算总金额";
constexpr std::string_view kRecovered = "其中：回收金额";

// Fewer rows than this can only be a bill or a free table.
constexpr int kSmallestEstimateSheet = 27;
constexpr double kLastSummaryRowId = 16;

// A row outside the sheet gives an empty name, which equals none of the marks, so callers need no
// bounds test of their own.
std::string Name(const ui::Grid& sheet, int row) {
    return row >= 0 && row < sheet.Rows() ? sheet.Text(row, core::RowName) : std::string();
}

}  // namespace

const std::vector<std::string>& KindBoxNames() {
    static const std::vector<std::string> names = {std::string(kProposal), std::string(kFeasibility),
                                                   std::string(kEstimate), std::string(kBudget),
                                                   std::string(kBill)};
    return names;
}

std::string KindName(std::int16_t kind) {
    switch (kind) {
        case core::Budget: return std::string(kBudget);
        case core::Estimate: return std::string(kEstimate);
        case core::BillOfQuantities: return std::string(kBill);
        case core::FeasibilityEstimate: return std::string(kFeasibility);
        case core::ProjectProposal: return std::string(kProposal);
        default: return {};
    }
}

KindCheck CheckKindChoice(const ui::Grid& sheet, std::int16_t projectKind, std::string_view choice) {
    const int n = sheet.Rows();
    // A sheet this small accepts the bill alone. With 26 rows, a bill project that chooses 预算项目 is
    // refused and its box goes back to 工程量清单; for another kind the box stays as it is.
    if (n < kSmallestEstimateSheet) {
        if (choice == kBill) return {};
        return {true, projectKind == core::BillOfQuantities ? std::string(kBill) : std::string()};
    }
    // Without the first-part heading in row 1 a larger sheet also counts as a bill, and here the
    // box is put to the bill whatever the project's kind is.
    if (Name(sheet, 1) != kPartOne) {
        if (choice == kBill) return {};
        return {true, std::string(kBill)};
    }
    if (choice == kBill) return {true, projectKind == core::BillOfQuantities ? std::string() : KindName(projectKind)};
    // The marks are counted from the end because the rows before them vary in number. Rows start
    // at 0, so a sheet of 30 rows is tested at row 22 here and at rows 27 and 28 below.
    if (Name(sheet, n - 8) == kProposalMark && choice != kProposal) return {true, std::string(kProposal)};
    if (Name(sheet, n - 3) == kReserve && Name(sheet, n - 2) == kFeasibilityTotal && choice != kFeasibility)
        return {true, std::string(kFeasibility)};
    // Budget and estimate share this mark, so either may change to the other.
    if (Name(sheet, n - 2) == kRecovered && choice != kEstimate && choice != kBudget) {
        std::string back;
        if (projectKind == core::Budget) back = std::string(kBudget);
        else if (projectKind == core::Estimate) back = std::string(kEstimate);
        return {true, back};
    }
    return {};
}

std::string KindRefusalText(std::string_view choice) {
    std::string text = "本项目不能改为：";
    text += choice;
    text += "。";
    return text;
}

void ApplyKindChoice(core::QfroadApp& app, std::string_view boxText) {
    core::ProjectIdentity& identity = app.State().identity;
    for (std::int16_t kind : {core::Budget, core::Estimate, core::BillOfQuantities, core::FeasibilityEstimate,
                              core::ProjectProposal})
        if (boxText == KindName(kind)) identity.ProjectKind = kind;
    const ui::Grid& sheet = app.Main().VSFlexGrid1;
    // This is the last row but one; a sheet with only its head row gives -1, which the test below
    // excludes. That test reads ProjectKind after the loop, so it sees the new kind.
    const int row = sheet.Rows() - 2;
    if (identity.ProjectKind == core::BillOfQuantities && row >= 0 &&
        base::LenientNumber(sheet.Text(row, core::RowId)) <= kLastSummaryRowId)
        identity.SheetStyle = 0;
}

}  // namespace project
