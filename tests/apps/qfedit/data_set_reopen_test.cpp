// Data sets opened one after another into the same grid: each shows its own texts alone, in its
// own column count and row count, as it would in a tool just started, whatever the set before it
// held in the same rows, an edit included (the grid writes a set into the strings the one before
// left).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_app_fixture.h"

namespace data_set_reopen_test {

using qfedit_test::Cp936Lines;
using qfedit_test::FileBytes;

using Rows = std::vector<std::vector<std::string>>;

class DataSetsReopened : public qfedit_test::EditAppFixture {
protected:
    // The rows below the head, the empty last row included, cell by cell.
    void ExpectRows(const Rows& rows) {
        ASSERT_EQ(Grid().Rows(), static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(Grid().Cols(), static_cast<int>(rows[r].size()));
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                SCOPED_TRACE("row " + std::to_string(r + 1) + ", column " + std::to_string(c));
                EXPECT_EQ(Grid().Text(static_cast<int>(r) + 1, static_cast<int>(c)), rows[r][c]);
            }
        }
    }
};

TEST_F(DataSetsReopened, EachSetShowsOnlyItsOwnTexts) {
    const std::vector<std::string> budgetNames = {"1001001,人工挖运土方,1000,m3", "1001002,人工挖运土方增运,1000,m3",
                                                  "1001003,挖掘机挖装普通土运距1km,1000,m3"};
    const std::vector<std::string> budgetData = {"1001001,1,2.5,3,0.1,999,120,-1", "1001003,1,4.25,999,209,-1"};
    Write("sjwjb/dhsjz/debhmc.dpp", budgetNames);
    Write("sjwjb/dhsjz/desjwj.dpp", budgetData);
    // A quantity of 0 shows an empty cell; the first norm has no data line.
    Write("sjwjb/gsdesj/gsdemc.dpp", {"2001001,人工挖土,0,m3", "2001002,平整场地,100,m2"});
    Write("sjwjb/gsdesj/gsdesj.dpp", {"2001002,1,0.8,999,39,-1"});
    Write("sjwjb/dhsjz/jxtb.dpp", {"3,263.15,3,2"});
    Start();

    const Rows budget = {
        {"1001001", "人工挖运土方", "1000", "m3", "1,2.5,3,0.1,999,120,-1", ""},
        {"1001002", "人工挖运土方增运", "1000", "m3", "", ""},
        {"1001003", "挖掘机挖装普通土运距1km", "1000", "m3", "1,4.25,999,209,-1", ""},
        {"", "", "", "", "", ""},
    };
    const Rows estimate = {
        {"2001001", "人工挖土", "", "m3", "", ""},
        {"2001002", "平整场地", "100", "m2", "1,0.8,999,39,-1", ""},
        {"", "", "", "", "", ""},
    };
    const Rows machines = {
        {"3", "机械工", "工日", "3,263.15,3,2", ""},
        {"", "", "", "", ""},
    };
    struct Step {
        const char* set;
        ui::MenuItem& item;
        const Rows& rows;
    };
    const Step steps[] = {
        {"budget book", Main().cddkysmc, budget},     {"estimate book, fewer rows", Main().cddkgsmc, estimate},
        {"machines, five columns", Main().cddkjxtb, machines}, {"budget book again", Main().cddkysmc, budget},
        {"estimate book again", Main().cddkgsmc, estimate},    {"budget book a third time", Main().cddkysmc, budget},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.set);
        Click(step.item);
        ExpectRows(step.rows);
    }

    // An edited record, which no open writes, is not shown by the set opened after it.
    ASSERT_TRUE(Type(3, 5, "1,5,999,0,-1"));
    ui.ExpectMessage("修改的数据还没有保存，是否保存？", ui::MsgAnswer::No);
    Click(Main().cddkgsmc);
    ExpectRows(estimate);
    Click(Main().cddkysmc);
    ExpectRows(budget);

    // The book opened again after the edit is written back as it was read.
    SaveAnsweringYes();
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/debhmc.dpp")), Cp936Lines(budgetNames));
    EXPECT_EQ(FileBytes(File("sjwjb/dhsjz/desjwj.dpp")), Cp936Lines(budgetData));
}

