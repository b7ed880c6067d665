/*
 * Shows the main window's calculation sheet as an adjustable price table, with the current
 * factors, the calculation log and a detail panel on three tabs. On loading, the sheet rows are
 * indexed by row id, both grids are laid out, the heading rows are copied into the table, and the
 * chapter amounts are summed into its last row. The table is a copy: the hidden row id is what
 * ties a table row to its sheet row. Moving in the table refreshes the detail panel, and selecting
 * cells in either grid updates the sum label.
 */
#include "fees/frmzjtz.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/frmzjtz_numbers.h"
#include "ui/trap.h"

namespace fees {

namespace {

constexpr std::string_view kLoadFailed = "在启动总价调整窗体时出错，请再试试。";
constexpr std::string_view kTabFailed = "在点击页面，隐藏和显示按钮时出错，请再试试。";
constexpr const char* kCaption = "总价调整";
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kReservedTotalRowId = 8;  // 第100章至700章清单合计

struct ColumnLayout {
    const char* head;
    int width;
    ui::Alignment alignment;
};

// The position of an entry is its table column number, so the order must match the Table… column
// constants. An entry left out at the end would leave a null heading, which LayOutTables hands to
// the grid.
constexpr ColumnLayout kTableColumns[TableColumnCount] = {
    {"章号", 740, ui::AlignCenterCenter},     {"节号", 560, ui::AlignCenterCenter},
    {"小节", 500, ui::AlignCenterCenter},     {"项目节名称", 1500, ui::AlignGeneral},
    {"单位", 500, ui::AlignCenterCenter},     {"数量", 900, ui::AlignRightCenter},
    {"单价", 900, ui::AlignRightCenter},      {"金额(元)", 1080, ui::AlignRightCenter},
    {"人工系数", 900, ui::AlignRightCenter},  {"材料系数", 900, ui::AlignRightCenter},
    {"机械系数", 900, ui::AlignRightCenter},  {"标识", 0, ui::AlignRightCenter},
    {"其他标识", 0, ui::AlignRightCenter},    {"现单价", 900, ui::AlignRightCenter},
    {"现金额", 1080, ui::AlignRightCenter},
};

// Indexed by breakdown column in the same way: 20 headings, from 序号 in column 0 to 单价 in column
// 19.
constexpr const char* kBreakdownHeads[BreakdownColumnCount] = {
    "序号",     "工程名称", "定额号",         "单位",   "工程量",     "定额基价", "人工费",
    "材料费",   "机械费",   "直接费合计",     "其他直接费", "现场经费", "直接工程费", "定额直接工程费",
    "间接费",   "施技装费用", "计划利润",     "综合税金", "建安费合计", "单价",
};

constexpr const char* kPanelLabels[7] = {"编号", "项目名称", "单位", "数量", "调整前单价", "分项金额", "调整后单价"};

}  // namespace

// Lays out the controls and connects the handlers; the data arrives in Form_Load. Controls of
// different tabs share the same places, for example Frame3 and Frame5, or Command2 and Command6,
// and SSTab1_Click shows only the set of the current tab.
frmzjtz::frmzjtz(core::QfroadApp& app) : ui::Form("frmzjtz"), app_(app) {
    SetCaption(kCaption);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetMinButton(false);
    // Lets the form see keys before the focused control does, which Form_KeyPress needs for Enter
    // and Esc to work from any box.
    SetKeyPreview(true);
    // 8850 x 5730 is the room inside the border that the controls below are laid out in; the
    // frame comes on top of it.
    Move(0, 0, 8850, 5730);

    SSTab1.Move(0, 0, 8775, 5175);
    SSTab1.SetTabs(3);
    SSTab1.SetTabCaption(0, "单价费率调整");
    SSTab1.SetTabCaption(1, "定额调整");
    SSTab1.SetTabCaption(2, "其他信息");
    SSTab1.Click = [this](int) { SSTab1_Click(); };

    Frame3.Move(120, 480, 5535, 4575);
    Frame3.SetCaption("各项费用");
    Text5.Move(120, 240, 5295, 4215);
    Text5.SetMultiLine(true);
    Text5.SetScrollBars(ui::ScrollBarsKind::Both);
    Text5.SetLocked(true);
    Frame1.Move(5760, 480, 2895, 1455);
    Frame1.SetCaption("调价方法");
    Label1.Move(120, 510, 975, 255);
    Label1.SetCaption("单价乘系数");
    Text1.Move(1080, 480, 1695, 270);
    Label2.Move(120, 990, 975, 255);
    Label2.SetCaption("费率乘系数");
    Text2.Move(1080, 960, 1695, 270);
    Frame2.Move(5760, 2160, 2895, 1455);
    Frame2.SetCaption("调整结果");
    Label3.Move(120, 510, 975, 255);
    Label3.SetCaption("调整前金额");
    Text3.Move(1080, 480, 1695, 270);
    Text3.SetLocked(true);
    Label4.Move(120, 990, 975, 255);
    Label4.SetCaption("调整后金额");
    Text4.Move(1080, 960, 1695, 270);
    Text4.SetLocked(true);
    // Three lines in the Chinese font: 810 high instead of 615, still above the buttons.
    Label5.Move(5760, 3840, 2895, 810);
    Label5.SetWordWrap(true);
    Label5.SetForeColor(ui::Rgb(0, 0, 64));
    Label5.SetCaption("    在进行总价调整后，请检查预算单价和费率数据，以免引起错误。       慎重使用本功能！");
    Command1.Move(6600, 4680, 975, 375);
    Command1.SetCaption("计算");
    Command1.Click = [this] { Command1_Click(); };
    Command2.Move(7680, 4680, 975, 375);
    Command2.SetCaption("恢复");
    Command2.Click = [this] { Command2_Click(); };

    VSFlexGrid1.Move(120, 480, 8535, 4575);
    VSFlexGrid1.SetToolTipText("定额数据乘系数");
    VSFlexGrid1.MouseDown = [this](int button, int, double, double) { VSFlexGrid1_MouseDown(button); };
    // The corners are not used here; the call is made for the sum that GetSelection1 writes to
    // Label6.
    VSFlexGrid1.MouseUp = [this](int, int, double, double) {
        int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
        GetSelection1(r1, c1, r2, c2);
    };
    // Both events are connected because a click on the cell that is already current changes
    // neither row nor column.
    VSFlexGrid1.Click = [this] { Subbg1yd(); };
    VSFlexGrid1.RowColChange = [this] { Subbg1yd(); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };

    Frame5.Move(120, 480, 5535, 4575);
    Frame5.SetCaption("调整前后信息");
    VSFlexGrid2.Move(120, 240, 5295, 4215);
    VSFlexGrid2.SetCols(BreakdownColumnCount);
    VSFlexGrid2.SetRows(3);
    VSFlexGrid2.SetFixedRows(1);
    VSFlexGrid2.SetFixedCols(1);
    VSFlexGrid2.MouseUp = [this](int, int, double, double) {
        int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
        GetSelection1(r1, c1, r2, c2);
    };
    Frame4.Move(5760, 480, 2895, 4095);
    Frame4.SetCaption("分项信息");
    for (int k = 0; k < 7; ++k) {
        // Seven rows 462 apart: the last box starts at 360 + 6 × 462 = 3132 and ends at 3402,
        // clear of Label12 at 3620.
        const int top = 360 + 462 * k;
        Label7(k).Move(120, top + 30, 975, 255);
        Label7(k).SetCaption(kPanelLabels[k]);
        Text6(k).Move(1080, top, 1695, 270);
        Text6(k).SetLocked(true);
    }
    Label12.Move(120, 3620, 2610, 420);
    Label12.SetWordWrap(true);
    Label12.SetCaption("调整系数=");
    Command6.Move(7680, 4680, 975, 375);
    Command6.SetCaption("分析");
    Command6.Click = [this] { Command6_Click(); };

    Command7.Move(4440, 5280, 975, 375);
    Command7.SetCaption("分析");
    Command7.Click = [this] { Command7_Click(); };
    Command4.Move(5520, 5280, 975, 375);
    Command4.SetCaption("恢复");
    Command4.Click = [this] { Command4_Click(); };
    Command5.Move(6600, 5280, 975, 375);
    Command5.SetCaption("节同章");
    Command5.SetToolTipText("节或小节调整系数与章相同");
    Command5.Click = [this] { Command5_Click(); };
    Command3.Move(7680, 5280, 975, 375);
    Command3.SetCaption("确定");
    Command3.Click = [this] { Command3_Click(); };
    Label6.Move(120, 5400, 975, 255);
    Label6.SetAutoSize(true);

    ztyjcd.SetCaption("右键菜单");
    // Not shown as a menu of its own; VSFlexGrid1_MouseDown opens it as a popup on a right click.
    ztyjcd.SetVisible(false);
    ztfxdj.SetCaption("分析本行单价");
    ztfxdj.Click = [this] { ztfxdj_Click(); };
    menuqbfx.SetCaption("分析全部单价");
    menuqbfx.Click = [this] { menuqbfx_Click(); };
    ztline1.SetCaption("-");
    zthfbx.SetCaption("恢复本项单价");
    zthfbx.Click = [this] { zthfbx_Click(); };
    menuhfqbdj.SetCaption("恢复全部单价");
    menuhfqbdj.Click = [this] { menuhfqbdj_Click(); };
    ztline2.SetCaption("-");
    ztxstz.SetCaption("系数与章相同");
    ztxstz.Click = [this] { ztxstz_Click(); };

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& character) { Form_KeyPress(character); };
    Resize = [this] { Form_Resize(); };
}

