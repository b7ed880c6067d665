/*
 * Builds the unit-price window and keeps its layout in step with loading, tab changes and
 * resizing. The constructor places every control and then binds the events; Place disables all
 * buttons of its table and ConnectEvents enables those it gives a handler. Each loading copies the
 * three factors from the shared project prices into their boxes, lays out the emptied grids and
 * only then lets Subgljsx fill them. Tab changes decide which controls are visible, and resizing
 * derives all positions from the size of the tab control. Most handlers run inside a trap, so a
 * failure ends that one event.
 */
#include "prices/frmysdj.h"

#include <initializer_list>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "prices/price_cells.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace prices {

namespace {

constexpr char kLoadFailed[] = "在加载预算单价窗体时出错\r\n请稍后再试";

// The area beside and below the cells of all three grids.
constexpr ui::Colour kGridBackground = ui::Rgb(224, 224, 224);
constexpr ui::Twips kMinRowHeight = 250;
constexpr ui::Twips kHeadRowHeight = 300;

// One entry per grid column, and the index in the table is the column number. The order of a table
// must therefore follow the column enumeration that the other methods use to address cells.
struct ColumnLayout {
    const char* head;
    ui::Twips width;
    ui::Alignment alignment;
};

// An entry too many does not compile, but an entry too few leaves a null head and a width of 0 at
// the end. The widths add up to 6260 and fit the 6615 twips that Place gives the grid.
constexpr ColumnLayout kPriceColumns[PriceGridColumnCount] = {
    {"序号", 500, ui::AlignCenterCenter},       {"人工材料名称", 1700, ui::AlignLeftCenter},
    {"代号", 500, ui::AlignCenterCenter},       {"单位", 700, ui::AlignCenterCenter},
    {"基价(元)", 900, ui::AlignRightCenter},    {"预算价(元)", 960, ui::AlignRightCenter},
    {"参与", 500, ui::AlignCenterCenter},       {"主材", 500, ui::AlignCenterCenter},
};

// Also 6260 twips in all: the name column is 500 wider than in the price grid and takes the room
// of that grid's eighth column.
constexpr ColumnLayout kSourceColumns[SourceGridColumnCount] = {
    {"序号", 500, ui::AlignCenterCenter},       {"人工材料名称", 2200, ui::AlignLeftCenter},
    {"代号", 500, ui::AlignCenterCenter},       {"单位", 700, ui::AlignCenterCenter},
    {"基价(元)", 900, ui::AlignRightCenter},    {"预算价(元)", 960, ui::AlignRightCenter},
    {"采用", 500, ui::AlignCenterCenter},
};

// Columns 0 to 6 of the machine grid: one head over both head rows.
constexpr ColumnLayout kMachineLeadColumns[7] = {
    {"序号", 500, ui::AlignCenterCenter},     {"机械规格名称", 2500, ui::AlignLeftCenter},
    {"代号", 500, ui::AlignCenterCenter},     {"单位", 600, ui::AlignCenterCenter},
    {"基价", 800, ui::AlignRightCenter},      {"预算价", 800, ui::AlignRightCenter},
    {"养路费及车船使用税", 1000, ui::AlignRightCenter},
};
// Used for every machine column that is neither a lead column nor the variable total, so the two
// fixed-cost columns have this width as well as the quantity and amount pairs.
constexpr ui::Twips kMachinePairWidth = 600;
constexpr ui::Twips kMachineTotalWidth = 1200;  // wide enough for its head over two lines

// What every grid of the window shares.
void CommonLooks(ui::Grid& grid) {
    grid.SetGridLines(ui::GridLineStyle::Flat);
    grid.SetAllowUserResizing(ui::UserResizing::Both);
    grid.SetBackColorBkg(kGridBackground);
    grid.SetEditable(ui::GridEditable::None);
}

// A grid of one head row laid out from its column table.
template <std::size_t N>
void LayOutSimpleGrid(ui::Grid& grid, const ColumnLayout (&columns)[N]) {
    // N comes from the table, so exactly its columns are written. The grid must have them
    // beforehand: LayOutGrids sets the column count of grid 1 just before the call, Place that of
    // grid 3.
    for (int col = 0; col < static_cast<int>(N); ++col) {
        grid.SetColWidth(col, columns[col].width);
        grid.SetColAlignment(col, columns[col].alignment);
        grid.SetText(0, col, columns[col].head);
    }
    grid.SetRowHeightMin(kMinRowHeight);
    grid.SetRowHeight(0, kHeadRowHeight);
    // The range covers row 0 from column 0 to N - 1. Only the head is centred, so price columns
    // keep their right alignment and names their left alignment below it.
    grid.SetCellAlignment({0, 0, 0, static_cast<int>(N) - 1}, ui::AlignCenterCenter);
}

}  // namespace

