// Sheet rows in the three layouts: the current one ("新版本1.5"), "新版本2" and the legacy layout of
// files without a header, with the cells, colours and alignments each gives a row.
#include <map>
#include <string>
#include <vector>

#include "project_file_test_fixture.h"

namespace {

using namespace pftest;
using core::ReadOutcome;

// A line of count fields, field n (1-based) from the map, the others empty.
std::string Fields(const std::map<int, std::string>& fields, int count) {
    std::string line;
    for (int n = 1; n <= count; ++n) {
        if (n > 1) line += '|';
        if (auto it = fields.find(n); it != fields.end()) line += it->second;
    }
    return line;
}

class ProjectFileRows : public ProjectFileTest {
protected:
    ProjectFileRows() {
        State().display.Level1Color = 0x0000C0;
        State().display.Level2Color = 0x008000;
        State().display.Level3Color = 0x004080;
        State().display.Level4Color = 0x808000;
        State().display.Level1Align = 4;
        State().display.Level2Align = 7;
        State().display.Level3Align = 1;
        State().display.Level4Align = 7;
    }
    ui::Colour Fore(int row, int col) { return Sheet().CellForeColor(row, col); }
    const std::string& Cell(int row, int col) { return Sheet().Text(row, col); }
};

struct CellCase {
    int row;
    int col;
    std::string text;
};

void ExpectCells(const ui::Grid& sheet, const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        EXPECT_EQ(sheet.Text(c.row, c.col), c.text) << "cell " << c.row << "," << c.col;
    }
}

TEST_F(ProjectFileRows, CurrentLayout) {
    const std::vector<std::string> lines = {
        Header(),
        RowLine({{0, " 一 "}, {3, "  路基工程"}, {9, "1"}}),
        RowLine({{1, "1"}, {3, "土方"}, {9, "51"}}, "  说明  "),
        RowLine({{3, "  挖土方 "}, {4, "1010001"}, {5, " m3"}, {9, "52"}}, "备份"),
        RowLine({{3, "小计"}, {9, "53"}}, ""),
        // Fields 27 to 30 are ignored.
        RowLine({{3, "多余"}, {9, "54"}}, "x|27|28|29|30|31"),
        // A line ending "||": the bare bar of the last field never reaches a cell.
        Fields({{4, "第三级"}, {3, "1"}}, 25) + "||",
    };
    ASSERT_EQ(ReadLines(lines), ReadOutcome::Completed);
    EXPECT_EQ(Sheet().Rows(), 7);
    ExpectCells(Sheet(), {{1, 0, "一"}, {1, 3, "路基工程"}, {2, 25, "说明"}, {3, 3, "  挖土方"}, {3, 5, "m3"},
                          {3, 25, ""}, {4, 25, ""}, {5, 25, "x"}, {6, 2, "1"}, {6, 3, "第三级"}, {6, 24, ""}, {6, 25, ""}});
    struct Looks {
        int row;
        ui::Colour fore;
        ui::Alignment nameAlign;
    };
    for (const Looks& l : {Looks{1, 0x0000C0, ui::AlignCenterCenter}, Looks{2, 0x008000, ui::AlignRightCenter},
                           Looks{3, 0x808000, ui::AlignRightCenter}, Looks{4, 0, ui::AlignLeftCenter},
                           Looks{6, 0x004080, ui::AlignLeftCenter}}) {
        SCOPED_TRACE("row " + std::to_string(l.row));
        for (int c : {0, 3, 25}) EXPECT_EQ(Fore(l.row, c), l.fore) << "col " << c;
        EXPECT_EQ(Sheet().CellAlignment(l.row, core::RowName), l.nameAlign);
        EXPECT_EQ(Sheet().RowHeight(l.row), 300);
    }
}

