// The survey fee calculator from the menu 工程勘察收费: the complexity rating, the picks from the
// base price and factor tables, each item's fee, the walk through the results grid and the block
// "关闭" appends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apps/qfservice/frmfyjs.h"
#include "service_fixture.h"

namespace survey_fee_test {

using qfservice::frmfyjs;
using qfservice_test::EditCell;

class SurveyFee : public qfservice_test::ServiceFixture {
protected:
    void Survey(std::function<void(frmfyjs&)> script) { Open<frmfyjs>(main.menugckcsf, "frmfyjs", std::move(script)); }
};

// A click on a grade's check box: the grid toggles it, then the click reaches the window.
void ClickGrade(ui::Grid& grid, int row, int col) {
    grid.UserToggleCheck(row, col);
    grid.UserClickCell(row, col);
}

// The grades (factor row, grade column) ticked, each row's other grade unticked by the window.
void Rate(ui::Grid& grid, const std::vector<std::pair<int, int>>& grades) {
    for (auto [row, col] : grades)
        if (grid.CellChecked(row, col) != ui::CellCheck::Checked) ClickGrade(grid, row, col);
}

TEST_F(SurveyFee, TablesHoldTheScoresPricesAndFactors) {
    Survey([](frmfyjs& s) {
        const int scores[5][5] = {{1, 3, 5, 7, 9}, {1, 2, 4, 6, 8}, {1, 2, 3, 4, 5}, {1, 3, 5, 7, 9}, {0, 0, 0, 0, 0}};
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 5; ++col) {
                SCOPED_TRACE(s.VSFlexGrid1.Text(row, col));
                EXPECT_EQ(s.VSFlexGrid1.Text(row, col).substr(0, 2), std::to_string(scores[row - 1][col - 1]) + ")");
                EXPECT_EQ(s.VSFlexGrid1.CellChecked(row, col), ui::CellCheck::Unchecked);
            }
        EXPECT_EQ(s.VSFlexGrid1.Text(1, 0), "地    形");
        EXPECT_EQ(s.VSFlexGrid3.Text(0, 0), "公　路　等　级");
        EXPECT_EQ(s.VSFlexGrid3.Text(6, 0), "定测　二、三级");
        EXPECT_EQ(s.VSFlexGrid3.Text(6, 5), "5.90");
        EXPECT_EQ(s.VSFlexGrid3.Text(1, 5), "10.60");
        EXPECT_EQ(s.VSFlexGrid2.Text(5, 1), "＞25");
        // The remark shared by the last four factors is one merged cell.
        EXPECT_EQ(s.VSFlexGrid4.MergedRange(4, 2), ui::CellRange(3, 2, 6, 2));
        EXPECT_EQ(s.VSFlexGrid5.Text(0, 0), "项        目");
        EXPECT_EQ(s.VSFlexGrid5.Text(0, 6), "6");
    });
}

TEST_F(SurveyFee, ScoresNameTheComplexityClass) {
    Survey([](frmfyjs& s) {
        EXPECT_EQ(s.Label1.Caption(), "");
        EXPECT_FALSE(s.SSTab1.TabVisible(2));
        struct Case {
            std::vector<std::pair<int, int>> grades;
            const char* status;
        };
        const Case cases[] = {
            {{{1, 1}, {2, 1}, {3, 1}, {4, 1}}, "复杂程度为Ⅰ类、分值为：4"},
            {{{1, 1}, {2, 1}, {3, 2}, {4, 1}}, "复杂程度为Ⅰ～Ⅱ类、分值为：5"},
            {{{1, 2}, {2, 2}, {3, 2}, {4, 2}}, "复杂程度为Ⅰ～Ⅱ类、分值为：10"},
            {{{1, 2}, {2, 2}, {3, 3}, {4, 2}}, "复杂程度为Ⅱ～Ⅲ类、分值为：11"},
            {{{1, 5}, {2, 3}, {3, 5}, {4, 4}, {5, 2}}, "复杂程度为Ⅳ～Ⅴ类、分值为：25"},
            {{{1, 5}, {2, 4}, {3, 2}, {4, 5}}, "复杂程度为Ⅴ类、分值为：26"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.status);
            Rate(s.VSFlexGrid1, c.grades);
            EXPECT_EQ(s.Label1.Caption(), c.status);
        }
        // One grade a factor: the earlier tick of the row went.
        EXPECT_EQ(s.VSFlexGrid1.CellChecked(1, 1), ui::CellCheck::Unchecked);
        EXPECT_EQ(s.VSFlexGrid1.CellChecked(1, 5), ui::CellCheck::Checked);
        // Unticking every grade (9, 6, 2, 9 and 0 in turn) leaves the class of the last score above 0.
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 5; ++col)
                if (s.VSFlexGrid1.CellChecked(row, col) == ui::CellCheck::Checked) ClickGrade(s.VSFlexGrid1, row, col);
        EXPECT_EQ(s.ComplexityScore, 0);
        EXPECT_EQ(s.Label1.Caption(), "复杂程度为Ⅰ～Ⅱ类、分值为：9");
    });
}

