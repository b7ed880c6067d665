#include "norms/frmbjdemk.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/frmzhuct.h"
#include "core/norm_db/norm_books.h"
#include "core/qfroad_app.h"
#include "norms/norm_module_files.h"
#include "ui/resize_step.h"
#include "ui/trap.h"
#include "ui/ui_services.h"

namespace norms {

namespace {

namespace text = base::text;

constexpr double kFirstNormCode = 1000000;
constexpr double kFirstGroupKey = 5000;

using ui::IfPositive;

}  // namespace

frmbjdemk::frmbjdemk(core::QfroadApp& app) : ui::Form("frmbjdemk"), app_(app) {
    SetCaption("编辑模块");
    SetBorder(ui::BorderStyle::Sizable);
    SetMinButton(false);
    SetStartPosition(ui::StartUpPosition::CenterOwner);
    SetKeyPreview(true);
    Move(0, 0, 9510, 6225);

    ImageList1.Add("closed", ":closed-folder");
    ImageList1.Add("open", ":open-folder");
    ImageList1.Add("leaf", ":document");
    ImageList1.Add("leaf-selected", ":norm-module");
    TreeView1.SetImages(&ImageList1);
    TreeView2.SetImages(&ImageList1);
    TreeView1.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
    TreeView1.SetLineStyle(ui::TreeLineStyle::RootLines);
    TreeView2.SetStyle(ui::TreeStyle::LinesPlusMinusPictureText);
    TreeView2.SetLineStyle(ui::TreeLineStyle::RootLines);

    TreeView1.Move(120, 120, 3735, 2863);
    Label1.Move(3975, 150, 1215, 255);
    Label1.SetCaption("定额模块名称");
    Text1.Move(5290, 110, 4000, 300);
    VSFlexGrid1.Move(3975, 480, 5315, 2503);
    Option1.Move(120, 3083, 1095, 255);
    Option1.SetCaption("预算定额");
    Option1.SetValue(true);
    Option2.Move(1260, 3083, 1095, 255);
    Option2.SetCaption("概算定额");
    Option3.Move(2400, 3083, 1095, 255);
    Option3.SetCaption("补充定额");
    Check1.Move(3600, 3083, 1215, 255);
    Check1.SetCaption("定额分组");
    Command5.Move(5280, 3043, 375, 375);
    Command5.SetGraphical(true);
    Command5.SetPicture(":insert-row");
    Command5.SetToolTipText("插入行");
    Command6.Move(5640, 3043, 375, 375);
    Command6.SetGraphical(true);
    Command6.SetPicture(":delete-row");
    Command6.SetToolTipText("删除行");
    Command4.Move(6120, 3043, 975, 375);
    Command4.SetCaption("清空");
    Command4.SetToolTipText("清空模块和表格数据");
    Command3.Move(7200, 3043, 975, 375);
    Command3.SetCaption("保存");
    Command3.SetToolTipText("保存数据");
    Command1.Move(8280, 3043, 975, 375);
    Command1.SetCaption("关闭");
    Frame1.Move(120, 3463, 3735, 2062);
    Frame1.SetCaption("节名称");
    TreeView2.Move(80, 240, 3575, 1762);
    Frame2.Move(3935, 3463, 5355, 2062);
    Frame2.SetCaption("细目名称");
    List2.Move(80, 240, 5195, 1782);
    List2.SetToolTipText("双击即为选定");
    Label2.Move(120, 5625, 9170, 255);
    File1.Move(120, 120, 1215, 1065);
    File1.SetVisible(false);

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node); };
    TreeView2.NodeClick = [this](ui::TreeNode& node) { TreeView2_NodeClick(node); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    List2.Click = [this] { List2_Click(); };
    List2.DblClick = [this] { List2_DblClick(); };
    List2.KeyDown = [this](int& keyCode, int shift) { List2_KeyDown(keyCode, shift); };
    List2.MouseDown = [this](int button, int shift, double x, double y) { List2_MouseDown(button, shift, x, y); };
    VSFlexGrid1.Click = [this] { VSFlexGrid1_Click(); };
    VSFlexGrid1.AfterEdit = [this](int row, int col) { VSFlexGrid1_AfterEdit(row, col); };
    VSFlexGrid1.MouseDown = [this](int button, int shift, double x, double y) {
        VSFlexGrid1_MouseDown(button, shift, x, y);
    };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

frmbjdemk::~frmbjdemk() = default;

void frmbjdemk::EmptyGrid(int dataRows) {
    ui::Grid& grid = VSFlexGrid1;
    grid.SetRows(dataRows + 1);
    if (dataRows > 0) grid.ClearRange(ui::CellRange(1, 0, dataRows, EditorGridCols - 1), ui::ClearWhat::Text);
}

void frmbjdemk::Form_Load() {
    ui::trap(app_.Ui(), kEditorOpenFailed, [&] {
        // 1. The name, the status line and the grid.
        Text1.SetText("");
        Label2.SetCaption("");
        ui::Grid& grid = VSFlexGrid1;
        grid.SetCols(EditorGridCols);
        grid.SetRows(2);
        grid.SetFixedRows(1);
        grid.SetFixedCols(0);
        constexpr const char* kHeads[EditorGridCols] = {"定额编号", "定 额 名 称", "定额数量", "定额单位", "套用定额"};
        constexpr int kWidths[EditorGridCols] = {900, 2300, 600, 600, 600};
        for (int col = 0; col < EditorGridCols; ++col) {
            grid.SetText(0, col, kHeads[col]);
            grid.SetColWidth(col, kWidths[col]);
            if (col != EdName) grid.SetColAlignment(col, ui::AlignCenterCenter);
        }
        grid.SetCellAlignment(ui::CellRange(0, EdName), ui::AlignCenterCenter);
        grid.SetRowHeight(0, 500);
        grid.SetWordWrap(true);
        // Data rows tall enough for a name wrapped once in its column.
        grid.SetRowHeightMin(480);
        // 2. The module tree, or the folder made for the first save.
        const std::filesystem::path folder = NormModuleFolder(app_.ProgramFolder());
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) BuildModuleTree();
        else std::filesystem::create_directories(folder);
        // 3. The budget catalogue.
        ShowCatalogue(ChosenBook());
    });
}

