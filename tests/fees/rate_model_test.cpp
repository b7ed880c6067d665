// The rate model as the fee windows address it, the composite sums of a rate grid, the number text
// of rates, the standard rate tables and the distance rule on the sample database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/failure.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "core/split_buffers.h"
#include "fees/distance_bracket_rule.h"
#include "fees/fee_columns.h"
#include "fees/rate_model.h"
#include "fees/standard_rate_table.h"
#include "support/temp_folder.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

using namespace fees;

// Checks the arithmetic the fee windows rest on, from table addressing and number text to standard
// rates by distance. The first cases write through an accessor and read the shared table back by
// its flat index, so a wrong stride shows at once. The later ones take the sample tables of the
// built program folder, or a small file written on the spot, through the table reader and the
// distance rule. Each test builds its own state, so their order does not matter.
TEST(RateModel, RatesAndCompositeRatesAreEntriesOfTheSharedTables) {
    auto state = std::make_unique<core::ModPubVar>();
    core::FeeRates& rates = state->rates;
    for (auto [feeClass, column, entry] : {std::tuple{1, 1, 1}, {1, 8, 8}, {8, 15, 141}, {14, 18, 252}}) {
        SCOPED_TRACE(std::to_string(feeClass) + "," + std::to_string(column));
        // The entry is (class - 1) * 18 + column: class 8, column 15 gives 7 * 18 + 15 = 141.
        EXPECT_EQ(RateEntry(feeClass, column), entry);
        RateOf(rates, feeClass, column) = entry / 10.0;
        EXPECT_EQ(rates.RateTable(entry), entry / 10.0);
    }
    // One step outside each end of classes 1 to 14 and columns 1 to 18. Unchecked, class 1 with
    // column 19 would land on entry 19, which is class 2, column 1.
    for (auto [feeClass, column] : {std::pair{0, 1}, {15, 1}, {1, 0}, {1, 19}}) {
        SCOPED_TRACE(std::to_string(feeClass) + "," + std::to_string(column));
        EXPECT_THROW(RateEntry(feeClass, column), base::Failure);
    }
    CompositeRateOf(rates, 8, 1) = 2.72;
    CompositeRateOf(rates, 8, 2) = 5.19;
    CompositeRateOf(rates, 15, 3) = 1;
    // Composite rates lie 16 to a group, with the class added: group 2, class 8 is 2 * 16 + 8.
    // Class 15 is accepted here although RateEntry refuses it.
    EXPECT_EQ(rates.CompositeRates.Flat(16 + 8), 2.72);
    EXPECT_EQ(rates.CompositeRates.Flat(32 + 8), 5.19);
    EXPECT_EQ(rates.CompositeRates.Flat(48 + 15), 1);
    EXPECT_THROW(CompositeRateOf(rates, 16, 1), base::Failure);
    EXPECT_THROW(CompositeRateOf(rates, 1, 0), base::Failure);
}

TEST(RateModel, RateTextIsThePlainFormAndEmptyForZero) {
    // The sums are listed because adding decimals in binary can leave a tiny remainder, which must
    // not reach the text.
    for (auto [v, want] : {std::pair{0.5, "0.5"}, {-0.56, "-0.56"}, {0.0, ""}, {0.28 + 2.76, "3.04"}, {12.0, "12"},
                           {0.72 + 0.5 + 2.18, "3.4"}}) {
        SCOPED_TRACE(want);
        EXPECT_EQ(RateText(v), want);
    }
}

TEST(RateModel, ClassLabelsAndTheClassOfASheetRow) {
    auto state = std::make_unique<core::ModPubVar>();
    state->ResetProjectValues();
    state->rates.FeeClassNames(13) = "13] 桥";
    for (auto [feeClass, want] : {std::pair{1, "1.人工土方"}, {8, "8.构造物Ⅰ"}, {10, "10.技术复杂大桥"}, {13, "13] 桥"},
                                  {14, ""}}) {
        SCOPED_TRACE(feeClass);
        EXPECT_EQ(ClassLabel(state->rates, feeClass), want);
    }
    // Only the first three characters count, so "12345" reads as 123. Text without a leading
    // number gives 0.
    for (auto [text, want] : {std::pair{"13] 桥", 13.0}, {"", 0.0}, {"8  构造物Ⅰ", 8.0}, {"99", 99.0}, {"12345", 123.0},
                              {"1.5", 1.5}, {"类别", 0.0}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SheetRowClassValue(text), want);
    }
}

class RateGridForm : public ui::Form {
public:
    RateGridForm() : ui::Form("test") {
        grid.SetRows(15);
        grid.SetCols(19);
    }
    ui::Grid grid{*this, "grid"};
};

