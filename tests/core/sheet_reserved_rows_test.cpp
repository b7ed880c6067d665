// Subrjbl: the reserved rows get their standard numbers, names and units back wherever they stand,
// by the rules of each project kind, every heading row is coloured by its level, and a failure
// stops it at that row. The rows of a whole new sheet per kind are checked in new_project_test.
#include "core/reserved_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

// Each test gets one empty grid and one program state. A test sets the project kind, appends rows
// with AddRow, calls Subrjbl on the grid and compares the rows through Texts.
class ReservedRows : public ::testing::Test {
protected:
    // The grid is built on this form, and members are initialised in the order they are declared,
    // so the form has to stay above the sheet.
    ui::Form form{"frmzhuct"};
    ui::Grid sheet{form, "VSFlexGrid1"};
    std::unique_ptr<core::ModPubVar> state = std::make_unique<core::ModPubVar>();

    void SetUp() override { sheet.SetCols(core::SheetColumnCount); }

    // Sets only the two fields that select the table of reserved rows. A style left out goes back
    // to 0, so a style of 88 from an earlier call does not linger.
    void Kind(std::int16_t kind, std::int16_t style = 0) {
        state->identity.ProjectKind = kind;
        state->identity.SheetStyle = style;
    }
    // Appends a row with the id and the texts of columns 0, 1, 2, 3 and 5.
    int AddRow(const std::string& id, const char* l1 = "", const char* l2 = "", const char* l3 = "",
               const char* name = "", const char* unit = "") {
        // The old row count is the index of the new last row: after SetRows(1) the first call
        // returns 1 and row 0 stays as it was. The grid has to grow before the texts are set.
        const int row = sheet.Rows();
        sheet.SetRows(row + 1);
        sheet.SetText(row, core::Level1No, l1);
        sheet.SetText(row, core::Level2No, l2);
        sheet.SetText(row, core::Level3No, l3);
        sheet.SetText(row, core::RowName, name);
        sheet.SetText(row, core::RowUnit, unit);
        sheet.SetText(row, core::RowId, id);
        return row;
    }
    // Joins the five compared columns, with column 4 left out. "九|||施工技术装备费|公路公里" therefore means
    // 九 in column 0, nothing in columns 1 and 2, then the name and the unit.
    std::string Texts(int row) const {
        return sheet.Text(row, 0) + "|" + sheet.Text(row, 1) + "|" + sheet.Text(row, 2) + "|" + sheet.Text(row, 3) +
               "|" + sheet.Text(row, 5);
    }
};