// A chapter row is one with text in the first level column; blanks alone do not count. SumChapters
// and the menu item ztxstz depend on this test.
bool frmzjtz::IsChapterRow(int row) const { return !base::text::Trim(VSFlexGrid1.Text(row, TableLevel1)).empty(); }

void frmzjtz::Form_Load() {
    ui::trap(app_.Ui(), kLoadFailed, [&] {
        const core::ModPubVar& state = app_.State();
        const ui::Grid& sheet = app_.Main().VSFlexGrid1;
        for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetText("");
        Text1.SetText(base::ShortNumber(state.otherCosts.PriceAdjustFactor));
        Text2.SetText(base::ShortNumber(state.otherCosts.RateAdjustFactor));
        // The sheet's last row carries the grand total. ListSheetRows leaves that row out of the
        // table.
        Text3.SetText(base::ShortNumber(base::LenientNumber(sheet.Text(sheet.Rows() - 1, core::ConstructionCost))));
        Text5.SetText(state.totals.CalcLog);

        for (ui::Control* hidden : std::initializer_list<ui::Control*>{&Command4, &Command5, &Command7, &Label6})
            hidden->SetVisible(false);
        Label6.SetCaption("求和=");
        for (int k = 0; k < 7; ++k) Text6(k).SetText("");

        // Restoring is offered as soon as one factor differs from 1: 1.05 and 1 enable the button,
        // 1 and 1 disable it.
        Command2.SetEnabled(state.otherCosts.PriceAdjustFactor != 1 || state.otherCosts.RateAdjustFactor != 1);
        // The order matters: LayOutTables sets the columns and cuts the table back to two rows, so
        // it must precede ListSheetRows, and SumChapters needs both the listed rows and the
        // heading index.
        IndexSheetRows();
        LayOutTables();
        ListSheetRows();
        SumChapters();
        SSTab1.SetTab(0);
        // Called directly so that the visibility of the controls is set even when tab 0 was
        // already the current one.
        SSTab1_Click();
    });
}

