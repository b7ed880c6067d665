// The adjustment dialog's editing grids on the sample budget: typed quantities and codes, 增加 with
// the pick list and 查, 删除 and 恢复, the resource list and its menu, the machine double-click,
// mixes, mixture proportions, prices, the result grid, and 补充 into the supplementary book.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/number.h"
#include "base/text_file.h"
#include "core/adjust_records.h"
#include "core/commands.h"
#include "core/norm_db/supplementary_code.h"
#include "core/project_file.h"
#include "adjustment_fixture.h"
#include "module_fixture.h"
#include "norms/frmdetz.h"
#include "norms/frmphbzc.h"
#include "support/app_fixture.h"

namespace normstest {
namespace {

using namespace core;
using norms::frmdetz;

// Drives the dialog's grids the way a user would, so each test goes through the click and edit
// handlers rather than calling them directly. The helpers rely on column 0 holding the resource
// code and row 0 being the heading, which is why their grid loops start at 1.
class AdjustmentGrids : public AdjustmentApp {
protected:
    void SetUp() override {
        AdjustmentApp::SetUp();
        // The base SetUp binds only the adjustment dialog; the machine composition dialog frmphbzc
        // is bound here because the machine double-click test opens it from within the first one.
        norms::BindMachineComposition(app);
    }
    // Returns 0, the heading row, when the code is absent, so a test that needs the row must check
    // for more than 0. An empty code finds the row that 增加 has just put in, as it has no code yet.
    static int RowOf(const ui::Grid& g, const std::string& code) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.Text(r, 0) == code) return r;
        return 0;
    }
    // The user clicks the cell and types text into it; false when the cell did not open.
    static bool Type(ui::Grid& g, int r, int c, const std::string& typed) {
        // The click has to come first: the grid decides on the click whether the cell may be
        // edited, and UserStartEdit then returns false on a locked one. A true result means only
        // that the edit was committed; the handler may still refuse or rewrite the text.
        g.UserClickCell(r, c);
        if (!g.UserStartEdit(typed)) return false;
        g.UserCommitEdit();
        return true;
    }
    static Lines Codes(const ui::Grid& g) {
        Lines out;
        for (int r = 1; r < g.Rows(); ++r) out.push_back(g.Text(r, 0));
        return out;
    }
    // Matches the start of the item, so callers pass the code with its comma: "2," finds resource
    // 2 but not 268. A missing item is recorded as a failure and the test goes on.
    static void Pick(ui::ComboBox& box, const std::string& prefix) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i).rfind(prefix, 0) == 0) return box.UserSelected(i);
        ADD_FAILURE() << "no item " << prefix;
    }
    const qftest::RecordedMessage& Last() const { return *ui.LastMessage(); }
    static std::string Tail(const std::filesystem::path& file) {
        const Lines lines = base::ReadTextLines(file);
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(AdjustmentGrids, TypedQuantitiesBecomeNumbersAndReachTheResultGrid) {
    struct Case {
        const char* typed;
        const char* quantity;  // the quantity grid's cell, and the result grid's column 5
    };
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& q = w.VSFlexGrid1;
        const int r = RowOf(q, "268");
        for (const Case c : {Case{"=12*0.5", "6"}, Case{"＝1/3", "0.3333"}, Case{".5", "0.5"}, Case{"abc", "0"},
                             Case{"=2*(3", "0"}, Case{" 7.25kg", "7.25"}}) {
            SCOPED_TRACE(c.typed);
            // Emptied before each edit so that the 6 checked below must come from this evaluation
            // and not from an earlier one.
            state.buffers.EvalResultText = "";
            ASSERT_TRUE(Type(q, r, 4, c.typed));
            if (std::string(c.typed) == "=12*0.5") {
                EXPECT_EQ(state.buffers.EvalResultText, "6") << "reported";
            }
            EXPECT_EQ(q.Text(r, 4), c.quantity);
            // The row is looked up again by code because the result grid has its own row order and
            // r belongs to the quantity grid.
            EXPECT_EQ(w.VSFlexGrid5.Text(RowOf(w.VSFlexGrid5, "268"), norms::kResReplacement), c.quantity);
        }
    }));
    EXPECT_TRUE(ui.Messages().empty());
}