// The same id stands for different rows in different kinds: 31 is 其中：回收金额 in kind 2, 平均每公路公里造价 in
// kind 5 and 第100章 in kind 3. Ids outside a kind's table, such as 32 in kind 5 or 28 in kind 6,
// have to come through unchanged.
TEST_F(ReservedRows, EachKindWritesItsRowsByItsOwnRules) {
    struct Case {
        std::int16_t kind;
        std::int16_t style;
        int id;
        const char* want;  // columns 0, 1, 2, 3 and 5 after the restore
    };
    // Every row starts with "a", "b", "c" in the number columns, a changed name and the unit "u".
    const Case cases[] = {
        // Kinds 1 and 2: the number stands alone, a part row has none.
        {1, 0, 2, "九|||施工技术装备费|公路公里"},
        {1, 0, 7, "|1||需安装的设备|公路公里"},
        {1, 0, 1, "|||第一部分  建筑安装工程费|公路公里"},
        {1, 0, 27, "|||预留费用|元"},
        {2, 0, 30, "|||概（预）算总金额|元"},
        {2, 0, 31, "|||其中：回收金额|元"},
        {1, 0, 51, "a|b|c|我的行|u"},
        // Kinds 5 and 6: the number goes beside what is there; a part row loses only Level1No.
        {5, 0, 2, "六|b|c|施工技术装备费|公路公里"},
        {5, 0, 11, "a|1|c|土地、青苗等补偿|公路公里"},
        {5, 0, 1, "|b|c|第一部分  建筑安装工程费|公路公里"},
        {5, 0, 31, "|b|c|平均每公路公里造价|元"},
        {5, 0, 32, "a|b|c|我的行|u"},
        {6, 0, 20, "十一|b|c|新增加费用项目(作预备费基数)|公路公里"},
        {6, 0, 21, "|b|c|第一、二、三部分  费用合计|公路公里"},
        {6, 0, 22, "|b|c|预留费用|元"},
        {6, 0, 25, "|b|c|新增加费用 (不作预备费基数)|元"},
        {6, 0, 28, "a|b|c|我的行|u"},
        // Kind 3: numbers alone, no unit written.
        {3, 0, 31, "第100章|||总则|u"},
        {3, 0, 37, "第700章|||绿化及环境保护|u"},
        {3, 0, 12, "|1.||计日工劳务|u"},
        {3, 0, 15, "|||不可预见费（暂定金额）|u"},
        {3, 0, 16, "|||投标价|u"},
        {3, 0, 30, "a|b|c|我的行|u"},
        // Any other kind writes nothing.
        {4, 0, 2, "a|b|c|我的行|u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " id " + std::to_string(c.id));
        // Drops the row of the case before, so each case tests one row at index 1.
        sheet.SetRows(1);
        Kind(c.kind, c.style);
        // The filler texts tell a cell that was left alone from one that was cleared or written.
        // In kind 5, id 11 ends as "a|1|c", so only the second number column was touched.
        const int row = AddRow(std::to_string(c.id), "a", "b", "c", "我的行", "u");
        core::Subrjbl(sheet, *state);
        EXPECT_EQ(Texts(row), c.want);
    }
}

// The ids 52, 4 and 1 stand in no table order, and 52 belongs to no reserved row of kind 1. The
// tax row also starts with a "2" in the second number column, which has to go when 十一 is written
// into the first.
TEST_F(ReservedRows, RowsAreFoundByIdWhereverTheyStandAndKeepTheirOtherCells) {
    Kind(1);
    sheet.SetRows(1);
    const int user = AddRow("52", "", "", "", "路基土方", "m3");
    const int tax = AddRow("4", "", "2", "", "改过的名字", "km");
    const int part = AddRow("1", "一", "", "", "", "");
    // These four columns hold what the user entered or the program worked out. Restoring the texts
    // must not reach them, in reserved rows or in others.
    for (int row : {user, tax, part}) {
        sheet.SetText(row, core::Quantity, "12.5");
        sheet.SetText(row, core::AdjustState, "8");
        sheet.SetText(row, core::ConstructionCost, "1000");
        sheet.SetText(row, core::NormDataRecord, "rec");
    }
    core::Subrjbl(sheet, *state);
    EXPECT_EQ(Texts(user), "|||路基土方|m3");
    EXPECT_EQ(Texts(tax), "十一|||税金|公路公里");
    EXPECT_EQ(Texts(part), "|||第一部分  建筑安装工程费|公路公里");
    for (int row : {user, tax, part}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.Text(row, core::Quantity), "12.5");
        EXPECT_EQ(sheet.Text(row, core::AdjustState), "8");
        EXPECT_EQ(sheet.Text(row, core::ConstructionCost), "1000");
        EXPECT_EQ(sheet.Text(row, core::NormDataRecord), "rec");
    }
}

TEST_F(ReservedRows, FreeTableRowsGetNoTextsOnlyColours) {
    // Kind 3 with style 88 has an empty reserved table, unlike kind 3 with style 0, so whatever
    // changes in these rows can only come from the colouring step.
    Kind(3, 88);
    sheet.SetRows(1);
    const int heading = AddRow("51", "第1章", "", "", "土方", "");
    const int plain = AddRow("52", "", "", "", "挖土", "m3");
    core::Subrjbl(sheet, *state);
    EXPECT_EQ(Texts(heading), "第1章|||土方|");
    EXPECT_EQ(Texts(plain), "|||挖土|m3");
    EXPECT_EQ(sheet.CellForeColor(heading, 3), static_cast<ui::Colour>(state->display.Level1Color));
    // Asks whether the cell has a colour of its own at all. Comparing colour values would not show
    // the difference if a default had been written into the cell.
    EXPECT_FALSE(sheet.CellHasOwn(ui::CellProperty::ForeColor, plain, 3));
}

