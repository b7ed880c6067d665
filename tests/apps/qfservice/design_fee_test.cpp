// The design fee calculator as the user works it from the menu 设计收费标准: the base fee of the
// schedule, the split over the cost items with their factors, the lists and the block "关闭" appends.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "apps/qfservice/frmsjfjs.h"
#include "service_fixture.h"

namespace design_fee_test {

using qfservice::frmsjfjs;
using qfservice_test::EditCell;

// Runs the design fee dialog through scripts that type, pick and click as a user would, and checks
// what it shows and what it adds to the main window's text. The basis in Text3 gives the base fee
// in Text8, which is split over the item grid. A grid column is one cost item, with its cost,
// three factors and fee in rows 1 to 5, and Text7 holds the total. Combo1 sets the type factor and
// fills Combo2, so a type has to be picked before a grade. Appended text is checked after Design
// returns.
class DesignFee : public qfservice_test::ServiceFixture {
protected:
    // The script comes by value and is moved on, so a named one such as oneItem can be run again
    // by a second call.
    void Design(std::function<void(frmsjfjs&)> script) { Open<frmsjfjs>(main.menusjsfbz, "frmsjfjs", std::move(script)); }
};

// Finds the entry by its label, so a reordered list does not disturb the tests. A failed assertion
// ends this helper alone: the calling script goes on with the old selection.
void Pick(ui::ComboBox& box, const std::string& item) {
    const int index = box.FindItem(item);
    ASSERT_GE(index, 0) << item;
    box.UserSelected(index);
}

TEST_F(DesignFee, BaseFeeFollowsTheScheduleBetweenAndBeyondItsPoints) {
    Design([](frmsjfjs& d) {
        EXPECT_EQ(d.Label3.Caption(), "国家计委计价格[2002]10号文件");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 1), "0") << "the emptied basis at opening";
        EXPECT_EQ(d.Text8.Text(), "");
        // Between two points the fee runs in a straight line: 35000 lies three quarters of the way
        // from 20000 to 40000, so 566.8 + 0.75 × (1054 - 566.8) = 932.2. Below the first point it
        // shrinks in proportion, 4.5 at 100 and .45 at 10. Above 2000000 it is the basis times
        // 0.016, 2500000 × 0.016 = 40000.
        const std::pair<const char*, const char*> cases[] = {
            {"3000", "103.8"}, {"4000", "133.85"}, {"250", "10.9833"}, {"100", "4.5"}, {"10", ".45"},
            {"35000", "932.2"}, {"2000000", "34948.9"}, {"2000000.5", "32000.008"}, {"2500000", "40000"},
            // The points of the published schedule come back as themselves.
            {"1000", "38.8"}, {"8000", "249.6"}, {"10000", "304.8"}, {"20000", "566.8"}, {"40000", "1054"},
            {"60000", "1515.2"}, {"80000", "1960.1"}, {"100000", "2393.4"}, {"200000", "4450.8"},
            {"400000", "8276.7"}, {"600000", "11897.5"}, {"800000", "15391.4"}, {"1000000", "18793.8"},
        };
        for (auto [basis, fee] : cases) {
            SCOPED_TRACE(basis);
            d.Text3.UserTyped(basis);
            EXPECT_EQ(d.Text8.Text(), fee);
            EXPECT_EQ(d.VSFlexGrid1.Text(1, 1), basis);
        }
        // Reading the number stops at the comma, so the basis is 4 and the fee 4 × 4.5 / 100 =
        // .18.
        d.Text3.UserTyped("4,000");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 1), "4");
        EXPECT_EQ(d.Text8.Text(), ".18");
        // Row 19 holds a rate where the points hold a fee.
        EXPECT_EQ(d.VSFlexGrid2.Text(19, 1), "2000001");
        EXPECT_EQ(d.VSFlexGrid2.Text(19, 2), "0.016");
    });
}

TEST_F(DesignFee, OneItemTakesItsFactorsFromTheLists) {
    Design([](frmsjfjs& d) {
        d.Text3.UserTyped("4000");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 1), "4000");
        EXPECT_EQ(d.Text8.Text(), "133.85");
        Pick(d.Combo1, "0.90 公路、城市道路工程");
        EXPECT_EQ(d.VSFlexGrid1.Text(2, 1), "0.900");
        EXPECT_EQ(d.Label3.Caption(), "0.90 公路、城市道路工程");
        ASSERT_EQ(d.Combo2.ListCount(), 7);
        Pick(d.Combo2, "Ⅲ级 高速公路、一级公路工程");
        // Rows 2 to 4 multiply the base fee: 133.85 × 0.9 × 1.15 × 0.61 = 84.506. A single item
        // carries the whole base fee, so Text7 equals row 5.
        EXPECT_EQ(d.VSFlexGrid1.Text(3, 1), "1.15");
        EXPECT_EQ(d.VSFlexGrid1.Text(4, 1), "0.61");
        EXPECT_EQ(d.VSFlexGrid1.Text(5, 1), "84.506");
        EXPECT_EQ(d.Text7.Text(), "84.506");
        // Another basis splits again at once.
        d.Text3.UserTyped("3000");
        EXPECT_EQ(d.Text8.Text(), "103.8");
        EXPECT_EQ(d.VSFlexGrid1.Text(5, 1), "65.534");
        EXPECT_EQ(d.Text7.Text(), "65.534");
        // An emptied basis leaves the fees as they were.
        d.Text3.UserTyped("");
        EXPECT_EQ(d.Text7.Text(), "65.534");
        d.Text3.UserTyped("4000");
        d.Command1.UserClicked();
    });
}

