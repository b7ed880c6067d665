// The road-fee window frmylccsy: the fee per shift, the opening from the machine grid, the defaults
// file and the records, apply, adopt, clear all, and the standard files.
#include <fstream>
#include <sstream>

#include "base/number.h"
#include "base/text_file.h"
#include "prices/frmylccsy.h"
#include "prices_fixture.h"
#include "support/temp_folder.h"

namespace pricestest {
namespace {

namespace fs = std::filesystem;
using prices::frmylccsy;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(VehicleFees, TheFeePerShiftRoundsUpFromAHairBelowTheHalf) {
    EXPECT_EQ(prices::FeePerShiftOf(3, 60, 10, 10, 10, 200), 4.5);
    const std::pair<double, double> cases[] = {{1.23499995, 1.24}, {1.234995, 1.23}, {2.654545, 2.65}};
    for (const auto& [raw, shown] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(prices::FeePerShiftOf(0, raw, 0, 1, 0, 1), shown);
    }
    EXPECT_FALSE(prices::FeePerShiftOf(3, 60, 10, 10, 10, 0).has_value());
    EXPECT_EQ(base::ShortNumber(.5), ".5");
    EXPECT_EQ(base::ShortNumber(0), "0");
}

class RoadFees : public UnitPrices {
protected:
    core::ProjectPrices& prices = state.prices;
    fs::path defaults = folder.Path() / "sjwjb" / "dhsjz" / "ysylccf.dpp";
    fs::path standards = folder.Path() / "sjwjb" / base::PathFromUtf8("车船养路费");

    RoadFees() {
        Load();
        g2.SetRows(kFirstRow);
        MachineRow(2, 400, {{prices::MachineName, "其他"}});
        MachineRow(3, 401, {{prices::MachineName, "推土机"}, {prices::MachineTax, "2.5"}});
        MachineRow(4, 650, {{prices::MachineName, "自卸汽车"}});
        MachineRow(5, 655, {{prices::MachineName, "自卸汽车15t"}});
        MachineRow(6, 998, {{prices::MachineName, "小型机具"}});
        MachineRow(7, 999, {{prices::MachineName, "基价"}});
    }
    static constexpr int kFirstRow = 3;