// The rules depend on the row as well as the column: an existing resource keeps its code but takes
// a replacement quantity, 999 takes no quantity, and a row just added is open for its code. Column
// 3 stays locked in both the existing and the added row.
TEST_F(AdjustmentGrids, EditabilityIsDecidedCellByCell) {
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& q = w.VSFlexGrid1;
        w.Command5.UserClicked();
        // Rows are looked up after the button has added one, since an insertion may shift the
        // others and leave an earlier index pointing at the wrong resource.
        const int r268 = RowOf(q, "268");
        const int r999 = RowOf(q, "999");
        const int added = RowOf(q, "");
        ASSERT_GT(added, 0);
        struct Case {
            int row, col;
            bool editable;
        };
        for (const Case c : {Case{r268, 4, true}, Case{r268, 3, false}, Case{r268, 0, false}, Case{r268, 1, true},
                             Case{r999, 4, false}, Case{r999, 2, true}, Case{added, 0, true}, Case{added, 4, true},
                             Case{added, 3, false}}) {
            SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
            q.UserClickCell(c.row, c.col);
            EXPECT_EQ(q.Editable() != ui::GridEditable::None, c.editable);
        }
        // SetText changes the code without a user edit; the click that follows must judge the cell
        // by the code now in the row, so column 4, open a moment ago for 268, is locked for 394.
        q.SetText(r268, 0, "394");
        q.UserClickCell(r268, 4);
        EXPECT_EQ(q.Editable(), ui::GridEditable::None) << "394 takes no replacement quantity";
    }));
}

TEST_F(AdjustmentGrids, TheInputMethodSwitchesForNamesAndUnitsWhileItsKeyIsDown) {
    ASSERT_TRUE(Open([&](frmdetz& w) {
        struct Case {
            ui::Grid* grid;
            int col;
            bool down, switched;
        };
        for (const Case c : {Case{&w.VSFlexGrid1, 1, true, true}, Case{&w.VSFlexGrid1, 2, true, true},
                             Case{&w.VSFlexGrid1, 4, true, false}, Case{&w.VSFlexGrid1, 1, false, false},
                             Case{&w.VSFlexGrid6, 1, true, true}, Case{&w.VSFlexGrid6, 3, true, false}}) {
            SCOPED_TRACE(c.grid->Name() + " " + std::to_string(c.col));
            app.Main().Toolbar1.Button("输入法").SetValue(c.down ? 1 : 0);
            // The mode is compared with its value just before the edit, so the test asks whether
            // starting the edit changed it and does not depend on which mode the grid was in.
            const bool before = c.grid->EditInputMethod();
            c.grid->Select(1, c.col);
            ASSERT_TRUE(c.grid->UserStartEdit());
            EXPECT_EQ(c.grid->EditInputMethod() != before, c.switched);
            c.grid->UserCancelEdit();
        }
    }));
}