// A record of a book opened before takes no cell data or look into the row that reuses its
// strings: the data the mix set keeps for a name with blanks stays with the mix set's open.
TEST_F(DataSetsReopened, ARowTakesNoDataOfTheSetBefore) {
    Write("sjwjb/dhsjz/hntpb.dpp", {"1,M5 水泥砂浆,242,218,-1", "2,M7.5 水泥砂浆,242,268,-1", "3,C20,300,-1"});
    Write("sjwjb/dhsjz/debhmc.dpp", {"1001001,人工挖运土方,1000,m3", "1001002,人工挖运土方增运,1000,m3",
                                     "1001003,人工挖运土方增运二,1000,m3"});
    Start();
    Click(Main().cdhntsj);
    ASSERT_EQ(Grid().Rows(), 5);
    EXPECT_EQ(Grid().Text(2, 1), "M7.5水泥砂浆");
    EXPECT_EQ(Grid().CellData(2, 1), "M7.5 水泥砂浆");
    Click(Main().cddkysmc);
    ASSERT_EQ(Grid().Rows(), 5);
    for (int r = 1; r < 5; ++r) {
        for (int c = 0; c < Grid().Cols(); ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
            EXPECT_EQ(Grid().CellData(r, c), "");
            EXPECT_FALSE(Grid().CellHasFormat(r, c));
        }
    }
    EXPECT_EQ(Grid().Text(2, 1), "人工挖运土方增运");
    EXPECT_EQ(Grid().Text(3, 4), "");
}

// Books of a few rows up to more than a screenful opened one after another, larger and smaller in
// turn: every row shows its own norm whether its strings were a longer book's or fresh, near the
// end of the book as at its top, with or without a data line (every third norm has none).
TEST_F(DataSetsReopened, BooksOfEverySizeShowTheirOwnRowsAfterOneAnother) {
    Start();
    for (const int norms : {40, 1, 9, 17, 5, 33, 16, 0, 24}) {
        SCOPED_TRACE(std::to_string(norms) + " norms");
        std::vector<std::string> names, data;
        Rows rows;
        for (int k = 0; k < norms; ++k) {
            const std::string code = std::to_string(1001001 + k);
            // Short names fit a string's own bytes, long ones are kept apart from it.
            const std::string name = k % 2 == 0 ? "土方" + std::to_string(k) : "挖掘机挖装普通土运距" + std::to_string(k) + "km";
            names.push_back(code + "," + name + ",1000,m3");
            std::string record;
            if (k % 3 != 1) {
                record = "1," + std::to_string(k) + ".5,999," + std::to_string(100 + k) + ",-1";
                data.push_back(code + "," + record);
            }
            rows.push_back({code, name, "1000", "m3", record, ""});
        }
        rows.push_back({"", "", "", "", "", ""});
        Write("sjwjb/dhsjz/debhmc.dpp", names);
        Write("sjwjb/dhsjz/desjwj.dpp", data);
        Click(Main().cddkysmc);
        ExpectRows(rows);
    }
}

// A data line's row is the first from the last one placed whose code is the line's first seven
// bytes, fresh rows or a reopen's alike: a longer code that begins with them is not it, a shorter
// one is only when the line is the code alone, and of two rows of one code the first is taken.
TEST_F(DataSetsReopened, EachDataLineFindsTheRowOfItsCode) {
    const struct {
        const char* book;
        std::vector<std::string> names, data;
        std::vector<std::string> dataCells;  // column 4 of each norm's row
        int unplaced;
    } books[] = {
        {"a longer code before its first seven bytes",
         {"10010011,长代号,1,m3", "1001001,七位代号,1,m3"},
         {"1001001,1,2,-1"},
         {"", "1,2,-1"},
         0},
        {"a shorter code, alone and with its comma",
         {"100100,六位,1,m3", "1001001,七位,1,m3"},
         {"100100", "1001001,3,4,-1", "100100,5,-1"},
         {"", "3,4,-1"},
         1},
        {"codes apart in their last byte, one of two rows",
         {"1001001,甲,1,m3", "1001002,乙,1,m3", "1001002,丙,1,m3", "1001003,丁,1,m3"},
         {"1001002,1,-1", "1001003,2,-1", "1001002,3,-1"},
         {"", "1,-1", "", "2,-1"},
         1},
    };
    Start();
    for (const auto& book : books) {
        Write("sjwjb/dhsjz/debhmc.dpp", book.names);
        Write("sjwjb/dhsjz/desjwj.dpp", book.data);
        for (const char* open : {"opened", "opened again"}) {
            SCOPED_TRACE(std::string(book.book) + ", " + open);
            if (book.unplaced > 0)
                ui.ExpectExactMessage("数据文件中有" + std::to_string(book.unplaced) +
                                      "行数据没有对应的定额名称，保存时原样保留在数据文件的最后。");
            Click(Main().cddkysmc);
            ASSERT_EQ(Grid().Rows(), static_cast<int>(book.names.size()) + 2);
            for (std::size_t k = 0; k < book.dataCells.size(); ++k)
                EXPECT_EQ(Grid().Text(static_cast<int>(k) + 1, 4), book.dataCells[k]) << "row " << k + 1;
            EXPECT_EQ(Grid().Text(static_cast<int>(book.names.size()) + 1, 4), "");
        }
    }
}

}  // namespace data_set_reopen_test
