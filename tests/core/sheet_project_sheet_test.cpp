// What a sheet row is, read from its cells: heading levels, norm, resource, unit-price, reserved,
// part, fee, insurance and contingency rows, which kind wins where they overlap, and the RowId
// rules (reserved ids per project kind, the next id for a new row).
#include "core/project_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/failure.h"
#include "core/sheet_columns.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

using core::RowKind;

// The row functions need only a grid plus kind and style, so a bare form and grid do without a
// running program. The form comes first because the grid is constructed on it.
class SheetRows : public ::testing::Test {
protected:
    ui::Form form{"frmzhuct"};
    ui::Grid sheet{form, "VSFlexGrid1"};

    void SetUp() override {
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(2);
    }
    // Row 1 with the given cells: columns 0, 1, 2, 4 (norm), 9 (id), 10 (adjust state).
    void Row(const char* l1, const char* l2, const char* l3, const char* norm, const char* id, const char* adjust) {
        // All six cells are written each time, empty ones too, so nothing of the previous case can
        // affect the next.
        sheet.SetText(1, core::Level1No, l1);
        sheet.SetText(1, core::Level2No, l2);
        sheet.SetText(1, core::Level3No, l3);
        sheet.SetText(1, core::NormNo, norm);
        sheet.SetText(1, core::RowId, id);
        sheet.SetText(1, core::AdjustState, adjust);
    }
};

// Gives failures a readable name in place of a number. The switch has no default, so compilers
// that warn about unhandled enumerators will point here when a RowKind is added.
const char* KindName(RowKind kind) {
    switch (kind) {
        case RowKind::HeadRow: return "HeadRow";
        case RowKind::InsuranceRow: return "InsuranceRow";
        case RowKind::ContingencyRow: return "ContingencyRow";
        case RowKind::OtherCostRow: return "OtherCostRow";
        case RowKind::PartRow: return "PartRow";
        case RowKind::ResourceRow: return "ResourceRow";
        case RowKind::NormRow: return "NormRow";
        case RowKind::UnitPriceRow: return "UnitPriceRow";
        case RowKind::HeadingRow: return "HeadingRow";
        case RowKind::FreeRow: return "FreeRow";
    }
    return "?";
}