TEST_F(AdjustmentGrids, AnAddedRowTakesATypedOrPickedCode) {
    int undefined = 0;
    // Searches downwards from 990 to 10 for a code the catalogue does not define; 0 means none was
    // found, and the loop ends at the first hit. The test needs such a code to see it turned into
    // a supplementary resource.
    for (int code = 990; code >= 10 && undefined == 0; --code)
        if (state.catalogue.ResourceDefined(code) == 0) undefined = code;
    ASSERT_GT(undefined, 0);
    // A defined resource holds its own code here and an undefined one holds 0. Resource 2 is set
    // up by hand so that the pick list surely has an entry that the norm's grid does not contain
    // yet.
    state.catalogue.ResourceDefined(2) = 2;
    state.catalogue.ResourceName(2) = "机械工";
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& q = w.VSFlexGrid1;
        ui::Grid& res = w.VSFlexGrid5;
        EXPECT_FALSE(w.Combo1.Visible());
        const int rows = q.Rows();
        w.Command5.UserClicked();
        EXPECT_EQ(q.Rows(), rows + 1);
        EXPECT_TRUE(w.Combo1.Visible());
        EXPECT_TRUE(w.Command16.Visible());
        EXPECT_EQ(w.Combo1.List(0), "1,  " + state.catalogue.ResourceName(1));
        int added = RowOf(q, "");
        EXPECT_EQ(q.CellBackColor(added, 4), norms::kAddedResourceColour);
        // Both codes are out of range and are treated as code 0: the cell is emptied, yet the
        // project is still marked as modified.
        for (const char* bad : {"1000", "-5"}) {
            SCOPED_TRACE(bad);
            ASSERT_TRUE(Type(q, added, 0, bad));
            EXPECT_EQ(q.Text(added, 0), "");
        }
        EXPECT_EQ(state.identity.ProjectModified, 1) << "code 0 counts as undefined";
        // Reset because the refused codes have already set it; otherwise the later check for 1
        // would pass even if defining a new resource did not mark the project.
        state.identity.ProjectModified = 0;
        // A code already on another row is refused.
        ui.ExpectExactMessage(std::string(norms::kResourceTyped));
        ASSERT_TRUE(Type(q, added, 0, "268"));
        EXPECT_EQ(Last().text, norms::kResourceTyped);
        EXPECT_EQ(Last().title, "问题提示");
        EXPECT_EQ(q.Text(added, 0), "");
        EXPECT_EQ(q.Text(added, 1), "");
        // An undefined code becomes a supplementary resource.
        ASSERT_TRUE(Type(q, added, 0, std::to_string(undefined)));
        // Three traces show the new resource: its own code in the defined table, the flag -1 that
        // marks it as supplementary, and the code in the result grid's formerly empty row. If that
        // row had not been filled, the two grids would disagree about the added resource.
        EXPECT_EQ(state.catalogue.ResourceDefined(undefined), undefined);
        EXPECT_EQ(state.catalogue.ResourceFlag(undefined), -1);
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_GT(RowOf(res, std::to_string(undefined)), 0) << "the result grid's empty row took the code";
        EXPECT_EQ(RowOf(res, ""), 0);
        // The name typed into the row goes into the catalogue and the result grid.
        added = RowOf(q, std::to_string(undefined));
        ASSERT_TRUE(Type(q, added, 1, " 补充料 "));
        EXPECT_EQ(state.catalogue.ResourceName(undefined), "补充料");
        EXPECT_EQ(res.Text(RowOf(res, std::to_string(undefined)), 1), "补充料");
        // A second row from the pick list: a code in the grid is refused, another one taken.
        w.Command5.UserClicked();
        ui.ClearMessages();
        ui.ExpectExactMessage(std::string(norms::kResourcePicked));
        Pick(w.Combo1, "268,");
        EXPECT_EQ(Last().text, norms::kResourcePicked);
        // The refused pick leaves the new row without a code, so the next pick fills that same row
        // and no second 增加 is needed.
        EXPECT_GT(RowOf(q, ""), 0);
        Pick(w.Combo1, "2,");
        const int two = RowOf(q, "2");
        ASSERT_GT(two, 0);
        EXPECT_EQ(q.Text(two, 1), state.catalogue.ResourceName(2));
        EXPECT_EQ(res.Text(RowOf(res, "2"), 3), base::ZeroPointNumber(state.catalogue.BasePrice(2)));
        EXPECT_EQ(Codes(q).front(), "1") << "the grid stays in code order";
    }));
}

