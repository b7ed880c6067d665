/*
 * Shows and edits the open project's properties in three caption/value grids, a description box
 * and a kind box. Loading copies the project state into the controls. Edits then stay there until
 * Command1_Click, which stores them through ApplyProperties; the vehicle-fee file is the exception
 * and is written to the state at once. The row handlers swap each grid's drop-down list as the
 * current row changes, so a list has to be set anew for the row in hand. Rows are addressed by
 * number, and the same numbers are used when loading, editing and storing. The last functions open
 * the dialog and bind the commands of this group of windows.
 */
#include "project/frmgczy.h"

#include <array>
#include <filesystem>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/command_windows.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "fees/frmqtgcfl.h"
#include "project/frmgclqd.h"
#include "project/frmxmjm.h"
#include "project/frmzjbzx.h"
#include "project/project_kind.h"
#include "project/property_rules.h"
#include "ui/dialog_keys.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace project {

namespace {

using base::LenientNumber;
using base::text::Trim;

constexpr int kValueCol = 1;
// Row count of both VSFlexGrid1 and VSFlexGrid2, and the length of their caption and value arrays.
// A new row in one grid needs this count split or the other grid's arrays extended too.
constexpr int kPropertyRows = 12;
// LoadGrids fills just the first three of these rows; the rest stay blank.
constexpr int kEstimateRows = 10;
// Rows 0 to 2 hold the estimate values and 3 to 11 the nine proposal rates, which leaves row 12
// blank.
constexpr int kProposalRows = 13;

// Rows of VSFlexGrid1.
constexpr int kScopeRow = 1;
constexpr int kLengthRow = 3;
constexpr int kCompilerRow = 7;
constexpr int kReviewerRow = 8;
constexpr int kDateRow = 9;
constexpr int kUnitRow = 10;
// Row of VSFlexGrid2 with the vehicle-fee standard.
constexpr int kVehicleFeeRow = 11;
// Rows of VSFlexGrid3.
constexpr int kYearRow = 1;
constexpr int kRegionRow = 2;
constexpr int kFirstProposalRow = 3;
constexpr int kLastProposalRow = 11;
// Tab numbers start at 0, so the third page is 2.
constexpr int kThirdTab = 2;

// In row order: entry r labels the value at place r of LoadGrids' properties array, and
// ApplyProperties reads the same row by a literal number. Moving an entry means moving it in all
// three places.
constexpr std::array<const char*, kPropertyRows> kPropertyCaptions = {
    "项  目  名  称", "编  制  范  围", "合  同  段  号", "路长(Km)或桥长(m)", "施工技术装备费(%)",
    "计 划 利 润(%)", "综 合 税 金(%)", "编    制    人", "复    核    人", "编  制  日  期",
    "编  制  单  位", "其  他  属  性"};
constexpr std::array<const char*, kPropertyRows> kOtherCaptions = {
    "公  路  等  级", "地          形", "新 建 、 改 建", "工  程  类  型", "平均 养护 月数",
    "冬季施工增工率(%)", "雨季施工增工率(%)", "夜间施工增工率(%)", "临时设施用工(工日)",
    "汇总到工料机(02表)", "专项 暂定 金额", "养 路 费 标 准"};
// Drop-down lists for VSFlexGrid2, indexed by row and so kept in step with kOtherCaptions. The
// last entry falls on row 11, kVehicleFeeRow, where the value is a file picked through
// VSFlexGrid2_CellButtonClick.
constexpr std::array<const char*, kPropertyRows> kOtherLists = {
    "|高速公路|一级公路|二级公路|三级公路|四级公路", "|平原微丘|山岭重丘", "|新建|改建", "|路线工程|独立桥梁工程",
    "", "", "", "", "", "|汇总|不汇总", "|包括在清单中|不包括在清单中", "..."};
constexpr std::array<const char*, 3> kEstimateCaptions = {"年价格上涨率(%)", "投资估算编制年度", "机械使用费上涨"};
// Entry i stands in row 3 + i. The wording of the two land entries (rows 6 and 7) matters beyond
// display: ApplyProperties passes the first four characters of those cells to ApplyProposalRecords
// as item names.
constexpr std::array<const char*, 9> kProposalCaptions = {
    "综合利税率(%)", "综合费率(%)", "设备购置费率(%)", "永久占地(市亩)", "临时占地(市亩)",
    "拆迁赔偿费率(%)", "研究试验费率(%)", "勘察设计费率(%)", "供电贴费费率(%)"};
constexpr const char* kYearList =
    "1996|1997|1998|1999|2000|2001|2002|2003|2004|2005|2006|2007|2008|2009|2010|2011|2012|2013|2014|2015";
constexpr const char* kRegionList = "青海|新疆|西藏|其他省市";

constexpr const char* kNoLength = "请先输入路长或桥长，以便计算占地面积。";
constexpr const char* kMenuFailed = "在显示右键菜单时出错，请再试试。";

// Shows an unset rate as a blank cell. Values for which a zero should be visible, such as the
// route length, go through ZeroPointNumber directly.
std::string NumberOrEmpty(double v) { return v == 0 ? std::string() : base::ZeroPointNumber(v); }

// The grids get the same place on their own pages. With no fixed rows, row 0 is already a data
// row; column 0 is fixed and holds the captions. The columns take 1900 + 2600 = 4500 of the 4695
// twips of width.
void SetUpGrid(ui::Grid& grid, int rows, ui::Twips minRowHeight) {
    grid.Move(120, 420, 4695, 3615);
    grid.SetCols(2);
    grid.SetRows(rows);
    grid.SetFixedRows(0);
    grid.SetFixedCols(1);
    grid.SetFont(ui::Font{});
    grid.SetEditable(ui::GridEditable::KeyboardMouse);
    grid.SetRowHeightMin(minRowHeight);
    grid.SetColWidth(0, 1900);
    grid.SetColWidth(kValueCol, 2600);
}

}  // namespace

