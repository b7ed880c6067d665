// The data-information window: opening and closing with the load flag, the list click that moves
// the sheet, the proportions, the concentrated-mixing statistics and the norm list with the saving
// of a norm into the supplementary book.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "project/data_statistics.h"
#include "project/frmcdjsxx.h"
#include "sheet/bind_sheet_editing.h"
#include "support/app_fixture.h"
#include "ui/menu.h"

namespace {

using namespace core;
using project::frmcdjsxx;

class DataWindow : public qftest::AppFixture {
protected:
    void SetUp() override {
        sheet::BindSheetEditing(app);
        project::BindDataInformation(app);
        sheet.SetCols(SheetColumnCount);
        sheet.SetRows(1);
    }
    frmcdjsxx& Open() {
        app.Commands().Run(Command::cdjsxx_Click);
        auto* form = dynamic_cast<frmcdjsxx*>(ui.LastShownForm());
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // A sheet row: numbers, name, norm number, RowId, and the columns given.
    int Add(const char* level1, const char* name, const char* normNo, int id) {
        const int r = sheet.Rows();
        sheet.SetRows(r + 1);
        sheet.SetText(r, Level1No, level1);
        sheet.SetText(r, RowName, name);
        sheet.SetText(r, NormNo, normNo);
        sheet.SetText(r, RowId, std::to_string(id));
        return r;
    }
    std::vector<std::string> Column(const ui::Grid& grid, int col) const {
        std::vector<std::string> texts;
        for (int r = 1; r < grid.Rows(); ++r) texts.push_back(grid.Text(r, col));
        return texts;
    }
};

TEST_F(DataWindow, OpeningKeepsTheTabAndEnterOrEscCloses) {
    state.totals.CalcLog = "计算文本";
    frmcdjsxx& form = Open();
    EXPECT_EQ(form.Caption(), "数据信息");
    EXPECT_EQ(form.SSTab1.Tab(), project::InfoTab);
    EXPECT_EQ(form.Text1.Text(), "计算文本");
    EXPECT_EQ(state.handOver.DialogPickFlags(0), 8);
    EXPECT_EQ(w.DataInfoResources, &form.VSFlexGrid3);
    EXPECT_FALSE(form.menufxbl.Enabled());
    EXPECT_EQ(ui.TopmostForms().back(), "frmcdjsxx");

    form.SSTab1.SetTab(project::StatisticsTab);
    state.totals.CalcLog = "新的计算文本";
    ui::MenuItem* ctrlD = ui::FindShortcut(w, {'D', ui::CtrlMask});
    ASSERT_NE(ctrlD, nullptr);
    ctrlD->UserClicked();
    EXPECT_EQ(form.SSTab1.Tab(), project::StatisticsTab);
    EXPECT_EQ(form.Text1.Text(), "新的计算文本");

    // Enter or Esc in any grid closes it; opened again it starts on 信息 with empty lists.
    form.VSFlexGrid1.SetText(1, 1, "旧的列表");
    form.menufxbl.SetEnabled(true);
    for (int key : {13, 27}) {
        SCOPED_TRACE(key);
        int k = key;
        form.VSFlexGrid2.UserKeyPress(k);
        EXPECT_FALSE(form.Loaded());
        EXPECT_EQ(state.handOver.DialogPickFlags(0), 0);
        EXPECT_EQ(w.DataInfoResources, nullptr);
        frmcdjsxx& again = Open();
        ASSERT_EQ(&again, &form);
        EXPECT_EQ(again.SSTab1.Tab(), project::InfoTab);
        EXPECT_EQ(again.VSFlexGrid1.Text(1, 1), "");
        EXPECT_FALSE(again.menufxbl.Enabled());
    }
}

TEST_F(DataWindow, ListClickMovesTheSheetToTheRowAndTheTotalRowMovesNothing) {
    state.identity.ProjectKind = Budget;
    const int heading = Add("一", "路基工程", "", 51);
    const int norm = Add("", "挖土方", "1001001", 52);
    sheet.SetText(norm, ConstructionCost, "300");
    Add("", "施工技术装备费", "", 2);
    Add("", "末行", "", 30);
    frmcdjsxx& form = Open();
    form.menuxmfb.UserClicked();
    ASSERT_EQ(form.VSFlexGrid1.Text(2, project::StatName), "合 计");
    sheet.Select(norm, Quantity);
    form.VSFlexGrid1.UserClickCell(2, 1);
    EXPECT_EQ(sheet.Row(), norm);
    form.VSFlexGrid1.UserClickCell(1, 1);
    EXPECT_EQ(sheet.Row(), heading);
    EXPECT_EQ(sheet.Col(), RowName);
    EXPECT_EQ(sheet.TopRow(), heading);
    EXPECT_EQ(sheet.LeftCol(), sheet.FixedCols());  // scrolled fully to the left
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DataWindow, ProportionsOfItemCostsAndOfTheTickedRows) {
    state.identity.ProjectKind = Budget;
    Add("一", "路基工程", "", 51);
    const int a = Add("", "挖土方", "1001001", 52);
    const int b = Add("", "填土方", "1001002", 53);
    Add("二", "路面工程", "", 54);
    const int c = Add("", "面层", "2001001", 55);
    Add("", "施工技术装备费", "", 2);
    const int after = Add("", "其后的定额", "2001002", 56);
    Add("", "末行", "", 30);
    sheet.SetText(a, ConstructionCost, "200.4");
    sheet.SetText(b, ConstructionCost, "99.8");
    sheet.SetText(c, ConstructionCost, "100");
    sheet.SetText(after, ConstructionCost, "5000");
    frmcdjsxx& form = Open();
    form.menuxmfb.UserClicked();
    ui::Grid& list = form.VSFlexGrid1;
    EXPECT_EQ(form.SSTab1.Tab(), project::StatisticsTab);
    EXPECT_EQ(list.Text(0, 3), "金额");
    EXPECT_EQ(Column(list, project::StatLabel), (std::vector<std::string>{"一    ", "二    ", ""}));
    EXPECT_EQ(Column(list, project::StatValue), (std::vector<std::string>{"300", "100", "400.2"}));
    EXPECT_EQ(Column(list, project::StatShare), (std::vector<std::string>{"0.75", "0.25", "1"}));
    EXPECT_EQ(Column(list, project::StatRowId), (std::vector<std::string>{"51", "54", ""}));
    EXPECT_TRUE(form.menufxbl.Enabled());

    list.SetText(1, project::StatValue, "300");
    list.SetCellChecked(ui::CellRange(1, 1), ui::CellCheck::Checked);
    list.SetCellChecked(ui::CellRange(2, 1), ui::CellCheck::Checked);
    form.menufxbl.UserClicked();
    EXPECT_EQ(Column(list, project::StatShare), (std::vector<std::string>{"0.75", "0.25", ""}));
    list.SetText(1, project::StatValue, "100");
    list.SetText(2, project::StatValue, "-4");
    list.SetCellChecked(ui::CellRange(2, 1), ui::CellCheck::Checked);
    form.menufxbl.UserClicked();
    EXPECT_EQ(list.Text(2, project::StatShare), "-0.042");
}

TEST_F(DataWindow, WholeIsTheLastRowOrForKindsFiveAndSixTheSecondLast) {
    Add("一", "路基工程", "", 51);
    Add("", "挖土方", "1001001", 52);
    Add("", "总金额", "", 20);
    Add("", "平均每公路公里造价", "", 21);
    sheet.SetText(1, EstimateAmount, "250");
    sheet.SetText(2, EstimateAmount, "250");
    sheet.SetText(3, EstimateAmount, "1000");
    sheet.SetText(4, EstimateAmount, "100");
    for (auto [kind, shares] : {std::pair{FeasibilityEstimate, std::vector<std::string>{"0.25", "1", "0.1"}},
                                std::pair{Budget, std::vector<std::string>{"2.5", "10", "1"}}}) {
        SCOPED_TRACE(kind);
        state.identity.ProjectKind = kind;
        frmcdjsxx& form = Open();
        form.menusyxbl.UserClicked();
        EXPECT_EQ(Column(form.VSFlexGrid1, project::StatShare), shares);
        EXPECT_EQ(form.VSFlexGrid1.CellChecked(1, 1), ui::CellCheck::Unchecked);
    }
}

TEST_F(DataWindow, AllQuantitiesCopyTheText) {
    state.identity.ProjectKind = BillOfQuantities;
    const int r = Add("101", "清单", "", 51);
    sheet.SetText(r, Level2No, "-1");
    sheet.SetText(r, Quantity, "12.50");
    sheet.SetText(r, RowUnit, "m3");
    Add("", "空行", "", 52);
    frmcdjsxx& form = Open();
    form.menusyxsl.UserClicked();
    ui::Grid& list = form.VSFlexGrid1;
    EXPECT_EQ(list.Text(0, 3), "数量");
    EXPECT_EQ(Column(list, project::StatLabel), (std::vector<std::string>{"101-1", ""}));
    EXPECT_EQ(Column(list, project::StatValue), (std::vector<std::string>{"12.50", ""}));
    EXPECT_EQ(list.CellChecked(1, 1), ui::CellCheck::Unchecked);
    EXPECT_EQ(list.CellChecked(2, 1), ui::CellCheck::None);
}

class MixingStatistic : public DataWindow {
protected:
    void Mixing(int r, const char* note, const char* cost, const char* record, const char* quantity) {
        sheet.SetText(r, AdjustNote, note);
        sheet.SetText(r, ConstructionCost, cost);
        sheet.SetText(r, NormDataRecord, record);
        sheet.SetText(r, Quantity, quantity);
        sheet.SetText(r, NormUnitSize, "10");
    }
};

TEST_F(MixingStatistic, AmountsAndVolumesUnderTheirHeadings) {
    state.identity.ProjectKind = Budget;
    Add("一", "路基工程", "", 51);
    Mixing(Add("", "搅拌", "4011001", 52), ",集", "253", "4011001,1,2,999,10,3,5,-1", "20");
    Mixing(Add("", "拌和站", "2028003", 53), "", "747", "2028003,1,2,999,10,4,1.5,7,2,-1", "10");
    Mixing(Add("", "其他", "4011002", 54), "", "9999", "4011002,1,2,999,10,3,5,-1", "20");
    Add("", "施工技术装备费", "", 2);
    Add("", "末行", "", 30);
    frmcdjsxx& form = Open();
    ui::Grid& list = form.VSFlexGrid1;
    form.menusyxbl.UserClicked();
    ASSERT_TRUE(form.menufxbl.Enabled());
    form.menujzbhtje.UserClicked();
    EXPECT_FALSE(form.menufxbl.Enabled());
    EXPECT_EQ(list.Text(0, 3), "金额");
    EXPECT_EQ(list.Rows(), 3);
    EXPECT_EQ(list.Text(1, 0), "一    ");
    EXPECT_EQ(list.Text(1, 3), "1000");
    EXPECT_EQ(list.Text(1, 4), "1");
    EXPECT_EQ(list.Text(1, 6), "51");
    EXPECT_EQ(list.Text(2, 1), "合 计");
    EXPECT_EQ(list.Text(2, 3), "1000");

    form.menujzbhtsl.UserClicked();
    EXPECT_EQ(list.Text(0, 3), "数量");
    // 5 × 20 / 10 and (1.5 + 2) × 10 / 10.
    EXPECT_EQ(list.Text(1, 2), "m3");
    EXPECT_EQ(list.Text(1, 3), "13.5");
    EXPECT_EQ(list.Text(2, 3), "13.5");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(MixingStatistic, SharesOfTwoHeadingsAndKindsWithoutTheStatistic) {
    Add("一", "路基工程", "", 51);
    Mixing(Add("", "搅拌", "4011001", 52), ",集", "253", "", "1");
    Add("二", "路面工程", "", 53);
    Mixing(Add("", "搅拌", "4011001", 54), ",集", "747", "", "1");
    Add("", "施工技术装备费", "", 2);
    Add("", "末行", "", 30);
    state.identity.ProjectKind = Budget;
    frmcdjsxx& form = Open();
    ui::Grid& list = form.VSFlexGrid1;
    form.menujzbhtje.UserClicked();
    EXPECT_EQ(Column(list, project::StatShare), (std::vector<std::string>{"0.253", "0.747", "1"}));
    form.menujzbhtsl.UserClicked();
    EXPECT_EQ(Column(list, project::StatValue), (std::vector<std::string>{"", "", ""}));

    state.identity.ProjectKind = Estimate;
    form.menujzbhtje.UserClicked();
    EXPECT_EQ(list.Rows(), 10);
    EXPECT_EQ(list.Text(0, 3), "金额");
    EXPECT_EQ(Column(list, project::StatName), std::vector<std::string>(9, ""));
}

TEST_F(MixingStatistic, RecordWithoutItsBasePriceFails) {
    state.identity.ProjectKind = Budget;
    Add("一", "路基工程", "", 51);
    Mixing(Add("", "搅拌", "4011001", 52), ",集", "253", "4011001,1,2,3,4,-1", "1");
    Add("", "末行", "", 30);
    frmcdjsxx& form = Open();
    ui.ExpectExactMessage("在统计集中拌和数量时出错，请再试试。");
    form.menujzbhtsl.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在统计集中拌和数量时出错，请再试试。");
    EXPECT_EQ(ui.Messages()[0].title, "信息提示");
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
}

class NormList : public DataWindow {
protected:
    std::filesystem::path Book(const char* name) const { return folder.Path() / "sjwjb" / "bchde" / name; }
    std::string LastLine(const char* name) const { return base::ReadTextLines(Book(name)).back(); }
};

TEST_F(NormList, SampleNormSavedIntoTheSupplementaryBook) {
    state.identity.ProjectKind = Budget;
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")), ReadOutcome::Completed);
    frmcdjsxx& form = Open();
    form.menuxsde.UserClicked();
    ui::Grid& list = form.VSFlexGrid2;
    int r = 1;
    while (r < list.Rows() && list.Text(r, 0) != "5001001") ++r;
    ASSERT_LT(r, list.Rows());
    EXPECT_EQ(list.Text(r, 1), "M7.5浆砌片石护坡");
    EXPECT_EQ(list.Text(r, 2), "10");
    list.UserClickCell(r, project::ListChapter);
    EXPECT_EQ(list.Text(r, project::ListChapter), "5 防护");
    EXPECT_EQ(list.ComboList(), std::string(project::kChapterList));
    EXPECT_EQ(sheet.Text(sheet.Row(), NormNo), "5001001");
    EXPECT_EQ(form.VSFlexGrid3.Text(1, 0), "1");
    EXPECT_EQ(form.VSFlexGrid3.Text(7, 0), "999");
    EXPECT_EQ(form.VSFlexGrid3.Text(8, 0), "2");
    EXPECT_EQ(form.VSFlexGrid3.Text(8, 2), "m3");
    EXPECT_EQ(form.VSFlexGrid3.Rows(), 9);

    form.menudbcde.UserClicked();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(LastLine("bcdesj.dpp"), "5001001,1,10.1,242,.931,268,7,285,3.82,305,11.5,391,2.3,999,1398,2,3.5,-1");
    EXPECT_EQ(LastLine("bcdemc.dpp"), "5001001,M7.5浆砌片石护坡,10,m3");
    EXPECT_EQ(form.Caption(), "数据信息  已添加到补充定额库");
    form.SSTab1.SetTab(project::ResourcesTab);
    EXPECT_EQ(form.Caption(), "数据信息");

    // A chosen chapter numbers after the book's largest code there; the same norm twice gets two.
    for (auto [chapter, code] : {std::pair{"4 桥涵", "4001006"}, {"4 桥涵", "4001007"}, {"9 运输", "9020009"}}) {
        SCOPED_TRACE(chapter);
        list.SetText(r, project::ListChapter, chapter);
        form.menudbcde.UserClicked();
        EXPECT_EQ(LastLine("bcdemc.dpp"), std::string(code) + ",M7.5浆砌片石护坡,10,m3");
    }
}

TEST_F(NormList, NamesUnitSizesAndAnEmptiedBasePriceRow) {
    Add("", "", "1001001", 52);
    const int named = Add("", "挖,运，土", "1001002", 53);
    sheet.SetText(named, NormUnitSize, "0");
    sheet.SetText(named, NormDataRecord, "1001002,1,2.5,999,100,-1");
    Add("一", "标题", "", 54);
    frmcdjsxx& form = Open();
    form.menuxsde.UserClicked();
    ui::Grid& list = form.VSFlexGrid2;
    EXPECT_EQ(Column(list, project::ListName), (std::vector<std::string>{"新定额名称", "挖、运、土"}));
    EXPECT_EQ(Column(list, project::ListUnitSize), (std::vector<std::string>{"1", "1"}));
    list.UserClickCell(2, 1);
    ui::Grid& resources = form.VSFlexGrid3;
    ASSERT_EQ(resources.Rows(), 3);
    resources.SetText(2, 4, "");  // the base price emptied
    list.SetText(2, project::ListUnit, "m3,x");
    list.SetText(2, project::ListChapter, "6 其他");
    form.menudbcde.UserClicked();
    EXPECT_EQ(LastLine("bcdesj.dpp"), "6001001,1,2.5,999,0,-1");
    EXPECT_EQ(LastLine("bcdemc.dpp"), "6001001,挖、运、土,1,m3、x");
}

TEST_F(NormList, FullChapterRefusesTheSave) {
    std::vector<std::string> lines = base::ReadTextLines(Book("bcdemc.dpp"));
    lines.push_back("7999999,最后,1,m3");
    base::WriteTextLines(Book("bcdemc.dpp"), lines);
    Add("", "定额", "7001001", 52);
    frmcdjsxx& form = Open();
    form.menuxsde.UserClicked();
    form.VSFlexGrid2.Select(1, 1);
    const auto before = base::ReadTextLines(Book("bcdesj.dpp"));
    ui.ExpectExactMessage("在将数据写入补充定额文件时出错，请再实施。");
    form.menudbcde.UserClicked();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "在将数据写入补充定额文件时出错，请再实施。");
    EXPECT_EQ(base::ReadTextLines(Book("bcdesj.dpp")), before);
    EXPECT_EQ(form.Caption(), "数据信息");
}

}  // namespace