TEST_F(DesignFee, TwoItemsShareTheBaseFeeByTheirCosts) {
    Design([](frmsjfjs& d) {
        d.Text3.UserTyped("4000");
        Pick(d.Combo1, "0.90 公路、城市道路工程");
        Pick(d.Combo2, "Ⅲ级 高速公路、一级公路工程");
        EditCell(d.VSFlexGrid1, 1, 1, "3000");
        // The click makes column 2 the target of the next picks. Without it the bridge factors
        // would replace those of the first item.
        d.VSFlexGrid1.UserClickCell(1, 2);
        EXPECT_EQ(d.Combo1.Text(), "") << "a click in the item grid empties the lists' texts";
        EXPECT_EQ(d.TargetColumn, 2);
        Pick(d.Combo1, "1.10 桥梁、隧道工程");
        EXPECT_EQ(d.VSFlexGrid1.Text(2, 2), "1.100");
        ASSERT_EQ(d.Combo2.ListCount(), 8);
        Pick(d.Combo2, "Ⅰ级 地质构造简单，长度＜500m的隧道工程");
        EXPECT_EQ(d.VSFlexGrid1.Text(3, 2), "0.85");
        EXPECT_EQ(d.VSFlexGrid1.Text(4, 2), "2.00");
        EXPECT_EQ(d.VSFlexGrid1.Text(5, 2), "") << "no cost yet";
        EditCell(d.VSFlexGrid1, 1, 2, "1000");
        // The base fee is divided by cost before the factors apply: 133.85 × 3000/4000 × 0.9 ×
        // 1.15 × 0.61 = 63.38 and 133.85 × 1000/4000 × 1.1 × 0.85 × 2 = 62.575.
        EXPECT_EQ(d.VSFlexGrid1.Text(5, 1), "63.38");
        EXPECT_EQ(d.VSFlexGrid1.Text(5, 2), "62.575");
        EXPECT_EQ(d.Text7.Text(), "125.955");
        // Text9 is added before the percentage in Text10 applies: (125.955 + 5) × 1.10 = 144.05.
        // The other order would give about 143.55.
        d.Text9.UserTyped("5");
        d.Text10.UserTyped("10");
        EXPECT_EQ(d.Text7.Text(), "144.05");
        d.Command1.UserClicked();
    });
}

TEST_F(DesignFee, TypesWithoutAListOfTheirOwnOfferTheBareGrades) {
    Design([](frmsjfjs& d) {
        Pick(d.Combo1, "1.10 地铁工程");
        ASSERT_EQ(d.Combo2.ListCount(), 3);
        EXPECT_EQ(d.Combo2.List(0), "Ⅰ级 ");
        EXPECT_EQ(d.Combo2.List(2), "Ⅲ级 ");
        Pick(d.Combo2, "Ⅰ级 ");
        EXPECT_EQ(d.VSFlexGrid1.Text(3, 1), "0.85");
        EXPECT_EQ(d.VSFlexGrid1.Text(4, 1), "1.00");
        Pick(d.Combo2, "Ⅱ级 ");
        EXPECT_EQ(d.VSFlexGrid1.Text(3, 1), "1.00");
        // The lists are chosen by the whole text: the grade list of 水运 has 14 entries, 建筑 24.
        const std::pair<const char*, int> lists[] = {
            {"1.10 水运工程", 14}, {"1.00 建筑工程", 24}, {"1.10 人防工程", 24}, {"1.00 市政公用工程", 13},
            {"1.10 广电工艺工程", 23}, {"0.80 其他水利工程", 12}, {"1.60 核能工程", 10}, {"1.10 园林绿化工程", 7},
            {"1.30 索道工程", 7}, {"0.80 风力发电工程", 3},
        };
        // A list left over from the type before shows up as a wrong count, except where two
        // neighbours have the same one.
        for (auto [type, count] : lists) {
            SCOPED_TRACE(type);
            Pick(d.Combo1, type);
            EXPECT_EQ(d.Combo2.ListCount(), count);
        }
        EXPECT_EQ(d.Combo1.ListCount(), 22);
        Pick(d.Combo1, "0.80 其他水利工程");
        // The row 4 factor hangs on the whole entry and not on the grade: Ⅰ级 gave 1.00 for the
        // subway type and gives 0.25 here.
        Pick(d.Combo2, "Ⅰ级 灌区田间工程");
        EXPECT_EQ(d.VSFlexGrid1.Text(4, 1), "0.25");
    });
}

