// The price tables' builder frame: the number forms, the trap's message by table number and the
// tidying pass with its zero rules and masks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/number.h"
#include "reports/price_table_frame.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

// The three forms differ in the zero before the point and in the place kept for the sign. The
// padded form gives 0.25 as " .25" but -0.25 as "-.25", since the minus takes the place of the
// blank; the trimmed form drops that blank, so for negative values the two agree.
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
        EXPECT_EQ(base::ZeroPointNumber(f.v), f.plain);
        EXPECT_EQ(base::SpacedNumber(f.v), f.padded);
        EXPECT_EQ(base::ShortNumber(f.v), f.trimmed);
    }
    // A plain table number goes straight after 表, while a number starting with 附 has that
    // character moved in front, so "附13" reads 附表13.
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
    // "0.000" is cleared by its value under TextOrValue but kept under ExactText, which clears "0"
    // alone. "-.25" gets no leading zero, because only values above 0 and below 1 are rewritten.
    // The mask counts only when formatted is true: "1234.5" becomes "1234.50", yet ".5" with the
    // same mask becomes "0.5". A formatted zero ends up empty, not "0.00".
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

// Unformatted, the pass on a cell is: a value between 0 and 1 written again with its leading zero,
// then the zero rule on what stands there. The pass gives that on every kind of text the tables
// write or take over.
TEST(PriceTableFrame, TheUnformattedPassAsItsSteps) {
    using reports::ZeroRule;
    // An independent statement of the unformatted pass, against which TidyNumberCell is compared.
    const auto steps = [](const std::string& text, ZeroRule rule) {
        const double v = base::LenientNumber(text);
        // Both bounds are exclusive, so 0, 1 and negative values keep their text as typed. ".386"
        // reads as 0.386, is shortened to ".386" and comes back as "0.386".
        const std::string shown = v > 0 && v < 1 ? "0" + base::ShortNumber(v) : text;
        // The zero rule judges the rewritten text, not the original, so the order of these steps
        // matters.
        const bool zero = rule == ZeroRule::ExactText ? shown == "0" : (shown == "0" || base::LenientNumber(shown) == 0);
        return zero && !shown.empty() ? std::string() : shown;
    };
    // "0.99999999999999999" probes the upper bound: the double nearest to it is 1.
    const char* const texts[] = {"", "0", "-0", "0.0", "0.000", "0.386", "0.0025", "0.00012", "0.000012", "0.10",
                                 "0.1234567890123456", "0.123456789012345", ".386", " .386", " 0.5", "0.5 ", "1E-05",
                                 "1e3", "5E-1", "12.5", "1", "9", "10", "-0.25", "-.25", "-12", "abc", "[.5]",
                                 ".5/3.2", "0.5/3.2", "1 5", "0x", "0.", "00.5", "0.5.5", "1234567890123456789",
                                 "0.99999999999999999", "12.5kg", "自采1"};
    ui::Form form("frmtest");
    ui::Grid grid(form, "grid");
    grid.SetRows(1);
    grid.SetCols(1);
    for (const char* text : texts) {
        for (const ZeroRule rule : {ZeroRule::TextOrValue, ZeroRule::ExactText}) {
            // The quotes make leading and trailing blanks visible in a failure, as in " 0.5" and
            // "0.5 ".
            SCOPED_TRACE(std::string("\"") + text + "\"");
            // The pass changes the cell in place, so the text is written anew for each rule.
            grid.SetTextMatrix(0, 0, text);
            reports::TidyNumberCell(grid, 0, 0, rule);
            EXPECT_EQ(grid.TextMatrix(0, 0), steps(text, rule));
        }
    }
}

}  // namespace