TEST_F(ProjectFileRows, LegacyLayoutWithoutHeader) {
    State().otherCosts.FeeChainMode = 5;
    const std::vector<std::string> lines = {
        // 1: a level-1 heading
        Fields({{1, "一"}, {4, "路基工程"}, {16, "1200"}}, 22),
        // 2: norm, unit with size, adjustment 2: records from field 19
        Fields({{4, "挖土方"}, {5, "1010001"}, {6, "10m3"}, {7, "2.5"}, {11, "2"}, {16, ""}, {17, "-3.5"}, {19, "抽换"}, {20, "数据"}},
               22),
        // 3: the same without size: field 19 is the size, the records follow it
        Fields({{4, "挖土方"}, {5, "1010001"}, {6, "m3"}, {11, "2"}, {19, "1000"}, {20, "抽换"}, {21, "数据"}}, 22),
        // 4: both records
        Fields({{5, "1010002"}, {6, "100m2"}, {11, "4"}, {19, "抽"}, {20, "组"}, {21, "据"}}, 22),
        // 5: combined only
        Fields({{5, "1010003"}, {6, "m"}, {11, "1"}, {19, "5"}, {20, "组"}, {21, "据"}}, 22),
        // 6: a fee row by rule: the later record wins
        Fields({{4, "其他费"}, {11, "8"}, {19, " 12 "}, {20, " 34 "}}, 22),
        // 7: a unit-price row
        Fields({{4, "单价项"}, {11, "DJ"}}, 22),
        // 8: an insurance item; a level-2 number 0 does not colour
        Fields({{2, "0"}, {4, "保险费"}, {11, "8001"}}, 22),
        // 9: field 16 exactly "|": column 15 stays empty
        Fields({{4, "截断"}, {3, "1"}}, 15) + "||",
        // 10: the oldest form, cut at "/"
        "二/1//桥梁",
    };
    ASSERT_EQ(ReadLines(lines), ReadOutcome::Completed);
    EXPECT_EQ(Sheet().Rows(), 11);
    EXPECT_EQ(State().otherCosts.FeeChainMode, 0);  // no header: the reset value
    ExpectCells(Sheet(), {
                             {1, 0, "一"}, {1, 3, "路基工程"}, {1, 15, " 1200"}, {1, 16, " 0"},
                             {2, 3, "  挖土方"}, {2, 5, "m3"}, {2, 18, "10"}, {2, 6, "2.5"}, {2, 10, "2"},
                             {2, 15, " 0"}, {2, 16, "-3.5"}, {2, 21, "抽换"}, {2, 23, "数据"}, {2, 19, "已抽换"},
                             {3, 5, "m3"}, {3, 18, " 1000"}, {3, 21, "抽换"}, {3, 23, "数据"},
                             {4, 5, "m2"}, {4, 18, "100"}, {4, 21, "抽"}, {4, 22, "组"}, {4, 23, "据"}, {4, 19, "已抽+组"},
                             {5, 22, "组"}, {5, 23, "据"}, {5, 21, ""}, {5, 19, "已组合"}, {5, 18, " 5"},
                             {6, 23, "34"}, {6, 19, "已设置"},
                             {7, 19, "数×单"},
                             {8, 19, "已设置"},
                             {9, 2, "1"}, {9, 15, ""},
                             {10, 0, "二"}, {10, 1, "1"}, {10, 3, "桥梁"},
                         });
    EXPECT_EQ(Fore(1, 25), 0x0000C0u);
    EXPECT_EQ(Sheet().CellAlignment(1, core::RowName), ui::AlignCenterCenter);
    EXPECT_EQ(Fore(2, 3), 0x808000u);
    EXPECT_EQ(Fore(2, 25), 0x808000u);
    EXPECT_NE(Fore(2, 2), 0x808000u);  // the norm colour starts at the name
    EXPECT_EQ(Sheet().CellAlignment(2, core::RowName), ui::AlignRightCenter);
    EXPECT_EQ(Fore(8, 0), Fore(7, 0));  // neither coloured
    EXPECT_EQ(Fore(9, 0), 0x004080u);
    EXPECT_EQ(Fore(10, 0), 0x008000u);
    // No header, no identifiers: every row is numbered from 61.
    EXPECT_EQ(Cell(1, core::RowId), "61");
    EXPECT_EQ(Cell(10, core::RowId), "70");
}

TEST_F(ProjectFileRows, Version2Layout) {
    const std::vector<std::string> lines = {
        Header("新版本2"),
        Fields({{1, "一"}, {4, "路基"}, {10, "1"}, {21, "公式"}, {22, "不读"}, {23, "抽"}, {24, "组"}, {25, "据"}, {26, "价"}}, 26),
        Fields({{4, "  挖土方 "}, {5, "1010001"}, {6, "m3"}, {10, "0"}}, 26),
        Fields({{4, "单价"}, {5, "12"}, {11, "767"}}, 26),
        Fields({{4, "其他费"}, {11, "8"}, {19, "7"}, {23, " 记录 "}}, 26),
        Fields({{4, "截断"}, {11, "2"}}, 23) + "||",
    };
    ASSERT_EQ(ReadLines(lines), ReadOutcome::Completed);
    ExpectCells(Sheet(), {
                             {1, 0, "一"}, {1, 3, "路基"}, {1, 9, "1"}, {1, 20, "公式"}, {1, 21, "抽"}, {1, 22, "组"},
                             {1, 23, "据"}, {1, 24, "价"}, {1, 25, ""},
                             {2, 3, "  挖土方"}, {2, 9, "100"},
                             {3, 10, "DJ"}, {3, 9, "101"},
                             {4, 21, ""}, {4, 23, "记录"}, {4, 19, ""}, {4, 9, "102"},  // field 20 overwrites the note
                             {5, 3, "截断"}, {5, 23, ""},
                         });
    EXPECT_EQ(Fore(1, 25), 0x0000C0u);
    EXPECT_EQ(Fore(2, 0), 0x808000u);  // the current layout's norm looks: the whole row
    EXPECT_EQ(Sheet().CellAlignment(2, core::RowName), ui::AlignRightCenter);
}

}  // namespace