frmgczy::frmgczy(core::QfroadApp& app) : ui::Form("frmgczy"), app_(app) {
    SetCaption("工程属性");
    MakeDialog();
    Move(0, 0, 4995, 6420);
    SSTab1.Move(0, 0, 4935, 4215);
    SSTab1.SetTabs(3);
    SSTab1.SetTabsPerRow(3);
    SSTab1.SetTabCaption(0, "工程属性");
    SSTab1.SetTabCaption(1, "其他设置");
    SSTab1.SetTabCaption(2, "可行估算");
    SetUpGrid(VSFlexGrid1, kPropertyRows, 290);
    SetUpGrid(VSFlexGrid2, kPropertyRows, 290);
    SetUpGrid(VSFlexGrid3, kEstimateRows, 320);
    Frame1.Move(0, 4260, 4935, 1140);
    Frame1.SetCaption("说明");
    Text1.Move(120, 240, 4695, 780);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBarsKind::Vertical);
    Combo1.Move(60, 5520, 2535, 300);
    Combo1.SetStyle(ui::ComboStyle::DropdownList);
    Combo1.SetToolTipText("改项目属性");
    // Shares the bottom left corner with Combo1, so only one of the two may be visible;
    // SSTab1_Click swaps them.
    Command3.Move(60, 5490, 1335, 375);
    Command3.SetCaption("查指标表");
    Command3.SetVisible(false);
    Command1.Move(2760, 5490, 975, 375);
    Command1.SetCaption("确定");
    Command2.Move(3900, 5490, 975, 375);
    Command2.SetCaption("取消");
    Menuedit.SetVisible(false);  // the right-click menu of VSFlexGrid2; the dialog has no menu bar

    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    SSTab1.Click = [this](int previous) { SSTab1_Click(previous); };
    Combo1.Click = [this] { Combo1_Click(); };
    Menuqkbh.Click = [this] { Menuqkbh_Click(); };
    Menuqkqb.Click = [this] { Menuqkqb_Click(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_ClickEvent(); };
    // Moves by keyboard raise no Click, so the row change runs the same handler and the list
    // follows the cursor either way.
    VSFlexGrid1.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid1_ClickEvent(); };
    VSFlexGrid1.StartEdit = [this](int row, int col, bool& cancel) { VSFlexGrid1_StartEdit(row, col, cancel); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid2.Click = [this] { VSFlexGrid2_ClickEvent(); };
    // The handler runs before and after a move; the later call sets the list for the row arrived
    // at. The cancel argument is ignored, so a move is never refused.
    VSFlexGrid2.BeforeRowColChange = [this](int, int, int, int, bool&) { VSFlexGrid2_ClickEvent(); };
    VSFlexGrid2.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid2_ClickEvent(); };
    VSFlexGrid2.MouseUp = [this](int button, int shift, double x, double y) { VSFlexGrid2_MouseUp(button, shift, x, y); };
    VSFlexGrid2.CellButtonClick = [this](int row, int col) { VSFlexGrid2_CellButtonClick(row, col); };
    VSFlexGrid3.Click = [this] { VSFlexGrid3_ClickEvent(); };
    VSFlexGrid3.BeforeRowColChange = [this](int, int, int, int, bool&) { VSFlexGrid3_ClickEvent(); };
    VSFlexGrid3.AfterRowColChange = [this](int, int, int, int) { VSFlexGrid3_ClickEvent(); };
}