TEST_F(ReservedRows, HeadingRowsTakeTheColourOfTheirDeepestNumberedLevel) {
    Kind(1);
    // Three different values, none of them 0, so the result shows which level won and 0 stays free
    // as the mark for "unchanged".
    state->display.Level1Color = 0x000011;
    state->display.Level2Color = 0x000022;
    state->display.Level3Color = 0x000033;
    struct Case {
        const char* l1;
        const char* l2;
        const char* l3;
        ui::Colour want;  // 0: the row keeps the colour it had (0x0000EE)
    };
    // Any text shown here in the first column makes a level 1 heading, but the second and third
    // columns count only with a number above zero. So "一", "A" falls back to level 1, while "A" or
    // "0" alone gives no heading.
    const Case cases[] = {
        {"一", "", "", 0x000011},  {"一", "1", "", 0x000022}, {"", "1", "", 0x000022},
        {"", "A", "", 0},          {"一", "A", "", 0x000011}, {"", "", "2", 0x000033},
        {"一", "", "x", 0x000011}, {"", "", "", 0},          {"", "0", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.l1) + "|" + c.l2 + "|" + c.l3);
        sheet.SetRows(1);
        // Id 60 is outside the table of kind 1, so the numbers stay as the case gives them and
        // they alone decide the colour.
        const int row = AddRow("60", c.l1, c.l2, c.l3, "行");
        // Paints columns 0 to 25 beforehand, so a row that is no heading can be seen to keep its
        // colour.
        sheet.SetCellForeColor({row, 0, row, 25}, 0x0000EE);
        core::Subrjbl(sheet, *state);
        const ui::Colour want = c.want == 0 ? 0x0000EE : c.want;
        // Samples both ends and the middle, because the colour has to cover the whole row and not
        // just the number columns.
        for (int col : {0, 3, 9, 25}) EXPECT_EQ(sheet.CellForeColor(row, col), want) << "column " << col;
    }
}

// The table of kind 2 has 32 ids but the sheet holds only two of them. The rows that are there
// still get their texts, including the last id.
TEST_F(ReservedRows, MissingReservedRowsAreNoFailure) {
    Kind(2);
    sheet.SetRows(1);
    const int a = AddRow("3", "", "", "", "x");
    const int b = AddRow("32", "", "", "", "y");
    core::Subrjbl(sheet, *state);
    EXPECT_EQ(Texts(a), "十|||计划利润|公路公里");
    EXPECT_EQ(Texts(b), "|||公路基本造价|元");
}

TEST_F(ReservedRows, AFailureStopsAtItsRowAndKeepsWhatWasWritten) {
    // With too few columns the row colour of the first heading cannot be set.
    Kind(1);
    // Overrides the count from SetUp. Columns now end at 19, while a row colour reaches column 25.
    // The part row gets no number, hence no colour, and passes; the first numbered row fails.
    sheet.SetCols(20);
    sheet.SetRows(1);
    const int part = AddRow("1", "", "", "", "x");
    const int heading = AddRow("2", "", "", "", "x");
    const int after = AddRow("3", "", "", "", "x");
    EXPECT_NO_THROW(core::Subrjbl(sheet, *state));
    EXPECT_EQ(Texts(part), "|||第一部分  建筑安装工程费|公路公里");
    // The texts are complete although the colour failed, which fixes the order within a row: texts
    // first, then colour.
    EXPECT_EQ(Texts(heading), "九|||施工技术装备费|公路公里");
    EXPECT_EQ(Texts(after), "|||x|");
}

TEST(ReservedRowTables, SizesAndOrderOfANewSheet) {
    struct Case {
        std::int16_t kind;
        std::int16_t style;
        std::vector<int> ids;
    };
    // Both ends are included: range(31, 37) gives seven ids.
    auto range = [](int from, int to) {
        std::vector<int> ids;
        for (int i = from; i <= to; ++i) ids.push_back(i);
        return ids;
    };
    // The bill's chapters 31 to 37 come before rows 8 to 16, sixteen in all, so the order of a
    // table is its order on a new sheet and not the order of the ids.
    std::vector<int> bill = range(31, 37);
    for (int id : range(8, 16)) bill.push_back(id);
    const Case cases[] = {{1, 0, range(1, 32)}, {2, 0, range(1, 32)}, {5, 0, range(1, 31)},
                          {6, 0, range(1, 27)}, {3, 0, bill},         {3, 88, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " style " + std::to_string(c.style));
        std::vector<int> ids;
        for (const core::ReservedRowEntry& entry : core::ReservedRows(c.kind, c.style)) ids.push_back(entry.rowId);
        // Comparing whole vectors checks count and order together.
        EXPECT_EQ(ids, c.ids);
    }
    // A null result has to end the test here, since the next line dereferences the pointer.
    ASSERT_NE(core::FindReservedRow(6, 0, 20), nullptr);
    EXPECT_EQ(core::FindReservedRow(6, 0, 20)->number, "十一");
    EXPECT_EQ(core::FindReservedRow(3, 88, 12), nullptr);
}

}  // namespace
