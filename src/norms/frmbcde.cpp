/*
 * Builds the supplementary editor, a modal dialog of six tabs, and runs its loading, its tab
 * changes, its keys and its closing. The constructor places the controls and then connects their
 * events; Form_Load, run by the Load event, shapes the grids and fills them from the project state
 * and from data files under the program folder. The lists grow through AppendListRow, which relies
 * on one empty row at the end of the grid. SSTab1_Click decides which of the buttons below the
 * tabs can be seen. ShowSupplementaryEditor makes a new form for each opening, so no grid or box
 * content carries over.
 */
#include "norms/frmbcde.h"

#include <cmath>
#include <memory>

#include "base/failure.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "norms/frmbcde_parts.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace bcde {

// Sets up one column: the head cell is centred, and the alignment passed in holds for the cells
// below it. The column must exist already, so PrepareGrid comes first. A width of 0 hides the
// column but keeps its cells.
void Head(ui::Grid& grid, int col, std::string_view head, ui::Twips width, ui::Alignment alignment) {
    grid.SetText(0, col, head);
    grid.SetFixedAlignment(col, ui::AlignCenterCenter);
    grid.SetColAlignment(col, alignment);
    grid.SetColWidth(col, width);
}

// Rounds to a whole number before narrowing to 16 bits; in the default rounding mode a half goes
// to the even neighbour, so "2.5" gives 2. An empty text or a word reads as 0.
std::int16_t Code(std::string_view text) { return base::ToInt16(std::nearbyint(base::LenientNumber(text))); }

// Brings a list back to its head and one empty row, the state AppendListRow starts from. Cutting
// the rows alone would leave the first entry's text standing, so that row is cleared over all its
// columns.
void CutBack(ui::Grid& grid) {
    grid.SetRows(grid.FixedRows() + 1);
    grid.ClearRange({grid.FixedRows(), 0, grid.FixedRows(), grid.Cols() - 1});
}

// The doubled line end leaves one empty line between the two parts.
std::string TwoParts(std::string_view first, std::string_view second) {
    return std::string(first) + "\r\n\r\n" + std::string(second);
}

}  // namespace bcde