// Fills the grids from the state, with captions in column 0 and values in column 1. It writes
// nothing back, and the order of each value array is the row order on which ApplyProperties
// relies.
void frmgczy::LoadGrids() {
    const core::ModPubVar& state = app_.State();
    const core::ProjectProperties& p = state.properties;
    const std::int16_t kind = state.identity.ProjectKind;

    const std::array<std::string, kPropertyRows> properties = {
        p.ProjectName, p.CompileScope, p.ContractSection, base::ZeroPointNumber(p.RouteLength),
        NumberOrEmpty(state.rates.EquipmentRate), NumberOrEmpty(state.rates.PlannedProfitRate),
        NumberOrEmpty(state.rates.CompositeTaxRate), p.Compiler, p.Reviewer, p.CompileDate, p.CompilingUnit,
        p.OtherProperties};
    for (int r = 0; r < kPropertyRows; ++r) {
        VSFlexGrid1.SetText(r, 0, kPropertyCaptions[static_cast<std::size_t>(r)]);
        VSFlexGrid1.SetText(r, kValueCol, properties[static_cast<std::size_t>(r)]);
    }
    VSFlexGrid1.SetColAlignment(kValueCol, ui::AlignLeftCenter);

    const std::array<std::string, kPropertyRows> others = {
        p.RoadClass, p.Terrain, p.NewOrRebuild, p.WorksType, NumberOrEmpty(p.MaintenanceMonths),
        NumberOrEmpty(p.WinterLabourRate), NumberOrEmpty(p.RainLabourRate), NumberOrEmpty(p.NightLabourRate),
        NumberOrEmpty(p.TemporaryLabour), p.SummaryToTable02, p.ProvisionalSumInBill, state.prices.VehicleFeeFile};
    for (int r = 0; r < kPropertyRows; ++r) {
        VSFlexGrid2.SetText(r, 0, kOtherCaptions[static_cast<std::size_t>(r)]);
        VSFlexGrid2.SetText(r, kValueCol, others[static_cast<std::size_t>(r)]);
    }
    VSFlexGrid2.SetColAlignment(kValueCol, ui::AlignLeftCenter);

    const std::array<std::string, 3> estimate = {base::ZeroPointNumber(p.AnnualPriceRise),
                                                 base::ZeroPointNumber(p.EstimateYear), p.MachineCostRiseRegion};
    for (int r = 0; r < 3; ++r) {
        VSFlexGrid3.SetText(r, 0, kEstimateCaptions[static_cast<std::size_t>(r)]);
        VSFlexGrid3.SetText(r, kValueCol, estimate[static_cast<std::size_t>(r)]);
    }
    // The row count has to be set before rows 10 and 11 are written, as SetUpGrid gave this grid
    // only 10 rows.
    if (kind != core::ProjectProposal) {
        VSFlexGrid3.SetRows(kEstimateRows);
    } else {
        VSFlexGrid3.SetRows(kProposalRows);
        // Thirteen rows of at least 320 twips need 4160, more than the grid's height of 3615, so
        // this layout scrolls. The narrower column leaves 395 twips beside the columns instead of
        // 195.
        VSFlexGrid3.SetColWidth(kValueCol, 2400);
        for (int r = kFirstProposalRow; r <= kLastProposalRow; ++r) {
            VSFlexGrid3.SetText(r, 0, kProposalCaptions[static_cast<std::size_t>(r - kFirstProposalRow)]);
            // ProposalRates counts from 1 while the captions count from 0: row 3 shows caption 0
            // and rate 1, row 11 caption 8 and rate 9.
            VSFlexGrid3.SetText(r, kValueCol,
                                base::ZeroPointNumber(state.rates.ProposalRates(r - kFirstProposalRow + 1)));
        }
    }
    VSFlexGrid3.SetColAlignment(kValueCol, ui::AlignLeftCenter);
}

// Puts a text into the kind box without having it checked as a user's choice: Combo1_Click returns
// at once while the flag is up. The guard object lowers the flag on leaving, even by an exception;
// otherwise later choices would go unchecked.
void frmgczy::SetKindBox(const std::string& text) {
    settingKindBox_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{settingKindBox_};
    Combo1.SetText(text);
}

