/*
 * Brings the project sheet and the controls around it into the form the current project kind asks
 * for. Qdsbgsz reads the kind and the sheet style from the shared state, so both must be stored
 * before it is called; it then sets texts, columns, rows and the status bar in turn under one
 * trap. The columns come from a static table through WidthFor and ColumnHead, while the rows take
 * their alignment and height from the shared state. The undo entries are dropped last in the
 * trapped part, and the row-context hook runs after it, whether or not the layout failed.
 */
#include "core/sheet_layout.h"

#include <array>
#include <string>

#include "base/failure.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/project_sheet.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace core {

namespace {

constexpr ColumnWidthRule kFirst = ColumnWidthRule::FirstLayout;
constexpr ColumnWidthRule kEvery = ColumnWidthRule::EveryLayout;

// The position in this table is the column number, so a line moved or inserted here shifts the
// heads and widths of those after it. Too few lines would still compile and give columns with
// empty heads and width 0.
const std::array<SheetColumnLayout, SheetColumnCount> kColumns = {{
    {"项号", "章号", kFirst, 720},
    {"目号", "节号", kFirst, 700},
    {"节号", "小节号", kFirst, 700},
    {"项目节或细目名称", "项目节或细目名称", kFirst, 3500},
    {"定额号", "定额号", kFirst, 900},
    {"单位", "单位", kFirst, 900},
    {"数量", "数量", kFirst, 1000},
    {"费率号", "费率号", kEvery, 1100},  // 0 for a project proposal
    {"序号", "序号", kEvery, 0},
    {"标识号", "标识号", kEvery, 0},
    {"调整情况", "调整情况", kEvery, 0},
    {"定额情况", "定额情况", kEvery, 0},
    {"其他直接费", "其他直接费", kFirst, 0},
    {"现场经费", "现场经费", kFirst, 0},
    {"间接费", "间接费", kFirst, 0},
    {"建筑安装费", "建筑安装费", kFirst, 1200},
    {"单价", "单价", kFirst, 1100},
    {"概预算金额", "概预算金额", kFirst, 1200},  // 0 for a bill of quantities
    {"定额数量", "定额数量", kEvery, 0},
    {"定额调整", "定额调整", kEvery, 900},
    {"计算式", "计算式", kEvery, 0},
    {"定额抽换", "定额抽换", kEvery, 0},
    {"定额组合", "定额组合", kEvery, 0},
    {"定额数据", "定额数据", kEvery, 0},
    {"预算价", "预算价", kEvery, 0},
    {"备注", "备注", kFirst, 0},
}};

// The order in which the widths are set: the user's columns, the fee class, the internal columns
// beside it, the rates and amounts with the remark, then the internal records.
constexpr std::array<int, SheetColumnCount> kWidthOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                          13, 14, 15, 16, 17, 25, 18, 19, 20, 21, 22, 23, 24};

bool IsBill(std::int16_t kind) { return kind == BillOfQuantities; }

// An item whose command's part is not built yet stays disabled whatever the kind asks: a click
// would reach no handler.
void EnableCommandItem(ui::MenuItem& item, Command command, bool enabled) {
    item.SetEnabled(enabled && CommandTable::Available(command));
}

// Column 17 comes here in the first layout only, because of its rule; in later layouts SetColumns
// corrects its width directly.
ui::Twips WidthFor(int col, std::int16_t kind) {
    if (col == FeeClassText && kind == ProjectProposal) return 0;
    if (col == EstimateAmount && IsBill(kind)) return 0;
    return kColumns[static_cast<std::size_t>(col)].width;
}

void SetKindTexts(frmzhuct& w, std::int16_t kind, std::int16_t sheetStyle) {
    const bool bill = IsBill(kind);
    w.Menu("cdycm").SetCaption(bill ? "隐藏节" : "隐藏目");
    w.Menu("cdycj").SetCaption(bill ? "隐藏小节" : "隐藏节");
    w.Menu("cdtjx").SetCaption(bill ? "添加清单" : "添加项目");
    w.Menu("yjcdtjx").SetCaption(bill ? "添加清单" : "添加项目");
    ui::ToolbarButton& addItems = w.Toolbar2.Button("tjx");
    addItems.SetCaption(bill ? "清单" : "项目");
    addItems.SetToolTipText(bill ? "添加清单" : "添加项目");
    ui::MenuItem& partTwo = w.Menu("cdycbfe");
    EnableCommandItem(partTwo, Command::cdycbfe_Click, !bill);
    // Ticked for every kind, even where the item has just been disabled, so that no tick state is
    // carried over from the project before.
    partTwo.SetChecked(true);
    ui::MenuItem& sectionNumbers = w.Menu("cdxjqjjh");
    // Other kinds leave the caption as it stands, since the item is disabled for them just below.
    if (bill) sectionNumbers.SetCaption("小节前加节号");
    EnableCommandItem(sectionNumbers, Command::cdxjqjjh_Click, bill);

    // A free table has the kind of a bill, so the sheet style must be tested as well as the kind.
    EnableCommandItem(w.Menu("cdtjzxzdj"), Command::cdtjzxzdj_Click, bill && sheetStyle != FreeTableStyle);

    // Every level counts as shown: the rows are made visible again below.
    w.Menu("cdycxm").SetCaption("隐藏细目");
    w.Menu("cdycm").SetChecked(true);
    w.Menu("cdycj").SetChecked(true);
    w.Menu("cdycxm").SetChecked(true);
}

