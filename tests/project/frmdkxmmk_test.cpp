// The project module window: opening another project file (the header and password gates, the rows
// up to 属性文件, the unit split, the row marks), the caption, the formula boxes, the link from the
// sheet; the reference of an item with its settings rules; and the automatic reference by name and
// by numbers and name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "adder_fixture.h"
#include "base/text_file.h"
#include "core/frmsrkl.h"
#include "core/mod_pub_var.h"
#include "core/project_file.h"
#include "project/frmdkxmmk.h"
#include "sheet/bind_sheet_editing.h"
#include "support/program_services.h"

namespace {

using namespace core;
using namespace project;
using projecttest::Lines;

// A row line of a project file: field k holds sheet column k - 1, field 26 the remark.
std::string RowLine(const std::map<int, std::string>& cells) {
    std::string line;
    for (int col = 0; col < SheetColumnCount; ++col) {
        if (col > 0) line += "|";
        const auto found = cells.find(col);
        if (found != cells.end()) line += found->second;
    }
    return line + "|";
}

const std::string kHeader = "设置密码|  |新版本1.5|";

Lines ModuleLines() {
    return {kHeader,
            RowLine({{RowName, "第一部分  建筑安装工程费"}, {RowId, "1"}, {RowUnit, "公路公里"}}),
            RowLine({{Level1No, "一"}, {RowName, "临时工程"}, {RowUnit, "公路公里"}, {Quantity, "12"}, {RowId, "51"}}),
            RowLine({{Level2No, "1"}, {RowName, "临时道路"}, {RowUnit, "km"}, {Quantity, "5"}, {RowId, "52"}}),
            RowLine({{Level3No, "1"}, {RowName, "新建便道"}, {RowUnit, "km"}, {Quantity, "3"}, {RowId, "53"}}),
            RowLine({{RowName, "  汽车便道 路基宽7m"}, {NormNo, "7001001"}, {RowUnit, "1km"}, {Quantity, "3"},
                     {FeeClassText, "1  人工土方"}, {RowId, "54"}, {AdjustState, "2"}, {NormLibrary, "预算"},
                     {AdjustNote, "换"}, {QuantityFormula, "[53,6]"}, {NormDataRecord, "7001001,1,2,999,5"}}),
            RowLine({{RowName, "汽车便道 每增1km"}, {NormNo, "7001002"}, {RowUnit, "1000m3"}, {Quantity, "6"},
                     {FeeClassText, "1  人工土方"}, {RowId, "55"}, {NormLibrary, "预算"}, {NormUnitSize, "10"},
                     {QuantityFormula, "2*3"}}),
            RowLine({{Level3No, "3"}, {RowName, "K1便道"}, {RowUnit, "km"}, {RowId, "56"}}),
            RowLine({{RowName, "K1便道 铺砂"}, {NormNo, "7001003"}, {RowUnit, "km"}, {RowId, "57"}, {NormLibrary, "预算"}}),
            RowLine({{Level1No, "二"}, {RowName, "路基工程"}, {RowUnit, "公路公里"}, {RowId, "58"}}),
            RowLine({{RowName, "公路基本造价"}, {RowId, "26"}, {AdjustState, "8"}, {AdjustNote, "已设置"},
                     {NormDataRecord, "1,5"}}),
            "属性文件|x|",
            RowLine({{Level1No, "三"}, {RowName, "不读"}})};
}

class ProjectModule : protected qftest::WithProgramCrypto, public projecttest::AdderApp {
protected:
    ProjectModule() : AdderApp(&programCrypto, nullptr) {}

    std::unique_ptr<project::frmdkxmmk> window;
    std::filesystem::path moduleFile = folder.Path() / "module.ggy";