// Maps row ids to sheet row numbers, once for all rows and once for headings only, so that a
// heading is found even where a norm row with the same id stands above it. The row numbers hold
// only while no sheet row is inserted, removed or moved; after that the index must be built again.
void frmzjtz::IndexSheetRows() {
    sheetRowOfId_.clear();
    headingRowOfId_.clear();
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    for (int r = 1; r < sheet.Rows(); ++r) {
        const int id = base::ToInt32(base::LenientNumber(sheet.Text(r, core::RowId)));
        // emplace keeps the first entry: if rows 4 and 9 both had id 12, 12 would stay mapped to
        // row 4.
        sheetRowOfId_.emplace(id, r);
        if (!IsNormRow(sheet, r)) headingRowOfId_.emplace(id, r);
    }
}

void frmzjtz::LayOutTables() {
    ui::Grid& table = VSFlexGrid1;
    table.SetCols(TableColumnCount);
    // Just the heading and the total row; ListSheetRows adds a row for each heading it copies.
    table.SetRows(2);
    table.SetFixedRows(1);
    table.SetFixedCols(0);
    for (int c = 0; c < TableColumnCount; ++c) {
        table.SetText(0, c, kTableColumns[c].head);
        table.SetColWidth(c, kTableColumns[c].width);
        table.SetColAlignment(c, kTableColumns[c].alignment);
        table.SetFixedAlignment(c, ui::AlignCenterCenter);
    }
    // The row id and the mark stay in the table as data without being shown: SumChapters finds the
    // sheet row through the id.
    table.SetColHidden(TableRowId, true);
    table.SetColHidden(TableMark, true);
    table.SetRowHeightMin(260);

    ui::Grid& breakdown = VSFlexGrid2;
    for (int c = 0; c < breakdown.Cols(); ++c) {
        if (c < BreakdownColumnCount) breakdown.SetText(0, c, kBreakdownHeads[c]);
        breakdown.SetColWidth(c, 900);
    }
    // These widths replace the general 900 set in the loop above, so they must come after it.
    breakdown.SetColWidth(0, 600);
    breakdown.SetColWidth(1, 2300);
    for (int c : {2, 9, 18}) breakdown.SetColWidth(c, 1000);
    for (int c = 0; c < breakdown.Cols(); ++c) {
        if (c != BreakdownName) breakdown.SetColAlignment(c, ui::AlignCenterCenter);
        breakdown.SetFixedAlignment(c, ui::AlignCenterCenter);
    }
    breakdown.SetRowHeightMin(260);
}