// The name given to resource 2 contains the search text twice, which would show up as a double
// entry if matches were counted by occurrence. The search text is trimmed first, and a second
// press of the button brings the full list back.
TEST_F(AdjustmentGrids, TheFilterListsEachMatchOnceAndTogglesBack) {
    state.catalogue.ResourceDefined(2) = 2;
    state.catalogue.ResourceName(2) = "碎石碎石";
    ASSERT_TRUE(Open([&](frmdetz& w) {
        w.Command5.UserClicked();
        const int all = w.Combo1.ListCount();
        w.Combo1.SetText(" 碎石 ");
        w.Command16.UserClicked();
        ASSERT_GT(w.Combo1.ListCount(), 0);
        EXPECT_LT(w.Combo1.ListCount(), all);
        EXPECT_EQ(w.Combo1.List(0), "2,  碎石碎石") << "listed once";
        EXPECT_NE(w.Combo1.List(1), w.Combo1.List(0));
        for (int i = 0; i < w.Combo1.ListCount(); ++i) EXPECT_NE(w.Combo1.List(i).find("碎石"), std::string::npos);
        EXPECT_TRUE(w.ResourceListFiltered);
        w.Command16.UserClicked();
        EXPECT_EQ(w.Combo1.ListCount(), all);
        EXPECT_FALSE(w.ResourceListFiltered);
        w.Combo1.SetText("没有这个");
        w.Command16.UserClicked();
        EXPECT_EQ(w.Combo1.ListCount(), all) << "nothing matched: the list stays";
        // The flag is set even when nothing matched and the list stayed full, so the next press
        // counts as switching the filter off, not as a new search.
        EXPECT_TRUE(w.ResourceListFiltered);
    }));
}