    void SetUp() override {
        AdderApp::SetUp();
        NewProject(Budget);
        state.rates.CompositeRates(1, 1) = 2;
        state.rates.CompositeRates(1, 2) = 5;
        state.rates.CompositeRates(1, 3) = 0;
    }
    project::frmdkxmmk& OpenWindow() {
        window = std::make_unique<project::frmdkxmmk>(app);
        window->LoadForm();
        return *window;
    }
    project::frmdkxmmk& OpenModule(const Lines& lines) {
        base::WriteTextLines(moduleFile, lines);
        project::frmdkxmmk& d = window ? *window : OpenWindow();
        ui.QueueOpenFile(moduleFile);
        d.Command1.UserClicked();
        return d;
    }
    Lines Column(int col) const {
        Lines cells;
        for (int r = 1; r < window->VSFlexGrid1.Rows(); ++r) cells.push_back(window->VSFlexGrid1.Text(r, col));
        return cells;
    }
    // The module grid's row r chosen, then 引用.
    void Reference(int r) {
        window->VSFlexGrid1.Select(r, 3);
        window->Command2.UserClicked();
    }
};

TEST_F(ProjectModule, OpensTheRowsUpToThePropertiesWithTheirMarks) {
    project::frmdkxmmk& d = OpenWindow();
    EXPECT_EQ(d.VSFlexGrid1.Rows(), 12);
    EXPECT_EQ(d.VSFlexGrid1.Cols(), 17);
    EXPECT_EQ(state.handOver.ModuleLinkMode, 8);
    EXPECT_EQ(w.PickTargets.ModuleItems, &d.VSFlexGrid1);
    EXPECT_EQ(d.Check1.Value(), ui::CheckBox::Unchecked);
    EXPECT_EQ(d.Check2.Value(), ui::CheckBox::Checked);
    EXPECT_EQ(d.Width(), ui::TwipsFromPixels(420));

    OpenModule(ModuleLines());
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(ui.FileDialogs()[0].filter, "青枫造价文件(*.ggy)|*.ggy|all files(*.*)|*.*");
    EXPECT_EQ(ui.FileDialogs()[0].initialFolder, app.ProgramFolder().ProjectFolder());
    ASSERT_EQ(d.VSFlexGrid1.Rows(), 11);
    // The name as the file holds it (a norm row's with its blanks), after the blanks of a norm name.
    EXPECT_EQ(Column(MName)[4], "    汽车便道 路基宽7m");
    EXPECT_EQ(Column(MName)[5], "  汽车便道 每增1km");
    EXPECT_EQ(Column(MUnit), (Lines{"公路公里", "公路公里", "km", "km", "km", "m3", "km", "km", "公路公里", ""}));
    // The unit size: the number before the unit, unless field 19 holds one.
    EXPECT_EQ(Column(MUnitSize), (Lines{"", "", "", "", "1", "10", "", "", "", ""}));
    EXPECT_EQ(Column(MRowId)[9], "26");
    EXPECT_EQ(Column(MFormula)[4], "[53,6]");
    const ui::Grid& grid = d.VSFlexGrid1;
    EXPECT_EQ(grid.CellChecked(5, MName), ui::CellCheck::Checked);
    EXPECT_EQ(grid.CellChecked(4, MName), ui::CellCheck::None);
    EXPECT_EQ(grid.CellChecked(4, MFormula), ui::CellCheck::Unchecked);
    EXPECT_EQ(grid.CellForeColor(5, 0), static_cast<ui::Colour>(state.display.Level4Color));
    EXPECT_EQ(grid.CellForeColor(2, 8), static_cast<ui::Colour>(state.display.Level1Color));

    // The caption follows the chosen row; two clicks on the formula head bring the boxes back.
    d.VSFlexGrid1.Select(3, 3);
    EXPECT_EQ(d.Caption(), "项目模块  1 节  将引用");
    d.VSFlexGrid1.Select(5, 3);
    EXPECT_EQ(d.Caption(), "项目模块  7001001 细目  将引用");
    d.VSFlexGrid1.Select(1, 3);
    EXPECT_EQ(d.Caption(), "项目模块  7001001 细目  将引用");
    d.VSFlexGrid1.UserClickCell(0, MFormula);
    EXPECT_EQ(grid.CellChecked(7, MFormula), ui::CellCheck::Checked);
    d.VSFlexGrid1.UserClickCell(0, MFormula);
    EXPECT_EQ(grid.CellChecked(7, MFormula), ui::CellCheck::Unchecked);

    // A click on the sheet under "相关" moves the module grid to the row of the same numbers and name.
    sheet::BindSheetEditing(app);
    SetQuantityLink(true);
    const int item = AddRowBelow(1, {{Level1No, "二"}, {RowName, "路基工程"}});
    sheet.UserClickCell(item, RowName);
    EXPECT_EQ(d.VSFlexGrid1.Row(), 9);

    // The headings alone: eight empty rows, each with its formula box.
    OpenModule({kHeader, "属性文件|"});
    EXPECT_EQ(d.VSFlexGrid1.Rows(), 9);
    EXPECT_EQ(d.VSFlexGrid1.CellChecked(8, MFormula), ui::CellCheck::Unchecked);

    // Closed, the link is gone.
    int esc = ui::key::Escape;
    d.VSFlexGrid1.UserKeyPress(esc);
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(state.handOver.ModuleLinkMode, 0);
    EXPECT_EQ(w.PickTargets.ModuleItems, nullptr);
}

TEST_F(ProjectModule, OldFilesAndCancelledDialogsLeaveNineEmptyRows) {
    project::frmdkxmmk& d = OpenWindow();
    ui.QueueOpenFile(std::nullopt);
    d.Command1.UserClicked();
    EXPECT_EQ(d.VSFlexGrid1.Rows(), 10);
    for (const Lines& lines : {Lines{"设置密码|  |新版本2.1|", RowLine({{RowName, "甲"}})}, Lines{RowLine({{RowName, "甲"}})}}) {
        SCOPED_TRACE(lines.front());
        ui.ExpectExactMessage(std::string(project::kModuleOldVersion));
        OpenModule(lines);
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_EQ(d.VSFlexGrid1.Rows(), 10);
        EXPECT_EQ(d.VSFlexGrid1.Text(1, MName), "");
    }
}

TEST_F(ProjectModule, APasswordGatesTheFileAndTheOpenProjectKeepsItsOwn) {
    // File A with the password abc.
    AddRowBelow(1, {{Level1No, "一"}, {RowName, "临时工程"}});
    state.identity.ProjectPassword = "abc";
    core::Subbcwjsj(app, moduleFile);
    // Project B with its own password, or none.
    for (const char* own : {"xyz", ""}) {
        SCOPED_TRACE(own);
        NewProject(Budget);
        state.identity.ProjectPassword = own;
        project::frmdkxmmk& d = window ? *window : OpenWindow();
        for (const char* typed : {"abd", "", "abc"}) {
            SCOPED_TRACE(typed);
            ui.OnModal("frmsrkl", [typed](ui::Form& f) {
                auto& prompt = static_cast<core::frmsrkl&>(f);
                prompt.Text1.UserTyped(typed);
                prompt.Command1_Click();
            });
            const bool right = std::string(typed) == "abc";
            if (!right) ui.ExpectExactMessage(std::string(project::kModuleWrongPassword));
            ui.QueueOpenFile(moduleFile);
            d.Command1.UserClicked();
            if (!right) {
                EXPECT_EQ(ui.LastMessage()->title, "密码错误");
                EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Exclamation);
                EXPECT_EQ(d.VSFlexGrid1.Rows(), 10);
            } else {
                EXPECT_EQ(d.VSFlexGrid1.Text(2, MName), "临时工程");
            }
            EXPECT_EQ(state.identity.ProjectPassword, own);
            EXPECT_EQ(state.buffers.PromptAnswer, "");
        }
        // B saved and opened again asks for its own password only when it has one.
        const std::filesystem::path b = folder.Path() / "b.ggy";
        core::Subbcwjsj(app, b);
        std::string header;
        base::TextReader(b).ReadLine(header);
        EXPECT_EQ(header.rfind(std::string("设置密码|") + (*own ? "pbkdf2" : "  |"), 0), 0u) << header;
    }
}