// Copies the sheet's heading rows into table rows 1 to k, skipping norm rows, and keeps one empty
// row below them for the total that SumChapters writes. Zero numbers are left as blank cells.
void frmzjtz::ListSheetRows() {
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    ui::Grid& table = VSFlexGrid1;
    core::SplitBuffers& split = app_.State().split;
    ui::GridBatch batch(table);
    int k = 0;
    for (int r = 1; r <= sheet.Rows() - 2; ++r) {
        // Ends the listing rather than skipping one row: nothing from this row downwards belongs
        // in the table.
        if (base::LenientNumber(sheet.Text(r, core::RowId)) == kReservedTotalRowId) break;
        if (IsNormRow(sheet, r)) continue;
        ++k;
        // Heading, k rows and the total: with k = 3 there are 5 rows and the total is row 4.
        // SumChapters gets k back as the row count less 2.
        table.SetRows(k + 2);
        using base::text::Trim;
        table.SetText(k, TableLevel1, Trim(sheet.Text(r, core::Level1No)));
        table.SetText(k, TableLevel2, Trim(sheet.Text(r, core::Level2No)));
        table.SetText(k, TableLevel3, Trim(sheet.Text(r, core::Level3No)));
        table.SetText(k, TableName, Trim(sheet.Text(r, core::RowName)));
        table.SetText(k, TableUnit, Trim(sheet.Text(r, core::RowUnit)));

        const std::string quantityText = SingleText(base::LenientNumber(sheet.Text(r, core::Quantity)));
        const std::string priceText = SingleText(base::LenientNumber(sheet.Text(r, core::UnitPrice)));
        // The numbers are read back from their shown text, so that the amount agrees with the
        // quantity and price the user sees. A quantity of 1.5 at 2.345 makes 3.5175, shown as
        // 3.52.
        const double q = base::LenientNumber(quantityText), p = base::LenientNumber(priceText);
        if (q != 0) table.SetText(k, TableQuantity, quantityText);
        if (p != 0) table.SetText(k, TablePrice, priceText);
        if (q * p != 0) table.SetText(k, TableAmount, base::ShortNumber(base::RoundHalfUp(q * p, 2, 0.5)));

        // The factors: a 3322 record (labour, material, machine) or one number for all three.
        double factors[3] = {0, 0, 0};
        const std::string factorText = Trim(sheet.Text(r, core::NormUnitSize));
        const double marker = base::LenientNumber(factorText);
        // The marker must be tested before the plain number, or 3322 itself would be taken as a
        // factor. A plain 1.2 fills all three columns with 1.2; a value of 0 leaves them blank.
        if (marker == kFactorMarker) {
            // The splitter works on the shared buffers in the state: FactorText has to be set
            // before the call, and the three factors are then read from fields 2, 3 and 4.
            split.FactorText = factorText;
            core::SplitResourceFactors(split, app_.Ui());
            for (int f = 0; f < 3; ++f) factors[f] = base::LenientNumber(split.FactorFields[2 + f]);
        } else if (marker != 0) {
            factors[0] = factors[1] = factors[2] = marker;
        }
        // Relies on the labour, material and machine columns standing next to each other in that
        // order.
        for (int f = 0; f < 3; ++f)
            if (factors[f] != 0) table.SetText(k, TableLabour + f, base::ShortNumber(factors[f]));

        table.SetText(k, TableRowId, base::ShortNumber(base::LenientNumber(sheet.Text(r, core::RowId))));
        const double adjust = base::LenientNumber(sheet.Text(r, core::AdjustState));
        // For these two states the sheet's own cost replaces the product written above, so this
        // step must follow it. A cost of 0 leaves the product in place.
        if (adjust == 8001 || adjust == 8002) {
            const double cost = base::LenientNumber(sheet.Text(r, core::ConstructionCost));
            if (cost != 0) table.SetText(k, TableAmount, base::ShortNumber(cost));
            table.SetText(k, TableMark, base::ShortNumber(adjust));
        }
        // This state is text, not a number, so it is compared as a string apart from the numeric
        // states.
        if (Trim(sheet.Text(r, core::AdjustState)) == "DJ") table.SetText(k, TableMark, "DJ");
        table.SetCellForeColor({k, 0, k, TableColumnCount - 1}, sheet.CellForeColor(r, core::RowName));
    }
}