namespace {

namespace text = base::text;
using bcde::Head;

constexpr std::string_view kMaterialUnits[16] = {"元", "工日", "m", "m2", "m3", "dm3", "kg", "t",
                                                  "度", "个", "根", "块", "千块", "套", "盏", "株"};
constexpr std::string_view kMachineUnits[2] = {"台班", "艘班"};
// Each entry is a count, a comma and a unit, as in "1000,m3". The array size must follow the list:
// a size set too large would add empty items at the end of Combo3.
constexpr std::string_view kNormUnits[37] = {
    "1,m", "10,m", "100,m", "1000,m", "1,m2", "10,m2", "100,m2", "1000,m2", "1,m3", "10,m3",
    "100,m3", "1000,m3", "1,棵", "10,棵", "1,根", "10,根", "1,块", "10,块", "1,t", "10,t",
    "1,台", "1,个", "10,个", "10,只", "1,处", "1,米·股", "1,dm3", "1,套", "1,孔", "1,座",
    "1,t·m", "1,部", "100,株", "100,延米", "1,道", "10,道", "100,道"};
// The fixed rows of the shift composition: code, name, unit.
constexpr std::string_view kShiftRows[9][3] = {
    {"", "不变费用", "元"},       {"3", "人    工", "工日"}, {"264", "汽    油", "kg"},
    {"265", "柴    油", "kg"},    {"263", "重    油", "kg"},  {"266", "煤", "t"},
    {"267", "电", "kw.h"},        {"268", "水", "m3"},        {"269", "木    柴", "kg"}};

// The last index FillResourceLists asks the catalogue for; entries above it are not listed.
constexpr int kLastListedCode = 1000;
// The border between the lists: code 399 is still a material, code 400 the first machine, as the
// captions of the two tabs tell the user.
constexpr int kFirstMachineCode = 400;

// The common look of the editor's grids: one fixed head row, Song 9 point, user-resizable.
void PrepareGrid(ui::Grid& grid, int cols, int fixedCols, int rows) {
    // The totals are set before the fixed counts, because the fixed rows and columns are part of
    // them. A call with 2 rows therefore gives the head and one empty row.
    grid.SetCols(cols);
    grid.SetRows(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(fixedCols);
    grid.SetFontName("宋体");
    grid.SetFontSize(9);
    grid.SetAllowUserResizing(ui::UserResizing::Both);
}

// Appends one row to a list that ends with one empty row: fills that row, adds the next empty one.
void AppendListRow(ui::Grid& grid, std::initializer_list<std::string> cells) {
    // With 2 rows this fills row 1 and grows the grid to 3, leaving row 2 empty for the next call.
    // Form_Load takes the empty row off VSFlexGrid1 and VSFlexGrid3 once they are filled; an
    // append after that would overwrite their last entry, so CutBack has to come first.
    const int row = grid.Rows() - 1;
    int col = 0;
    for (const std::string& cell : cells) grid.SetText(row, col++, cell);
    grid.SetRows(row + 2);
}

// Lays out an entry frame of four label and box pairs. Captions, positions and widths go by index,
// so both arrays must be in the order name, code, unit, base price.
void PlaceEntry(ui::Frame& frame, std::string_view caption, ui::Label* labels[4], ui::Control* boxes[4]) {
    frame.Move(120, 360, 8175, 680);
    frame.SetCaption(std::string(caption));
    constexpr std::string_view kCaptions[4] = {"名称", "代号", "单位", "基价"};
    constexpr ui::Twips kLabelLeft[4] = {120, 3360, 4920, 6600};
    constexpr ui::Twips kBoxLeft[4] = {600, 3840, 5400, 7080};
    constexpr ui::Twips kBoxWidth[4] = {2535, 855, 975, 975};
    for (int i = 0; i < 4; ++i) {
        labels[i]->Move(kLabelLeft[i], 300, 450, 255);
        labels[i]->SetCaption(std::string(kCaptions[i]));
        boxes[i]->Move(kBoxLeft[i], 260, kBoxWidth[i], 300);
    }
}

void PlaceButton(ui::CommandButton& button, std::string_view caption, ui::Twips left, ui::Twips top,
                 std::string_view toolTip = {}, ui::Twips width = 975) {
    button.Move(left, top, width, 375);
    button.SetCaption(std::string(caption));
    // Without a tool tip the button's own text is left as it is.
    if (!toolTip.empty()) button.SetToolTipText(std::string(toolTip));
}

}  // namespace

// Doubles as the range check of the tab number: a value outside the six tabs throws before the
// caller has used it further.
std::string_view SupplementaryTabCaption(int tab) {
    switch (tab) {
        case MaterialTab: return "补充材料  代号必须在1～399之间";
        case MachineTab: return "补充机械  代号必须在400～999之间";
        case NormTab: return "补充定额  代号必须大于9020000";
        case ProvinceTab: return "补充定额";
        case CodeViewTab: return "补充定额  工料代号1～399、机械代号400～998";
        case NameTab: return "补充定额  工料机代号转英文";
        default: throw base::Failure("no tab " + std::to_string(tab) + " in the supplementary editor");
    }
}

// The controls are placed before any handler is connected, so a property set in LayOutControls
// cannot run one of the form's handlers.
frmbcde::frmbcde(core::QfroadApp& app) : ui::Form("frmbcde"), app_(app) {
    LayOutControls();
    ConnectEvents();
}

void frmbcde::LayOutControls() {
    SetCaption(std::string(kSupplementaryEditorCaption));
    MakeDialog();
    Move(0, 0, 8460, 5985);
    SSTab1.Move(0, 0, 8415, 5415);
    SSTab1.SetTabs(6);
    SSTab1.SetTabsPerRow(6);
    constexpr std::string_view kTabs[6] = {"补充材料", "补充机械", "补充定额", "各省工料机", "代号查询", "英文名称"};
    // The order of these captions must match the tab constants, since SupplementaryTabCaption and
    // SSTab1_Click go by the tab's index.
    for (int t = 0; t < 6; ++t) SSTab1.SetTabCaption(t, std::string(kTabs[t]));

    {
        ui::Label* labels[4] = {&Label1, &Label2, &Label3, &Label4};
        ui::Control* boxes[4] = {&Text1, &Text2, &Combo1, &Text3};
        PlaceEntry(Frame1, "材料规格", labels, boxes);
        Text2.SetToolTipText("人工代号1～9\\材料代号10～399");
    }
    {
        ui::Label* labels[4] = {&Label5, &Label6, &Label7, &Label8};
        ui::Control* boxes[4] = {&Text4, &Text5, &Combo2, &Text6};
        PlaceEntry(Frame4, "机械名称", labels, boxes);
        // Locked against typing, as the tool tip says that the base price is calculated; Text9 of
        // the norm tab is treated the same way.
        Text6.SetLocked(true);
        Text6.SetToolTipText("基价自动计算");
    }
    {
        ui::Label* labels[4] = {&Label9, &Label10, &Label11, &Label12};
        ui::Control* boxes[4] = {&Text7, &Text8, &Combo3, &Text9};
        PlaceEntry(Frame7, "定额名称", labels, boxes);
        Combo3.SetToolTipText("请输入定额单位");
        Text9.SetLocked(true);
        Text9.SetToolTipText("基价自动计算");
    }
    for (ui::TextBox* code : {&Text2, &Text3, &Text5, &Text6, &Text8, &Text9}) code->SetAlignment(ui::TextAlign::Center);

    Frame2.Move(120, 1080, 3975, 4215);
    Frame2.SetCaption("补充材料");
    VSFlexGrid2.Move(120, 240, 3735, 3855);
    Frame3.Move(4200, 1080, 4095, 4215);
    Frame3.SetCaption("部颁定额材料");
    VSFlexGrid1.Move(120, 240, 3855, 3855);

    Frame5.Move(120, 1080, 3975, 4215);
    Frame5.SetCaption("补充机械");
    VSFlexGrid5.Move(120, 240, 3735, 2320);
    VSFlexGrid4.Move(120, 2640, 3735, 1455);
    Frame6.Move(4200, 1080, 4095, 4215);
    Frame6.SetCaption("部颁定额机械");
    VSFlexGrid3.Move(120, 240, 3855, 3855);

    Frame9.Move(120, 1080, 3975, 4215);
    Frame9.SetCaption("补充定额构成");
    VSFlexGrid7.Move(120, 240, 3735, 3855);
    VSFlexGrid7.SetToolTipText("双击删除工料机");
    // Text10 and Text11 lie over the foot of VSFlexGrid7: the grid reaches down to 240 + 3855 =
    // 4095 and the boxes start at 3840. Text11 also covers the right part of Text10. Form_Load
    // hides both, so the grid is seen whole at first.
    Text10.Move(120, 3840, 3735, 300);
    Text10.SetToolTipText("在框中写入定额说明，然后点说明保存。");
    Text11.Move(2400, 3840, 1455, 300);
    Text11.SetToolTipText("请输入查询工料机名称");
    Frame8.Move(4200, 1080, 4095, 4215);
    Frame8.SetCaption("补充定额号");
    VSFlexGrid6.Move(120, 240, 3855, 3855);
    // Frame10 takes exactly the place of Frame8, so the resource names and the list of norm
    // numbers take turns on the norm tab. Form_Load hides Frame10, and the norm list shows first.
    Frame10.Move(4200, 1080, 4095, 4215);
    Frame10.SetCaption("工料机名称");
    VSFlexGrid10.Move(120, 240, 3855, 3855);
    VSFlexGrid10.SetToolTipText("双击选取工料机");

    Label13.Move(120, 580, 840, 255);
    Label13.SetCaption("省份名称");
    Combo5.Move(960, 540, 3135, 300);
    VSFlexGrid8.Move(120, 1080, 3975, 4215);
    Label14.Move(4320, 580, 1800, 255);
    Label14.SetCaption("本文件补充工料机");
    VSFlexGrid9.Move(4320, 1080, 3975, 3735);
    PlaceButton(Command6, "采用本省", 4200, 4920, "采用该省的补充工料机");
    PlaceButton(Command7, "恢复默认", 5280, 4920, "恢复软件内置的补充工料机");
    PlaceButton(Command8, "显示补充", 6360, 4920, "显示本文件采用的补充工料机");
    Line1.Move(4200, 480, 15, 4800);
    Line2.Move(120, 945, 3960, 15);
    Line3.Move(4320, 945, 3960, 15);
    // The rules are etched lines: frames of no size but their border.
    for (ui::Frame* line : {&Line1, &Line2, &Line3}) line->SetBorder(ui::BorderKind::FixedSingle);

    VSFlexGrid11.Move(120, 480, 7095, 4815);
    VSFlexGrid11.SetToolTipText("空缺工料机输入后即保存");
    PlaceButton(Command21, "还原名称", 7320, 3000);
    PlaceButton(Command11, "所有代号", 7320, 3480, "显示所有工料机");
    PlaceButton(Command15, "部颁代号", 7320, 3960, "显示部颁定额使用的工料机代号");
    PlaceButton(Command12, "补充代号", 7320, 4440, "显示已经使用的补充工料机");
    PlaceButton(Command13, "空缺代号", 7320, 4920, "显示未设置的工料机代号");

    VSFlexGrid12.Move(120, 480, 7095, 4815);
    PlaceButton(Command16, "英文工料", 7320, 3480, "工料机名称");
    PlaceButton(Command17, "英文预算", 7320, 3960, "中英文预算定额名称互换");
    PlaceButton(Command18, "英文取费", 7320, 4440, "中英文取费名称互换");
    PlaceButton(Command19, "英文清单", 7320, 4920, "中英文清单互换");

    // These buttons stand at 5520, below the tab control's height of 5415, so they belong to the
    // form and not to one tab. Their visibility must be switched by hand, which SSTab1_Click does
    // at each change of tab.
    PlaceButton(Command5, "工料机", 0, 5520, "显示所有工料机");
    PlaceButton(Command20, "查", 960, 5520, "查询工料机", 375);
    PlaceButton(Command9, "定额说明", 1920, 5520, "显示补充定额说明");
    PlaceButton(Command10, "说明保存", 2880, 5520, "保存补充定额的说明");
    PlaceButton(Command4, "删除", 4200, 5520);
    PlaceButton(Command3, "计算基价", 5280, 5520, "计算补充定额基价");
    PlaceButton(Command1, "生效", 6360, 5520);
    PlaceButton(Command2, "关闭", 7320, 5520);
}

// Every handler holds the plain this pointer, so the form must stay at the address where it was
// built for as long as its controls can raise events.
void frmbcde::ConnectEvents() {
    Load = [this] { Form_Load(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    // The event's argument is dropped; the handler asks SSTab1 for the current tab itself.
    SSTab1.Click = [this](int) { SSTab1_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command11.Click = [this] { Command11_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command13.Click = [this] { Command13_Click(); };
    Command15.Click = [this] { Command15_Click(); };
    Command16.Click = [this] { Command16_Click(); };
    Command17.Click = [this] { Command17_Click(); };
    Command18.Click = [this] { Command18_Click(); };
    Command19.Click = [this] { Command19_Click(); };
    Command20.Click = [this] { Command20_Click(); };
    Command21.Click = [this] { Command21_Click(); };
    Text11.KeyPress = [this](int& keyAscii) { Text11_KeyPress(keyAscii); };
    Combo5.Click = [this] { Combo5_Click(); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid2.Click = [this] { VSFlexGrid2_Click(); };
    VSFlexGrid3.Click = [this] { VSFlexGrid3_Click(); };
    VSFlexGrid4.Click = [this] { VSFlexGrid4_Click(); };
    VSFlexGrid6.Click = [this] { VSFlexGrid6_Click(); };
    VSFlexGrid10.DblClick = [this] { VSFlexGrid10_DblClick(); };
    // A click, a move to another cell and a finished edit all run the same bg5yd, so it has to
    // cope with being called several times for one action of the user.
    VSFlexGrid5.Click = [this] { bg5yd(); };
    VSFlexGrid5.AfterRowColChange = [this](int, int, int, int) { bg5yd(); };
    VSFlexGrid5.AfterEdit = [this](int, int) { bg5yd(); };
    // Here the click has a handler of its own, while moves and edits go to bg7yd.
    VSFlexGrid7.Click = [this] { VSFlexGrid7_Click(); };
    VSFlexGrid7.AfterRowColChange = [this](int, int, int, int) { bg7yd(); };
    VSFlexGrid7.AfterEdit = [this](int, int) { bg7yd(); };
    VSFlexGrid7.DblClick = [this] { VSFlexGrid7_DblClick(); };
    VSFlexGrid11.Click = [this] { subbg11yd(); };
    VSFlexGrid11.AfterRowColChange = [this](int, int, int, int) { subbg11yd(); };
    // The reference argument is not passed on, so VSFlexGrid11_StartEdit cannot change it.
    VSFlexGrid11.StartEdit = [this](int, int, bool&) { VSFlexGrid11_StartEdit(); };
    VSFlexGrid11.AfterEdit = [this](int, int) { VSFlexGrid11_AfterEdit(); };
}

// Joins a relative name written with backslashes to the program folder part by part, so the result
// does not depend on the platform's separator: "sjwjb\bchde\bcdemc.dpp" becomes root, sjwjb,
// bchde, bcdemc.dpp.
std::filesystem::path frmbcde::DatabaseFile(std::string_view relative) const {
    std::filesystem::path path = app_.ProgramFolder().Root();
    for (std::string_view rest = relative; !rest.empty();) {
        const std::size_t cut = rest.find('\\');
        // For the last part cut is npos; substr then takes all that is left, and the next line
        // empties rest to end the loop.
        path /= base::PathFromUtf8(std::string(rest.substr(0, cut)));
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    }
    return path;
}

// Tells the user and returns without throwing, so the caller can leave its list empty and
// Form_Load goes on with its next step.
void frmbcde::MissingFileWarning(const std::filesystem::path& file) {
    app_.Ui().MsgBox(core::normdb::MissingDataFileMessage(file), ui::MsgIcon::Exclamation, ui::MsgButtons::OK,
                     ui::kTitleProblem);
}

// Runs as one trapped sequence: when a step throws, the steps after it do not run. The order
// matters, because a grid gets its columns, head and empty row before a later step fills it, and
// the empty last rows are taken off only after the filling.
void frmbcde::Form_Load() {
    ui::trap(app_.Ui(), kSupplementaryEditorLoadFailed, [&] {
        // 1.
        Command4.SetEnabled(false);
        // 2-3.
        PrepareGrid(VSFlexGrid1, 4, 0, 2);
        Head(VSFlexGrid1, 0, "材料名称", 1880, ui::AlignLeftCenter);
        Head(VSFlexGrid1, 1, "代号", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid1, 2, "单位", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid1, 3, "基价", 600, ui::AlignCenterCenter);
        PrepareGrid(VSFlexGrid2, 4, 0, 2);
        Head(VSFlexGrid2, 0, "材料名称", 1780, ui::AlignLeftCenter);
        Head(VSFlexGrid2, 1, "代号", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid2, 2, "单位", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid2, 3, "基价", 600, ui::AlignCenterCenter);
        Text1.SetText("");
        Text2.SetText("");
        Text3.SetText("");
        Combo1.Clear();
        for (std::string_view unit : kMaterialUnits) Combo1.AddItem(std::string(unit));
        // 4-5.
        PrepareGrid(VSFlexGrid3, 3, 0, 2);
        Head(VSFlexGrid3, 0, "机械台班名称", 2100, ui::AlignLeftCenter);
        Head(VSFlexGrid3, 1, "代号", 570, ui::AlignCenterCenter);
        Head(VSFlexGrid3, 2, "基价", 780, ui::AlignCenterCenter);
        PrepareGrid(VSFlexGrid4, 3, 0, 2);
        Head(VSFlexGrid4, 0, "机械台班名称", 2140, ui::AlignLeftCenter);
        Head(VSFlexGrid4, 1, "代号", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid4, 2, "基价", 730, ui::AlignCenterCenter);
        // Ten rows are the head and the nine fixed rows of kShiftRows.
        PrepareGrid(VSFlexGrid5, 4, 1, 10);
        Head(VSFlexGrid5, 0, "代号", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid5, 1, "费用名称", 1600, ui::AlignLeftCenter);
        Head(VSFlexGrid5, 2, "单位", 600, ui::AlignCenterCenter);
        Head(VSFlexGrid5, 3, "数量", 830, ui::AlignCenterCenter);
        // Grid rows count from 1 below the head and the table from 0, hence r - 1. Column 3, the
        // quantity, is left empty.
        for (int r = 1; r <= 9; ++r)
            for (int c = 0; c < 3; ++c) VSFlexGrid5.SetText(r, c, kShiftRows[r - 1][c]);
        Text4.SetText("");
        Text5.SetText("");
        Text6.SetText("");
        Combo2.Clear();
        for (std::string_view unit : kMachineUnits) Combo2.AddItem(std::string(unit));
        // 6-7.
        PrepareGrid(VSFlexGrid6, 2, 0, 2);
        Head(VSFlexGrid6, 0, "补充定额名称", 2500, ui::AlignLeftCenter);
        Head(VSFlexGrid6, 1, "定额代号", 1000, ui::AlignCenterCenter);
        // One row more than the composition holds, for the head.
        PrepareGrid(VSFlexGrid7, 4, 0, kNormCompositionRows + 1);
        Head(VSFlexGrid7, 0, "工料机名称", 1760, ui::AlignLeftCenter);
        Head(VSFlexGrid7, 1, "代号", 530, ui::AlignCenterCenter);
        Head(VSFlexGrid7, 2, "单位", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid7, 3, "数量", 600, ui::AlignCenterCenter);
        Text7.SetText("");
        Text8.SetText("");
        Text9.SetText("");
        Combo3.Clear();
        for (std::string_view unit : kNormUnits) Combo3.AddItem(std::string(unit));
        // 8.
        SSTab1.SetTab(MaterialTab);
        // Command3 belongs to the norm tab. Together with the buttons and boxes hidden in the
        // later steps this gives the look SSTab1_Click sets for the material tab.
        Command3.SetVisible(false);
        SetCaption(std::string(SupplementaryTabCaption(MaterialTab)));
        // 9.
        FillResourceLists();
        // 10.
        ReadNormList();
        // 11.
        subgljpx();
        // 12.
        Command5.SetVisible(false);
        // 13. The catalogue lists keep no empty last row.
        for (ui::Grid* list : {&VSFlexGrid1, &VSFlexGrid3}) list->SetRows(list->Rows() - 1);
        // 14.
        PrepareGrid(VSFlexGrid8, 5, 1, 5);
        // PrepareGrid leaves editing alone, so each grid the user may type in is switched on by
        // itself.
        VSFlexGrid8.SetEditable(ui::GridEditable::KeyboardMouse);
        Head(VSFlexGrid8, 0, "代号", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid8, 1, "工料机名称", 1700, ui::AlignGeneral);
        Head(VSFlexGrid8, 2, "单位", 600, ui::AlignCenterCenter);
        Head(VSFlexGrid8, 3, "基价", 700, ui::AlignCenterCenter);
        Head(VSFlexGrid8, 4, "台班", 800, ui::AlignLeftCenter);
        // 15.
        ReadProvinceNames();
        // 16.
        PrepareGrid(VSFlexGrid9, 4, 1, 5);
        VSFlexGrid9.SetEditable(ui::GridEditable::KeyboardMouse);
        Head(VSFlexGrid9, 0, "代号", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid9, 1, "工料机名称", 1700, ui::AlignGeneral);
        Head(VSFlexGrid9, 2, "单位", 600, ui::AlignCenterCenter);
        Head(VSFlexGrid9, 3, "基价", 700, ui::AlignCenterCenter);
        // 17.
        Frame10.SetVisible(false);
        PrepareGrid(VSFlexGrid10, 4, 0, 3);
        Head(VSFlexGrid10, 0, "工料机名称", 1850, ui::AlignLeftCenter);
        Head(VSFlexGrid10, 1, "代号", 530, ui::AlignCenterCenter);
        Head(VSFlexGrid10, 2, "单位", 500, ui::AlignCenterCenter);
        Head(VSFlexGrid10, 3, "基价", 620, ui::AlignCenterCenter);
        // 18.
        Command9.SetVisible(false);
        Command10.SetVisible(false);
        Text10.SetText("");
        Text10.SetVisible(false);
        // 19.
        PrepareGrid(VSFlexGrid11, 6, 1, 3);
        VSFlexGrid11.SetEditable(ui::GridEditable::KeyboardMouse);
        Head(VSFlexGrid11, 0, "序号", 700, ui::AlignCenterCenter);
        Head(VSFlexGrid11, 1, "工料机名称", 3300, ui::AlignLeftCenter);
        Head(VSFlexGrid11, 2, "代号", 800, ui::AlignCenterCenter);
        Head(VSFlexGrid11, 3, "单位", 900, ui::AlignCenterCenter);
        Head(VSFlexGrid11, 4, "基价", 1000, ui::AlignCenterCenter);
        // The width of 0 keeps this column out of sight while its cells can still hold a text for
        // each row.
        Head(VSFlexGrid11, 5, "判断", 0, ui::AlignCenterCenter);
        PrepareGrid(VSFlexGrid12, 5, 1, 10);
        VSFlexGrid12.SetEditable(ui::GridEditable::KeyboardMouse);
        LayOutNameGrid(0);
        // 20.
        const core::ModPubVar& state = app_.State();
        // The caption names the language the button would switch to: when resource 1 is called
        // "人工" the names are Chinese and the button offers English, otherwise it offers Chinese.
        Command16.SetCaption(state.catalogue.ResourceName(1) == "人工" ? "英文工料" : "中文工料");
        // The same test on the fee class names. The comparison is exact, so both blanks in "1
        // 人工土方" count.
        Command18.SetCaption(state.rates.FeeClassNames(1) == "1  人工土方" ? "英文取费" : "中文取费");
        // 21.
        Command20.SetVisible(false);
        Text11.SetText("");
        Text11.SetVisible(false);
        FindStartRow = 1;
    });
}

// Shares the catalogue's entries out among four lists: materials and machines, each from the
// catalogue or supplementary. It only appends, so the lists must hold just their head and one
// empty row beforehand; a second run without CutBack would list the entries twice.
void frmbcde::FillResourceLists() {
    const core::ResourceCatalogue& catalogue = app_.State().catalogue;
    // The four batches last to the end of the function and so cover every append of the loop.
    ui::GridBatch b1(VSFlexGrid1), b2(VSFlexGrid2), b3(VSFlexGrid3), b4(VSFlexGrid4);
    for (int i = 1; i <= kLastListedCode; ++i) {
        // A result of 0 or less means there is nothing to list under i. Otherwise it is the code
        // that name, unit and price are read with, while the supplementary flag is asked under i
        // itself.
        const int c = catalogue.ResourceDefined(i);
        if (c <= 0) continue;
        const bool supplementary = catalogue.ResourceFlag(i) < 0;
        const std::string name = catalogue.ResourceName(c);
        const std::string price = base::ShortNumber(catalogue.BasePrice(c));
        // Code 399 with a negative flag goes to VSFlexGrid2, code 400 with a flag of 0 to
        // VSFlexGrid3. Machine rows get three cells instead of four, because their grids have no
        // unit column.
        if (c < kFirstMachineCode)
            AppendListRow(supplementary ? VSFlexGrid2 : VSFlexGrid1, {name, std::to_string(c), catalogue.ResourceUnit(c), price});
        else
            AppendListRow(supplementary ? VSFlexGrid4 : VSFlexGrid3, {name, std::to_string(c), price});
    }
}

// Lists the supplementary norms of the data file in VSFlexGrid6. A missing file is reported and
// leaves the list as it was.
void frmbcde::ReadNormList() {
    const std::filesystem::path file = DatabaseFile("sjwjb\\bchde\\bcdemc.dpp");
    if (!std::filesystem::exists(file)) {
        MissingFileWarning(file);
        return;
    }
    core::SplitBuffers& split = app_.State().split;
    ui::GridBatch batch(VSFlexGrid6);
    base::TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) {
        // SplitNormLine reads SplitText[1] and leaves its parts in SplitFields; these are the
        // project's shared buffers, so whatever they held before is lost.
        split.SplitText[1] = line;
        core::SplitNormLine(split, app_.Ui());
        // The line has the norm number in field 1 and the name in field 2, while the grid shows
        // the name first, so the two change places.
        AppendListRow(VSFlexGrid6, {split.SplitFields[2], split.SplitFields[1]});
    }
}

void frmbcde::ReadProvinceNames() {
    // Cleared before the file is looked for, so that a missing file leaves an empty list and not
    // the former names.
    Combo5.Clear();
    const std::filesystem::path file = DatabaseFile("sjwjb\\gsbcdesj\\gsbcglj.dpp");
    if (!std::filesystem::exists(file)) {
        MissingFileWarning(file);
        return;
    }
    base::TextReader reader(file);
    std::string line;
    // The names stand among the lines of resource data and are told apart by their start: a line
    // that begins with a number other than 0 is passed over, and one that begins with a word reads
    // as 0 and is added.
    while (reader.ReadLine(line))
        if (base::LenientNumber(line) == 0) Combo5.AddItem(line);
}

// Esc (27) closes the form from the keyboard; other keys pass through unchanged.
void frmbcde::Form_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        if (keyAscii == 27) {
            // Setting the code to 0 marks the key as used. It is done before UnloadForm, so
            // nothing touches the key once the form is closing.
            keyAscii = 0;
            UnloadForm();
        }
    });
}

// Enter (13) in the search box does the same as a click on Command20. The key is set to 0 first,
// so the box does not handle it as well.
void frmbcde::Text11_KeyPress(int& keyAscii) {
    ui::trapSilently(app_.Ui(), [&] {
        if (keyAscii == 13) {
            keyAscii = 0;
            Command20_Click();
        }
    });
}

// Puts the shared buttons into a basic state and then shows what the new tab needs, so the result
// does not depend on the tab left behind.
void frmbcde::SSTab1_Click() {
    ui::trapSilently(app_.Ui(), [&] {
        Command1.SetVisible(true);
        Command4.SetVisible(true);
        // The casts give the braced list one common pointer type, as buttons and a text box are
        // mixed. Command20 and Text11 are not shown again below, so a change of tab closes the
        // search.
        for (ui::Control* hidden : {static_cast<ui::Control*>(&Command5), static_cast<ui::Control*>(&Command9),
                                    static_cast<ui::Control*>(&Command10), static_cast<ui::Control*>(&Command20),
                                    static_cast<ui::Control*>(&Text11)})
            hidden->SetVisible(false);
        const int tab = SSTab1.Tab();
        SetCaption(std::string(SupplementaryTabCaption(tab)));
        // Relies on the material, machine and norm tabs having the lowest numbers: tab 2 still
        // counts as editing, tab 3 does not. A new tab placed among them would change which tabs
        // get Command1 and Command4.
        const bool editing = tab <= NormTab;
        Command1.SetVisible(editing);
        Command4.SetVisible(editing);
        // Deleting starts disabled on every editing tab, as it does after Form_Load.
        if (editing) Command4.SetEnabled(false);
        Command3.SetVisible(tab == NormTab);
        Command5.SetVisible(tab == NormTab);
        Command9.SetVisible(tab == NormTab);
        // Saving the note is offered only while its box is open. Text10 itself is not changed
        // here, so a note left open gets its button back when the user returns to the norm tab.
        Command10.SetVisible(tab == NormTab && Text10.Visible());
    });
}

void frmbcde::Command2_Click() {
    ui::trapSilently(app_.Ui(), [&] { UnloadForm(); });
}

// The form lives only for this call: ShowModal has to return after the dialog is closed, because
// the unique_ptr destroys the form right afterwards.
void ShowSupplementaryEditor(core::QfroadApp& app) {
    auto form = std::make_unique<frmbcde>(app);
    app.Ui().ShowModal(*form, &app.Main());
}

// The command keeps a reference to app, so app must outlive every use of the command. No form is
// built until the command runs.
void BindSupplementaryEditor(core::QfroadApp& app) {
    app.Commands().Bind(core::Command::frmbcde, [&app] { ShowSupplementaryEditor(app); });
}

}  // namespace norms