void frmbjdemk::BuildModuleTree() {
    const std::vector<ListedNormModule> files =
        ListNormModules(File1, NormModuleFolder(app_.ProgramFolder()), kModuleAndGroupPattern);
    TreeView1.Clear();
    TreeView1.AddRoot("demk", "定额模块", "1").SetSelectedImage("2");
    TreeView1.AddRoot("defz", "定额分组", "1").SetSelectedImage("2");
    int moduleKey = 1;
    int groupKey = static_cast<int>(kFirstGroupKey);
    for (const ListedNormModule& file : files) {
        if (file.kind == NormModuleKind::Module)
            TreeView1.AddNode("demk", ui::NodeRelation::Child, std::to_string(moduleKey++) + "_", file.fileName, "3", "4");
        else if (file.kind == NormModuleKind::Group)
            TreeView1.AddNode("defz", ui::NodeRelation::Child, std::to_string(groupKey++) + "_", file.fileName, "3", "4");
    }
}

void frmbjdemk::Form_KeyDown(int& keyCode, int shift) {
    (void)shift;
    if (keyCode == ui::key::Escape) {
        keyCode = 0;
        Command1_Click();
    }
}

void frmbjdemk::TreeView1_NodeClick(ui::TreeNode& node) {
    ui::trap(app_.Ui(), kEditorLoadFailed, [&] {
        EmptyGrid(1);
        Text1.SetText("");
        const double key = base::LenientNumber(node.Key());
        if (key > 0) {
            const std::string& name = node.Text();
            if (text::Len(name) > 4) Text1.SetText(text::Left(name, text::Len(name) - 4));
            LoadNormModule(VSFlexGrid1, NormModuleFolder(app_.ProgramFolder()) / base::PathFromUtf8(name),
                           BlankModuleLines::Keep);
        }
        Check1.SetValue(node.Key() == "defz" || key >= kFirstGroupKey ? ui::CheckBox::Checked : ui::CheckBox::Unchecked);
        SortNormModuleGrid(VSFlexGrid1);
    });
}

void frmbjdemk::Command5_Click() {
    ui::trap(app_.Ui(), kEditorAddRowFailed, [&] { VSFlexGrid1.SetRows(VSFlexGrid1.Rows() + 1); });
}

void frmbjdemk::Command6_Click() {
    ui::trap(app_.Ui(), kEditorDeleteFailed, [&] {
        const int row = VSFlexGrid1.Row();
        if (row >= 1 && row <= VSFlexGrid1.Rows() - 1) VSFlexGrid1.RemoveItem(row);
    });
}

void frmbjdemk::Command4_Click() {
    ui::trap(app_.Ui(), kEditorClearFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        EmptyGrid(1);
        Text1.SetText("");
    });
}