// Each amount is counted once. A section's 金额 already holds its sub-rows (-a, -b) and the rows
// between, so adding the listed rows would count them again; the chapter takes instead its own amount
// in the sheet, which the calculation rolled up from every norm, unit-price and insurance row of the
// chapter once. A chapter the sheet leaves at 0 keeps its own product. The total is the sum of the
// chapters as shown.
void frmzjtz::SumChapters() {
    ui::Grid& table = VSFlexGrid1;
    const ui::Grid& sheet = app_.Main().VSFlexGrid1;
    // Leaves out the heading and the total row, which is row n + 1.
    const int n = table.Rows() - 2;
    double total = 0;
    for (int i = 1; i <= n; ++i) {
        if (!IsChapterRow(i)) continue;
        const auto found = headingRowOfId_.find(base::ToInt32(base::LenientNumber(table.Text(i, TableRowId))));
        // A chapter whose id is not in the index counts as 0 and so, like a zero cost, keeps the
        // amount already in the table.
        const double s = found == headingRowOfId_.end()
                             ? 0
                             : base::LenientNumber(sheet.Text(found->second, core::ConstructionCost));
        // Written before it is added, so the total uses the rounded figure: costs of 10.004 and
        // 20.004 show as 10 and 20 and add up to 30, where the unrounded sum would show 30.01.
        if (s != 0) table.SetText(i, TableAmount, base::ShortNumber(base::RoundHalfUp(s, 2, 0.5)));
        total += base::LenientNumber(table.Text(i, TableAmount));
    }
    const int last = n + 1;
    table.SetText(last, TableName, "第100章至700章合计");
    table.SetText(last, TableUnit, "元");
    table.SetText(last, TableAmount, base::ShortNumber(base::RoundHalfUp(total, 2, 0.5)));
}

