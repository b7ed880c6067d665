// The tender agency fee calculator from the menu 代理服务费: the amount charged band by band at the
// rates of the chosen kind, what empties the fee, and the block "关闭" appends.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "apps/qfservice/frmdlfwf.h"
#include "service_fixture.h"

namespace tender_fee_test {

using qfservice::frmdlfwf;
using qfservice_test::EditCell;

class TenderFee : public qfservice_test::ServiceFixture {
protected:
    void Tender(std::function<void(frmdlfwf&)> script) { Open<frmdlfwf>(main.menudlfwf, "frmdlfwf", std::move(script)); }
};

enum Kind { Goods, Services, Works };

ui::OptionButton& KindButton(frmdlfwf& d, Kind kind) {
    return kind == Goods ? d.Option1 : kind == Services ? d.Option2 : d.Option3;
}

TEST_F(TenderFee, AmountsChargedBandByBand) {
    Tender([](frmdlfwf& d) {
        EXPECT_TRUE(d.Option3.Value()) << "works tenders at opening";
        const std::tuple<const char*, Kind, const char*> cases[] = {
            {"1200", Works, "7.25"},    {"1200", Goods, "10.9"},    {"1200", Services, "7.45"},
            {"50", Goods, ".75"},       {"50", Services, ".75"},    {"50", Works, ".5"},
            {"100", Goods, "1.5"},      {"5000", Goods, "29.9"},    {"5000", Services, "16.95"},
            {"5000", Works, "20.55"},   {"150000", Goods, "92.4"},  {"150000", Services, "71.95"},
            {"150000", Works, "80.55"}, {"0.5", Goods, ".0075"},
        };
        for (auto [amount, kind, fee] : cases) {
            SCOPED_TRACE(std::string(amount) + " " + KindButton(d, kind).Caption());
            KindButton(d, kind).UserClicked();
            d.Text1.UserTyped(amount);
            EXPECT_EQ(d.Text2.Text(), fee);
        }
    });
}

TEST_F(TenderFee, AnAmountWithoutAFeeEmptiesIt) {
    Tender([](frmdlfwf& d) {
        d.Text1.UserTyped("1200");
        EXPECT_EQ(d.Text2.Text(), "7.25");
        d.Text1.UserTyped("");
        EXPECT_EQ(d.Text2.Text(), "");
        d.Text1.UserTyped("1200");
        d.Text1.UserTyped("-5");
        EXPECT_EQ(d.Text2.Text(), "");
        d.Text1.UserTyped("1000000000");
        EXPECT_EQ(d.Text2.Text(), "") << "above the last band";
        d.Text1.UserTyped("1200");
        d.Option1.UserClicked();
        EXPECT_EQ(d.Text1.Text(), "");
        EXPECT_EQ(d.Text2.Text(), "");
        d.Command1.UserClicked();
    });
    EXPECT_EQ(main.ServiceChargeText(), "");
}

TEST_F(TenderFee, AnEditedRateCountsFromTheNextAmount) {
    Tender([](frmdlfwf& d) {
        d.Text1.UserTyped("50");
        EditCell(d.VSFlexGrid1, 1, 5, "2.00");
        EXPECT_EQ(d.Text2.Text(), ".5");
        d.Text1.UserTyped("60");
        EXPECT_EQ(d.Text2.Text(), "1.2");
        d.Command1.UserClicked();
    });
    EXPECT_EQ(main.ServiceChargeText(),
              "\r\n\r\n－－－－－－代理服务费－－－－－－\r\n"
              "工程招标\r\n"
              "中标造价(万元)＝60\r\n"
              "招标代理费(万元)＝1.2\r\n"
              "－－－－－－－－－－－－－－－－－");
}

}  // namespace tender_fee_test
