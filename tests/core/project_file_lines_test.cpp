// The project file's line vocabulary: how a line is cut and mended, how the writer keeps texts
// from splitting their lines, and that the field tables cover their lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/mod_pub_var.h"
#include "core/project_file.h"
#include "core/project_file_format.h"
#include "core/split_buffers.h"

namespace {

using namespace core::project_file;

// Fields are listed from field 1, so entry i is compared with Raw(i + 1). The closing "" of an
// entry checks that the field after the last one reads as empty.
struct SplitCase {
    std::string line;
    std::vector<std::string> fields;  // fields 1.. as the readers see them (Raw)
};

TEST(ProjectFileLines, SplitMendsTheFinalBar) {
    const std::vector<SplitCase> cases = {
        {"a|b|c", {"a", "b", "c", ""}},
        {"a|b|", {"a", "b", ""}},             // the final bar belongs to no field
        {"a|b||", {"a", "b", "|", ""}},       // a bare bar stays; readers take it as empty
        {"主要材料|", {"主要材料", ""}},        // the only bar is the last character
        {"a/b|", {"a/b", ""}},                // ... even though the splitter would cut at "/"
        {"|", {"", ""}},
        {"运输费用", {"运输费用", ""}},
        {"x/y/z", {"x", "y", "z", ""}},       // the oldest files: no bar, cut at "/"
        {"新疆|", {"新疆", ""}},
    };
    // One buffer serves every case, so a piece left by a longer line would show up in a shorter
    // one: after "a|b|c", the third field of "a|b|" has to be "" and not the earlier "c".
    core::SplitBuffers split;
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.line);
        SplitProjectLine(split, c.line);
        const LineFields fields(split);
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(fields.Raw(static_cast<int>(i) + 1), c.fields[i]) << "field " << i + 1;
        }
    }
}

TEST(ProjectFileLines, ABareBarReadsAsAnEmptyField) {
    core::SplitBuffers split;
    SplitProjectLine(split, "建管费|  a |||");
    // The line has four bars. The first ends field 1, the second ends "  a ", the third ends the
    // empty field 3, and the last stays behind as the raw text of field 4. Field turns that lone
    // bar into "" and Value turns it into 0, while Raw still shows it.
    const LineFields fields(split);
    EXPECT_EQ(fields.Raw(4), "|");
    EXPECT_EQ(fields.Field(4), "");
    EXPECT_EQ(fields.Trimmed(2), "a");
    EXPECT_EQ(fields.Tag(), "建管费");
    EXPECT_EQ(fields.Value(4), 0);
}

TEST(ProjectFileLines, ALineOfThirtyOneFieldsKeepsThirty) {
    std::string line;
    // Builds "1|2|...|31|", one field more than is kept. Field 30 has to come out as a plain "30",
    // without the rest of the line ("|31|") attached to it.
    for (int i = 1; i <= 31; ++i) line += std::to_string(i) + "|";
    core::SplitBuffers split;
    SplitProjectLine(split, line);
    const LineFields fields(split);
    EXPECT_EQ(fields.Raw(30), "30");
    EXPECT_EQ(fields.Raw(29), "29");
}

TEST(ProjectFileLines, TextsNeverSplitOrEndTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"}, {"a|b", "a b"}, {"x\r\ny", "x  y"}, {"|", " "}, {"路基，土方", "路基，土方"}};
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        // Each bar, carriage return and line feed becomes one space, which is why "\r\n" gives
        // two. The full-width comma stays, because it separates nothing in a bar-cut line.
        EXPECT_EQ(FieldText(text), want);
    }
    // An item of a list has stricter rules than a field: the ASCII comma and the full-width comma
    // both become "、", and the bar becomes a space as before.
    EXPECT_EQ(ListItemText("甲,乙，丙|丁"), "甲、乙、丙 丁");
}

TEST(ProjectFileLines, MarkersAreTheFifteenStatesInWriterOrder) {
    const auto markers = SectionMarkers();
    ASSERT_EQ(markers.size(), 15u);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(std::string(markers[i].text));
        // The states count from 1 in table order, so moving a marker in the table without
        // renumbering its state fails here.
        EXPECT_EQ(static_cast<int>(markers[i].state), static_cast<int>(i) + 1);
        // FindMarker returns a pointer into the table itself, so addresses are compared. Two
        // markers with the same text would fail too, since one lookup cannot return both entries.
        EXPECT_EQ(FindMarker(markers[i].text), &markers[i]);
    }
    EXPECT_EQ(FindMarker("补充工料"), nullptr);
    EXPECT_EQ(FindMarker(" 属性文件"), nullptr);  // callers trim first
}