TEST_F(AdjustmentGrids, DeleteAndRestoreClearReplacementsAndOptions) {
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& q = w.VSFlexGrid1;
        const int a = RowOf(q, "268"), b = RowOf(q, "322");
        ASSERT_TRUE(Type(q, a, 4, "5"));
        ASSERT_TRUE(Type(q, b, 4, "6"));
        // 删除 works on the current row only, so the click chooses 268 and the 6 typed for 322 must
        // survive. 恢复 further down clears the replacements of the whole grid together with the
        // coefficient boxes.
        q.UserClickCell(a, 4);
        w.Command4.UserClicked();
        EXPECT_EQ(q.Text(a, 4), "");
        EXPECT_EQ(w.VSFlexGrid5.Text(RowOf(w.VSFlexGrid5, "268"), 5), "");
        EXPECT_EQ(q.Text(b, 4), "6");
        w.Text8.SetText("1.1");
        EXPECT_EQ(w.Text11.Text(), "1.1");
        w.Check1.SetValue(1);
        w.Check14.SetValue(1);
        w.Command6.UserClicked();
        EXPECT_EQ(q.Text(b, 4), "");
        EXPECT_EQ(w.VSFlexGrid5.Text(RowOf(w.VSFlexGrid5, "322"), 5), "");
        EXPECT_EQ((Lines{w.Text8.Text(), w.Text9.Text(), w.Text10.Text(), w.Text11.Text()}), (Lines{"", "", "", ""}));
        EXPECT_EQ(w.Check1.Value(), 0);
        EXPECT_EQ(w.Check14.Value(), 1) << "central mixing keeps its state";
    }));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(AdjustmentGrids, TheResourceListByCategoryAndItsDoubleClick) {
    // Gives each unnamed code from 400 to 998 a name, so that the list of vacant machine codes
    // must come out with nothing but its heading row.
    for (int code = 400; code <= 998; ++code)
        if (state.catalogue.ResourceName(code).empty()) state.catalogue.ResourceName(code) = "机";
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& list = w.VSFlexGrid6;
        EXPECT_FALSE(list.Visible());
        w.Command20.UserClicked();
        EXPECT_TRUE(list.Visible());
        w.menukqjx.UserClicked();
        EXPECT_EQ(list.Rows(), 1) << "every machine has a name";
        w.menuczrg.UserClicked();
        ASSERT_GT(list.Rows(), 1);
        EXPECT_EQ(list.Text(1, 0), "1");
        EXPECT_EQ(list.Text(1, 3), base::ZeroPointNumber(state.catalogue.BasePrice(1)));
        EXPECT_EQ(list.Text(1, 5), "0");
        EXPECT_NE(list.Text(list.Rows() - 1, 0), "") << "no empty row at the end";
        // The right button pops the menu up.
        ui.OnPopup("menugljcd", [&](ui::MenuItem&) { w.menukqcl.UserClicked(); });
        // The popup script has to be registered before this call, because the menu choice is made
        // while the mouse event is still being handled. The list then shows vacant codes, marked
        // -1 in column 5, where a catalogue resource has 0.
        list.UserMouseUp(ui::RightButton, 0, 10, 10, 1, 1);
        ASSERT_GT(list.Rows(), 1);
        const std::string code = list.Text(1, 0);
        EXPECT_EQ(list.Text(1, 5), "-1");
        // A vacant code typed with its name and price becomes a supplementary resource and is added.
        list.SetText(1, 1, "新料");
        list.SetText(1, 2, "kg");
        list.SetText(1, 3, "2.5");
        list.SetText(1, 4, "3");
        // SetText does not count as an edit, so the event is fired once by hand after all four
        // cells are filled. The handler thus sees name, unit, base price 2.5 and budget price 3
        // together and can define the resource in one go.
        list.AfterEdit.Fire(1, 1);
        EXPECT_EQ(state.catalogue.ResourceDefined(std::stoi(code)), std::stoi(code));
        EXPECT_EQ(state.catalogue.ResourceName(std::stoi(code)), "新料");
        EXPECT_EQ(state.prices.BudgetPrice(std::stoi(code)), 3);
        EXPECT_EQ(state.catalogue.ResourceUsed(std::stoi(code)), std::stoi(code));
        EXPECT_EQ(state.identity.ProjectModified, 1);
        list.UserDblClickCell(1, 1);
        // The double-click may also open the cell for editing; that edit is cancelled so that it
        // cannot interfere with the next user action.
        if (list.Editing()) list.UserCancelEdit();
        const int added = RowOf(w.VSFlexGrid1, code);
        ASSERT_GT(added, 0);
        EXPECT_EQ(w.VSFlexGrid1.Text(added, 1), "新料");
        EXPECT_EQ(w.VSFlexGrid5.Text(RowOf(w.VSFlexGrid5, code), 3), "2.5");
        EXPECT_TRUE(ui.Messages().empty());
        ui.ExpectExactMessage(std::string(norms::kResourcePicked));
        // The first double-click put the code into the quantity grid, so the second must be
        // refused as a duplicate, with the same message as a duplicate choice from the pick list.
        list.UserDblClickCell(1, 1);
        if (list.Editing()) list.UserCancelEdit();
        EXPECT_EQ(Last().title, "问题提示");
        // A click in the quantity grid hides the list.
        w.VSFlexGrid1.UserClickCell(1, 1);
        EXPECT_FALSE(list.Visible());
    }));
}