// Place has to come first: it disables the buttons that ConnectEvents then enables, and in the
// reverse order they would all stay disabled. The window keeps only a reference to app, which must
// outlive it.
frmysdj::frmysdj(core::QfroadApp& app) : ui::Form("frmysdj"), app_(app) {
    Place();
    ConnectEvents();
}

// The state is fetched anew on each call and handed out by reference, so what a handler writes
// through it reaches the shared project data directly.
core::ModPubVar& frmysdj::State() const { return app_.State(); }
ui::UiServices& frmysdj::Ui() const { return app_.Ui(); }

// Runs once, at construction, with all positions in twips. Some controls of the bottom row share
// one place, such as Command12 and Command4 at 5760, 5600; Form_Load and ShowTabControls see to it
// that one of the two is visible at most.
void frmysdj::Place() {
    menujxtb.SetVisible(false);  // a pop-up menu: the window has no menu bar
    SetCaption("预算单价");
    // 7965 × 5970 is the inside of the window, as the controls are placed: taken as the outer size,
    // the bottom row would stand below the window's edge and the resize would cut the tab control
    // short of the buttons on its right.
    Move(0, 0, 7965, 5970);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetMinButton(false);
    // The window gets key presses ahead of the focused control. Form_KeyDown depends on this to
    // answer Return and Escape while the focus is in a box or a grid.
    SetKeyPreview(true);

    SSTab1.Move(0, 0, 7935, 5415);
    SSTab1.SetTabs(3);
    SSTab1.SetTabsPerRow(3);
    SSTab1.SetTabCaption(0, "人工材料");
    SSTab1.SetTabCaption(1, "机械台班");
    SSTab1.SetTabCaption(2, "单价文件");

    VSFlexGrid1.Move(120, 480, 6615, 4815);
    VSFlexGrid1.SetToolTipText("打勾参与预算价乘系数");
    VSFlexGrid1.SetCols(PriceGridColumnCount);
    Check3.Move(6760, 720, 1095, 255);
    Check3.SetCaption("输后预算");
    Check3.SetToolTipText("点击同基价,已输入预算价不与基价相同");
    // The two labour prices stand higher than designed: each label takes the two lines its caption
    // needs in the Chinese font (540, not 375), and "单价计算" gets its own place above "自采材料".
    Label3.Move(6765, 1245, 1095, 540);
    Label3.SetCaption("工程船舶人工(元/工日)");
    Label3.SetWordWrap(true);
    Text3.Move(6840, 1785, 975, 270);
    Text3.SetAlignment(ui::TextAlign::Center);
    // This hint and the 35 of Text4 are the rates that Command5_Click writes into the two boxes,
    // so a changed standard rate has to be changed in both places.
    Text3.SetToolTipText("20.05");
    Label4.Move(6765, 2085, 1095, 540);
    Label4.SetCaption("潜水设备人工(元/工日)");
    Label4.SetWordWrap(true);
    Text4.Move(6840, 2625, 975, 270);
    Text4.SetAlignment(ui::TextAlign::Center);
    Text4.SetToolTipText("35");
    // The button is held by reference, so the loop below works on the window's own controls. The
    // tip may be empty but not null, because its first character is read.
    struct Button {
        ui::CommandButton& button;
        ui::Twips left, top, width, height;
        const char* caption;
        const char* tip;
    };
    // Command7, Command8 and Command15 have the same places as Command11, Command14 and Command13,
    // at 3960, 4440 and 4920. They do not collide because the first three stand on page 2 and the
    // others on page 0.
    const Button buttons[] = {
        {Command9, 6840, 3000, 975, 375, "单价计算", "材料预算单价计算"},
        {Command10, 6840, 3480, 975, 375, "自采材料", "自采材料料场价格计算"},
        {Command11, 6840, 3960, 975, 375, "计算台班", "计算机械台班费"},
        {Command14, 6840, 4440, 975, 375, "养路车船", "设置养路费及车船使用税"},
        {Command13, 6840, 4920, 975, 375, "保存单价", "保存为独立的单价文件"},
        {Command7, 6840, 3960, 975, 375, "打开", "打开其他文件的单价"},
        {Command8, 6840, 4440, 975, 375, "采用", "采用本单价"},
        {Command15, 6840, 4920, 975, 375, "保存", "保存修改后的单价文件"},
        {Command6, 0, 5520, 375, 375, "？", ""},
        {Command1, 480, 5520, 855, 375, "用到项", "本项目用到的工料机"},
        {Command2, 1320, 5520, 855, 375, "所有项", "所有的工料机"},
        {Command5, 2160, 5520, 855, 375, "同基价", "工料机预算价与基价相同"},
        {Command12, 5760, 5600, 615, 300, "调整", "材料预算价乘系数"},
        {Command4, 5760, 5600, 615, 300, "调整", "将不变费用乘系数"},
        {Command3, 6840, 5520, 975, 375, "确定", ""},
    };
    for (const Button& b : buttons) {
        b.button.Move(b.left, b.top, b.width, b.height);
        b.button.SetCaption(b.caption);
        if (*b.tip != '\0') b.button.SetToolTipText(b.tip);
        // The linked windows and the price files are not built yet: their buttons stay disabled;
        // ConnectEvents enables the buttons it binds.
        b.button.SetEnabled(false);
    }
    Command7.SetPicture(":open-folder");
    Command7.SetGraphical(true);

    VSFlexGrid2.Move(120, 480, 7575, 4815);
    VSFlexGrid2.SetCols(MachineGridColumnCount);
    // The rows are created before the head rows among them are fixed, so the fixed count has rows
    // to apply to.
    VSFlexGrid2.SetRows(6);
    VSFlexGrid2.SetFixedRows(kMachineHeadRows);

    VSFlexGrid3.Move(120, 480, 6615, 4815);
    VSFlexGrid3.SetCols(SourceGridColumnCount);
    VSFlexGrid3.SetRows(11);
    Check1.Move(6840, 3240, 855, 255);
    Check1.SetCaption("材料价");
    Check1.SetToolTipText("选定后打开即覆盖材料单价");
    Check2.Move(6840, 3600, 975, 255);
    Check2.SetCaption("自采价");
    Check2.SetToolTipText("选定后即覆盖自采材料单价");

    Label2.Move(3480, 5640, 1455, 255);
    Label2.SetCaption("材料预算价乘系数");
    Text2.Move(4920, 5600, 855, 270);
    Text2.SetAlignment(ui::TextAlign::Center);
    Label1.Move(3480, 5640, 1575, 255);
    Label1.SetCaption("不变费用调整系数");
    Text1.Move(4920, 5600, 855, 270);
    Text1.SetAlignment(ui::TextAlign::Center);
    Text1.SetToolTipText("一般本系数为：1");

    for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) CommonLooks(*grid);
}

