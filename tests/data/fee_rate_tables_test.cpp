// K25 and the plan of sjwjb/feilvbz: the twelve standard rate tables (a line per option, none for
// option 1, 13 fields of at most 3 decimals, harsher options and longer distances dearer), the
// rate scheme file with its blocks of 15 lines and the climate-zone notes with a block per project
// location, read as the programs read them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "sample_database.h"

namespace qfdata {
namespace {

// Reads the rate files line by line and checks their layout, their order and selected values.
// Lines go through SplitFields20, which takes its input from SplitText[1] and leaves the fields in
// SplitFields, counted from 1. ReadTable() turns a standard table into TableLine values, on which
// most table tests are built; the scheme file and the climate-zone notes have layouts of their own
// and are read directly in their tests. Every test reads its files afresh, so the tests can run in
// any order.
const SampleDatabase& Db() { return SampleDatabase::Get(); }

struct TableLine {
    int option = 0;
    std::vector<double> rates;  // classes 1..12 at 0..11
    // Position of the last field that is not empty, so an empty field in the middle still counts:
    // "2,.1,,.3" gives 4.
    int fields = 0;
};

// Every line of a table, cut by SplitFields20.
std::vector<TableLine> ReadTable(const std::string& name) {
    std::vector<TableLine> lines;
    // One buffer serves the whole file, so the values of a line must be copied out before the next
    // line is split.
    core::SplitBuffers split;
    for (const std::string& text : base::ReadTextLines(Db().PathOf("feilvbz/" + name))) {
        split.SplitText[1] = text;
        core::SplitFields20(split);
        TableLine line;
        line.option = static_cast<int>(base::LenientNumber(split.SplitFields[1]));
        // Field k holds class k - 1, stored at index k - 2: field 9 is class 8, at rates[7].
        for (int k = 2; k <= 13; ++k) line.rates.push_back(base::LenientNumber(split.SplitFields[k]));
        for (int k = 1; k <= 20; ++k)
            if (!split.SplitFields[k].empty()) line.fields = k;
        lines.push_back(line);
    }
    return lines;
}

// Digits after the decimal point of a field as written.
int Decimals(const std::string& field) {
    // InStr counts from 1 and gives 0 when there is no point. In "1.785" the point is at 2 and the
    // length is 5, which leaves 3 decimals.
    const int dot = base::text::InStr(field, ".");
    return dot == 0 ? 0 : base::text::Len(field) - dot;
}

struct TablePlan {
    const char* name;
    // Options run from 2 to this number, so a table has one line fewer than it: 11 means 10 lines.
    int lastOption;
    bool distances;
};
constexpr TablePlan kTables[] = {
    {"dongji.dpp", 11, false}, {"yuji.dpp", 15, false},  {"gaoyu.dpp", 5, false},  {"xingch.dpp", 5, false},
    {"linsss.dpp", 4, false},  {"xcglf.dpp", 4, false},  {"zfsbt.dpp", 12, true},  {"zgtqlf.dpp", 3, false},
    {"zgqnbt.dpp", 8, false},  {"gdzyf.dpp", 6, true},   {"qyglf.dpp", 4, false},  {"cwfy.dpp", 4, false},
};

TEST(SampleFeeRates, TablesHoldALinePerOptionOfThirteenFields) {
    for (const TablePlan& plan : kTables) {
        SCOPED_TRACE(plan.name);
        const auto lines = ReadTable(plan.name);
        ASSERT_EQ(static_cast<int>(lines.size()), plan.lastOption - 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            // The first line is option 2, and the options follow without gaps.
            EXPECT_EQ(lines[i].option, static_cast<int>(i) + 2);
            EXPECT_EQ(lines[i].fields, 13);
            double sum = 0;
            for (double rate : lines[i].rates) {
                EXPECT_GE(rate, 0);
                sum += rate;
            }
            // Single classes may be zero, but not all twelve of a line.
            EXPECT_GT(sum, 0) << "every option fills its column";
        }
        // The file is read a second time because the decimals can be counted only in the text as
        // written; the parsed numbers no longer show them.
        core::SplitBuffers split;
        for (const std::string& text : base::ReadTextLines(Db().PathOf(std::string("feilvbz/") + plan.name))) {
            split.SplitText[1] = text;
            core::SplitFields20(split);
            for (int k = 2; k <= 13; ++k) EXPECT_LE(Decimals(split.SplitFields[k]), 3) << text;
        }
    }
}

TEST(SampleFeeRates, HarsherOptionsAndLongerDistancesCostMore) {
    // Option lists in the order of rising hardship (the 准 zones of 冬季施工 are milder than 冬一区).
    const std::map<std::string, std::vector<int>> rising = {
        {"dongji.dpp", {10, 11, 2, 3, 4, 5, 6, 7, 8, 9}}, {"gaoyu.dpp", {2, 3, 4, 5}}, {"xingch.dpp", {2, 3, 4, 5}},
        {"linsss.dpp", {2, 3, 4}}, {"xcglf.dpp", {2, 3, 4}}, {"zgqnbt.dpp", {2, 3, 4, 5, 6, 7, 8}},
        {"zgtqlf.dpp", {2, 3}}, {"qyglf.dpp", {2, 3, 4}}, {"cwfy.dpp", {2, 3, 4}},
        {"zfsbt.dpp", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {"gdzyf.dpp", {2, 3, 4, 5, 6}},
        {"yuji.dpp", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}};
    for (const auto& [name, order] : rising) {
        SCOPED_TRACE(name);
        // Keyed by option, since the order of hardship need not follow the order of lines. The
        // lists above may name only options the table has: indexing the map with another would add
        // a line without rates.
        std::map<int, TableLine> byOption;
        for (const TableLine& line : ReadTable(name)) byOption[line.option] = line;
        // Strictly comparing neighbours is enough to order the whole list. For dongji.dpp option
        // 11 must exceed 10, and option 2 must exceed 11, in each of the twelve classes.
        for (std::size_t i = 1; i < order.size(); ++i)
            for (int c = 0; c < 12; ++c)
                EXPECT_GT(byOption[order[i]].rates[c], byOption[order[i - 1]].rates[c])
                    << "class " << c + 1 << ", option " << order[i] << " after " << order[i - 1];
    }
}

TEST(SampleFeeRates, TheRatesTheTestsRelyOn) {
    // Gives -1 when the table has no line for the option, which matches none of the wanted rates,
    // so a missing line shows up as a failed comparison. It is written -1.0 because both returns
    // must have type double for the lambda's type to be deduced.
    auto rate = [](const char* table, int option, int feeClass) {
        for (const TableLine& line : ReadTable(table))
            if (line.option == option) return line.rates[feeClass - 1];
        return -1.0;
    };
    struct Want {
        const char* table;
        int option;
        std::vector<std::pair<int, double>> rates;
    };
    const Want wants[] = {
        {"dongji.dpp", 2, {{1, .28}, {2, .44}, {3, .16}, {4, .09}, {5, .13}, {6, .21}, {7, .21}, {8, .46}, {9, .72},
                           {10, .58}, {11, .41}, {12, .16}}},
        {"linsss.dpp", 3, {{1, 2.1}, {2, 1.2}, {3, .5}, {4, 2.1}, {5, 1.26}, {6, 2.23}, {7, 2.13}, {8, 3.54},
                           {9, 4.2}, {10, 3.5}, {11, 3.5}, {12, 2.03}}},
        {"zfsbt.dpp", 2, {{1, .2}, {8, .08}, {9, .08}}},
        {"zfsbt.dpp", 3, {{1, .36}, {8, .14}, {9, .14}}},
        {"zfsbt.dpp", 12, {{1, 3.9}, {8, 1.42}, {9, 1.37}}},
        {"gdzyf.dpp", 2, {{1, .12}, {8, .26}}},
        {"gdzyf.dpp", 3, {{1, .18}, {8, .39}}},
        {"gdzyf.dpp", 4, {{1, .3}, {8, .65}}},
        {"gdzyf.dpp", 6, {{1, .6}, {8, 1.28}}},
        {"qyglf.dpp", 3, {{1, 3.9}, {8, 4.06}, {9, 4.1}}},
        {"cwfy.dpp", 3, {{1, .23}, {8, .41}, {9, .43}}},
    };
    for (const Want& want : wants)
        for (auto [feeClass, value] : want.rates) {
            SCOPED_TRACE(std::string(want.table) + " option " + std::to_string(want.option) + " class " +
                         std::to_string(feeClass));
            // The comparison is exact, with no tolerance: a rate changed in its last decimal
            // fails.
            EXPECT_EQ(rate(want.table, want.option, feeClass), value);
        }
}

TEST(SampleFeeRates, EnterpriseManagementRatesStayAboveTheirDeduction) {
    // Class 1 stands at index 0, as in TableLine::rates. A rate equal to its deduction passes, so
    // the difference may be zero but not negative.
    const double deduction[12] = {.56, .55, .12, .56, .58, .25, .69, .71, .68, .73, .65, .25};
    for (const TableLine& line : ReadTable("qyglf.dpp"))
        for (int c = 0; c < 12; ++c) EXPECT_GE(line.rates[c], deduction[c]) << "option " << line.option << " class " << c + 1;
}

TEST(SampleFeeRates, TheSchemeFileHoldsBlocksOfFifteenLines) {
    const auto lines = base::ReadTextLines(Db().PathOf("feilvbz/bzfl.dpp"));
    // Both checks must stop the test: whole blocks keep block * 15 + k inside the vector, and two
    // blocks or more guarantee that lines[1] exists at the end. With 30 lines the names stand at
    // indexes 0 and 15.
    ASSERT_EQ(lines.size() % 15, 0u);
    ASSERT_GE(lines.size() / 15, 2u);
    core::SplitBuffers split;
    for (std::size_t block = 0; block < lines.size() / 15; ++block) {
        SCOPED_TRACE("scheme " + lines[block * 15]);
        EXPECT_EQ(base::LenientNumber(lines[block * 15]), 0) << "a name, not rates";
        // Index 0 of a block is its name; the 14 lines after it hold the rates.
        for (std::size_t k = 1; k <= 14; ++k) {
            const std::string& text = lines[block * 15 + k];
            SCOPED_TRACE(text);
            split.SplitText[1] = text;
            core::SplitFields20(split);
            int fields = 0;
            for (int f = 1; f <= 20; ++f)
                if (!split.SplitFields[f].empty()) fields = f;
            EXPECT_EQ(fields, 15);
            for (int f = 1; f <= 15; ++f) {
                const std::string& field = split.SplitFields[f];
                // Zero must be written as a space and 0, and other numbers without a leading
                // space: " 0" and ".28" pass, "0" and " .1" fail.
                EXPECT_TRUE(field == " 0" || (field.front() != ' ' && base::LenientNumber(field) != 0)) << field;
            }
        }
    }
    // Pins the first rate line of the first scheme character by character, spacing included.
    EXPECT_EQ(lines[1], ".28,.1, 0, 0, 0, 0,2.76,1.785,1.521,.51,.1, 0,.12,3.028,.207");
}

// qgdyq.dpp: the blocks of locations 1 to 35 in ascending order, each opened by the line whose
// leading number is the location's, each holding a winter ("【") and a rainy-season ("〖") note.
TEST(SampleFeeRates, TheClimateZoneFileHoldsABlockPerLocation) {
    const auto lines = base::ReadTextLines(Db().PathOf("feilvbz/qgdyq.dpp"));
    int location = 0;
    int winter = 0;
    int rainy = 0;
    // Checks the counts of the block that has just ended. Location 0 means that no block is open
    // yet, so the call made at the first opening line does nothing.
    auto closeBlock = [&] {
        if (location == 0) return;
        SCOPED_TRACE("location " + std::to_string(location));
        EXPECT_GE(winter, 1);
        EXPECT_GE(rainy, 1);
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const double lead = base::LenientNumber(line);
        if (lead != 0) {
            // Must run before the location and the counts change; otherwise it would test the new
            // block, which has no notes yet.
            closeBlock();
            EXPECT_EQ(lead, location + 1) << "blocks ascend one by one";
            location = static_cast<int>(lead);
            winter = rainy = 0;
            continue;
        }
        // Notes ahead of the first location line would belong to no block, so the test stops
        // there.
        ASSERT_GT(location, 0) << "nothing before the first block";
        if (line.starts_with("【")) ++winter;
        else if (line.starts_with("〖")) ++rainy;
        else ADD_FAILURE() << "a block holds only note lines";
    }
    // No opening line follows the last block, so it has to be closed here.
    closeBlock();
    // Together with the step of one checked at each opening line, this means the locations are
    // exactly 1 to 35.
    EXPECT_EQ(location, 35);
}

}  // namespace
}  // namespace qfdata
