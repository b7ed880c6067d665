// The checks a save puts every cell through, on the texts a norm book holds: line breaks wherever
// they stand, characters code page 936 has no form for (Hangul, ideographs beyond its set), and
// the plain codes of the code column.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "apps/qfedit/cell_checks.h"
#include "apps/qfedit/data_sets.h"

namespace cell_checks_test {

using qfedit::BudgetBookSet;

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(CellChecks, NormBookCellsByTheirText) {
    const std::string notStored = "数据中有数据文件不能保存的字符。";
    const std::string lineBreak = "数据中不能有换行。";
    const struct {
        int row;
        int col;
        std::string text;
        std::optional<std::string> refusal;
    } cases[] = {
        {2, qfedit::kBookNameCol, "挖掘机挖装普通土运距12km", std::nullopt},
        {2, qfedit::kBookNameCol, "钢筋（Ⅰ级）φ10～20", std::nullopt},
        {3, qfedit::kBookNameCol, "한국 공법", "第3行：" + notStored},
        {3, qfedit::kBookNameCol, "挖方" + Utf8(0x20000), "第3行：" + notStored},
        {4, qfedit::kBookDataCol, "1,1.5,3,0.1,375,1.25,999,1200,-1", std::nullopt},
        {4, qfedit::kBookDataCol, "1,1.5,3,0.1,375,1.25\n999,1200,-1", "第4行：" + lineBreak},
        {4, qfedit::kBookDataCol, "1,1.5,3,0.1\r", "第4行：" + lineBreak},
        {5, qfedit::kBookNameCol, "挖方\n运距", "第5行：" + lineBreak},
        // A line break is told of before a character the file cannot hold.
        {5, qfedit::kBookNameCol, "한\n", "第5行：" + lineBreak},
        {6, qfedit::kBookNameCol, "挖方，运距", "第6行：名称和单位中不能有逗号。"},
        {7, qfedit::kBookCodeCol, "1001001", std::nullopt},
        {7, qfedit::kBookCodeCol, " 1001001 ", std::nullopt},
        {7, qfedit::kBookCodeCol, "10a", "第7行：代号必须是数字。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qfedit::CellRefusal(BudgetBookSet, c.row, c.col, c.text), c.refusal);
    }
}

TEST(CellChecks, EveryUnifiedIdeographOfTheCodePageIsStored) {
    // Code page 936 holds every ideograph from U+4E00 to U+9FA5, and no Hangul syllable.
    std::string all;
    for (char32_t c = 0x4E00; c <= 0x9FA5; ++c) all += Utf8(c);
    EXPECT_EQ(qfedit::CellRefusal(BudgetBookSet, 1, qfedit::kBookNameCol, all), std::nullopt);
    EXPECT_EQ(qfedit::RecordFieldRefusal(all), std::nullopt);
    EXPECT_EQ(qfedit::RecordFieldRefusal(all + Utf8(0xD55C)), std::string("数据中有数据文件不能保存的字符。"));
    EXPECT_EQ(qfedit::RecordFieldRefusal(Utf8(0x9FA6) + "甲"), std::string("数据中有数据文件不能保存的字符。"));
}

// The cells the save copies into a line as the line's layout wants them: numbers where the line
// has a number, the machine's, mix's and norm's data in their layouts; empty cells and every other
// column pass.
TEST(CellChecks, CopiedCellsByTheirLinesLayout) {
    using namespace qfedit;
    const struct {
        int dataSet;
        int col;
        const char* head;
        std::string text;
        std::optional<std::string> refusal;
    } cases[] = {
        {MachineSet, 3, "数据", "985,150.2,3,1,267,12", std::nullopt},
        {MachineSet, 3, "数据", "xyz", "第9行：数据不符合“机械代号,不变费用,工料机代号,数量,……”的格式，不能保存。"},
        {MachineSet, 3, "数据", "985", "第9行：数据不符合“机械代号,不变费用,工料机代号,数量,……”的格式，不能保存。"},
        {SupplementaryMachineSet, 3, "数据", "980,1500,3,2,265,126.3", std::nullopt},
        {MachineSet, 2, "单位", "xyz", std::nullopt},
        {MixSet, 3, "配合比数据", "242,311,268,.27,285,1.07,-1", std::nullopt},
        {MixSet, 3, "配合比数据", "abc", "第9行：配合比数据不符合“材料代号,数量,……,-1”的格式，不能保存。"},
        {MixSet, 3, "配合比数据", "242,311,268,-1", "第9行：配合比数据不符合“材料代号,数量,……,-1”的格式，不能保存。"},
        {ResourceSet, 3, "基价", "2217.27", std::nullopt},
        {ResourceSet, 3, "基价", " .56 ", std::nullopt},
        {ResourceSet, 3, "基价", "", std::nullopt},
        {SupplementaryResourceSet, 3, "基价", "abc", "第9行：基价必须是数字，不能保存。"},
        {SupplementaryResourceSet, 3, "基价", "12元", "第9行：基价必须是数字，不能保存。"},
        {ProvincialResourceSet, 3, "基价", "8.5.1", "第9行：基价必须是数字，不能保存。"},
        {ProvincialResourceSet, kProvincialMachineCol, "机械数据", "61.6,3,.5,267,3.6", std::nullopt},
        {ProvincialResourceSet, kProvincialMachineCol, "机械数据", "台班", "第9行：机械数据不符合“不变费用,工料机代号,数量,……”的格式，不能保存。"},
        {BudgetBookSet, kBookQuantityCol, "定额单位", "1000", std::nullopt},
        {BudgetBookSet, kBookQuantityCol, "定额单位", "千", "第9行：定额单位必须是数字，不能保存。"},
        {BudgetBookSet, kBookDataCol, "定额数据", "1,181.1,999,8910,-1", std::nullopt},
        {EstimateBookSet, kBookDataCol, "定额数据", "1,(12),999,8910,-1", std::nullopt},
        {ProvincialBookSet, kBookDataCol, "定额数据", "1,181.1,999,8910", "第9行：定额数据不符合“工料机代号,数量,……,-1”的格式，不能保存。"},
        {SupplementaryBookSet, kBookNameCol, "定额名称", "xyz", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dataSet) + " " + c.text);
        EXPECT_EQ(CopiedCellRefusal(c.dataSet, 9, c.col, c.head, c.text), c.refusal);
    }
}

}  // namespace cell_checks_test
