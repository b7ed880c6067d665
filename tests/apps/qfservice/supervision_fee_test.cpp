// The supervision fee calculator from the menu 监理服务费: the fee basis of the three costs, the
// base fee of the schedule, the factors from the lists and the block "关闭" appends.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "apps/qfservice/frmjlf.h"
#include "service_fixture.h"

namespace supervision_fee_test {

using qfservice::frmjlf;
using qfservice_test::EditCell;

class SupervisionFee : public qfservice_test::ServiceFixture {
protected:
    // Returns once the calculator is closed, so what it appended to the main window's text can be
    // checked right after the call.
    void Supervision(std::function<void(frmjlf&)> script) { Open<frmjlf>(main.menujlfwf, "frmjlf", std::move(script)); }
};

// Selects by the item's full text, so a change to a list entry shows up here as a missing item. A
// failed assertion leaves only this helper, not the calling test.
void Pick(ui::ComboBox& box, const std::string& item) {
    const int index = box.FindItem(item);
    ASSERT_GE(index, 0) << item;
    box.UserSelected(index);
}

TEST_F(SupervisionFee, BaseFeeOfTheConstructionCost) {
    Supervision([](frmjlf& s) {
        EXPECT_EQ(s.Label3.Caption(), "国家发展和改革委员会、建设部 发改价格[2007]670号");
        EXPECT_EQ(s.Text7.Text(), "0");
        EXPECT_EQ(s.VSFlexGrid1.Text(7, 1), "1.00");
        EXPECT_EQ(s.Combo1.ListCount(), 11);
        EXPECT_EQ(s.Combo2.ListCount(), 119);
        // The fees follow straight lines between the schedule's steps: 35000 lies three quarters
        // of the way from 20000 to 40000, so 393.4 + 0.75 × (708.2 - 393.4) = 629.5. Below the
        // first step the fee is proportional, 16.5 × 200 / 500 = 6.6, and the two costs from
        // 1000000 up both give 1.039 percent.
        const std::pair<const char*, const char*> cases[] = {
            {"3000", "78.1"}, {"4000", "99.45"}, {"200", "6.6"}, {"35000", "629.5"}, {"1000000", "10390"},
            {"2000000", "20780"}, {"500", "16.5"}, {"8000", "181"}, {"10000", "218.6"}, {"20000", "393.4"},
            {"40000", "708.2"}, {"60000", "991.4"}, {"80000", "1255.8"}, {"100000", "1507"},
            {"200000", "2712.5"}, {"400000", "4882.6"}, {"600000", "6835.6"}, {"800000", "8658.4"},
        };
        for (auto [cost, fee] : cases) {
            SCOPED_TRACE(cost);
            EditCell(s.VSFlexGrid1, 1, 1, cost);
            EXPECT_EQ(s.VSFlexGrid1.Text(4, 1), fee);
        }
    });
}

// Ten group headings, each followed by graded items.
TEST_F(SupervisionFee, ComplexityListIsGroupedByHeadings) {
    Supervision([](frmjlf& s) {
        int headings = 0;
        for (int entry = 0; entry < s.Combo2.ListCount(); ++entry) {
            const std::string& text = s.Combo2.List(entry);
            SCOPED_TRACE(text);
            if (text.rfind("------", 0) == 0) {
                ++headings;
                // The dashes are single bytes in UTF-8, so cutting off the last six cannot split a
                // Chinese character.
                EXPECT_EQ(text.substr(text.size() - 6), "------");
            } else {
                EXPECT_TRUE(text.rfind("Ⅰ级 ", 0) == 0 || text.rfind("Ⅱ级 ", 0) == 0 || text.rfind("Ⅲ级 ", 0) == 0)
                    << text;
            }
        }
        EXPECT_EQ(headings, 10);
        EXPECT_EQ(s.Combo2.List(0), "------水利电力工程------");
        // The last entry is a grade with no description; its trailing space is what lets it pass
        // the prefix check above.
        EXPECT_EQ(s.Combo2.List(118), "Ⅲ级 ");
        EXPECT_EQ(s.VSFlexGrid2.Text(16, 2), "10390.1");
    });
}

TEST_F(SupervisionFee, EquipmentAboveFortyPercentRaisesTheBasis) {
    Supervision([](frmjlf& s) {
        // Once the second and third costs exceed 0.4 of the total, the expected basis equals the
        // first cost plus 0.4 of the total: 600 + 0.4 × 1100 = 1040, and 100 + 0.4 × 1000 = 500.
        // The fee for 1040 is then 30.1 + 40 / 2000 × (78.1 - 30.1) = 31.06.
        const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
            {"600", "400", "100", "31.06"},  // basis 1040
            {"600", "300", "100", "30.1"},   // a share of exactly 0.4: the total 1000
            {"100", "800", "100", "16.5"},   // basis 500
        };
        for (auto [a, b, c, fee] : cases) {
            SCOPED_TRACE(std::string(a) + "/" + b + "/" + c);
            EditCell(s.VSFlexGrid1, 1, 1, a);
            EditCell(s.VSFlexGrid1, 2, 1, b);
            EditCell(s.VSFlexGrid1, 3, 1, c);
            // Checked after the third edit only, since until then the row still mixes in costs of
            // the previous case.
            EXPECT_EQ(s.VSFlexGrid1.Text(4, 1), fee);
        }
    });
    // The basis is also checked by itself, because the grid shows only the fee derived from it.
    EXPECT_DOUBLE_EQ(qfservice::SupervisionFeeBasis(600, 400, 100), 1040);
    EXPECT_DOUBLE_EQ(qfservice::SupervisionFeeBasis(600, 300, 100), 1000);
    EXPECT_DOUBLE_EQ(qfservice::SupervisionFeeBasis(100, 800, 100), 500);
}

