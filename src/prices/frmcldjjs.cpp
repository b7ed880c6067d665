/*
 * Builds a modal window of four tabs: the material price sheet, the self-gathered materials with
 * their norms, the transport routes and the source prices. The constructor places the controls and
 * then connects the events; Form_Load later fills the two main grids from records in the shared
 * application state and leaves the two scheme grids with their heads and one empty row. Captions,
 * not tab numbers, decide which controls are visible, and Form_Resize derives the positions from
 * the tab box. The window keeps references to the application and the unit-price window, so both
 * must outlive it.
 */
#include "prices/frmcldjjs.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/frmysdj.h"
#include "prices/self_material_norms.h"
#include "core/material_price_records.h"
#include "core/norm_db/norm_books.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

constexpr char kLoadFailed[] = "在启动材料单价和自采材料单价计算时出错，请再试试。";
constexpr char kChooseMaterial[] = "点击材料单价确定代号";
constexpr char kWeightsAddUp[] = "加权系数之和需等于1";
// One list serves both the price sheet's transport column and the route grid; the bars separate
// the entries of the drop-down.
constexpr char kTransportModes[] = "汽车|火车|船舶|飞机|马车|拖拉机|手推车|自办运输";
constexpr const char* kTabCaptions[4] = {"材料单价", "自采材料", "运输费用", "原价计算"};
constexpr ui::Twips kButtonWidth = 975, kButtonHeight = 375;
constexpr ui::Twips kHintHeight = 525;

// A column's width with its texts in head rows 0 and 1; the same text in both rows lets the grid
// merge the two cells into one.
struct HeadColumn {
    ui::Twips width;
    const char* head0;
    const char* head1;
};

constexpr char kFreight[] = "运   杂   费";
constexpr char kDelivered[] = "原价运费合\n计（元）";
// An entry's position is its grid column, so the order here must stay in step with the Mp column
// constants and the order of the stored parts. kFreight stands in row 0 of columns 5 to 13, which
// row merging turns into one heading over nine columns.
constexpr HeadColumn kMaterialColumns[MaterialPriceColumnCount] = {
    {300, "序号", "序号"},
    {1800, "规格名称", "规格名称"},
    {400, "代号", "代号"},
    {400, "单位", "单位"},
    {900, "原价(元)", "原价(元)"},
    {900, kFreight, "供应地点"},
    {900, kFreight, "运输方式"},
    {900, kFreight, "毛重系数"},
    {800, kFreight, "运价(元/t.km)"},
    {800, kFreight, "运距(Km)"},
    {900, kFreight, "装卸单价"},
    {900, kFreight, "装卸次数"},
    {900, kFreight, "其他费用"},
    {900, kFreight, "单位运费(元)"},
    {900, kDelivered, kDelivered},
    {700, "场外运输损耗", "费 率（%）"},
    {700, "场外运输损耗", "金 额（元）"},
    {700, "采购及保管费", "费 率（%）"},
    {700, "采购及保管费", "金 额（元）"},
    {700, "包装品回收价值", "包装品回收价值"},
    {900, "预算单价（元）", "预算单价（元）"},
};

constexpr char kWorksQuantity[] = "工程\n数量";
// The fixed part of the self-gathered grid, ending with the quantity and amount pair of resource
// 1. Columns 8 and 9 carry one phrase broken over both head rows, so their two texts differ and
// must not be merged.
constexpr HeadColumn kSelfColumns[SelfMaterialFixedColumns] = {
    {500, "序号", "序号"},
    {800, "定额号", "定额号"},
    {500, kWorksQuantity, kWorksQuantity},
    {1400, "材料规格名称", "材料规格名称"},
    {600, "代号", "代号"},
    {500, "单位", "单位"},
    {880, "料场单价(元)", "料场单价(元)"},
    {880, "现场经费(元)", "现场经费(元)"},
    {900, "高原施工", "增加费(元)"},
    {800, "其他费", "用(元)"},
    {800, "1,人工", "定额"},
    {800, "1,人工", "金额"},
};

