// The resources in use: the sheet scan, the record copy, machine prices from their compositions,
// the vehicle tax, the yuan-counted prices, the failures and the missing-price question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "calc/norm_record_index.h"
#include "calc/resources_in_use.h"
#include "calc_fixture.h"
#include "ui/ui_services.h"

namespace {

namespace fs = std::filesystem;
using calctest::NormRowCells;

// Each test starts from a new budget whose second status panel reads 就绪. A completed collection
// has to put that text back, while a failed one leaves its own text there, so the tests can tell
// the two endings apart.
class ResourcesInUse : public calctest::CalcApp {
protected:
    void SetUp() override {
        NewProject(core::Budget);
        w.StatusBar1.Panel(2).SetText("就绪");
    }
    fs::path Data(const std::string& relative) const { return folder.Path() / base::PathFromUtf8(relative); }
    // A machine of the catalogue, in use, counted per shift.
    void Machine(int code, const std::string& unit = "台班") {
        // A mark in ResourceUsed is the code itself, with 0 for a resource not in use. The machine
        // tables are indexed by code less 400, so machine 977 has its composition and its vehicle
        // tax in slot 577.
        state.catalogue.ResourceDefined(code) = static_cast<std::int16_t>(code);
        state.catalogue.ResourceUnit(code) = unit;
        state.catalogue.ResourceUsed(code) = static_cast<std::int16_t>(code);
    }
    // Only what the test marks is in use, and the sheet scan is skipped.
    void MarkOnly() {
        // Call this before Machine() or any marking by hand, since the fill wipes earlier marks.
        // The 1 in ResourcesCollected declares the list current, which keeps Ysdjsx from scanning
        // the sheet and clearing the marks again.
        state.catalogue.ResourceUsed.Fill(0);
        state.totals.ResourcesCollected = 1;
    }
};

TEST_F(ResourcesInUse, ScanCopiesMissingRecordsRefreshesRatesAndMarksResources) {
    state.rates.CompositeRates(1, 1) = 2.5;
    state.rates.CompositeRates(1, 2) = 0.75;
    state.rates.CompositeRates(1, 3) = 6;
    NormRowCells copied;
    copied.normNo = "1001001";
    const int copiedRow = AddNormRow(copied);
    NormRowCells missing;
    missing.normNo = "1999999";
    const int missingRow = AddNormRow(missing);
    NormRowCells own;  // own record: a quantity 0 marks nothing, pairs after 999 count not
    own.normNo = "1002001";
    own.feeClass = "0";
    own.otherDirectRate = "9";
    // After the norm number come pairs of code and quantity: 2 with 4.5 is marked, 402 with 0 is
    // not, 410 with 2.41 and 999 with 2756 are, and 405 lies behind 999.
    own.record = "1002001,2,4.5,402,0,410,2.41,999,2756,405,1,-1";
    const int ownRow = AddNormRow(own);
    NormRowCells adjusted;  // pairs from the first field
    // With adjust state 2 the record has no norm number in front, so the pairs are 3 with 1 and
    // 420 with 2. Read like an ordinary record, the 3 would be taken for the number and neither 3
    // nor 420 would be marked.
    adjusted.adjustState = "2";
    adjusted.record = "3,1,420,2,999,0,-1";
    AddNormRow(adjusted);
    state.catalogue.ResourceUsed(700) = 700;  // left from before: the scan starts again

    calc::Ysdjsx(app);

    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.totals.ResourcesCollected, 1);
    EXPECT_EQ(sheet.Text(copiedRow, core::NormDataRecord), "1001001,1,181.1,999,8910,-1");
    EXPECT_EQ(sheet.Text(copiedRow, core::OtherDirectRate), "2.5");
    EXPECT_EQ(sheet.Text(copiedRow, core::SiteRate), "0.75");
    EXPECT_EQ(sheet.Text(copiedRow, core::IndirectRate), "6");
    EXPECT_EQ(sheet.Text(missingRow, core::NormDataRecord), "");
    EXPECT_EQ(sheet.Text(ownRow, core::OtherDirectRate), "9");  // class 0 keeps its rates
    // Code 1 comes from the record copied into the first row, 2 and 410 from the own record, 3 and
    // 420 from the adjusted one. The stale 700 must be gone.
    std::vector<int> used;
    for (int c = 0; c <= core::kLastResourceCode; ++c)
        if (state.catalogue.ResourceUsed(c) != 0) used.push_back(c);
    // 999 of the adjusted row has price 0 and is not marked.
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 410, 420, 999}));
    EXPECT_EQ(state.catalogue.ResourceUsed(410), 410);
    EXPECT_EQ(w.StatusBar1.Panel(1).Text(), "状态");
    EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "就绪");
    EXPECT_FALSE(w.ProgressBar1.Visible());

    // While the list is current the scan is skipped: nothing is copied or marked again.
    sheet.SetText(copiedRow, core::NormDataRecord, "");
    state.catalogue.ResourceUsed(1) = 0;
    calc::Ysdjsx(app);
    EXPECT_EQ(sheet.Text(copiedRow, core::NormDataRecord), "");
    EXPECT_EQ(state.catalogue.ResourceUsed(1), 0);
}