// Every lambda captures this, so the window must stay at one address as long as its controls can
// raise events. Since the controls are members, they do not outlive it.
void frmysdj::ConnectEvents() {
    Load = [this] { Form_Load(); };
    // The key code is passed on by reference, so that Form_KeyDown can set it to 0 and use the key
    // up.
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Resize = [this] { Form_Resize(); };
    SSTab1.Click = [this](int previousTab) { SSTab1_Click(previousTab); };

    // The new cell and the flag are dropped here. The handler learns only which cell is being left
    // and cannot refuse the move through its arguments.
    VSFlexGrid1.BeforeRowColChange = [this](int oldRow, int oldCol, int, int, bool&) {
        VSFlexGrid1_BeforeRowColChange(oldRow, oldCol);
    };
    VSFlexGrid1.AfterRowColChange = [this](int, int, int newRow, int newCol) {
        VSFlexGrid1_AfterRowColChange(newRow, newCol);
    };
    VSFlexGrid1.KeyPress = [this](int& keyAscii) { VSFlexGrid1_KeyPress(keyAscii); };
    VSFlexGrid1.StartEdit = [this](int row, int col, bool& cancel) { VSFlexGrid1_StartEdit(row, col, cancel); };
    VSFlexGrid1.KeyDownEdit = [this](int row, int col, int& keyCode, int shift) {
        VSFlexGrid1_KeyDownEdit(row, col, keyCode, shift);
    };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid1.DblClick = [this] { VSFlexGrid1_DblClick(); };

    // Pairs a button with a member function, so that one loop can bind all handlers that take no
    // arguments and trap their own failures.
    struct Bound {
        ui::CommandButton& button;
        void (frmysdj::*handler)();
    };
    for (const Bound& b : {Bound{Command3, &frmysdj::Command3_Click}, Bound{Command5, &frmysdj::Command5_Click},
                           Bound{Command12, &frmysdj::Command12_Click}, Bound{Command4, &frmysdj::Command4_Click},
                           Bound{Command11, &frmysdj::Command11_Click}, Bound{Command1, &frmysdj::Command1_Click},
                           Bound{Command2, &frmysdj::Command2_Click}, Bound{Command13, &frmysdj::Command13_Click},
                           Bound{Command7, &frmysdj::Command7_Click}, Bound{Command8, &frmysdj::Command8_Click},
                           Bound{Command6, &frmysdj::Command6_Click}, Bound{Command14, &frmysdj::Command14_Click}}) {
        // The handler pointer is copied into the lambda. The entry b belongs to a temporary list
        // that is gone after the loop, so capturing b by reference would leave a dangling
        // reference at the first click.
        b.button.Click = [this, handler = b.handler] { (this->*handler)(); };
        b.button.SetEnabled(true);
    }

    // "单价计算": the material unit price window, through the command table; a failure while it is
    // shown ends the click without a message.
    Command9.Click = [this] { ui::trapSilently(Ui(), [&] { app_.Commands().Run(core::Command::frmcldjjs); }); };
    Command9.SetEnabled(true);
    // "自采材料": the self-collected material price table, likewise.
    Command10.Click = [this] { ui::trapSilently(Ui(), [&] { app_.Commands().Run(core::Command::frmzczl); }); };
    Command10.SetEnabled(true);

    // "保存" waits for the first opening (Form_Load and Command7_Click).
    Command15.Click = [this] { Command15_Click(); };

    VSFlexGrid2.BeforeRowColChange = [this](int oldRow, int oldCol, int, int, bool&) {
        VSFlexGrid2_BeforeRowColChange(oldRow, oldCol);
    };
    VSFlexGrid2.AfterRowColChange = [this](int, int, int newRow, int newCol) {
        VSFlexGrid2_AfterRowColChange(newRow, newCol);
    };
    VSFlexGrid2.AfterEdit = [this](int row, int col) { VSFlexGrid2_AfterEdit(row, col); };
    VSFlexGrid2.DblClick = [this] { VSFlexGrid2_DblClick(); };
    VSFlexGrid2.MouseUp = [this](int button, int shift, double x, double y) { VSFlexGrid2_MouseUp(button, shift, x, y); };
    menufcjxtb.Click = [this] { menufcjxtb_Click(); };
    menujxtbzc.Click = [this] { menujxtbzc_Click(); };
    menuhyjxtb.Click = [this] { menuhyjxtb_Click(); };

    VSFlexGrid3.BeforeRowColChange = [this](int oldRow, int oldCol, int, int, bool&) {
        VSFlexGrid3_BeforeRowColChange(oldRow, oldCol);
    };
    VSFlexGrid3.AfterRowColChange = [this](int, int, int newRow, int newCol) {
        VSFlexGrid3_AfterRowColChange(newRow, newCol);
    };
    VSFlexGrid3.Click = [this] { VSFlexGrid3_Click(); };
    VSFlexGrid3.KeyPress = [this](int& keyAscii) { VSFlexGrid3_KeyPress(keyAscii); };
    VSFlexGrid3.AfterEdit = [this](int row, int col) { VSFlexGrid3_AfterEdit(row, col); };
}

