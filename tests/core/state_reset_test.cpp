// The state reset on a small window of the controls it sets, with the supplementary resource file
// written into a temporary program folder: what the controls show afterwards, which resource
// entries survive from one project to the next, and where a failure stops it.
#include "core/state_reset.h"

#include "base/paths.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "core/norm_tables_load.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/toolbar.h"
#include "ui/tree_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using core::ModPubVar;

// Runs core::Cxcsh on a state, a program folder, a scripted user interface and a small window, all
// owned by the fixture, and then inspects each of them. The tests show the reset's order: resource
// codes and prices first, then the fee-class popup, then the supplementary file, and last the
// closing step that sets word wrap, two display options and the first status panel. An error stops
// the sequence where it occurs and keeps what was done before it, which is why the tests make the
// controls and values dirty beforehand. A missing supplementary file is only reported, and the
// reset goes on.
constexpr const char* kResetFailed = "程序在初始化时出错，请重新安装本程序。";

// The controls of the main window that the reset sets, with the fee-class popup as the main
// window builds it: fl(0..12), fl13(0) and fl14(1).
class ResetWindow : public ui::Form {
public:
    // The controls are members, so they exist before this body runs. The panels are numbered from
    // 1 in the order added: Panel(1) is 状态 and Panel(2) is 编辑方式.
    ResetWindow() : ui::Form("frmzhuct") {
        StatusBar1.AddPanel("状态", "状态");
        StatusBar1.AddPanel("编辑方式", "编辑方式");
    }