TEST_F(SupervisionFee, FactorsAndChargesMakeTheTotalFromTheUnroundedFee) {
    Supervision([](frmjlf& s) {
        EditCell(s.VSFlexGrid1, 1, 1, "4000");
        Pick(s.Combo1, "1.00 铁路、公路、城市道路、轻轨及机场空管工程");
        EXPECT_EQ(s.VSFlexGrid1.Text(5, 1), "1.000");
        Pick(s.Combo2, "Ⅲ级 1、高速公路工程");
        EXPECT_EQ(s.VSFlexGrid1.Text(6, 1), "1.15");
        EXPECT_EQ(s.Label3.Caption(), "Ⅲ级 1、高速公路工程");
        // 99.45 × 1.000 × 1.15 × 1.00 = 114.3675, shown with three decimals.
        EXPECT_EQ(s.VSFlexGrid1.Text(8, 1), "114.368");
        EXPECT_EQ(s.Text7.Text(), "114.368");
        s.Text9.UserTyped("5");
        s.Text10.UserTyped("10");
        // The numbers are chosen to tell the two ways of rounding apart: (114.3675 + 5) × 1.10 =
        // 131.30425 gives 131.304, while starting from the displayed 114.368 would give 131.305.
        EXPECT_EQ(s.Text7.Text(), "131.304");
        // A group heading changes no factor.
        Pick(s.Combo2, "------铁路工程------");
        EXPECT_EQ(s.VSFlexGrid1.Text(6, 1), "1.15");
        EXPECT_EQ(s.Label3.Caption(), "------铁路工程------");
        Pick(s.Combo2, "Ⅰ级 1、Ⅱ、Ⅲ、Ⅳ级铁路");
        EXPECT_EQ(s.VSFlexGrid1.Text(6, 1), "0.85");
        // Selected again because the block quotes both the list entry and its factor as they stand
        // on closing.
        Pick(s.Combo2, "Ⅲ级 1、高速公路工程");
        s.Command1.UserClicked();
    });
    // Costs left empty keep their line with nothing after the sign, and the block ends without a
    // line break.
    EXPECT_EQ(main.ServiceChargeText(),
              "\r\n\r\n－－－－－－监理服务费－－－－－－\r\n"
              "建筑安装工程费(万元)＝4000\r\n"
              "设备购置费(万元)＝\r\n"
              "联合试运转费(万元)＝\r\n"
              "收费基价(万元)＝99.45\r\n"
              "专业调整系数＝1.000\r\n"
              "工程复杂系数＝1.15\r\n"
              "附加调整系数＝1.00\r\n"
              "基本设计收费＝114.368\r\n"
              "工程类型＝1.00 铁路、公路、城市道路、轻轨及机场空管工程\r\n"
              "工程复杂程度＝Ⅲ级 1、高速公路工程\r\n"
              "其他设计收费(万元)＝5\r\n"
              "浮动系数(%)＝10\r\n"
              "勘察设计费(万元)＝131.304\r\n"
              "－－－－－－－－－－－－－－－－－");
}

// With the construction cost cleared no basic fee stands beside the base fee of 0.
TEST_F(SupervisionFee, ClearedCostEmptiesTheBasicFee) {
    Supervision([](frmjlf& s) {
        EditCell(s.VSFlexGrid1, 1, 1, "4000");
        Pick(s.Combo1, "1.00 火电工程、送变电工程");
        Pick(s.Combo2, "Ⅱ级 2、电压等级330kV的送电、变电工程");
        EXPECT_EQ(s.VSFlexGrid1.Text(8, 1), "99.45");
        s.Text9.UserTyped("5");
        EditCell(s.VSFlexGrid1, 1, 1, "");
        EXPECT_EQ(s.VSFlexGrid1.Text(4, 1), "0");
        EXPECT_EQ(s.VSFlexGrid1.Text(8, 1), "");
        // The other charge still counts without a basic fee, so the total is 5, not 0 or empty.
        EXPECT_EQ(s.Text7.Text(), "5");
        // This brings the total down to 0, and closing with that total appends no block.
        s.Text9.UserTyped("");
        EXPECT_EQ(s.Text7.Text(), "0");
        s.Command1.UserClicked();
    });
    EXPECT_EQ(main.ServiceChargeText(), "");
}

TEST_F(SupervisionFee, CostsAddingUpToZeroReportTheFailure) {
    // Queued before the calculator opens, because the message comes up during the second cost's
    // edit.
    ui.ExpectExactMessage("在计算时出错,请与编制联系0");
    Supervision([](frmjlf& s) {
        EditCell(s.VSFlexGrid1, 1, 1, "3000");
        EditCell(s.VSFlexGrid1, 2, 1, "-3000");
        // The failed calculation leaves the fee of the first edit, 78.1, in place. A cleared cost,
        // by contrast, sets the fee to 0.
        EXPECT_EQ(s.VSFlexGrid1.Text(4, 1), "78.1");
    });
}

}  // namespace supervision_fee_test