TEST_F(AdjustmentGrids, ADoubleClickOpensTheCompositionOfAMachineStrictlyInside400To998) {
    std::vector<int> opened;
    // Runs each time the composition dialog opens and records the resource handed to it, so the
    // test sees which codes opened it and in what order. Only 446 is renamed and confirmed; the
    // others are just unloaded, since a modal form left open would block the dialog beneath.
    ui.OnEveryModal("frmphbzc", [&](ui::Form& form) {
        opened.push_back(state.handOver.CurrentResource);
        auto& c = static_cast<norms::frmphbzc&>(form);
        if (state.handOver.CurrentResource == 446) {
            c.Text4.SetText("改名, 的机械");
            c.Command1.UserClicked();
        } else {
            c.UnloadForm();
        }
    });
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& q = w.VSFlexGrid1;
        const int r = RowOf(q, "450");
        // One row is given each code in turn. The limits 400 and 998 open nothing, while 401 does;
        // 1401 opens it too and is handed over as 1401, not as 401.
        for (const char* code : {"400", "998", "401", "1401"}) {
            q.SetText(r, 0, code);
            q.UserDblClickCell(r, 2);
            if (q.Editing()) q.UserCancelEdit();
        }
        EXPECT_EQ(opened, (std::vector<int>{401, 1401}));
        const int m = RowOf(w.VSFlexGrid5, "446");
        w.VSFlexGrid5.UserDblClickCell(m, 4);
        // The comma typed into the name is dropped, while the space after it stays, and the same
        // text reaches both the result grid and the catalogue.
        EXPECT_EQ(w.VSFlexGrid5.Text(m, 1), "改名 的机械");
        EXPECT_EQ(state.catalogue.ResourceName(446), "改名 的机械");
    }));
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(AdjustmentGrids, MixReplacementsTakeTheirConsumption) {
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& g = w.VSFlexGrid2;
        const auto& cat = state.catalogue;
        // The handler takes the choice from the box's text, so the full "code,  name" text is put
        // in place before Click is fired.
        auto pick = [&](ui::ComboBox& box, int code) {
            box.SetText(std::to_string(code) + ",  " + cat.MixName(code));
            box.Click.Fire();
        };
        struct Case {
            int from, to;
            const char* volume;
        };
        // Each case starts from an original volume of 10.5 and a replacement volume of 7, so the
        // source of the result can be told. 130→131 takes over the original 10.5, 130→139 and
        // 139→130 get volumes of their own, 8.67 and 10.2, and choosing the same mix again leaves
        // the 7 alone.
        for (const Case c : {Case{130, 139, "8.67"}, Case{139, 130, "10.2"}, Case{130, 131, "10.5"},
                             Case{130, 130, "7"}}) {
            SCOPED_TRACE(std::to_string(c.from) + "→" + std::to_string(c.to));
            const std::string texts[6] = {std::to_string(c.from), cat.MixName(c.from), "10.5",
                                          std::to_string(c.from), cat.MixName(c.from), "7"};
            for (int k = 0; k < 6; ++k) g.SetText(1, k, texts[k]);
            pick(w.Combo2, c.from);
            pick(w.Combo3, c.to);
            EXPECT_EQ(g.Text(1, 3), std::to_string(c.to));
            EXPECT_EQ(g.Text(1, 4), cat.MixName(c.to));
            EXPECT_EQ(g.Text(1, 5), c.volume);
        }
        // The replacement code is changed behind the combo box's back; clicking the row must bring
        // Combo3 into line with the grid, or the box would show a mix the row no longer holds.
        g.SetText(1, 3, "131");
        g.UserClickCell(1, 5);
        EXPECT_EQ(w.Combo3.Text(), "131,  " + cat.MixName(131));
        EXPECT_EQ(g.Editable(), ui::GridEditable::KeyboardMouse);
        g.UserClickCell(1, 2);
        EXPECT_EQ(g.Editable(), ui::GridEditable::None);
        w.Command8.UserClicked();
        EXPECT_EQ(g.Text(1, 3), "130");
        EXPECT_EQ(g.Text(1, 5), "10.5");
        EXPECT_EQ(w.Combo3.Text(), w.Combo2.Text());
    }));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(AdjustmentGrids, TheLastMixtureMaterialBalancesTo100) {
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& g = w.VSFlexGrid3;
        const char* rows[3][2] = {{"231", "60"}, {"232", "30"}, {"233", "10"}};
        for (int r = 1; r <= 3; ++r) {
            g.SetText(r, 0, rows[r - 1][0]);
            g.SetText(r, 2, rows[r - 1][1]);
            g.SetText(r, 3, rows[r - 1][1]);
        }
        g.UserClickCell(4, 3);
        EXPECT_EQ(g.Editable(), ui::GridEditable::None) << "a row without a code";
        // The last row with a code takes up the difference: 100 - 50 - 30 = 20. Typing into that
        // last row itself moves no other, so 50 and 30 stay beside the 5. 恢复 then copies the
        // original proportions of column 2 back into column 3.
        ASSERT_TRUE(Type(g, 1, 3, "50"));
        EXPECT_EQ(g.Text(3, 3), "20");
        ASSERT_TRUE(Type(g, 3, 3, "5"));
        EXPECT_EQ(g.Text(1, 3), "50");
        EXPECT_EQ(g.Text(2, 3), "30");
        w.Command10.UserClicked();
        EXPECT_EQ(g.Text(1, 3), "60");
        EXPECT_EQ(g.Text(3, 3), "10");
    }));
}

