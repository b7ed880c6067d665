// The per-unit indicator of table 01's rows: one or two quantities, the amount per unit of each.
#include <gtest/gtest.h>

#include <string>

#include "base/number.h"
#include "report_fixture.h"

namespace rtest {
namespace {

class IndicatorText : public ReportFixture {
protected:
    IndicatorText() { Open(core::Budget); }

    std::string Indicator(const std::string& quantity, double amount) {
        window->IndicatorText = "left over";
        window->IndicatorQuantityText = quantity;
        window->IndicatorAmount = amount;
        window->Subssljs();
        return window->IndicatorText;
    }
};

TEST_F(IndicatorText, TheAmountPerUnitOfEachQuantity) {
    struct Case {
        const char* quantity;
        double amount;
        const char* indicator;
    };
    const Case cases[] = {
        {"100", 12345, "123.45"},
        {"100/20", 12345, "123.45/617.25"},
        {"100／20", 12345, "123.45/617.25"},  // the full-width slash gives the half-width one
        {"/20", 12345, "/617.25"},
        {"100/", 12345, "123.45"},
        {"1/2/4", 8, "8/4"},  // the second part stops at the second slash
        {"0", 12345, ""},
        {"", 12345, ""},
        {"米", 12345, ""},
        {"2", 1, ".5"},
        {"5/2", 0, "0/0"},
        {"1", 0.125, ".13"},
        {"1", -0.125, "-.12"},
        {"2km/3座", 600, "300/200"},
        {"1E-300", 1E300, ""},  // beyond a double: the empty text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(Indicator(c.quantity, c.amount), c.indicator);
    }
}

// Quantities are read as every number of the system is read: a blank inside a number is skipped.
TEST_F(IndicatorText, QuantitiesAreReadByTheSharedNumberReading) {
    EXPECT_EQ(Indicator("1 5", 300), base::ShortNumber(20));
}

}  // namespace
}  // namespace rtest
