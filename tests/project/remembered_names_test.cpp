// The remembered names file: what the dialog offers from a file and what the file holds, byte for
// byte, after an OK with the three names confirmed.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project_fixture.h"

namespace {

using projecttest::ProjectApp;

// Ends each line, the last one included, with CR LF, so {"a", "b"} gives "a\r\nb\r\n" and an empty
// list gives an empty text. The result is compared with the raw bytes of the names file, so a lost
// final line end or a bare LF makes a test fail.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Works the open dialog through its grid, where row 7 holds the compiler, row 8 the reviewer and
// row 10 the unit. A test calls Open() before either helper, since both go through `dialog`.
class RememberedNames : public ProjectApp {
protected:
    // The list the dialog gives a row of VSFlexGrid1 when it is selected.
    std::string ListOfRow(int row) {
        dialog->VSFlexGrid1.Select(row, 1);
        return dialog->VSFlexGrid1.ComboList();
    }
    // Writes all three cells, so an empty argument also clears a name the dialog had put there;
    // such a field then adds nothing to the file.
    void Confirm(const std::string& compiler, const std::string& reviewer, const std::string& unit) {
        dialog->VSFlexGrid1.SetText(7, 1, compiler);
        dialog->VSFlexGrid1.SetText(8, 1, reviewer);
        dialog->VSFlexGrid1.SetText(10, 1, unit);
        dialog->Command1_Click();
        EXPECT_FALSE(dialog->Loaded());
    }
};

// An OK puts the confirmed name at the head of its list and keeps the others in their old order,
// without a second copy of that name. Each case checks the lists offered first and the bytes of
// the file afterwards.
TEST_F(RememberedNames, FilesGiveTheListsAndTheRewrite) {
    std::vector<std::string> twenty = {"{工程属性}", "[编制人]"};
    std::vector<std::string> nineteenOffered;
    for (int n = 1; n <= 20; ++n) twenty.push_back("名" + std::to_string(n));
    twenty.insert(twenty.end(), {"[审核人]", "[编制单位]", "{999 结束}"});
    std::string offered19;
    // A bar stands before each name, the first one included: "|名1|名2" up to "|名19". An empty list
    // is therefore "" and not "|".
    for (int n = 1; n <= 19; ++n) offered19 += "|名" + std::to_string(n);
    std::vector<std::string> rewritten20 = {"{工程属性}", "[编制人]", "名5"};
    // Confirming 名5 gives 名5, 名1 to 名4, then 名6 to 名19: nineteen names again, with 名20 gone.
    for (int n = 1; n <= 19; ++n)
        if (n != 5) rewritten20.push_back("名" + std::to_string(n));
    rewritten20.insert(rewritten20.end(), {"[审核人]", "[编制单位]", "{999 结束}"});

    struct Case {
        const char* what;
        std::optional<std::vector<std::string>> file;  // nullopt: no file
        std::string compilers, reviewers, units;       // the lists offered
        std::string compiler, reviewer, unit;          // confirmed
        std::vector<std::string> after;
    };
    // The confirmed " 李工 " is trimmed and matches the 李工 already listed, so that list stays as it
    // was. In the blank line case only 甲 is offered, as the blank ends the offer, yet 乙 survives
    // the rewrite.
    const Case cases[] = {
        {"the shipped file", std::nullopt, "|王工", "|李工", "|某省交通规划设计院", "赵工", " 李工 ", "",
         {"{工程属性}", "[编制人]", "赵工", "王工", "[审核人]", "李工", "[编制单位]", "某省交通规划设计院", "{999 结束}"}},
        {"20 names: 19 offered, the 20th dropped", twenty, offered19, "", "", "名5", "", "", rewritten20},
        {"a blank line takes a slot and is dropped",
         std::vector<std::string>{"{工程属性}", "[编制人]", "甲", "", "乙", "[审核人]", "[编制单位]", "{999 结束}"}, "|甲", "",
         "", "", "", "", {"{工程属性}", "[编制人]", "甲", "乙", "[审核人]", "[编制单位]", "{999 结束}"}},
        {"letter case and inner blanks make other names",
         std::vector<std::string>{"{工程属性}", "[编制人]", "Wang", "王 工", "[审核人]", "[编制单位]", "{999 结束}"},
         "|Wang|王 工", "", "", "wang", "王工", "",
         {"{工程属性}", "[编制人]", "wang", "Wang", "王 工", "[审核人]", "王工", "[编制单位]", "{999 结束}"}},
        {"heads with blanks are recognised and written bare",
         std::vector<std::string>{"{工程属性}", "  [编制人] ", " 甲 ", "[审核人]  ", "乙", " [编制单位]", "丙", "{999 结束}"},
         "|甲", "|乙", "|丙", "", "", "丙",
         {"{工程属性}", "[编制人]", "甲", "[审核人]", "乙", "[编制单位]", "丙", "{999 结束}"}},
        {"lines outside the lists are copied, not read",
         std::vector<std::string>{"备注", "{工程属性}", "[编制人]", "甲", "[审核人]", "[编制单位]", "{999 结束}", "尾行"},
         "|甲", "", "", "乙", "", "",
         {"备注", "{工程属性}", "[编制人]", "乙", "甲", "[审核人]", "[编制单位]", "{999 结束}", "尾行"}},
        {"names after the list that follows the unit list are not read",
         std::vector<std::string>{"{工程属性}", "[编制单位]", "甲", "{999 结束}", "乙"}, "", "", "|甲", "", "", "",
         {"{工程属性}", "[编制单位]", "甲", "{999 结束}", "乙"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewProject(core::Budget);
        // Without a file in the case, the names the new project starts with stay in place, and the
        // first case expects exactly those.
        if (c.file) WriteNames(*c.file);
        Open();
        EXPECT_EQ(ListOfRow(7), c.compilers);
        EXPECT_EQ(ListOfRow(8), c.reviewers);
        EXPECT_EQ(ListOfRow(10), c.units);
        EXPECT_EQ(ListOfRow(9).size(), 0u);  // the date row has no list
        Confirm(c.compiler, c.reviewer, c.unit);
        EXPECT_EQ(NamesBytes(), Crlf(c.after));
    }
    // Holds for the whole loop, as no case clears the messages in between.
    EXPECT_TRUE(ui.Messages().empty());
}

// Opening the dialog creates the file with its heads and no names, and the first OK fills it. The
// second OK follows without any text being set, and 张三 still stands there once.
TEST_F(RememberedNames, MissingFileIsCreatedEmptyAndFilledByOk) {
    NewProject(core::Budget);
    // Has to come before Open(), which writes the skeleton checked next.
    std::filesystem::remove(NamesFile());
    Open();
    const std::string skeleton = Crlf({"{工程属性}", "[编制人]", "[审核人]", "[编制单位]", "{999 结束}"});
    EXPECT_EQ(NamesBytes(), skeleton);
    dialog->VSFlexGrid1.Select(7, 1);
    EXPECT_EQ(dialog->VSFlexGrid1.ComboList(), "");
    dialog->VSFlexGrid1.SetText(7, 1, "张三");
    dialog->Command1_Click();
    EXPECT_EQ(NamesBytes(), Crlf({"{工程属性}", "[编制人]", "张三", "[审核人]", "[编制单位]", "{999 结束}"}));
    // Offered at the next opening, typed again: no duplicate.
    Open();
    dialog->VSFlexGrid1.Select(7, 1);
    EXPECT_EQ(dialog->VSFlexGrid1.ComboList(), "|张三");
    dialog->Command1_Click();
    EXPECT_EQ(NamesBytes(), Crlf({"{工程属性}", "[编制人]", "张三", "[审核人]", "[编制单位]", "{999 结束}"}));
}

TEST_F(RememberedNames, UnwritableFileLosesOnlyTheNames) {
    NewProject(core::Budget);
    // Without its folder the file can be neither created nor rewritten; nothing is said.
    const std::filesystem::path file = NamesFile();
    // Renames the parent folder to a sibling, so the path kept in `file` points into a folder that
    // is gone. The path is taken beforehand because the check at the end needs the old place.
    std::filesystem::rename(file.parent_path(), file.parent_path().parent_path() / "moved");
    Open();
    EXPECT_TRUE(dialog->Loaded());
    dialog->VSFlexGrid1.SetText(0, 1, "某公路");
    dialog->VSFlexGrid1.SetText(7, 1, "张三");
    dialog->Command1_Click();
    EXPECT_FALSE(dialog->Loaded());
    // The OK still reaches the project: its properties and the modified flag are set although the
    // names cannot be stored.
    EXPECT_EQ(state.properties.ProjectName, "某公路");
    EXPECT_EQ(state.properties.Compiler, "张三");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
