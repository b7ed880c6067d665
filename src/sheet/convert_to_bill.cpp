/*
 * Turns the open project into a bill of quantities by editing the sheet and the project state in
 * place. ConvertToBill has SourceOf classify the project, asks the matching question and, only
 * after a Yes, applies the step for that source. It then appends nine summary rows; the row count
 * taken just before divides the kept rows, which are renumbered by position, from the summary
 * rows, which get fixed identifiers. The undo rings, file path and caption are reset last, once
 * the sheet is complete.
 */
#include "sheet/convert_to_bill.h"

#include <iterator>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "sheet/row_looks.h"
#include "sheet/undo_ring.h"
#include "ui/toolbar.h"
#include "ui/ui_services.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace sheet {

namespace {

using namespace core;

enum class Source { None, Budget, FreeTable, OldBill };

// The bill of the 1999 layout ends in its 计日工劳务 row; three rows follow it in no other layout.
constexpr double kOldBillLastRowId = 12;
constexpr int kOldBillTrailingRows = 3;
// A budget's reserved rows of 第二部分 and 第三部分 and its totals (RowId 2 to 32).
constexpr int kBudgetTrailingRows = 31;
// Kept rows are numbered from here on, clear of the reserved identifiers.
constexpr int kFirstKeptRowId = 51;

// One closing row of the bill, level2 being empty where the row bears no number. The order of the
// table is the order on the sheet.
struct SummaryRow {
    int rowId;
    std::string_view level2;
    std::string_view name;
};
constexpr SummaryRow kSummaryRows[9] = {
    {8, "", "第100章至700章清单合计"},
    {9, "", "已包含在清单合计中的专项暂定金额小计"},
    {10, "", "清单合计减去专项暂定金额"},
    {11, "", "计日工合计"},
    {12, "1.", "计日工劳务"},
    {13, "2.", "计日工材料"},
    {14, "3.", "计日工机械"},
    {15, "", "不可预见费（暂定金额）"},
    {16, "", "投标价"},
};

// Maps a level-1 numeral to its chapter. The numeral must equal the cell's whole text, so one with
// a blank beside it is not replaced.
struct Chapter {
    std::string_view numeral;
    std::string_view chapter;
    std::string_view name;  // empty: the name stays
};
constexpr Chapter kChapters[8] = {
    {"一", "第200章", "路基"},   {"二", "第300章", "路面"},   {"三", "第400章", "桥梁、涵洞"},
    {"四", "第500章", ""},       {"五", "第600章", ""},       {"六", "第700章", ""},
    {"七", "第800章", ""},       {"八", "第900章", ""},
};

// The style is tested before the last row, so a free table is never read as an old bill. A
// converted sheet ends in RowId 16 and is not taken for an old bill again.
Source SourceOf(const ModPubVar& state, const ui::Grid& sheet) {
    if (state.identity.ProjectKind == Budget) return Source::Budget;
    if (state.identity.ProjectKind != BillOfQuantities) return Source::None;
    if (state.identity.SheetStyle == FreeTableStyle) return Source::FreeTable;
    if (sheet.Rows() > 1 && base::LenientNumber(sheet.Text(sheet.Rows() - 1, RowId)) == kOldBillLastRowId)
        return Source::OldBill;
    return Source::None;
}

std::string_view QuestionOf(Source source) {
    switch (source) {
        case Source::Budget: return kConvertBudgetQuestion;
        case Source::FreeTable: return kConvertFreeTableQuestion;
        case Source::OldBill: return kConvertOldBillQuestion;
        case Source::None: break;
    }
    return {};
}

// Removes the last rows, never the head row.
void DropTrailingRows(ui::Grid& sheet, int count) { sheet.SetRows(sheet.Rows() - count > 1 ? sheet.Rows() - count : 1); }

// The budget's 第一部分 row becomes chapter 100, and the kind's own commands follow the kind.
void ConvertBudget(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& main = app.Main();
    ui::Grid& sheet = main.VSFlexGrid1;
    if (sheet.Rows() < 2) sheet.SetRows(2);
    sheet.SetText(1, Level1No, "第100章");
    sheet.SetText(1, RowName, "总则");
    sheet.SetCellAlignment({1, RowName}, static_cast<ui::Alignment>(state.display.Level1Align));
    sheet.SetCellForeColor({1, 0, 1, SheetColumnCount - 1}, static_cast<ui::Colour>(state.display.Level1Color));
    DropTrailingRows(sheet, kBudgetTrailingRows);
    state.identity.ProjectKind = BillOfQuantities;
    // Offered only once their commands are built, as the sheet layout offers them.
    main.Menu("cdtjzxzdj").SetEnabled(core::CommandTable::Available(core::Command::cdtjzxzdj_Click));
    main.Menu("cdxjqjjh").SetEnabled(core::CommandTable::Available(core::Command::cdxjqjjh_Click));
    main.Menu("cdycbfe").SetEnabled(false);
    // Width 0 hides the column; its texts are not cleared here.
    sheet.SetColWidth(EstimateAmount, 0);
}

// Runs for the kept rows of every source, so a free table's row 一 also becomes 第200章 and is
// renamed 路基. Row 1 gets RowId 51, row 2 gets 52.
void RenumberKeptRow(ui::Grid& sheet, int row) {
    sheet.SetText(row, RowId, base::ShortNumber(row + kFirstKeptRowId - 1));
    const std::string numeral = sheet.Text(row, Level1No);
    for (const Chapter& chapter : kChapters) {
        if (numeral != chapter.numeral) continue;
        sheet.SetText(row, Level1No, std::string(chapter.chapter));
        if (!chapter.name.empty()) sheet.SetText(row, RowName, std::string(chapter.name));
        break;
    }
    // Level1No is read again after the mapping. Any row with level-1 text, including 第100章, which
    // the table does not hold, counts as a chapter heading and carries neither unit nor quantity.
    if (!base::text::Trim(sheet.Text(row, Level1No)).empty()) {
        sheet.SetText(row, RowUnit, "");
        sheet.SetText(row, Quantity, "");
    }
    // A reference to another row's cell would point at a renumbered row.
    const std::string& formula = sheet.Text(row, QuantityFormula);
    if (!formula.empty() && formula.find('[') != std::string::npos) sheet.SetText(row, QuantityFormula, "");
}

}  // namespace

