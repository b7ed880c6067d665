// The stand-alone self-collected material price table frmzczl: its load, the material list and the
// one-row-per-code rule, the target row of a norm choice, the unit quantity as divisor, its own row
// calculation, deleting without a question, storing the whole dense list, Esc, and the way from the
// unit-price window's "自采材料" into the tab of frmcldjjs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/line_splitters.h"
#include "core/material_price_records.h"
#include "material_prices_fixture.h"
#include "prices/frmzczl.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using Texts = std::vector<std::string>;

constexpr char kNeedPrices[] =
    "需要新的人工、材料或机械单价，请关闭单价窗体，\r\n重新点击“单价”按钮；填入新增的单价后，\r\n再进行自采材料的计算。";

class SelfMaterialTable : public MaterialPrices {
protected:
    std::unique_ptr<frmzczl> OpenTable() {
        auto z = std::make_unique<frmzczl>(app);
        z->LoadForm();
        return z;
    }

    static void PickMaterial(frmzczl& z, int code) {
        const std::string prefix = std::to_string(code) + ",  ";
        for (int i = 0; i < z.Combo1.ListCount(); ++i) {
            if (z.Combo1.List(i).rfind(prefix, 0) == 0) {
                z.Combo1.UserSelected(i);
                return;
            }
        }
        ADD_FAILURE() << "no item for " << code;
    }

    // Section 8001000 in the tree, then a click on its norm 8001001 (unit quantity 100).
    static void ClickQuarryNorm(frmzczl& z) {
        ui::TreeNode* section = nullptr;
        for (ui::TreeNode* node : z.TreeView1.Nodes())
            if (node->Text().rfind("8001000", 0) == 0) section = node;
        ASSERT_NE(section, nullptr);
        z.TreeView1.UserClickNode(section);
        ASSERT_EQ(z.List1.ListCount(), 1);
        z.List1.UserClickItem(0);
    }

    static Texts Cells(const ui::Grid& g, int row, int from, int to) {
        Texts texts;
        for (int col = from; col <= to; ++col) texts.push_back(g.Text(row, col));
        return texts;
    }
};

