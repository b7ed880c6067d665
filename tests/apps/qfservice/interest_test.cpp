// The interest calculator from the menu 建设期利息: each loan's interest year by year, the total,
// what recomputes and the block "确定" appends.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "apps/qfservice/frmjsqlx.h"
#include "service_fixture.h"

namespace interest_test {

using qfservice::frmjsqlx;
using qfservice_test::EditCell;

// Enters loans into the grid of the interest dialog and checks the interest of the rows, the total
// in Text2 and the block the button appends. A row takes its amount in column 2 and its years in
// column 3, and the dialog writes the interest to column 4. The rate in Text1 is shared by the
// rows. Edits recompute at once, so the expectations follow directly on them.
class Interest : public qfservice_test::ServiceFixture {
protected:
    void Loans(std::function<void(frmjsqlx&)> script) { Open<frmjsqlx>(main.menujsqls, "frmjsqlx", std::move(script)); }
};

TEST_F(Interest, OneLoanOverItsYears) {
    Loans([](frmjsqlx& d) {
        EXPECT_EQ(d.Text1.Text(), "7.02");
        EXPECT_EQ(d.Text2.Text(), "");
        EXPECT_EQ(d.VSFlexGrid1.Text(20, 1), "第20年贷款额");
        EditCell(d.VSFlexGrid1, 1, 2, "1000");
        // The first year counts half the amount: 1000 / 2 × 0.0702 = 35.1. The second charges the
        // sum owed by then, 1035.1 × 0.0702 = 72.664, which makes 107.764. A part year takes its
        // share of a whole one: 107.764 + 0.5 × 1107.764 × 0.0702 = 146.6465.
        const std::pair<const char*, const char*> cases[] = {
            {"1", "35.1"}, {"2", "107.764"}, {"3", "185.5291"}, {"2.5", "146.6465"},
        };
        for (auto [years, interest] : cases) {
            SCOPED_TRACE(years);
            EditCell(d.VSFlexGrid1, 1, 3, years);
            EXPECT_EQ(d.VSFlexGrid1.Text(1, 4), interest);
        }
        // Half a year never earns more than a whole one.
        EditCell(d.VSFlexGrid1, 1, 2, "500");
        EditCell(d.VSFlexGrid1, 1, 3, "1");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 4), "17.55");
        EditCell(d.VSFlexGrid1, 1, 3, "0.5");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 4), "17.55");
        EXPECT_EQ(d.Text2.Text(), "17.55");
        // Without years the interest cell is emptied, while the total turns to 0.
        EditCell(d.VSFlexGrid1, 1, 3, "");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 4), "");
        EXPECT_EQ(d.Text2.Text(), "0");
    });
}

TEST_F(Interest, SeveralLoansTotalTheirUnroundedInterestAndAppendTheListedRows) {
    Loans([](frmjsqlx& d) {
        EditCell(d.VSFlexGrid1, 1, 2, "1000");
        EditCell(d.VSFlexGrid1, 1, 3, "3");
        EditCell(d.VSFlexGrid1, 2, 2, "2000");
        EditCell(d.VSFlexGrid1, 2, 3, "2");
        EditCell(d.VSFlexGrid1, 3, 2, "1500");
        EditCell(d.VSFlexGrid1, 3, 3, "1");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 4), "185.5291");
        EXPECT_EQ(d.VSFlexGrid1.Text(2, 4), "215.528");
        EXPECT_EQ(d.VSFlexGrid1.Text(3, 4), "52.65");
        EXPECT_EQ(d.Text2.Text(), "453.7071");
        // Remarks and labels compute nothing; an interest typed over is computed again.
        EditCell(d.VSFlexGrid1, 2, 5, "银行");
        EditCell(d.VSFlexGrid1, 2, 4, "1");
        EXPECT_EQ(d.VSFlexGrid1.Text(2, 4), "215.528");
        // A negative amount counts, but is not listed.
        EditCell(d.VSFlexGrid1, 4, 2, "-100");
        EditCell(d.VSFlexGrid1, 4, 3, "1");
        // The fourth row adds -100 / 2 × 0.0702 = -3.51 to 453.7071.
        EXPECT_EQ(d.Text2.Text(), "450.1971");
        d.Command1.UserClicked();
    });
    // The printed total includes the unlisted row, so it is 3.51 below the sum of the rows shown.
    // An empty remark leaves two blanks at the end of its line.
    EXPECT_EQ(main.ServiceChargeText(),
              "\r\n\r\n－－－－－－建设期利息－－－－－－\r\n"
              "1  第1年贷款额  1000  3  185.5291  \r\n"
              "2  第2年贷款额  2000  2  215.528  银行\r\n"
              "3  第3年贷款额  1500  1  52.65  \r\n"
              "\r\n"
              "贷款利息(%)＝7.02\r\n"
              "建设期利息总和＝450.1971\r\n"
              "－－－－－－－－－－－－－－－－－");
}

TEST_F(Interest, AnEmptiedRateRecomputesNothing) {
    Loans([](frmjsqlx& d) {
        EditCell(d.VSFlexGrid1, 1, 2, "1000");
        EditCell(d.VSFlexGrid1, 1, 3, "1");
        d.Text1.UserTyped("");
        EXPECT_EQ(d.VSFlexGrid1.Text(1, 4), "35.1");
        // A rate of 0 is passed over like an empty one, while 10 gives 1000 / 2 × 0.10 = 50.
        d.Text1.UserTyped("0");
        EXPECT_EQ(d.Text2.Text(), "35.1");
        d.Text1.UserTyped("10");
        EXPECT_EQ(d.Text2.Text(), "50");
        // The button goes by the text of the total, so the filled row is not appended either.
        d.Text2.UserTyped("");
        d.Command1.UserClicked();
    });
    EXPECT_EQ(main.ServiceChargeText(), "") << "an empty total appends nothing";
}

TEST_F(Interest, AYearCountBeyondSixteenBitsIsReported) {
    ui.ExpectExactMessage("在计算利息时出错,请与编者联系");
    Loans([](frmjsqlx& d) {
        EditCell(d.VSFlexGrid1, 1, 2, "1");
        // The largest signed 16-bit number is 32767, so this is the first count beyond it.
        EditCell(d.VSFlexGrid1, 1, 3, "32768");
    });
}

}  // namespace interest_test