TEST_F(ProjectModule, TheReferenceCopiesAnItemWithItsRows) {
    project::frmdkxmmk& d = OpenModule(ModuleLines());
    sheet.SetRow(1);
    const int rows = sheet.Rows();
    state.totals.ResourcesCollected = 1;
    Reference(2);  // 项 一: itself and everything to 项 二
    ASSERT_EQ(sheet.Rows(), rows + 7);
    EXPECT_EQ(d.Caption(), "项目模块    已引用");
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    Lines want(SheetColumnCount);
    want[RowName] = "  汽车便道 路基宽7m";
    want[NormNo] = "7001001";
    want[RowUnit] = "km";
    want[FeeClassText] = "1  人工土方";
    want[OtherDirectRate] = "2";
    want[SiteRate] = "5";
    want[AdjustState] = "2";
    want[NormLibrary] = "预算";
    want[NormUnitSize] = "1";
    want[AdjustNote] = "换";
    want[NormDataRecord] = "7001001,1,2,999,5";
    want[SerialNo] = "5";
    want[RowId] = "54";
    EXPECT_EQ(RowCells(5), want);
    EXPECT_EQ(sheet.Text(2, Level1No), "一");
    EXPECT_EQ(sheet.Text(2, RowId), "51");
    EXPECT_EQ(sheet.Text(7, RowName), "K1便道");
    EXPECT_EQ(sheet.Text(8, RowName), "  K1便道 铺砂");
    EXPECT_EQ(sheet.Row(), 8);
    EXPECT_EQ(sheet.CellForeColor(3, RowUnit), static_cast<ui::Colour>(state.display.Level2Color));

    // With 数量: the quantity always, a formula with references only with its box ticked.
    d.Check1.UserClicked();
    d.Check3.UserClicked();
    d.VSFlexGrid1.Select(5, 3);
    d.menubbkxyy_Click();  // on a norm row: that row
    ASSERT_EQ(sheet.Rows(), rows + 8);
    EXPECT_EQ(sheet.Text(9, Quantity), "3");
    EXPECT_EQ(sheet.Text(9, QuantityFormula), "");
    EXPECT_EQ(sheet.Text(9, AdjustState), "");
    EXPECT_EQ(sheet.Text(9, NormDataRecord), "");
    d.VSFlexGrid1.UserClickCell(0, MFormula);
    Reference(5);
    EXPECT_EQ(sheet.Text(10, QuantityFormula), "[53,6]");
    Reference(6);
    EXPECT_EQ(sheet.Text(11, QuantityFormula), "2*3");
    // An unticked norm is passed over; the closing steps run all the same.
    d.VSFlexGrid1.SetCellChecked(ui::CellRange(6, MName), ui::CellCheck::Unchecked);
    d.SetCaption("x");
    Reference(6);
    EXPECT_EQ(sheet.Rows(), rows + 10);
    EXPECT_EQ(d.Caption(), "项目模块    已引用");
}

