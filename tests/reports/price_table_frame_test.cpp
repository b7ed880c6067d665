// The price tables' builder frame: the number forms, the trap's message by table number and the
// tidying pass with its zero rules and masks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/price_table_frame.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

TEST(PriceTableFrame, NumberFormsAndFailureTexts) {
    struct Form {
        double v;
        const char* plain;
        const char* padded;
        const char* trimmed;
    };
    for (const Form& f : {Form{0.25, "0.25", " .25", ".25"}, Form{-0.25, "-0.25", "-.25", "-.25"},
                          Form{1500, "1500", " 1500", "1500"}, Form{0, "0", " 0", "0"}}) {
        SCOPED_TRACE(f.v);
        EXPECT_EQ(reports::PlainNumberText(f.v), f.plain);
        EXPECT_EQ(reports::PaddedNumberText(f.v), f.padded);
        EXPECT_EQ(reports::TrimmedPaddedNumberText(f.v), f.trimmed);
    }
    EXPECT_EQ(reports::PriceTableFailureText("09"), "表09发生错误，请点击计算按钮后再预览或打印");
    EXPECT_EQ(reports::PriceTableFailureText("附13"), "附表13发生错误，请点击计算按钮后再预览或打印");
}

TEST(PriceTableFrame, TheTidyingPass) {
    struct Case {
        const char* text;
        reports::ZeroRule rule;
        const char* mask;
        bool formatted;
        const char* want;
    };
    using reports::ZeroRule;
    const Case cases[] = {
        {"0", ZeroRule::TextOrValue, "", false, ""},
        {"0.000", ZeroRule::TextOrValue, "", false, ""},
        {"0.000", ZeroRule::ExactText, "", false, "0.000"},
        {"0", ZeroRule::ExactText, "", false, ""},
        {".25", ZeroRule::TextOrValue, "", false, "0.25"},
        {"-.25", ZeroRule::TextOrValue, "", false, "-.25"},
        {"12.5", ZeroRule::TextOrValue, "", false, "12.5"},
        {"[.5]", ZeroRule::ExactText, "", false, "[.5]"},
        {"1234.5", ZeroRule::TextOrValue, "##0.00", true, "1234.50"},
        {".5", ZeroRule::TextOrValue, "##0.00", false, "0.5"},
        {"0", ZeroRule::TextOrValue, "##0.00", true, ""},
    };
    ui::Form form("frmtest");
    ui::Grid grid(form, "grid");
    grid.SetRows(1);
    grid.SetCols(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.mask);
        grid.SetTextMatrix(0, 0, c.text);
        reports::TidyNumberCell(grid, 0, 0, c.rule, c.mask, c.formatted);
        EXPECT_EQ(grid.TextMatrix(0, 0), c.want);
    }
}

}  // namespace
