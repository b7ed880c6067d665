/*
 * Follows a number typed into NormNo from its printed form to the filled row. The number is turned
 * into a code, the row is checked for being allowed to hold a norm, a book is chosen by code, tag
 * and project kind, and the norm found there gives name, unit and unit size. An entry that fails
 * on the way either empties the cell or puts the earlier number back, depending on what the row
 * held. With the status bar panel reading 相关, a norm that is found also takes quantity and fee
 * class from the rows above.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cell_entry_fixture.h"
#include "core/sheet_columns.h"
#include "core/norm_db/norm_books.h"
#include "sheet/norm_entry.h"
#include "ui/toolbar.h"

namespace {

using celltest::CellEntryApp;
using namespace core;

TEST(NormNumberForms, PrintedFormsBecomeNormCodes) {
    // The first part counts millions, the second thousands and the third ones: 4-64-1 is 4000000 +
    // 64000 + 1 = 4064001. A fourth part is dropped, so 2-28-3-9 gives 2028003. Full-width dashes
    // count as dashes, and a text without three leading number parts comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"1-1-2", "1001002"},       {"1－1－2", "1001002"},  {"1-001-002", "1001002"},
        {"1－001-002", "1001002"},  {"4-64-1", "4064001"},   {"2-28-3-9", "2028003"},
        {"9-20-8", "9020008"},      {"1-1", "1-1"},          {"-1-2", "-1-2"},
        {"1001002", "1001002"},     {"路基", "路基"},        {"", ""},
    };
    for (const auto& [typed, want] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(sheet::NormNumberFromPrintedForm(typed), want);
    }
}

struct FoundCase {
    const char* typed;
    const char* name;
    const char* unit;
    const char* unitSize;
};

TEST_F(CellEntryApp, TypedNumbersInEveryFormFillTheRowFromTheBudgetBook) {
    const FoundCase cases[] = {
        {"1-1-2", "  人工挖运普通土 每增运10m", "m3", "1000"},
        {"1－001－002", "  人工挖运普通土 每增运10m", "m3", "1000"},
        {"1－1-2", "  人工挖运普通土 每增运10m", "m3", "1000"},
        {"1001002", "  人工挖运普通土 每增运10m", "m3", "1000"},
        {"1001002 米", "  人工挖运普通土 每增运10m", "m3", "1000"},
        {"4-64-1", "  钢筋 光圆及带肋", "t", "1"},
    };
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const int row = InsertRowAfter();
        // Set to 1 so that the reset to 0 by the entry can be seen: a new norm makes the collected
        // resources out of date.
        state.totals.ResourcesCollected = 1;
        state.identity.ProjectModified = 0;
        Type(row, NormNo, c.typed);
        // The cell has to hold the bare code: a leftover printed form or the trailing 米 would
        // differ from the code printed back.
        EXPECT_EQ(sheet.Text(row, NormNo), std::to_string(static_cast<long>(NormCodeIn(row))));
        EXPECT_GE(NormCodeIn(row), 1000000);
        EXPECT_EQ(sheet.Text(row, RowName), c.name);
        EXPECT_EQ(sheet.Text(row, RowUnit), c.unit);
        EXPECT_EQ(sheet.Text(row, NormUnitSize), c.unitSize);
        EXPECT_EQ(sheet.Text(row, NormLibrary), "预算");
        EXPECT_EQ(state.totals.ResourcesCollected, 0);
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(state.identity.CurrentRow, row);
    }
}

struct BookCase {
    std::int16_t kind;
    const char* tag;  // NormLibrary before the entry
    const char* typed;
    const char* library;
    const char* name;
};

TEST_F(CellEntryApp, TheBookIsChosenByTagCodeAndProjectKind) {
    // A tag in the row goes before the project kind: an estimate with the tag 预算 looks in the
    // budget book. The code goes before both, so 9020001 is found in 补充 even when the row is
    // tagged 预算, and the tag is rewritten to match the book used.
    const BookCase cases[] = {
        {Budget, "", "1001001", "预算", "  人工挖运普通土 第一个20m"},
        {Estimate, "", "1001001", "概算", "  人工挖运土方"},
        {Estimate, "预算", "1001001", "预算", "  人工挖运普通土 第一个20m"},
        {FeasibilityEstimate, "", "1001001", "分指", "  路基土方 平原微丘区"},
        {ProjectProposal, "", "1001001", "综指", "  平原微丘区 路基工程"},
        {BillOfQuantities, "", "1001001", "预算", "  人工挖运普通土 第一个20m"},
        {FreeTableStyle, "", "1001001", "预算", "  人工挖运普通土 第一个20m"},
        {Budget, "各省", "1001001", "各省", "  软土地基 塑料排水板"},
        {Budget, "补充", "1001001", "补充", "  人工清除草皮"},
        {Budget, "", "9020001", "补充", "  旧沥青路面铣刨"},
        {Budget, "预算", "9020001", "补充", "  旧沥青路面铣刨"},
        {Estimate, "各省", "9-20-8", "补充", "  单价乘数量"},
    };
    for (const BookCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.tag + " " + c.typed);
        NewProject(c.kind);
        // A project whose sheet has two rows or fewer is tested in row 1 itself instead of an
        // inserted row.
        const int row = sheet.Rows() > 2 ? InsertRowAfter() : 1;
        sheet.SetText(row, NormLibrary, c.tag);
        Type(row, NormNo, c.typed);
        EXPECT_EQ(sheet.Text(row, NormLibrary), c.library);
        EXPECT_EQ(sheet.Text(row, RowName), c.name);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST(NormBooks, ATagOfNoBookChoosesNone) {
    // A tag is compared exactly, so a trailing blank is enough to make 预算 name no book. Without a
    // tag, a project kind that has no book of its own, such as 4, gives none either. The last
    // check shows that 9020001 is settled before the tag is looked at.
    EXPECT_FALSE(sheet::NormBookForEntry("企业", 1001001, Budget).has_value());
    EXPECT_FALSE(sheet::NormBookForEntry("预算 ", 1001001, Budget).has_value());
    EXPECT_FALSE(sheet::NormBookForEntry("", 1001001, 4).has_value());
    EXPECT_EQ(sheet::NormBookForEntry("企业", 9020001, Budget), core::normdb::NormBookId::Supplementary);
}

struct ReservedCase {
    std::int16_t kind;
    const char* rowId;
    bool refused;
};

TEST_F(CellEntryApp, ReservedRowsRefuseNormsByTheLimitOfTheProjectKind) {
    // The highest refused RowId depends on the kind: 32 for a budget, 31 for a feasibility
    // estimate, 27 for a proposal and 16 for a bill of quantities, each tested with the next
    // number as the first one allowed. An empty RowId is refused like a low one.
    const ReservedCase cases[] = {
        {Budget, "32", true},           {Budget, "33", false},          {Estimate, "32", true},
        {FeasibilityEstimate, "31", true}, {FeasibilityEstimate, "32", false},
        {ProjectProposal, "27", true},  {ProjectProposal, "28", false}, {BillOfQuantities, "16", true},
        {BillOfQuantities, "8", true},  {BillOfQuantities, "17", false}, {BillOfQuantities, "51", false},
        {Budget, "", true},
    };
    for (const ReservedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " RowId " + c.rowId);
        NewProject(c.kind);
        const int row = InsertRowAfter();
        // Replaces the id that the inserted row came with, so the case alone decides whether the
        // row counts as reserved.
        sheet.SetText(row, RowId, c.rowId);
        if (c.refused) ui.ExpectExactMessage("本栏为软件保留项，不能改为细目");
        Type(row, NormNo, "1001001");
        if (c.refused) {
            ExpectOneProblem("本栏为软件保留项，不能改为细目");
            EXPECT_EQ(sheet.Text(row, NormNo), "");
            EXPECT_EQ(sheet.Text(row, RowName), "");
            EXPECT_EQ(state.identity.ProjectModified, 0);
        } else {
            EXPECT_TRUE(ui.Messages().empty());
            EXPECT_EQ(sheet.Text(row, NormNo), "1001001");
            EXPECT_EQ(state.identity.ProjectModified, 1);
        }
    }
}

TEST_F(CellEntryApp, TheReservedRowsOfANewProjectRefuseEvenAnEmptiedNumber) {
    // Row 32 of a budget is 公路基本造价: no level number, so the norm step is reached.
    ASSERT_EQ(sheet.Text(32, RowId), "32");
    // The row is checked before the number is looked at, so even an empty text brings the message,
    // which an ordinary heading row does not do.
    for (const char* typed : {"1001001", ""}) {
        SCOPED_TRACE(typed);
        ui.ClearMessages();
        ui.ExpectExactMessage("本栏为软件保留项，不能改为细目");
        Type(32, NormNo, typed);
        ExpectOneProblem("本栏为软件保留项，不能改为细目");
        EXPECT_EQ(sheet.Text(32, NormNo), "");
        EXPECT_EQ(state.identity.ProjectModified, 0);
    }
}

TEST_F(CellEntryApp, ARowUnderAUnitPriceRowRefusesNorms) {
    const int above = InsertRowAfter();
    // The blanks around DJ must not hide the mark.
    sheet.SetText(above, AdjustState, " DJ ");
    const int row = InsertRowAfter(above);
    ui.ExpectExactMessage("上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程细目！");
    Type(row, NormNo, "1-1-1");
    ExpectOneProblem("上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程细目！");
    EXPECT_EQ(sheet.Text(row, NormNo), "");
    EXPECT_EQ(sheet.Text(row, RowName), "");
    EXPECT_EQ(state.identity.ProjectModified, 0);
}

TEST_F(CellEntryApp, ANormRefusedUnderAUnitPriceRowThatEmptiesANumberMarksTheProjectChanged) {
    const int above = InsertRowAfter();
    const int row = InsertRowAfter(above);
    Type(row, NormNo, "1001001");
    // The mark comes after the first entry, which it would otherwise have refused too. The row
    // thus has a number to lose, and losing it sets the changed flag, whereas the refusal on an
    // empty row in the test before leaves it at 0.
    sheet.SetText(above, AdjustState, "DJ");
    state.identity.ProjectModified = 0;
    ui.ExpectExactMessage("上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程细目！");
    Type(row, NormNo, "1001002");
    EXPECT_EQ(sheet.Text(row, NormNo), "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

TEST_F(CellEntryApp, ANewRowWhoseNumberIsNoNormIsEmptiedWithoutAMessage) {
    // 1000000 is the chapter heading 路基工程 of the catalogue: no unit, so no norm.
    for (const char* typed : {"1009999", "1-9-999", "123", "1000000", "1001000"}) {
        SCOPED_TRACE(typed);
        const int row = InsertRowAfter();
        // The row has neither a number nor a book tag yet, so there is nothing to replace: a
        // failed lookup just empties the cell.
        Type(row, NormNo, typed);
        EXPECT_EQ(sheet.Text(row, NormNo), "");
        EXPECT_EQ(sheet.Text(row, RowName), "");
        EXPECT_EQ(sheet.Text(row, NormLibrary), "");
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(CellEntryApp, AReplacementTheBookLacksIsRefusedAndTheOldNumberPutBack) {
    struct Case {
        const char* typed;
        bool refused;
        const char* normNo;  // after the entry
    };
    // Positive numbers are looked up, and when that fails 1001001 comes back with a message. "abc"
    // and "-5" are not looked up at all: they stay in the cell without a message, beside the name
    // and adjustments of the old norm.
    const Case cases[] = {
        {"1009999", true, "1001001"}, {"123", true, "1001001"},  {"1-9-9", true, "1001001"},
        {"1000000", true, "1001001"}, {"abc", false, "abc"},     {"-5", false, "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int row = InsertRowAfter();
        Type(row, NormNo, "1001001");
        sheet.SetText(row, AdjustState, "2");
        sheet.SetText(row, AdjustNote, "已调整");
        sheet.SetText(row, NormDataRecord, "1,1.2,999,5000,-1");
        const celltest::RowTexts before = Texts(row);
        ui.ClearMessages();
        if (c.refused) ui.ExpectExactMessage("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
        Type(row, NormNo, c.typed);
        if (c.refused)
            ExpectOneProblem("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
        else
            EXPECT_TRUE(ui.Messages().empty());
        // Compares the whole row, so a failed replacement may change nothing besides NormNo: the
        // adjustments and the data record must survive it.
        celltest::RowTexts want = before;
        want[NormNo] = c.normNo;
        EXPECT_EQ(Texts(row), want);
    }
}

TEST_F(CellEntryApp, ARefusedReplacementWithoutAnEarlierNumberEmptiesTheCell) {
    const int row = InsertRowAfter();
    // The tag is all that hints at an earlier norm here. It is enough for the replacement message,
    // but with no number to put back the cell ends up empty.
    sheet.SetText(row, NormLibrary, "预算");
    ui.ExpectExactMessage("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
    Enter(row, NormNo, "1009999");
    ExpectOneProblem("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
    EXPECT_EQ(sheet.Text(row, NormNo), "");
}

TEST_F(CellEntryApp, ATagOfNoBookRefusesTheNumberAsNotFound) {
    const int row = InsertRowAfter();
    Type(row, NormNo, "1001001");
    // 1001002 is in the budget book, yet with a tag that names no book there is nowhere to look,
    // and the entry ends like one for an unknown number.
    sheet.SetText(row, NormLibrary, "企业");
    ui.ClearMessages();
    ui.ExpectExactMessage("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
    Type(row, NormNo, "1001002");
    ExpectOneProblem("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。");
    EXPECT_EQ(sheet.Text(row, NormNo), "1001001");
    EXPECT_EQ(sheet.Text(row, RowName), "  人工挖运普通土 第一个20m");
}

TEST_F(CellEntryApp, AnotherNormDropsTheAdjustmentsAndTheSameNormKeepsThem) {
    const int adjustments[] = {AdjustState, AdjustNote, SubstitutionRecord, CombinationRecord, NormDataRecord,
                               PriceRecord};
    for (const auto& [typed, kept] : {std::pair{"1001001", true}, std::pair{"1-1-2", false}}) {
        SCOPED_TRACE(typed);
        const int row = InsertRowAfter();
        Type(row, NormNo, "1001001");
        // Each column gets its own text, so a value kept in the wrong column would show up as
        // well.
        for (int col : adjustments) sheet.SetText(row, col, "x" + std::to_string(col));
        sheet.SetText(row, FeeClassText, "1  人工土方");
        sheet.SetText(row, Quantity, "12");
        Type(row, NormNo, typed);
        for (int col : adjustments) {
            SCOPED_TRACE(col);
            EXPECT_EQ(sheet.Text(row, col), kept ? "x" + std::to_string(col) : std::string());
        }
        // The fee class and the quantity belong to the row and not to the norm, so they stay in
        // both cases.
        EXPECT_EQ(sheet.Text(row, FeeClassText), "1  人工土方");
        EXPECT_EQ(sheet.Text(row, Quantity), "12");
    }
}

TEST_F(CellEntryApp, TheNormRowTakesItsLookFromTheDisplayOptions) {
    state.display.Level4Color = 255;
    state.display.Level4Align = 7;
    const int row = InsertRowAfter();
    Type(row, NormNo, "1001001");
    EXPECT_EQ(sheet.CellAlignment(row, RowName), static_cast<ui::Alignment>(7));
    for (int col = RowName; col < SheetColumnCount; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(sheet.CellForeColor(row, col), static_cast<ui::Colour>(255));
    }
    // The entry colours the row from RowName on and leaves the level columns to its left alone.
    EXPECT_NE(sheet.CellForeColor(row, Level1No), static_cast<ui::Colour>(255));
}

// "相关": the norm takes the quantity of the item it stands under and the nearest fee class above.
class RelatedEntry : public CellEntryApp {
protected:
    // The row the norms are inserted under: a level 2 item with fee class 8, whose unit and
    // quantity each test sets as it needs.
    int item = 0;
    void SetUp() override {
        CellEntryApp::SetUp();
        // The blanks are there on purpose: the panel text has to be recognised without them.
        w.StatusBar1.Panel(6).SetText(" 相关 ");
        state.rates.CompositeRates(8, 1) = 0;
        state.rates.CompositeRates(8, 2) = 4.25;
        state.rates.CompositeRates(8, 3) = 7.5;
        item = InsertRowAfter();
        sheet.SetText(item, Level2No, "1");
        sheet.SetText(item, RowName, "钢筋");
        sheet.SetText(item, FeeClassText, "8  构造物Ⅰ");
    }
};

TEST_F(RelatedEntry, TheNormTakesTheItemsQuantityConvertingKilogramsToTonnes) {
    struct Case {
        const char* itemUnit;
        const char* itemQuantity;
        const char* typed;
        const char* normQuantity;  // already in the norm row
        const char* want;
    };
    // Kilograms become tonnes only when the norm itself is measured in t: 2500 kg over 4-64-1
    // gives 2500 / 1000 = 2.5, while 1-1-1 under the same item takes 2500 as it stands. A quantity
    // already in the norm row is kept, and an empty one above stays empty.
    const Case cases[] = {
        {"kg", "2500", "4-64-1", "", "2.5"},       {"kg", "500", "4064001", "", "0.5"},
        {"kg", "2500", "4-64-1", "3", "3"},        {"m3", "1200", "1-1-1", "", "1200"},
        {"kg", "2500", "1-1-1", "", "2500"},       {"m3", "", "1-1-1", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.itemUnit) + " " + c.itemQuantity + " " + c.typed + " " + c.normQuantity);
        sheet.SetText(item, RowUnit, c.itemUnit);
        sheet.SetText(item, Quantity, c.itemQuantity);
        const int row = InsertRowAfter(item);
        sheet.SetText(row, Quantity, c.normQuantity);
        Type(row, NormNo, c.typed);
        EXPECT_EQ(sheet.Text(row, Quantity), c.want);
    }
}

TEST_F(RelatedEntry, TheNormTakesTheNearestFeeClassWithEveryRateWritten) {
    const int first = InsertRowAfter(item);
    Type(first, NormNo, "1001001");
    const int second = InsertRowAfter(first);
    // A blank counts as no class, so it has to be replaced by the class found above.
    sheet.SetText(second, FeeClassText, " ");
    Type(second, NormNo, "1001002");
    for (int row : {first, second}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.Text(row, FeeClassText), "8  构造物Ⅰ");
        // A rate of zero is written as "0" here, while a class number typed into the fee class
        // cell leaves the cell of a zero rate empty.
        EXPECT_EQ(sheet.Text(row, OtherDirectRate), "0");
        EXPECT_EQ(sheet.Text(row, SiteRate), "4.25");
        EXPECT_EQ(sheet.Text(row, IndirectRate), "7.5");
    }
}

TEST_F(RelatedEntry, NothingIsTakenWhenThePanelReadsUnrelatedOrTheNormIsNotFound) {
    sheet.SetText(item, Quantity, "100");
    const int row = InsertRowAfter(item);
    // The lookup fails, so the row must not take the 100 from the item even though the panel reads
    // 相关.
    Type(row, NormNo, "1009999");
    EXPECT_EQ(sheet.Text(row, Quantity), "");
    EXPECT_EQ(sheet.Text(row, FeeClassText), "");
    // 不相关 ends in 相关, so the panel has to be compared as a whole: a search for the shorter word
    // inside it would take the quantity here as well.
    w.StatusBar1.Panel(6).SetText("不相关");
    Type(row, NormNo, "1001001");
    EXPECT_EQ(sheet.Text(row, Quantity), "");
    EXPECT_EQ(sheet.Text(row, FeeClassText), "");
}

TEST_F(RelatedEntry, AFeeClassNamingNoRateEntryEndsTheEntrySilentlyWithTheProjectChanged) {
    // No rates exist under number 99. The name is already in the row when the class is reached, so
    // the entry ends there with the norm kept, no message shown and the project marked as changed.
    sheet.SetText(item, FeeClassText, "99 自定义");
    const int row = InsertRowAfter(item);
    Type(row, NormNo, "1001001");
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(sheet.Text(row, RowName), "  人工挖运普通土 第一个20m");
    EXPECT_EQ(state.identity.ProjectModified, 1);
}

}  // namespace
