/*
 * Lays out the window, wires its events and joins it to the main window for as long as it is
 * loaded. Form_Load shows the calculation log, resets the three grids, sets DialogPickFlags(0) and
 * lends VSFlexGrid3 to the main window through the pointer DataInfoResources; Form_Unload takes
 * both back. A click in the statistics list goes the other way and moves the selection of the main
 * sheet. BindDataInformation creates the window at the first call and keeps it for later ones, so
 * Form_Load has to bring an old object back to its starting state.
 */
#include "project/frmcdjsxx.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "project/data_statistics.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

using core::QfroadApp;

namespace {

// Stands in DialogPickFlags(0) from the end of Form_Load until closing writes 0, so code outside
// the window can tell whether it is loaded.
constexpr int kLoadedFlag = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// One grid's layout as SetUp reads it: heads and widths up to cols, aligned up to alignedCount.
// The counts must match the entries and stay within the arrays of 7 and 5. Column order must agree
// with the Stat and List column constants by which the handlers address the cells.
struct GridDesign {
    int cols;
    const char* heads[7];
    ui::Twips widths[7];
    // Column alignments; the others keep the grid's default.
    struct Aligned {
        int col;
        ui::Alignment alignment;
    } aligned[5];
    int alignedCount;
};

// The last two columns have width 0: they carry data for the code and are not seen by the user.
// RunProportion and RunMixing later replace the heading at StatValue by 金额 or 数量.
const GridDesign kStatisticsDesign{7,
                                   {"章节", "项目节名称", "单位", "数量", "比例", "", "标示"},
                                   {760, 1600, 450, 800, 600, 0, 0},
                                   {{0, ui::AlignCenterCenter}, {2, ui::AlignCenterCenter}, {3, ui::AlignLeftCenter},
                                    {4, ui::AlignCenterCenter}},
                                   4};
// The 数据 and 标示 columns have width 0 and stay out of sight. VSFlexGrid2_Click takes the row id and
// the norm record from this list, so a column dropped here must also be dropped there.
const GridDesign kNormListDesign{7,
                                 {"定额号", "定额名称", "数量", "单位", "章号", "数据", "标示"},
                                 {760, 1600, 600, 450, 800, 0, 0},
                                 {{0, ui::AlignCenterCenter}, {2, ui::AlignCenterCenter}, {3, ui::AlignCenterCenter},
                                  {4, ui::AlignLeftCenter}},
                                 4};
// With cols at 6 the seventh head is a null pointer and the seventh width is 0; SetUp stops before
// them.
const GridDesign kResourceDesign{6,
                                 {"代号", "工料机名称", "单位", "基价", "数量", "预算价"},
                                 {600, 1100, 500, 650, 860, 700},
                                 {{0, ui::AlignCenterCenter}, {2, ui::AlignCenterCenter}, {3, ui::AlignRightCenter},
                                  {4, ui::AlignRightCenter}, {5, ui::AlignRightCenter}},
                                 5};

// Brings a grid to its empty state: one heading row and nine blank rows, 10 in all. Running it
// again on a used grid drops the old contents.
void SetUp(ui::Grid& grid, const GridDesign& design) {
    ui::GridBatch batch(grid);
    grid.SetCols(design.cols);
    // Going down to one row first discards the old data rows, so the nine added next start blank.
    grid.SetRows(1);
    grid.SetRows(10);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRowHeightMin(280);
    grid.SetEditable(ui::GridEditable::KeyboardMouse);
    // The headings are written after Clear, which would otherwise wipe them.
    grid.Clear();
    for (int c = 0; c < design.cols; ++c) {
        grid.SetText(0, c, design.heads[c]);
        grid.SetColWidth(c, design.widths[c]);
        grid.SetCellAlignment(ui::CellRange(0, c), ui::AlignCenterCenter);
    }
    for (int i = 0; i < design.alignedCount; ++i) grid.SetColAlignment(design.aligned[i].col, design.aligned[i].alignment);
}

}  // namespace