void frmzjtz::SSTab1_Click() {
    ui::trap(app_.Ui(), kTabFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const int tab = SSTab1.Tab();
        SetCaption(tab == 1 ? std::string(kCaption) + "  系数不能为0或1" : std::string(kCaption));
        // Each list holds the controls of one tab. A control added to a tab that shares its place
        // with another needs an entry here, or it would show through on the other tabs.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &Frame1, &Frame2, &Frame3, &Label5})
            c->SetVisible(tab == 0);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Command4, &Command5, &Command7}) c->SetVisible(tab == 1);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame4, &Frame5, &Command6}) c->SetVisible(tab == 2);
        Label6.SetVisible(tab == 1 || tab == 2);
    });
}

// Brings the detail panel, the factor caption and the menu in line with the table's current row,
// and opens the table for editing only from the labour factor column onwards; the columns copied
// from the sheet before it stay read-only.
void frmzjtz::Subbg1yd() {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& table = VSFlexGrid1;
        table.SetEditable(table.Col() >= TableLabour ? ui::GridEditable::KeyboardMouse : ui::GridEditable::None);
        const int r = table.Row();
        using base::text::Trim;
        Text6(0).SetText(Trim(table.Text(r, TableLevel1)) + Trim(table.Text(r, TableLevel2)) +
                         Trim(table.Text(r, TableLevel3)));
        // Boxes 1 to 5 take five neighbouring columns, from name to amount: k = 1 reads TableName
        // and k = 5 reads TableName + 4, the amount.
        for (int k = 1; k <= 5; ++k) Text6(k).SetText(Trim(table.Text(r, TableName + k - 1)));
        Text6(6).SetText(base::ShortNumber(base::LenientNumber(table.Text(r, TableNewPrice))));
        double factors[3];
        for (int f = 0; f < 3; ++f) {
            const double v = base::LenientNumber(table.Text(r, TableLabour + f));
            // A blank, zero or negative factor is shown as 1, that is, no change: a blank, 1.1 and
            // 0 appear as 工=1, 料=1.1 and 机=1.
            factors[f] = v > 0 ? v : 1;
        }
        Label12.SetCaption("定额乘系数：[工=" + base::ShortNumber(factors[0]) + "] [料=" + base::ShortNumber(factors[1]) + "] [机=" +
                           base::ShortNumber(factors[2]) + "]");
        ztxstz.SetEnabled(IsChapterRow(r));
    });
}

void frmzjtz::VSFlexGrid1_MouseDown(int button) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::Grid& table = VSFlexGrid1;
        // The mouse may be off the cells, so column and row are brought into range before the
        // selection. A press on the heading, row 0, selects row 1.
        const int col = std::clamp(table.MouseCol(), 0, table.Cols() - 1);
        int row = table.MouseRow();
        if (row <= 0) row = 1;
        if (row > table.Rows() - 1) row = table.Rows() - 1;
        // The selection comes before the popup, so that the menu opens with the pressed row as the
        // current one.
        table.Select(row, col);
        if (button == ui::RightButton) app_.Ui().PopupMenu(ztyjcd);
    });
}

