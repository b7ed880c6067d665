/*
 * Keeps the main window in step with the sheet's current cell. A cell change first sets the
 * display marks and then enters Bg1yd, which is also the refresh entry for a freshly laid out
 * sheet. Bg1yd reads the row once into a RowFacts snapshot, and the command and text helpers
 * decide from that snapshot and the project kind. The steps share the status panels and menu
 * items, and a later step overwrites an earlier one, so their order is the priority rule.
 * Exceptions end in the log and are not passed on to the grid's event.
 */
#include "sheet/row_context.h"

#include <array>
#include <cmath>
#include <exception>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/main_toolbars.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "sheet/row_data_panel.h"
#include "sheet/row_details.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/types.h"
#include "ui/ui_services.h"

namespace sheet {

using namespace core;
using base::LenientNumber;
using base::text::Trim;

namespace {

// The row as Bg1yd sees it, every cell read once.
struct RowFacts {
    int row = 0;
    int col = 0;
    double id = 0;         // RowId as a number
    double state = 0;      // AdjustState as a number ("DJ" and empty read 0)
    // Compared against two limits: 1000000 makes a norm row, while LockedRows option 5 already
    // locks from 10000.
    double normNo = 0;
    bool normRow = false;  // NormNo 1000000 or more
    bool unitPriceRow = false;
    bool insuranceRow = false;
    bool level1 = false, level2 = false, level3 = false;
};

// Pure read of the sheet. Since "DJ" reads as the number 0, a unit-price row also has state 0 and
// takes the state 0 branches, so code that must treat it differently has to test unitPriceRow.
RowFacts ReadRow(const ui::Grid& sheet, int row, int col) {
    RowFacts f;
    f.row = row;
    f.col = col;
    f.id = LenientNumber(sheet.Text(row, RowId));
    f.state = LenientNumber(sheet.Text(row, AdjustState));
    f.normNo = LenientNumber(sheet.Text(row, NormNo));
    f.normRow = f.normNo >= 1000000;
    f.unitPriceRow = Trim(sheet.Text(row, AdjustState)) == "DJ";
    f.insuranceRow = f.state == 8001 || f.state == 8002;
    f.level1 = !Trim(sheet.Text(row, Level1No)).empty();
    f.level2 = !Trim(sheet.Text(row, Level2No)).empty();
    f.level3 = !Trim(sheet.Text(row, Level3No)).empty();
    return f;
}

// Both ends are included, so Between(id, 8, 16) holds for 8 and for 16.
bool Between(double v, double low, double high) { return v >= low && v <= high; }
bool IsEstimateKind(int kind) { return kind == Budget || kind == Estimate || kind == FeasibilityEstimate || kind == ProjectProposal; }

// The last reserved id of the kinds 1, 2, 5 and 6.
double LastReservedId(int kind) {
    if (kind == FeasibilityEstimate) return 31;
    if (kind == ProjectProposal) return 27;
    // The fallback serves Budget and Estimate. Other kinds would get 32 as well, so ask only after
    // IsEstimateKind has said yes.
    return 32;
}

// ---- Commands ----

struct MenuCommand {
    std::string_view item;
    Command command;
};

// Menu items switched together with the two project buttons and the insert and delete buttons in
// EnableSetA. The two items of kAddNormItems are in this list too, so a later EnableAddNormSet can
// override them.
constexpr std::array<MenuCommand, 9> kSetAItems = {{
    {"cdtjx", Command::cdtjx_Click},
    {"cdtjxm", Command::cdtjxm_Click},
    {"yjcdtjx", Command::yjcdtjx_Click},
    {"yjcdtjxm", Command::yjcdtjxm_Click},
    {"scx", Command::scx_Click},
    {"crx", Command::crx_Click},
    {"fzhih", Command::fzhih_Click},
    {"yjchrh", Command::yjchrh_Click},
    {"yjshch", Command::yjshch_Click},
}};
constexpr std::array<MenuCommand, 2> kAddNormItems = {{
    {"cdtjxm", Command::cdtjxm_Click},
    {"yjcdtjxm", Command::yjcdtjxm_Click},
}};

// Buttons by position, counting separators.
constexpr int kAddItemButton = 3, kAddNormButton = 4;                               // Toolbar2
constexpr int kInsertRowButton = 12, kDeleteRowButton = 13, kUnitPriceButton = 19;  // Toolbar1

// A command whose part is not built stays disabled whatever the row allows: a click would reach
// no handler.
void EnableItem(frmzhuct& w, const MenuCommand& entry, bool on) {
    w.Menu(entry.item).SetEnabled(on && CommandTable::Available(entry.command));
}
void EnableButton(ui::Toolbar& bar, const ToolbarButtonEntry* table, int position, bool on) {
    // Button positions count from 1 and the table from 0, so position 3 looks up table[2]. The
    // table must therefore hold an entry for each separator as well, or the buttons after it would
    // be checked against the wrong commands.
    bar.Button(position).SetEnabled(on && ActionAvailable(table[position - 1].commands));
}
void EnableProjectButton(frmzhuct& w, int position, bool on) { EnableButton(w.Toolbar2, kToolbar2Buttons, position, on); }
void EnableMainButton(frmzhuct& w, int position, bool on) { EnableButton(w.Toolbar1, kToolbar1Buttons, position, on); }

// Sets the broad state of the row commands. RowCommands calls it first and narrows the result
// afterwards; calling it later would undo the narrowing.
void EnableSetA(frmzhuct& w, bool on) {
    EnableProjectButton(w, kAddItemButton, on);
    EnableProjectButton(w, kAddNormButton, on);
    EnableMainButton(w, kInsertRowButton, on);
    EnableMainButton(w, kDeleteRowButton, on);
    for (const MenuCommand& entry : kSetAItems) EnableItem(w, entry, on);
}

void EnableAddNormSet(frmzhuct& w, bool on) {
    EnableProjectButton(w, kAddNormButton, on);
    for (const MenuCommand& entry : kAddNormItems) EnableItem(w, entry, on);
}

// ---- Status panels ----

ui::StatusPanel& Panel(frmzhuct& w, std::string_view key) { return w.StatusBar1.Panel(key); }
void SetPanel2(frmzhuct& w, std::string text) { Panel(w, "stazt2").SetText(std::move(text)); }
void SetPanel3(frmzhuct& w, std::string text) { Panel(w, "xinxi").SetText(std::move(text)); }
void SetPanel4(frmzhuct& w, std::string text) { Panel(w, "stazt4").SetText(std::move(text)); }

constexpr std::string_view kSetOtherCost = "双击设置其他费";
constexpr std::string_view kOtherCostUnset = "其他费用未设置";
constexpr std::string_view kOtherCostSet = "其他费用已设置";
constexpr std::string_view kAddNormHint = "双击添加细目";
constexpr std::string_view kSpaceEditHint = "编辑按空格键";

// States without a text here, such as 3, give an empty string, and the panel then shows just the
// combination text and the library.
std::string NormStateText(double state) {
    if (state == 0) return "定额未更改";
    if (state == 1) return "定额已组合";
    if (state == 2) return "定额已抽换";
    if (state == 4) return "定额已组合、抽换";
    return {};
}

// The combined norms of the row's CombinationRecord: "+", number, "×", factor for each pair whose
// factor is not 0.
std::string CombinationText(const ui::Grid& sheet, int row) {
    return adjust::CombinationPanelText(sheet.Text(row, CombinationRecord));
}

// Reached for norm rows with a state of 0 or more. Besides filling the panels it hands the row's
// id over in CurrentRowId, so that value stays at the last such norm row while the cursor is on
// other rows.
void NormRowTexts(QfroadApp& app, const ui::Grid& sheet, const RowFacts& f) {
    frmzhuct& w = app.Main();
    app.State().handOver.CurrentRowId = base::ToInt16(f.id);
    std::string text = NormStateText(f.state);
    if (f.state > 0) text += CombinationText(sheet, f.row);
    const std::string library = Trim(sheet.Text(f.row, NormLibrary));
    // A library of "各省" says only that the norm is provincial, so the province is worked out from
    // the norm number. Other library names are shown as they stand.
    SetPanel3(w, text + " [" + (library == "各省" ? ProvinceOfNorm(f.normNo) : library) + "]");
    const int col = f.col;
    // Columns outside this chain leave panel 2 with the text it had. Quantity gets its own hint
    // later in Bg1yd.
    if (col == Level1No || col == NormNo) SetPanel2(w, std::string(kAddNormHint));
    else if (col == Level2No) SetPanel2(w, "双击替换定额");
    else if (col == Level3No) SetPanel2(w, "双击组合定额");
    else if (col == RowName || col == RowUnit || (col >= FeeClassText && col <= Remark)) SetPanel2(w, "双击抽换定额");
}

// The edit hint of a row that takes no fee setting: the norm hint on the norm number of a row that
// may get norms, the space-key hint elsewhere but on the quantity.
void PlainRowHint(frmzhuct& w, const RowFacts& f) {
    // A unit-price row takes no norms, so even its NormNo cell falls through to the space-key
    // hint.
    if (f.col == NormNo && !f.unitPriceRow) SetPanel2(w, std::string(kAddNormHint));
    else if (f.col != Quantity) SetPanel2(w, std::string(kSpaceEditHint));
}

std::string TotalAdjustText(QfroadApp& app, const ui::Grid& sheet, int row) {
    const double v = LenientNumber(sheet.Text(row, NormUnitSize));
    // 3322 in NormUnitSize means that the cell's text carries separate factors for labour,
    // material and machines. Other positive values are one factor for the whole price.
    if (v == 3322) {
        SplitBuffers& split = app.State().split;
        // SplitResourceFactors works on the shared split buffers, so FactorText has to be set
        // before the call and the fields read after it.
        split.FactorText = Trim(sheet.Text(row, NormUnitSize));
        SplitResourceFactors(split, app.Ui());
        auto factor = [&](int n) {
            // A factor that is empty or 0 is shown as 1, meaning no adjustment.
            const double x = LenientNumber(split.FactorField(n));
            return base::ShortNumber(x == 0 ? 1 : x);
        };
        return "总价调整：[工=" + factor(2) + "] [料=" + factor(3) + "] [机=" + factor(4) + "]";
    }
    // Zero, empty or negative values fall through to the empty string, which tells OtherRowTexts
    // to keep the panel text already set.
    if (v > 0) return std::string("总价调整：[") + (v < 1 ? "0" : "") + base::ShortNumber(v) + "]";
    return {};
}

// Chooses the texts of rows that are not norm rows by state, then by kind and reserved id. A
// negative state matches neither branch and leaves the panels unchanged.
void OtherRowTexts(QfroadApp& app, const ui::Grid& sheet, const RowFacts& f, int kind) {
    frmzhuct& w = app.Main();
    const double id = f.id;
    if (f.state == 0) {
        if (IsEstimateKind(kind)) {
            // The reserved ids of the estimate kinds that take a fee setting. Id 11, for example,
            // is not among them, so both panels are emptied; ids above 32 are ordinary rows and
            // get the typing hints.
            const bool feeRow = Between(id, 7, 10) || id == 12 || Between(id, 14, 25) || id == 28 || id == 29 || id == 31;
            if (feeRow) {
                SetPanel2(w, std::string(kSetOtherCost));
                SetPanel3(w, std::string(kOtherCostUnset));
            } else {
                SetPanel3(w, "");
                if (id > 32) PlainRowHint(w, f);
                else SetPanel2(w, "");
            }
        } else if (kind == BillOfQuantities) {
            if (id == 9 || id == 12 || id == 13 || id == 14 || id == 15) {
                SetPanel2(w, std::string(kSetOtherCost));
                SetPanel3(w, std::string(kOtherCostUnset));
            } else {
                SetPanel3(w, "");
                if (id == 8 || id == 10 || id == 11 || id == 16) SetPanel2(w, "");
                else PlainRowHint(w, f);
            }
            // Comes after the id tests so that a heading's price adjustment replaces whatever they
            // put in panel 3.
            if (f.level1 || f.level2 || f.level3) {
                std::string adjust = TotalAdjustText(app, sheet, f.row);
                if (!adjust.empty()) SetPanel3(w, std::move(adjust));
            }
        }
    } else if (f.state > 0) {
        // The estimate kinds count a fee as set only in state 8 or 9, a bill of quantities in any
        // positive state.
        if ((IsEstimateKind(kind) && (f.state == 8 || f.state == 9)) || kind == BillOfQuantities) {
            SetPanel2(w, std::string(kSetOtherCost));
            SetPanel3(w, std::string(kOtherCostSet));
        }
    }
}

// Panel 4 depends on how many rows the sheet has, not on the row's content. A last row equal to
// hintAt brings the hint for adding the first items, and a longer sheet brings the position
// counter.
void PositionTexts(frmzhuct& w, int row, int lastRow, int kind) {
    int counterAbove = -1, hintAt = -1;
    std::string_view hint = "选定第一栏，再添加项目节";
    if (kind == Budget || kind == Estimate) counterAbove = 32, hintAt = 32;
    else if (kind == FeasibilityEstimate) counterAbove = 32, hintAt = 31;
    else if (kind == ProjectProposal) counterAbove = 26, hintAt = 26;
    else if (kind == BillOfQuantities) counterAbove = 16, hintAt = 16, hint = "选定章号，再添加节小节";
    if (counterAbove < 0) return;
    // For a Budget with the cursor on row 5, a last row of 33 gives "5/33", a last row of 32 gives
    // the hint, and a shorter sheet leaves the panel alone.
    if (lastRow > counterAbove) SetPanel4(w, std::to_string(row) + "/" + std::to_string(lastRow));
    if (lastRow == hintAt) SetPanel4(w, std::string(hint));
}

// The command table, steps 3 to 6.
void RowCommands(frmzhuct& w, const RowFacts& f, int kind) {
    const double id = f.id;
    // The lower bound is 2, so a row with id 1 keeps these commands although RowCellLocked locks
    // its item columns.
    if (IsEstimateKind(kind)) EnableSetA(w, !Between(id, 2, LastReservedId(kind)));
    else if (kind == BillOfQuantities) EnableSetA(w, !Between(id, 8, 16));

    EnableItem(w, {"yjcdtzde", Command::yjcdtzde_Click}, f.normRow);
    if (kind == Budget || kind == Estimate) EnableItem(w, {"yjqtfysz", Command::yjqtfysz_Click}, Between(id, 7, 31));
    else if (kind == FeasibilityEstimate || kind == ProjectProposal)
        EnableItem(w, {"yjqtfysz", Command::yjqtfysz_Click}, Between(id, 6, 30));

    if (IsEstimateKind(kind)) {
        EnableMainButton(w, kUnitPriceButton, id > 32 && !f.normRow);
        // The order of the tests matters: a unit-price row loses the whole add-norm set whatever
        // its id. For a reserved row only the button is touched, and the menu items keep what
        // EnableSetA gave them.
        if (f.unitPriceRow) EnableAddNormSet(w, false);
        else if (Between(id, 2, 32)) EnableProjectButton(w, kAddNormButton, false);
        else EnableAddNormSet(w, true);
    } else if (kind == BillOfQuantities) {
        // Unit prices are offered on ordinary rows of the bill that are not norm rows. Insurance
        // rows, with state 8001 or 8002, are the exception and lose the add-norm button too.
        if (id > 16 && !f.normRow) {
            if (f.insuranceRow) {
                SetPanel3(w, "");
                EnableProjectButton(w, kAddNormButton, false);
                EnableMainButton(w, kUnitPriceButton, false);
            } else {
                EnableMainButton(w, kUnitPriceButton, true);
            }
        } else {
            EnableMainButton(w, kUnitPriceButton, false);
        }
        if (f.unitPriceRow) EnableAddNormSet(w, false);
        else if (Between(id, 8, 16)) EnableProjectButton(w, kAddNormButton, false);
        else if (!f.insuranceRow) EnableAddNormSet(w, true);
    }
}

}  // namespace

// The user's LockedRows option is tested first, then the fixed rules, and the first match locks.
// An option that does not match only leaves its case, so it can add locks but never lift a fixed
// one.
bool RowCellLocked(const ui::Grid& sheet, int row, int col, int projectKind, int sheetStyle, int lockedRows) {
    const RowFacts f = ReadRow(sheet, row, col);
    const bool userCols = col >= Level1No && col <= Quantity;
    switch (lockedRows) {
        case 1: if (f.level1 && userCols) return true; break;
        case 2: if (f.level2 && userCols) return true; break;
        case 3: if (f.level3 && userCols) return true; break;
        case 4: if ((f.level1 || f.level2 || f.level3) && userCols) return true; break;
        case 5: if (f.normNo >= 10000 && userCols) return true; break;
        case 6: if (!Trim(sheet.Text(row, RowName)).empty() && userCols) return true; break;
        default: break;
    }
    if (col == NormLibrary || col == NormUnitSize || col == AdjustNote || col == QuantityFormula) return true;
    // A heading may change only the number of its own level. A row with numbers in two levels has
    // all three level columns locked, because each number locks the other two columns.
    if (f.level1 && (col == Level2No || col == Level3No)) return true;
    if (f.level2 && (col == Level1No || col == Level3No)) return true;
    if (f.level3 && (col == Level1No || col == Level2No)) return true;
    if (!f.normRow && col == FeeClassText) return true;
    if (f.normRow && col >= Level1No && col <= Level3No) return true;
    const bool itemCols = col >= Level1No && col <= RowName;
    if (!itemCols) return false;
    if (projectKind == Budget || projectKind == Estimate) return Between(f.id, 1, 32);
    if (projectKind == FeasibilityEstimate) return Between(f.id, 1, 31);
    if (projectKind == ProjectProposal) return Between(f.id, 1, 27);
    // Starts at 9, while RowCommands treats 8 to 16 as reserved: row 8 of a bill can have its item
    // columns edited but not be copied or deleted through the commands. In a free table no id
    // locks a cell.
    if (projectKind == BillOfQuantities && sheetStyle != FreeTableStyle) return Between(f.id, 9, 16);
    return false;
}

std::string ProvinceOfNorm(double normNo) {
    static constexpr std::array<std::string_view, 24> kProvinces = {
        "",     "广东", "河北", "江苏", "陕西", "浙江", "新疆", "云南", "黑龙江", "山西", "河南", "宁夏",
        "甘肃", "内蒙", "深圳", "北京", "北京", "甘肃", "新疆", "湖南", "四川",   "北京", "吉林", "福建"};
    // Takes the thousands and ten-thousands digits. For 1203045 this is 1203 - 100 * 12 = 3, which
    // is "江苏"; an empty number gives 0 and so "各省".
    const double n = std::floor(normNo / 1000) - 100 * std::floor(normNo / 100000);
    if (n < 1 || n > 23) return "各省";
    return std::string(kProvinces[static_cast<std::size_t>(n)]);
}

void Bg1yd(QfroadApp& app) {
    try {
        frmzhuct& w = app.Main();
        ModPubVar& state = app.State();
        ui::Grid& sheet = w.VSFlexGrid1;
        const int row = sheet.Row();
        const int col = sheet.Col();
        const int kind = state.identity.ProjectKind;

        // 1
        sheet.SetEditable(ui::GridEditable::Keyboard);
        // The cursor position and CurrentRow are stored before the later steps, so they are up to
        // date even when one of those fails.
        w.Editing.CursorRow = base::ToInt16(row);
        w.Editing.CursorCol = base::ToInt16(col);
        state.identity.CurrentRow = row;
        // 2
        if (RowCellLocked(sheet, row, col, kind, state.identity.SheetStyle, state.options.LockedRows))
            sheet.SetEditable(ui::GridEditable::None);
        // 3 to 6
        const RowFacts f = ReadRow(sheet, row, col);
        RowCommands(w, f, kind);
        // 7, 8
        if (f.normRow) {
            // A norm row with a negative state keeps the previous texts, and its id is not handed
            // over.
            if (f.state >= 0) NormRowTexts(app, sheet, f);
        } else {
            OtherRowTexts(app, sheet, f, kind);
        }
        // 9
        if (row + 1 < sheet.Rows() && sheet.RowHeight(row + 1) == 0) SetPanel3(w, "隐藏");
        // 10
        if (f.unitPriceRow) SetPanel3(w, "单价×数量");
        // 11 to 13
        const int lastRow = sheet.Rows() - 1;
        // Placed after the hidden-row and unit-price texts, so on the quantity column a stored
        // formula wins panel 3. Without a formula their text stays.
        if (col == Quantity) {
            SetPanel2(w, "双击计算数量");
            const std::string formula = Trim(sheet.Text(row, QuantityFormula));
            if (!formula.empty()) SetPanel3(w, "＝" + formula);
        }
        PositionTexts(w, row, lastRow, kind);
        // 14
        if (state.identity.SheetStyle == FreeTableStyle) EnableSetA(w, true);
        // 15, 16
        FillRowDataPanel(app);
        ComposeInformationBox(app);
        // 17
        ui::StatusPanel& panel1 = Panel(w, "stazt1");
        // Only the resting text "状态" is replaced, so any other text in panel 1 survives a cursor
        // move.
        if (Trim(panel1.Text()) == "状态" && state.identity.ProjectModified == 1) panel1.SetText("修改");
        // 18, 19
        AppendWorkContent(app);
        // The listing needs both the pick flag 8 and an existing window, as the pointer is
        // dereferenced in the call.
        if (state.handOver.DialogPickFlags(0) == 8 && w.DataInfoResources != nullptr)
            ListRowResources(app, *w.DataInfoResources);
    } catch (const std::exception& failure) {
        app.Ui().LogFailure({}, failure.what());
    }
}

void MarkCurrentRowAgain(ui::Grid& sheet) {
    if (sheet.Rows() <= 1 || sheet.Cols() == 0) return;
    // Starts at row 1 to keep the mark of a head cell in column 0. The clearing also runs without
    // a handle column, so old marks go even when no new one can be set.
    sheet.ClearCellMark({1, 0, sheet.Rows() - 1, 0});
    const int row = sheet.Row();
    if (sheet.FixedCols() >= 1 && row >= 1 && row < sheet.Rows())
        sheet.SetCellMark({row, 0}, ui::Rgb(kRowMarkRed, kRowMarkGreen, kRowMarkBlue));
}

void VSFlexGrid1_AfterRowColChange(QfroadApp& app, int /*oldRow*/, int /*oldCol*/, int newRow, int newCol) {
    // Marking has its own try block, so a failure there is logged and Bg1yd still runs. Bg1yd asks
    // the sheet for its current cell and does not use newRow and newCol.
    try {
        ui::Grid& sheet = app.Main().VSFlexGrid1;
        const ui::Colour mark = ui::Rgb(kRowMarkRed, kRowMarkGreen, kRowMarkBlue);
        // Marks of the display, not formats of the cells: a save never sees them.
        if (sheet.FixedCols() >= 1 && newRow >= 0 && newRow < sheet.Rows()) sheet.SetCellMark({newRow, 0}, mark);
        if (sheet.Rows() > 0 && newCol >= 0 && newCol < sheet.Cols()) sheet.SetCellMark({0, newCol}, mark);
    } catch (const std::exception& failure) {
        app.Ui().LogFailure({}, failure.what());
    }
    Bg1yd(app);
}

// The handlers keep a reference to app, so app must outlive the grid's connection and
// RowContextRefresh.
void BindRowContext(QfroadApp& app) {
    frmzhuct& w = app.Main();
    w.VSFlexGrid1.AfterRowColChange.Connect([&app](int oldRow, int oldCol, int newRow, int newCol) {
        VSFlexGrid1_AfterRowColChange(app, oldRow, oldCol, newRow, newCol);
    });
    // The sheet layout ends every new or opened project; its first current cell may not have moved.
    w.RowContextRefresh = [&app] { Bg1yd(app); };
    BindRowDataPanel(app);
}

}  // namespace sheet