TEST_F(ProjectModule, AReservedCurrentRowTakesOnlyTheSettingsOfTheSameReservedRow) {
    project::frmdkxmmk& d = OpenModule(ModuleLines());
    const int reserved = RowOfId(26);
    sheet.SetRow(reserved);
    const int rows = sheet.Rows();
    Reference(10);
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(sheet.Text(reserved, AdjustState), "8");
    EXPECT_EQ(sheet.Text(reserved, AdjustNote), "已设置");
    EXPECT_EQ(sheet.Text(reserved, NormDataRecord), "1,5");
    // Any other module row below a reserved current row: nothing.
    sheet.SetRow(RowOfId(20));
    Reference(2);
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_EQ(d.Caption(), "项目模块    已引用");
}

TEST_F(ProjectModule, TheAutomaticReferenceFillsTheEmptyHeadingsOfTheSameKey) {
    project::frmdkxmmk& d = OpenModule(ModuleLines());
    int r = AddRowBelow(1, {{Level1No, "一"}, {RowName, "临时工程"}});
    r = AddRowBelow(r, {{Level2No, "1"}, {RowName, "临时道路"}});
    const int first = AddRowBelow(r, {{Level3No, "1"}, {RowName, "新建便道"}});
    const int second = AddRowBelow(first, {{Level3No, "2"}, {RowName, "新建便道"}});
    const int third = AddRowBelow(second, {{Level3No, "3"}, {RowName, "k1便道"}});
    d.VSFlexGrid1.SetCellChecked(ui::CellRange(6, MName), ui::CellCheck::Unchecked);
    const int rows = sheet.Rows();

    d.menujqzdyy_Click();
    ASSERT_EQ(sheet.Rows(), rows + 2);
    EXPECT_EQ(sheet.Text(first + 1, NormNo), "7001001");
    EXPECT_EQ(sheet.Text(first + 1, Level3No), "");
    EXPECT_EQ(sheet.Text(first + 1, Quantity), "");
    EXPECT_EQ(sheet.Text(first + 2, RowName), "新建便道");  // the second 新建便道, left empty
    EXPECT_EQ(sheet.Text(third + 2, NormNo), "7001003");
    EXPECT_EQ(d.Caption(), "项目模块    已引用");
    // A second run fills nothing; the name alone fills the second 新建便道.
    d.menujqzdyy_Click();
    EXPECT_EQ(sheet.Rows(), rows + 2);
    d.menumhzdyy_Click();
    ASSERT_EQ(sheet.Rows(), rows + 3);
    EXPECT_EQ(sheet.Text(second + 2, NormNo), "7001001");
    EXPECT_EQ(sheet.CellForeColor(second + 2, 0), static_cast<ui::Colour>(state.display.Level4Color));
}

}  // namespace
