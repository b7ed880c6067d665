// Table 08: the sample budget's item sheets after the window's calculation, the pickers' chain, the
// titles, the head block and the norm columns, the fee rows, and the annexes' blocks on the matrix.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "calc/project_calculation.h"
#include "core/norm_tables_load.h"
#include "core/project_file.h"
#include "reports/bind_reports.h"
#include "reports/norm_number_text.h"
#include "reports/price_table_frame.h"
#include "reports/table08.h"
#include "report_fixture.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kChooser08 = "08表  分项工程概（预）算表";
constexpr const char* kChooser08Estimate = "08表  分项工程估算表";

class Table08 : public ReportFixture {
protected:
    Table08() { reports::RegisterReportWindowRoutines(registry); }

    Texts Cells(int row, int from, int to) const {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(window->VSFlexGrid1.TextMatrix(row, col));
        return texts;
    }
    // Name, unit price, then 定额 | 数量 | 金额 of a norm group.
    Texts Line(int row, int group = 1) const {
        return {Grid().TextMatrix(row, 1), Grid().TextMatrix(row, 3), Grid().TextMatrix(row, 3 * group + 1),
                Grid().TextMatrix(row, 3 * group + 2), Grid().TextMatrix(row, 3 * group + 3)};
    }
    // Rows 0 to 4 of a norm group's first column.
    Texts Head(int group = 1) const {
        Texts texts;
        for (int row = 0; row <= 4; ++row) texts.push_back(Grid().TextMatrix(row, 3 * group + 1));
        return texts;
    }
    // The row of the first line whose column 1 is the name, -1 when none.
    int RowNamed(const std::string& name) const {
        for (int row = 6; row < Grid().Rows(); ++row)
            if (Grid().TextMatrix(row, 1) == name) return row;
        return -1;
    }
    const ui::Grid& Grid() const { return window->VSFlexGrid1; }
    Texts Captions() const { return {window->Label1.Caption(), window->Label3.Caption()}; }
    void Tick(ui::CheckBox& box, bool on) { box.SetValue(on ? ui::CheckBox::Checked : ui::CheckBox::Unchecked); }
};

class Table08OfTheSample : public Table08 {
protected:
    // The sample budget as the file tree opens it, computed as the report window computes it.
    void OpenSampleBudget() {
        sheet.SetCols(core::SheetColumnCount);
        core::Drglj(state, app.ProgramFolder(), ui);
        state.identity.ProjectKind = core::Budget;
        ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例预算.ggy")),
                  core::ReadOutcome::Completed);
        calc::Gcxmjs(app);
        OpenWindow();
        ui.ClearMessages();
    }
};

