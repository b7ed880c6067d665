// The bill of quantities 附01 in the workbook on grids shaped as its builder leaves them (eight
// columns, the chapter marker in column 6): one worksheet a chapter with its form and total line,
// the worksheet names, and the whole bill in one worksheet with the totals block.
#include <gtest/gtest.h>

#include "base/text.h"
#include "core/mod_pub_var.h"
#include "export_fixture.h"

namespace xtest {
namespace {

// A row of the bill: a chapter row (number, name, amount) or an item row.
struct BillRow {
    std::string number, name, amount;
    // Tells BillGrid which shape of row to write; an item row leaves it false.
    bool chapter = false;
};

BillRow Chapter(std::string number, std::string name, std::string amount) {
    return {std::move(number), std::move(name), std::move(amount), true};
}
// The number is put together as text, so it grows with n: item 1 is 101-1, item 10 is 1010-1 and
// item 40 is 1040-1.
BillRow Item(int n) { return {"10" + std::to_string(n) + "-1", "细目" + std::to_string(n), "100.00", false}; }
// Counting starts at 1 on every call, so two chapters filled this way hold the same item numbers.
void Items(std::vector<BillRow>& rows, int count) {
    for (int i = 1; i <= count; ++i) rows.push_back(Item(i));
}

// The bill is described as chapter and item rows and turned into the eight grid columns by
// BillGrid. The font name and the contract section are padded with spaces that must not show up in
// the worksheets.
class Bill : public ExportFixture {
protected:
    Bill() {
        window.setup.titleFont = " 黑体 ";
        window.setup.titleBold = true;
        state.properties.ContractSection = " A3合同段 ";
    }
    void BillGrid(const std::vector<BillRow>& body) {
        static const char* head[] = {"细目号", "细目名称", "单位", "数量", "单价", "合价", "页号", "判断"};
        int chapter = 0;
        std::vector<std::array<std::string, 8>> cells;
        cells.push_back({head[0], head[1], head[2], head[3], head[4], head[5], head[6], head[7]});
        for (const BillRow& row : body) {
            if (row.chapter) {
                // A chapter row carries a marker in column 6, 1000 for the first, 2000 for the
                // second and so on, and an item row leaves that column empty. Column 7 is the
                // reverse: "1" on items, empty on chapters.
                chapter += 1000;
                cells.push_back({row.number, row.name, "", "", "", row.amount, std::to_string(chapter), ""});
            } else {
                cells.push_back({row.number, row.name, "总额", "1", "100.00", row.amount, "", "1"});
            }
        }
        Grid(21, static_cast<int>(cells.size()), 8, [&](int r, int c) { return cells[r][c]; });
    }
    // Gives the worksheet names in book order, parted by "|", so one comparison checks their
    // number, order and text. Build80 has to run first, as the names are read from its book.
    std::string Names() const {
        std::string names;
        for (int i = 0; i < book->SheetCount(); ++i) names += (i ? "|" : "") + book->Sheet(i).Name();
        return names;
    }
};

// The three chapters cover the three lengths that matter: 10 items leave the form partly empty, 40
// run past its fixed end, and the last has no items. The chapter row itself is not copied to the
// body; its number and name go into row 3 and its amount into the total line.
TEST_F(Bill, OneWorksheetAChapterWithItsFormAndTotalLine) {
    std::vector<BillRow> body{Chapter("第100章", "总则", "12345.00")};
    Items(body, 10);
    body.push_back(Chapter("第200章", "路基", "8,000.50"));
    Items(body, 40);
    body.push_back(Chapter("第300章", "路面", "500.00"));
    BillGrid(body);
    Build80();
    ASSERT_EQ(Names(), "第100章1|第200章2|第300章3");

    const ui::Worksheet& s1 = book->Sheet(0);
    EXPECT_EQ(Value(s1, "A1"), "工 程 量 清 单");
    EXPECT_EQ(Value(s1, "A3"), "清单  第100章    总则");
    EXPECT_EQ(Value(s1, "A4"), "细目号");
    EXPECT_EQ(Value(s1, "F4"), "合价");
    EXPECT_FALSE(s1.HasCell(4, 7));  // the marker and check columns stay out
    EXPECT_EQ(Value(s1, "A5"), "101-1");
    EXPECT_EQ(Value(s1, "F5"), "#100|0.00");
    EXPECT_EQ(Value(s1, "A14"), "1010-1");
    EXPECT_EQ(Value(s1, "A15"), "");
    // A short chapter keeps its total line on row 33: the 10 items take rows 5 to 14 and the rest
    // of the form stays blank. The amount is the text of the chapter row, not a sum of the items,
    // which would be 1000.
    EXPECT_EQ(Value(s1, "A33"), "清单  第100章合计  人民币12345.00元");
    EXPECT_EQ(Merges(s1), "A1:F1 A33:F33 A3:F3");
    EXPECT_TRUE(Thin(s1, "A3"));
    EXPECT_TRUE(Thin(s1, "F33"));
    EXPECT_FALSE(s1.HasCell(34, 1));
    for (int row = 2; row <= 33; ++row) EXPECT_EQ(s1.RowHeight(row), 22) << row;
    EXPECT_FALSE(s1.RowHeight(34).has_value());
    EXPECT_FALSE(s1.RowHeight(1).has_value());
    EXPECT_EQ(Style(s1, "A1").fontName, "黑体");
    EXPECT_EQ(Style(s1, "A1").fontSize, 18);
    EXPECT_TRUE(Style(s1, "A1").bold);
    EXPECT_TRUE(Style(s1, "C3").bold);
    EXPECT_FALSE(Style(s1, "B5").bold);
    EXPECT_EQ(Style(s1, "B20").fontSize, 10);
    EXPECT_TRUE(Centred(s1, "A33"));
    EXPECT_TRUE(Centred(s1, "B5"));
    EXPECT_EQ(Style(s1, "D5").horizontal, ui::HAlign::General);
    EXPECT_EQ(Style(s1, "D5").vertical, ui::VAlign::Centre);
    EXPECT_EQ(Style(s1, "A33").fill, 0xFFFFFFu);
    // These widths belong to the form of a chapter that another one follows. The last worksheet
    // has 6 and 11 instead, and also differs in centring on the page, wrapping in the head and
    // alignment of column B.
    EXPECT_EQ(s1.ColumnWidth(5), 7.5);
    EXPECT_EQ(s1.ColumnWidth(6), 9.5);
    EXPECT_EQ(s1.PageSetup().orientation, ui::Orientation::Portrait);
    EXPECT_EQ(s1.PageSetup().printTitleRows, std::make_pair(1, 4));
    EXPECT_EQ(s1.PageSetup().topMargin, 60);
    EXPECT_FALSE(s1.PageSetup().centerHorizontally);
    EXPECT_FALSE(Style(s1, "A4").wrap);
    EXPECT_TRUE(s1.PageSetup().leftFooter.empty());

    const ui::Worksheet& s2 = book->Sheet(1);
    // Forty items fill rows 5 to 44, so the total line moves down: one blank bordered row on 45,
    // then the total on 46, with its thousands comma kept.
    EXPECT_EQ(Value(s2, "A44"), "1040-1");
    EXPECT_EQ(Value(s2, "A45"), "");
    EXPECT_TRUE(Thin(s2, "A45"));
    EXPECT_EQ(Value(s2, "A46"), "清单  第200章合计  人民币8,000.50元");
    EXPECT_TRUE(Thin(s2, "F46"));
    EXPECT_FALSE(s2.HasCell(47, 1));

    // The last chapter heading ends the grid: the second form, no items.
    const ui::Worksheet& s3 = book->Sheet(2);
    EXPECT_EQ(Value(s3, "A4"), "细目号");
    EXPECT_EQ(Value(s3, "A5"), "");
    EXPECT_EQ(Value(s3, "A33"), "清单  第300章合计  人民币500.00元");
    EXPECT_EQ(s3.ColumnWidth(5), 6);
    EXPECT_EQ(s3.ColumnWidth(6), 11);
    EXPECT_EQ(s3.ColumnStyle(2).horizontal, ui::HAlign::General);
    EXPECT_EQ(s3.ColumnStyle(2).vertical, ui::VAlign::Centre);
    EXPECT_EQ(s1.ColumnStyle(2).horizontal, ui::HAlign::Centre);
    EXPECT_TRUE(s3.PageSetup().centerHorizontally);
    EXPECT_TRUE(Style(s3, "A4").wrap);
}

TEST_F(Bill, ChapterBoundariesNamesAndAmounts) {
    // One character, 38 in the middle and one at the end make 40, well over the 31 that a
    // worksheet name may have.
    const std::string long40 = "第" + [] {
        std::string s;
        for (int i = 0; i < 38; ++i) s += "一";
        return s;
    }() + "章";
    const std::string cut31 = base::text::Left(long40, 31);
    struct Case {
        const char* name;
        std::vector<BillRow> body;
        std::string names;
        std::vector<std::pair<int, std::string>> totals;  // worksheet index, text of its row 33
    };
    // A name is the chapter number without forbidden characters, followed by the worksheet's
    // number. That keeps equal chapters apart, but a cut to 31 characters loses it, so the second
    // long name is cut to 28 and ends in "(2)", 31 again. An apostrophe is dropped at the start
    // and stays before the added digit, where it no longer ends the name. Items before any chapter
    // get Sheet1 and the head caption 细目号 in their total line.
    const Case cases[] = {
        {"items before the first chapter",
         {Item(1), Item(2), Chapter("第100章", "总则", "300"), Item(3)},
         "Sheet1|第100章2",
         {{0, "清单  细目号合计  人民币0元"}, {1, "清单  第100章合计  人民币300元"}}},
        {"characters a name may not hold", {Chapter("第1/2章", "总则", "1"), Item(1)}, "第12章1", {{0, "清单  第1/2章合计  人民币1元"}}},
        {"apostrophes and brackets", {Chapter("'[第3章]'", "总则", "1"), Item(1)}, "第3章'1", {}},
        {"a chapter of 40 characters, twice",
         {Chapter(long40, "总则", "1"), Item(1), Chapter(long40, "总则", "2"), Item(2)},
         cut31 + "|" + base::text::Left(long40, 28) + "(2)",
         {}},
        {"equal chapter numbers", {Chapter("第100章", "a", "1"), Item(1), Chapter("第100章", "b", "2"), Item(2)},
         "第100章1|第100章2", {{1, "清单  第100章合计  人民币2元"}}},
        {"an amount of 0 and an empty one",
         {Chapter("第100章", "总则", "0.00"), Item(1), Chapter("第200章", "路基", ""), Item(2)},
         "第100章1|第200章2",
         {{0, "清单  第100章合计  人民币0元"}, {1, "清单  第200章合计  人民币0元"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BillGrid(c.body);
        Build80();
        EXPECT_EQ(Names(), c.names);
        // The bodies hold few items, so each total line is on row 33; a case with an empty list
        // checks the names only.
        for (const auto& [sheet, text] : c.totals) EXPECT_EQ(Value(book->Sheet(sheet), "A33"), text);
    }
}

TEST_F(Bill, ShortBillsAndTheFreeTable) {
    // One item and no chapter: the item on row 5, no form.
    BillGrid({Item(1)});
    // Without a chapter and outside a free table no form is drawn: the item is copied, but there
    // is no title, no join and no border.
    const ui::Worksheet& one = Build80();
    EXPECT_EQ(Value(one, "A5"), "101-1");
    EXPECT_EQ(Value(one, "A1"), "");
    EXPECT_TRUE(one.Merges().empty());
    EXPECT_FALSE(Thin(one, "A5"));
    EXPECT_EQ(book->SheetCount(), 1);
    EXPECT_TRUE(one.PageSetup().centerHorizontally);

    // A free table: its worksheet "清单" with the free-table line.
    state.identity.ProjectKind = 3;
    // The two identity settings make the same kind of chapterless grid a free table, which does
    // get the form. They come after the first build because they stay set for the rest of the
    // test.
    state.identity.SheetStyle = 88;
    BillGrid({Item(1), Item(2), Item(3)});
    const ui::Worksheet& free = Build80();
    EXPECT_EQ(free.Name(), "清单");
    EXPECT_EQ(Value(free, "A1"), "工 程 量 清 单");
    EXPECT_EQ(Value(free, "A3"), "清单  自  由  表");
    EXPECT_EQ(Value(free, "A7"), "103-1");
    EXPECT_EQ(Value(free, "A33"), "清单  细目号合计  人民币0元");
    EXPECT_EQ(book->SheetCount(), 1);
}

TEST_F(Bill, OnePageWithTheTotalsBlock) {
    window.onePage = true;
    window.boqTotal = "95";
    struct Case {
        int items;
        int block;  // the first row of the totals block
    };
    // The block closes on row 33 for a short bill and follows the grid directly for a long one.
    // With 18 items the 20 grid rows end on row 23 and the block takes 31 to 33; with 98 items the
    // 100 grid rows end on row 103 and it takes 104 to 106.
    for (const Case& c : {Case{18, 31}, Case{98, 104}}) {
        SCOPED_TRACE(c.items);
        std::vector<BillRow> body{Chapter("第100章", "总则", "95.00")};
        Items(body, c.items);
        BillGrid(body);  // c.items + 2 grid rows
        const ui::Worksheet& ws = Build80();
        EXPECT_EQ(book->SheetCount(), 1);
        EXPECT_EQ(ws.Name(), "Sheet1");
        const std::string b = std::to_string(c.block);
        const std::string n = std::to_string(c.block + 1);
        const std::string last = std::to_string(c.block + 2);
        EXPECT_EQ(Value(ws, ("B" + b).c_str()), "第100章至700章清单合计");
        EXPECT_EQ(Value(ws, ("C" + b).c_str()), "元");
        EXPECT_EQ(Value(ws, ("F" + b).c_str()), "#95|");
        EXPECT_EQ(Value(ws, ("B" + n).c_str()), "按上项____金额的10%作为不可预见因素的暂定金额");
        // Ten percent of 95 is 9.5, which goes up to 10, and the closing sum of 104.5 goes up to
        // 105. The base is the window's boqTotal, not the sum of the item amounts.
        EXPECT_EQ(Value(ws, ("F" + n).c_str()), "#10|");
        EXPECT_EQ(Value(ws, ("B" + last).c_str()), "审核造价合计");
        EXPECT_EQ(Value(ws, ("F" + last).c_str()), "#105|");
        EXPECT_TRUE(Style(ws, ("A" + last).c_str()).bold);
        EXPECT_FALSE(Style(ws, ("A" + n).c_str()).bold);
        EXPECT_TRUE(Thin(ws, ("F" + last).c_str()));
        EXPECT_EQ(ws.RowHeight(c.block + 2), 22);
        EXPECT_FALSE(ws.RowHeight(c.block + 3).has_value());
        EXPECT_EQ(Value(ws, "A1"), "工  程  量  清  单");
        EXPECT_EQ(Value(ws, "A3"), "合同段编号:A3合同段");
        EXPECT_EQ(Value(ws, "F3"), "人民币元");
        EXPECT_FALSE(Thin(ws, "A3"));
        EXPECT_EQ(Style(ws, "A3").horizontal, ui::HAlign::Left);
        EXPECT_EQ(Value(ws, "A4"), "细目号");
        EXPECT_TRUE(Style(ws, "B4").bold);
        // On one page the chapter row stays in the body as a bold italic line, whereas the
        // worksheets by chapter lift it into row 3.
        EXPECT_EQ(Value(ws, "A5"), "第100章");
        EXPECT_TRUE(Style(ws, "F5").bold);
        EXPECT_TRUE(Style(ws, "F5").italic);
        EXPECT_FALSE(Style(ws, "F6").bold);
        EXPECT_EQ(Merges(ws), "A1:F1 A3:B3");
        EXPECT_EQ(ws.ColumnWidth(5), 6);
        EXPECT_EQ(ws.ColumnWidth(6), 11);
        EXPECT_TRUE(ws.PageSetup().centerHorizontally);
        EXPECT_TRUE(Style(ws, "A4").wrap);
    }
    // Halves go up: 10 % of 105 is 10.5, 110 % 115.5.
    window.boqTotal = "105";
    BillGrid({Item(1)});
    const ui::Worksheet& ws = Build80();
    // A single item is a short bill, so the block starts on row 31 again and these are its second
    // and third rows.
    EXPECT_EQ(Value(ws, "F32"), "#11|");
    EXPECT_EQ(Value(ws, "F33"), "#116|");
}

}  // namespace
}  // namespace xtest