// The same window object is loaded repeatedly, so everything an earlier showing may have changed
// is set again: boxes, visibility, tab, ticks and grids. LayOutGrids must stay ahead of Subgljsx,
// or the heads and widths would be reset over the filled rows.
void frmysdj::Form_Load() {
    ui::trap(Ui(), kLoadFailed, [&] {
        const core::ProjectPrices& prices = State().prices;
        // 1
        Text1.SetText(base::ShortNumber(prices.FixedCostFactor));
        // The rates are stored in single precision. Widened to double as it is, 20.05 would read
        // about 20.0499992, so the value is turned back into its decimal form before it becomes
        // text.
        Text3.SetText(base::ShortNumber(base::SingleAsDecimal(prices.ShipLabourRate)));
        Text4.SetText(base::ShortNumber(base::SingleAsDecimal(prices.DiverLabourRate)));
        // 2
        Label1.SetVisible(false);
        Text1.SetVisible(false);
        Command4.SetVisible(false);
        Text2.SetVisible(true);
        Command12.SetVisible(true);
        Label2.SetVisible(true);
        // The coefficient starts empty each time because it is not kept in the project:
        // Command12_Click multiplies with it once and stores only the resulting prices.
        Text2.SetText("");
        // 3
        SSTab1.SetTab(0);
        // 4
        for (ui::Control* control : std::initializer_list<ui::Control*>{&Command7, &Command8, &Command15, &Check1, &Check2})
            control->SetVisible(false);
        // With the tick set at every loading, Command5_Click keeps non-zero budget prices unless
        // the user first takes the tick away.
        Check3.SetValue(ui::CheckBox::Checked);
        // 5 to 7
        LayOutGrids();
        // 8
        Command15.SetEnabled(false);
        // 9
        Subgljsx();
    });
}