TEST_F(SelfMaterialTable, AnEmptyProjectOpensWithTheHeadsTheListAndTheRate) {
    Prepare({1});
    state.catalogue.ResourceFlag(286) = -1;  // a supplementary resource is not offered
    for (double rate : {0.0, 7.5}) {
        SCOPED_TRACE(rate);
        state.prices.SelfMaterialSiteRate = rate;
        auto z = OpenTable();
        EXPECT_EQ(z->Caption(), "自采材料料场价格计算表");
        EXPECT_EQ(z->Text1.Text(), rate == 0 ? "15" : "7.5");
        const ui::Grid& g = z->VSFlexGrid1;
        EXPECT_EQ(g.Rows(), 3);
        EXPECT_EQ(Cells(g, 0, 0, 11), (Texts{"序号", "定额号", "定额单位", "材料规格名称", "代号", "单位", "料场单价(元)",
                                             "现场经费(元)", "高原施工", "其他费", "1,人工", "1,人工"}));
        EXPECT_EQ(Cells(g, 1, 8, 11), (Texts{"增加费(元)", "用(元)", "定额", "金额"}));
        EXPECT_EQ(z->TargetRow(), 0);
        ASSERT_EQ(z->Combo1.ListCount(), 11);
        EXPECT_EQ(z->Combo1.List(0), "285,  中(粗)砂,  m3");
        EXPECT_EQ(z->Combo1.List(1), "300,  砾石(2cm),  m3");
        EXPECT_EQ(z->Combo1.List(10), "340,  土,  m3");
        ASSERT_NE(z->TreeView1.SelectedItem(), nullptr);
        EXPECT_EQ(z->TreeView1.SelectedItem()->Text(), "8000000,材料采集及加工");
        EXPECT_TRUE(z->TreeView1.SelectedItem()->ImageKey().empty());
        // No target row yet: a norm clicked changes nothing.
        ClickQuarryNorm(*z);
        EXPECT_EQ(g.Rows(), 3);
        EXPECT_EQ(g.Text(2, SmNormCode), "");
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SelfMaterialTable, AddingSortsByCodeAndKeepsTheRowWrittenAsTarget) {
    Prepare({1, 65, 250, 252, 253});
    auto z = OpenTable();
    ui::Grid& g = z->VSFlexGrid1;
    PickMaterial(*z, 300);
    PickMaterial(*z, 285);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(Cells(g, 2, 0, 5), (Texts{"1", "", "", "中(粗)砂", "285", "m3"}));
    EXPECT_EQ(Cells(g, 3, 0, 5), (Texts{"2", "", "", "砾石(2cm)", "300", "m3"}));
    EXPECT_EQ(z->TargetRow(), 3) << "the row 285 was written into, where 300 now stands";
    ClickQuarryNorm(*z);
    EXPECT_EQ(g.Text(3, SmNormCode), "8001001");
    EXPECT_EQ(g.Text(2, SmNormCode), "");

    ui.ExpectExactMessage("该材料的代号已经存在");
    PickMaterial(*z, 300);
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(g.Rows(), 5);

    // A click makes its row the target; the entry row holds no material and takes no norm.
    g.UserClickCell(4, 3);
    ClickQuarryNorm(*z);
    EXPECT_EQ(g.Text(4, SmNormCode), "");
}

TEST_F(SelfMaterialTable, TheQuarryNormPricesAsTheTabAndComesBackToItWithItsUnitQuantity) {
    Prepare({1, 65, 250, 252, 253, 305});
    auto z = OpenTable();
    ui::Grid& g = z->VSFlexGrid1;
    PickMaterial(*z, 305);
    ClickQuarryNorm(*z);
    ASSERT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Cells(g, 2, 1, 2), (Texts{"8001001", "100"}));
    ASSERT_EQ(g.Cols(), 20);
    EXPECT_EQ(Cells(g, 2, 10, 13), (Texts{"0.386", "18.9912", "0.022", "0.12364"}));
    EXPECT_EQ(g.Text(2, SmSiteFee), "2.85");
    EXPECT_EQ(g.Text(2, SmYardPrice), "23.6");
    // Only columns 8 and above take typing.
    g.UserClickCell(2, 2);
    EXPECT_FALSE(g.UserStartEdit("5"));
    g.UserClickCell(2, 9);
    ASSERT_TRUE(g.UserStartEdit("1,5"));
    g.UserCommitEdit();
    EXPECT_EQ(g.Text(2, 9), "15");

    z->Command1.UserClicked();
    EXPECT_FALSE(z->Loaded());
    EXPECT_EQ(state.prices.SelfMaterialRow(1),
              "1,8001001,100,片石,305,m3,23.6,2.85,,15, 1, .386, 65, .022, 250, .18, 252, .42, 253, .32");
    EXPECT_EQ(state.identity.ProjectModified, 1);

    auto m = Open();
    EXPECT_EQ(m->VSFlexGrid2.Text(2, SmWorksQuantity), "1");
    EXPECT_EQ(m->VSFlexGrid2.Text(2, SmYardPrice), "38.6");
}

TEST_F(SelfMaterialTable, TheRowCalculationTakesTheLabourAmountBeforeThePass) {
    Prepare({1});
    auto z = OpenTable();
    ui::Grid& g = z->VSFlexGrid1;
    PickMaterial(*z, 285);
    struct Case {
        const char *labourQuantity, *labourAmount, *plateau, *other, *rate;
        const char *siteFee, *yardPrice;
    };
    // Labour costs 49.2 a 工日. The site fee reads column 11 as it stands: "10" gives 1.5 at 15 %.
    const Case cases[] = {
        {"", "", "2", "3", "15", "0", "5"},
        {"0.2", "10", "", "", "15", "1.5", "11.34"},
        {"0.2", "10", "", "", "", "0", "9.84"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yardPrice);
        g.SetText(2, SmFirstPair, c.labourQuantity);
        g.SetText(2, SmFirstPair + 1, c.labourAmount);
        g.SetText(2, SmPlateauSurcharge, c.plateau);
        g.SetText(2, SmOtherCosts, c.other);
        z->Text1.SetText(c.rate);
        z->zczljsz();
        EXPECT_EQ(g.Text(2, SmSiteFee), c.siteFee);
        EXPECT_EQ(g.Text(2, SmYardPrice), c.yardPrice);
    }
    // Run before and after a move, it settles on the refreshed amount.
    z->Text1.SetText("15");
    g.SetText(2, SmFirstPair + 1, "10");
    g.UserClickCell(2, 9);
    EXPECT_EQ(g.Text(2, SmFirstPair + 1), "9.84");
    EXPECT_EQ(g.Text(2, SmSiteFee), "1.48");
}

