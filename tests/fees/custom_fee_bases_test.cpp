// The dialog 自定义计算式: what it shows, what 确定 and Esc store, and the choices on their way from
// the dialog through the project file into the row fee chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "calc/row_fee_chain.h"
#include "core/commands.h"
#include "core/norm_tables_load.h"
#include "fees/frmzdyjss.h"
#include "sheet/window_commands.h"
#include "support/app_fixture.h"

namespace {

// The expected fees are recomputed in floating point, so they are compared within this margin and
// not for equality.
constexpr double kTolerance = 1e-9;
// The number before the point is the choice that gets stored, so these texts stand for 2, 2, 4, 4,
// 2, 2, 2, 5, 4.
const std::vector<std::string> kDefaultTexts = {
    "2.(一)", "2.(一)", "4.(一)+(三)+(四)", "4.(二)+(三)+(四)", "2.(五)", "2.(五)+(七)", "2.(五)+(七)", "5.(六)+(七)+(九)",
    "4.(六)+(七)+(八)+(九)+(十)"};

class CustomFeeBases : public qftest::AppFixture {
protected:
    void SetUp() override {
        fees::BindCustomFeeBases(app);
        NewProject(core::Budget);
    }
    // The dialog as the menu item opens it, with the user's moves.
    void Run(const std::function<void(fees::frmzdyjss&)>& moves) {
        // The moves are copied into the handler, which therefore does not depend on the caller's
        // object. It is set first because the menu command opens the dialog and returns only once
        // the moves have closed it.
        ui.OnModal("frmzdyjss", [moves](ui::Form& form) { moves(static_cast<fees::frmzdyjss&>(form)); });
        sheet::menuzdyjss_Click(app);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(ui.ModalForms().back(), "frmzdyjss");
    }
    std::vector<std::string> Texts(fees::frmzdyjss& d) {
        std::vector<std::string> texts;
        for (int s = 1; s <= 9; ++s) texts.push_back(d.Box(s).Text());
        return texts;
    }
    // The choices are numbered from 1 to 9 like the boxes, so both lists can be compared position
    // by position.
    std::vector<std::int16_t> Selectors() const {
        std::vector<std::int16_t> selectors;
        for (int s = 1; s <= 9; ++s) selectors.push_back(state.otherCosts.CustomFeeSelector(s));
        return selectors;
    }
    // The item is selected as a user would do it. A text missing from the list gives a negative
    // index and must stop here, before it is used as a selection.
    static void Pick(fees::frmzdyjss& d, int s, const std::string& item) {
        const int index = d.Box(s).FindItem(item);
        ASSERT_GE(index, 0) << item;
        d.Box(s).UserSelected(index);
    }
};

TEST_F(CustomFeeBases, ListsHoldTheLinesItems) {
    // In each list the item's number is its position counted from 1. The first eight lines can be
    // switched off with "1.不计"; the ninth, the total, has no such choice.
    const std::vector<std::vector<std::string>> lists = {
        {"1.不计", "2.(一)", "3.(二)"},
        {"1.不计", "2.(一)", "3.(二)", "4.(一)+(三)", "5.(二)+(三)"},
        {"1.不计", "2.(一)+(三)", "3.(一)+(四)", "4.(一)+(三)+(四)"},
        {"1.不计", "2.(二)+(三)", "3.(二)+(四)", "4.(二)+(三)+(四)"},
        {"1.不计", "2.(五)", "3.(六)"},
        {"1.不计", "2.(五)+(七)", "3.(六)+(七)"},
        {"1.不计", "2.(五)+(七)", "3.(六)+(七)"},
        {"1.不计", "2.(五)+(七)+(八)", "3.(六)+(七)+(八)", "4.(五)+(七)+(九)", "5.(六)+(七)+(九)",
         "6.(五)+(七)+(八)+(九)", "7.(六)+(七)+(八)+(九)"},
        {"1.(五)+(七)+(九)+(十)", "2.(六)+(七)+(九)+(十)", "3.(五)+(七)+(八)+(九)+(十)", "4.(六)+(七)+(八)+(九)+(十)"},
    };
    Run([&](fees::frmzdyjss& d) {
        EXPECT_EQ(d.Caption(), "自定义计算式");
        for (int s = 1; s <= 9; ++s) {
            SCOPED_TRACE("Combo" + std::to_string(s));
            std::vector<std::string> items;
            for (int i = 0; i < d.Box(s).ListCount(); ++i) items.push_back(d.Box(s).List(i));
            // Boxes count from 1 and the vector from 0.
            EXPECT_EQ(items, lists[s - 1]);
        }
        EXPECT_EQ(d.Label1.Caption(), "一、定额直接费（即定额基价）");
        EXPECT_EQ(d.Label11.Caption(), "十一、建筑安装工程费");
        EXPECT_EQ(d.Label17.Caption(), "×综合税率");
        EXPECT_EQ(d.Check1.ToolTipText(), "根据工料机基价,重新计算基价");
        // Closing the dialog without 确定, since this test only reads it.
        d.UnloadForm();
    });
}

// A new project: 默认值 with the default set, the boxes disabled, 基价重算 clear. Esc after changes
// stores nothing; 确定 without a change still marks the project changed.
TEST_F(CustomFeeBases, NewProjectEscapeAndUnchangedConfirm) {
    Run([&](fees::frmzdyjss& d) {
        EXPECT_TRUE(d.Option1.Value());
        EXPECT_FALSE(d.Option2.Value());
        EXPECT_EQ(Texts(d), kDefaultTexts);
        for (int s = 1; s <= 9; ++s) EXPECT_FALSE(d.Box(s).Enabled()) << s;
        EXPECT_EQ(d.Check1.Value(), 0);
        // Choosing 自定义 only opens the boxes for changes; the default texts stay as the starting
        // point.
        d.Option2.UserClicked();
        for (int s = 1; s <= 9; ++s) EXPECT_TRUE(d.Box(s).Enabled()) << s;
        EXPECT_EQ(Texts(d), kDefaultTexts);  // 自定义 keeps the texts
        Pick(d, 1, "3.(二)");
        d.Check1.UserClicked();
        // 27 is the character code of Esc. It is pressed while the check box has the focus and
        // must still leave the dialog.
        int escape = 27;
        d.Check1.UserKeyPress(escape);
    });
    EXPECT_EQ(state.otherCosts.FeeChainMode, 0);
    // The stored choices of a new project are 0 although the dialog showed the default texts:
    // without the custom mode the texts do not come from the stored choices.
    EXPECT_EQ(Selectors(), std::vector<std::int16_t>(9, 0));
    EXPECT_EQ(state.otherCosts.RecomputeBasePrice, 0);
    EXPECT_EQ(state.identity.ProjectModified, 0);

    Run([&](fees::frmzdyjss& d) { d.Command1.UserClicked(); });
    EXPECT_EQ(state.otherCosts.FeeChainMode, 0);
    // 确定 stores the numbers of the shown texts even in the standard mode, so the zeros become the
    // default set while the mode stays 0.
    EXPECT_EQ(Selectors(), std::vector<std::int16_t>({2, 2, 4, 4, 2, 2, 2, 5, 4}));
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_TRUE(ui.Messages().empty());
}

// 自定义 shows the stored choices and stores the boxes' texts; 默认值 puts the default set back.
TEST_F(CustomFeeBases, CustomChoicesAreShownAndStored) {
    // Mode 8 is 自定义 and mode 0 the standard chain; with 8 the dialog takes its texts from the
    // stored choices.
    state.otherCosts.FeeChainMode = 8;
    // Each number picks the item that begins with it: 3 in the first place shows "3.(二)", 7 in the
    // eighth "7.(六)+(七)+(八)+(九)".
    const std::vector<std::int16_t> stored = {3, 5, 3, 2, 3, 3, 2, 7, 1};
    for (int s = 1; s <= 9; ++s) state.otherCosts.CustomFeeSelector(s) = stored[s - 1];
    state.otherCosts.RecomputeBasePrice = 1;
    Run([&](fees::frmzdyjss& d) {
        EXPECT_TRUE(d.Option2.Value());
        EXPECT_EQ(Texts(d), std::vector<std::string>({"3.(二)", "5.(二)+(三)", "3.(一)+(四)", "2.(二)+(三)", "3.(六)",
                                                      "3.(六)+(七)", "2.(五)+(七)", "7.(六)+(七)+(八)+(九)",
                                                      "1.(五)+(七)+(九)+(十)"}));
        for (int s = 1; s <= 9; ++s) EXPECT_TRUE(d.Box(s).Enabled()) << s;
        EXPECT_EQ(d.Check1.Value(), 1);
        // Only the fifth line changes, so after 确定 its 3 must become 1 and the other eight must
        // come back unchanged.
        Pick(d, 5, "1.不计");
        d.Command1.UserClicked();
    });
    EXPECT_EQ(state.otherCosts.FeeChainMode, 8);
    EXPECT_EQ(Selectors(), std::vector<std::int16_t>({3, 5, 3, 2, 1, 3, 2, 7, 1}));
    EXPECT_EQ(state.otherCosts.RecomputeBasePrice, 1);

    Run([&](fees::frmzdyjss& d) {
        // Going back to 默认值 replaces all nine texts at once, and 确定 then stores mode 0 with the
        // default numbers.
        d.Option1.UserClicked();
        EXPECT_EQ(Texts(d), kDefaultTexts);
        d.Command1.UserClicked();
    });
    EXPECT_EQ(state.otherCosts.FeeChainMode, 0);
    EXPECT_EQ(Selectors(), std::vector<std::int16_t>({2, 2, 4, 4, 2, 2, 2, 5, 4}));
}

// A choice outside a list (only a file can carry one) shows no item: the line stays without a choice.
TEST_F(CustomFeeBases, ChoiceZeroShowsNoItem) {
    // Only the mode is set; the nine choices still have the 0 of the new project, which matches no
    // item.
    state.otherCosts.FeeChainMode = 8;
    Run([&](fees::frmzdyjss& d) {
        EXPECT_EQ(Texts(d), std::vector<std::string>(9, ""));
        d.Command1.UserClicked();
    });
    // An empty box is stored as 0 again: 确定 neither refuses it nor puts in a default.
    EXPECT_EQ(Selectors(), std::vector<std::int16_t>(9, 0));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CustomFeeBases, FreeTableOpensTheDialogProposalsRefuse) {
    NewProject(core::FreeTableStyle);
    Run([](fees::frmzdyjss& d) { d.UnloadForm(); });
    NewProject(core::ProjectProposal);
    // Counting the dialogs before and after shows that the refused command opened none.
    const std::size_t shown = ui.ModalForms().size();
    ui.ExpectExactMessage("可行性估算和项目建议书不能自定义计算式。");
    sheet::menuzdyjss_Click(app);
    // Checked at this point so that the message is known to have come from the menu command.
    ui.VerifyAndClear();
    EXPECT_EQ(ui.ModalForms().size(), shown);
}

// From the dialog through the project file into the engine: the header carries the mode and the
// nine choices, the reopened project costs its rows by them.
TEST_F(CustomFeeBases, ChoicesGoThroughTheFileIntoTheEngine) {
    core::Drglj(state, app.ProgramFolder(), ui);
    state.identity.ProjectKind = core::BillOfQuantities;
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
    const std::filesystem::path saved = folder.Path() / "chain.gqf";
    state.identity.ProjectFilePath = base::NativePath(saved);

    // First pass: 自定义 with the default texts untouched, so that the header shows mode 8 together
    // with the default numbers.
    Run([](fees::frmzdyjss& d) {
        d.Option2.UserClicked();
        d.Command1.UserClicked();
    });
    core::Subbcwjsj(app, saved);
    // The last ten fields are the mode and then the nine choices in the order of the boxes.
    EXPECT_EQ(base::ReadTextLines(saved).at(0), "设置密码|  |新版本1.5|8|2|2|4|4|2|2|2|5|4");

    // Second pass: every line except the seventh gets another choice than the default, so a choice
    // stored in the wrong place would show in the header.
    Run([](fees::frmzdyjss& d) {
        for (const auto& [s, item] : std::vector<std::pair<int, std::string>>{
                 {1, "3.(二)"}, {2, "5.(二)+(三)"}, {3, "3.(一)+(四)"}, {4, "2.(二)+(三)"}, {5, "3.(六)"},
                 {6, "3.(六)+(七)"}, {7, "2.(五)+(七)"}, {8, "7.(六)+(七)+(八)+(九)"}, {9, "1.(五)+(七)+(九)+(十)"}})
            Pick(d, s, item);
        d.Check1.UserClicked();
        d.Command1.UserClicked();
    });
    core::Subbcwjsj(app, saved);
    const std::vector<std::string> lines = base::ReadTextLines(saved);
    EXPECT_EQ(lines.at(0), "设置密码|  |新版本1.5|8|3|5|3|2|3|3|2|7|1");
    // rfind with position 0 matches only at the start of the line, so the key is not found in the
    // middle of another one.
    const auto settings = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("单元格设置|", 0) == 0;
    });
    ASSERT_NE(settings, lines.end());
    std::vector<std::string> fields;
    // Splits the line at the bars and keeps empty fields, so the positions stay right. At the last
    // field find returns npos, and substr then takes the rest of the line.
    for (std::size_t from = 0;;) {
        const std::size_t bar = settings->find('|', from);
        fields.push_back(settings->substr(from, bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    ASSERT_GE(fields.size(), 6u);
    EXPECT_EQ(fields[5], "1");  // field 6: 基价重算
    // Wipes the choices in memory, so that what the chain uses after the opening can only have
    // been read from the file.
    state.otherCosts.CustomFeeBases.Fill(0);
    state.otherCosts.FeeChainMode = 0;
    state.otherCosts.RecomputeBasePrice = 0;
    ASSERT_EQ(qftest::OpenProjectFile(app, saved), core::ReadOutcome::Completed);
    EXPECT_EQ(state.otherCosts.RecomputeBasePrice, 1);

    // The sample's first norm row (汽车便道, fee class 7), costed by the chain of these choices.
    int row = 1;
    while (base::LenientNumber(sheet.Text(row, core::NormNo)) < 1000000) ++row;
    // Factors of 1 leave labour, material and machine costs unscaled.
    state.rowCost.LabourFactor = state.rowCost.MaterialFactor = state.rowCost.MachineFactor = 1;
    // The chain costs the one row this cursor points to, so it has to be set before the call.
    state.rowCost.RowFeeCursor = static_cast<std::int16_t>(row);
    calc::Gcjafjs(app);
    const core::RowCostResults& r = state.rowCost;
    // With a direct cost or a first rate of zero, expected and computed fees could both be zero
    // and the comparisons would prove little.
    ASSERT_GT(r.DirectCost, 0);
    ASSERT_GT(r.RowRates(1), 0);
    // The names d1 to d10 follow the numerals (一) to (十) in the choices. The first two are taken
    // from the engine; the rest are built from them and the row's rates.
    const double d1 = r.NormDirectCost, d2 = r.DirectCost;
    // Rates are percentages: a direct cost of 1000 at a rate of 2 gives a fee of 20.
    const double d3 = d2 * r.RowRates(1) / 100;                    // 3.(二)
    const double d4 = (d2 + d3) * r.RowRates(2) / 100;             // 5.(二)+(三)
    const double d5 = d1 + d4;                                     // 3.(一)+(四)
    const double d6 = d2 + d3;                                     // 2.(二)+(三)
    // The order matters, as each fee may use only lines already worked out. This one is charged on
    // (六), not on (五).
    const double d7 = d6 * r.RowRates(3) / 100;                    // 3.(六)
    const double d8 = (d6 + d7) * r.RowRates(4) / 100;             // 3.(六)+(七)
    // Charged on (五), the sum built on the norm's direct cost, while the line before uses (六). An
    // engine that mixed up the two would fail here if d5 and d6 differ.
    const double d9 = (d5 + d7) * r.RowRates(5) / 100;             // 2.(五)+(七)
    // Here the base takes in (八), the equipment cost.
    const double d10 = (d6 + d7 + d8 + d9) * r.RowRates(6) / 100;  // 7.(六)+(七)+(八)+(九)
    EXPECT_NEAR(r.OtherDirectCost, d3, kTolerance);
    EXPECT_NEAR(r.SiteCost, d4, kTolerance);
    EXPECT_NEAR(r.NormDirectWorksCost, d5, kTolerance);
    EXPECT_NEAR(r.DirectWorksCost, d6, kTolerance);
    EXPECT_NEAR(r.IndirectCost, d7, kTolerance);
    EXPECT_NEAR(r.EquipmentCost, d8, kTolerance);
    EXPECT_NEAR(r.PlannedProfit, d9, kTolerance);
    EXPECT_NEAR(r.TaxAmount, d10, kTolerance);
    // This choice leaves (八) out of the total, although the tax in (十) was charged on it.
    EXPECT_NEAR(r.InstallationCost, d5 + d7 + d9 + d10, kTolerance);  // 1.(五)+(七)+(九)+(十)
}

// A mode the dialog never writes, read from a file, is the standard chain.
TEST_F(CustomFeeBases, OtherModeInAFileReadsAsStandard) {
    state.identity.ProjectKind = core::BillOfQuantities;
    ASSERT_EQ(qftest::OpenProjectFile(app, qftest::SampleProject(folder, "示例清单.gqf")), core::ReadOutcome::Completed);
    const std::filesystem::path saved = folder.Path() / "mode.gqf";
    state.identity.ProjectFilePath = base::NativePath(saved);
    // 8 is the only one of these modes that survives the reading; 5 and the negative -1 become 0.
    for (const std::int16_t mode : {5, 8, -1}) {
        SCOPED_TRACE(mode);
        // Set directly in the state, because the dialog can store only 0 or 8.
        state.otherCosts.FeeChainMode = mode;
        core::Subbcwjsj(app, saved);
        ASSERT_EQ(qftest::OpenProjectFile(app, saved), core::ReadOutcome::Completed);
        EXPECT_EQ(state.otherCosts.FeeChainMode, mode == 8 ? 8 : 0);
    }
}

}  // namespace