void frmgczy::Form_Load() {
    ui::trapSilently(app_.Ui(), [&] {
        const std::int16_t kind = app_.State().identity.ProjectKind;
        LoadGrids();
        if (kind == core::FeasibilityEstimate) SSTab1.SetTabCaption(kThirdTab, "可行估算");
        if (kind == core::ProjectProposal) SSTab1.SetTabCaption(kThirdTab, "项目建议书");
        Text1.SetText(app_.State().properties.ProjectDescription);
        SSTab1.SetTabEnabled(1, true);
        // The third page can be opened only for the two kinds that use its values. ApplyProperties
        // still reads its first three rows for other kinds, so LoadGrids fills them regardless.
        SSTab1.SetTabEnabled(kThirdTab, kind == core::FeasibilityEstimate || kind == core::ProjectProposal);
        Command3.SetVisible(false);
        Combo1.Clear();
        for (const std::string& name : KindBoxNames()) Combo1.AddItem(name);
        const std::string current = KindName(kind);
        // A kind without a name leaves the box as it is.
        if (!current.empty()) SetKindBox(current);
        // Comes last, so that a names file that cannot be read or created does not keep the grids
        // and the kind box from being filled.
        ReadOrCreateRememberedNames(RememberedNamesPath(app_), names_);
    });
}

void frmgczy::Form_KeyPress(int& keyAscii) {
    ui::OkCancelKeys(keyAscii, [this] { Command1_Click(); }, [this] { Command2_Click(); });
}

void frmgczy::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// Opens the indicator picker with VSFlexGrid3 as its destination. The length is taken from the
// grid, not the state, so one just typed counts before OK; a length of 0 ends in the message
// instead.
void frmgczy::Command3_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        app_.State().handOver.IndicatorTarget = fees::kCostItemIndicators;
        const double length = LenientNumber(VSFlexGrid1.Text(kLengthRow, kValueCol));
        if (length == 0) {
            app_.Ui().Inform(kNoLength);
            return;
        }
        fees::IndicatorDestination destination;
        destination.costItems = &VSFlexGrid3;
        destination.length = length;
        fees::ShowIndicatorPicker(app_, fees::kCostItemIndicators, destination, *this);
    });
}

// The indicator button replaces the kind box only on the third page of a project proposal. The tab
// now showing decides, not the one left.
void frmgczy::SSTab1_Click(int /*previousTab*/) {
    const bool indicators =
        SSTab1.Tab() == kThirdTab && app_.State().identity.ProjectKind == core::ProjectProposal;
    Command3.SetVisible(indicators);
    Combo1.SetVisible(!indicators);
}

// Checks a newly chosen kind against the main window's sheet and the present kind. An accepted
// choice is not stored here; ApplyKindChoice does that on OK.
void frmgczy::Combo1_Click() {
    if (settingKindBox_) return;
    ui::trapSilently(app_.Ui(), [&] {
        const std::string choice = Combo1.Text();
        const KindCheck check = CheckKindChoice(app_.Main().VSFlexGrid1, app_.State().identity.ProjectKind, choice);
        if (!check.refused) return;
        // The box is put back before the message appears. The message uses the text saved in
        // choice, since the box may no longer show it.
        if (!check.boxText.empty()) SetKindBox(check.boxText);
        app_.Ui().MsgBox(KindRefusalText(choice), ui::MsgIcon::Exclamation, ui::MsgButtons::OK, ui::kTitleProblem);
    });
}

// Prepares the row arrived at. Landing on the date row replaces its text with the current date and
// time; the compiler, reviewer and unit rows offer the remembered names.
void frmgczy::VSFlexGrid1_ClickEvent() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid1.Row();
        if (row == kDateRow) {
            const ui::DateTime now = app_.Ui().Now();
            VSFlexGrid1.SetText(kDateRow, kValueCol, ui::ShortDateText(now) + " " + ui::TimeText(now));
        }
        // Cleared first, so that the list of the former row does not stay on a row that has none.
        VSFlexGrid1.SetComboList({});
        if (row == kCompilerRow) VSFlexGrid1.SetComboList(NameComboList(names_.compilers));
        else if (row == kReviewerRow) VSFlexGrid1.SetComboList(NameComboList(names_.reviewers));
        else if (row == kUnitRow) VSFlexGrid1.SetComboList(NameComboList(names_.units));
    });
}

void frmgczy::VSFlexGrid1_StartEdit(int /*row*/, int /*col*/, bool& /*cancel*/) {
    ui::trapSilently(app_.Ui(), [&] {
        if (app_.Main().InputMethodOn()) VSFlexGrid1.ToggleEditInputMethod();
    });
}

