/*
 * Lays out, fills and resizes the tool window that adds rows to the project sheet, and binds it to
 * its command. The constructor places the controls and connects the events; Form_Load then fills
 * the lists and trees according to ProjectKind, and Form_Resize refits them to the window. The
 * texts of Combo5 and Combo2 are shared state: LoadSections, and LoadBill for the two provincial
 * bills, read the choice back from them, so the text has to be set before such a loader runs.
 * BindItemAdder creates the window when the command first runs.
 */
#include "project/frmxmtj.h"

#include <cmath>
#include <memory>

#include "base/failure.h"
#include "base/paths.h"
#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "core/sheet_columns.h"
#include "project/boq_templates.h"
#include "project/frmbjjd.h"
#include "project/frmdkxmmk.h"
#include "project/standard_item_lists.h"
#include "sheet/item_adding_commands.h"
#include "sheet/norm_module_save.h"
#include "ui/menu.h"
#include "ui/resize_step.h"
#include "ui/trap.h"

namespace project {

namespace {

namespace text = base::text;
using namespace core;

// The position in this table selects the list number in kSectionListOfChoice, so both tables must
// keep the same length and order. LoadSections compares the trimmed text of Combo5 with these
// entries exactly, and Form_Load and Combo5_Click spell the same texts out again; a changed
// wording has to be changed in all three places.
constexpr std::string_view kSectionChoices[] = {
    "概预算项目 路线", "概预算项目 桥梁", "可行性估算 路线", "可行性估算 桥梁",
    "项目建议书 路线", "项目建议书 桥梁", "广东省概预算项目",
};
// The standard item list each entry of Combo5 shows.
constexpr int kSectionListOfChoice[] = {1, 2, 3, 4, 5, 6, 7};

// Place applies this width on each load, so the 5340 twips set in the constructor only last until
// then.
constexpr ui::Twips kAdderWidthPixels = 320;

// The twelve pictures: normal and selected, one pair per tree level.
const SectionTreePictures kSectionPictures{{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}};
// A bill tree skips the pair 5/6, which the picture table keeps for a 目, and goes from the chapter
// pair 3/4 straight to 7/8 for an item and 9/10 for a sub-item.
const BoqTreePictures kBillPictures{"1", "2", "3", "4", "7", "8", "9", "10"};

// One node of the resource tree. An empty parent marks a root; otherwise parent holds the key of
// another row. BuildResourceTree adds the rows in table order, so a parent has to stand above its
// children.
struct ResourceNode {
    std::string_view parent, key, text;
};
constexpr ResourceNode kResourceNodes[] = {
    {"", "1glj", "人工"},
    {"", "10glj", "材料"},
    {"10glj", "10glj1", "木材"},
    {"10glj", "10glj2", "钢材"},
    {"10glj", "10glj3", "其他材料"},
    {"10glj", "10glj4", "水泥"},
    {"10glj", "10glj5", "火工用品"},
    {"10glj", "10glj6", "燃油"},
    {"10glj", "10glj7", "地方材料"},
    {"", "400glj", "机械台班"},
    {"400glj", "400glj1", "土、石方工程机械"},
    {"400glj", "400glj2", "路面工程机械"},
    {"400glj", "400glj3", "混凝土及灰浆机械"},
    {"400glj", "400glj4", "水平运输机械"},
    {"400glj", "400glj5", "起重及垂直运输机械"},
    {"400glj", "400glj6", "打桩、钻孔机械"},
    {"400glj", "400glj7", "泵类机械"},
    {"400glj", "400glj8", "金属、木、石料加工机械"},
    {"400glj", "400glj9", "动力机械"},
    {"400glj", "400glj10", "工程船舶"},
    {"400glj", "400glj11", "其他机械"},
    {"", "999glj", "其他"},
};

using ui::IfPositive;

// One grid column as SetUpGrid applies it. A width of 0 keeps the column's cells available to the
// code without showing them, as for 数量, 单位 and 定额名 in VSFlexGrid1.
struct Column {
    std::string_view head;
    ui::Twips width;
    int alignment;  // -1: the grid's default
};

// Gives a grid its columns, with row 0 as the heading row and column 0 fixed. The column count is
// set before the loop because the loop addresses columns 0 to count - 1. A negative alignment
// skips the call, so the grid's own default stays, while the heading cell is centred in either
// case.
void SetUpGrid(ui::Grid& grid, int rows, std::span<const Column> columns) {
    grid.SetCols(static_cast<int>(columns.size()));
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const Column& column = columns[static_cast<std::size_t>(c)];
        grid.SetTextMatrix(0, c, column.head);
        grid.SetColWidth(c, column.width);
        if (column.alignment >= 0) grid.SetColAlignment(c, static_cast<ui::Alignment>(column.alignment));
        grid.SetFixedAlignment(c, ui::AlignCenterCenter);
    }
    (void)rows;
}

}  // namespace

