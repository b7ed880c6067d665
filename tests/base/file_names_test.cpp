// File names made from a text the user wrote: each proposal is one file of that folder, with the
// text's own characters wherever a file name can hold them.
#include "base/file_names.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <gtest/gtest.h>

#include "base/paths.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FileNameFromText, ReplacesTheFolderMarkAndDropsControlCharacters) {
    struct Case {
        const char* text;
        const char* extension;
        const char* name;
    };
    const Case cases[] = {
        {"测试路/一段", ".ggy", "测试路－一段.ggy"},
        {"a/b/c", ".gqf", "a－b－c.gqf"},
        {"/", ".ggy", "－.ggy"},
        {"路\t基\r\n段", ".ggy", "路基段.ggy"},
        {"x\x01y\x1Fz\x7F", ".ggy", "xyz.ggy"},
        {"c1\xC2\x85" "end", ".ggy", "c1end.ggy"},          // U+0085, a C1 control
        {"  绕城 一期  ", ".ggy", "绕城 一期.ggy"},
        {"\t 前后 \n", ".qfe", "前后.qfe"},
        {"A\\B:C*?", ".ggy", "A\\B:C*?.ggy"},              // the desktop's file names hold these
        {"..", ".ggy", "...ggy"},
        {"", ".ggy", ""},
        {" \t\r\n\x01", ".ggy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base::FileNameFromText(c.text, c.extension), c.name);
    }
}

TEST(FileNameFromText, LongTextIsCutAtACharactersEnd) {
    // 100 characters of three bytes: 300 bytes, more than the 255 a file name holds.
    std::string text;
    for (int i = 0; i < 100; ++i) text += "路";
    const std::string name = base::FileNameFromText(text, ".ggy");
    // 251 bytes are left for the name before ".ggy": 83 whole characters (249 bytes).
    std::string want;
    for (int i = 0; i < 83; ++i) want += "路";
    EXPECT_EQ(name, want + ".ggy");
    EXPECT_EQ(name.size(), 253u);

    // A blank left at the cut is trimmed as at the ends.
    const std::string spaced = std::string(250, 'a') + " bcdef";
    EXPECT_EQ(base::FileNameFromText(spaced, ".ggy"), std::string(250, 'a') + ".ggy");
}

TEST(FileNameFromText, EveryProposalIsOneFileOfTheFolder) {
    qftest::TempFolder folder;
    std::string longText;
    for (int i = 0; i < 120; ++i) longText += "段/";
    for (const std::string& text : {std::string("测试路/一段"), std::string("a\nb/../c"), longText}) {
        SCOPED_TRACE(text);
        const std::string name = base::FileNameFromText(text, ".ggy");
        ASSERT_FALSE(name.empty());
        const fs::path file = folder / base::PathFromUtf8(name);
        std::ofstream(file) << "x";
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(file.parent_path(), folder.Path());
        EXPECT_EQ(base::NativePath(file.filename()), name);
    }
}

// The name a save dialog returns, as the file it saves: a name ending in another "extension" (a
// dot inside the name) gets the kind's own; the kind's own, in any case of its letters, stays.
TEST(WithExtension, ANameNotEndingInTheKindsExtensionGetsIt) {
    struct Case {
        const char* chosen;
        const char* extension;
        const char* want;
    };
    const Case cases[] = {
        {"/p/二期1.5标", "qfe", "/p/二期1.5标.qfe"},
        {"/p/二期1.5标.qfe", "qfe", "/p/二期1.5标.qfe"},
        {"/p/桥.GGY", "ggy", "/p/桥.GGY"},
        {"/p/新预算1", "ggy", "/p/新预算1.ggy"},
        {"/p/K0+000~K3.200", "ggy", "/p/K0+000~K3.200.ggy"},
        {"/p/a.ggy", "gqf", "/p/a.ggy.gqf"},
        {"/p/x.ggy.bak", "ggy", "/p/x.ggy.bak.ggy"},
        {"/p/.ggy", "ggy", "/p/.ggy.ggy"},
        {"/p/v1.2", "", "/p/v1.2"},
        {"/p.d/name", "txt", "/p.d/name.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(base::NativePath(base::WithExtension(base::PathFromUtf8(c.chosen), c.extension)), c.want);
    }
}

}  // namespace
