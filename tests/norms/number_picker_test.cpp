// The norm-number picker 定额号码 as the combination and adjustment dialogs open it: its lists by the
// book of the current row, the norm after the row's own preselected, and the pick written into the
// first free slot of the opener.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/number.h"
#include "base/paths.h"
#include "core/commands.h"
#include "module_fixture.h"
#include "norms/frmdehm.h"
#include "norms/norm_number_slots.h"
#include "sheet/row_insert_delete.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmdehm;

// Stands in for frmdezh: three number boxes with their labels.
class Opener : public ui::Form {
public:
    Opener() : ui::Form("frmdezh") {}
    ui::TextBox Text5{*this, "Text5"}, Text6{*this, "Text6"}, Text7{*this, "Text7"};
    ui::Label Label6{*this, "Label6"}, Label7{*this, "Label7"}, Label14{*this, "Label14"};
    // Pairs each number box with the label that describes it, in the order the picker tries them.
    // The slots hold pointers into this form, so it must outlive any use of its registration.
    norms::NormNumberOpener Slots() {
        return {this, {{{&Text5, &Label6}, {&Text6, &Label7}, {&Text7, &Label14}}}};
    }
    Lines Boxes() const { return {Text5.Text(), Text6.Text(), Text7.Text()}; }
    Lines Labels() const { return {Label6.Caption(), Label7.Caption(), Label14.Caption()}; }
};

class NumberPicker : public ModuleApp {
protected:
    Opener opener;

    void SetUp() override {
        ModuleApp::SetUp();
        numberSlots->Register(norms::kCombinationTarget, opener.Slots());
        NewProject(Budget);
    }
    // A norm row of the book under the first row, current in the sheet.
    void NormRow(const std::string& tag, const std::string& code, const std::string& name = "  某定额") {
        // The new row goes in below row 1, so row 2 is the one to fill even when a test calls this
        // several times. It must be selected last, because the picker reads the current row.
        sheet.Select(1, RowName);
        ASSERT_TRUE(sheet::Chrh(app));
        sheet.SetText(2, NormLibrary, tag);
        sheet.SetText(2, NormNo, code);
        sheet.SetText(2, RowName, name);
        sheet.Select(2, RowName);
    }
    // Opens the picker as the opener's 定额号 button does and runs script while it is shown.
    void Open(std::int16_t target, const std::function<void(frmdehm&)>& script) {
        // The target tells the picker whose slots to fill, so it has to be set before the command
        // runs.
        state.handOver.NormNumberTarget = target;
        // The script is hooked up before the command, since it has to act while the modal form is
        // showing.
        ui.OnModal("frmdehm", [script](ui::Form& form) {
            frmdehm& p = static_cast<frmdehm&>(form);
            script(p);
            // A script that leaves the form open, or returns early on a failed assertion, still
            // ends with the form closed by its cancel button.
            if (p.Visible()) p.Command2.UserClicked();
        });
        app.Commands().Run(Command::frmdehm);
    }
    // Gives the index of the first entry starting with the prefix, or -1 when there is none.
    static int Item(const ui::ListControl& list, std::string_view prefix) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).rfind(prefix, 0) == 0) return i;
        return -1;
    }
};