// Reads nothing from the project: it stores the application reference and sets a starting layout
// in twips. Whatever depends on the open project waits for Form_Load, so that a window loaded
// again picks up the project of that moment.
frmxmtj::frmxmtj(QfroadApp& app) : ui::Form("frmxmtj"), app_(app) {
    SetCaption(std::string(kItemAdderCaption));
    SetBorder(ui::BorderStyle::SizableToolWindow);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    // With key preview the form receives a key before the control that has the focus, so Escape
    // reaches Form_KeyPress from any tab.
    SetKeyPreview(true);
    Move(0, 0, 5340, 7230);

    // Pairs of a picture and its selected look, one pair per tree level (1/2 the roots, 3/4 a 项
    // or chapter, 5/6 a 目, 7/8 a 节 or item, 9/10 a sub-item, 11/12 a file or a category).
    static constexpr std::string_view kIcons[] = {":computer", ":open-folder", ":folder", ":open-folder",
                                                  ":closed-folder", ":open-folder", ":document", ":document",
                                                  ":note", ":note", ":file", ":file"};
    for (int k = 0; k < 12; ++k) ImageList1.Add("p" + std::to_string(k + 1), ui::Picture(std::string(kIcons[k])));
    for (ui::TreeView* tree : {&TreeView1, &TreeView2, &TreeView3, &TreeView4}) {
        tree->SetImages(&ImageList1);
        tree->SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
        // The selected node stays marked when the focus moves to the sheet, so the user still sees
        // which entry was picked.
        tree->SetHideSelection(false);
    }

    SSTab4.Move(0, 0, 5295, 7215);
    // The captions must follow the order of AdderTab, because the controls are created on
    // SSTab4.Page(BillTab) to Page(ResourceTab) by number: 添清单 is page 0 and 工料机 page 5.
    for (std::string_view caption : {"添清单", "添概预", "添细目", "添模块", "定额库", "工料机"})
        SSTab4.AddTab(std::string(caption));
    SSTab4.SetTabsPerRow(6);

    TreeView2.Move(120, 480, 5055, 5895);
    TreeView2.SetToolTipText("请双击选定");
    Frame4.Move(120, 6480, 5055, 615);
    Frame4.SetCaption("工程类别");
    Combo2.Move(120, 240, 4815, 300);
    Combo2.SetStyle(ui::ComboStyle::DropdownCombo);

    TreeView3.Move(120, 480, 5055, 5895);
    TreeView3.SetToolTipText("请双击选定");
    Frame2.Move(120, 6480, 5055, 615);
    Frame2.SetCaption("项目类别");
    Combo5.Move(120, 240, 4815, 300);
    Combo5.SetStyle(ui::ComboStyle::DropdownCombo);

    Frame5.Move(120, 480, 5055, 1095);
    Frame5.SetCaption("选择项目");
    // The labels of this window are one line of the Chinese font high (255): at 180 their captions
    // lost their lower half.
    Label3.Move(120, 360, 840, 255);
    Label3.SetCaption("选择定额");
    Combo3.Move(960, 320, 2415, 300);
    Text3.Move(3360, 320, 1215, 300);
    Text3.SetToolTipText("定额搜索输入框");
    Command4.Move(4560, 320, 375, 300);
    Command4.SetToolTipText("定额搜索");
    Label4.Move(120, 720, 840, 255);
    Label4.SetCaption("选择章号");
    Combo4.Move(960, 680, 3975, 300);
    Frame6.Move(120, 1620, 5055, 2595);
    Frame6.SetCaption("选择节号");
    List1.Move(120, 240, 4815, 2220);
    Frame7.Move(120, 4320, 5055, 2775);
    Frame7.SetCaption("选择定额表号");
    List2.Move(120, 240, 4815, 2400);
    List2.SetToolTipText("请双击选定");

    Frame3.Move(120, 420, 5055, 2895);
    Frame3.SetCaption("模块名称");
    TreeView1.Move(120, 240, 4815, 2535);
    // File1 is never shown; it serves BuildModuleTree as the reader of the module folder.
    File1.SetVisible(false);
    Frame9.Move(120, 3360, 5055, 620);
    Command1.Move(120, 180, 615, 330);
    Command1.SetGraphical(true);
    Command1.SetPicture(":add-norm");
    Command1.SetToolTipText("添加定额");
    Label1.Move(840, 260, 600, 255);
    Label1.SetCaption("费率号");
    Combo1.Move(1440, 220, 1575, 300);
    Label2.Move(3240, 260, 1695, 255);
    Frame8.Move(120, 4080, 5055, 3015);
    Frame8.SetCaption("定额名称");
    VSFlexGrid1.Move(120, 240, 4815, 2655);
    VSFlexGrid1.SetRows(10);

    Label5.Move(120, 520, 840, 255);
    Label5.SetCaption("定额名称");
    Text1.Move(960, 480, 3855, 270);
    Command2.Move(4800, 480, 375, 255);
    Command2.SetCaption("...");
    Command2.SetToolTipText("打开养护定额名称");
    Label6.Move(120, 860, 840, 255);
    Label6.SetCaption("定额数据");
    Text2.Move(960, 840, 3855, 270);
    Command3.Move(4800, 840, 375, 255);
    Command3.SetCaption("...");
    Command3.SetToolTipText("打开养护定额数据");
    VSFlexGrid2.Move(120, 1200, 5055, 5895);
    VSFlexGrid2.SetRows(6);

    TreeView4.Move(120, 480, 5055, 1935);
    VSFlexGrid3.Move(120, 2520, 5055, 4575);
    VSFlexGrid3.SetRows(10);
    VSFlexGrid3.SetToolTipText("双击添加工料机");

    // The handlers are connected after the layout, so none of the moves above can run Form_Resize
    // while the controls are only partly placed.
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    TreeView3.DblClick = [this] { TreeView3_DblClick(); };
    TreeView3.KeyPress = [this](int& keyAscii) { TreeView3_KeyPress(keyAscii); };
    TreeView3.MouseDown = [this](int b, int s, double x, double y) { TreeView3_MouseDown(b, s, x, y); };
    TreeView2.DblClick = [this] { TreeView2_DblClick(); };
    TreeView2.KeyPress = [this](int& keyAscii) { TreeView2_KeyPress(keyAscii); };
    TreeView2.MouseDown = [this](int b, int s, double x, double y) { TreeView2_MouseDown(b, s, x, y); };
    BindNormHandlers();
}

