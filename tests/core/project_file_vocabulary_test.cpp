// The project file's vocabulary as every program takes it: the full list of section markers with
// the states they set, that the writer writes each of them and the reader knows each line it
// writes as a marker, the words a foreign first field must not be, and the reserved rows the
// converter writes beside those of a new sheet.
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "core/project_file_format.h"
#include "core/project_format/reserved_row_table.h"
#include "core/project_format/section_markers.h"
#include "project_file_test_fixture.h"

namespace {

using namespace pftest;
namespace pf = project_format;

// The 15 markers in the order the writer writes them, states 1 to 15.
const std::vector<std::string_view> kExpectedMarkers = {
    "属性文件", "工料机单价", "费率文件", "自采材料", "运输费用", "原价计算", "单元格批注", "单元格设置",
    "总价调整数据tz", "补充数据", "主要材料", "主要机械", "增加数据1", "建管费", "报表设置",
};

class LinesSink final : public core::project_file::LineSink {
public:
    void WriteLine(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

class ProjectFileVocabulary : public ProjectFileTest {};

TEST_F(ProjectFileVocabulary, TheTableHoldsEveryMarkerWithItsState) {
    const auto markers = pf::SectionMarkers();
    ASSERT_EQ(markers.size(), kExpectedMarkers.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(kExpectedMarkers[i]);
        EXPECT_EQ(markers[i].text, kExpectedMarkers[i]);
        EXPECT_EQ(static_cast<int>(markers[i].state), static_cast<int>(i) + 1);
        const pf::SectionMarker* found = pf::FindMarker(kExpectedMarkers[i]);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->state, markers[i].state);
    }
    // The main program's own names are the same words.
    EXPECT_EQ(core::project_file::FindMarker("属性文件"), pf::FindMarker("属性文件"));
    EXPECT_EQ(pf::FindMarker(" 属性文件"), nullptr);
    EXPECT_EQ(pf::FindMarker("属性文件x"), nullptr);
    EXPECT_EQ(pf::FindMarker(""), nullptr);
}

TEST_F(ProjectFileVocabulary, TheWriterWritesEveryMarkerInTheTablesOrder) {
    State().ResetProjectValues();
    Sheet().SetRows(3);
    Sheet().SetText(1, core::RowName, "一行");
    LinesSink sink;
    core::project_file::WriteProjectLines(State(), Sheet(), "header", sink);
    std::vector<std::string_view> written;
    for (const std::string& line : sink.lines) {
        const std::string first = base::text::Trim(line.substr(0, line.find('|')));
        if (const pf::SectionMarker* marker = pf::FindMarker(first)) written.push_back(marker->text);
    }
    EXPECT_EQ(written, kExpectedMarkers);
}

TEST_F(ProjectFileVocabulary, AForeignFirstFieldMayBeNoHeaderNorMarker) {
    std::vector<std::string_view> words = {"设置密码", "[1000 文件头]"};
    words.insert(words.end(), kExpectedMarkers.begin(), kExpectedMarkers.end());
    for (std::string_view word : words) EXPECT_TRUE(pf::IsMarkerWord(word)) << word;
    for (std::string_view other : {"", "属性", "建管费P", "报表设置B", "新版本1.5", "\u3000属性文件"})
        EXPECT_FALSE(pf::IsMarkerWord(other)) << other;
}

TEST_F(ProjectFileVocabulary, TheConverterWritesRow32OfABudgetPerRoadKilometre) {
    for (std::int16_t kind : {1, 2, 3, 5, 6}) {
        for (const pf::ReservedRowEntry& row : pf::ReservedRowTable(kind)) {
            SCOPED_TRACE(std::to_string(kind) + ":" + std::to_string(row.rowId));
            const bool budget32 = (kind == 1 || kind == 2) && row.rowId == 32;
            EXPECT_EQ(pf::ConvertedUnit(row), budget32 ? std::string_view("公路公里") : row.unit);
            if (budget32) {
                EXPECT_EQ(row.unit, "元");
            }
        }
    }
    EXPECT_TRUE(pf::ReservedRowTable(4).empty());
}

}  // namespace