struct SimpleColumn {
    const char* head;
    ui::Twips width;
};
constexpr SimpleColumn kTransportColumns[10] = {
    {"代号", 450},     {"起讫地点", 1400},  {"运输工具", 900},  {"运价(元/t.km)", 900}, {"运距(km)", 800},
    {"装卸费单价", 750}, {"装卸次数", 500}, {"其他费用", 500}, {"运价增加(%)", 700}, {"加权系数", 500},
};
constexpr SimpleColumn kSourceColumns[4] = {{"代号", 450}, {"供应地点", 2000}, {"供应价(元)", 1200}, {"加权系数", 1200}};

}  // namespace

// The controls are placed before the events are connected, so nothing Place sets can run a handler
// of this window while it is half built. No record is read here; that waits for Load.
frmcldjjs::frmcldjjs(core::QfroadApp& app, frmysdj& unitPrices)
    : ui::Form("frmcldjjs"), app_(app), unitPrices_(unitPrices) {
    Place();
    ConnectEvents();
}

// The method is const but hands out a mutable reference: what is written through it changes the
// state the whole application shares, not a copy.
core::ModPubVar& frmcldjjs::State() const { return app_.State(); }
ui::UiServices& frmcldjjs::Ui() const { return app_.Ui(); }

void frmcldjjs::Place() {
    SetCaption("材料单价计算");
    Move(0, 0, 8130, 5955);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetMinButton(false);
    SetKeyPreview(true);

    SSTab1.Move(0, 0, 8055, 5415);
    SSTab1.SetTabs(4);
    SSTab1.SetTabsPerRow(4);
    for (int tab = 0; tab < 4; ++tab) SSTab1.SetTabCaption(tab, kTabCaptions[tab]);

    VSFlexGrid1.Move(120, 480, 7815, 4815);
    VSFlexGrid1.SetToolTipText("原材料采保费率2.5%，半成品成品1%");
    VSFlexGrid2.Move(120, 480, 7815, 2655);
    VSFlexGrid2.SetToolTipText("请通过列表框添加材料，定额可直接修改，最多396行。");
    TreeView1.Move(120, 3240, 3735, 2025);
    TreeView1.SetToolTipText("请选定 第八章采集及加工");
    List1.Move(3960, 3240, 3975, 2040);
    List1.SetToolTipText("双击选定定额");
    VSFlexGrid3.Move(120, 480, 7815, 2655);
    List2.Move(120, 3240, 6735, 2040);
    List2.SetToolTipText("双击为选定本运输方案");
    VSFlexGrid4.Move(120, 480, 7815, 2655);
    List3.Move(120, 3240, 6735, 2040);
    List3.SetToolTipText("双击为选定本原价方案");

    struct Button {
        ui::CommandButton& button;
        ui::Twips left, top;
        const char* caption;
        const char* tip;
    };
    // The first four buttons belong to the transport tab and the next four to the source-price
    // tab, at the same four places. They don't collide because ShowTab makes at most one of the
    // two groups visible.
    const Button buttons[] = {
        {Command3, 6960, 3240, "删除本行", "删除本选定的行"},  {Command6, 6960, 3600, "采用运价", "采用本材料的运价"},
        {Command5, 6960, 4560, "查找方案", "查找运输费用方案"}, {Command8, 6960, 4920, "保存方案", "保存本运输费用方案"},
        {Command7, 6960, 3240, "删除本行", "删除本选定的行"},  {Command9, 6960, 3600, "采用原价", "采用本材料的原价"},
        {Command10, 6960, 4560, "查找方案", "查找原价计算方案"}, {Command11, 6960, 4920, "保存方案", "保存本原价计算方案"},
        {Command1, 4935, 5520, "删除", "删除本选定的行"},      {Command4, 5865, 5520, "采用", "采用本材料单价"},
        {Command2, 6960, 5520, "确定", ""},
    };
    for (const Button& b : buttons) {
        b.button.Move(b.left, b.top, kButtonWidth, kButtonHeight);
        b.button.SetCaption(b.caption);
        // An empty tip marks a button without a tooltip, here only Command2.
        if (*b.tip != '\0') b.button.SetToolTipText(b.tip);
    }
    // "确定" stands W − 1290 from the left after every resize, 120 left of its designed place: "删除"
    // and "采用" move left and "删除" narrows, so that the three sit side by side between the box
    // of the site fee and the window's edge.
    Command1.SetWidth(930);
    // Both hints start with the request to choose a material; ShowTab swaps in the rule about the
    // weights once the tab's grid shows a code.
    for (ui::Label* label : {&Label2, &Label3}) {
        label->SetCaption(kChooseMaterial);
        label->SetForeColor(ui::Rgb(0, 0, 0x40));
        label->SetWordWrap(true);
    }
    // The hint takes two lines in the Chinese font (525 high, not a button's 375), so it starts 60
    // higher to stay clear of 查找方案.
    Label2.Move(6960, 4020, kButtonWidth, kHintHeight);
    Label3.Move(6960, 4020, kButtonWidth, kHintHeight);

    Combo1.Move(120, 5560, 2775, 300);
    Label1.Move(3000, 5625, 1215, 255);
    Label1.SetCaption("现场经费(%)＝");
    Text1.Move(4200, 5580, 735, 270);
    Text1.SetToolTipText("一般本费率为：15%，不要设为0。");

    const char* const pictures[6] = {":folder", ":open-folder", ":closed-folder", ":open-folder", ":document",
                                     ":norm-module"};
    // The picture keys count from 1, so pictures[0] becomes p1 and pictures[5] becomes p6. A
    // change in the order of the array changes which picture a key gives.
    for (int i = 0; i < 6; ++i) ImageList1.Add("p" + std::to_string(i + 1), pictures[i]);
    TreeView1.SetImages(&ImageList1);
    TreeView1.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
    TreeView1.SetLineStyle(ui::TreeLineStyle::RootLines);

    for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3, &VSFlexGrid4}) {
        grid->SetFontName("宋体");
        grid->SetFontSize(9);
    }
    VSFlexGrid1.SetCols(MaterialPriceColumnCount);
    // Two head rows and one empty row, the row that LoadMaterialRows fills first.
    VSFlexGrid1.SetRows(3);
    VSFlexGrid1.SetFixedRows(2);
    VSFlexGrid1.SetFixedCols(1);
    VSFlexGrid2.SetCols(SelfMaterialFixedColumns);
    VSFlexGrid2.SetRows(3);
    VSFlexGrid2.SetFixedRows(2);
    VSFlexGrid2.SetFixedCols(0);
    VSFlexGrid2.SetEditable(ui::GridEditable::KeyboardMouse);
    VSFlexGrid3.SetCols(10);
    // One head row and one empty row; ShowTab looks for the material's code in the first cell of
    // that second row.
    VSFlexGrid3.SetRows(2);
    VSFlexGrid3.SetFixedRows(1);
    VSFlexGrid3.SetFixedCols(1);
    // Read-only until a material is shown: routes typed without a code could never be stored.
    VSFlexGrid3.SetEditable(ui::GridEditable::None);
    VSFlexGrid4.SetCols(4);
    VSFlexGrid4.SetRows(2);
    VSFlexGrid4.SetFixedRows(1);
    VSFlexGrid4.SetFixedCols(1);
    VSFlexGrid4.SetEditable(ui::GridEditable::None);
}