// Puts the window near the right edge of the main window and level with its grid. The divisors
// turn twips into approximate pixels: with the main window at left 0 and 15300 wide and this
// window 5340 wide, left is floor(1000 - 295.03) = 704, and a grid 6000 high gives a height of
// 400. Width() is read before Move narrows the window, so a second call with the smaller width
// would land further right.
void frmxmtj::Place() {
    const frmzhuct& w = app_.Main();
    const double left = std::floor(w.Width() / 15.3 - Width() / 18.1 + w.Left() / 15.3);
    const double top = std::floor((w.VSFlexGrid1.Top() + w.Top()) / 8.0);
    const double height = std::floor(w.VSFlexGrid1.Height() / 15.0);
    Move(ui::TwipsFromPixels(static_cast<int>(left)), ui::TwipsFromPixels(static_cast<int>(top)),
         ui::TwipsFromPixels(kAdderWidthPixels), ui::TwipsFromPixels(static_cast<int>(height)));
}

// The variable stage records how far the load has come, and the handler at the end picks its
// message by it: 1 for the template lists, 2 for the norms and fee classes, 3 for the modules and
// resources. An exception that gets here ends the load at that point, so a failure in Tjxmjd
// leaves the module and resource trees unbuilt.
void frmxmtj::Form_Load() {
    const ModPubVar& state = app_.State();
    const std::int16_t kind = state.identity.ProjectKind;
    int stage = 0;
    try {
        // The positions are read before anything is placed; a failure there ends without a word.
        const frmzhuct& w = app_.Main();
        (void)w.VSFlexGrid1.Height();
        stage = 1;
        Place();

        Combo5.Clear();
        for (std::string_view choice : kSectionChoices) Combo5.AddItem(std::string(choice));
        std::string_view section;
        if (kind == Budget || kind == Estimate) section = "概预算项目 路线";
        else if (kind == FeasibilityEstimate) section = "可行性估算 路线";
        else if (kind == ProjectProposal) section = "项目建议书 路线";
        // For a bill of quantities, or a kind not tested above, section stays empty: Combo5 offers
        // its choices but shows none, and TreeView3 is not filled until the user picks one. The
        // text is set first because LoadSections finds its list through it.
        if (!section.empty()) {
            Combo5.SetText(std::string(section));
            Tjxmjlxjd();
        }

        Combo2.Clear();
        for (const BoqTemplate& t : BoqTemplates()) Combo2.AddItem(std::string(t.choiceText));
        if (kind == BillOfQuantities) {
            // Tjxmjgnbj loads 国内标范本2003版 whatever Combo2 shows, so that template must remain the
            // first entry of BoqTemplates() for the text and the tree to agree.
            Combo2.SetText(std::string(BoqTemplates()[0].choiceText));
            Tjxmjgnbj();
        }

        stage = 2;
        Tjxmjd();
        Text3.SetText("");
        SSTab4.SetTab(kind == BillOfQuantities ? BillTab : SectionTab);
        SetUpGrid(VSFlexGrid1, 10,
                  std::initializer_list<Column>{{"定额号", 900, ui::AlignCenterCenter},
                                                {"细目名称", 2300, -1},
                                                {"数量", 0, ui::AlignCenterCenter},
                                                {"单位", 0, ui::AlignCenterCenter},
                                                {"定额名", 0, ui::AlignCenterCenter},
                                                {"选择", 650, ui::AlignCenterCenter}});
        VSFlexGrid1.SetRowHeightMin(260);
        VSFlexGrid1.SetEditable(ui::GridEditable::KeyboardMouse);

        Combo1.Clear();
        // Blank names are left out, so a position in Combo1 is not a fee class number: if only
        // classes 0, 2 and 3 have names, they become entries 0, 1 and 2. The second entry is
        // preselected; with fewer than two entries no choice is made here.
        for (int i = 0; i <= 14; ++i) {
            const std::string& name = state.rates.FeeClassNames(i);
            if (!text::Trim(name).empty()) Combo1.AddItem(name);
        }
        if (Combo1.ListCount() > 1) Combo1.SetText(Combo1.List(1));
        Label2.SetCaption("");

        stage = 3;
        BuildModuleTree();
        Text1.SetText("");
        Text2.SetText("");
        // The placement has already narrowed the grid: a width below 0 gives the column the grid's
        // default width, as the grid control takes a negative width.
        ui::Twips dataWidth = VSFlexGrid2.Width() - 4700;
        // The 4700 is the sum of the four columns before this one, 800 + 2550 + 700 + 650. A grid
        // 5055 wide would leave 355 for 定额数据, while one 4460 wide gives -240 and so takes the
        // default width.
        if (dataWidth < 0) dataWidth = VSFlexGrid2.ColWidthDefault();
        SetUpGrid(VSFlexGrid2, 6,
                  std::initializer_list<Column>{{"代号", 800, ui::AlignLeftCenter},
                                                {"定额名称", 2550, ui::AlignLeftCenter},
                                                {"数量", 700, ui::AlignCenterCenter},
                                                {"单位", 650, ui::AlignCenterCenter},
                                                {"定额数据", dataWidth, ui::AlignLeftCenter},
                                                {"", 0, -1}});
        VSFlexGrid2.SetRowHeightMin(260);
        BuildResourceTree();
    } catch (const std::exception& failure) {
        // Stage 0 means that the main window's grid could not be read; the failure is only logged,
        // and nothing has been placed or filled yet.
        if (stage == 0) {
            ui::detail::LogSilently(failure);
            return;
        }
        const std::string_view message = stage == 1   ? kAdderSectionsFailed
                                         : stage == 2 ? kAdderNormsFailed
                                                      : kAdderModulesFailed;
        ui::ShowTrappedFailure(app_.Ui(), message, ui::MsgIcon::Information, ui::kTitleProblem, failure);
    }
}

