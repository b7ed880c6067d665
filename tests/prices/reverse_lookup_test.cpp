// The reverse lookup frmfcxm: the rows that consume a resource under their headings, with the
// quantity from the row's quantity, unit size and the heading's factors; the tree, the table, the
// total, the copy, the selection sum, the swap of views and the keys; opened from the unit-price
// window's grids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "prices/bind_material_prices.h"
#include "prices/frmfcxm.h"
#include "prices_fixture.h"
#include "ui/ui_services.h"

namespace pricestest {
namespace {

using Texts = std::vector<std::string>;
using prices::frmfcxm;

// The thickness-adjusted 碎石垫层 row as the adjustment window leaves it: its data from field 1.
constexpr char kAdjustedBase[] = "1,26,268,23.4,322,229.5,446,0.88,450,0.35,468,0.41,670,0.52,999,14468";
// Leads with its norm number, so its code and quantity pairs start at the second field: resource 1
// takes 181.1 per unit size. The rows that carry it have adjust state 0, while kAdjustedBase
// starts directly with its pairs and goes with state 4.
constexpr char kEarthNorm[] = "1001001,1,181.1,999,8910,-1";

// Each case writes the budget straight into the sheet and then loads the form over it, so no
// calculation has to run first. The sheet must be laid before Lookup, because the form gathers its
// lines while loading.
class ReverseLookup : public UnitPrices {
protected:
    // Filled by position, so the field order matters. An empty string leaves that cell blank, and
    // a row with level1 set is a heading.
    struct Row {
        const char* level1;
        const char* name;
        const char* normNo;
        const char* quantity;
        const char* adjust;
        // On a norm row this is the divisor of the quantity; on a heading row the same column
        // carries the factors for the rows below it.
        const char* unitSize;  // column 18
        const char* data;      // column 23
    };

    // Replaces the whole sheet below head row 0. The clearing matters because one test lays
    // several budgets in turn, and a column not written here would otherwise keep an older
    // budget's text.
    void Lay(const std::vector<Row>& rows) {
        sheet.SetRows(static_cast<int>(rows.size()) + 1);
        sheet.ClearRange(ui::CellRange(1, 0, sheet.Rows() - 1, sheet.Cols() - 1));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const Row& row = rows[i];
            sheet.SetText(r, core::Level1No, row.level1);
            sheet.SetText(r, core::RowName, row.name);
            sheet.SetText(r, core::NormNo, row.normNo);
            sheet.SetText(r, core::Quantity, row.quantity);
            sheet.SetText(r, core::AdjustState, row.adjust);
            sheet.SetText(r, core::NormUnitSize, row.unitSize);
            sheet.SetText(r, core::NormDataRecord, row.data);
        }
    }

    // The budget of the example: a heading, the earth row at 2000 and the layer row at 5000.
    void LayExample(const char* headingFactors) {
        // With empty factors, labour comes to 2000 / 1000 × 181.1 = 362.2 for the earth row and
        // 5000 / 1000 × 26 = 130 for the layer row.
        Lay({{"一", "路基工程", "", "", "", headingFactors, ""},
             {"", "人工挖运普通土", "1001001", "2000", "0", "1000", kEarthNorm},
             {"", "碎石垫层 压实厚度18cm", "2001001", "5000", "4", "1000", kAdjustedBase}});
    }

    // The form takes its resource from handOver.CurrentResource, so the code must be set before
    // LoadForm. The caller owns the returned form.
    std::unique_ptr<frmfcxm> Lookup(int code) {
        state.handOver.CurrentResource = static_cast<std::int16_t>(code);
        auto f = std::make_unique<frmfcxm>(app);
        f->LoadForm();
        return f;
    }