TEST_F(AdjustmentGrids, PriceAndResultGridsWriteTheSharedTables) {
    ASSERT_TRUE(Open([&](frmdetz& w) {
        ui::Grid& p = w.VSFlexGrid4;
        const int r268 = RowOf(p, "268");
        ASSERT_TRUE(Type(p, r268, 4, "77.5"));
        EXPECT_EQ(state.prices.BudgetPrice(268), 77.5);
        EXPECT_EQ(state.identity.ProjectModified, 1);
        ASSERT_TRUE(Type(p, r268, 3, "12"));
        EXPECT_EQ(state.catalogue.BasePrice(268), 12);
        const int machine = RowOf(p, "450");
        // The lock applies to this column only: the machine still accepts a figure in column 5,
        // whereas 999 accepts none there.
        EXPECT_FALSE(Type(p, machine, 4, "1")) << "a machine's budget price comes from its composition";
        EXPECT_TRUE(Type(p, machine, 5, "300"));
        EXPECT_EQ(p.Text(machine, 5), "300");
        EXPECT_FALSE(Type(p, RowOf(p, "999"), 5, "1"));
        w.Command11.UserClicked();
        EXPECT_EQ(p.Text(machine, 5), "");

        ui::Grid& res = w.VSFlexGrid5;
        const int r = RowOf(res, "322");
        EXPECT_FALSE(Type(res, r, 3, "1")) << "a catalogue base price";
        // Unlike the quantity grid, this one leaves text it cannot evaluate as typed: abc and
        // =2*(3 stay, where the other grid would make them 0. The kept text is passed on unchanged
        // to the quantity grid, and 1/8 keeps all three decimals.
        for (const auto& [typed, kept] : {std::pair{"=2*3", "6"}, std::pair{"=1/8", "0.125"}, std::pair{"abc", "abc"},
                                          std::pair{"=2*(3", "=2*(3"}}) {
            SCOPED_TRACE(typed);
            ASSERT_TRUE(Type(res, r, 5, typed));
            EXPECT_EQ(res.Text(r, 5), kept);
            EXPECT_EQ(w.VSFlexGrid1.Text(RowOf(w.VSFlexGrid1, "322"), 4), kept);
        }
        ASSERT_TRUE(Type(res, r, 1, "改名"));
        EXPECT_EQ(state.catalogue.ResourceName(322), "改名");
        EXPECT_EQ(w.VSFlexGrid1.Text(RowOf(w.VSFlexGrid1, "322"), 1), "改名");
        // A supplementary resource's base price is typed here, and must be a number.
        state.catalogue.ResourceFlag(322) = -1;
        ui.ExpectExactMessage(std::string(norms::kResultEditFailed));
        // Type succeeds because the flag -1 has opened the cell; the refusal comes only after the
        // commit, as a message. The cell stays usable, and the valid 8.5 that follows reaches the
        // catalogue.
        ASSERT_TRUE(Type(res, r, 3, "x1"));
        EXPECT_EQ(Last().text, norms::kResultEditFailed);
        ASSERT_TRUE(Type(res, r, 3, "8.5"));
        EXPECT_EQ(state.catalogue.BasePrice(322), 8.5);
    }));
}

TEST_F(AdjustmentGrids, SupplementaryCodesAreNumberedPerChapter) {
    const base::ProgramFolder& program = app.ProgramFolder();
    // The first digit is the chapter, and the number follows on from what the supplementary book
    // holds for it. A chapter with no entries starts at 001001 after its digit, so chapter 2 gives
    // 2001001.
    EXPECT_EQ(normdb::NextSupplementaryCode(program, 1), 1001002);
    EXPECT_EQ(normdb::NextSupplementaryCode(program, 4), 4001006);
    EXPECT_EQ(normdb::NextSupplementaryCode(program, 9), 9020009);
    EXPECT_EQ(normdb::NextSupplementaryCode(program, 2), 2001001) << "a chapter without supplementary norms";
}