TEST_F(SurveyFee, PickedPricesAndAddedFactorsGiveTheItemsFee) {
    Survey([](frmfyjs& s) {
        s.VSFlexGrid3.UserDblClickCell(1, 1);  // 初测 高速 Ⅰ
        EXPECT_EQ(s.VSFlexGrid5.Text(1, 1), "2.7");
        s.VSFlexGrid3.UserDblClickCell(4, 1);  // 定测 高速 Ⅰ
        EXPECT_EQ(s.VSFlexGrid5.Text(2, 1), "3");
        EditCell(s.VSFlexGrid5, 3, 1, "10");
        s.VSFlexGrid4.UserDblClickCell(3, 1);  // 正线长度在30公里以下的独立项目
        EXPECT_EQ(s.VSFlexGrid5.Text(4, 1), "1.5");
        EditCell(s.VSFlexGrid5, 5, 1, "2.00");
        EXPECT_EQ(s.VSFlexGrid5.Text(9, 1), "142.5");
        EXPECT_EQ(s.Label1.Caption(), "勘察设计费＝142.5（万元）");
        // Factors 2 and 3 add to K = 4.
        EditCell(s.VSFlexGrid5, 1, 2, "1");
        EditCell(s.VSFlexGrid5, 3, 2, "1");
        EditCell(s.VSFlexGrid5, 4, 2, "2");
        EditCell(s.VSFlexGrid5, 5, 2, "3");
        EXPECT_EQ(s.VSFlexGrid5.Text(9, 2), "4");
        EXPECT_EQ(s.Label1.Caption(), "勘察设计费＝146.5（万元）");
        // A range of a factor picks its first number.
        s.VSFlexGrid5.UserClickCell(1, 3);
        s.VSFlexGrid4.UserDblClickCell(6, 1);  // 立体交叉 枢纽型互通式 "3～4"
        EXPECT_EQ(s.VSFlexGrid5.Text(4, 3), "3");
        // Three decimals with 0.50001.
        const std::pair<const char*, const char*> rounding[] = {{"1.2345", "1.235"}, {"1.2344999", "1.234"}, {"0.5", "0.5"}};
        for (auto [price, fee] : rounding) {
            SCOPED_TRACE(price);
            EditCell(s.VSFlexGrid5, 1, 4, price);
            EditCell(s.VSFlexGrid5, 3, 4, "1");
            EXPECT_EQ(s.VSFlexGrid5.Text(9, 4), fee);
        }
        // Other costs and floating range.
        EditCell(s.VSFlexGrid5, 7, 4, "10");
        EditCell(s.VSFlexGrid5, 8, 4, "-20");
        EXPECT_EQ(s.VSFlexGrid5.Text(9, 4), "0.44");
    });
}

TEST_F(SurveyFee, AnEditMovesDownTheItemThenToTheNextItem) {
    Survey([](frmfyjs& s) {
        EditCell(s.VSFlexGrid5, 3, 2, "5");
        EXPECT_EQ(std::make_pair(s.VSFlexGrid5.Row(), s.VSFlexGrid5.Col()), std::make_pair(4, 2));
        EditCell(s.VSFlexGrid5, 8, 2, "0");
        EXPECT_EQ(std::make_pair(s.VSFlexGrid5.Row(), s.VSFlexGrid5.Col()), std::make_pair(1, 3));
        EditCell(s.VSFlexGrid5, 8, 6, "0");
        EXPECT_EQ(std::make_pair(s.VSFlexGrid5.Row(), s.VSFlexGrid5.Col()), std::make_pair(1, 6));
    });
}

// A fee of a later item alone is reported too.
TEST_F(SurveyFee, CloseListsTheTickedGradesAndEveryItemWithAFee) {
    Survey([](frmfyjs& s) {
        Rate(s.VSFlexGrid1, {{1, 2}});
        EditCell(s.VSFlexGrid5, 1, 2, "1");
        EditCell(s.VSFlexGrid5, 3, 2, "1");
        EditCell(s.VSFlexGrid5, 4, 2, "2");
        EditCell(s.VSFlexGrid5, 5, 2, "3");
        s.Command1.UserClicked();
    });
    EXPECT_EQ(main.ServiceChargeText(),
              "\r\n\r\n－－－－－－工程勘察费－－－－－－\r\n"
              "\r\n"
              "[复杂程度]\r\n"
              "地    形＝  3)地形起伏小，高差在≤20m的缓丘地区\r\n"
              "\r\n"
              "[计算结果]\r\n"
              "项        目＝  2\r\n"
              "初测收费基价＝  1\r\n"
              "定测收费基价＝  \r\n"
              "正线长度(Km)＝  1\r\n"
              "附 加 系 数1＝  2\r\n"
              "附 加 系 数2＝  3\r\n"
              "附 加 系 数3＝  \r\n"
              "其他费用 (%)＝  \r\n"
              "浮动幅度 (%)＝  \r\n"
              "勘察收费合计＝  4\r\n"
              "\r\n"
              "[项目合计]  ＝4\r\n"
              "－－－－－－－－－－－－－－－－－");
}

TEST_F(SurveyFee, ItemsOneAndThreeAreListedAndTotalled) {
    Survey([](frmfyjs& s) {
        EditCell(s.VSFlexGrid5, 1, 1, "0.5");
        EditCell(s.VSFlexGrid5, 3, 1, "1");
        EditCell(s.VSFlexGrid5, 1, 3, "2");
        EditCell(s.VSFlexGrid5, 3, 3, "1.5");
        s.Command1.UserClicked();
    });
    const std::string& text = main.ServiceChargeText();
    EXPECT_NE(text.find("项        目＝  1\r\n初测收费基价＝  0.5\r\n"), std::string::npos);
    EXPECT_NE(text.find("项        目＝  3\r\n初测收费基价＝  2\r\n"), std::string::npos);
    EXPECT_EQ(text.find("项        目＝  2"), std::string::npos);
    EXPECT_NE(text.find("[项目合计]  ＝3.5\r\n"), std::string::npos);
}

TEST_F(SurveyFee, NoFeeAppendsNothing) {
    Survey([](frmfyjs& s) {
        Rate(s.VSFlexGrid1, {{1, 2}});
        s.Command1.UserClicked();
    });
    EXPECT_EQ(main.ServiceChargeText(), "");
    EXPECT_FALSE(main.ServiceChargeModified);
}

}  // namespace survey_fee_test
