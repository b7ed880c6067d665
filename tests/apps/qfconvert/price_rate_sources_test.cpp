// Unit prices and fee rates through the "…" buttons: WCOST databases (in memory) and XJTU texts,
// the codes taken, the order, the rows reached, the sums, and failures that leave the grid alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qfconvert/price_rate_sources.h"
#include "convert_fixture.h"

namespace price_rate_sources_test {

using Cells = std::vector<std::string>;
using qftest::kJetNull;

// Drives the price and rate buttons of the converter window against fake Jet databases or text
// files written to a temporary folder, then compares what the grids hold. Each test prepares a
// source, queues the file dialog's answer and clicks, in that order, because the click itself
// consumes the queued answer. The helpers copy grid cells into plain string vectors, so a whole
// table can be compared at once or kept as a snapshot across a failed read.
class Sources : public qfconvert_test::ConvertFixture {
protected:
    std::vector<Cells> Prices() const {
        std::vector<Cells> rows;
        // Row 0 is skipped, so a grid holding no data rows yields an empty list.
        for (int r = 1; r < prices.Rows(); ++r) rows.push_back({prices.TextMatrix(r, 0), prices.TextMatrix(r, 1), prices.TextMatrix(r, 2)});
        return rows;
    }
    Cells RateRow(int r) const {
        Cells cells;
        for (int c = 0; c < rates.Cols(); ++c) cells.push_back(rates.TextMatrix(r, c));
        return cells;
    }
    // The fields stand in grid column order, so a record's value c is expected in grid column c.
    // The sums sit at 7 (ZJFL), 14 (XCFL) and 17 (JJFL). The returned table lets a test append its
    // own records.
    qftest::FakeJetTable& RateTable(const std::string& name) {
        return jet.Database(folder / name)
            .Table("List_FL", {"Value11", "Value12", "Value13", "Value14", "Value15", "Value16", "Value17", "ZJFL", "Value21",
                               "Value22", "Value23", "Value24", "Value25", "Value26", "XCFL", "Value31", "Value32", "JJFL"});
    }
};

TEST_F(Sources, WcostPricesOfResourceCodesSortedByCode) {
    jet.Database(folder / "p.dj")
        .Table("List_DJ", {"Code", "Value"})
        .Record({"30", "3.5"})
        .Record({"10", "1"})
        .Record({"0", "9"})
        .Record({"1000", "9"})
        .Record({"-1", "9"})
        .Record({"20", "0"})
        .Record({"999", "7"})
        .Record({"2.5", "12"});
    ui.QueueOpenFile(folder / "p.dj");
    w.Command2.UserClicked();
    EXPECT_EQ(ui.FileDialogs().back().filter, qfconvert::kPriceFilter);
    EXPECT_EQ(w.Text2.Text(), base::NativePath(folder / "p.dj"));
    // Column 0 numbers the accepted records in database order, before sorting: 30 is first, 10
    // second, and 2.5, stored as code 2, fifth. Codes 0, 1000 and -1 are dropped without using up
    // a number. A price of 0 is kept here, unlike in the XJTU text.
    EXPECT_EQ(Prices(), (std::vector<Cells>{{"5", "2", "12"}, {"2", "10", "1"}, {"3", "20", "0"}, {"1", "30", "3.5"}, {"4", "999", "7"}}));
    EXPECT_EQ(jet.OpenDatabases(), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Sources, FailedPriceSourceLeavesTheGridAsItWas) {
    prices.SetRows(3);
    prices.SetTextMatrix(1, 1, "1");
    prices.SetTextMatrix(1, 2, "49.2");
    const std::vector<Cells> before = Prices();
    // The first record is good and the second has no price, so a reader that filled the grid while
    // reading would be caught having changed it.
    jet.Database(folder / "p.dj").Table("List_DJ", {"Code", "Value"}).Record({"30", "3.5"}).Record({"10", kJetNull});
    jet.Database(folder / "q.dj").Table("List", {"Code", "Value"});
    for (const char* file : {"p.dj", "q.dj", "missing.dj"}) {
        SCOPED_TRACE(file);
        ui.QueueOpenFile(folder / file);
        ui.ExpectExactMessage(std::string(qfconvert::kPriceReadFailed));
        w.Command2.UserClicked();
        ui.VerifyAndClear();
        EXPECT_EQ(Prices(), before);
        EXPECT_EQ(jet.OpenDatabases(), 0);
    }
    // Cancelling the dialog changes nothing.
    ui.QueueOpenFile(std::nullopt);
    w.Command2.UserClicked();
    // The path of the last failed file stays in the box: a failed read does not clear it, nor does
    // a cancelled dialog.
    EXPECT_EQ(w.Text2.Text(), base::NativePath(folder / "missing.dj"));
}

TEST_F(Sources, XjtuPricesAboveZeroInFileOrder) {
    w.Option1.UserClicked();
    // The third field of the first line is ignored, and the last line shows that a full-width
    // comma separates too. The zero price, the non-numeric code and code 1000 are dropped without
    // leaving gaps in the numbering.
    ui.QueueOpenFile(WriteFile("单价.txt", {"264,5.2,柴油", "1,49.2", "2,0", "abc,5", "1000,3", "999，3"}));
    w.Command2.UserClicked();
    EXPECT_EQ(ui.FileDialogs().back().filter, qfconvert::kAllFilesFilter);
    // One empty row stays after the last price.
    EXPECT_EQ(Prices(), (std::vector<Cells>{{"1", "264", "5.2"}, {"2", "1", "49.2"}, {"3", "999", "3"}, {"", "", ""}}));
}

TEST_F(Sources, WcostRatesFromTheFirstTwelveRecords) {
    qftest::FakeJetTable& table = RateTable("p.fl");
    for (int i = 1; i <= 15; ++i) {
        std::vector<qftest::JetValue> values;
        // Each value encodes its place: record 12, column 17 gives 1217. The ".5" in column 7
        // shows that decimals survive.
        for (int c = 0; c < 18; ++c) values.push_back(std::to_string(i * 100 + c) + (c == 7 ? ".5" : ""));
        table.Record(values);
    }
    ui.QueueOpenFile(folder / "p.fl");
    w.Command3.UserClicked();
    EXPECT_EQ(ui.FileDialogs().back().filter, qfconvert::kRateFilter);
    EXPECT_EQ(RateRow(1)[0], "100");
    EXPECT_EQ(RateRow(1)[7], "107.5");
    EXPECT_EQ(RateRow(12)[17], "1217");
    EXPECT_EQ(jet.OpenDatabases(), 0);
    // A field without value: the rates stay as they were.
    RateTable("q.fl").Record(std::vector<qftest::JetValue>(18, kJetNull));
    ui.QueueOpenFile(folder / "q.fl");
    ui.ExpectExactMessage(std::string(qfconvert::kRateReadFailed));
    w.Command3.UserClicked();
    EXPECT_EQ(RateRow(1)[0], "100");
}

TEST_F(Sources, XjtuRatesWithTheirSums) {
    std::vector<std::string> lines(13, "头");
    lines.push_back("1  2  3  4  5  6  7  100  0.5  1  1  1  1  4  .5");
    lines.push_back("1   2  3");
    for (int i = 3; i <= 6; ++i) lines.push_back(std::to_string(i));
    lines.push_back("");
    for (int r = 1; r <= 12; ++r)
        for (int c = 0; c < 18; ++c) rates.SetTextMatrix(r, c, "old");
    w.Option1.UserClicked();
    ui.QueueOpenFile(WriteFile("费率.txt", lines));
    w.Command3.UserClicked();
    // The line's 15 values become 18 columns by inserting sums: 1 to 7 give 28, 100 + 0.5 + 1 + 1
    // + 1 + 1 gives 104.5, and 4 + 0.5 gives 4.5.
    EXPECT_EQ(RateRow(1), (Cells{"1", "2", "3", "4", "5", "6", "7", "28", "100", "0.5", "1", "1", "1", "1", "104.5", "4", "0.5", "4.5"}));
    // Three blanks leave an empty field, which shifts the later values.
    EXPECT_EQ(RateRow(2)[0], "1");
    EXPECT_EQ(RateRow(2)[1], "0");
    EXPECT_EQ(RateRow(2)[2], "2");
    // The sum counts the empty field as zero: 1 + 0 + 2 + 3.
    EXPECT_EQ(RateRow(2)[7], "6");
    // Twenty lines reach fee class 7; the later classes keep what they held.
    EXPECT_EQ(RateRow(7)[0], "0");
    EXPECT_EQ(RateRow(8)[0], "old");
    EXPECT_EQ(RateRow(12)[17], "old");
}

}  // namespace price_rate_sources_test