frmcdjsxx::frmcdjsxx(QfroadApp& app) : ui::Form("frmcdjsxx"), app_(app) {
    SetCaption(std::string(kDataInfoCaption));
    SetBorder(ui::BorderStyle::SizableToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    // The form must see keys before the control with the focus does, or Form_KeyPress would miss
    // Enter and Escape while a grid or Text1 is active.
    SetKeyPreview(true);
    // A starting size only; Place sets the real position and size when the form loads.
    Move(0, 0, 5895, 5775);

    Command1.Move(60, 120, 975, 375);
    Command1.SetCaption("设置");
    Label1.Move(1200, 240, 2415, 255);
    Label1.SetCaption("统计集中拌和前，请先计算。");
    SSTab1.Move(0, 600, 5895, 5175);
    SSTab1.SetTabs(4);
    // The four tabs in one row: the panel's three per row would take a second row over the first
    // line of every page.
    SSTab1.SetTabsPerRow(4);
    SSTab1.SetTabCaption(InfoTab, "信息");
    SSTab1.SetTabCaption(StatisticsTab, "统计");
    SSTab1.SetTabCaption(NormsTab, "定额");
    SSTab1.SetTabCaption(ResourcesTab, "数据");
    Text1.Move(120, 480, 5655, 4575);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Text1.SetLocked(true);
    // The log box and the three grids share one rectangle, as each lies on its own tab page.
    // Form_Resize keeps them equal.
    for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) grid->Move(120, 480, 5655, 4575);

    menudjcd.SetCaption("菜单");
    // Hidden as a top-level menu because it is opened with PopupMenu, from the button or a right
    // click in the statistics grid.
    menudjcd.SetVisible(false);
    menujsxx.SetCaption("计算信息");
    menujzbhtsl.SetCaption("集中拌和砼数量");
    menujzbhtje.SetCaption("集中拌和砼金额");
    menusyxbl.SetCaption("所有项费用比例");
    menuzxfybl.SetCaption("章项费用比例");
    menuxmfb.SetCaption("项目费用比例");
    menusyxsl.SetCaption("所有项数量");
    menufxbl.SetCaption("分析选定项比例");
    menugb.SetCaption("关闭窗体");
    for (ui::MenuItem* line : {&menul1, &menul2, &menul3, &menul4, &menul5}) line->SetCaption("-");
    menuyjde.SetCaption("定额");
    menuyjde.SetVisible(false);
    menuxsde.SetCaption("显示定额");
    menudbcde.SetCaption("到补充定额");

    // The handlers are attached after the layout, so setting properties above cannot run any of
    // them.
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    // The cancel argument is left unnamed and untouched: this window does not refuse to unload.
    Unload = [this](bool&) { Form_Unload(); };
    SSTab1.Click = [this](int) { SSTab1_Click(); };
    Command1.MouseUp = [this](int button, int, double, double) { Command1_MouseUp(button); };
    VSFlexGrid1.MouseDown = [this](int button, int, double, double) { VSFlexGrid1_MouseDown(button); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid2.MouseDown = [this](int button, int, double, double) { VSFlexGrid2_MouseDown(button); };
    VSFlexGrid2.Click = [this] { VSFlexGrid2_Click(); };
    menujsxx.Click = [this] { menujsxx_Click(); };
    menugb.Click = [this] { menugb_Click(); };
    menusyxbl.Click = [this] { menusyxbl_Click(); };
    menuzxfybl.Click = [this] { menuzxfybl_Click(); };
    menuxmfb.Click = [this] { menuxmfb_Click(); };
    menusyxsl.Click = [this] { menusyxsl_Click(); };
    menufxbl.Click = [this] { menufxbl_Click(); };
    menujzbhtje.Click = [this] { menujzbhtje_Click(); };
    menujzbhtsl.Click = [this] { menujzbhtsl_Click(); };
    menuxsde.Click = [this] { menuxsde_Click(); };
    menudbcde.Click = [this] { menudbcde_Click(); };
}

// Puts the window near the right edge of the main window, 330 pixels wide and as high as the
// sheet. The twips are turned into whole pixels and back; floor also rounds down left of the
// screen origin, where truncation would round up. With Left 0 and Width 15360, x is (15360 - 5340)
// / 15.2 = 659.2, so 659 pixels.
void frmcdjsxx::Place() {
    const core::frmzhuct& main = app_.Main();
    const ui::Grid& sheet = main.VSFlexGrid1;
    const int x = static_cast<int>(std::floor((main.Left() + main.Width() - kItemAdderDesignWidth) / 15.2));
    const int y = static_cast<int>(std::floor((main.Top() + sheet.Top()) / 8.0));
    const int height = static_cast<int>(std::floor(sheet.Height() / 15.0));
    Move(ui::TwipsFromPixels(x), ui::TwipsFromPixels(y), ui::TwipsFromPixels(330), ui::TwipsFromPixels(height));
}

void frmcdjsxx::SetUpGrids() {
    SetUp(VSFlexGrid1, kStatisticsDesign);
    SetUp(VSFlexGrid2, kNormListDesign);
    SetUp(VSFlexGrid3, kResourceDesign);
}

void frmcdjsxx::Form_Load() {
    // A step that throws skips the rest. The flag and the pointer therefore come last, when
    // VSFlexGrid3 already has its columns.
    ui::trapSilently(app_.Ui(), [&] {
        Place();
        Text1.SetText("");
        Text1.SetText(app_.State().totals.CalcLog);
        SetUpGrids();
        SSTab1.SetTab(InfoTab);
        // 分析选定项比例 works on a proportion list, and there is none yet; RunProportion enables it.
        menufxbl.SetEnabled(false);
        app_.State().handOver.DialogPickFlags(0) = kLoadedFlag;
        app_.Main().DataInfoResources = &VSFlexGrid3;
    });
}

// Sizes run from the outside in: the tab from the form, Text1 from the tab, the grids from Text1,
// so the order matters. A client width of 5895 gives a tab of 5775 and a text box of 5535. When
// the form gets too small for a positive result, the control keeps its last size.
void frmcdjsxx::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        const ui::Twips w = ScaleWidth();
        const ui::Twips h = ScaleHeight();
        if (w - 120 > 0) SSTab1.SetWidth(w - 120);
        if (SSTab1.Width() - 240 > 0) Text1.SetWidth(SSTab1.Width() - 240);
        if (h - 960 > 0) SSTab1.SetHeight(h - 960);
        if (SSTab1.Height() - 600 > 0) Text1.SetHeight(SSTab1.Height() - 600);
        for (ui::Grid* grid : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) {
            grid->SetWidth(Text1.Width());
            grid->SetHeight(Text1.Height());
        }
    });
}