// The first sheet: 汽车便道 路基宽7m (7001001, 1.5 km) with its four resources and the base price, the
// fee rows by its own rates 1.43, 5.62 and 3.58, and the summary of 临时道路, which has this one norm.
TEST_F(Table08OfTheSample, TheFirstSheetOfTheSampleBudget) {
    OpenSampleBudget();
    Choose(kChooser08);
    EXPECT_TRUE(ui.Messages().empty());
    const ui::ComboBox& items = window->Combo2;
    ASSERT_EQ(items.ListCount(), 10);
    EXPECT_EQ(items.List(0), "临时道路  /52");
    EXPECT_EQ(state.report.ItemSheetNo, 11);
    EXPECT_EQ(Captions(), (Texts{"第 1页  共 11页", "共 11 页"}));
    EXPECT_EQ(window->Text7.Text(), "分 项 工 程 预 算 表");
    EXPECT_EQ(window->Label2.Caption(), "分 项 工 程 预 算 表");

    EXPECT_EQ(Head(), (Texts{"汽车便道", "汽车便道 路基宽7m", "1km", "1.5", "预7001001"}));
    EXPECT_EQ(Cells(0, 4, 6), (Texts{"汽车便道", "汽车便道", "汽车便道"}));
    EXPECT_EQ(Head(2), (Texts{"  ", "  ", "  ", "  ", "  "}));
    ASSERT_EQ(Grid().Rows(), 37);
    const std::map<int, Texts> lines = {
        {6, {"人工", "62.5", "185", "277.5", "17343.75"}},
        {7, {state.catalogue.ResourceName(402), "1342.8", "1.2", "1.8", "2417.04"}},
        {8, {state.catalogue.ResourceName(446), "488.54", "0.82", "1.23", "600.9"}},
        {9, {state.catalogue.ResourceName(670), "458.48", "0.4", "0.6", "275.09"}},
        {10, {"定额基价", "1", "11004", "16506", "16506"}},
    };
    for (const auto& [row, want] : lines) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Line(row), want);
        EXPECT_EQ(Grid().TextMatrix(row, 0), std::to_string(row - 5));
        EXPECT_EQ(Cells(row, 16, 17), (Texts{want[3], want[4]}));
    }
    EXPECT_EQ(Cells(11, 0, 17), Texts(18, ""));
    const std::map<int, Texts> fees = {
        {31, {"直      接      费", "元", "", "", "", "20636.78"}},
        {32, {"其  他  直  接  费(%)", "元", "", "1.43", "", "236.04"}},
        {33, {"现   场    经   费(%)", "元", "", "5.62", "", "927.64"}},
        {34, {"间      接      费(%)", "元", "", "3.58", "", "632.57"}},
        {35, {"直接费与间接费合计", "元", "", "", "", "22433.03"}},
    };
    for (const auto& [row, want] : fees) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cells(row, 1, 6), want);
        EXPECT_EQ(Grid().TextMatrix(row, 17), want[5]);
    }
    EXPECT_EQ(Cells(36, 0, 3), (Texts{"本 分 项 费 用 合 计", "本 分 项 费 用 合 计", "本 分 项 费 用 合 计", "人工费： 17343.75元"}));
    EXPECT_EQ(Cells(36, 6, 6), Texts{"材料费： 0元"});
    EXPECT_EQ(Cells(36, 9, 9), Texts{"机械使用费： 3293.03元"});
    EXPECT_EQ(Cells(36, 12, 12), Texts{"直接工程费： 21800.46元"});
    EXPECT_EQ(Cells(36, 15, 17), Texts(3, "定额直接工程费： 17669.67元"));

    // The dashed form of the display option.
    state.display.NormNumberStyle = 1;
    window->Combo1.SetText("");
    EXPECT_EQ(Head()[4], "预7-1-1");
}

// The bridge's five 细目 take sheets 10 and 11: the fifth stands alone in group 1 of sheet 11, and
// both sheets carry the summary of all five.
TEST_F(Table08OfTheSample, TheFifthNormOfTheBridgeStandsAloneOnTheLastSheet) {
    OpenSampleBudget();
    Choose(kChooser08);
    window->Combo2.SetText("1-20m预应力混凝土空心板桥  /83");
    ASSERT_EQ(window->Combo1.ListCount(), 5);
    EXPECT_EQ(state.report.CurrentSheet, 10);
    const Texts summary10 = Cells(Grid().Rows() - 1, 3, 17);
    EXPECT_EQ(Head(4)[1], "预制空心板 C40");

    window->Combo1.SetText(window->Combo1.List(4));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.report.CurrentSheet, 11);
    EXPECT_EQ(window->Label1.Caption(), "第 11页  共 11页");
    EXPECT_EQ(Head(1)[1], "后张法预应力钢绞线");
    EXPECT_EQ(Head(2), (Texts{"  ", "  ", "  ", "  ", "  "}));
    const int row243 = RowNamed(state.catalogue.ResourceName(243));
    ASSERT_GT(row243, 0);
    EXPECT_EQ(Cells(row243, 4, 6), (Texts{"0.832", "5.242", "2201.47"}));
    EXPECT_EQ(Cells(Grid().Rows() - 1, 3, 17), summary10);
    EXPECT_EQ(state.report.ItemNormRowIds(1), 88);
    EXPECT_EQ(state.report.ItemNormRowIds(2), 0);
}

}  // namespace
}  // namespace rtest