void SetColumns(ui::Grid& sheet, std::int16_t kind, bool firstLayout) {
    sheet.SetCols(SheetColumnCount);
    for (int col : kWidthOrder) {
        const SheetColumnLayout& layout = kColumns[static_cast<std::size_t>(col)];
        // Example: column 3 starts at 3500; when the user drags it to 5000, the next layout skips
        // it and 5000 stays, whereas column 19 goes back to 900.
        if (layout.rule == kEvery || firstLayout) sheet.SetColWidth(col, WidthFor(col, kind));
    }
    sheet.SetRowHeight(0, kHeadRowHeight);
    for (int col = 0; col < SheetColumnCount; ++col) sheet.SetText(0, col, ColumnHead(col, kind));
    if (IsBill(kind)) {
        // Needed in later layouts too, where the loop above skips column 17 and the width from a
        // project of another kind would remain.
        sheet.SetColWidth(EstimateAmount, 0);
    } else if (sheet.ColWidth(ConstructionCost) != 0) {
        // Brings the column back after a bill has set it to 0, and follows the user's own width:
        // with column 15 widened from 1200 to 1500, column 17 becomes 1500.
        sheet.SetColWidth(EstimateAmount, sheet.ColWidth(ConstructionCost));
    }
    for (int col = Level1No; col <= RowUnit; ++col) sheet.SetColAlignment(col, ui::AlignCenterCenter);
    sheet.SetCellAlignment({0, 0, 0, SheetColumnCount - 1}, ui::AlignCenterCenter);
}

void LayRows(ui::Grid& sheet, const ModPubVar& state) {
    const DisplayOptions& display = state.display;
    const ui::Twips height = state.identity.DataRowHeight;
    for (int row = 1; row < sheet.Rows(); ++row) {
        sheet.SetText(row, SerialNo, std::to_string(row));
        // The deepest description of the row decides; a row none applies to keeps its alignment.
        int align = -1;
        // Each test that applies overwrites the one before, so the order is the rule: a row with
        // texts in both Level1No and Level3No ends with Level3Align, and a norm row ends with
        // Level4Align whatever its number cells hold.
        if (!sheet.Text(row, Level1No).empty()) align = display.Level1Align;
        if (!sheet.Text(row, Level2No).empty()) align = display.Level2Align;
        if (!sheet.Text(row, Level3No).empty()) align = display.Level3Align;
        if (IsNormRow(sheet, row)) align = display.Level4Align;
        if (align >= 0) sheet.SetCellAlignment({row, RowName}, static_cast<ui::Alignment>(align));
        sheet.SetRowHeight(row, height);
    }
}

// The menu items, the toolbar buttons and both rings are reset together, so that no undo or redo
// command stays enabled over emptied slots, and no text from before the layout is left in slots 1
// to 10.
void ForgetUndo(frmzhuct& w, ModPubVar& state) {
    w.Menu("cdchex").SetEnabled(false);
    w.Menu("cdhuif").SetEnabled(false);
    w.Toolbar1.Button(32).SetEnabled(false);
    w.Toolbar1.Button(33).SetEnabled(false);
    state.handOver.UndoRing.Fill(1, 10, std::string());
    state.handOver.RedoRing.Fill(1, 10, std::string());
}

}  // namespace

const SheetColumnLayout& ColumnLayout(int col) {
    // Tested before the cast, which would turn a negative column into a huge index.
    if (col < 0 || col >= SheetColumnCount) throw base::Failure("no sheet column " + std::to_string(col));
    return kColumns[static_cast<std::size_t>(col)];
}

std::string_view ColumnHead(int col, std::int16_t projectKind) {
    const SheetColumnLayout& layout = ColumnLayout(col);
    return IsBill(projectKind) ? layout.billHead : layout.head;
}

void Qdsbgsz(QfroadApp& app) {
    frmzhuct& w = app.Main();
    ModPubVar& state = app.State();
    ui::Grid& sheet = w.VSFlexGrid1;
    ui::trap(app.Ui(), kSheetLayoutFailedMessage, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const std::int16_t kind = state.identity.ProjectKind;
        w.ProgressBar1.SetVisible(false);
        SetKindTexts(w, kind, state.identity.SheetStyle);
        {
            // The inner block ends the batch before the status bar and the undo state are touched;
            // a failure in the block ends it as well.
            ui::GridBatch batch(sheet);
            SetColumns(sheet, kind, w.StartupComplete == 0);
            LayRows(sheet, state);
        }
        w.StatusBar1.Panel(4).SetText(IsBill(kind) ? "选定章号，再添加节小节" : "选定第一栏，再添加项目节");
        ForgetUndo(w, state);
    });
    // Outside the trap, so a failure of this hook reaches the caller of Qdsbgsz. The hook may be
    // unset, hence the test.
    if (w.RowContextRefresh) w.RowContextRefresh();
}

}  // namespace core