void frmcldjjs::ConnectEvents() {
    Load = [this] { Form_Load(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Resize = [this] { Form_Resize(); };
    SSTab1.Click = [this](int previousTab) { SSTab1_Click(previousTab); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    // The event passes the old row and column first; the handlers take only the new position.
    VSFlexGrid1.AfterRowColChange = [this](int, int, int newRow, int newCol) {
        VSFlexGrid1_AfterRowColChange(newRow, newCol);
    };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node); };
    List1.DblClick = [this] { List1_DblClick(); };
    VSFlexGrid2.Click = [this] { VSFlexGrid2_Click(); };
    VSFlexGrid2.AfterRowColChange = [this](int, int, int newRow, int newCol) {
        VSFlexGrid2_AfterRowColChange(newRow, newCol);
    };
    VSFlexGrid2.AfterEdit = [this](int row, int col) { VSFlexGrid2_AfterEdit(row, col); };
    Command3.Click = [this] { Command3_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    List2.DblClick = [this] { List2_DblClick(); };
    VSFlexGrid3.Click = [this] { VSFlexGrid3_Click(); };
    VSFlexGrid3.AfterEdit = [this](int row, int col) { VSFlexGrid3_AfterEdit(row, col); };
    VSFlexGrid3.AfterRowColChange = [this](int, int, int newRow, int newCol) {
        VSFlexGrid3_AfterRowColChange(newRow, newCol);
    };
    Command7.Click = [this] { Command7_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    List3.DblClick = [this] { List3_DblClick(); };
    VSFlexGrid4.Click = [this] { VSFlexGrid4_Click(); };
    VSFlexGrid4.AfterEdit = [this](int row, int col) { VSFlexGrid4_AfterEdit(row, col); };
    VSFlexGrid4.AfterRowColChange = [this](int, int, int newRow, int newCol) {
        VSFlexGrid4_AfterRowColChange(newRow, newCol);
    };
}

// ---- Loading ----

void frmcldjjs::Form_Load() {
    // One trap spans all ten steps, so a step that throws skips those after it and the grids they
    // would have filled stay as Place left them.
    ui::trap(Ui(), kLoadFailed, [&] {
        // 1
        SSTab1.SetTab(0);
        // Called directly, so the right controls show even if setting the tab that is already in
        // front raises no Click.
        ShowTab(0);
        // 2
        LayOutMaterialGrid();
        // 3
        Combo1.SetText("");
        // Reads the rows of the unit-price window's grid, which must therefore be filled before
        // this window loads.
        FillMaterialList();
        // 4
        LoadMaterialRows();
        // 5
        LayOutSelfGrid();
        // 6
        List1.Clear();
        BuildNormTree();
        // 7
        Text1.SetText("");
        const double rate = State().prices.SelfMaterialSiteRate;
        // A rate of zero leaves the box empty instead of showing 0.
        if (rate != 0) Text1.SetText(base::ShortNumber(rate));
        // 8
        LoadSelfRows();
        // The column count is read after the records are loaded, so each pair column that exists
        // by then is centred.
        for (int col = SmFirstPair; col < VSFlexGrid2.Cols(); ++col) VSFlexGrid2.SetColAlignment(col, ui::AlignCenterCenter);
        zczljsz();
        // Runs after zczljsz, so a zero it leaves in these rows is blanked as well. The two head
        // rows, the serial column and the last row are passed over, and only a cell that reads
        // exactly 0 is emptied.
        for (int row = 2; row < VSFlexGrid2.Rows() - 1; ++row) {
            for (int col = 1; col < VSFlexGrid2.Cols(); ++col) {
                if (VSFlexGrid2.Text(row, col) == "0") VSFlexGrid2.SetText(row, col, "");
            }
        }
        // 9
        Bg3csh();
        // 10
        LayOutSourceGrid();
    });
}

void frmcldjjs::LayOutMaterialGrid() {
    ui::Grid& g = VSFlexGrid1;
    for (int col = 0; col < MaterialPriceColumnCount; ++col) {
        g.SetColWidth(col, kMaterialColumns[col].width);
        g.SetText(0, col, kMaterialColumns[col].head0);
        g.SetText(1, col, kMaterialColumns[col].head1);
    }
    g.SetRowHeightMin(250);
    // Row 1 is twice the minimum height, which gives its wrapped heads room for a second line.
    g.SetRowHeight(1, 500);
    g.SetWordWrap(true);
    g.SetCellAlignment({0, 0, 1, MaterialPriceColumnCount - 1}, ui::AlignCenterCenter);
    for (int col : {MpSerial, MpCode, MpUnit}) g.SetColAlignment(col, ui::AlignCenterCenter);
    // Merging stays within the fixed cells; otherwise neighbouring materials with equal units or
    // prices could run together in the body.
    g.SetMergeCells(ui::MergeMode::FixedOnly);
    // These are the columns whose two head texts are the same. The others keep a heading of their
    // own in row 1, under the group text that merges along row 0.
    for (int col : {0, 1, 2, 3, 4, 14, 19, 20}) g.SetMergeCol(col, true);
    g.SetMergeRow(0, true);
    g.SetEditable(ui::GridEditable::KeyboardMouse);
    g.SetColComboList(MpTransportMode, kTransportModes);
}

// Offers the whole-numbered codes from 10 to 399 found in the unit-price grid, without 394 and
// without resources whose unit is money. Each entry starts with the code and a comma, followed by
// the name.
void frmcldjjs::FillMaterialList() {
    const core::ModPubVar& state = State();
    const ui::Grid& prices = unitPrices_.VSFlexGrid1;
    for (int row = 1; row < prices.Rows(); ++row) {
        const double code = base::LenientNumber(prices.Text(row, PriceCode));
        // Written as a negated range so that a value that is not a number is skipped too. The
        // range is tested before the cast, because converting a double that does not fit an int is
        // undefined.
        if (!(code > 9 && code <= 399) || code == 394) continue;
        const int c = static_cast<int>(code);
        // Drops fractional codes: 10.5 becomes 10 in the cast and no longer equals itself, and 9.5
        // passes the range test above but fails here.
        if (code != c) continue;
        if (state.catalogue.ResourceUnit(c) == "元") continue;
        Combo1.AddItem(std::to_string(c) + ",  " + state.catalogue.ResourceName(c));
    }
}

void frmcldjjs::LoadMaterialRows() {
    core::ModPubVar& state = State();
    ui::Grid& g = VSFlexGrid1;
    for (int code = 1; code <= 399; ++code) {
        const std::string& record = state.prices.MaterialPriceRow(code);
        // Empty records are gaps, not the end: materials are stored under their own code, so all
        // 399 places are looked at.
        if (record.empty()) continue;
        const std::vector<std::string> parts = core::MaterialPriceParts(state.split, record);
        // Looks for the first body row without a name and stops at the last row at the latest.
        // With 3 rows the first record goes to row 2 and the grid grows to 4; the next finds row 2
        // named, takes row 3 and leaves 5 rows. An empty row thus remains at the bottom.
        int target = 2;
        while (target < g.Rows() - 1 && !g.Text(target, MpName).empty()) ++target;
        // Part n goes to column n. The parts are indexed without a check, so a record must split
        // into at least MpBudgetPrice + 1 of them.
        for (int col = 0; col < MpBudgetPrice; ++col) g.SetText(target, col, parts[static_cast<std::size_t>(col)]);
        const double price = base::LenientNumber(parts[MpBudgetPrice]);
        // The budget price is formatted separately from the other parts, and a zero price shows as
        // an empty cell.
        g.SetText(target, MpBudgetPrice, price != 0 ? base::SpacedNumber(price) : std::string());
        g.SetRows(g.Rows() + 1);
    }
}

void frmcldjjs::LayOutSelfGrid() {
    ui::Grid& g = VSFlexGrid2;
    for (int col = 0; col < SelfMaterialFixedColumns; ++col) {
        g.SetColWidth(col, kSelfColumns[col].width);
        g.SetText(0, col, kSelfColumns[col].head0);
        g.SetText(1, col, kSelfColumns[col].head1);
    }
    g.SetWordWrap(true);
    g.SetFixedCols(1);
    g.SetCellAlignment({0, 0, 1, SelfMaterialFixedColumns - 1}, ui::AlignCenterCenter);
    for (int col : {SmSerial, SmNormCode, SmWorksQuantity, SmCode, SmUnit}) g.SetColAlignment(col, ui::AlignCenterCenter);
    g.SetMergeCells(ui::MergeMode::FixedOnly);
    // Only columns 0 to 7 repeat their text in both head rows. Columns 8 and 9 read on from one
    // row to the next, and the labour pair needs its two sub-heads; its common heading merges
    // along row 0 instead.
    for (int col = 0; col <= 7; ++col) g.SetMergeCol(col, true);
    g.SetMergeRow(0, true);
}

void frmcldjjs::BuildNormTree() {
    TreeView1.Clear();
    const std::filesystem::path catalogue = app_.ProgramFolder() / base::PathFromUtf8(kNormCatalogueFile);
    std::error_code error;
    // This overload reports through the error code instead of throwing, and a failed query counts
    // as a missing file. The user is warned and the load goes on with an empty tree.
    if (!std::filesystem::exists(catalogue, error)) {
        Ui().Warn(core::normdb::MissingDataFileMessage(catalogue), ui::kTitleProblem);
    } else {
        FillNormCatalogueTree(TreeView1, catalogue, true);
    }
}

// Splits each stored record into the shared buffers and writes it as one grid row: fields 1 to 10
// into the fixed columns, the remaining resource quantities into pair columns found by code.
void frmcldjjs::LoadSelfRows() {
    core::ModPubVar& state = State();
    ui::Grid& g = VSFlexGrid2;
    core::SplitBuffers& split = state.split;
    // Gives a reference into the shared buffer, which the next split overwrites; a field must be
    // used before another record is split.
    auto field = [&](int k) -> const std::string& { return split.SplitFields[static_cast<std::size_t>(k)]; };
    auto number = [&](int k) { return base::ZeroPointNumber(base::LenientNumber(field(k))); };
    for (int i = 1; i <= 400; ++i) {
        const std::string& record = state.prices.SelfMaterialRow(i);
        // Unlike the material prices, these records are stored without gaps, and the first empty
        // one ends the list.
        if (record.empty()) break;
        split.SplitText[1] = record;
        core::SplitFields200(split);
        // Record 1 goes to row 2, below the two head rows.
        const int row = i + 1;
        if (g.Rows() <= row) g.SetRows(row + 1);
        g.SetText(row, SmSerial, number(1));
        g.SetText(row, SmNormCode, number(2));
        g.SetText(row, SmWorksQuantity, number(3));
        g.SetText(row, SmName, field(4));
        g.SetText(row, SmCode, number(5));
        g.SetText(row, SmUnit, field(6));
        // Fields count from 1 and columns from 0, so field 7, the yard price, goes to column 6 and
        // field 10, the other costs, to column 9.
        for (int k = 7; k <= 10; ++k) g.SetText(row, k - 1, number(k));
        // The pairs are read from the buffers just split, so this must come before the next
        // record. Only the quantity of a pair is written here, not its amount.
        for (const auto& [code, quantity] : core::SelfMaterialPairs(split, state.catalogue))
            g.SetText(row, PairColumn(code, true), base::ZeroPointNumber(quantity));
        // Keeps one empty row below the last record: after record 1 in row 2 the grid has 4 rows,
        // after record 2 in row 3 it has 5.
        g.SetRows(g.Rows() + 1);
    }
}

// Puts the route grid back to its heads and one empty row. The heads and widths are set again
// after Clear, so the method does not depend on what the grid held before.
void frmcldjjs::Bg3csh() {
    ui::trapSilently(Ui(), [&] {
        ui::Grid& g = VSFlexGrid3;
        g.Clear();
        g.SetRows(2);
        for (int col = 0; col < 10; ++col) {
            g.SetText(0, col, kTransportColumns[col].head);
            g.SetColWidth(col, kTransportColumns[col].width);
        }
        g.SetRowHeight(0, 400);
        g.SetWordWrap(true);
        g.SetColAlignment(0, ui::AlignCenterCenter);
        g.SetCellAlignment({0, 0, 0, 9}, ui::AlignCenterCenter);
        g.SetColComboList(2, kTransportModes);
    });
}

void frmcldjjs::LayOutSourceGrid() {
    ui::Grid& g = VSFlexGrid4;
    for (int col = 0; col < 4; ++col) {
        g.SetText(0, col, kSourceColumns[col].head);
        g.SetColWidth(col, kSourceColumns[col].width);
    }
    g.SetRowHeight(0, 400);
    g.SetCellAlignment({0, 0, 0, 3}, ui::AlignCenterCenter);
    g.SetColAlignment(0, ui::AlignCenterCenter);
}

// ---- Tabs, size and keys ----

bool frmcldjjs::OnTab(const char* caption) const { return SSTab1.TabCaption(SSTab1.Tab()) == caption; }

// Shows the controls of one tab and hides those of the others. The tab is recognised by its
// caption, so a caption changed away from kTabCaptions would match no case and leave all the
// controls switched here hidden. Command2 is not among them and keeps its state on every tab.
void frmcldjjs::ShowTab(int tab) {
    for (ui::CommandButton* button : {&Command3, &Command5, &Command6, &Command8, &Command7, &Command9, &Command10,
                                      &Command11})
        button->SetVisible(false);
    const std::string& caption = SSTab1.TabCaption(tab);
    const bool prices = caption == kTabCaptions[0], self = caption == kTabCaptions[1];
    const bool transport = caption == kTabCaptions[2], source = caption == kTabCaptions[3];
    VSFlexGrid1.SetVisible(prices);
    VSFlexGrid2.SetVisible(self);
    TreeView1.SetVisible(self);
    List1.SetVisible(self);
    VSFlexGrid3.SetVisible(transport);
    VSFlexGrid4.SetVisible(source);
    // The price sheet and the self-gathered tab share the material list, the site fee box and the
    // delete and adopt buttons.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&Combo1, &Label1, &Text1, &Command1, &Command4})
        control->SetVisible(prices || self);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&Command3, &Command6, &Command5, &Command8})
        control->SetVisible(transport);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&Command7, &Command9, &Command10, &Command11})
        control->SetVisible(source);
    // A material is shown when the first cell below the head holds a number other than zero; the
    // row count is tested first so that a grid with only its head is not read past its end.
    auto codeShown = [](const ui::Grid& grid) {
        return grid.Rows() > 1 && base::LenientNumber(grid.Text(1, 0)) != 0;
    };
    if (transport) Label2.SetCaption(codeShown(VSFlexGrid3) ? kWeightsAddUp : kChooseMaterial);
    if (source) Label3.SetCaption(codeShown(VSFlexGrid4) ? kWeightsAddUp : kChooseMaterial);
}