    std::unique_ptr<frmylccsy> Open() {
        auto fees = std::make_unique<frmylccsy>(app, window);
        fees->LoadForm();
        return fees;
    }
    static std::vector<std::string> Row(const ui::Grid& grid, int row) {
        std::vector<std::string> cells;
        for (int col = 0; col < prices::FeeColumnCount; ++col) cells.push_back(grid.Text(row, col));
        return cells;
    }
    using Cells = std::vector<std::string>;
};

TEST_F(RoadFees, OpeningTakesTheMachinesTheDefaultsAndTheRecords) {
    base::WriteTextLines(defaults, {"401,10,150", "650,10,200"});
    prices.VehicleTaxRecord(650 - 400) = "650,4.5,3,0,10,0,11,0";
    auto fees = Open();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(fees->Caption(), "养路费及车船使用税");
    const ui::Grid& t = fees->VSFlexGrid1;
    EXPECT_EQ(t.Text(0, prices::FeePerShift), "养路费和车船使用税合计");
    ASSERT_EQ(t.Rows(), 4);
    EXPECT_EQ(Row(t, 1), (Cells{"401", "推土机", "2.5", "", "", "", "", "10", "150"}));
    EXPECT_EQ(Row(t, 2), (Cells{"650", "自卸汽车", "4.5", "3", "", "10", "", "11", "200"}));
    EXPECT_EQ(Row(t, 3), (Cells{"655", "自卸汽车15t", "", "", "", "", "", "", ""}));
    ASSERT_GE(fees->Combo1.ListCount(), 2);
    EXPECT_EQ(fees->Combo1.List(0), "不计税费");
    EXPECT_EQ(fees->Combo2.List(0), fees->Combo1.List(1));
}

TEST_F(RoadFees, DefaultsOutOfOrderOrLateGiveNothing) {
    std::vector<std::string> lines = {"650,10,200", "401,9,100"};
    while (lines.size() < 199) lines.push_back("0");
    lines.push_back("655,8,8");
    base::WriteTextLines(defaults, lines);
    auto fees = Open();
    const ui::Grid& t = fees->VSFlexGrid1;
    EXPECT_EQ(t.Text(1, prices::FeeMonths), "");
    EXPECT_EQ(t.Text(2, prices::FeeMonths), "10");
    EXPECT_EQ(t.Text(3, prices::FeeMonths), "");

    fs::remove(defaults);
    ui.ExpectExactMessage("在显示设置养路费和车船使用税时出错，请再试试。");
    auto empty = Open();
    EXPECT_EQ(empty->VSFlexGrid1.Rows(), 1);
}

TEST_F(RoadFees, ApplyWritesTheRecordsAndTheMachineGrid) {
    prices.VehicleTaxRecord(655 - 400) = "655,1,0,0,0,0,5,5";
    auto fees = Open();
    ui::Grid& t = fees->VSFlexGrid1;
    const char* typed[] = {"3", "60", "10", "10", "10", "200"};
    for (int col = prices::FeeRoadRate; col <= prices::FeeShifts; ++col) {
        t.SetText(1, col, typed[col - prices::FeeRoadRate]);
        fees->AfterEdit(t, 1, col);
    }
    EXPECT_EQ(t.Text(1, prices::FeePerShift), "4.5");
    // 650: fee 0 with the defaults' months and shifts: a record of fee 0, its grid cell emptied.
    // 655: fee 0, shifts 0: its record stays.
    t.SetText(3, prices::FeePerShift, "");
    t.SetText(3, prices::FeeShifts, "0");
    fees->AfterEdit(t, 3, prices::FeeShifts);
    g2.SetText(4, prices::MachineTax, "7");
    window.SSTab1.SetTab(1);
    fees->Command1_Click();
    EXPECT_EQ(prices.VehicleTaxRecord(1), "401,4.5,3,60,10,10,10,200");
    EXPECT_EQ(prices.VehicleTaxRecord(655 - 400), "655,1,0,0,0,0,5,5");
    EXPECT_EQ(prices.VehicleTaxRecord(650 - 400), "650,0,0,0,0,0,10,200");
    EXPECT_EQ(g2.Text(3, prices::MachineTax), "4.5");
    EXPECT_EQ(g2.Text(4, prices::MachineTax), "");
    EXPECT_EQ(window.SSTab1.Tab(), 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // A typed fee empties the rates and tonnages, months and shifts stay.
    auto again = Open();
    ui::Grid& t2 = again->VSFlexGrid1;
    EXPECT_EQ(Row(t2, 1), (Cells{"401", "推土机", "4.5", "3", "60", "10", "10", "10", "200"}));
    t2.SetText(1, prices::FeePerShift, "9");
    again->AfterEdit(t2, 1, prices::FeePerShift);
    EXPECT_EQ(Row(t2, 1), (Cells{"401", "推土机", "9", "", "", "", "", "10", "200"}));
}

TEST_F(RoadFees, AdoptClearAllAndTheStandardFiles) {
    auto fees = Open();
    // Adopt: a bare standard name is kept, a path is refused.
    fees->Combo1.SetText("../x.qfvt");
    ui.ExpectExactMessage("采用本养路费标准后将是不可恢复的,确定吗?", ui::MsgAnswer::Yes);
    ui.ExpectExactMessage("只能采用车船养路费文件夹中的养路费标准。");
    fees->Command3_Click();
    EXPECT_EQ(prices.VehicleFeeFile, "");
    fees->Combo1.SetText("示例养路费标准.qfvt");
    ui.ExpectExactMessage("采用本养路费标准后将是不可恢复的,确定吗?", ui::MsgAnswer::Yes);
    fees->Command3_Click();
    EXPECT_EQ(prices.VehicleFeeFile, "示例养路费标准.qfvt");
    ui.VerifyAndClear();

    // Merge: ascending lines only, fields above 0, never 400.
    base::WriteTextLines(standards / "m.qfvt",
                         {"400,1,1,1,1,1,1,1", "650,4.5,-3,60,0,10,10,200", "401,2,1,1,1,1,1,1"});
    fees->Combo1.AddItem("m.qfvt");
    fees->Combo1.UserSelected(fees->Combo1.ListCount() - 1);
    const ui::Grid& t = fees->VSFlexGrid1;
    EXPECT_EQ(Row(t, 1), (Cells{"401", "推土机", "2.5", "", "", "", "", "10", "150"}));
    // The merged row takes the catalogue's name.
    EXPECT_EQ(Row(t, 2), (Cells{"650", "8t以内自卸汽车", "4.5", "", "60", "", "10", "10", "200"}));
    EXPECT_EQ(prices.VehicleFeeFile, "示例养路费标准.qfvt");

    // Load: every line, 400 too; save by the writing rule.
    fees->Combo2.AddItem("m.qfvt");
    fees->Combo2.UserSelected(fees->Combo2.ListCount() - 1);
    ui::Grid& t2 = fees->VSFlexGrid2;
    ASSERT_EQ(t2.Rows(), 5);
    EXPECT_EQ(t2.Text(1, prices::FeeCode), "400");
    EXPECT_EQ(t2.Text(3, prices::FeeName), "75kW以内履带式推土机");
    t2.SetText(3, prices::FeePerShift, "");
    t2.SetText(3, prices::FeeShifts, "");
    const fs::path saved = standards / "s.qfvt";
    ui.QueueSaveFile(saved);
    const int listed = fees->Combo2.ListCount();
    fees->Command2_Click();
    EXPECT_EQ(Bytes(saved), "400,1,1,1,1,1,1,1\r\n650,4.5,0,60,0,10,10,200\r\n");
    EXPECT_EQ(fees->Combo2.ListCount(), listed + 1);
    EXPECT_EQ(fees->Combo2.List(listed), "s.qfvt");

    // Clear all.
    prices.VehicleTax(1) = 3;
    prices.VehicleTaxRecord(1) = "401,3";
    ui.ExpectExactMessage("清除本造价养路费标准及相应数据,确定吗?", ui::MsgAnswer::Yes);
    fees->Command4_Click();
    EXPECT_EQ(prices.VehicleFeeFile, "");
    EXPECT_EQ(prices.VehicleTax(1), 0);
    EXPECT_EQ(prices.VehicleTaxRecord(1), "");
    EXPECT_EQ(fees->Combo1.Text(), "不计税费");
    EXPECT_EQ(Row(t, 2), (Cells{"650", "8t以内自卸汽车", "", "", "", "", "10", "10", "200"}));
}

}  // namespace
}  // namespace pricestest

namespace pricestest {
namespace {

TEST_F(RoadFees, TheButtonShowsTheMachineTabAndConfirmingKeepsTheFee) {
    int tabWhileOpen = -1;
    ui.OnModal("frmylccsy", [&](ui::Form& form) {
        auto& fees = static_cast<frmylccsy&>(form);
        tabWhileOpen = window.SSTab1.Tab();
        ui::Grid& t = fees.VSFlexGrid1;
        t.SetText(1, prices::FeePerShift, "4.5");
        fees.AfterEdit(t, 1, prices::FeePerShift);
        int key = ui::key::Return;
        fees.Form_KeyDown(key, 0);
    });
    window.Command14_Click();
    EXPECT_EQ(tabWhileOpen, 1);
    EXPECT_EQ(window.SSTab1.Tab(), 0);
    EXPECT_EQ(g2.Text(3, prices::MachineTax), "4.5");
    ui.QueueAnswer(ui::MsgAnswer::Yes);
    window.Command3_Click();
    EXPECT_EQ(prices.VehicleTax(1), 4.5);
}

}  // namespace
}  // namespace pricestest

namespace pricestest {
namespace {

TEST_F(RoadFees, AFailedSaveSaysSoAndListsNothing) {
    auto fees = Open();
    const int listed = fees->Combo2.ListCount();
    ui.QueueSaveFile(standards / "missing" / "x.qfvt");
    ui.ExpectExactMessage("在保存养路费标准时出错，请再试试。");
    fees->Command2_Click();
    EXPECT_EQ(fees->Combo2.ListCount(), listed);

    ui.QueueSaveFile(standards / "missing" / "x.gdj");
    ui.ExpectExactMessage("在保存为单价文件时出错，请再试试。");
    window.Command13_Click();
}

}  // namespace
}  // namespace pricestest