// Lists the module folder under two roots, which are added first because the files attach to them
// by key. Each kind has its own counter, which moves only when a node is added: the files a.txt,
// b.dfz and c.txt get the keys 1_, 5000_ and 2_. The keys stay distinct as long as there are fewer
// than 5000 module files. Clearing the tree first keeps a reload from adding the same keys twice.
void frmxmtj::BuildModuleTree() {
    File1.SetPattern("*.txt;*.dfz");
    File1.SetPath(app_.ProgramFolder().NormDatabase() / base::PathFromUtf8("定额模块"));
    TreeView1.Clear();
    TreeView1.AddNode(nullptr, ui::NodeRelation::Last, "demk", "定额模块", "1", "2");
    TreeView1.AddNode(nullptr, ui::NodeRelation::Last, "defz", "定额分组", "1", "2");
    int modules = 1;
    int groups = 5000;
    for (int i = 0; i < File1.ListCount(); ++i) {
        const std::string& name = File1.List(i);
        // The letter case of the extension must be all small or all capital.
        const std::string extension = text::Right(name, 4);
        if (extension == ".txt" || extension == ".TXT")
            TreeView1.AddNode("demk", ui::NodeRelation::Child, std::to_string(modules++) + "_", name, "11", "12");
        else if (extension == ".dfz" || extension == ".DFZ")
            TreeView1.AddNode("defz", ui::NodeRelation::Child, std::to_string(groups++) + "_", name, "11", "12");
    }
}