    ui::Grid VSFlexGrid1{*this, "VSFlexGrid1"};
    ui::TreeView TreeView4{*this, "TreeView4"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    // Each menu parent is declared before its items, since members are constructed in declaration
    // order and the items take the parent in their constructor.
    ui::MenuItem cdck{*this, "cdck", "窗口(&W)"};
    ui::MenuItem cdszbghh{cdck, "cdszbghh", "树状表格互换"};
    ui::MenuItem gongc{*this, "gongc", "工程(&P)"};
    ui::MenuItem jshldyx{gongc, "jshldyx", "定额数量＝目、节"};
    ui::MenuItem zjcd{*this, "zjcd", "左键菜单"};
    ui::ControlArray<ui::MenuItem> fl{zjcd, "fl", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    ui::ControlArray<ui::MenuItem> fl13{zjcd, "fl13", {0}};
    ui::ControlArray<ui::MenuItem> fl14{zjcd, "fl14", {1}};

    core::ResetControls Controls() {
        // The thirteen fl pointers start out null through the empty braces, and the loop below
        // fills every one, so the position in the array equals the index of the menu item. The
        // control set refers to this window's own controls and must not outlive it.
        core::ResetControls controls{VSFlexGrid1, TreeView4, StatusBar1, cdszbghh, jshldyx, fl13(0), fl14(1), {}};
        for (int c = 0; c < 13; ++c) controls.fl[static_cast<std::size_t>(c)] = &fl(c);
        return controls;
    }

    // Everything the reset sets, set otherwise, as the previous project may have left it.
    void Dirty() {
        VSFlexGrid1.SetVisible(false);
        VSFlexGrid1.SetWordWrap(true);
        TreeView4.SetVisible(true);
        // Each value here is the opposite of, or at least different from, what a finished reset
        // shows. A control the reset forgot would therefore keep its dirty value and fail the
        // check.
        cdszbghh.SetChecked(false);
        jshldyx.SetCaption("旧标题");
        for (int c = 0; c < 13; ++c) fl(c).SetCaption("旧" + std::to_string(c));
        fl13(0).SetCaption("13 自定义一");
        fl13(0).SetVisible(true);
        fl14(1).SetCaption("14 自定义二");
        fl14(1).SetVisible(true);
        // Only panel 1 gets a new text. Panel 2 keeps the one from the constructor, and the first
        // test checks that the reset leaves it at that.
        StatusBar1.Panel(1).SetText("正在计算");
    }

    std::vector<std::string> VisiblePopupCaptions() const {
        std::vector<std::string> captions;
        // The captions come in the popup's own order and hidden items are left out, so one
        // comparison covers the order, the number and the visibility of the entries.
        for (const ui::MenuItem* item : zjcd.Children())
            if (item->Visible()) captions.push_back(item->Caption());
        return captions;
    }
};

class StateResetTest : public ::testing::Test {
protected:
    // Only the folder of the supplementary file is created. The file itself does not exist until
    // WriteSupplementary is called, and the missing-file test depends on that.
    StateResetTest() : folder_(tmp_.Path()) { fs::create_directories(core::SupplementaryResourceFile(folder_).parent_path()); }

    void WriteSupplementary(const std::vector<std::string>& lines) {
        base::WriteTextLines(core::SupplementaryResourceFile(folder_), lines);
    }
    // The state and the window persist between calls, so calling this twice in a test stands for
    // two projects opened one after the other.
    void Reset() { core::Cxcsh(state(), folder_, ui_, window_.Controls()); }
    // What a completed reset leaves that an interrupted one does not.
    void ExpectClosingStepDone() {
        EXPECT_FALSE(window_.VSFlexGrid1.WordWrap());
        EXPECT_EQ(state().display.WrapItemNames, 0);
        EXPECT_EQ(state().display.PauseFormulaRefresh, 0);
        EXPECT_EQ(window_.StatusBar1.Panel(1).Text(), "状态");
    }
    // Sets the values of the closing step to what it would change, so the same checks can tell a
    // finished reset from one that stopped earlier.
    void DirtyClosingValues() {
        window_.Dirty();
        state().display.WrapItemNames = 1;
        state().display.PauseFormulaRefresh = 1;
    }
    void ExpectOneResetFailure() {
        // The assertion guards front() against an empty list. On failure it leaves this helper
        // only; the calling test goes on.
        ASSERT_EQ(ui_.Messages().size(), 1u);
        const qftest::RecordedMessage& box = ui_.Messages().front();
        EXPECT_EQ(box.text, kResetFailed);
        EXPECT_EQ(box.icon, ui::Warning);
        EXPECT_EQ(box.title, "问题提示");
    }

    ModPubVar& state() { return *state_; }

    // tmp_ has to stay ahead of folder_, which is constructed from its path.
    qftest::TempFolder tmp_;
    base::ProgramFolder folder_;
    std::unique_ptr<ModPubVar> state_ = std::make_unique<ModPubVar>();
    qftest::ScriptedUi ui_;
    ResetWindow window_;
};

TEST_F(StateResetTest, CompletedResetShowsTheTableViewAndTheThirteenStandardFeeClasses) {
    // An empty list still creates the file. That is the quiet case: no entries and no message,
    // unlike a file that is missing.
    WriteSupplementary({});
    state().identity.ProjectKind = 1;
    DirtyClosingValues();

    Reset();

    EXPECT_TRUE(ui_.Messages().empty());
    EXPECT_TRUE(window_.VSFlexGrid1.Visible());
    EXPECT_FALSE(window_.TreeView4.Visible());
    EXPECT_TRUE(window_.cdszbghh.Checked());
    ExpectClosingStepDone();
    EXPECT_EQ(window_.StatusBar1.Panel(2).Text(), "编辑方式");

    const std::vector<std::string> want(std::begin(core::kStandardFeeClassNames), std::end(core::kStandardFeeClassNames));
    // fl13 and fl14 were made visible by Dirty, so thirteen captions here also prove that the
    // reset hid both.
    EXPECT_EQ(window_.VisiblePopupCaptions(), want);
    EXPECT_EQ(want.front(), "0  不计综合费率");
    EXPECT_EQ(want.back(), "12 钢桥上部");
    EXPECT_FALSE(window_.fl13(0).Visible());
    EXPECT_EQ(window_.fl13(0).Caption(), "");
    EXPECT_FALSE(window_.fl14(1).Visible());
    EXPECT_EQ(window_.fl14(1).Caption(), "");
}

TEST_F(StateResetTest, MenuCaptionSheetStyleAndProposalRatesFollowTheProjectKind) {
    WriteSupplementary({});
    struct Case {
        int kind;
        const char* caption;  // what jshldyx shows afterwards
        int sheetStyle;       // from 88 before the reset
        double firstProposalRate;
    };
    // Kinds 1, 2, 3, 5 and 6 take the sheet style from 88 to 0, and kind 3 alone gets the caption
    // with 节、小节. Only kind 6 ends with a first proposal rate, 10.
    const Case cases[] = {
        {1, "细目数量＝目、节", 0, 0},   {2, "细目数量＝目、节", 0, 0}, {3, "细目数量＝节、小节", 0, 0},
        {5, "细目数量＝目、节", 0, 0},   {6, "细目数量＝目、节", 0, 10},
        // Any other kind leaves caption and style as they were.
        {0, "旧标题", 88, 0}, {4, "旧标题", 88, 0}, {88, "旧标题", 88, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ProjectKind " + std::to_string(c.kind));
        // Several kinds share one caption, so without making the window dirty again a case could
        // pass on the caption that the case before it had set.
        window_.Dirty();
        state().identity.ProjectKind = static_cast<std::int16_t>(c.kind);
        state().identity.SheetStyle = 88;
        // Elements 0 to 20 all start at 7.5. Afterwards 1 to 20 are 0, except that kind 6 has 10
        // in element 1, while element 0 still holds 7.5 because the clearing starts at 1.
        state().rates.ProposalRates.Fill(0, 20, 7.5);

        Reset();

        EXPECT_EQ(window_.jshldyx.Caption(), c.caption);
        EXPECT_EQ(state().identity.SheetStyle, c.sheetStyle);
        EXPECT_EQ(state().identity.ProjectKind, c.kind);
        EXPECT_EQ(state().rates.ProposalRates(1), c.firstProposalRate);
        for (int i = 2; i <= 20; ++i) EXPECT_EQ(state().rates.ProposalRates(i), 0) << "ProposalRates(" << i << ")";
        EXPECT_EQ(state().rates.ProposalRates(0), 7.5) << "element 0 is kept";
    }
    EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(StateResetTest, SupplementaryEntryWithFlagMinusOneIsDroppedAndReadAgainAtEveryReset) {
    auto& cat = state().catalogue;
    // The fields of a line are code, name, unit, base price and flag. The flag -1 marks the entry
    // as one to be dropped at the next reset before the file is read again.
    WriteSupplementary({"390,沥青混合料,t,500,-1"});
    Reset();
    EXPECT_EQ(cat.ResourceDefined(390), 390);
    EXPECT_EQ(cat.ResourceName(390), "沥青混合料");
    EXPECT_EQ(cat.ResourceUnit(390), "t");
    EXPECT_EQ(cat.BasePrice(390), 500);
    EXPECT_EQ(cat.ResourceFlag(390), -1);

    // The supplementary window changed the line during the run: the next project sees the change.
    WriteSupplementary({"390,改性沥青混合料,m3,620.5,-1"});
    Reset();
    EXPECT_EQ(cat.ResourceName(390), "改性沥青混合料");
    EXPECT_EQ(cat.ResourceUnit(390), "m3");
    EXPECT_EQ(cat.BasePrice(390), 620.5);
    EXPECT_EQ(cat.ResourceFlag(390), -1);

    // Without its line the entry is gone.
    WriteSupplementary({});
    Reset();
    // A dropped code that the catalogue does not know goes back to undefined: 0 as its code, empty
    // texts, and price and flag 0.
    EXPECT_EQ(cat.ResourceDefined(390), 0);
    EXPECT_EQ(cat.ResourceName(390), "");
    EXPECT_EQ(cat.ResourceUnit(390), "");
    EXPECT_EQ(cat.BasePrice(390), 0);
    EXPECT_EQ(cat.ResourceFlag(390), 0);
    EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(StateResetTest, SupplementaryLineReplacesACatalogueEntryUntilItLeavesTheFile) {
    auto& cat = state().catalogue;
    // The catalogue's name and price are also kept in CatalogueNames and CataloguePrices. The
    // supplementary line changes the current name and price only, so the reset can bring the
    // catalogue's values back.
    cat.DefineCatalogueResource(5, "中(粗)砂", "m3", 0.5);
    WriteSupplementary({"5,机制砂,m3,60,-1"});

    // The second run starts from an entry already replaced and flagged. It has to drop that entry
    // and apply the line once more without losing the kept catalogue values.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("reset " + std::to_string(run));
        Reset();
        EXPECT_EQ(cat.ResourceDefined(5), 5);
        EXPECT_EQ(cat.ResourceName(5), "机制砂");
        EXPECT_EQ(cat.BasePrice(5), 60);
        EXPECT_EQ(cat.ResourceFlag(5), -1);
        EXPECT_EQ(cat.CatalogueNames(5), "中(粗)砂");
        EXPECT_EQ(cat.CataloguePrices(5), 0.5);
    }

    // Removed from the file, the code is the catalogue's again rather than undefined.
    WriteSupplementary({});
    Reset();
    EXPECT_EQ(cat.ResourceDefined(5), 5);
    EXPECT_EQ(cat.ResourceName(5), "中(粗)砂");
    EXPECT_EQ(cat.ResourceUnit(5), "m3");
    EXPECT_EQ(cat.BasePrice(5), 0.5);
    EXPECT_EQ(cat.ResourceFlag(5), 0);
    EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(StateResetTest, SupplementaryLineWithoutANegativeFlagStaysLikeACatalogueEntry) {
    auto& cat = state().catalogue;
    struct Case {
        int code;
        const char* line;
    };
    // The flag may be left out, be 0 or be an empty field; all three read as 0. Each case has its
    // own code because these entries outlive the resets, and a shared code would be defined
    // already by the case before.
    const Case cases[] = {{391, "391,土工格栅,m2,12.5"}, {392, "392,土工格栅,m2,12.5,0"}, {393, "393,土工格栅,m2,12.5,"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteSupplementary({c.line});
        Reset();
        EXPECT_EQ(cat.ResourceDefined(c.code), c.code);
        EXPECT_EQ(cat.ResourceFlag(c.code), 0);

        // With the file now empty, the entry can only come from the earlier reset. It stays
        // because the reset drops only entries with a negative flag.
        WriteSupplementary({});
        Reset();
        EXPECT_EQ(cat.ResourceDefined(c.code), c.code);
        EXPECT_EQ(cat.ResourceName(c.code), "土工格栅");
        EXPECT_EQ(cat.ResourceUnit(c.code), "m2");
        EXPECT_EQ(cat.BasePrice(c.code), 12.5);
    }
    EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(StateResetTest, BadSupplementaryLineStopsTheResetWithTheLinesBeforeItLoaded) {
    auto& cat = state().catalogue;
    // The last case overflows the 16-bit flag, which must not wrap round into some other flag.
    for (const char* bad : {"1101,坏料,t,1,-1", "-1,坏料,t,1,-1", "1100.6,坏料,t,1,-1", "392,坏料,t,1,40000"}) {
        // 1101 and -1 lie outside the codes, and 1100.6 is refused rather than cut down to 1100.
        // Wrapped to 16 bits, 40000 would become 40000 - 65536 = -25536, a negative flag that
        // would mark the entry for dropping.
        SCOPED_TRACE(bad);
        ui_.ClearMessages();
        // 377 of the case before is dropped again by the reset itself before the file is read.
        DirtyClosingValues();
        state().identity.ProjectModified = 1;
        // The bad line sits between two good ones, so the result shows where reading stopped: 377
        // is loaded and stays loaded, 378 is never reached.
        WriteSupplementary({"377,甲料,m,1,-1", bad, "378,乙料,m,2,-1"});
        ui_.ExpectExactMessage(kResetFailed);

        Reset();

        ExpectOneResetFailure();
        EXPECT_EQ(cat.ResourceDefined(377), 377);
        EXPECT_EQ(cat.ResourceName(377), "甲料");
        EXPECT_EQ(cat.ResourceDefined(378), 0) << "lines after the bad one are not read";
        // This matters in the last case, whose code 392 is valid: the bad flag must keep the entry
        // from being defined at all.
        EXPECT_EQ(cat.ResourceDefined(392), 0);
        // The steps before the file are done ...
        EXPECT_EQ(state().identity.ProjectModified, 0);
        EXPECT_FALSE(window_.fl13(0).Visible());
        EXPECT_EQ(window_.fl(12).Caption(), "12 钢桥上部");
        // ... the closing step is not.
        EXPECT_TRUE(window_.VSFlexGrid1.WordWrap());
        EXPECT_EQ(state().display.WrapItemNames, 1);
        EXPECT_EQ(state().display.PauseFormulaRefresh, 1);
        EXPECT_EQ(window_.StatusBar1.Panel(1).Text(), "正在计算");
    }
}

TEST_F(StateResetTest, DefinedEntryNamingACodeOutsideTheCatalogueStopsTheResetBeforeTheFile) {
    // As a damaged project file may leave it.
    state().catalogue.ResourceDefined(7) = 2000;
    // A defined entry holds its own code, but entry 7 holds 2000. The codes are reset in ascending
    // order, so price 3 is cleared before the failure at 7 and price 9 keeps its 12.
    state().prices.BudgetPrice(3) = 12;
    state().prices.BudgetPrice(9) = 12;
    WriteSupplementary({"377,甲料,m,1,-1"});
    DirtyClosingValues();
    ui_.ExpectExactMessage(kResetFailed);

    Reset();

    ExpectOneResetFailure();
    EXPECT_EQ(state().prices.BudgetPrice(3), 0) << "the codes before the bad entry are reset";
    EXPECT_EQ(state().prices.BudgetPrice(9), 12) << "the codes after it are not";
    // The fee-class popup comes after the resource codes, so it still shows what Dirty put there.
    EXPECT_TRUE(window_.fl13(0).Visible());
    EXPECT_EQ(window_.fl(0).Caption(), "旧0");
    EXPECT_EQ(state().catalogue.ResourceDefined(377), 0);
    EXPECT_EQ(window_.StatusBar1.Panel(1).Text(), "正在计算");
}

TEST_F(StateResetTest, MissingSupplementaryFileIsReportedOnceAndTheResetCompletes) {
    auto& cat = state().catalogue;
    // This entry stands for one left by an earlier project. Its flag -1 has it dropped even though
    // there is no file to read it from again.
    cat.DefineSupplementaryResource(390, "沥青混合料", "t", 500, -1);
    DirtyClosingValues();
    const fs::path file = core::SupplementaryResourceFile(folder_);
    ASSERT_FALSE(fs::exists(file));
    const std::string text = "文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。";
    ui_.ExpectExactMessage(text);

    Reset();

    ASSERT_EQ(ui_.Messages().size(), 1u);
    EXPECT_EQ(ui_.Messages().front().icon, ui::Warning);
    EXPECT_EQ(ui_.Messages().front().title, "问题提示");
    // Fixes the end of the path in the expected text. That text is built with the same path
    // function as the program's, so a changed file location would otherwise go unnoticed.
    EXPECT_NE(text.find("sjwjb/bchde/bcdecl.dpp"), std::string::npos);
    EXPECT_EQ(cat.ResourceDefined(390), 0) << "the supplementary entries stay dropped";
    ExpectClosingStepDone();
}

// The sample database as the program loads it at start-up, then two projects in a row.
TEST(StateResetOnSampleDatabase, SupplementaryResourcesJoinTheCatalogueAtEveryReset) {
    qftest::ProgramFolderCopy copy;
    const base::ProgramFolder folder(copy.Path());
    auto state = std::make_unique<ModPubVar>();
    qftest::ScriptedUi ui;
    ResetWindow window;
    auto& cat = state->catalogue;

    // Loads the catalogue, which the reset relies on but does not load itself. Code 375 is still
    // undefined right after it, so its later definition must come from the supplementary file.
    core::Drglj(*state, folder, ui);
    ASSERT_EQ(cat.ResourceDefined(375), 0);
    // A copy of the text, so the comparison after each reset is against the name as first loaded.
    const std::string labour = cat.ResourceName(1);
    ASSERT_FALSE(labour.empty());

    // The second run repeats the drop and the reading on real data: the three supplementary codes
    // must come back with flag -1, and catalogue entry 1 must keep its name and flag 0.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("reset " + std::to_string(run));
        state->identity.ProjectKind = 1;
        core::Cxcsh(*state, folder, ui, window.Controls());
        EXPECT_TRUE(ui.Messages().empty());
        for (int code : {375, 376, 980}) {
            EXPECT_EQ(cat.ResourceDefined(code), code);
            EXPECT_EQ(cat.ResourceFlag(code), -1);
        }
        EXPECT_EQ(cat.ResourceName(375), "SBS改性沥青防水卷材");
        EXPECT_EQ(cat.BasePrice(980), 2217.27);
        EXPECT_EQ(cat.ResourceName(1), labour);
        EXPECT_EQ(cat.ResourceFlag(1), 0);
        EXPECT_EQ(window.StatusBar1.Panel(1).Text(), "状态");
    }
}

}  // namespace