// KindOfRow gives one answer per row, so the cases also fix precedence. A number on a reserved row
// makes it a heading (id 2 with "九"), but a fee mark on a reserved row beats the number (id 12
// with "一" and "8").
TEST_F(SheetRows, KindOfEachRowFromItsCells) {
    struct Case {
        const char* what;
        const char* l1;
        const char* l2;
        const char* l3;
        const char* norm;
        const char* id;
        const char* adjust;
        std::int16_t kind;
        std::int16_t style;
        RowKind want;
        // What HeadingLevel returns, 0 for none. It is independent of the kind: a norm row with
        // "3" in the third column is a NormRow and still has level 3.
        int level;
    };
    // A norm code needs seven digits, so 999999 leaves the row free. The marks 8 and 9 count only
    // on a reserved id, which 60 is not, while the insurance marks 8001 and 8002 work on the
    // ordinary ids 70 and 71.
    const Case cases[] = {
        {"user heading level 1", "一", "", "", "", "51", "", 1, 0, RowKind::HeadingRow, 1},
        {"level 2 beside level 1", "一", "1", "", "", "52", "", 1, 0, RowKind::HeadingRow, 2},
        {"level 3 counts though not a number", "", "", "A", "", "52", "", 1, 0, RowKind::HeadingRow, 3},
        {"norm row", "", "", "", "1001001", "53", "0", 1, 0, RowKind::NormRow, 0},
        {"norm row with a level 3 number", "", "", "3", "2003004", "53", "2", 1, 0, RowKind::NormRow, 3},
        {"code below seven digits is no norm", "", "", "", "999999", "53", "", 1, 0, RowKind::FreeRow, 0},
        {"resource row", "", "", "", "9020008", "54", "", 1, 0, RowKind::ResourceRow, 0},
        {"unit-price row", "", "", "", "", "55", "DJ", 1, 0, RowKind::UnitPriceRow, 0},
        {"part row of a budget", "", "", "", "", "1", "", 1, 0, RowKind::PartRow, 0},
        {"numbered reserved row is a heading", "九", "", "", "", "2", "", 1, 0, RowKind::HeadingRow, 1},
        {"reserved fee row by rule", "一", "", "", "", "12", "8", 2, 0, RowKind::OtherCostRow, 1},
        {"reserved fee row by item list", "", "", "", "", "27", "9", 5, 0, RowKind::OtherCostRow, 0},
        {"fee mark on a user row is nothing", "", "", "", "", "60", "8", 1, 0, RowKind::FreeRow, 0},
        {"id 32 is reserved in a budget", "", "", "", "", "32", "", 1, 0, RowKind::PartRow, 0},
        {"id 32 is not reserved in a feasibility estimate", "", "", "", "", "32", "", 5, 0, RowKind::FreeRow, 0},
        {"id 28 is not reserved in a project proposal", "", "", "", "", "28", "", 6, 0, RowKind::FreeRow, 0},
        {"bill summary row", "", "", "", "", "8", "", 3, 0, RowKind::PartRow, 0},
        {"bill id 20 is no reserved row", "", "", "", "", "20", "", 3, 0, RowKind::FreeRow, 0},
        {"insurance items of a bill", "", "", "", "", "70", "8001", 3, 0, RowKind::InsuranceRow, 0},
        {"second insurance item", "", "", "", "", "71", "8002", 3, 0, RowKind::InsuranceRow, 0},
        {"contingency row of a bill", "", "", "", "", "15", "2,5", 3, 0, RowKind::ContingencyRow, 0},
        {"free table has no contingency row", "", "", "", "", "15", "", 3, 88, RowKind::FreeRow, 0},
        {"free table has no part rows", "", "", "", "", "8", "", 3, 88, RowKind::FreeRow, 0},
        {"empty row", "", "", "", "", "", "", 1, 0, RowKind::FreeRow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row(c.l1, c.l2, c.l3, c.norm, c.id, c.adjust);
        EXPECT_STREQ(KindName(core::KindOfRow(sheet, 1, c.kind, c.style)), KindName(c.want));
        EXPECT_EQ(core::HeadingLevel(sheet, 1), c.level);
        // Follows the level and not the kind, so it is also true for norm and fee rows that carry
        // a number.
        EXPECT_EQ(core::IsHeadingRow(sheet, 1), c.level != 0);
        EXPECT_EQ(core::IsFreeRow(sheet, 1, c.kind, c.style), c.want == RowKind::FreeRow);
    }
    // Row 0 is the head whatever its cells hold, and it never counts as free.
    EXPECT_STREQ(KindName(core::KindOfRow(sheet, 0, 1, 0)), "HeadRow");
    EXPECT_FALSE(core::IsFreeRow(sheet, 0, 1, 0));
}

// The single predicates don't exclude each other as KindOfRow does. Code that asks several of them
// must therefore choose its order with care: testing IsNormRow first would also catch resource
// rows.
TEST_F(SheetRows, OverlappingKindsAllAnswer) {
    // A resource row is a norm row too, and a part row a reserved row.
    Row("", "", "", "9020008", "56", "");
    EXPECT_TRUE(core::IsNormRow(sheet, 1));
    EXPECT_TRUE(core::IsResourceRow(sheet, 1));
    Row("", "", "", "", "5", "8");
    EXPECT_TRUE(core::IsReservedRow(sheet, 1, 1, 0));
    EXPECT_TRUE(core::IsPartRow(sheet, 1, 1, 0));
    EXPECT_TRUE(core::IsOtherCostRow(sheet, 1, 1, 0));
    // Same cells, but a free table has no reserved ids, so id 5 means nothing there.
    EXPECT_FALSE(core::IsReservedRow(sheet, 1, 3, 88));
}

TEST(RowIds, ReservedIdsByProjectKind) {
    struct Case {
        std::int16_t kind;
        std::int16_t style;
        std::vector<int> reserved;
    };
    // Both ends are included, and extra ids are appended: range(8, 16, {31, ...}) gives 8 to 16
    // and then the listed ones.
    auto range = [](int from, int to, std::vector<int> more = {}) {
        std::vector<int> ids;
        for (int i = from; i <= to; ++i) ids.push_back(i);
        ids.insert(ids.end(), more.begin(), more.end());
        return ids;
    };
    // The reserved range shrinks by kind: up to 32 for kinds 1 and 2, 31 for kind 5, 27 for kind
    // 6. A bill has two separate blocks, and the free table and the unknown kinds 4 and 0 have
    // none.
    const Case cases[] = {
        {1, 0, range(1, 32)},  {2, 0, range(1, 32)},  {5, 0, range(1, 31)}, {6, 0, range(1, 27)},
        {3, 0, range(8, 16, {31, 32, 33, 34, 35, 36, 37})}, {3, 88, {}}, {4, 0, {}}, {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " style " + std::to_string(c.style));
        std::vector<int> found;
        // Runs past both ends of the reserved ranges, so negative ids, 0 and the first user ids
        // from 51 are shown to be unreserved as well.
        for (int id = -1; id <= 60; ++id)
            if (core::IsReservedRowId(c.kind, c.style, id)) found.push_back(id);
        std::sort(found.begin(), found.end());
        std::vector<int> want = c.reserved;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want);
        // Ids are compared as they are, not truncated: 8.5 must not pass as the bill's reserved 8.
        EXPECT_FALSE(core::IsReservedRowId(c.kind, c.style, 8.5));
    }
}