TEST_F(ResourcesInUse, FirstMatchingLineOfTheBookWins) {
    // 20010015 begins with the digits of 2001001 and stands before the exact line, so it is the
    // line found. The search goes by file order and does not prefer a whole-number match.
    base::WriteTextLines(Data("sjwjb/gsdesj/gsdesj.dpp"),
                         {"2001000,1,1,-1", "20010015,1,7,-1", "2001001,1,9,999,2,-1", "2001001,1,5,-1"});
    calc::NormRecordIndex index(folder.Path());
    EXPECT_EQ(index.FindNormRecord("概算", 2001001).value_or("none"), "20010015,1,7,-1");
    EXPECT_EQ(index.FindNormRecord("概算", 2001002).value_or("none"), "none");
    EXPECT_EQ(index.FindNormRecord("企业", 1001001).value_or("none"), "none");
    NormRowCells row;
    row.normNo = "2001001";
    row.library = "概算";
    const int r = AddNormRow(row);
    // The scan is handed the same index, so the row must receive exactly the line the direct
    // lookup returned.
    calc::Ysdjsx(app, index);
    EXPECT_EQ(sheet.Text(r, core::NormDataRecord), "20010015,1,7,-1");
}

// Composition "code,fixed cost,3,2,265,10": the fixed cost 100.5 under the factor 1.2 is 120.6,
// 10 of material 265 at 5.5 is 55; the two labour days at the rate of the machine's crew.
TEST_F(ResourcesInUse, MachinePricesFromTheirCompositions) {
    MarkOnly();
    state.prices.FixedCostFactor = 1.2;
    state.prices.ShipLabourRate = 80;
    state.prices.DiverLabourRate = 90;
    state.prices.BudgetPrice(3) = 70;
    state.prices.BudgetPrice(265) = 5.5;
    struct Case {
        int code;
        double vehicleTax;
        double price;
    };
    // The fixed cost, two labour days and material give 120.6 + 2 x rate + 55. Codes 950 and 951
    // are neighbours on either side of a crew limit: 950 takes 70 a day and gives 315.6, 951 takes
    // the ship rate 80 and gives 335.6.
    const Case cases[] = {
        {960, 0.0456, 335.646},  // vessel: 120.6 + 2 x 80 + 55 + 0.0456 = 335.6456, half up to 0.001
        {951, 0, 335.6},
        {974, 0, 335.6},
        {985, 0, 355.6},  // diving equipment: 2 x 90
        {950, 0, 315.6},  // any other machine: 2 x the price of code 3
    };
    for (const Case& c : cases) {
        Machine(c.code);
        state.prices.MachineComposition(c.code - 400) = std::to_string(c.code) + ",100.5,3,2,265,10";
        state.prices.VehicleTax(c.code - 400) = c.vehicleTax;
    }
    calc::Ysdjsx(app);
    EXPECT_TRUE(ui.Messages().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(c.code), c.price);
    }
    // Nobody marked 265 or 3 by hand. Pricing a machine marks what its composition consumes, so
    // that those resources count as in use too.
    EXPECT_EQ(state.catalogue.ResourceUsed(265), 265);
    EXPECT_EQ(state.catalogue.ResourceUsed(3), 3);
}