TEST(ProjectFileLines, MarksChooseTheLayout) {
    EXPECT_EQ(LayoutOfMark("新版本1.5"), RowLayout::Current);
    EXPECT_EQ(LayoutOfMark("新版本2"), RowLayout::Version2);
    EXPECT_EQ(LayoutOfMark("新版本1"), RowLayout::Legacy);
    // A file without a mark gets the same layout as the mark "新版本1".
    EXPECT_EQ(LayoutOfMark(""), RowLayout::Legacy);
    for (const char* mark : {"新版本2.1", "新版本3", "新版本4", "新版本5"}) {
        SCOPED_TRACE(mark);
        EXPECT_TRUE(IsNewerFormatMark(mark));
    }
    EXPECT_FALSE(IsNewerFormatMark("新版本2"));
}

// Every field of a table-driven line is listed once, in order, with its accessor.
TEST(ProjectFileLines, FieldTablesCoverTheirLines) {
    // first and last are field numbers and both are included: 1 to 25 needs 25 entries, 3 to 10
    // needs 8.
    struct Table {
        const char* name;
        std::span<const StateField> fields;
        int first;
        int last;
    };
    for (const Table& table : {Table{"properties line", PropertiesLineFields(), 1, 25},
                               Table{"cell settings", CellSettingsFields(), 3, 10}}) {
        SCOPED_TRACE(table.name);
        ASSERT_EQ(static_cast<int>(table.fields.size()), table.last - table.first + 1);
        auto state = std::make_unique<core::ModPubVar>();
        std::set<const void*> targets;
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            const StateField& f = table.fields[i];
            EXPECT_EQ(f.field, table.first + static_cast<int>(i));
            // Only the accessor that matches the entry's kind is called. The addresses are cast to
            // void pointers so that texts, numbers and integers can share one set.
            const void* target = f.kind == FieldKind::Text     ? static_cast<const void*>(&f.text(*state))
                                 : f.kind == FieldKind::Number ? static_cast<const void*>(&f.number(*state))
                                                               : static_cast<const void*>(&f.integer(*state));
            // insert reports false when the address is already in the set. Two fields bound to one
            // variable would overwrite each other on reading, so a copied table entry with an
            // unchanged accessor is caught here.
            EXPECT_TRUE(targets.insert(target).second) << "field " << f.field << " shares its variable";
        }
    }
}

TEST(ProjectFileLines, VehicleFeeFileMustBeABareName) {
    // The extension is matched without regard to case and needs a name before it. A slash, a
    // backslash, a drive colon or two dots in a row make the name unacceptable, even where the
    // dots are no path step, as in "a..b.qfvt".
    const std::vector<std::pair<std::string, bool>> cases = {
        {"新疆标准.qfvt", true},  {"a.QFVT", true},         {"", false},          {".qfvt", false},
        {"a.txt", false},         {"../a.qfvt", false},     {"sub/a.qfvt", false}, {"c:a.qfvt", false},
        {"\\\\srv\\a.qfvt", false}, {"/etc/a.qfvt", false}, {"a..b.qfvt", false},
    };
    for (const auto& [name, accepted] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(IsAcceptedVehicleFeeFile(name), accepted);
    }
}

TEST(ProjectFileLines, StageMessages) {
    EXPECT_EQ(core::WriterStageMessage(0), "");
    // The second argument is the sheet row that goes into the text of stage 1. The other stages
    // are asked for without one, and stage 0 has no message.
    EXPECT_EQ(core::WriterStageMessage(1, 7), "在保存表格数据第7行时出错，请再试试。");
    EXPECT_EQ(core::WriterStageMessage(20), "在保存文件时出错，请再保存试试。");
    EXPECT_EQ(core::WriterStageMessage(8), "在保存单元格批注时出错，请删除批注后再试试。");
    EXPECT_EQ(core::WriterStageMessage(13), "在写入建设单位管理费时出错，请再试试。");
    EXPECT_EQ(core::WriterStageMessage(15), "在写入文件列表时出错，请再试试。");
}

}  // namespace