TEST_F(SelfMaterialTable, SixtyRowsOneDeletedStayDenseWithSerialEqualToIndex) {
    Prepare({1});
    for (int i = 1; i <= 60; ++i)
        state.prices.SelfMaterialRow(i) = std::to_string(i) + ",,,料" + std::to_string(i) + "," + std::to_string(i) + ",m3,,,,";
    auto z = OpenTable();
    ui::Grid& g = z->VSFlexGrid1;
    ASSERT_EQ(g.Rows(), 63) << "every record shown, not only the first 50";
    g.Select(12, 3);  // 料11
    z->Command2.UserClicked();
    EXPECT_TRUE(ui.Messages().empty()) << "no question";
    EXPECT_EQ(g.Rows(), 62);
    EXPECT_EQ(z->TargetRow(), 12);
    g.Select(g.Rows() - 1, 3);
    z->Command2_Click();  // the entry row is never removed
    EXPECT_EQ(g.Rows(), 62);
    z->Command1_Click();
    for (int i = 1; i <= 59; ++i) {
        SCOPED_TRACE(i);
        state.split.SplitText[1] = state.prices.SelfMaterialRow(i);
        core::SplitFields200(state.split);
        EXPECT_EQ(state.split.SplitField(core::SfSerial), std::to_string(i));
        EXPECT_EQ(state.split.SplitField(core::SfName), "料" + std::to_string(i < 11 ? i : i + 1));
    }
    EXPECT_TRUE(state.prices.SelfMaterialRow(60).empty()) << "no record left behind the last one";
}

TEST_F(SelfMaterialTable, EscLeavesTheStoredTableAndTheRateAlone) {
    Prepare({1});
    state.prices.SelfMaterialRow(1) = "1,,,片石,305,m3,,,2,3";
    auto z = OpenTable();
    EXPECT_EQ(z->VSFlexGrid1.Text(2, SmYardPrice), "5");
    EXPECT_EQ(z->VSFlexGrid1.Text(2, SmSiteFee), "") << "a 0 shows as an empty cell after the load";
    z->Text1.SetText("20");
    z->Command2_Click();
    int esc = ui::key::Escape;
    z->Form_KeyDown(esc, 0);
    EXPECT_FALSE(z->Loaded());
    EXPECT_EQ(state.prices.SelfMaterialRow(1), "1,,,片石,305,m3,,,2,3");
    EXPECT_EQ(state.prices.SelfMaterialSiteRate, 15);
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(SelfMaterialTable, AMissingPriceShowsThisWindowsMessageAndStores) {
    Prepare({1, 65, 250, 252, 253, 305});
    state.prices.BudgetPrice(252) = 0;
    ui.OnModal("frmzczl", [&](ui::Form& form) {
        auto& z = static_cast<frmzczl&>(form);
        PickMaterial(z, 305);
        ui.ExpectExactMessage(kNeedPrices);
        ClickQuarryNorm(z);
        EXPECT_FALSE(z.Loaded());
    });
    window.Command10.UserClicked();
    EXPECT_EQ(ui.ModalForms().back(), "frmzczl");
    EXPECT_EQ(ui.LastMessage()->title, "问题提示");
    EXPECT_EQ(state.prices.SelfMaterialRow(1).rfind("1,8001001,100,片石,305,m3,", 0), 0u);
}

}  // namespace
}  // namespace pricestest
