// The other-works indicator picker: the two tables listed, the lookup by region and work type, the
// hand-over into the fee-rate window's other-works rate or a properties grid, and its keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fees/frmqtgcfl.h"
#include "fees_fixture.h"
#include "ui/grid.h"

namespace {

namespace fs = std::filesystem;
using feestest::FeesFixture;

// The form host stands in for the fee-rate window and owns both possible targets, the rate box and
// the cost grid. Load hands over both of them, so IndicatorTarget alone decides which one a
// confirmed choice reaches.
class IndicatorPicker : public FeesFixture {
protected:
    std::unique_ptr<fees::frmqtgcfl> picker;
    ui::Form host{"frmgczy"};
    ui::TextBox rateBox{host, "Text7"};
    ui::Grid costItems{host, "VSFlexGrid3"};

    // The target goes into the shared state before the picker is built and loaded. A new picker
    // replaces the old one, so no choice survives from one Load to the next, while rateBox and
    // costItems keep their texts.
    void Load(int target, double length = 0) {
        state.handOver.IndicatorTarget = static_cast<std::int16_t>(target);
        fees::IndicatorDestination destination;
        destination.otherWorksRate = &rateBox;
        destination.costItems = &costItems;
        destination.length = length;
        picker = std::make_unique<fees::frmqtgcfl>(app, destination);
        picker->LoadForm();
    }
    // An empty region leaves Combo1 as it stands. An empty work type is still looked up and
    // selected, which is how a test clears Combo2.
    void Choose(const std::string& region, const std::string& workType) {
        if (!region.empty()) picker->Combo1.UserSelected(picker->Combo1.FindItem(region));
        picker->Combo2.UserSelected(picker->Combo2.FindItem(workType));
    }
    fs::path Table(const char* folderName, const char* file) { return folder.Path() / "sjwjb" / folderName / file; }
};

TEST_F(IndicatorPicker, OtherWorksRatesByRegionAndWorkType) {
    NewProject(core::FeasibilityEstimate);
    Load(fees::kRatesIndicators);
    fees::frmqtgcfl& p = *picker;
    EXPECT_EQ(p.Caption(), "其他工程指标（费率）");
    EXPECT_EQ(p.Label1.Caption(), "省/市/区");
    EXPECT_EQ(p.Label3.Caption(), "检索指标");
    EXPECT_EQ(p.Command1.Caption(), "确定");
    EXPECT_TRUE(p.Text1.Locked());
    ASSERT_EQ(p.Combo1.ListCount(), 4);
    EXPECT_EQ(p.Combo1.List(1), "河北");
    ASSERT_EQ(p.Combo2.ListCount(), 4);
    EXPECT_EQ(p.Combo2.List(0), "路基工程");

    Choose("河北", "路面工程");
    EXPECT_EQ(p.Text1.Text(), ".9");
    // Without a work type the rate shown for 河北 has to go, as a region alone selects no rate.
    Choose("江苏", "");
    EXPECT_EQ(p.Combo2.Text(), "");
    EXPECT_EQ(p.Text1.Text(), "");
    p.Combo1.UserTyped("上海");  // no such region: nothing shown
    p.Combo2.UserSelected(0);
    EXPECT_EQ(p.Text1.Text(), "");

    // A repeated work type gives the later line; an empty header field ends the regions.
    base::WriteTextLines(Table("fzdesj", "gsgcfsj.dpp"),
                         {"88,北京,河北,,江苏", "1,路基工程,1,2", "2,路基工程,.5,3"});
    Load(fees::kRatesIndicators);
    EXPECT_EQ(picker->Combo1.ListCount(), 2);
    EXPECT_EQ(picker->Combo2.ListCount(), 2);
    // The header gives 北京 and 河北 and stops at the gap, so 江苏 is left out. Both 路基工程 lines are
    // listed; for 北京, the first rate column, they hold 1 and .5, and .5 wins.
    Choose("北京", "路基工程");
    EXPECT_EQ(picker->Text1.Text(), ".5");
    int enter = ui::key::Return;
    // The 7 makes the hand-over visible: Return has to replace it with the chosen rate before the
    // picker unloads.
    rateBox.SetText("7");
    picker->Form_KeyPress(enter);
    EXPECT_EQ(rateBox.Text(), ".5");
    EXPECT_FALSE(picker->Loaded());

    // Esc hands nothing over; 确定 with an empty Text1 empties the box.
    Load(fees::kRatesIndicators);
    Choose("北京", "路基工程");
    int esc = ui::key::Escape;
    picker->Form_KeyPress(esc);
    EXPECT_EQ(rateBox.Text(), ".5");
    EXPECT_FALSE(picker->Loaded());
    Load(fees::kRatesIndicators);
    picker->Command1.UserClicked();
    EXPECT_EQ(rateBox.Text(), "");

    // A missing table: empty lists.
    fs::remove(Table("fzdesj", "gsgcfsj.dpp"));
    Load(fees::kRatesIndicators);
    EXPECT_EQ(picker->Combo1.ListCount(), 0);
}

TEST_F(IndicatorPicker, CostItemsOfProposalsTimesTheLengthForTheLandRows) {
    NewProject(core::ProjectProposal);
    // The hand-over fills rows 4 to 11 of column 1, so the grid needs 12 rows and 2 columns,
    // counted from 0.
    costItems.SetRows(12);
    costItems.SetCols(2);
    Load(fees::kCostItemIndicators, 10);
    fees::frmqtgcfl& p = *picker;
    EXPECT_EQ(p.Caption(), "项目建议书投资估算各项费用取值");
    ASSERT_EQ(p.Combo1.ListCount(), 3);
    EXPECT_EQ(p.Combo1.List(0), "东部");
    ASSERT_EQ(p.Combo2.ListCount(), 2);
    EXPECT_EQ(p.Combo2.List(1), "一级公路(平原微丘)");
    Choose("中部", "高速公路(平原微丘)");
    EXPECT_EQ(p.Text1.Text(), "11,3,40,14,2,.5,2,.3");

    base::WriteTextLines(Table("zzdesj", "zzmjfl.dpp"),
                         {"1000,东部", "1001,高速公路", "12,3,2.5,.8,1,.5,2,.3"});
    Load(fees::kCostItemIndicators, 10);
    Choose("东部", "高速公路");
    picker->Command1.UserClicked();
    // With a length of 10 the third and fourth values grow, 2.5 to 25 and .8 to 8. The other six
    // pass unscaled, and .5 is rewritten as 0.5.
    const std::vector<std::string> expected{"12", "3", "25", "8", "1", "0.5", "2", "0.3"};
    for (int r = 4; r <= 11; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(costItems.Text(r, 1), expected[static_cast<std::size_t>(r - 4)]);
    }
    Load(fees::kCostItemIndicators, 10);
    // Nothing is chosen this time, so the eight values handed over before must give way to 0, not
    // to empty cells.
    picker->Command1.UserClicked();
    for (int r = 4; r <= 11; ++r) EXPECT_EQ(costItems.Text(r, 1), "0") << r;
}

TEST_F(IndicatorPicker, TheFeeRateWindowsButtonOpensItOverTheWindow) {
    OpenOn(core::ProjectProposal);
    // The handler is registered before the click because the picker runs modally inside it. The
    // indexes count from 0, so 2 is the third region and 3 the fourth work type.
    ui.OnModal("frmqtgcfl", [](ui::Form& f) {
        auto& p = static_cast<fees::frmqtgcfl&>(f);
        p.Combo1.UserSelected(2);
        p.Combo2.UserSelected(3);
        p.Command1.UserClicked();
    });
    form->Command8.UserClicked();
    EXPECT_EQ(state.handOver.IndicatorTarget, 1);
    EXPECT_EQ(form->Text7.Text(), "1.7");  // 隧道工程 in 江苏
}

}  // namespace
