/*
 * Calls EnterFeeClass directly on one row and checks the class text, the three rates and the
 * widths of the rate columns. A number that names a class brings its caption and rates, a number
 * without a named class clears the row, and a text that is no class number leaves the rates alone.
 * To tell cleared from untouched, the tests first fill the rates with 9, a value that no class set
 * up here has.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sheet_columns.h"
#include "entry_fixture.h"
#include "sheet/fee_class_entry.h"

namespace {

using entrytest::EntryApp;

class FeeClassEntry : public EntryApp {
protected:
    int row = 0;
    void SetUp() override {
        EntryApp::SetUp();
        state.rates.CompositeRates(8, 1) = 2.5;
        // A zero rate is shown as an empty cell, hence the gap in "8  构造物Ⅰ|2.5||4.25".
        state.rates.CompositeRates(8, 2) = 0;
        state.rates.CompositeRates(8, 3) = 4.25;
        // Class 13 gets rates but no name, so typing 13 clears the row until a test names the
        // class.
        state.rates.CompositeRates(13, 1) = 1;
        state.rates.CompositeRates(13, 2) = 2;
        state.rates.CompositeRates(13, 3) = 3;
        state.rates.FeeClassNames(8) = "8  构造物Ⅰ";
        row = AddRow("1010001", "m3", "10");
        Rates("9", "9", "9");
    }
    void Rates(const char* a, const char* b, const char* c) {
        sheet.SetText(row, core::OtherDirectRate, a);
        sheet.SetText(row, core::SiteRate, b);
        sheet.SetText(row, core::IndirectRate, c);
    }
    // Joins the class text and the three rates with bars so that one comparison covers all four
    // cells: "|9|9|9" is an empty class with its rates untouched, "|||" a row cleared throughout.
    std::string ClassAndRates() const {
        return sheet.Text(row, core::FeeClassText) + "|" + sheet.Text(row, core::OtherDirectRate) + "|" +
               sheet.Text(row, core::SiteRate) + "|" + sheet.Text(row, core::IndirectRate);
    }
};

TEST_F(FeeClassEntry, ClassNumbersSetCaptionAndRatesOrClearThem) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    // 13, 15 and -1 are read as class numbers without a named class and clear the rates. 0, plain
    // text and an empty text name no class at all, so the rates stay at 9.
    const Case cases[] = {
        {"8", "8  构造物Ⅰ|2.5||4.25"}, {" 8|", "8  构造物Ⅰ|2.5||4.25"},
        {"13", "|||"},                   {"15", "|||"},
        {"-1", "|||"},                   {"0", "|9|9|9"},
        {"土方", "|9|9|9"},              {"", "|9|9|9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rates("9", "9", "9");
        state.identity.ProjectModified = 0;
        sheet::EnterFeeClass(app, row, c.typed);
        EXPECT_EQ(ClassAndRates(), c.expected);
        EXPECT_EQ(state.identity.ProjectModified, 1);
    }
}

TEST_F(FeeClassEntry, NamedUserClassTakesItsNameAndRates) {
    state.rates.FeeClassNames(13) = "13 自定义";
    sheet::EnterFeeClass(app, row, "13");
    EXPECT_EQ(ClassAndRates(), "13 自定义|1|2|3");
}

TEST_F(FeeClassEntry, RateColumnsAreShownUnlessTheDisplayOptionSaysOtherwise) {
    sheet.SetColWidth(core::OtherDirectRate, 0);
    sheet::EnterFeeClass(app, row, "8");
    EXPECT_EQ(sheet.ColWidth(core::OtherDirectRate), 800);
    EXPECT_EQ(sheet.ColWidth(core::IndirectRate), 800);
    EXPECT_EQ(sheet.ColWidth(core::EstimateAmount), 0);

    // With the option at 1 the entry must leave the hidden column at width 0.
    state.display.FeeRateDisplay = 1;
    sheet.SetColWidth(core::OtherDirectRate, 0);
    sheet::EnterFeeClass(app, row, "8");
    EXPECT_EQ(sheet.ColWidth(core::OtherDirectRate), 0);
}

TEST_F(FeeClassEntry, OnAHeadingRowTheTextIsOnlyCleaned) {
    // Without a norm number and with a level number the row is a heading, so " 8|" ends as plain
    // "8" and the rates stay at 9.
    sheet.SetText(row, core::NormNo, "");
    sheet.SetText(row, core::Level1No, "1");
    sheet::EnterFeeClass(app, row, " 8|");
    EXPECT_EQ(ClassAndRates(), "8|9|9|9");
}

// The editor opened on a class's caption and a number typed into it ("8  构造物Ⅰ5") names no class
// the user meant: refused with a word, the cell as it was, the rates untouched; the caption left
// as it stood takes its class.
TEST_F(FeeClassEntry, ACaptionWithATypedNumberInItIsRefusedWithAWord) {
    struct Case {
        const char* typed;
        const char* expected;
        int messages;
    };
    const std::string before = "8  构造物Ⅰ";
    const Case cases[] = {
        {"8  构造物Ⅰ5", "8  构造物Ⅰ|9|9|9", 1},
        {"58  构造物Ⅰ", "8  构造物Ⅰ|9|9|9", 1},
        {"8  构造物Ⅰ", "8  构造物Ⅰ|2.5||4.25", 0},
        {"5", "5  机械石方", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rates("9", "9", "9");
        sheet.SetText(row, core::FeeClassText, before);
        ui.ClearMessages();
        if (c.messages == 1) ui.ExpectExactMessage(std::string(sheet::kFeeClassRefused));
        // The last argument carries the cell's text from before the edit, which is what a refused
        // entry puts back.
        sheet::EnterFeeClass(app, row, c.typed, &before);
        ui.VerifyAndClear();
        if (c.messages == 0) EXPECT_TRUE(ui.Messages().empty());
        const std::string shown = ClassAndRates();
        // Compares only as much as the case spells out: for class 5 that is the caption, since no
        // rates are set up for it here.
        EXPECT_EQ(shown.substr(0, std::string(c.expected).size()), c.expected);
    }
}

}  // namespace
