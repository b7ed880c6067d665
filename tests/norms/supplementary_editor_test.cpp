// The supplementary norm editor on the sample book: the opening and the tab switch, 生效 of
// materials, machines and norms with every refusal, the overwrite, 删除, the notes, the composition
// grids and their base prices, and the resource lists of the editing tabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/commands.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/norm_record.h"
#include "supplementary_fixture.h"
#include "ui/ui_services.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmbcde;
using Lines = std::vector<std::string>;

// Joins the two halves of a message with an empty line between them, as the editor's message boxes
// show them.
std::string Two(const std::string& first, const std::string& second) { return first + "\r\n\r\n" + second; }

// The texts kM1 to kM11 are compared whole, punctuation included. Being namespace constants, they
// outlive the tests, so the case tables below can hold references to them.
const std::string kM1 = Two("该材料未输入名称、代号、单位或基价", "请输入以上提到的数据!");
const std::string kM2 = Two("该材料的代号不符合要求,请输入1～399的代号", "请重新输入材料代号");
const std::string kM3 = Two("该材料的代号已经存在,请输入1～399的代号", "请重新输入材料代号");
const std::string kM4 = Two("该机械未输入名称、代号、单位或基价", "请输入以上提到的数据!");
// The limits here are 401 to 998, one code tighter at each end than the 400～999 in the machine
// tab's caption. The refusals follow these limits.
const std::string kM5 = Two("该机械的代号不符合要求,请输入401～998的代号", "请重新输入机械代号");
const std::string kM6 = Two("该机械的代号已经存在,请输入401～998的代号", "请重新输入机械代号");
const std::string kM7 = Two("该补充定额未输入名称、代号、单位或基价", "请输入以上提到的数据!");
const std::string kM8 = Two("该补充定额的代号不符合要求", "请重新输入补充定额代号");
const std::string kM9 = Two("该补充定额单位不符合要求，应为定额数量+单位（如“10,米”）", "请重新输入以上单位");
// A question and no refusal: Yes overwrites the norm in the book, No empties the code box.
const std::string kM10 = Two("该补充定额的代号已经存在，需覆盖该补充定额。", "确定吗？");
// Raised when writing to the book fails; book and catalogue then have to be as they were before
// the click.
const std::string kM11 = Two("在补充材料、机械或定额时出错", "请重新试试");

// Fixture for storing, overwriting and deleting in the book. The Enter helpers fill the boxes of
// one tab; the test then clicks Command1, which stores what the current tab holds.
class Editor : public SupplementaryEditor {
protected:
    // The form opened by SetUp; a test that calls Open() again reads the new form through editor.
    frmbcde* w = nullptr;
    void SetUp() override {
        SupplementaryEditor::SetUp();
        w = &Open();
    }
    // Has to be called before the click that raises the message, since the answer must be ready
    // when the box appears.
    void Expect(const std::string& text, ui::MsgAnswer answer = ui::MsgAnswer::OK) { ui.ExpectExactMessage(text, answer); }
    // Dereferences without a check, so at least one message must have been shown before.
    const qftest::RecordedMessage& Last() const { return *ui.LastMessage(); }
    // Fills all four boxes, so nothing is left over from a refused entry before it. It switches no
    // tab and relies on the material tab, on which the window opens.
    void EnterMaterial(const std::string& name, const std::string& code, const std::string& unit, const std::string& price) {
        w->Text1.SetText(name);
        w->Text2.SetText(code);
        w->Combo1.SetText(unit);
        w->Text3.SetText(price);
    }
    // The machine's entry and its fixed cost and labour typed into the composition grid.
    void EnterMachine(const std::string& name, const std::string& code, const std::string& fixed, const std::string& labour) {
        // The tab comes first, because Command1 stores by the current tab. The base price is not
        // entered: it appears in Text6 as the grid is typed into.
        w->SSTab1.UserSelectedTab(norms::MachineTab);
        w->Text4.SetText(name);
        w->Text5.SetText(code);
        w->Combo2.SetText("台班");
        // Row 1 is the fixed cost and row 2 is labour, resource 3. A failed ASSERT leaves this
        // helper only; the calling test runs on.
        ASSERT_TRUE(Type(w->VSFlexGrid5, 1, 3, fixed));
        ASSERT_TRUE(Type(w->VSFlexGrid5, 2, 3, labour));
    }
    // A norm's entry and its composition typed code by code.
    void EnterNorm(const std::string& name, const std::string& code, const std::string& unit,
                   const std::vector<std::pair<std::string, std::string>>& composition) {
        w->SSTab1.UserSelectedTab(norms::NormTab);
        w->Text7.SetText(name);
        w->Text8.SetText(code);
        w->Combo3.SetText(unit);
        // Fills the grid from the first row and clears nothing below, so rows of an earlier entry
        // stay unless the store or the test empties them.
        int row = 1;
        for (const auto& [resource, quantity] : composition) {
            ASSERT_TRUE(Type(w->VSFlexGrid7, row, 1, resource));
            ASSERT_TRUE(Type(w->VSFlexGrid7, row, 3, quantity));
            ++row;
        }
    }
};