// The event passes the previous tab, which is not needed: the tab now in front is read from the
// control.
void frmcldjjs::SSTab1_Click(int) {
    ui::trapSilently(Ui(), [&] { ShowTab(SSTab1.Tab()); });
}

void frmcldjjs::Form_Resize() {
    ui::trapSilently(Ui(), [&] {
        // The margins below count the outer size of the desktop this window was laid out on: the
        // client area with a sizable frame's 120 × 465 twips round it.
        const ui::Twips w = ScaleWidth() + 120, h = ScaleHeight() + 465;
        // Each guard skips a size or place that would not be positive, and the control then keeps
        // its last one. For a client area of 8130 × 5955, w is 8250 and h is 6420: Command2 goes
        // to 6960 and the tab box becomes 8055 wide and 5480 high.
        if (w - 1290 > 0) Command2.SetLeft(w - 1290);
        if (h - 940 > 0) SSTab1.SetHeight(h - 940);
        if (w - 195 > 0) SSTab1.SetWidth(w - 195);
        // Read back from the control instead of computed, since a guard above may have kept the
        // old size. Everything below is laid out from these two, so the tab box must be sized
        // first.
        const ui::Twips tw = SSTab1.Width(), th = SSTab1.Height();
        if (tw - 240 > 0) VSFlexGrid1.SetWidth(tw - 240);
        if (th - 600 > 0) VSFlexGrid1.SetHeight(th - 600);
        VSFlexGrid2.SetWidth(VSFlexGrid1.Width());
        VSFlexGrid2.SetHeight(th / 2);
        // The lower half starts 60 below the grid. With th at 5480 the grid is 2740 high from 480,
        // the list starts at 3280 and is 2160 high, which leaves 40 below it.
        List1.SetTop(VSFlexGrid2.Top() + VSFlexGrid2.Height() + 60);
        if (th - List1.Top() - 40 > 0) List1.SetHeight(th - List1.Top() - 40);
        TreeView1.SetTop(List1.Top());
        TreeView1.SetHeight(List1.Height());
        TreeView1.SetWidth(tw / 2);
        List1.SetLeft(TreeView1.Width() + 160);
        if (tw - List1.Left() - 40 > 0) List1.SetWidth(tw - List1.Left() - 40);
        VSFlexGrid3.SetWidth(VSFlexGrid2.Width());
        VSFlexGrid3.SetHeight(VSFlexGrid2.Height());
        List2.SetTop(List1.Top());
        if (tw > 1320) List2.SetWidth(tw - 1320);
        List2.SetHeight(List1.Height());
        Command3.SetTop(List2.Top());
        // 375 is the height of a button, so the two buttons of a group touch; the step of 960 to
        // the next group leaves the gap for the hint.
        Command6.SetTop(Command3.Top() + 375);
        Command5.SetTop(Command6.Top() + 960);
        Command8.SetTop(Command5.Top() + 375);
        if (tw - 1095 > 0) Command3.SetLeft(tw - 1095);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Command6, &Command5, &Command8})
            c->SetLeft(Command3.Left());
        // The hint starts 45 below the end of Command6 and is 525 high, so it ends at 945 and
        // stays 15 clear of Command5 at 960.
        Label2.SetTop(Command6.Top() + 420);
        Label2.SetLeft(Command3.Left());
        VSFlexGrid4.SetWidth(VSFlexGrid1.Width());
        VSFlexGrid4.SetHeight(VSFlexGrid3.Height());
        List3.Move(List3.Left(), List2.Top(), List2.Width(), List2.Height());
        // The source-price tab copies the places of the transport tab, control by control. This
        // must follow the placing of the transport buttons and Label2, or the copies would lag one
        // resize behind.
        const std::pair<ui::Control*, ui::Control*> twins[] = {
            {&Command7, &Command3}, {&Command9, &Command6}, {&Command10, &Command5}, {&Command11, &Command8},
            {&Label3, &Label2}};
        for (const auto& [control, model] : twins) {
            control->SetTop(model->Top());
            control->SetLeft(model->Left());
        }
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command4, &Command2}) c->SetTop(th + 105);
        Combo1.SetTop(Command1.Top() + 40);
        Label1.SetTop(Combo1.Top() + 60);
        Text1.SetTop(Combo1.Top() + 20);
    });
}