TEST_F(NumberPicker, OpensAtTheRowsSectionWithTheNextNormAndFillsTheFirstSlot) {
    // The trailing blank in the tag does not keep the picker from finding the budget book.
    NormRow("预算 ", "1001001", "  人工挖运普通土 第一个20m");
    Open(norms::kCombinationTarget, [&](frmdehm& p) {
        // The caption is the number, one blank and the name as stored, whose own two leading
        // blanks make three in all.
        EXPECT_EQ(p.Caption(), "1001001   人工挖运普通土 第一个20m");
        EXPECT_EQ(p.List1.Text(), "1001000,人工挖运土方");
        EXPECT_EQ(Items(p.List2), (Lines{"1001001,人工挖运普通土 第一个20m,1000,m3", "1001002,人工挖运普通土 每增运10m,1000,m3"}));
        EXPECT_EQ(p.List2.Text(), "1001002,人工挖运普通土 每增运10m,1000,m3");
        EXPECT_EQ(p.Label1.Caption(), p.List2.Text());
        p.Command1.UserClicked();
        EXPECT_FALSE(p.Visible());
    });
    EXPECT_EQ(opener.Boxes(), (Lines{"1001002", "", ""}));
    // The label is built from the picked line: quantity 1000 and unit m3 go into the brackets,
    // followed by two blanks and the name.
    EXPECT_EQ(opener.Labels(), (Lines{"[1000m3]  人工挖运普通土 每增运10m", "", ""}));
    EXPECT_EQ(ui.ModalForms().back(), "frmdehm");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NumberPicker, ThePickGoesIntoTheFirstFreeSlotAndABlankIsTaken) {
    NormRow("预算", "2028003");
    struct Case {
        Lines before;
        Lines after;
    };
    // Only an empty box is free. In the third case the single blank in the first box counts as
    // filled, so 2028004 goes to the second; with all three filled the pick is dropped and the
    // form still closes.
    for (const Case& c : {Case{{"", "9", ""}, {"2028004", "9", ""}}, Case{{"1", "", ""}, {"1", "2028004", ""}},
                          Case{{" ", "", "7"}, {" ", "2028004", "7"}}, Case{{"1", "2", "3"}, {"1", "2", "3"}}}) {
        SCOPED_TRACE(c.before[0] + "|" + c.before[1] + "|" + c.before[2]);
        opener.Text5.SetText(c.before[0]);
        opener.Text6.SetText(c.before[1]);
        opener.Text7.SetText(c.before[2]);
        Open(norms::kCombinationTarget, [&](frmdehm& p) {
            ASSERT_EQ(p.List2.Text().substr(0, 7), "2028004");
            p.List2.UserDblClickItem(p.List2.ListIndex());
            EXPECT_FALSE(p.Visible());
        });
        EXPECT_EQ(opener.Boxes(), c.after);
    }
}

TEST_F(NumberPicker, EnterConfirmsEscCancelsAndTheAdjustmentDialogHasItsOwnSlots) {
    Opener adjustment;  // as frmdetz: Text2/Label12, Text4/Label13, Text6/Label14
    numberSlots->Register(norms::kAdjustmentTarget, adjustment.Slots());
    NormRow("概算", "2001001");
    Open(norms::kAdjustmentTarget, [&](frmdehm& p) {
        int key = ui::key::Return;
        p.List2.UserKeyDown(key, 0);
    });
    EXPECT_EQ(adjustment.Boxes(), (Lines{"2001002", "", ""}));
    EXPECT_EQ(adjustment.Labels()[0], "[1000m2]  碎石垫层 每增减1cm");
    // The target alone decides who receives the pick: the combination opener is registered too and
    // stays empty.
    EXPECT_EQ(opener.Boxes(), (Lines{"", "", ""}));
    Open(norms::kAdjustmentTarget, [&](frmdehm& p) {
        int key = ui::key::Escape;
        p.List2.UserKeyDown(key, 0);
        EXPECT_FALSE(p.Visible());
    });
    // Any other target, or one no dialog registered, writes nothing.
    for (std::int16_t target : {0, 2}) Open(target, [&](frmdehm& p) { p.Command1.UserClicked(); });
    // From here the target has no slots, so confirming must leave the 2001002 of the first pick as
    // the only entry.
    numberSlots->Unregister(norms::kAdjustmentTarget);
    Open(norms::kAdjustmentTarget, [&](frmdehm& p) { p.Command1.UserClicked(); });
    EXPECT_EQ(adjustment.Boxes(), (Lines{"2001002", "", ""}));
    EXPECT_EQ(opener.Boxes(), (Lines{"", "", ""}));
}