    // Reads one table line as text, so that a whole row is compared at once and a failure shows
    // all its cells.
    static Texts Line(const ui::Grid& g, int row) {
        Texts texts;
        for (int col = 0; col < prices::ReverseLookupColumnCount; ++col) texts.push_back(g.Text(row, col));
        return texts;
    }
};

TEST_F(ReverseLookup, LabourOfTheExampleBudgetUnderItsHeading) {
    LayExample("");
    auto f = Lookup(1);
    EXPECT_EQ(f->Caption(), "反查项目  [代号:1 名称:人工]");
    const ui::Grid& g = f->VSFlexGrid1;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(Line(g, 0), (Texts{"行号", "项目号", "定额号", "项目节或定额名称", "单位", "数量", "注"}));
    // A heading line has no unit or quantity; its note is 项 followed by the level number.
    EXPECT_EQ(Line(g, 1), (Texts{"1", "一", "", "路基工程", "", "", "项一"}));
    EXPECT_EQ(Line(g, 2), (Texts{"2", "", "1001001", "人工挖运普通土", "工日", "362.200", ""}));
    EXPECT_EQ(Line(g, 3), (Texts{"3", "", "2001001", "碎石垫层 压实厚度18cm", "工日", "130.000", ""}));
    // Cells keep three decimals, while the total drops trailing zeros: 362.200 + 130.000 gives
    // 492.2.
    EXPECT_EQ(f->Text1.Text(), "492.2 工日");

    // Nodes() lists the group and its two children together, with the group first; the tree starts
    // collapsed.
    ASSERT_EQ(f->TreeView1.Nodes().size(), 3u);
    const ui::TreeNode& group = *f->TreeView1.Nodes()[0];
    EXPECT_EQ(group.Text(), "[第1行]  项目号[一]  名称[路基工程]");
    EXPECT_EQ(group.ImageKey(), "7");
    EXPECT_EQ(group.SelectedImageKey(), "8");
    EXPECT_FALSE(group.Expanded());
    ASSERT_EQ(group.Children(), 2);
    EXPECT_EQ(group.Child()->Text(), "[第2行]  定额号[1001001]  名称[人工挖运普通土]  数量[362.200工日]");
    EXPECT_EQ(group.Child()->ImageKey(), "11");
    EXPECT_EQ(group.Child()->SelectedImageKey(), "12");
    EXPECT_TRUE(f->TreeView1.Visible());
    EXPECT_FALSE(g.Visible());
    EXPECT_FALSE(f->Label1.Visible());
}

TEST_F(ReverseLookup, HeadingFactorsRowClassesAndUnitSizes) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int code;
        // Heading lines appear as empty strings, so the list's length also fixes the number of
        // table rows below the head.
        Texts quantities;  // column 5 of the lines, group lines included
        const char* total;
    };
    // Worked from quantity / unit size × the record's figure × the heading's factor for the
    // resource's class. Labour: 2 × 181.1 × 1.2 = 434.64 and 5 × 26 × 1.2 = 156. Material 268 has
    // factor 0, which counts as 1: 5 × 23.4 = 117. Machine 446 under a plain 2: 0.88 × 2 = 1.76,
    // then 0.88 under the next heading. For the repeated code the result is 3, neither the first
    // figure 2 nor the sum 5.
    const std::vector<Case> cases = {
        {"total-price factors: labour 1.2, material 0 keeps 1, machine 1.1",
         {{"一", "路基工程", "", "", "", "3322,1.2,0,1.1", ""},
          {"", "土", "1001001", "2000", "0", "1000", kEarthNorm},
          {"", "垫层", "2001001", "5000", "4", "1000", kAdjustedBase}},
         1,
         {"", "434.640", "156.000"},
         "590.64 工日"},
        {"the material factor 0 leaves materials at 1", {{"一", "路基", "", "", "", "3322,1.2,0,1.1", ""},
                                                       {"", "垫层", "2001001", "5000", "4", "1000", kAdjustedBase}},
         268, {"", "117.000"}, "117 m3"},
        {"a plain 2 for all three; the next heading resets them",
         {{"一", "甲", "", "", "", "2", ""},
          {"", "垫层", "2001001", "1000", "4", "1000", kAdjustedBase},
          {"二", "乙", "", "", "", "", ""},
          {"", "垫层", "2001001", "1000", "4", "1000", kAdjustedBase}},
         446,
         {"", "1.760", "", "0.880"},
         "2.64 台班"},
        {"unit size 0 is listed with 0; an empty record and a norm number of 10000 count nothing",
         {{"", "垫层", "2001001", "5000", "4", "0", kAdjustedBase},
          {"", "空", "1001001", "5000", "0", "1000", ""},
          {"", "万", "10000", "5000", "4", "1000", kAdjustedBase}},
         1,
         {"", "0.000"},
         "0 工日"},
        {"a code named twice: the last pair counts, the row once",
         {{"一", "甲", "", "", "", "", ""}, {"", "重", "2001001", "1000", "4", "1000", "1,2,1,3,999,5"}},
         1,
         {"", "3.000"},
         "3 工日"},
        {"a code of 1000 or more ends the record", {{"", "长", "2001001", "1000", "4", "1000", "1000,5,1,3"}}, 1, {}, "0 工日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.rows);
        auto f = Lookup(c.code);
        const ui::Grid& g = f->VSFlexGrid1;
        // Stops here on a wrong line count, since the loop below reads one row for each expected
        // quantity.
        ASSERT_EQ(g.Rows(), static_cast<int>(c.quantities.size()) + 1);
        for (std::size_t i = 0; i < c.quantities.size(); ++i)
            EXPECT_EQ(g.Text(static_cast<int>(i) + 1, prices::RlQuantity), c.quantities[i]) << i;
        EXPECT_EQ(f->Text1.Text(), c.total);
    }
    // Rows above every heading group under the sheet's head row 0.
    Lay({{"", "垫层", "2001001", "1000", "4", "1000", kAdjustedBase}, {"一", "甲", "", "", "", "", ""}});
    // The heading laid in row 2 comes after the consuming row, so it cannot be its group; the
    // group line shows row 0 and that row's name cell instead.
    auto f = Lookup(1);
    EXPECT_EQ(f->VSFlexGrid1.Text(1, prices::RlRow), "0");
    EXPECT_EQ(f->VSFlexGrid1.Text(1, prices::RlName), sheet.Text(0, core::RowName));
}