void frmcldjjs::Form_KeyDown(int& keyCode, int) {
    if (keyCode != ui::key::Escape) return;
    // Zeroed through the reference before the window unloads, so the key does not go on as Escape.
    // SetKeyPreview in Place is what lets the form see it ahead of the focused control.
    keyCode = 0;
    UnloadForm();
}

// Drops both commas, the two bar signs and line breaks wherever they stand in a text, then trims
// it: "12,5" becomes "125", and a text of nothing but such signs becomes empty.
std::string CleanedCellText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool dropped = false;
        for (std::string_view cut : {std::string_view(","), std::string_view("，"), std::string_view("┊"),
                                     std::string_view("|"), std::string_view("\r"), std::string_view("\n")}) {
            // The full-width comma and the dotted bar take several bytes, so whole sequences are
            // compared. Near the end substr gives a shorter piece, which simply does not match,
            // and i stays below the size, so it does not throw.
            if (text.substr(i, cut.size()) == cut) {
                i += cut.size();
                dropped = true;
                break;
            }
        }
        // Other text is copied byte by byte, which keeps multi-byte characters whole because their
        // bytes follow one another unchanged.
        if (!dropped) out.push_back(text[i++]);
    }
    // Trimming comes last, so that blanks laid bare by a dropped sign go too: "a ,"  first becomes
    // "a " and then "a".
    return base::text::Trim(out);
}

}  // namespace prices