// A row's id as the sheet holds it: plain digits as their number, anything else as a lenient
// number reads it.
TEST_F(SheetRows, RowIdOfReadsTheIdColumnLeniently) {
    // Text after the digits is ignored ("12ab" is 12), blanks are skipped even inside ("5 2" is
    // 52), and text without a number is 0. Ten digits can exceed 32 bits, as 9999999999 does, so
    // the result is a double.
    const std::pair<const char*, double> cases[] = {
        {"7", 7},         {"0051", 51},          {"123456789", 123456789}, {"1234567890", 1234567890},
        {"", 0},          {" 52", 52},           {"52 ", 52},              {"5 2", 52},
        {"60.4", 60.4},   {"-5", -5},            {"+8", 8},                {"abc", 0},
        {"12ab", 12},     {"000000000", 0},      {"999999999", 999999999}, {"9999999999", 9999999999.0},
    };
    for (auto [text, want] : cases) {
        SCOPED_TRACE(text);
        sheet.SetText(1, core::RowId, text);
        EXPECT_EQ(core::RowIdOf(sheet, 1), want);
    }
}

TEST_F(SheetRows, NextUserRowIdIsOneMoreThanTheLargestAndAtLeast51) {
    struct Case {
        std::vector<const char*> ids;
        std::int16_t want;
    };
    // Reserved ids alone give 51, because one more than 32 would still be below the user range.
    // Texts that are no number count as 0. With 60.4 the result is 61: the fraction is dropped.
    const Case cases[] = {
        {{}, 51},
        {{"1", "32", "30"}, 51},
        {{"51", "", "abc"}, 52},
        {{"60", "52", "8"}, 61},
        {{"60.4"}, 61},
        {{"-5"}, 51},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const char* id : c.ids) trace += std::string(id) + ",";
        SCOPED_TRACE(trace);
        // One extra row for the head, so the empty case tests a sheet without data rows.
        sheet.SetRows(static_cast<int>(c.ids.size()) + 1);
        for (std::size_t i = 0; i < c.ids.size(); ++i) sheet.SetText(static_cast<int>(i) + 1, core::RowId, c.ids[i]);
        EXPECT_EQ(core::NextUserRowId(sheet), c.want);
    }
    // The head row's text is no id.
    sheet.SetRows(2);
    sheet.SetText(0, core::RowId, "900");
    sheet.SetText(1, core::RowId, "");
    EXPECT_EQ(core::NextUserRowId(sheet), 51);
    // No id beyond 16 bits is ever handed out.
    sheet.SetText(1, core::RowId, "32767");
    // One more than 32767 doesn't fit the 16-bit result; the call throws instead of wrapping to a
    // negative id.
    EXPECT_THROW(core::NextUserRowId(sheet), base::Failure);
}

// Every row below the head gets its position as its number, over stale, empty, foreign and
// already right numbers alike, across each added digit; the head row's caption stays.
TEST_F(SheetRows, NumberSheetRowsWritesEachRowsPosition) {
    // Data rows 1 to 1001 cross each change of length: 9 to 10, 99 to 100 and 999 to 1000.
    sheet.SetRows(1002);
    sheet.SetText(0, core::SerialNo, "序号");
    // Starts with right numbers everywhere, so the wrong ones set next stand among rows that need
    // no change.
    for (int row = 1; row < sheet.Rows(); ++row) sheet.SetText(row, core::SerialNo, std::to_string(row));
    // An inserted row's number, the shifted rows below, and numbers a user or a file left.
    const std::pair<int, const char*> stale[] = {{1, ""}, {2, "1"}, {9, "09"}, {10, "9"}, {11, "11 "},
                                                 {99, "990"}, {100, "abc"}, {1000, "1"}, {1001, ""}};
    // "09" and "11 " have the right value but the wrong text. Comparing them as numbers would
    // leave them standing.
    for (auto [row, text] : stale) sheet.SetText(row, core::SerialNo, text);
    core::NumberSheetRows(sheet);
    EXPECT_EQ(sheet.Text(0, core::SerialNo), "序号");
    // The first element names std::pair so that the list's type can be deduced; the plain braces
    // after it take the same type. The expected texts are literals, independent of std::to_string.
    for (auto [row, want] : {std::pair{1, "1"}, {2, "2"}, {9, "9"}, {10, "10"}, {11, "11"}, {99, "99"}, {100, "100"},
                             {101, "101"}, {999, "999"}, {1000, "1000"}, {1001, "1001"}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.Text(row, core::SerialNo), want);
    }
    // Counts the mismatches over all rows, so a broken numbering gives one failure and not up to
    // 1001.
    int wrong = 0;
    for (int row = 1; row < sheet.Rows(); ++row) wrong += sheet.Text(row, core::SerialNo) != std::to_string(row);
    EXPECT_EQ(wrong, 0);
    // A sheet of the head row alone has nothing to number.
    sheet.SetRows(1);
    core::NumberSheetRows(sheet);
    EXPECT_EQ(sheet.Text(0, core::SerialNo), "序号");
}

// Row n gets 50 + n, so row 19 gets 69, and even the first row lies above the reserved ids.
TEST(RowIds, FreeTableRowsFrom51) {
    EXPECT_EQ(core::FreeTableRowId(1), 51);
    EXPECT_EQ(core::FreeTableRowId(19), 69);
}

}  // namespace