void ConvertToBill(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& main = app.Main();
    ui::Grid& sheet = main.VSFlexGrid1;
    // Kept for the whole run, since the steps below change the kind or style it was derived from.
    const Source source = SourceOf(state, sheet);
    if (source == Source::None) {
        app.Ui().Problem(kConvertRefusedMessage);
        return;
    }
    if (app.Ui().MsgBox(QuestionOf(source), ui::MsgIcon::Information, ui::MsgButtons::YesNo, ui::kTitleProblem) !=
        ui::MsgAnswer::Yes)
        return;

    ui::GridBatch batch(sheet);
    switch (source) {
        case Source::OldBill: DropTrailingRows(sheet, kOldBillTrailingRows); break;
        case Source::FreeTable: state.identity.SheetStyle = 0; break;
        case Source::Budget: ConvertBudget(app); break;
        case Source::None: break;
    }

    // Read after the drop and before the growth. A budget sheet of 60 rows is cut to 29, so rows 1
    // to 28 are kept and the summary rows take 29 to 37.
    const int firstSummaryRow = sheet.Rows();
    sheet.SetRows(firstSummaryRow + static_cast<int>(std::size(kSummaryRows)));
    for (int i = 0; i < static_cast<int>(std::size(kSummaryRows)); ++i) {
        const int row = firstSummaryRow + i;
        sheet.SetText(row, Level2No, std::string(kSummaryRows[i].level2));
        sheet.SetText(row, RowName, std::string(kSummaryRows[i].name));
    }

    for (int row = 1; row < firstSummaryRow; ++row) RenumberKeptRow(sheet, row);

    for (int i = 0; i < static_cast<int>(std::size(kSummaryRows)); ++i) {
        const int row = firstSummaryRow + i;
        // Identifiers 8 to 16 lie below 51, so they cannot meet those of kept rows. Texts and
        // RowId are in place before the row is formatted.
        sheet.SetText(row, RowId, base::ShortNumber(kSummaryRows[i].rowId));
        FormatRowByLevel(sheet, row, state);
        sheet.SetRowHeight(row, state.identity.DataRowHeight);
    }

    // Every row is renumbered: a recorded deletion no longer fits the sheet.
    ForgetUndoRings(app);
    state.identity.ProjectFilePath.clear();
    main.SetCaption(std::string(kNewProjectCaption));
    state.identity.ProjectModified = 1;
    main.StatusBar1.Panel("stazt5").SetText(std::string(kConvertDoneStatus));
}

}  // namespace sheet