// Returns the corners of the selected block and shows the sum of its cells in Label6; tab 2 uses
// the breakdown grid, the other tabs the price table. The corners are assigned before the sum, and
// if reading the selection fails they keep the values the caller gave them.
void frmzjtz::GetSelection1(int& row1, int& col1, int& row2, int& col2) {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Grid& grid = SSTab1.Tab() == 2 ? VSFlexGrid2 : VSFlexGrid1;
        const ui::CellRange block = grid.Selection();
        row1 = block.row1, col1 = block.col1, row2 = block.row2, col2 = block.col2;
        double sum = 0;
        // Both ends are included, so a single selected cell is summed as itself: row1 equals row2
        // and col1 equals col2.
        for (int r = row1; r <= row2; ++r)
            for (int c = col1; c <= col2; ++c) sum += base::LenientNumber(grid.Text(r, c));
        Label6.SetCaption("求和=" + base::ShortNumber(sum));
    });
}

void frmzjtz::Form_KeyPress(int& character) {
    ui::trapSilently(app_.Ui(), [&] {
        if (character == kEnter) Command3_Click();
        else if (character == kEscape) UnloadForm();
    });
}

// Fits the controls to the window, from the outside in: the tab control first, then the frames
// inside it, then the boxes and grids inside those. Each step reads sizes set by an earlier one,
// so the order must be kept.
void frmzjtz::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        // The margins below count the outer size of the desktop this window was laid out on: the
        // client area with a sizable frame's 120 × 465 twips round it.
        const int W = ScaleWidth() + 120, H = ScaleHeight() + 465;
        // A very small window would give zero or negative sizes; such a value is skipped and the
        // control keeps its last one.
        auto ifPositive = [](int value, auto set) {
            if (value > 0) set(value);
        };
        ifPositive(W - 160, [&](int v) { SSTab1.SetWidth(v); });
        ifPositive(H - 940, [&](int v) { SSTab1.SetHeight(v); });
        const int buttonTop = SSTab1.Height() + SSTab1.Top() + 100;
        for (ui::CommandButton* b : {&Command3, &Command4, &Command5, &Command7}) b->SetTop(buttonTop);
        ifPositive(W - 1280, [&](int v) { Command3.SetLeft(v); });
        Label6.SetTop(buttonTop + 120);
        ifPositive(SSTab1.Width() - Frame1.Width() - 380, [&](int v) { Frame3.SetWidth(v); });
        ifPositive(SSTab1.Height() - 620, [&](int v) { Frame3.SetHeight(v); });
        const int right = Frame3.Left() + Frame3.Width() + 100;
        Frame1.SetLeft(right);
        Frame2.SetLeft(right);
        Label5.SetLeft(right);
        ifPositive(SSTab1.Width() - 1140, [&](int v) { Command2.SetLeft(v); });
        ifPositive(SSTab1.Width() - 2240, [&](int v) { Command1.SetLeft(v); });
        ifPositive(Frame3.Width() - 240, [&](int v) { Text5.SetWidth(v); });
        ifPositive(Frame3.Height() - 400, [&](int v) { Text5.SetHeight(v); });
        ifPositive(SSTab1.Height() - 600, [&](int v) { VSFlexGrid1.SetHeight(v); });
        ifPositive(SSTab1.Width() - 240, [&](int v) { VSFlexGrid1.SetWidth(v); });
        // The third tab copies the sizes just worked out for the first, so these lines must stay
        // below those for Frame3, Text5 and Command2.
        Frame5.SetWidth(Frame3.Width());
        Frame5.SetHeight(Frame3.Height());
        VSFlexGrid2.SetWidth(Text5.Width());
        VSFlexGrid2.SetHeight(Text5.Height());
        Frame4.SetLeft(Frame5.Left() + Frame5.Width() + 100);
        Command6.SetLeft(Command2.Left());
    });
}

void BindTotalPriceAdjustment(core::QfroadApp& app) {
    // Every opening builds a new window and reads the sheet afresh; it is destroyed when the modal
    // call returns. app is held by reference and must outlive the binding.
    app.Commands().Bind(core::Command::frmzjtz, [&app] {
        frmzjtz window(app);
        app.Ui().ShowModal(window, &app.Main());
    });
}

}  // namespace fees
