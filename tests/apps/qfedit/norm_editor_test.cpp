// The norm record editor 定额数据 on the sample budget book, opened by a double click on the norm's
// row: its three tabs as loaded, the quantities edited with the base price recomputed, resources
// added and deleted, mixes and materials chosen, moved and deleted, and what 确定, 恢复, 取消 and
// Esc leave in the row's "修改后数据" cell.
#include <gtest/gtest.h>

#include <string>

#include "apps/qfedit/frmdexg.h"
#include "sample_app_fixture.h"

namespace norm_editor_test {

using qfedit::frmdexg;

class NormEditor : public qfedit_test::SampleAppFixture {
protected:
    void SetUp() override {
        SampleAppFixture::SetUp();
        main.cddkysmc.UserClicked();
    }
    template <class Script>
    void Edit(const std::string& code, Script script) {
        EditRow<frmdexg>(RowOf(code), "frmdexg", script);
    }
    std::string Edited(const std::string& code) const { return grid.Text(RowOf(code), 5); }
    static int RowWithCode(const ui::Grid& g, const std::string& code) {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.Text(r, 0) == code) return r;
        return -1;
    }
    static int ItemStarting(const ui::ComboBox& combo, const std::string& prefix) {
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.List(i).rfind(prefix, 0) == 0) return i;
        return -1;
    }
};

TEST_F(NormEditor, LoadsTheRecordAndWritesAnEditedQuantity) {
    Edit("1001001", [&](frmdexg& e) {
        EXPECT_EQ(e.Caption(), "定额数据    1001001人工挖运普通土 第一个20m");
        EXPECT_EQ(e.Label4.Caption(), "定额单位：1000m3");
        EXPECT_EQ(e.SSTab1.Tab(), 0);
        ui::Grid& q = e.VSFlexGrid1;
        ASSERT_EQ(q.Rows(), 3);
        const char* heads[] = {"代号", "工料机名称", "单位", "调整前数量", "调整后数量"};
        for (int c = 0; c < 5; ++c) EXPECT_EQ(q.Text(0, c), heads[c]);
        EXPECT_EQ(q.Text(1, 0), "1");
        EXPECT_EQ(q.Text(1, 1), "人工");
        EXPECT_EQ(q.Text(1, 2), "工日");
        EXPECT_EQ(q.Text(1, 3), "181.1");
        EXPECT_EQ(q.Text(1, 4), "181.1");
        EXPECT_EQ(q.Text(2, 0), "999");
        EXPECT_EQ(q.Text(2, 4), "8910");
        EXPECT_FALSE(e.Combo3.Visible());
        // Only 调整后数量 of a resource can be edited by a click; never the base price.
        struct Click {
            int row, col;
            bool editable;
        };
        for (const Click& c : {Click{1, 1, false}, Click{1, 4, true}, Click{2, 4, false}, Click{1, 0, false}}) {
            q.UserClickCell(c.row, c.col);
            EXPECT_EQ(q.Editable() != ui::GridEditable::None, c.editable) << c.row << "," << c.col;
        }
        ASSERT_TRUE(TypeInto(q, 1, 4, "180"));
        EXPECT_EQ(q.Text(2, 4), "8856") << "180 × 49.2";
        e.Command1.UserClicked();
    });
    EXPECT_EQ(Edited("1001001"), "1,180,999,8856,-1");
    EXPECT_TRUE(app.State().DataSetModified);

    // The edit shown again with the stored quantity beside it; typed back, the cell empties.
    Edit("1001001", [&](frmdexg& e) {
        ui::Grid& q = e.VSFlexGrid1;
        EXPECT_EQ(q.Text(1, 3), "181.1");
        EXPECT_EQ(q.Text(1, 4), "180");
        EXPECT_EQ(q.Text(2, 4), "8856");
        ASSERT_TRUE(TypeInto(q, 1, 4, "181.10"));
        EXPECT_EQ(q.Text(1, 4), "181.1");
        EXPECT_EQ(q.Text(2, 4), "8910");
        e.Command1.UserClicked();
    });
    EXPECT_EQ(Edited("1001001"), "");

    // Untouched, a stored ".35" is recomposed in the plain form: a change.
    Edit("1002001", [&](frmdexg& e) { e.Command1.UserClicked(); });
    EXPECT_EQ(Edited("1002001"), "1,4.5,402,0.35,410,2.41,999,2756,-1");
    // 取消 and Esc keep the edit; 恢复 clears it.
    Edit("1002001", [&](frmdexg& e) {
        ASSERT_TRUE(TypeInto(e.VSFlexGrid1, 1, 4, "5"));
        e.Command2.UserClicked();
    });
    Edit("1002001", [&](frmdexg& e) {
        ASSERT_TRUE(TypeInto(e.VSFlexGrid1, 1, 4, "5"));
        int esc = 27;
        e.Command1.UserKeyPress(esc);
        EXPECT_FALSE(e.Loaded());
    });
    EXPECT_EQ(Edited("1002001"), "1,4.5,402,0.35,410,2.41,999,2756,-1");
    Edit("1002001", [&](frmdexg& e) { e.Command7.UserClicked(); });
    EXPECT_EQ(Edited("1002001"), "");
}