void frmxmtj::BuildResourceTree() {
    TreeView4.Clear();
    for (const ResourceNode& node : kResourceNodes) {
        // Roots take the picture pair 1/2 and categories the pair 11/12, the same pairs as the
        // roots and files of the module tree.
        const bool root = node.parent.empty();
        TreeView4.AddNode(node.parent, root ? ui::NodeRelation::Last : ui::NodeRelation::Child, std::string(node.key),
                          std::string(node.text), root ? "1" : "11", root ? "2" : "12");
    }
    SetUpGrid(VSFlexGrid3, 10,
              std::initializer_list<Column>{{"代号", 600, ui::AlignCenterCenter},
                                            {"工料机名称", 2000, ui::AlignLeftCenter},
                                            {"单位", 600, ui::AlignCenterCenter},
                                            {"基价", 900, ui::AlignRightCenter}});
}

// Sizes SSTab4 from the window first and derives the rest from its height H and width W. The order
// matters further down: the later tabs copy the widths of Frame5, List1 and TreeView2, so those
// must already have their new values.
void frmxmtj::Form_Resize() {
    ui::trapSilently(app_.Ui(), [&] {
        SSTab4.SetHeight(ScaleHeight() - 400);
        SSTab4.SetWidth(ScaleWidth() - 100);
        const ui::Twips H = SSTab4.Height();
        const ui::Twips W = SSTab4.Width();
        // 添清单 and 添概预
        struct TemplateTab {
            ui::TreeView& tree;
            ui::Frame& frame;
            ui::ComboBox& box;
        };
        for (TemplateTab tab : {TemplateTab{TreeView2, Frame4, Combo2}, TemplateTab{TreeView3, Frame2, Combo5}}) {
            // The offsets reproduce the constructor's layout: with H = 7215 the tree is 5895 high
            // and the frame below it starts at 6480.
            IfPositive(H - 1320, [&](ui::Twips v) { tab.tree.SetHeight(v); });
            IfPositive(H - 735, [&](ui::Twips v) { tab.frame.SetTop(v); });
            IfPositive(W - 240, [&](ui::Twips v) { tab.tree.SetWidth(v); });
            tab.frame.SetWidth(tab.tree.Width());
            IfPositive(tab.frame.Width() - 200, [&](ui::Twips v) { tab.box.SetWidth(v); });
        }
        // 添细目
        if (H > 1900) Frame6.SetHeight((H - 1900) / 2);
        IfPositive(Frame6.Height() - 320, [&](ui::Twips v) { List1.SetHeight(v); });
        // The second frame is stacked on the first one's actual height, which stays unchanged when
        // H is 1900 or less. With H = 7100, Frame6 is 2600 high, Frame7 starts at 1620 + 2600 + 40
        // = 4260 and gets 7100 - 4260 - 80 = 2760.
        Frame7.SetTop(Frame6.Top() + Frame6.Height() + 40);
        IfPositive(H - Frame7.Top() - 80, [&](ui::Twips v) { Frame7.SetHeight(v); });
        IfPositive(Frame7.Height() - 320, [&](ui::Twips v) { List2.SetHeight(v); });
        if (W > 240) {
            Frame5.SetWidth(W - 240);
            // The 2700 covers what shares the line with Combo3: its left edge 960, two gaps of 20,
            // Text3 with 1215 and Command4 with 375, together 2590, plus a margin of 110. Text3
            // and Command4 are then placed from left to right behind it.
            IfPositive(Frame5.Width() - 2700, [&](ui::Twips v) { Combo3.SetWidth(v); });
            IfPositive(Frame5.Width() - 1080, [&](ui::Twips v) { Combo4.SetWidth(v); });
            Text3.SetLeft(Combo3.Left() + Combo3.Width() + 20);
            Command4.SetLeft(Text3.Left() + Text3.Width() + 20);
            Frame6.SetWidth(W - 240);
            Frame7.SetWidth(W - 240);
            IfPositive(Frame6.Width() - 240, [&](ui::Twips v) { List1.SetWidth(v); });
            IfPositive(Frame7.Width() - 240, [&](ui::Twips v) { List2.SetWidth(v); });
        }
        // 添模块
        Frame3.SetWidth(Frame5.Width());
        Frame8.SetWidth(Frame5.Width());
        Frame9.SetWidth(Frame5.Width());
        TreeView1.SetWidth(List1.Width());
        VSFlexGrid1.SetWidth(List1.Width());
        if (H > 1310) Frame3.SetHeight((H - 1310) / 2);
        IfPositive(Frame3.Height() - 300, [&](ui::Twips v) { TreeView1.SetHeight(v); });
        // Frame9 keeps its height, so the tab is stacked from the top down. With H = 7100, Frame3
        // is 2895 high, Frame9 starts at 420 + 2895 + 40 = 3355, Frame8 at 3355 + 620 + 40 = 4015,
        // and 3005 remain for Frame8.
        Frame9.SetTop(Frame3.Top() + Frame3.Height() + 40);
        Frame8.SetTop(Frame9.Top() + Frame9.Height() + 40);
        IfPositive(H - Frame8.Top() - 80, [&](ui::Twips v) { Frame8.SetHeight(v); });
        IfPositive(Frame8.Height() - 340, [&](ui::Twips v) { VSFlexGrid1.SetHeight(v); });
        // 定额库
        VSFlexGrid2.SetWidth(Frame5.Width());
        IfPositive(H - 1340, [&](ui::Twips v) { VSFlexGrid2.SetHeight(v); });
        IfPositive(W - 1400, [&](ui::Twips v) { Text1.SetWidth(v); });
        Command2.SetLeft(Text1.Left() + Text1.Width() - 20);
        Text2.SetWidth(Text1.Width());
        Command3.SetLeft(Command2.Left());
        // 工料机
        TreeView4.SetWidth(TreeView2.Width());
        VSFlexGrid3.SetWidth(TreeView2.Width());
        IfPositive(H - 2640, [&](ui::Twips v) { VSFlexGrid3.SetHeight(v); });
    });
}