TEST_F(ResourcesInUse, MachineTablesSupplementaryFirstThenStandardAndVehicleTax) {
    base::WriteTextLines(Data("sjwjb/bchde/bcdejx.dpp"), {"977,50,265,2"});
    // 977 is in both tables with different costs: the standard line would give 10 + 5.5 + 3.25 =
    // 18.75 instead of 64.25. 978 stands twice in one table, and its first line counts: 20 + 5.5 =
    // 25.5.
    base::WriteTextLines(Data("sjwjb/dhsjz/jxtb.dpp"), {"977,10,265,1", "978,20,265,1", "978,30,265,1"});
    fs::create_directories(Data("sjwjb/车船养路费"));
    // The tax x of 978 is no number and adds nothing to its price. The line for 1200, which is no
    // machine of this test, passes without a message.
    base::WriteTextLines(Data("sjwjb/车船养路费/标准.qfvt"), {"977,3.25", "978,x", "1200,5"});
    MarkOnly();
    state.prices.FixedCostFactor = 1;
    state.prices.BudgetPrice(265) = 5.5;
    // The blanks around the file name must be trimmed before the file is looked for, or 977 would
    // lack its tax of 3.25.
    state.prices.VehicleFeeFile = " 标准.qfvt ";
    Machine(977);
    Machine(978);
    Machine(979);  // in neither table
    Machine(990, "元");
    // A machine found in neither table does not keep a price from before: this 8 must become 0.
    state.prices.BudgetPrice(979) = 8;

    calc::Ysdjsx(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(977), 64.25);  // 50 + 11 + 3.25
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(978), 25.5);
    EXPECT_EQ(state.prices.BudgetPrice(979), 0);
    EXPECT_EQ(state.prices.BudgetPrice(990), 1);  // counted in yuan
    EXPECT_EQ(state.prices.MachineComposition(577), "977,50,265,2");
    EXPECT_EQ(state.prices.VehicleTaxRecord(577), "977,3.25");

    // A second run skips the scan but follows a new material price; the cached composition and
    // the tax stay.
    state.prices.BudgetPrice(265) = 6;
    calc::Ysdjsx(app);
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(977), 65.25);
}

TEST_F(ResourcesInUse, VehicleFeeFileOutsideItsFolderCountsAsNone) {
    MarkOnly();
    fs::create_directories(Data("sjwjb"));
    // The file really exists where the name leads, one level above the fee folder. The tax of 0
    // therefore comes from the refused location and not from a missing file; had it been read, the
    // price would be 13.25.
    base::WriteTextLines(Data("sjwjb/外面.qfvt"), {"977,3.25"});
    state.prices.VehicleFeeFile = "../外面.qfvt";
    Machine(977);
    state.prices.MachineComposition(577) = "977,10";
    state.prices.FixedCostFactor = 1;
    calc::Ysdjsx(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.prices.VehicleTax(577), 0);
    EXPECT_DOUBLE_EQ(state.prices.BudgetPrice(977), 10);
}

TEST_F(ResourcesInUse, YuanCountedResourcesAndSelfCollectedMaterials) {
    MarkOnly();
    state.catalogue.ResourceUnit(120) = "Yuan";
    state.catalogue.ResourceUsed(120) = 120;
    state.catalogue.ResourceUnit(121) = " 元 ";
    state.catalogue.ResourceUsed(121) = 121;
    state.prices.BudgetPrice(121) = 3;  // a price of its own stays
    state.catalogue.ResourceUnit(122) = "yuan";  // not in use
    // 391 is priced at 1 although its unit is t, so its code decides here and not the unit. 394 in
    // the same state stays at 0.
    state.catalogue.ResourceUsed(391) = 391;
    state.catalogue.ResourceUnit(391) = "t";
    state.prices.BudgetPrice(391) = 0;
    state.catalogue.ResourceUsed(394) = 394;
    state.prices.BudgetPrice(394) = 0;
    // A code that is neither defined nor named, a blank name counting as none, gets the flag -1.
    state.catalogue.ResourceDefined(1050) = 0;
    state.catalogue.ResourceName(1050) = " ";
    // Self-collected material: its making resources from field 11 on count as in use.
    state.prices.SelfMaterialRow(1) = "1,2,3,4,5,6,7,8,9,10,201,0,202,5,0,9,203,1";
    state.prices.SelfMaterialRow(3) = "1,2,3,4,5,6,7,8,9,10,204,1";  // after the first empty one

    calc::Ysdjsx(app);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(state.prices.BudgetPrice(120), 1);
    EXPECT_EQ(state.prices.BudgetPrice(121), 3);
    EXPECT_EQ(state.prices.BudgetPrice(122), 0);
    EXPECT_EQ(state.prices.BudgetPrice(391), 1);
    EXPECT_EQ(state.prices.BudgetPrice(394), 0);
    EXPECT_EQ(state.catalogue.ResourceFlag(1050), -1);
    EXPECT_EQ(state.catalogue.ResourceUsed(201), 201);
    EXPECT_EQ(state.catalogue.ResourceUsed(202), 202);
    EXPECT_EQ(state.catalogue.ResourceUsed(203), 0);
    EXPECT_EQ(state.catalogue.ResourceUsed(204), 0);
}