void frmcdjsxx::Form_KeyPress(int& keyAscii) {
    if (keyAscii == kKeyEnter) {
        // Setting the code to 0 swallows the key, so the focused control does not handle it as
        // well.
        keyAscii = 0;
        menugb_Click();
    } else if (keyAscii == kKeyEscape) {
        keyAscii = 0;
        app_.State().handOver.DialogPickFlags(0) = 0;
        UnloadForm();
    }
}

// Also reached when the window is closed by its own close box, which bypasses the menu and the
// keys. After this the main window must find no grid to write to.
void frmcdjsxx::Form_Unload() {
    app_.State().handOver.DialogPickFlags(0) = 0;
    app_.Main().DataInfoResources = nullptr;
}

// Takes away the note that menudbcde_Click appends to the caption after a successful save.
void frmcdjsxx::SSTab1_Click() { SetCaption(std::string(kDataInfoCaption)); }

void frmcdjsxx::Command1_MouseUp(int button) {
    if (button == kLeftButton) ui::trapSilently(app_.Ui(), [&] { app_.Ui().PopupMenu(menudjcd); });
}

void frmcdjsxx::VSFlexGrid1_MouseDown(int button) {
    if (button == kRightButton) ui::trapSilently(app_.Ui(), [&] { app_.Ui().PopupMenu(menudjcd); });
}

// Scans from row 1, below the headings, and stops at the first row with this id. When no row has
// it, the sheet keeps its selection and scroll position.
void frmcdjsxx::MoveSheetToRowId(int rowId) {
    ui::Grid& sheet = app_.Main().VSFlexGrid1;
    for (int r = 1; r < sheet.Rows(); ++r) {
        if (base::LenientNumber(sheet.Text(r, core::RowId)) != rowId) continue;
        sheet.Select(r, core::RowName);
        sheet.SetTopRow(r);
        sheet.SetLeftCol(0);
        return;
    }
}

void frmcdjsxx::VSFlexGrid1_Click() {
    ui::trap(app_.Ui(), "在点击表格时出错，请再试试。", ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const int row = VSFlexGrid1.Row();
        if (row < 1 || row >= VSFlexGrid1.Rows()) return;
        // The fraction is cut off before the test, so 0.5 counts as no id, while 12.7 looks for
        // row 12.
        const double id = std::trunc(base::LenientNumber(VSFlexGrid1.Text(row, StatRowId)));
        if (id <= 0) return;
        MoveSheetToRowId(static_cast<int>(id));
    });
}

void frmcdjsxx::menujsxx_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        SSTab1.SetTab(InfoTab);
        Text1.SetText(app_.State().totals.CalcLog);
        // The proportion list stays in the grid, but a new proportion run is needed before its
        // ticked rows can be analysed again.
        menufxbl.SetEnabled(false);
    });
}

void frmcdjsxx::menugb_Click() {
    app_.State().handOver.DialogPickFlags(0) = 0;
    UnloadForm();
}

void BindDataInformation(QfroadApp& app) {
    // The lambda owns the window through a shared_ptr so that it stays copyable; copies of it
    // share the one window. It holds app by reference, so app must outlive the binding.
    auto window = std::make_shared<std::unique_ptr<frmcdjsxx>>();
    app.Commands().Bind(core::Command::frmcdjsxx, [&app, window] {
        if (!*window) *window = std::make_unique<frmcdjsxx>(app);
        frmcdjsxx& form = **window;
        app.Ui().Show(form, true, nullptr);
        // Form_Load does not run again for a window that is still loaded, so the log is refreshed
        // here after Show.
        form.Text1.SetText(app.State().totals.CalcLog);
    });
}

}  // namespace project