TEST(RateModel, CompositeSumsReplaceWhatTheCompositeColumnsHeld) {
    RateGridForm form;
    ui::Grid& grid = form.grid;
    grid.SetText(1, 1, "0.5");
    grid.SetText(1, 2, "0.3");
    grid.SetText(1, 3, "0");
    grid.SetText(1, 9, "1");
    grid.SetText(1, 14, "0.25");
    grid.SetText(1, 16, "3.34");
    grid.SetText(1, 17, "0.23");
    grid.SetText(2, 8, "9");   // a stale composite in a row without rates
    grid.SetText(2, 15, "9");
    grid.SetText(14, 5, "1.5");
    grid.SetText(14, 6, "-1.5");  // a sum of exactly 0
    grid.SetText(13, 13, "2");
    // Column 8 sums 1 to 7, column 15 sums 9 to 14 and column 18 sums 16 and 17. A sum of 0 is
    // written as empty text, which also wipes the stale 9s of row 2.
    SumCompositeColumns(grid);
    EXPECT_EQ(grid.Text(1, 8), "0.8");
    EXPECT_EQ(grid.Text(1, 15), "1.25");
    EXPECT_EQ(grid.Text(1, 18), "3.57");
    EXPECT_EQ(grid.Text(2, 8), "");
    EXPECT_EQ(grid.Text(2, 15), "");
    EXPECT_EQ(grid.Text(14, 8), "");
    EXPECT_EQ(grid.Text(13, 15), "2");
}

TEST(StandardRateTables, LinesGiveTheOptionAndTheRatesOfClassesOneToTwelve) {
    const base::ProgramFolder folder(qftest::BuiltProgramFolder());
    core::SplitBuffers split;
    const auto lines = StandardRateTable::ReadAll(StandardRateTable::PathOf(folder, "dongji.dpp"), split);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_TRUE(lines[0].Is(2));
    EXPECT_EQ(lines[0].rates[1], 0.28);
    EXPECT_EQ(lines[0].rates[8], 0.46);
    EXPECT_EQ(lines[0].rates[12], 0.16);
    EXPECT_THROW(StandardRateTable::ReadAll(StandardRateTable::PathOf(folder, "none.dpp"), split), base::Failure);
}

TEST(DistanceBracketRule, BracketsEndAtTheirPoint) {
    const DistanceBracketRule food(FoodTransportDistances());
    // Index 0 is the point 1 and index 1 the point 3. A distance on a point belongs to the bracket
    // ending there, so 3.0 gives 0 and 1; outside the points both ends are the same index.
    for (auto [d, lower, upper] : {std::tuple{-1.0, 0, 0}, {1.0, 0, 0}, {1.5, 0, 1}, {3.0, 0, 1}, {3.001, 1, 2},
                                   {50.0, 9, 10}, {50.5, 10, 10}}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(food.BracketOf(d).lower, lower);
        EXPECT_EQ(food.BracketOf(d).upper, upper);
    }
}

TEST(DistanceBracketRule, RatesOfTheSampleTablesByTheThreeFormulas) {
    const base::ProgramFolder folder(qftest::BuiltProgramFolder());
    core::SplitBuffers split;
    struct Case {
        const DistanceTable& table;
        double d, factor, class1, class8;
    };
    // Before the first point the rate is proportional, 0.5 * 0.2 = 0.1. Between points it is
    // interpolated: 2 lies midway between 0.2 and 0.36. Past the last point it grows evenly, so
    // going from 60 to 75 adds 15 * 0.06 = 0.9.
    const Case cases[] = {
        {FoodTransportDistances(), 0.5, 1, 0.1, 0.04},  {FoodTransportDistances(), 2, 1, 0.28, 0.11},
        {FoodTransportDistances(), 3, 1, 0.36, 0.14},   {FoodTransportDistances(), 60, 1, 4.5, 1.65},
        {FoodTransportDistances(), 75, 1, 5.4, 1.995},  {FoodTransportDistances(), -1, 1, -0.2, -0.08},
        {FoodTransportDistances(), 3, 1.5, 0.54, 0.21}, {SiteTransferDistances(), 25, 1, 0.06, 0.13},
        {SiteTransferDistances(), 200, 1, 0.24, 0.52},  {SiteTransferDistances(), 300, 1, 0.3, 0.65},
        {SiteTransferDistances(), 1200, 1, 0.8, 1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table.table) + " " + std::to_string(c.d) + " x" + std::to_string(c.factor));
        const auto rates = DistanceBracketRule(c.table).RatesFor(
            c.d, StandardRateTable::PathOf(folder, std::string(c.table.table)), split, c.factor);
        ASSERT_TRUE(rates);
        EXPECT_DOUBLE_EQ((*rates)[1], c.class1);
        EXPECT_DOUBLE_EQ((*rates)[8], c.class8);
        EXPECT_EQ((*rates)[13], 0);
        EXPECT_EQ((*rates)[14], 0);
    }
}

TEST(DistanceBracketRule, ReadingStopsAtTheUpperLineAndAMissingOneGivesNothing) {
    qftest::TempFolder folder;
    const auto file = folder / "zfsbt.dpp";
    {
        // The inner block ends the writer's life before the file is read.
        base::TextWriter out(file);
        out.WriteLine("2,.2");
        out.WriteLine("3,.36");
        out.WriteLine("3,9");  // after the upper line: never read
        out.WriteLine("2,9");
    }
    core::SplitBuffers split;
    const DistanceBracketRule rule(FoodTransportDistances());
    const auto two = rule.RatesFor(2, file, split);
    ASSERT_TRUE(two);
    EXPECT_DOUBLE_EQ((*two)[1], 0.28);
    // 4 lies past the point 3, so its upper line needs a number above 3, which the file lacks. The
    // empty result keeps "no rate" apart from a rate of 0.
    EXPECT_FALSE(rule.RatesFor(4, file, split));
}

}  // namespace