void frmysdj::LayOutGrids() {
    ui::Grid& g1 = VSFlexGrid1;
    g1.Clear();
    // One head row and four empty rows, the same count Command1_Click returns to before it lists
    // again.
    g1.SetRows(5);
    g1.SetCols(PriceGridColumnCount);
    LayOutSimpleGrid(g1, kPriceColumns);

    ui::Grid& g2 = VSFlexGrid2;
    g2.Clear();
    g2.SetRows(6);
    g2.SetWordWrap(true);
    for (int col = 0; col < MachineGridColumnCount; ++col) {
        // The lead table has only seven entries, so it is indexed for columns 0 to 6 alone. Column
        // 4 thus gets 800 from the table, column 7 gets 600 and column 25 gets 1200.
        const bool lead = col < static_cast<int>(std::size(kMachineLeadColumns));
        g2.SetColAlignment(col, lead ? kMachineLeadColumns[col].alignment : ui::AlignRightCenter);
        g2.SetColWidth(col, lead ? kMachineLeadColumns[col].width
                                 : col == MachineVariableTotal ? kMachineTotalWidth : kMachinePairWidth);
    }
    g2.SetCellAlignment({0, 1, kMachineHeadRows - 1, MachineGridColumnCount - 1}, ui::AlignCenterCenter);
    g2.SetRowHeightMin(kMinRowHeight);
    // Both head rows get the same text because merging goes by equal text; a difference in one of
    // them would split the head into two cells.
    for (int col = 0; col < static_cast<int>(std::size(kMachineLeadColumns)); ++col) {
        g2.SetText(0, col, kMachineLeadColumns[col].head);
        g2.SetText(1, col, kMachineLeadColumns[col].head);
    }
    g2.SetText(0, MachineFixedCost, "不变费用(元)");
    g2.SetText(0, MachineFixedAdjusted, "不变费用(元)");
    g2.SetText(1, MachineFixedCost, "定额");
    g2.SetText(1, MachineFixedAdjusted, "调整值");
    for (const MachineResourceColumn& pair : kMachineResourceColumns) {
        g2.SetText(1, pair.quantityCol, "定额");
        g2.SetText(1, pair.amountCol, "金额");
    }
    g2.SetText(0, MachineVariableTotal, "可变费用合计(元)");
    g2.SetText(1, MachineVariableTotal, "可变费用合计(元)");
    // Equal heads join: down both head rows in columns 0 to 6 and 25, along the first head row
    // (不变费用(元) and each pair's resource head). Data cells never merge.
    g2.SetMergeCells(ui::MergeMode::FixedOnly);
    g2.SetMergeRow(0, true);
    // Each column gets an explicit true or false. Column 7 must be false, since its two head rows
    // carry different texts and its upper one joins sideways with column 8.
    for (int col = 0; col < MachineGridColumnCount; ++col)
        g2.SetMergeCol(col, col <= MachineTax || col == MachineVariableTotal);

    // No row or column count is set for this grid here; Place gave it 11 rows and its columns.
    ui::Grid& g3 = VSFlexGrid3;
    g3.Clear();
    LayOutSimpleGrid(g3, kSourceColumns);
}

// Every group is both shown and hidden here, so the result depends on the tab number alone and not
// on the tab left before. On tab 2 both coefficient groups of the bottom row are hidden.
void frmysdj::ShowTabControls(int tab) {
    auto show = [](std::initializer_list<ui::Control*> controls, bool visible) {
        for (ui::Control* control : controls) control->SetVisible(visible);
    };
    show({&Label2, &Text2, &Command12}, tab == 0);
    show({&Label1, &Text1, &Command4}, tab == 1);
    show({&Label3, &Text3, &Label4, &Text4}, tab == 0);
    show({&Command9, &Command10, &Command11, &Command14, &Command13}, tab == 0);
    show({&Check3}, tab == 0);
    show({&Command7, &Command8, &Command15, &Check1, &Check2}, tab == 2);
}