// Hiding does not pass through Form_Unload, so the menu's check mark has to be cleared here as
// well, or it would still show the window as open.
void frmxmtj::Form_KeyPress(int& keyAscii) {
    if (keyAscii != ui::key::Escape) return;
    ui::trapSilently(app_.Ui(), [&] {
        app_.Main().Menu("menutjxmj").SetChecked(false);
        Hide();
    });
}

// Clears the check mark when the window is really closed. The cancel flag is left as it came, so
// this handler does not hold the window open.
void frmxmtj::Form_Unload(bool& cancel) {
    (void)cancel;
    ui::trapSilently(app_.Ui(), [&] {
        ui::MenuItem& item = app_.Main().Menu("menutjxmj");
        if (item.Checked()) item.SetChecked(false);
    });
}

// ---- The template trees ----

void frmxmtj::Combo5_Click() {
    // 广东省概预算项目 has no separate bridge list and goes through the route loader. A text outside the
    // seven choices does nothing, so a partly typed entry leaves the tree alone.
    ui::trapSilently(app_.Ui(), [&] {
        const std::string choice = text::Trim(Combo5.Text());
        if (choice == "概预算项目 路线" || choice == "可行性估算 路线" || choice == "项目建议书 路线" ||
            choice == "广东省概预算项目")
            Tjxmjlxjd();
        else if (choice == "概预算项目 桥梁" || choice == "可行性估算 桥梁" || choice == "项目建议书 桥梁")
            Tjxmjqljd();
    });
}

