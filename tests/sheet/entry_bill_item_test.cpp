/*
 * Types item numbers into Level2No and sub-item marks into Level3No, then compares the row's name,
 * unit and AdjustState with what the template under the program folder gives for them. Rows
 * written with SetText are only the setting, while Type runs the entry under test. Each test
 * starts on a bill of quantities, and those that need another kind of project start it themselves.
 * Two tests rewrite or delete the template before typing, so the entry has to meet the file as it
 * then stands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_file.h"
#include "cell_entry_fixture.h"
#include "core/sheet_columns.h"

namespace {

using namespace core;

class BillEntry : public celltest::CellEntryApp {
protected:
    void SetUp() override {
        CellEntryApp::SetUp();
        NewProject(BillOfQuantities);
    }
    std::filesystem::path Template() const { return folder.Path() / "sjwjb" / "dhsjz" / "gnbfb3.dpp"; }
};

struct ItemCase {
    const char* item;  // Level2No of the row above ("" for none)
    int col;
    const char* typed;
    const char* name;
    const char* unit;
    const char* mark;  // AdjustState
};

TEST_F(BillEntry, ItemNumbersAndSubItemMarksTakeNameAndUnitFromTheTemplate) {
    // A mark is looked up under the item above it: -b below 203-1 gives 挖石方, while -z, which finds
    // nothing there, leaves name and unit empty and stays in its cell as typed.
    const ItemCase cases[] = {
        {"", Level2No, "203-1", "路基挖方", "m3", ""},
        {"", Level2No, " 604-3 ", "门架式交通标志", "个", ""},
        {"", Level2No, "101", "保险费", "总额", ""},          // a prefix: the first longer number
        {"", Level2No, "7", "", "", ""},                      // below 100: no lookup
        {"", Level2No, "99", "", "", ""},
        {"", Level2No, "999-1", "", "", ""},
        {"203-1", Level3No, "-b", "挖石方", "m3", ""},
        {"204-1", Level3No, "-d", "结构物台背回填", "m3", ""},
        {"101-1", Level3No, "-a", "按合同条款规定，提供建筑工程一切险", "总额", " 8001"},
        {"101-1", Level3No, "-b", "按合同条款规定，提供第三方责任险", "总额", " 8002"},
        {"203-1", Level3No, "-z", "", "", ""},
        {"", Level3No, "-a", "", "", ""},                     // no item above: the key reads 0
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.typed);
        // A new project for each case, so that the last one, a mark with no item above, cannot
        // pick up an item left by an earlier case.
        NewProject(BillOfQuantities);
        int row = InsertRowAfter();
        if (*c.item) {
            sheet.SetText(row, Level2No, c.item);
            sheet.SetText(row, RowName, "项目");
            row = InsertRowAfter(row);
        }
        Type(row, c.col, c.typed);
        EXPECT_EQ(sheet.Text(row, RowName), c.name);
        EXPECT_EQ(sheet.Text(row, RowUnit), c.unit);
        EXPECT_EQ(sheet.Text(row, AdjustState), c.mark);
        EXPECT_EQ(sheet.Text(row, c.col), base::text::Trim(c.typed));
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(BillEntry, TheMarkFindsTheItemOfItsOwnRowFirstAndTheFreeTableLooksUpToo) {
    for (std::int16_t kind : {BillOfQuantities, FreeTableStyle}) {
        SCOPED_TRACE(kind);
        NewProject(kind);
        const int row = sheet.Rows() > 2 ? InsertRowAfter() : 1;
        // The item number stands in the very row that takes the mark, not in a row above it as in
        // the table of the first test.
        sheet.SetText(row, Level2No, "403-2");
        Type(row, Level3No, "-b");
        EXPECT_EQ(sheet.Text(row, RowName), "带肋钢筋(HRB335)");
        EXPECT_EQ(sheet.Text(row, RowUnit), "kg");
    }
}

TEST_F(BillEntry, ANamedRowAndOtherKindsOfProjectLookNothingUp) {
    const int named = InsertRowAfter();
    // A name already in the row stops the whole lookup: the unit stays empty too.
    sheet.SetText(named, RowName, "自编细目");
    Type(named, Level2No, "203-1");
    EXPECT_EQ(sheet.Text(named, RowName), "自编细目");
    EXPECT_EQ(sheet.Text(named, RowUnit), "");

    NewProject(Budget);
    const int row = InsertRowAfter();
    Type(row, Level2No, "203-1");
    EXPECT_EQ(sheet.Text(row, RowName), "");
    EXPECT_EQ(sheet.Text(row, RowUnit), "");
}

TEST_F(BillEntry, InsuranceNamesReachedThroughTheItemNumberGetNoMark) {
    // This template puts under -a the third-party name that the first test finds under -b. The
    // sub-item still gets " 8002", so the mark follows the name found and not the letter. The item
    // row gets none, although a sub-item with its name is marked " 8001".
    base::WriteTextLines(Template(), {"第100章  总则", "101-1 按合同条款规定，提供建筑工程一切险 总额",
                                      "-a 按合同条款规定，提供第三方责任险 总额"});
    const int item = InsertRowAfter();
    Type(item, Level2No, "101-1");
    EXPECT_EQ(sheet.Text(item, RowName), "按合同条款规定，提供建筑工程一切险");
    EXPECT_EQ(sheet.Text(item, AdjustState), "");
    const int sub = InsertRowAfter(item);
    Type(sub, Level3No, "-a");
    EXPECT_EQ(sheet.Text(sub, AdjustState), " 8002");
}

TEST_F(BillEntry, AMissingTemplateLeavesTheRowWithoutAMessage) {
    std::filesystem::remove(Template());
    const int row = InsertRowAfter();
    Type(row, Level2No, "203-1");
    EXPECT_EQ(sheet.Text(row, RowName), "");
    EXPECT_TRUE(ui.Messages().empty());
    // The typed number is an edit in itself, so the project counts as changed even when nothing
    // could be looked up.
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(BillEntry, TheItemRowTakesTheLookOfItsLevel) {
    state.display.Level2Color = 22;
    state.display.Level2Align = 4;
    const int row = InsertRowAfter();
    Type(row, Level2No, "203-1");
    EXPECT_EQ(sheet.CellForeColor(row, Remark), static_cast<ui::Colour>(22));
    EXPECT_EQ(sheet.CellAlignment(row, RowName), static_cast<ui::Alignment>(4));
}

}  // namespace