TEST_F(NumberPicker, ListsFollowTheRowsBook) {
    struct Case {
        const char* tag;
        const char* code;
        // -1 stands for a filled section list whose length is not checked; 0 demands an empty one.
        int sections;
        const char* firstNorm;  // "" for an empty list
        bool everyOtherLine;
    };
    for (const Case& c : {Case{"企业", "1001001", 0, "", false}, Case{"", "1001001", 0, "", false},
                          Case{"预算", "7777001", -1, "1001001,人工挖运普通土 第一个20m,1000,m3", false},
                          Case{"补充", "7777001", -1, "1001001,人工清除草皮,1000,m2", true}}) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.code);
        NormRow(c.tag, c.code);
        Open(norms::kCombinationTarget, [&](frmdehm& p) {
            if (c.sections >= 0) EXPECT_EQ(p.List1.ListCount(), c.sections);
            else EXPECT_GT(p.List1.ListCount(), 0);
            // 7777001 belongs to no listed section, so nothing is preselected, yet the norm list
            // can still be filled.
            EXPECT_EQ(p.List1.ListIndex(), -1);
            EXPECT_EQ(p.List2.ListCount() > 0 ? p.List2.List(0) : std::string(), c.firstNorm);
            if (c.everyOtherLine) {
                // Every line of the catalogue but the section headings.
                for (int i = 0; i < p.List2.ListCount(); ++i) EXPECT_NE(p.List2.List(i).substr(4, 3), "000");
                EXPECT_GE(Item(p.List2, "9020001"), 0);
            }
            EXPECT_EQ(p.List2.ListIndex(), -1);
            // Confirming with no norm selected closes the form and writes nothing.
            p.Command1.UserClicked();
            EXPECT_FALSE(p.Visible());
        });
        EXPECT_EQ(opener.Boxes(), (Lines{"", "", ""}));
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NumberPicker, TheLastNormOfItsSectionPreselectsNothingAndASectionClickListsItsNorms) {
    NormRow("预算", "1001002");
    Open(norms::kCombinationTarget, [&](frmdehm& p) {
        // The next number is looked for within the section only; 1001002 is its last norm, so
        // neither a selection nor a label text appears.
        EXPECT_EQ(p.List2.ListIndex(), -1);
        EXPECT_EQ(p.Label1.Caption(), "");
        p.List1.UserClickItem(Item(p.List1, "4064000"));
        EXPECT_EQ(Items(p.List2), (Lines{"4064001,钢筋 光圆及带肋,1,t", "4064002,后张法预应力钢绞线,1,t"}));
        p.List2.UserClickItem(1);
        EXPECT_EQ(p.Label1.Caption(), "4064002,后张法预应力钢绞线,1,t");
        p.Command1.UserClicked();
    });
    EXPECT_EQ(opener.Labels()[0], "[1t]  后张法预应力钢绞线");
}

TEST_F(NumberPicker, AMissingCatalogueIsReportedAndTheListsStayEmpty) {
    const std::filesystem::path file = folder.Path() / "sjwjb" / "gsdesj" / "gsdemc.dpp";
    std::filesystem::remove(file);
    NormRow("概算", "1001001");
    ui.ExpectExactMessage("文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。");
    Open(norms::kCombinationTarget, [&](frmdehm& p) {
        EXPECT_EQ(p.List1.ListCount(), 0);
        EXPECT_EQ(p.List2.ListCount(), 0);
        p.Command1.UserClicked();
    });
    // Both lists stay empty for want of the same file, but the user is told only once.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(ui.Messages()[0].title, "问题提示");
}

TEST_F(NumberPicker, AProvinceNameIsNoNormToWrite) {
    NormRow("各省", "7777001");
    Open(norms::kCombinationTarget, [&](frmdehm& p) {
        int name = -1;
        // Norm codes have seven digits, so a line whose leading number is below 10000 can only be
        // a province name here.
        for (int i = 0; i < p.List2.ListCount(); ++i)
            if (base::LenientNumber(p.List2.List(i)) < 10000) name = i;
        // Stops the script before it would click item -1 if the catalogue held no such line.
        ASSERT_GE(name, 0) << "a province name line";
        p.List2.UserClickItem(name);
        p.Command1.UserClicked();
        EXPECT_FALSE(p.Visible());
    });
    EXPECT_EQ(opener.Boxes(), (Lines{"", "", ""}));
}

}  // namespace
}  // namespace normstest