TEST_F(ResourcesInUse, BadRecordNamesItsRow) {
    NormRowCells bad;
    // The pair 1200 with 1 is the one that stops the scan; the pairs around it have the form
    // accepted elsewhere. ResourcesCollected must stay 0 so that the next run scans the sheet
    // again.
    bad.record = "1010001,1,2,1200,1,999,5,-1";
    const int r = AddNormRow(bad);
    ui.ExpectExactMessage("定额数据出错,定额号为\r\n1010001\r\n第 " + std::to_string(r) + "行请重新试试");
    calc::Ysdjsx(app);
    ui.VerifyAndClear();
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.StatusBar1.Panel(2).Text(), "工料机筛选");  // the panels keep their texts
}

TEST_F(ResourcesInUse, MissingDataFileEndsTheCollection) {
    fs::remove(Data("sjwjb/dhsjz/desjwj.dpp"));
    // The row brings no record of its own, so the scan has to look one up. A missing file ends the
    // run with a general message that names no row, whereas a norm number merely not found leaves
    // the record empty without a message.
    NormRowCells row;
    AddNormRow(row);
    ui.ExpectExactMessage("在筛选材料、机械代号及名称时出错\r\n\r\n请重新试试");
    calc::Ysdjsx(app);
    ui.VerifyAndClear();
    EXPECT_EQ(state.totals.ResourcesCollected, 0);
}

TEST_F(ResourcesInUse, MissingPriceQuestion) {
    struct Case {
        std::vector<int> unpriced;
        const char* question;
        ui::MsgAnswer answer;
        calc::MissingPriceAnswer result;
    };
    const std::string end = "未输入预算单价，将按零值计算。\r\n\r\n按是继续计算、否则输入单价后计算。";
    // 394 is never counted, though it is in use at price 0: the first case counts only 1 and 310.
    // Code 3 counts as material, 450 and 1100 as machines. A group with a count of zero is left
    // out of the text, and with both at zero nothing is asked.
    const Case cases[] = {
        {{1, 310, 394}, "共有2种材料", ui::MsgAnswer::Yes, calc::MissingPriceAnswer::GoOn},
        {{450, 394}, "共有1种机械", ui::MsgAnswer::No, calc::MissingPriceAnswer::EnterPrices},
        {{3, 450, 1100}, "共有1种材料、2种机械", ui::MsgAnswer::No, calc::MissingPriceAnswer::EnterPrices},
        {{394}, "", ui::MsgAnswer::Yes, calc::MissingPriceAnswer::NoneMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // Marks of the case before would add to the counts. Its zero prices may stay, because an
        // unmarked resource is not asked about.
        state.catalogue.ResourceUsed.Fill(0);
        state.catalogue.ResourceUsed(20) = 20;
        state.prices.BudgetPrice(20) = 4;  // priced
        for (const int code : c.unpriced) {
            state.catalogue.ResourceUsed(code) = static_cast<std::int16_t>(code);
            state.prices.BudgetPrice(code) = 0;
        }
        if (*c.question) ui.ExpectExactMessage(c.question + end, c.answer);
        EXPECT_EQ(calc::AskMissingPrices(app), c.result);
        ui.VerifyAndClear();
        if (*c.question) {
            // The recorded boxes outlast VerifyAndClear, which is why the icon, buttons and title
            // can still be read here.
            ASSERT_FALSE(ui.Messages().empty());
            EXPECT_EQ(ui.Messages().back().icon, ui::MsgIcon::Exclamation);
            EXPECT_EQ(ui.Messages().back().buttons, ui::MsgButtons::YesNo);
            EXPECT_EQ(ui.Messages().back().title, "问题提示");
        }
    }
}

}  // namespace