TEST_F(NormEditor, AddsAndDeletesResourcesWithItsChecks) {
    Edit("1001001", [&](frmdexg& e) {
        ui::Grid& q = e.VSFlexGrid1;
        e.Command6.UserClicked();
        EXPECT_TRUE(e.Combo3.Visible());
        ASSERT_GT(e.Combo3.ListCount(), 10);
        EXPECT_EQ(e.Combo3.List(0), "1 人工");
        ASSERT_EQ(q.Rows(), 4);
        // The added row sorts before the codes; it is light green and editable by a click.
        EXPECT_EQ(q.Text(1, 0), "");
        EXPECT_EQ(q.CellBackColor(1, 2), qfedit::kAddedRowColour);
        q.UserClickCell(1, 1);
        EXPECT_NE(q.Editable(), ui::GridEditable::None);
        e.Combo3.UserSelected(ItemStarting(e.Combo3, "401 "));
        const int added = RowWithCode(q, "401");
        ASSERT_EQ(added, 2) << "sorted between 1 and 999";
        EXPECT_EQ(q.Text(added, 1), "75kW以内履带式推土机");
        EXPECT_EQ(q.Text(added, 3), "");
        ASSERT_TRUE(TypeInto(q, added, 4, ".1"));
        EXPECT_EQ(q.Text(added, 4), "0.1");
        EXPECT_EQ(q.Text(3, 4), "8976") << "181.1 × 49.2 + 0.1 × 657.9 = 8975.91";

        // A code typed into an added row: unknown, then twice, then a new one sorted into place.
        e.Command6.UserClicked();
        ASSERT_EQ(q.Text(1, 0), "");
        ui.ExpectExactMessage(std::string(qfedit::kNoSuchResource));
        ASSERT_TRUE(TypeInto(q, 1, 0, "1100"));
        EXPECT_EQ(ui.LastMessage()->title, "问题提示");
        EXPECT_EQ(q.Text(1, 0), "");
        ui.ExpectExactMessage(std::string(qfedit::kResourceTwice));
        ASSERT_TRUE(TypeInto(q, 1, 0, "1"));
        EXPECT_EQ(q.Text(1, 0), "");
        ASSERT_TRUE(TypeInto(q, 1, 0, "402"));
        const int typed = RowWithCode(q, "402");
        ASSERT_EQ(typed, 3);
        EXPECT_EQ(q.Text(typed, 1), "135kW以内履带式推土机");
        // A separator in a cell is refused.
        ui.ExpectMessage("逗号");
        EXPECT_FALSE(TypeInto(q, typed, 4, "1,5"));
        q.UserCancelEdit();
        // 删除: the added row goes; the stored resource keeps its row with no quantity.
        q.Select(typed, 4);
        e.Command5.UserClicked();
        EXPECT_EQ(RowWithCode(q, "402"), -1);
        e.Command1.UserClicked();
    });
    EXPECT_EQ(Edited("1001001"), "1,181.1,401,0.1,999,8976,-1");

    Edit("1001001", [&](frmdexg& e) {
        ui::Grid& q = e.VSFlexGrid1;
        EXPECT_EQ(q.Text(2, 0), "401");
        EXPECT_EQ(q.Text(2, 3), "") << "added in an earlier edit";
        q.Select(1, 1);
        e.Command5.UserClicked();
        EXPECT_EQ(q.Text(1, 0), "1");
        EXPECT_EQ(q.Text(1, 4), "");
        EXPECT_EQ(q.Text(3, 4), "66") << "0.1 × 657.9 alone";
        // An added row never filled is left out.
        e.Command6.UserClicked();
        e.Command1.UserClicked();
    });
    EXPECT_EQ(Edited("1001001"), "1,,401,0.1,999,66,-1");
}

