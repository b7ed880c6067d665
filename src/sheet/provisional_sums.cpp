/*
 * Marks bill rows as provisional sums and gathers the marked rows into the subtotal row. The first
 * command toggles the check box of the current row, and that check box is the only record of the
 * mark. The second walks the whole sheet, builds the item list and the total from the ticked rows,
 * and writes them in one batch after the walk. Both refuse a project that is not a bill of
 * quantities or that uses the free-table style.
 */
#include "sheet/provisional_sums.h"

#include <cstdint>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace sheet {

namespace {

using namespace core;
using base::LenientNumber;
using base::text::Trim;

constexpr double kFirstNormNo = 1000000;
constexpr double kSubtotalRowId = 9;
constexpr int kMarkCol = Level3No;
constexpr const char* kCrLf = "\r\n";

constexpr const char* kNotBill = "本节是定额号或本项目文件不是工程量清单，";
constexpr const char* kNoNormBelow = "本节下一行没有定额号或本节不是单价乘数量，";
constexpr const char* kCannotMark = "不能设为专项暂定金额。";
constexpr const char* kCollectNotBill = "本文件不是工程量清单，不能添加专线暂定金额。";
constexpr const char* kCollectQuestion1 = "在将专项暂定金额添加到小计前，请点击计算按钮。";
constexpr const char* kCollectQuestion2 = "原来的数据将被覆盖，确定添加吗？";
constexpr const char* kTooManyItems = "专项暂定金额的项数超过软件的设定（37项），请去掉部分标记后再试试。";
constexpr const char* kCollectFailed = "将专项暂定金额添加到专项暂定金额小计时出错，请再试试。";

bool IsNormRow(const ui::Grid& sheet, int row) { return LenientNumber(sheet.Text(row, NormNo)) >= kFirstNormNo; }

bool IsBill(const ModPubVar& state) {
    return state.identity.ProjectKind == BillOfQuantities && state.identity.SheetStyle != FreeTableStyle;
}

std::string TwoLines(const char* first, const char* second) { return std::string(first) + kCrLf + second; }

}  // namespace

// The item list is separated by commas, so a comma left in a name would shift the fields after it.
std::string ProvisionalItemName(const std::string& rowName) {
    std::string name = Trim(rowName);
    name = base::text::Replace(name, ",", "");
    name = base::text::Replace(name, "，", "");
    // Dropping a comma can bare a blank at an end: "， 路基" becomes " 路基" and only this second trim
    // gives "路基".
    return Trim(name);
}

void yjzxzdje_Click(QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        ModPubVar& state = app.State();
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        const int row = sheet.Row();
        state.identity.CurrentRow = row;
        // A norm row can't carry the mark itself; it belongs to the bill row above the norms. The
        // refusal also clears the box, so no tick stays behind on such a row.
        if (!IsBill(state) || IsNormRow(sheet, row)) {
            sheet.SetCellChecked({row, kMarkCol}, ui::CellCheck::None);
            app.Ui().Problem(TwoLines(kNotBill, kCannotMark));
            return;
        }
        // The row below is read even for a unit-price row: on the last row there is none, and the
        // command ends without a change.
        const bool normBelow = IsNormRow(sheet, row + 1);
        // A row qualifies by its own "DJ" state or by a norm directly below it; either one is
        // enough.
        if (Trim(sheet.Text(row, AdjustState)) == "DJ" || normBelow) {
            const bool marked = sheet.CellChecked(row, kMarkCol) == ui::CellCheck::Checked;
            sheet.SetCellChecked({row, kMarkCol}, marked ? ui::CellCheck::None : ui::CellCheck::Checked);
            state.identity.ProjectModified = 1;
            return;
        }
        sheet.SetCellChecked({row, kMarkCol}, ui::CellCheck::None);
        app.Ui().Problem(TwoLines(kNoNormBelow, kCannotMark));
    });
}

void cdtjzxzdj_Click(QfroadApp& app) {
    ui::trap(app.Ui(), kCollectFailed, [&] {
        ModPubVar& state = app.State();
        if (!IsBill(state)) {
            app.Ui().Problem(kCollectNotBill);
            return;
        }
        // Asked before anything is read or written, so an answer other than Yes leaves the
        // subtotal row as it was.
        if (app.Ui().MsgBox(TwoLines(kCollectQuestion1, kCollectQuestion2), ui::MsgIcon::Information,
                            ui::MsgButtons::YesNo, ui::kTitleProblem) != ui::MsgAnswer::Yes)
            return;
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        // Carried down from row to row: a marked row takes the last filled Level1No at or above
        // it, or an empty chapter if none came before.
        std::string chapter;
        // One leading field plus five per row: 37 rows fill 1 + 37 * 5 = 186 fields, and 合计, a
        // blank field and the total take fields 187 to 189. A 38th row would move the total to
        // field 194.
        std::string list = "3";
        double total = 0;
        int items = 0;
        // Stays -1 when no row has RowId 9, and then no cell is written. If several rows have it,
        // the last one is used.
        int subtotalRow = -1;
        for (int r = 1; r < sheet.Rows(); ++r) {
            if (!sheet.Text(r, Level1No).empty()) chapter = sheet.Text(r, Level1No);
            if (sheet.CellChecked(r, kMarkCol) == ui::CellCheck::Checked) {
                ++items;
                for (const std::string& field :
                     {chapter, sheet.Text(r, Level2No) + sheet.Text(r, Level3No), ProvisionalItemName(sheet.Text(r, RowName)),
                      std::string(), sheet.Text(r, ConstructionCost)}) {
                    list += ',';
                    list += field;
                }
                total += LenientNumber(sheet.Text(r, ConstructionCost));
            }
            if (LenientNumber(sheet.Text(r, RowId)) == kSubtotalRowId) subtotalRow = r;
        }
        // A longer list would put its total beyond the fields the calculation searches.
        if (items > kMaxProvisionalItems) {
            app.Ui().Problem(kTooManyItems);
            return;
        }
        if (subtotalRow >= 0) {
            ui::GridBatch batch(sheet);
            if (items > 0) {
                sheet.SetText(subtotalRow, AdjustState, "9");
                // The cell shows the total rounded to two decimals, while the list below keeps the
                // unrounded sum.
                sheet.SetText(subtotalRow, ConstructionCost, base::ShortNumber(base::RoundHalfUp(total, 2, 0.5)));
                sheet.SetText(subtotalRow, AdjustNote, "已设置");
                sheet.SetText(subtotalRow, NormDataRecord, list + ",合计,," + base::SpacedNumber(total));
            } else {
                // With no row marked, all four cells are emptied, so that the list and total of an
                // earlier run don't remain.
                for (int col : {AdjustState, ConstructionCost, AdjustNote, NormDataRecord}) sheet.SetText(subtotalRow, col, "");
            }
        }
        state.identity.ProjectModified = 1;
    });
}

void BindProvisionalSums(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::yjzxzdje_Click, [&app] { yjzxzdje_Click(app); });
    commands.Bind(Command::cdtjzxzdj_Click, [&app] { cdtjzxzdj_Click(app); });
}

}  // namespace sheet