// Finds the list number for the text of Combo5 and loads it only if the list is of the kind the
// caller asked for. 项目建议书 桥梁 is at position 5 and gives list 6. A text that matches no entry
// leaves the number at 0. The check on bridge also stops Tjxmjqljd from loading a route list when
// Combo5 shows one.
void frmxmtj::LoadSections(bool bridge) {
    const std::string choice = text::Trim(Combo5.Text());
    int list = 0;
    for (std::size_t k = 0; k < std::size(kSectionChoices); ++k)
        if (kSectionChoices[k] == choice) list = kSectionListOfChoice[k];
    const StandardItemList* entry = StandardItemListNumbered(list);
    if (entry == nullptr || entry->bridge != bridge) {
        // No file to read: the loader's own message, the tree as it was.
        app_.Ui().Problem(bridge ? kBridgeLoadFailed : kRouteLoadFailed);
        return;
    }
    LoadSectionTree(app_.ProgramFolder(), list, TreeView3, kSectionPictures, app_.Ui());
}

void frmxmtj::Tjxmjlxjd() { LoadSections(false); }
void frmxmtj::Tjxmjqljd() { LoadSections(true); }

void frmxmtj::Combo2_Click() {
    // These five texts are matched literally, while Combo2 is filled from BoqTemplates(); a
    // template with another text could be chosen but would load nothing without a branch of its
    // own here.
    ui::trapSilently(app_.Ui(), [&] {
        const std::string choice = text::Trim(Combo2.Text());
        if (choice == "国内标范本2003版") Tjxmjgnbj();
        else if (choice == "国内标范本1999版") Tjxmjgnbx();
        else if (choice == "国际标范本") Tjxmjgjb();
        else if (choice == "浙江省工程量清单") Tjxmjdzsh();
        else if (choice == "广东省工程量清单") Tjxmjdgsh();
    });
}

// With onlyWhileChosen the template is loaded only if Combo2 still shows it, so Tjxmjdzsh does
// nothing while 国际标范本 is displayed. Without it the tree is loaded whatever the box shows. An
// unknown choice leaves TreeView2 unchanged and gives no message.
void frmxmtj::LoadBill(std::string_view choice, bool onlyWhileChosen) {
    if (onlyWhileChosen && text::Trim(Combo2.Text()) != choice) return;
    const BoqTemplate* tmpl = BoqTemplateChosen(choice);
    if (tmpl != nullptr) LoadBoqTree(app_.ProgramFolder(), *tmpl, TreeView2, kBillPictures);
}

void frmxmtj::Tjxmjgnbj() { LoadBill("国内标范本2003版", false); }
void frmxmtj::Tjxmjgnbx() { LoadBill("国内标范本1999版", false); }
void frmxmtj::Tjxmjgjb() { LoadBill("国际标范本", false); }
void frmxmtj::Tjxmjdzsh() { LoadBill("浙江省工程量清单", true); }
void frmxmtj::Tjxmjdgsh() { LoadBill("广东省工程量清单", true); }

// ---- The binding ----

void BindItemAdder(QfroadApp& app) {
    // Built on first use and kept: Esc and the menu only hide it; its close box unloads it, and the
    // next showing loads the same window afresh.
    auto adder = std::make_shared<std::unique_ptr<frmxmtj>>();
    // The shared holder lets every copy of this callable refer to the same window, so one binding
    // never creates two side by side. The application is captured by reference and must outlive
    // the binding.
    app.Commands().Bind(Command::frmxmtj, [&app, adder] {
        if (!*adder) *adder = std::make_unique<frmxmtj>(app);
        sheet::menutjxmj_Click(app, **adder);
    });
    // The other windows of item insertion: the node editor, the project modules, and the sheet's
    // command that keeps norm rows as a module for the module tab.
    BindNodeEditor(app);
    BindProjectModules(app);
    app.Commands().Bind(Command::gjlswlsmk, [&app] { sheet::gjlswlsmk(app); });
}

}  // namespace project