TEST_F(Editor, OpeningListsTheCatalogueAndTheBookAsTheyAre) {
    EXPECT_EQ(w->Caption(), "补充材料  代号必须在1～399之间");
    EXPECT_EQ(w->SSTab1.Tab(), 0);
    // The lists of the user's own resources and norms end with a blank row; the standard lists
    // checked below do not.
    EXPECT_EQ(Column(w->VSFlexGrid2, 1), (Lines{"375", "376", ""}));
    EXPECT_EQ(Column(w->VSFlexGrid4, 1), (Lines{"980", ""}));
    EXPECT_EQ(w->VSFlexGrid4.Text(1, 2), "2217.27");
    const Lines standardMaterials = Column(w->VSFlexGrid1, 1);
    EXPECT_EQ(standardMaterials.front(), "1");
    EXPECT_EQ(standardMaterials.back(), "394") << "no empty last row";
    EXPECT_EQ(Column(w->VSFlexGrid3, 1).back(), "999");
    EXPECT_EQ(w->VSFlexGrid1.Text(1, 0), "人工");
    EXPECT_EQ(w->VSFlexGrid1.Text(1, 3), "49.2");
    // Sorted by code, with the headings such as 9020000 among the norms they introduce.
    EXPECT_EQ(Column(w->VSFlexGrid6, 1), (Lines{"1001000", "1001001", "4001000", "4001001", "4001002", "4001003",
                                                "4001004", "4001005", "9020000", "9020001", "9020002", "9020008", ""}));
    EXPECT_EQ(w->VSFlexGrid6.Text(2, 0), "人工清除草皮");
    EXPECT_EQ(w->Combo1.ListCount(), 16);
    EXPECT_EQ(w->Combo2.ListCount(), 2);
    EXPECT_EQ(w->Combo3.ListCount(), 37);
    EXPECT_EQ(w->Combo3.List(25), "1,米·股");
    ASSERT_EQ(w->Combo5.ListCount(), 2);
    EXPECT_EQ(w->Combo5.List(0), "广东省");
    EXPECT_EQ(w->Combo5.List(1), "河北省");
    // The rows are fixed and not in numeric order. The first has no code, because it takes the
    // machine's fixed cost.
    EXPECT_EQ(Column(w->VSFlexGrid5, 0), (Lines{"", "3", "264", "265", "263", "266", "267", "268", "269"}));
    EXPECT_EQ(w->VSFlexGrid5.Text(2, 1), "人    工");
    // The heading and 49 rows for resources; later checks and clearings count on 49.
    EXPECT_EQ(w->VSFlexGrid7.Rows(), 50);
    EXPECT_EQ(w->Command16.Caption(), "英文工料");
    EXPECT_EQ(w->Command18.Caption(), "英文取费");
    EXPECT_TRUE(w->Command1.Visible());
    EXPECT_TRUE(w->Command4.Visible());
    // Deleting needs a chosen row, so the button stays disabled until a list is clicked.
    EXPECT_FALSE(w->Command4.Enabled());
    // The casts give the buttons, boxes and the frame one common pointer type, without which the
    // braced list has no type to deduce.
    for (const ui::Control* hidden : {static_cast<const ui::Control*>(&w->Command3), static_cast<const ui::Control*>(&w->Command5),
                                      static_cast<const ui::Control*>(&w->Command9), static_cast<const ui::Control*>(&w->Command10),
                                      static_cast<const ui::Control*>(&w->Command20), static_cast<const ui::Control*>(&w->Text10),
                                      static_cast<const ui::Control*>(&w->Text11), static_cast<const ui::Control*>(&w->Frame10)})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Editor, OpeningWarnsOfMissingFilesInOrder) {
    // The window from SetUp is already filled, so the files are removed and the editor is opened
    // once more.
    std::filesystem::remove(Book("bcdemc.dpp"));
    std::filesystem::remove(app.ProgramFolder().NormDatabase() / "gsbcdesj" / "gsbcglj.dpp");
    // The order of the two calls is the order of the checks: the norm catalogue first, then the
    // provinces. The editor opens all the same, with a blank norm list and no province.
    Expect("文件：" + base::NativePath(Book("bcdemc.dpp")) + "  不存在，请重新安装本软件。");
    Expect("文件：" + base::NativePath(app.ProgramFolder().NormDatabase() / "gsbcdesj" / "gsbcglj.dpp") +
           "  不存在，请重新安装本软件。");
    Open();
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(Last().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(Last().title, "问题提示");
    EXPECT_EQ(Column(editor->VSFlexGrid6, 1), Lines{""});
    EXPECT_EQ(editor->Combo5.ListCount(), 0);
}

// Walks through the tabs and checks which buttons belong to each. Tab 0 comes last because the
// window opens on it, and a switch needs another tab to come from.
TEST_F(Editor, TheTabSwitchShowsEachTabsButtonsAndCaption) {
    struct Case {
        int tab;
        const char* caption;
        bool store, basePrice, resources, note;
    };
    for (const Case& c : {Case{1, "补充机械  代号必须在400～999之间", true, false, false, false},
                          Case{2, "补充定额  代号必须大于9020000", true, true, true, true},
                          Case{3, "补充定额", false, false, false, false},
                          Case{4, "补充定额  工料代号1～399、机械代号400～998", false, false, false, false},
                          Case{5, "补充定额  工料机代号转英文", false, false, false, false},
                          Case{0, "补充材料  代号必须在1～399之间", true, false, false, false}}) {
        SCOPED_TRACE(c.tab);
        // Enabled beforehand, so that the disabled state found afterwards is the work of the
        // switch. It is checked just on the tabs that show the button.
        w->Command4.SetEnabled(true);
        w->SSTab1.UserSelectedTab(c.tab);
        EXPECT_EQ(w->Caption(), c.caption);
        EXPECT_EQ(w->Command1.Visible(), c.store);
        EXPECT_EQ(w->Command4.Visible(), c.store);
        if (c.store) {
            EXPECT_FALSE(w->Command4.Enabled());
        }
        EXPECT_EQ(w->Command3.Visible(), c.basePrice);
        EXPECT_EQ(w->Command5.Visible(), c.resources);
        EXPECT_EQ(w->Command9.Visible(), c.note);
        EXPECT_FALSE(w->Command10.Visible()) << "the note box is hidden";
        EXPECT_FALSE(w->Command20.Visible());
        EXPECT_TRUE(w->Command2.Visible());
    }
    // The resource list stays up across a switch; 查 and its box go.
    w->SSTab1.UserSelectedTab(norms::NormTab);
    // Opens the resource list, which brings the find button with it. Going away and back must keep
    // the list but hide the button and its box.
    w->Command5.UserClicked();
    EXPECT_TRUE(w->Frame10.Visible());
    EXPECT_TRUE(w->Command20.Visible());
    w->SSTab1.UserSelectedTab(norms::MaterialTab);
    w->SSTab1.UserSelectedTab(norms::NormTab);
    EXPECT_TRUE(w->Frame10.Visible());
    EXPECT_FALSE(w->Frame8.Visible());
    EXPECT_FALSE(w->Command20.Visible());
    EXPECT_FALSE(w->Text11.Visible());
}

TEST_F(Editor, StoringAMaterialAppendsItsLineAndDefinesIt) {
    // The old bytes are kept to show that storing adds to the end and rewrites nothing before it.
    const std::string before = Bytes(Book("bcdecl.dpp"));
    EnterMaterial("钢筋，HRB335", "377", "kg", "4.5");
    w->Command1.UserClicked();
    // A comma separates the fields of a line, so the name goes into the book with 、 in place of ，.
    // The running catalogue keeps the name as typed.
    EXPECT_EQ(Bytes(Book("bcdecl.dpp")), before + base::EncodeCp936("377,钢筋、HRB335,kg,4.5,-1\r\n"));
    EXPECT_EQ(Column(w->VSFlexGrid2, 1), (Lines{"375", "376", "377", ""}));
    EXPECT_EQ(state.catalogue.ResourceDefined(377), 377);
    EXPECT_EQ(state.catalogue.ResourceFlag(377), -1);
    EXPECT_EQ(state.catalogue.ResourceName(377), "钢筋，HRB335");
    EXPECT_EQ(state.catalogue.BasePrice(377), 4.5);
    // The four texts are joined, so a single check shows that all the boxes are empty after a
    // store.
    EXPECT_EQ(w->Text1.Text() + w->Text2.Text() + w->Combo1.Text() + w->Text3.Text(), "");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    // A list between codes: 35 sorts in.
    EnterMaterial("人工乙", "399", "工日", "60");
    // 399 is the highest code a material may have and must be accepted.
    w->Command1.UserClicked();
    EXPECT_EQ(Tail(Book("bcdecl.dpp")), "399,人工乙,工日,60,-1");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Editor, MaterialsAreRefusedAsTheRulesSay) {
    struct Case {
        const char* code;
        const char* unit;
        const std::string& message;
        bool codeEmptied;
    };
    const std::string bytes = Bytes(Book("bcdecl.dpp"));
    // Code 0 counts as not entered and gives kM1, while 0.5, -3 and 12.5 are entered but unfit and
    // give kM2. 35 is taken by the standard catalogue and 375 by the book. The code box is emptied
    // when the code itself is at fault.
    for (const Case& c : {Case{"400", "kg", kM2, true}, Case{"0.5", "kg", kM2, true}, Case{"-3", "kg", kM2, true},
                          Case{"12.5", "kg", kM2, true}, Case{"0", "kg", kM1, false}, Case{"35", "kg", kM3, true},
                          Case{"375", "kg", kM3, true}, Case{"300", "", kM1, false}}) {
        SCOPED_TRACE(c.code);
        EnterMaterial("材料", c.code, c.unit, "1");
        Expect(c.message);
        w->Command1.UserClicked();
        EXPECT_EQ(Last().icon, ui::MsgIcon::Information);
        EXPECT_EQ(Last().title, "问题提示");
        EXPECT_EQ(w->Text2.Text(), c.codeEmptied ? "" : c.code);
        EXPECT_EQ(w->Text1.Text(), "材料") << "the other boxes stay";
    }
    EXPECT_EQ(Bytes(Book("bcdecl.dpp")), bytes);
    // One message per case: the first rule that fails ends the check.
    EXPECT_EQ(ui.Messages().size(), 8u);
}

TEST_F(Editor, AMachinesBasePriceComesFromItsCompositionAndBothLinesAreWritten) {
    EnterMachine("夯实机", "982", "100", "2");
    EXPECT_EQ(w->Text6.Text(), "198.4") << "100 + 2 × 49.2";
    w->Command1.UserClicked();
    EXPECT_EQ(Tail(Book("bcdecl.dpp")), "982,夯实机,台班,198.4,-1");
    // The line reads code, fixed cost, then pairs of resource and quantity: 100, and 2 of resource
    // 3. Rows without a quantity are left out.
    EXPECT_EQ(Tail(Book("bcdejx.dpp")), "982,100,3,2");
    EXPECT_EQ(Column(w->VSFlexGrid4, 1), (Lines{"980", "982", ""}));
    EXPECT_EQ(state.catalogue.BasePrice(982), 198.4);
    EXPECT_EQ(state.catalogue.ResourceUnit(982), "台班");
    // Storing empties all nine rows, which the next steps rely on when they type a fixed cost and
    // nothing else.
    EXPECT_EQ(Column(w->VSFlexGrid5, 3), Lines(9, ""));
    EXPECT_TRUE(state.prices.MachineCompositionOf(982).empty()) << "the project's compositions are not touched";
    // Totals at the fen; only a fixed cost gives a line of two fields.
    for (auto [fixed, shown] : {std::pair{"10.006", "10.01"}, {"10.004", "10"}}) {
        // The shown price is rounded to two decimals: 10.006 becomes 10.01 and 10.004 becomes 10.
        // The composition line below still holds 10.004 as typed.
        SCOPED_TRACE(fixed);
        ASSERT_TRUE(Type(w->VSFlexGrid5, 1, 3, fixed));
        EXPECT_EQ(w->Text6.Text(), shown);
    }
    // Filled by hand, because EnterMachine would also type a labour quantity.
    w->Text4.SetText("夯实机乙");
    w->Text5.SetText("983");
    w->Combo2.SetText("台班");
    w->Command1.UserClicked();
    EXPECT_EQ(Tail(Book("bcdejx.dpp")), "983,10.004");
    // A quantity typed as 0 is blanked; with nothing priced the machine cannot be stored.
    ASSERT_TRUE(Type(w->VSFlexGrid5, 3, 3, "0"));
    EXPECT_EQ(w->VSFlexGrid5.Text(3, 3), "");
    EXPECT_EQ(w->Text6.Text(), "");
    w->Text4.SetText("无价机");
    w->Text5.SetText("984");
    w->Combo2.SetText("台班");
    Expect(kM4);
    w->Command1.UserClicked();
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(Editor, MachinesAreRefusedAsTheRulesSay) {
    const std::string resources = Bytes(Book("bcdecl.dpp"));
    const std::string machines = Bytes(Book("bcdejx.dpp"));
    // 400 and 999 lie just outside the limits and 500.5 is no whole number. 980 is the book's own
    // machine; 401 and 998 are within the limits but taken.
    for (auto [code, message] : {std::pair{"400", kM5}, {"999", kM5}, {"500.5", kM5}, {"980", kM6}, {"401", kM6},
                                 {"998", kM6}}) {
        SCOPED_TRACE(code);
        EnterMachine("机", code, "100", "1");
        Expect(message);
        w->Command1.UserClicked();
        EXPECT_EQ(w->Text5.Text(), "");
    }
    EXPECT_EQ(Bytes(Book("bcdecl.dpp")), resources);
    EXPECT_EQ(Bytes(Book("bcdejx.dpp")), machines);
    // Free codes at the bounds are taken.
    state.catalogue.ResourceDefined(401) = 0;
    state.catalogue.ResourceDefined(998) = 0;
    for (const char* code : {"401", "998"}) {
        EnterMachine("机", code, "100", "1");
        w->Command1.UserClicked();
        EXPECT_EQ(Tail(Book("bcdejx.dpp")), std::string(code) + ",100,3,1");
    }
}

TEST_F(Editor, AMachineWhoseCompositionCannotBeWrittenLeavesBookAndCatalogueAsTheyWere) {
    const std::string resources = Bytes(Book("bcdecl.dpp"));
    // A folder under the file's name makes the append fail. The resource line is in the book by
    // then and has to be taken out again.
    std::filesystem::remove(Book("bcdejx.dpp"));
    std::filesystem::create_directory(Book("bcdejx.dpp"));
    EnterMachine("夯实机", "982", "100", "2");
    Expect(kM11);
    w->Command1.UserClicked();
    EXPECT_EQ(Bytes(Book("bcdecl.dpp")), resources);
    // The catalogue must not define a machine that the book does not hold, or norms could use a
    // code that is lost with the next project.
    EXPECT_EQ(state.catalogue.ResourceDefined(982), 0);
    EXPECT_EQ(Column(w->VSFlexGrid4, 1), (Lines{"980", ""}));
    EXPECT_EQ(w->Text5.Text(), "982") << "the entry stays for another try";
}

TEST_F(Editor, ANormIsPricedToWholeYuanAndAppendedAsTwoLines) {
    EnterNorm("新补充定额", "9020003", "10,m3", {{"1", "2.5"}, {"242", "0.3"}});
    // Typing a code fills in the name in column 0 and the unit in column 2 from the catalogue.
    EXPECT_EQ(w->VSFlexGrid7.Text(1, 0), "人工");
    EXPECT_EQ(w->VSFlexGrid7.Text(2, 2), "t");
    w->Command1.UserClicked();
    // The unit 10,m3 brings its own comma, so this line has four fields.
    EXPECT_EQ(Tail(Book("bcdemc.dpp")), "9020003,新补充定额,10,m3");
    // The pairs end at 999, which is followed by the base price in whole yuan and -1. Here 123 +
    // 96 gives 219, although the price button was never clicked.
    EXPECT_EQ(Tail(Book("bcdesj.dpp")), "9020003,1,2.5,242,0.3,999,219,-1") << "2.5 × 49.2 + 0.3 × 320";
    EXPECT_EQ(Column(w->VSFlexGrid6, 1).back(), "");
    // Column starts at grid row 1, so index 11 is row 12: after 9020002 and before 9020008.
    EXPECT_EQ(Column(w->VSFlexGrid6, 1)[11], "9020003") << "sorted in";
    EXPECT_EQ(Column(w->VSFlexGrid7, 1), Lines(49, ""));
    EXPECT_EQ(w->Text7.Text() + w->Text8.Text() + w->Combo3.Text() + w->Text9.Text(), "");
    // A unit without its comma is written as typed; a code without a lower bound but 0 is taken.
    EnterNorm("米定额", "1001001", "10米", {{"1", "1"}});
    Expect(kM10, ui::MsgAnswer::No);
    w->Command1.UserClicked();
    EXPECT_EQ(w->Text8.Text(), "") << "No empties the code";
    // No has emptied just the code; name, unit and composition are still there, so a new code is
    // enough to store the norm.
    w->Text8.SetText("1001002");
    w->Command1.UserClicked();
    EXPECT_EQ(Tail(Book("bcdemc.dpp")), "1001002,米定额,10米");
    EXPECT_EQ(Tail(Book("bcdesj.dpp")), "1001002,1,1,999,49,-1");
    // The one message is the question about 1001001; 1001002 was free and stored without asking.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(Editor, NormsAreRefusedAsTheRulesSay) {
    const std::string catalogue = Bytes(Book("bcdemc.dpp"));
    const std::string data = Bytes(Book("bcdesj.dpp"));
    struct Case {
        const char* code;
        const char* unit;
        bool priced;
        const std::string& message;
        bool codeEmptied;
    };
    // 10000000 is too large and 9020003.5 is no whole number. 米 has no quantity and 0,m has a
    // quantity of zero. Code 0 counts as not entered, and an empty composition leaves the norm
    // without a price.
    for (const Case& c : {Case{"10000000", "10,m3", true, kM8, true}, Case{"9020003.5", "10,m3", true, kM8, true},
                          Case{"9020003", "米", true, kM9, false}, Case{"9020003", "0,m", true, kM9, false},
                          Case{"0", "10,m3", true, kM7, false}, Case{"9020003", "10,m3", false, kM7, false}}) {
        SCOPED_TRACE(std::string(c.code) + " " + c.unit);
        EnterNorm("定额", c.code, c.unit, {});
        if (c.priced) {
            ASSERT_TRUE(Type(w->VSFlexGrid7, 1, 1, "1"));
            ASSERT_TRUE(Type(w->VSFlexGrid7, 1, 3, "1"));
        }
        Expect(c.message);
        w->Command1.UserClicked();
        EXPECT_EQ(w->Text8.Text(), c.codeEmptied ? "" : c.code);
        // Rows 1 to 49, columns 0 to 3; the heading stays. Without this, the last case would
        // inherit the composition of the case before and be priced.
        w->VSFlexGrid7.ClearRange({1, 0, 49, 3}, ui::ClearWhat::Text);
    }
    EXPECT_EQ(Bytes(Book("bcdemc.dpp")), catalogue);
    EXPECT_EQ(Bytes(Book("bcdesj.dpp")), data);
}

TEST_F(Editor, OverwritingANormKeepsEveryLinesPlace) {
    const Lines catalogue = FileLines(Book("bcdemc.dpp"));
    const Lines data = FileLines(Book("bcdesj.dpp"));
    EnterNorm("旧沥青路面铣刨 改", "9020001", "1000,m2", {{"980", "0.7"}, {"1", "6"}});
    Expect(kM10, ui::MsgAnswer::Yes);
    w->Command1.UserClicked();
    EXPECT_EQ(Last().buttons, ui::MsgButtons::YesNo);
    Lines wantCatalogue = catalogue, wantData = data;
    // Line index 9 in the catalogue but 6 in the data file: the three headings before this norm,
    // 1001000, 4001000 and 9020000, have no data line.
    wantCatalogue[9] = "9020001,旧沥青路面铣刨 改,1000,m2";
    // 295.2 + 1552.089 is 1847.289, written as 1847. 980 was typed first, yet 1 stands before it.
    wantData[6] = "9020001,1,6,980,0.7,999,1847,-1";  // sorted by code: 6 × 49.2 + 0.7 × 2217.27
    EXPECT_EQ(FileLines(Book("bcdemc.dpp")), wantCatalogue);
    EXPECT_EQ(FileLines(Book("bcdesj.dpp")), wantData);
    EXPECT_EQ(w->VSFlexGrid6.Text(10, 0), "旧沥青路面铣刨 改");
    // An overwrite keeps the entry on screen, whereas storing a new norm empties the boxes.
    EXPECT_EQ(w->Text8.Text(), "9020001") << "the boxes stay";
}

TEST_F(Editor, DeletingTakesTheLinesOutOfTheBookAndTheCatalogue) {
    const std::string question = "\r\n确实要删除？";
    // A norm: its lines go, its note stays.
    w->SSTab1.UserSelectedTab(norms::NormTab);
    const std::string notes = Bytes(Book("bcdesm.dpp"));
    // The click selects the norm to delete and enables the button.
    w->VSFlexGrid6.UserClickCell(10, 0);  // 9020001
    EXPECT_TRUE(w->Command4.Enabled());
    Expect("删除本补充补充，可能引起用到本补充定额的项目错误" + question, ui::MsgAnswer::Yes);
    w->Command4.UserClicked();
    EXPECT_EQ(Last().icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(FileLines(Book("bcdemc.dpp")).size(), 11u);
    EXPECT_EQ(FileLines(Book("bcdesj.dpp")).size(), 8u);
    EXPECT_EQ(Bytes(Book("bcdesm.dpp")), notes);
    // RowOfCode gives 0 when no row holds the code.
    EXPECT_EQ(RowOfCode(w->VSFlexGrid6, 1, "9020001"), 0);
    EXPECT_EQ(w->VSFlexGrid6.Text(w->VSFlexGrid6.Rows() - 1, 1), "");
    // A priced machine: both files, the catalogue, and the project knows it changed.
    w->SSTab1.UserSelectedTab(norms::MachineTab);
    // With a budget price set, the machine is part of the project's data, so its deletion also has
    // to clear the price and mark the project as changed.
    state.prices.BudgetPrice(980) = 2300;
    w->VSFlexGrid4.UserClickCell(1, 0);
    EXPECT_EQ(w->VSFlexGrid5.Text(1, 3), "1500") << "the click loads the composition";
    Expect("删除本补充机械，可能引起用到本机械的定额无法使用" + question, ui::MsgAnswer::Yes);
    w->Command4.UserClicked();
    EXPECT_EQ(Bytes(Book("bcdejx.dpp")), "");
    EXPECT_EQ(FileLines(Book("bcdecl.dpp")), (Lines{"375,SBS改性沥青防水卷材,m2,32.5,-1", "376,橡胶止水带,m,48,-1"}));
    EXPECT_EQ(state.catalogue.ResourceDefined(980), 0);
    EXPECT_EQ(state.prices.BudgetPrice(980), 0);
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(Column(w->VSFlexGrid4, 1), Lines{""});
    EXPECT_EQ(Column(w->VSFlexGrid5, 3), Lines(9, ""));
    // No and the empty last row change nothing.
    w->SSTab1.UserSelectedTab(norms::MaterialTab);
    const std::string resources = Bytes(Book("bcdecl.dpp"));
    w->VSFlexGrid2.UserClickCell(1, 0);
    Expect("删除本补充材料，可能引起用到本材料的定额无法使用" + question, ui::MsgAnswer::No);
    w->Command4.UserClicked();
    // Row 3 is the blank row behind 375 and 376. Deleting there asks nothing, so the message count
    // stays at three.
    w->VSFlexGrid2.UserClickCell(3, 0);
    w->Command4.UserClicked();
    EXPECT_EQ(Bytes(Book("bcdecl.dpp")), resources);
    EXPECT_EQ(state.catalogue.ResourceDefined(375), 375);
    EXPECT_EQ(ui.Messages().size(), 3u);
}

TEST_F(Editor, NotesAreShownAndSavedByTheNormList) {
    w->SSTab1.UserSelectedTab(norms::NormTab);
    // Command9 switches the note box on and off; Command10, which saves the note, comes and goes
    // with it.
    w->Command9.UserClicked();
    EXPECT_TRUE(w->Text10.Visible());
    EXPECT_TRUE(w->Command10.Visible());
    w->VSFlexGrid6.UserClickCell(10, 0);  // 9020001
    EXPECT_EQ(w->Text10.Text(), "铣刨、清扫、装车，旧料运输另计。");
    EXPECT_EQ(w->Text7.Text(), "旧沥青路面铣刨");
    EXPECT_EQ(w->Combo3.Text(), "1000,m2");
    EXPECT_EQ(w->Text9.Text(), "2329");
    // Index 3 is grid row 4, the last resource of this norm. The 999 behind it ends the pairs and
    // is not listed; its price goes to Text9.
    EXPECT_EQ(Column(w->VSFlexGrid7, 1)[3], "980");
    EXPECT_EQ(w->VSFlexGrid7.Text(5, 1), "") << "the pairs end at 999";
    // A norm with a note is clicked first, so the empty box afterwards shows that the old note was
    // cleared.
    w->VSFlexGrid6.UserClickCell(11, 0);  // 9020002 has a note, 9020008 has none
    w->VSFlexGrid6.UserClickCell(12, 0);
    EXPECT_EQ(w->Text10.Text(), "");
    w->Text10.SetText("单价乘数量，按实计。");
    // The note is saved under the code of the selected row. The first save adds a line at the end,
    // and the second replaces that line.
    w->Command10.UserClicked();
    EXPECT_EQ(Tail(Book("bcdesm.dpp")), "9020008,单价乘数量，按实计。");
    w->Text10.SetText("改");
    w->Command10.UserClicked();
    EXPECT_EQ(Tail(Book("bcdesm.dpp")), "9020008,改");
    // A row without a code saves nothing.
    const std::string notes = Bytes(Book("bcdesm.dpp"));
    w->VSFlexGrid6.UserClickCell(13, 0);
    EXPECT_EQ(w->Text7.Text(), "");
    w->Command10.UserClicked();
    EXPECT_EQ(Bytes(Book("bcdesm.dpp")), notes);
    w->Command9.UserClicked();
    EXPECT_FALSE(w->Text10.Visible());
    EXPECT_EQ(w->Text10.Text(), "");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Editor, TheNormCompositionGridKeepsOneRowPerResource) {
    w->SSTab1.UserSelectedTab(norms::NormTab);
    ui::Grid& g = w->VSFlexGrid7;
    // 999 ends the pairs in a data line and carries the base price, so it cannot be a resource of
    // the composition.
    Expect(std::string(norms::kBasePriceNotTyped));
    ASSERT_TRUE(Type(g, 1, 1, "999"));
    EXPECT_EQ(Last().title, "问题提示");
    EXPECT_EQ(g.Text(1, 1), "");
    g.UserClickCell(1, 3);
    EXPECT_FALSE(g.UserStartEdit("1")) << "the quantity cannot be typed without a code";
    // Row 2 is tried three times and stays blank: 242 is already in row 1, 5000 is beyond the
    // catalogue and 7 is refused as well. Row 3 then takes 1, which leaves a gap for the sort
    // below.
    for (auto [row, code, kept] : {std::tuple{1, "242", true}, {2, "242", false}, {2, "5000", false}, {2, "7", false},
                                   {3, "1", true}}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Type(g, row, 1, code));
        EXPECT_EQ(g.Text(row, 1), kept ? code : "");
    }
    ASSERT_TRUE(Type(g, 1, 3, "0.3"));
    ASSERT_TRUE(Type(g, 3, 3, "2.5"));
    // 计算基价 moves the resources up in code order.
    w->Command3.UserClicked();
    EXPECT_EQ(Column(g, 1)[0], "1");
    EXPECT_EQ(Column(g, 1)[1], "242");
    EXPECT_EQ(Column(g, 1)[2], "");
    EXPECT_EQ(w->Text9.Text(), "219");
    // A double-click removes the current row and keeps the grid's size; the last row cannot go.
    g.UserDblClickCell(1, 0);
    // Row 1 was resource 1; with it gone, 242 moves up. A row is added at the end to keep 50.
    EXPECT_EQ(g.Text(1, 1), "242");
    EXPECT_EQ(g.Rows(), 50);
    // Row 49 is the last one. The price below is still 219, because removing a row does not start
    // the calculation.
    g.UserDblClickCell(49, 0);
    EXPECT_EQ(g.Rows(), 50);
    EXPECT_EQ(w->Text9.Text(), "219") << "nothing recomputed";
    ASSERT_TRUE(Type(g, 1, 3, "0.001"));
    w->Command3.UserClicked();
    EXPECT_EQ(w->Text9.Text(), "0") << "0.32 is 0 yuan, not empty";
    // An empty composition shows no price at all, which differs from the 0 that a priced but tiny
    // quantity gives.
    g.ClearRange({1, 0, 49, 3}, ui::ClearWhat::Text);
    w->Command3.UserClicked();
    EXPECT_EQ(w->Text9.Text(), "");
}

TEST_F(Editor, TheResourceListFindsAndPicksIntoTheComposition) {
    w->SSTab1.UserSelectedTab(norms::NormTab);
    w->Command5.UserClicked();
    ASSERT_TRUE(w->Frame10.Visible());
    ui::Grid& list = w->VSFlexGrid10;
    EXPECT_EQ(list.Text(list.Rows() - 1, 1), "");
    EXPECT_EQ(list.Text(list.Rows() - 2, 1), "999");
    // 查 steps from hit to hit, finds nothing once, then starts over.
    w->Text11.SetText("碎石");
    std::vector<std::string> hits;
    for (int i = 0; i < 7; ++i) {
        w->Command20.UserClicked();
        // A search that finds nothing sets FindStartRow back to 1, noted here as a dash. Seven
        // clicks give four hits, one miss and the first two hits again.
        hits.push_back(w->FindStartRow == 1 ? "-" : list.Text(list.Row(), 1));
    }
    EXPECT_EQ(hits, (Lines{"320", "321", "322", "323", "-", "320", "321"}));
    // A number finds its code when the name is at least as long as the number.
    w->Text11.SetText("");
    // Searching for an empty text resets the start row, so the next search begins at the top of
    // the list.
    w->Command20.UserClicked();
    w->Text11.SetText("242");
    w->Command20.UserClicked();
    EXPECT_EQ(list.Text(list.Row(), 1), "242");
    // The name's length counts in characters: 柴油 has two and 265 has three, so the code is not
    // found. The name of 242 is long enough.
    w->Text11.SetText("265");  // 柴油 is shorter than 265
    w->Command20.UserClicked();
    EXPECT_EQ(w->FindStartRow, 1);
    w->Text11.SetText("");
    w->Command20.UserClicked();
    EXPECT_EQ(w->FindStartRow, 1);
    // The pick fills the first free row; a code already there adds nothing; 999 is refused.
    auto pick = [&](const std::string& code) {
        list.UserDblClickCell(RowOfCode(list, 1, code), 0);
    };
    // 242 is picked twice, and the second pick must not take a third row.
    pick("242");
    pick("1");
    pick("242");
    EXPECT_EQ(Column(w->VSFlexGrid7, 1)[0], "242");
    EXPECT_EQ(Column(w->VSFlexGrid7, 1)[1], "1");
    EXPECT_EQ(Column(w->VSFlexGrid7, 1)[2], "");
    EXPECT_EQ(w->VSFlexGrid7.Text(1, 0), "32.5级水泥");
    Expect(std::string(norms::kBasePriceNotTyped));
    pick("999");
    EXPECT_EQ(Column(w->VSFlexGrid7, 1)[2], "");
    // Enter in the find box runs 查.
    w->Text11.SetText("柴油");
    // The key goes in as a variable, not as a literal, as with the Esc key in the last test.
    int enter = 13;
    w->Text11.UserKeyPress(enter);
    EXPECT_EQ(list.Text(list.Row(), 1), "265");
}

// Ties the editor's output to the engine's own readers, so a change of the line format on one side
// shows up here.
TEST_F(Editor, WhatTheEditorWritesIsWhatTheEngineReads) {
    EnterMachine("夯实机", "982", "100", "2");
    w->Command1.UserClicked();
    // The project text is empty, so the lookup has to turn to the book's machine file.
    const normdb::CompositionLookup machine = normdb::LookupMachineComposition(982, "", app.ProgramFolder());
    EXPECT_EQ(machine.source, normdb::CompositionSource::SupplementaryMachines);
    EXPECT_EQ(machine.line, "982,100,3,2");
    // The new machine can be used at once: 123 + 96 + 0.1 × 198.4 is 238.84, written as 239.
    EnterNorm("新补充定额", "9020003", "10,m3", {{"1", "2.5"}, {"242", "0.3"}, {"982", "0.1"}});
    w->Command1.UserClicked();
    EXPECT_EQ(normdb::FindNormRecordLine(Book("bcdesj.dpp"), 9020003).value_or(""),
              "9020003,1,2.5,242,0.3,982,0.1,999,239,-1");
    // The next project reloads the supplementary resources from the book.
    NewProject(Budget);
    EXPECT_EQ(state.catalogue.ResourceDefined(982), 982);
    EXPECT_EQ(state.catalogue.BasePrice(982), 198.4);
    EXPECT_EQ(state.catalogue.ResourceFlag(982), -1);
}

TEST_F(Editor, TheCommandOpensTheEditorModallyAndEscClosesIt) {
    norms::BindSupplementaryEditor(app);
    // Checked after the command: if the form were never shown, the expectations inside the handler
    // would not run and the test would pass without them.
    bool shown = false;
    // The handler plays the user while the form is modal, so it has to be registered before the
    // command runs. It also has to close the form, which Esc does here.
    ui.OnModal("frmbcde", [&](ui::Form& form) {
        shown = true;
        auto& opened = static_cast<frmbcde&>(form);
        EXPECT_EQ(opened.Caption(), "补充材料  代号必须在1～399之间");
        int esc = 27;
        opened.Text1.UserKeyPress(esc);
        EXPECT_FALSE(opened.Loaded());
    });
    app.Commands().Run(Command::frmbcde);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(CommandTable::Available(Command::frmbcde));
}

}  // namespace
}  // namespace normstest