void frmysdj::SSTab1_Click(int /*previousTab*/) {
    ui::trapSilently(Ui(), [&] { ShowTabControls(SSTab1.Tab()); });
}

// The order matters: the grids take their size from the tab control, Command7 stands beside grid
// 3, and the other side buttons follow Command7. The guards keep a very small window from
// producing zero or negative sizes; the last good size then stays.
void frmysdj::Form_Resize() {
    ui::trapSilently(Ui(), [&] {
        // The margins below count the outer size of the desktop this window was laid out on: the
        // client area with a sizable frame's 120 × 465 twips round it.
        const ui::Twips h = ScaleHeight() + 465, w = ScaleWidth() + 120;
        // 1, 2
        if (h > 1000) SSTab1.SetHeight(h - 1000);
        // With an inside height of 5970, h is 6435, the tab control becomes 5435 high and each
        // grid 4875.
        if (SSTab1.Height() > 560) {
            VSFlexGrid1.SetHeight(SSTab1.Height() - 560);
            VSFlexGrid2.SetHeight(VSFlexGrid1.Height());
            VSFlexGrid3.SetHeight(VSFlexGrid1.Height());
        }
        // 3 to 5
        if (w > 200) SSTab1.SetWidth(w - 200);
        if (SSTab1.Width() > 200) VSFlexGrid2.SetWidth(SSTab1.Width() - 200);
        // With an inside width of 7965, w is 8085 and the tab control 7885 wide; less the button's
        // 975 and 280 for the gaps, 6630 remain for grids 1 and 3.
        const ui::Twips sourceWidth = SSTab1.Width() - Command8.Width() - 280;
        if (sourceWidth > 0) {
            VSFlexGrid3.SetWidth(sourceWidth);
            VSFlexGrid1.SetWidth(sourceWidth);
        }
        // 6
        const ui::Twips bottom = SSTab1.Height() + SSTab1.Top() + 100;
        // In the same example the bottom row lands at 5435 + 0 + 100 = 5535.
        for (ui::Control* button : std::initializer_list<ui::Control*>{&Command1, &Command2, &Command3, &Command5, &Command6})
            button->SetTop(bottom);
        // 7
        Command7.SetLeft(VSFlexGrid3.Width() + 200);
        // Command13 and Command14 must be moved before step 9, which takes the left edges of
        // Check1 and Check2 from them.
        for (ui::Control* button : std::initializer_list<ui::Control*>{&Command8, &Command15, &Command9, &Command10,
                                                                       &Command11, &Command13, &Command14})
            button->SetLeft(Command7.Left());
        // 8
        Label1.SetTop(Command1.Top() + 120);
        // The offsets centre controls of different heights on the buttons: with the row at 5535
        // the boxes stand at 5615 and the labels at 5655.
        Text1.SetTop(Command1.Top() + 80);
        Command4.SetTop(Text1.Top());
        Label2.SetTop(Label1.Top());
        Text2.SetTop(Text1.Top());
        Command12.SetTop(Command4.Top());
        // 9
        if (Command7.Left() - 65 > 0) {
            // The labels start 65 to the left of the buttons because they are wider, 1095 against
            // 975. If that would put them at or beyond the window's left edge, the whole group
            // stays where it is.
            Label3.SetLeft(Command7.Left() - 65);
            Label4.SetLeft(Label3.Left());
            Text3.SetLeft(Command7.Left() + 10);
            Text4.SetLeft(Command7.Left() + 10);
            Check3.SetLeft(Label3.Left() + 5);
            Check1.SetLeft(Command13.Left());
            Check2.SetLeft(Command14.Left());
        }
    });
}

// Return acts as a click on "确定" and Escape closes the window without confirming. Escape does not
// undo prices already written to the project, such as those of Command5_Click and Command12_Click.
void frmysdj::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == ui::key::Return) {
        // If the button cannot be clicked, the key code is left alone and the key goes on to the
        // focused control.
        if (Command3.Enabled() && Command3.Visible()) {
            keyCode = 0;
            Command3.UserClicked();
        }
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        UnloadForm();
    }
}

}  // namespace prices