TEST_F(NormEditor, MixesAndMaterialsKeepTheirPositionsAndWhatNoTabShows) {
    const int row = RowOf("1001001");
    // Pairs after the base price: mix 1, material 242, mix 2, a code of 230 to 239, a bracketed
    // quantity among the resources.
    grid.SetText(row, 4, "1,(181.1),999,8910,1,1.02,242,30,2,0.5,235,1.5,-1");
    Edit("1001001", [&](frmdexg& e) {
        EXPECT_EQ(e.VSFlexGrid1.Text(1, 4), "(181.1)");
        ui::Grid& mixes = e.VSFlexGrid2;
        ui::Grid& materials = e.VSFlexGrid3;
        ASSERT_EQ(mixes.Rows(), 9);
        EXPECT_EQ(mixes.Text(8, 0), "8");
        EXPECT_EQ(mixes.Text(1, 1), "1");
        EXPECT_EQ(mixes.Text(1, 2), "1,M5水泥砂浆");
        EXPECT_EQ(mixes.Text(1, 3), "1.02");
        EXPECT_EQ(mixes.Text(2, 1), "");
        EXPECT_EQ(mixes.Text(3, 1), "2");
        EXPECT_EQ(mixes.Text(3, 3), "0.5");
        EXPECT_EQ(materials.Text(2, 1), "242");
        EXPECT_EQ(materials.Text(2, 2), "32.5级水泥");
        EXPECT_EQ(materials.Text(2, 3), "30");
        EXPECT_EQ(materials.Text(4, 1), "") << "235 belongs to no tab";
        EXPECT_EQ(e.Combo1.ListCount(), 15);
        EXPECT_EQ(e.Combo2.List(0), "242,32.5级水泥");
        // Only the value column is editable.
        mixes.UserClickCell(1, 2);
        EXPECT_EQ(mixes.Editable(), ui::GridEditable::None);
        mixes.UserClickCell(1, 3);
        EXPECT_NE(mixes.Editable(), ui::GridEditable::None);
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 5), "1,(181.1),999,8910,1,1.02,2,.5,242,30,235,1.5,-1");

    // Stored as the editor writes it: no change.
    grid.SetText(row, 5, "");
    grid.SetText(row, 4, "1,(181.1),999,8910,1,1.02,2,.5,242,30,235,1.5,-1");
    Edit("1001001", [&](frmdexg& e) { e.Command1.UserClicked(); });
    EXPECT_EQ(grid.Text(row, 5), "");

    Edit("1001001", [&](frmdexg& e) {
        ui::Grid& mixes = e.VSFlexGrid2;
        e.SSTab1.UserSelectedTab(1);
        // Up on row 1 and down on row 8 do nothing; down on row 1 swaps it with row 2.
        mixes.Select(1, 3);
        e.Command8.UserClicked();
        EXPECT_EQ(mixes.Text(1, 1), "1");
        e.Command9.UserClicked();
        EXPECT_EQ(mixes.Text(1, 1), "2");
        EXPECT_EQ(mixes.Text(2, 1), "1");
        EXPECT_EQ(mixes.Text(2, 3), "1.02");
        EXPECT_EQ(mixes.Text(2, 0), "2");
        mixes.Select(8, 3);
        e.Command9.UserClicked();
        // Six more mixes fill the grid, each with no volume yet; the ninth gives the message.
        for (int i = 0; i < 6; ++i) e.Combo1.UserSelected(i + 2);
        EXPECT_EQ(mixes.Text(3, 1), "3");
        EXPECT_EQ(mixes.Text(3, 2), "M10水泥砂浆");
        EXPECT_EQ(mixes.Text(3, 3), "");
        ui.ExpectExactMessage(std::string(qfedit::kMixesFull));
        e.Combo1.UserSelected(10);
        EXPECT_EQ(ui.LastMessage()->title, "信息提示");
        // 删除 moves the rows below up and frees the last one, which the next mix takes.
        mixes.Select(1, 3);
        e.Command3.UserClicked();
        EXPECT_EQ(mixes.Text(1, 1), "1");
        EXPECT_EQ(mixes.Text(1, 0), "1");
        EXPECT_EQ(mixes.Text(8, 1), "");
        EXPECT_EQ(mixes.Text(8, 0), "8");
        e.Combo1.UserSelected(0);
        EXPECT_EQ(mixes.Text(8, 1), "1");
        // A material chosen into the first free row of the mixture grid.
        e.Combo2.UserSelected(1);
        EXPECT_EQ(e.VSFlexGrid3.Text(1, 1), "243");
        EXPECT_EQ(e.VSFlexGrid3.Text(1, 2), "42.5级水泥");
        e.Command1.UserClicked();
    });
    EXPECT_EQ(grid.Text(row, 5),
              "1,(181.1),999,8910,1,1.02,3,0,4,0,10,0,20,0,101,0,103,0,1,0,243,0,242,30,235,1.5,-1");
}

TEST_F(NormEditor, RecordsBeyondTheTabsKeepWhatIsNotShown) {
    const int row = RowOf("1001001");
    struct Case {
        const char* stored;
        const char* expected;  // "修改后数据" after 确定 untouched
    };
    const Case cases[] = {
        // A ninth mix has no row: it follows the shown ones.
        {"1,181.1,999,8910,1,1,2,1,3,1,4,1,10,1,20,1,101,1,103,1,105,1,-1", ""},
        // A mix beyond the mix list and a code of 230 to 239 follow the shown pairs.
        {"1,181.1,999,8910,171,2,242,5,231,3,-1", "1,181.1,999,8910,242,5,171,2,231,3,-1"},
        // A record without its base price ends at its closing pair.
        {"1,181.1,-1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        grid.SetText(row, 4, c.stored);
        grid.SetText(row, 5, "");
        Edit("1001001", [&](frmdexg& e) { e.Command1.UserClicked(); });
        EXPECT_EQ(grid.Text(row, 5), c.expected);
    }
}

}  // namespace norm_editor_test
