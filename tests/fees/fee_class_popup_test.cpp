// The fee-class popup: its list, a click on a class on the current row, the definitions item, Esc,
// and its life through the command that opens it.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "fees/frmfxqf.h"
#include "fees/frmgclbhf.h"
#include "fees_fixture.h"
#include "fees/rate_model.h"
#include "ui/types.h"

namespace {

using feestest::FeesFixture;

// Drives the fee-class popup on a real sheet and checks what each click leaves in the row and in
// the project's modified flag. The helpers append a row with marked rate cells, click a list entry
// by its text, and join the row's class and three rates into one string for comparison. The tests
// share the fixture's state, so the popup, the current row and the rates they set all meet there.
class FeeClassPopup : public FeesFixture {
protected:
    fees::frmfxqf& Popup() { return windows.FeeClassPopup(); }
    int AddRow(const std::string& normNo, const std::string& feeClass) {
        // The old row count is the index of the new last row, so it has to be read before the
        // sheet grows.
        const int row = sheet.Rows();
        sheet.SetRows(row + 1);
        sheet.SetText(row, core::NormNo, normNo);
        sheet.SetText(row, core::FeeClassText, feeClass);
        // The marks tell a row left alone from one that was emptied: the first reads "|x|x|x", the
        // second "|||".
        for (int col : {core::OtherDirectRate, core::SiteRate, core::IndirectRate}) sheet.SetText(row, col, "x");
        return row;
    }
    std::string Row(int row) {
        return sheet.Text(row, core::FeeClassText) + "|" + sheet.Text(row, core::OtherDirectRate) + "|" +
               sheet.Text(row, core::SiteRate) + "|" + sheet.Text(row, core::IndirectRate);
    }
    void ClickItem(const std::string& text) {
        const int index = Popup().List1.FindItem(text);
        ASSERT_GE(index, 0) << text;
        // Cleared before every click, so a 1 found afterwards comes from this click and not from
        // an earlier one.
        state.identity.ProjectModified = 0;
        Popup().List1.UserClickItem(index);
    }
};

TEST_F(FeeClassPopup, ListsTheNamedClassesAnEmptyLineAndTheDefinitions) {
    NewProject(core::Budget);
    windows.ShowFeeClassPopup();
    fees::frmfxqf& p = Popup();
    EXPECT_EQ(p.Caption(), "分项取费");
    EXPECT_EQ(p.Border(), ui::BorderStyle::FixedToolWindow);
    EXPECT_FALSE(p.ShowInTaskbar());
    EXPECT_TRUE(p.KeyPreview());
    EXPECT_EQ(p.Width(), 130 * 15);
    EXPECT_EQ(p.Height(), 240 * 15);
    EXPECT_EQ(p.List1.Left(), 60);
    EXPECT_EQ(ui.TopmostForms(), std::vector<std::string>{"frmfxqf"});
    // Classes 0 to 12 make 13 entries; the empty line and the definitions item bring them to 15.
    ASSERT_EQ(p.List1.ListCount(), 15);
    EXPECT_EQ(p.List1.List(0), "0  不计综合费率");
    EXPECT_EQ(p.List1.List(12), "12 钢桥上部");
    EXPECT_EQ(p.List1.List(13), "");
    EXPECT_EQ(p.List1.List(14), "[工程类别划分]");

    // Named classes appear once the popup is opened afresh; while open it keeps its list.
    state.rates.FeeClassNames(13) = " 13]  桥梁 ";
    windows.ShowFeeClassPopup();
    EXPECT_EQ(p.List1.ListCount(), 15);
    p.List1.SetFocus();
    int esc = ui::key::Escape;
    p.Form_KeyPress(esc);
    EXPECT_FALSE(p.Loaded());
    windows.ShowFeeClassPopup();
    ASSERT_EQ(p.List1.ListCount(), 16);
    // The name was stored with a blank at each end and is listed trimmed, with its inner blanks
    // kept. It takes index 13, ahead of the empty line.
    EXPECT_EQ(p.List1.List(13), "13]  桥梁");
}

TEST_F(FeeClassPopup, AClickGivesTheCurrentNormRowItsClassAndRates) {
    NewProject(core::Budget);
    core::FeeRates& rates = state.rates;
    // The last argument, 1 to 3, picks the rate that lands in the other-direct, site and indirect
    // column in turn. The zero for 2 shows that a zero rate is written as "0", not left blank.
    fees::CompositeRateOf(rates, 5, 1) = 0.45;
    fees::CompositeRateOf(rates, 5, 2) = 0;
    fees::CompositeRateOf(rates, 5, 3) = 12.5;
    fees::CompositeRateOf(rates, 13, 1) = 2;
    // Named before the popup opens, because the list is filled at that moment.
    rates.FeeClassNames(13) = "13]  桥梁";
    const int norm = AddRow("1001001", "1");
    const int heading = AddRow("", "");
    windows.ShowFeeClassPopup();

    // Set after the popup has opened, and changed again further down: the row is taken at the
    // click, not at the opening.
    state.identity.CurrentRow = static_cast<std::int16_t>(norm);
    ClickItem("5  机械石方");
    EXPECT_EQ(Row(norm), "5  机械石方|0.45|0|12.5");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    ClickItem("13]  桥梁");
    // Only the first rate of class 13 was set, so the other two read 0.
    EXPECT_EQ(Row(norm), "13]  桥梁|2|0|0");
    ClickItem("0  不计综合费率");
    // Class 0 empties the class text as well as the rates; its own caption is not written.
    EXPECT_EQ(Row(norm), "|||");
    EXPECT_EQ(state.identity.CurrentRow, norm);

    // A heading, the empty line: only the project is marked modified.
    state.identity.CurrentRow = static_cast<std::int16_t>(heading);
    ClickItem("5  机械石方");
    // The row has no norm number, so the click leaves its marks in place.
    EXPECT_EQ(Row(heading), "|x|x|x");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    state.identity.CurrentRow = static_cast<std::int16_t>(norm);
    ClickItem("");
    EXPECT_EQ(Row(norm), "|||");
    EXPECT_EQ(state.identity.ProjectModified, 1);

    // The definitions open modeless; the sheet stays.
    ClickItem("[工程类别划分]");
    EXPECT_TRUE(windows.ClassDefinitions().Visible());
    EXPECT_EQ(Row(norm), "|||");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(FeeClassPopup, TheMenuOpensIt) {
    NewProject(core::Budget);
    // Binding comes before the run, as it connects the command to the popup.
    fees::BindFeeRates(app);
    EXPECT_TRUE(core::CommandTable::Available(core::Command::frmfxqf));
    app.Commands().Run(core::Command::frmfxqf);
    EXPECT_EQ(ui.TopmostForms(), std::vector<std::string>{"frmfxqf"});
}

}  // namespace