void frmbjdemk::Command3_Click() {
    ui::trap(app_.Ui(), kEditorSaveFailed, [&] {
        const std::string name = Text1.Text();
        ui::Grid& grid = VSFlexGrid1;
        // 1-2. A name, and a norm in row 1 (the norms stand sorted at the top).
        if (name.empty()) {
            app_.Ui().Problem(kEditorNoName);
            return;
        }
        if (!IsUsableModuleName(name)) {
            app_.Ui().Problem(kModuleNameRefused);
            return;
        }
        if (grid.Rows() < 2 || base::LenientNumber(grid.Text(1, EdNormNo)) < kFirstNormCode) {
            app_.Ui().Problem(kEditorNoNorm);
            return;
        }
        // 3-4. The norm rows, top to bottom; free rows are not written.
        std::vector<NormModuleLine> lines;
        for (int row = 1; row < grid.Rows(); ++row) {
            if (base::LenientNumber(grid.Text(row, EdNormNo)) < kFirstNormCode) continue;
            lines.push_back({grid.Text(row, EdNormNo), grid.Text(row, EdName), grid.Text(row, EdUnitSize),
                             grid.Text(row, EdUnit), grid.Text(row, EdBook)});
        }
        const NormModuleKind kind = Check1.Value() == ui::CheckBox::Checked ? NormModuleKind::Group : NormModuleKind::Module;
        WriteNormModule(NormModuleFolder(app_.ProgramFolder()), name, kind, lines);
        // 5-7. An empty list for the next one, and the new file in the tree.
        EmptyGrid(grid.Rows() - 1);
        Text1.SetText("");
        app_.Ui().Inform(kEditorSaved);
        BuildModuleTree();
    });
}

void frmbjdemk::Command1_Click() { UnloadForm(); }

void frmbjdemk::Form_Resize() {
    ui::trap(app_.Ui(), kEditorResizeFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        const double W = ScaleWidth();
        const double H = ScaleHeight();
        IfPositive(0.46 * H, [&](int v) { TreeView1.SetHeight(v); });
        const int upper = TreeView1.Height();
        IfPositive(upper - 360, [&](int v) { VSFlexGrid1.SetHeight(v); });
        IfPositive(upper + 180, [&](int v) {
            for (ui::CommandButton* button : {&Command5, &Command6, &Command4, &Command3, &Command1}) button->SetTop(v);
        });
        IfPositive(upper + 220, [&](int v) {
            Option1.SetTop(v);
            Option2.SetTop(v);
            Option3.SetTop(v);
            Check1.SetTop(v);
        });
        IfPositive(upper + 600, [&](int v) {
            Frame1.SetTop(v);
            Frame2.SetTop(v);
        });
        IfPositive(H - upper - 1300, [&](int v) {
            Frame1.SetHeight(v);
            Frame2.SetHeight(v);
        });
        IfPositive(Frame1.Height() - 300, [&](int v) { TreeView2.SetHeight(v); });
        IfPositive(Frame2.Height() - 280, [&](int v) { List2.SetHeight(v); });
        IfPositive(Frame1.Top() + Frame1.Height() + 100, [&](int v) { Label2.SetTop(v); });
        IfPositive(W - 5775, [&](int v) {
            TreeView1.SetWidth(v);
            Frame1.SetWidth(v);
        });
        IfPositive(TreeView1.Width() + 240, [&](int v) {
            VSFlexGrid1.SetLeft(v);
            Label1.SetLeft(v);
        });
        IfPositive(Label1.Left() + Label1.Width() + 100, [&](int v) { Text1.SetLeft(v); });
        IfPositive(Frame1.Width() - 160, [&](int v) { TreeView2.SetWidth(v); });
        IfPositive(TreeView1.Width() + 200, [&](int v) { Frame2.SetLeft(v); });
        IfPositive(Frame2.Width() - 160, [&](int v) { List2.SetWidth(v); });
        IfPositive(W - 1230, [&](int v) { Command1.SetLeft(v); });
        IfPositive(W - 2310, [&](int v) { Command3.SetLeft(v); });
        IfPositive(W - 3390, [&](int v) { Command4.SetLeft(v); });
        IfPositive(W - 3870, [&](int v) { Command6.SetLeft(v); });
        IfPositive(W - 4230, [&](int v) { Command5.SetLeft(v); });
    });
}

void ShowModuleEditor(core::QfroadApp& app) {
    auto form = std::make_unique<frmbjdemk>(app);
    app.Ui().ShowModal(*form, &app.Main());
}

}  // namespace norms