// Derives the route length from the chainage in the scope row. When ChainageLength finds none, the
// length already in the grid stays; otherwise it is overwritten, even if typed by hand.
void frmgczy::VSFlexGrid1_AfterEdit(int /*row*/, int /*col*/) {
    ui::trapSilently(app_.Ui(), [&] {
        if (VSFlexGrid1.Row() != kScopeRow) return;
        const std::optional<double> length = ChainageLength(VSFlexGrid1.Text(kScopeRow, kValueCol));
        if (length) VSFlexGrid1.SetText(kLengthRow, kValueCol, base::LeadingZeroNumber(*length));
    });
}

void frmgczy::VSFlexGrid2_ClickEvent() {
    ui::trapSilently(app_.Ui(), [&] {
        VSFlexGrid2.SetComboList({});
        const int row = VSFlexGrid2.Row();
        // The row is checked first because a negative one, cast to size_t, would index far outside
        // the array.
        if (row >= 0 && row < kPropertyRows) VSFlexGrid2.SetComboList(kOtherLists[static_cast<std::size_t>(row)]);
    });
}

void frmgczy::VSFlexGrid2_MouseUp(int button, int /*shift*/, double /*x*/, double /*y*/) {
    if (button != ui::RightButton) return;
    ui::trap(app_.Ui(), kMenuFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        // Menuqkbh_Click clears the current row, so the cell under the pointer is selected before
        // the menu opens. With the pointer off the cells the selection stays where it was.
        if (VSFlexGrid2.MouseRow() >= 0 && VSFlexGrid2.MouseCol() >= 0)
            VSFlexGrid2.Select(VSFlexGrid2.MouseRow(), VSFlexGrid2.MouseCol());
        app_.Ui().PopupMenu(Menuedit);
    });
}

void frmgczy::VSFlexGrid2_CellButtonClick(int /*row*/, int /*col*/) {
    ui::trapSilently(app_.Ui(), [&] {
        ui::FileDialogOptions options;
        options.filter = "车船养路费(*.qfvt)|*.qfvt";
        options.initialFolder = app_.ProgramFolder().NormDatabase() / base::PathFromUtf8("车船养路费");
        const std::optional<std::filesystem::path> chosen = app_.Ui().OpenFileDialog(options);
        if (!chosen) return;
        // The file name with its extension: the trimmed path behind its last folder separator.
        const std::string path = Trim(base::NativePath(*chosen));
        const std::size_t slash = path.find_last_of('/');
        const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
        // Stored right away, because ApplyProperties reads this grid only up to row 10. Cancel
        // therefore does not bring back the former file name.
        app_.State().prices.VehicleFeeFile = leaf;
        if (!leaf.empty()) VSFlexGrid2.SetText(kVehicleFeeRow, kValueCol, leaf);
    });
}

void frmgczy::Menuqkbh_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        const int row = VSFlexGrid2.Row();
        if (row < 0 || row >= VSFlexGrid2.Rows()) return;
        VSFlexGrid2.SetText(row, kValueCol, "");
        // The vehicle-fee file is held in the state apart from the cell, so both are cleared
        // together. Other rows reach the state only with OK.
        if (row == kVehicleFeeRow) app_.State().prices.VehicleFeeFile.clear();
    });
}

void frmgczy::Menuqkqb_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        // Only the value column is emptied; the captions stay.
        for (int r = 0; r < VSFlexGrid2.Rows(); ++r) VSFlexGrid2.SetText(r, kValueCol, "");
        app_.State().prices.VehicleFeeFile.clear();
    });
}

// Only the year and region rows offer a list; the remaining rows, proposal rates included, are
// typed freely.
void frmgczy::VSFlexGrid3_ClickEvent() {
    ui::trapSilently(app_.Ui(), [&] {
        VSFlexGrid3.SetComboList({});
        const int row = VSFlexGrid3.Row();
        if (row == kYearRow) VSFlexGrid3.SetComboList(kYearList);
        else if (row == kRegionRow) VSFlexGrid3.SetComboList(kRegionList);
    });
}

void ShowProjectProperties(core::QfroadApp& app) {
    // A new dialog for each opening: unsaved entries end with it, and the next one reads the state
    // and the names file again.
    frmgczy dialog(app);
    core::ShowCommandWindow(app, dialog);
}

// Binds four windows, not just this dialog. The handlers hold app by reference, so it must outlive
// the bindings.
void BindProjectSetup(core::QfroadApp& app) {
    app.Commands().Bind(core::Command::frmgczy, [&app] { ShowProjectProperties(app); });
    app.Commands().Bind(core::Command::frmxmjm, [&app] { ShowSectionPicker(app); });
    app.Commands().Bind(core::Command::frmgclqd, [&app] { ShowBillItemPicker(app); });
    app.Commands().Bind(core::Command::frmzjbzx, [&app] { ShowStandardItems(app); });
}

}  // namespace project