// Every entry of every grade list begins with its grade and a blank.
TEST_F(DesignFee, GradeListsBeginWithTheirGrades) {
    Design([](frmsjfjs& d) {
        int entries = 0;
        for (int type = 0; type < d.Combo1.ListCount(); ++type) {
            // The selection has to refill Combo2 before the inner loop reads its count. The sum at
            // the end, 233 entries over 22 types, fails if a list is lost or shortened.
            d.Combo1.UserSelected(type);
            for (int entry = 0; entry < d.Combo2.ListCount(); ++entry) {
                const std::string& grade = d.Combo2.List(entry);
                SCOPED_TRACE(grade);
                EXPECT_TRUE(grade.rfind("Ⅰ级 ", 0) == 0 || grade.rfind("Ⅱ级 ", 0) == 0 || grade.rfind("Ⅲ级 ", 0) == 0)
                    << grade;
                ++entries;
            }
        }
        // 3 types of 7, 1 of 8, 1 of 14, 2 of 24, 1 of 7, 1 of 13, 3 of 23, 1 of 12, 2 of 10, 7 of 3.
        EXPECT_EQ(entries, 3 * 7 + 8 + 14 + 2 * 24 + 7 + 13 + 3 * 23 + 12 + 2 * 10 + 7 * 3);
    });
}

TEST_F(DesignFee, CloseAppendsThePaddedBlockOnlyForAFee) {
    Design([](frmsjfjs& d) {
        d.Text3.UserTyped("4000");
        d.Command1.UserClicked();  // no factors: the fee is 0
    });
    EXPECT_EQ(main.ServiceChargeText(), "");
    EXPECT_FALSE(main.ServiceChargeModified);
    auto oneItem = [](frmsjfjs& d) {
        d.Text3.UserTyped("4000");
        Pick(d.Combo1, "0.90 公路、城市道路工程");
        Pick(d.Combo2, "Ⅲ级 高速公路、一级公路工程");
        d.Command1.UserClicked();
    };
    Design(oneItem);
    // Blanks after the labels bring the values to one column, a Chinese character counting as two:
    // 计费额(万元)＝ is 14 wide and gets 7 blanks, 收费基价(万元)＝ is 16 wide and gets 5. An empty field keeps
    // its line and its blanks.
    const std::string block =
        "－－－－－－工程设计费－－－－－－\r\n"
        "计费额(万元)＝       4000\r\n"
        "收费基价(万元)＝     133.85\r\n"
        "工程类型＝           0.90 公路、城市道路工程\r\n"
        "工程复杂程度＝       Ⅲ级 高速公路、一级公路工程\r\n"
        "其他设计收费(万元)＝ \r\n"
        "浮动系数(%)＝        \r\n"
        "勘察设计费(万元)＝   84.506\r\n"
        "－－－－－－－－－－－－－－－－－";
    EXPECT_EQ(main.ServiceChargeText(), "\r\n\r\n" + block);
    EXPECT_TRUE(main.ServiceChargeModified);
    EXPECT_EQ(main.Text1.SelStart(), 0);
    Design(oneItem);
    EXPECT_EQ(main.ServiceChargeText(), "\r\n\r\n" + block + "\r\n\r\n" + block);
    // Three dialogs were opened, the one with the zero fee included, and the main window owned
    // them all.
    EXPECT_EQ(ui.ModalOwners(), (std::vector<std::string>{"frmzhucx", "frmzhucx", "frmzhucx"}));
}

TEST_F(DesignFee, AnEditedScheduleCountsFromTheNextBasis) {
    Design([](frmsjfjs& d) {
        d.Text3.UserTyped("100");
        // Row 1 stands at 200 and has its fee in column 2. The edit leaves the fee on show at 4.5;
        // the next basis reads the new value, and 200 meets the point itself.
        EditCell(d.VSFlexGrid2, 1, 2, "10");
        EXPECT_EQ(d.Text8.Text(), "4.5");
        d.Text3.UserTyped("200");
        EXPECT_EQ(d.Text8.Text(), "10");
    });
}

// A first point edited to 0 and a negative basis divide by zero.
TEST_F(DesignFee, ADivisionByZeroNamesTheIntervalTried) {
    ui.ExpectExactMessage("在计算时出错,请与编制联系1");
    Design([&](frmsjfjs& d) {
        d.Text3.UserTyped("4000");
        EditCell(d.VSFlexGrid2, 1, 1, "0");
        // -5 lies below the first point, which is now 0, so the proportion divides by that 0. The
        // error comes before anything is written, and fee and cost keep the values of 4000.
        d.Text3.UserTyped("-5");
        EXPECT_EQ(d.Text8.Text(), "133.85");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 1), "4000");
    });
    ASSERT_NE(ui.LastMessage(), nullptr);
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(ui.LastMessage()->icon, ui::MsgIcon::Information);
}

}  // namespace design_fee_test