TEST_F(AdjustmentGrids, SavingAsASupplementaryNormAppendsTheRecordAndItsCatalogueLine) {
    // A norm of chapter 4, so the first save takes 4001006 and each later one the next number. The
    // sheet row is copied beforehand to show that saving into the book leaves both the row and the
    // project's modified mark alone.
    row = FindNorm("4104006");
    const std::filesystem::path book = app.ProgramFolder().NormDatabase() / "bchde";
    std::vector<std::string> cells;
    for (int c = 0; c < sheet.Cols(); ++c) cells.push_back(sheet.Text(row, c));
    ASSERT_TRUE(Open([&](frmdetz& w) {
        w.Command17.UserClicked();
        EXPECT_EQ(Tail(book / "bcdesj.dpp"),
                  "4001006,1,18.2,11,.03,242,3.683,268,9,285,5,321,8.47,569,.38,998,4.6,999,2933,103,10.2,-1");
        EXPECT_EQ(Tail(book / "bcdemc.dpp"), "4001006,涵管基础 C20,10,m3");
        EXPECT_EQ(w.Command17.Caption(), "补充√");
        w.Text20.SetText("涵管, 基础，甲");
        w.Combo4.SetText("m3,个");
        w.Command17.UserClicked();
        // The catalogue line separates its fields with commas, so commas in the name or unit,
        // half-width or full-width, are turned into 、; left as they were, they would split the
        // line into too many fields. A blank name is replaced by a default one.
        EXPECT_EQ(Tail(book / "bcdemc.dpp"), "4001007,涵管、 基础、甲,10,m3、个");
        w.Text20.SetText("  ");
        w.Command17.UserClicked();
        EXPECT_EQ(Tail(book / "bcdemc.dpp"), "4001008,新定额名称,10,m3、个");
        // The first seven characters are the new code, which differs from save to save; everything
        // after it must equal the first record.
        EXPECT_EQ(Tail(book / "bcdesj.dpp").substr(7),
                  ",1,18.2,11,.03,242,3.683,268,9,285,5,321,8.47,569,.38,998,4.6,999,2933,103,10.2,-1");
    }));
    for (int c = 0; c < sheet.Cols(); ++c) EXPECT_EQ(sheet.Text(row, c), cells[c]) << c;
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(AdjustmentGrids, ARecordWhoseCatalogueLineCannotBeWrittenIsTakenBack) {
    const std::filesystem::path book = app.ProgramFolder().NormDatabase() / "bchde";
    // Compared as raw bytes, so that even a leftover line ending from the withdrawn record would
    // show.
    const std::string before = Bytes(book / "bcdesj.dpp");
    // The data record is written first and the catalogue line fails because its folder does not
    // exist. The record must then be removed again, or the book would hold a norm that no
    // catalogue line names.
    EXPECT_THROW(norms::AppendSupplementaryNorm(book / "bcdesj.dpp", "4001006,1,2,-1", book / "没有" / "bcdemc.dpp",
                                                "4001006,名,1,m"),
                 base::Failure);
    EXPECT_EQ(Bytes(book / "bcdesj.dpp"), before);
    const std::filesystem::path fresh = book / "新.dpp";
    EXPECT_THROW(norms::AppendSupplementaryNorm(fresh, "1", book / "没有" / "bcdemc.dpp", "2"), base::Failure);
    EXPECT_FALSE(std::filesystem::exists(fresh)) << "a data file the save created goes again";
    // With both paths writable the same call creates the two files, each holding one line ended by
    // CR LF.
    norms::AppendSupplementaryNorm(fresh, "1", book / "新名.dpp", "2");
    EXPECT_EQ(Bytes(fresh), "1\r\n");
    EXPECT_EQ(Bytes(book / "新名.dpp"), "2\r\n");
}

}  // namespace
}  // namespace normstest