TEST_F(ReverseLookup, TheCopyTheSelectionSumTheViewsAndTheKeys) {
    LayExample("");
    auto f = Lookup(1);
    f->Command2.UserClicked();
    // Cells are joined by three spaces and rows by a line break, with none after the last row.
    // Empty cells keep their separators: the heading's missing norm number leaves six spaces, its
    // missing unit and quantity leave nine.
    EXPECT_EQ(ui.ClipboardText(),
              "行号   项目号   定额号   项目节或定额名称   单位   数量   注\r\n"
              "1   一      路基工程         项一\r\n"
              "2      1001001   人工挖运普通土   工日   362.200   \r\n"
              "3      2001001   碎石垫层 压实厚度18cm   工日   130.000   ");
    EXPECT_EQ(f->Caption(), "反查项目  [代号:1 名称:人工]  已到剪切板");

    // A double-click on a node swaps to the table, and the sum label appears with it.
    f->TreeView1.UserDblClickNode(f->TreeView1.Nodes()[0]);
    EXPECT_FALSE(f->TreeView1.Visible());
    EXPECT_TRUE(f->VSFlexGrid1.Visible());
    EXPECT_TRUE(f->Label1.Visible());
    ui::Grid& g = f->VSFlexGrid1;
    // Drags over the quantity column from row 2 to row 3; releasing the button writes the sum
    // 362.2 + 130 with the resource's unit.
    g.UserMouseDown(ui::LeftButton, 0, 0, 0, 2, 5);
    g.UserMouseMove(ui::LeftButton, 0, 0, 0, 3, 5);
    g.UserMouseUp(ui::LeftButton, 0, 0, 0, 3, 5);
    EXPECT_EQ(f->Label1.Caption(), "求和＝492.2工日");
    // Column 0 of rows 1 to 3 holds the line numbers, so the sum is 1 + 2 + 3 = 6, still labelled
    // with the resource's unit.
    int row1 = 1, col1 = 0, row2 = 3, col2 = 0;
    f->GetSelection22(row1, col1, row2, col2);
    EXPECT_EQ(f->Label1.Caption(), "求和＝6工日") << "row numbers count when selected";
    g.UserDblClickCell(2, 3);
    EXPECT_TRUE(f->TreeView1.Visible());

    f->menujdzk_Click();
    EXPECT_TRUE(f->TreeView1.Nodes()[0]->Expanded());
    f->menujdss_Click();
    EXPECT_FALSE(f->TreeView1.Nodes()[0]->Expanded());

    // Either key unloads the form, so each round needs a newly loaded one.
    for (int key : {ui::key::Return, ui::key::Escape}) {
        SCOPED_TRACE(key);
        auto w = Lookup(1);
        int code = key;
        w->Form_KeyDown(code, 0);
        EXPECT_FALSE(w->Loaded());
    }

    // A resource no row uses: only the head row, nothing to copy.
    auto none = Lookup(182);
    EXPECT_EQ(none->VSFlexGrid1.Rows(), 1);
    EXPECT_EQ(none->Text1.Text(), "0 kg");
    // Known text is put on the clipboard first, so the check below proves that the copy replaced
    // it even without any resource lines.
    ui.SetClipboardText("before");
    none->Command2_Click();
    EXPECT_EQ(ui.ClipboardText(), "行号   项目号   定额号   项目节或定额名称   单位   数量   注")
        << "the head row alone is copied";
}

// Use must come before Load, because the window lists the resources marked as used and the labour
// row is searched for afterwards.
TEST_F(ReverseLookup, OpenedFromTheUnitPriceGrids) {
    LayExample("");
    Use({1, 268, 446});
    Load();
    prices::BindMaterialPrices(app, window);
    std::vector<std::string> captions;
    // Runs for each lookup opened modally. The cast relies on the form name given here, and the
    // caption is read before the button is pressed.
    ui.OnEveryModal("frmfcxm", [&](ui::Form& form) {
        captions.push_back(form.Caption());
        static_cast<frmfcxm&>(form).Command1.UserClicked();
    });
    const int labour = g1.FindRow("1", 1, prices::PriceCode);
    ASSERT_GT(labour, 0);
    g1.UserDblClickCell(labour, prices::PriceName);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "反查项目  [代号:1 名称:人工]");
    // The double-click itself handed over the code; this test does not set it.
    EXPECT_EQ(state.handOver.CurrentResource, 1);
    // The machine grid's code column, and the popup item 反查机械台班.
    const int roller = 2;
    // Writes code 446 into a known row, so the test need not search the machine grid.
    MachineRow(roller, 446, {});
    // The popup item works on the grid's current row, so the selection has to come before the
    // click.
    g2.Select(roller, prices::MachineCode);
    window.menufcjxtb.UserClicked();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[1], "反查项目  [代号:446 名称:12～15t光轮压路机]");
}

}  // namespace
}  // namespace pricestest
