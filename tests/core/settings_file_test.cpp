// roadcalc.ini on its own: the key-value split, the reading at start-up (favourites whose folders
// exist, the start count, markers with blanks), the rewrite at exit, and the display schemes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/settings_file.h"
#include "core/split_buffers.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Folders = std::vector<std::pair<std::string, std::string>>;  // path, display name

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsFile : public ::testing::Test {
protected:
    qftest::TempFolder folder;
    core::SplitBuffers buffers;
    fs::path ini = folder / "roadcalc.ini";

    std::string Dir(const std::string& name) {
        const fs::path dir = folder / base::PathFromUtf8(name);
        fs::create_directories(dir);
        return base::NativePath(dir);
    }
    core::SettingsFileRead Read(Folders& folders) {
        return core::ReadSettingsFile(ini, buffers, [&](const std::string& path, const std::string& name) {
            folders.emplace_back(path, name);
        });
    }
};

TEST(SettingsKeyValue, SplitsAtTheFirstEqualsSignOfEitherWidth) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Rjyxcs=120", "Rjyxcs", "120"},
        {"Rjyxcs＝120", "Rjyxcs", "120"},
        {" Rjyxcs = 120 ", " Rjyxcs ", " 120 "},
        {"a=b=c", "a", "b=c"},
        {"a＝b=c", "a", "b=c"},
        {"=x", "", "x"},
        {"no separator", "", ""},
        {"", "", ""},
    };
    core::SplitBuffers buffers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        buffers.SplitFields[1] = "old";
        buffers.SplitFields[2] = "old";
        buffers.SplitFields[3] = "kept";
        buffers.SplitText[1] = c.line;
        core::Subfjdh(buffers);
        EXPECT_EQ(buffers.SplitFields[1], c.key);
        EXPECT_EQ(buffers.SplitFields[2], c.value);
        EXPECT_EQ(buffers.SplitFields[3], "kept");
    }
}

TEST_F(SettingsFile, AMissingFileIsCreatedWithTheThreeDefaultSchemesExactly) {
    Folders folders;
    const core::SettingsFileRead read = Read(folders);
    EXPECT_TRUE(read.created);
    EXPECT_EQ(read.startCount, 0);
    EXPECT_TRUE(folders.empty());
    EXPECT_EQ(base::DecodeCp936(Bytes(ini)),
              "默认方案, 12582912, 32768, 16512, 8421376,-2147483643, 14737632, 14737632, 345, 300,宋体, 9,False,False,"
              "宋体, 9,False,False,False,True,1,1,1,1\r\n"
              "灰色方案, 12582912, 32768, 16512, 13369446, 15987699, 15461355, 9145227, 345, 300,宋体, 9,True,False,"
              "宋体, 9,False,False,False,True,1,1,1,7\r\n"
              "轻盈方案, 13238272, 27136, 94, 13369446, 16382457, 15461355, 12763842,345, 300,宋体, 9,True,False,"
              "宋体, 9,False,False,False,True,4,7,7,1\r\n");
}

TEST_F(SettingsFile, FavouritesOfExistingFoldersAndTheStartCountAreRead) {
    const std::string first = Dir("工程一");
    const std::string third = Dir("投标/2024");
    base::WriteTextLines(ini, {"默认方案, 1", "  10 收藏夹文件 ", "1)" + first, "2)" + base::NativePath(folder / "已删除"),
                               "", "3)  " + third + "  ", "4)/", " [20 其他参数]  ", "Other=5", "Rjyxcs ＝ 120"});
    Folders folders;
    const core::SettingsFileRead read = Read(folders);
    EXPECT_FALSE(read.created);
    EXPECT_EQ(read.startCount, 120);
    EXPECT_EQ(folders, (Folders{{first, "工程一"}, {third, "2024  "}, {"/", ""}}));
}

TEST_F(SettingsFile, AMarkerSwitchesWhereverItStands) {
    // Parameters first, favourites after them; the scheme lines above are not entries.
    const std::string dir = Dir("收藏");
    base::WriteTextLines(ini, {"1)" + dir, "[20 其他参数]", "Rjyxcs=7", "10 收藏夹文件", "1)" + dir, "Rjyxcs=9"});
    Folders folders;
    EXPECT_EQ(Read(folders).startCount, 7);
    EXPECT_EQ(folders, (Folders{{dir, "收藏"}}));
}

TEST(FavouriteFolderLines, NumberAndPathAsTheListKeepsThem) {
    struct Case {
        const char* line;
        double number;
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"1)/home/li/工程", 1, "/home/li/工程", "工程"},
        {"12)/data/x ", 12, "/data/x", "x "},
        {"3)/", 3, "/", ""},
        {"7)relative", 7, "relative", "7)relative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const core::FavouriteFolderLine parsed = core::ParseFavouriteFolderLine(c.line);
        EXPECT_EQ(parsed.number, c.number);
        EXPECT_EQ(parsed.path, c.path);
        EXPECT_EQ(core::FavouriteDisplayName(c.line), c.name);
    }
    EXPECT_EQ(core::FavouriteFolderEntry(2, "/data/y"), "2)/data/y");
}

TEST_F(SettingsFile, TheExitRewriteKeepsTheSchemesAndWritesFavouritesAndCount) {
    struct Case {
        const char* name;
        Lines before;
        Lines after;
    };
    const Case cases[] = {
        {"schemes, favourites and parameters",
         {"默认方案, 1", "灰色方案, 2", "10 收藏夹文件", "1)/old", "[20 其他参数]", "Rjyxcs=5", "Other=1"},
         {"默认方案, 1", "灰色方案, 2", "10 收藏夹文件", "1)/a", "2)/b", "[20 其他参数]", "Rjyxcs=43"}},
        {"only the schemes", {"默认方案, 1"}, {"默认方案, 1", "10 收藏夹文件", "1)/a", "2)/b", "[20 其他参数]", "Rjyxcs=43"}},
        {"the marker first", {"10 收藏夹文件", "1)/old"}, {"", "10 收藏夹文件", "1)/a", "2)/b", "[20 其他参数]", "Rjyxcs=43"}},
        // A marker with blanks is the marker still, so the old entries do not pass for schemes.
        {"a marker with blanks", {"默认方案, 1", " 10 收藏夹文件  ", "1)/old"},
         {"默认方案, 1", "10 收藏夹文件", "1)/a", "2)/b", "[20 其他参数]", "Rjyxcs=43"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base::WriteTextLines(ini, c.before);
        core::RewriteSettingsFile(ini, {"1)/a", " 2)/b  "}, 43);
        EXPECT_EQ(base::ReadTextLines(ini), c.after);
        // A second exit with the same list writes the same file: nothing piles up.
        const std::string once = Bytes(ini);
        core::RewriteSettingsFile(ini, {"1)/a", "2)/b"}, 43);
        EXPECT_EQ(Bytes(ini), once);
    }
}

TEST_F(SettingsFile, TheExitRewriteOfAFileThatHasGoneWritesNothing) {
    EXPECT_THROW(core::RewriteSettingsFile(ini, {"1)/a"}, 2), base::Failure);
    EXPECT_FALSE(fs::exists(ini));
}

TEST_F(SettingsFile, DisplaySchemesAreListedFoundAndSavedFirst) {
    base::WriteTextLines(ini, {std::string(core::kDefaultDisplaySchemes[0]), std::string(core::kDefaultDisplaySchemes[2]),
                               "默认方案, 255, 32768, 16512, 8421376,-2147483643, 14737632, 14737632, 345, 300,黑体, 10.5,"
                               "True,False,宋体, 9,False,False,True,False,4,4,4,4",
                               "10 收藏夹文件", "1)/x", "[20 其他参数]", "Rjyxcs=3"});
    EXPECT_EQ(core::DisplaySchemeNames(ini, buffers), (Lines{"默认方案", "轻盈方案", "默认方案"}));

    // The last line of a name wins.
    const std::optional<core::DisplayScheme> chosen = core::FindDisplayScheme(ini, "默认方案", buffers);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->level1Color, 255);
    EXPECT_EQ(chosen->gridBackColor, -2147483643);
    EXPECT_EQ(chosen->headFontName, "黑体");
    EXPECT_EQ(chosen->headFontSize, 10.5);
    EXPECT_TRUE(chosen->headFontBold);
    EXPECT_TRUE(chosen->expertUser);
    EXPECT_FALSE(chosen->generalUser);
    EXPECT_EQ(chosen->level4Align, 4);
    EXPECT_FALSE(core::FindDisplayScheme(ini, "没有方案", buffers));

    const std::optional<core::DisplayScheme> light = core::FindDisplayScheme(ini, "轻盈方案", buffers);
    ASSERT_TRUE(light);
    EXPECT_EQ(light->gridLineColor, 12763842);
    EXPECT_EQ(light->headRowHeight, 345);
    EXPECT_EQ(light->level1Align, 4);
    EXPECT_EQ(light->level2Align, 7);

    core::DisplayScheme mine = *light;
    mine.name = "我的方案";
    mine.gridFontSize = 12;
    const std::string line = core::DisplaySchemeLine(mine);
    core::SaveDisplayScheme(ini, line);
    const Lines lines = base::ReadTextLines(ini);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], line);
    EXPECT_EQ(lines[1], core::kDefaultDisplaySchemes[0]);
    const std::optional<core::DisplayScheme> back = core::FindDisplayScheme(ini, "我的方案", buffers);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gridFontSize, 12);
    EXPECT_EQ(back->gridLineColor, 12763842);
    EXPECT_EQ(core::DisplaySchemeLine(*back), line);
}

TEST_F(SettingsFile, ASchemeNumberPastTheRangeOfItsFieldIsRefused) {
    // The colour of level 1, a head row height and an alignment too wide for their 32-bit fields.
    for (const char* line : {"宽方案, 13369446123456, 32768",
                             "宽方案, 1, 2, 3, 4, 5, 6, 7, 1e10, 300",
                             "宽方案, 1, 2, 3, 4, 5, 6, 7, 345, 300,宋体, 9,True,False,宋体, 9,False,False,True,False,4,4,4,"
                             "-2147483649"}) {
        SCOPED_TRACE(line);
        base::WriteTextLines(ini, {line, "10 收藏夹文件"});
        EXPECT_THROW(core::FindDisplayScheme(ini, "宽方案", buffers), base::Failure);
    }
    // The ends of the range are taken, a fraction cut off downwards first.
    base::WriteTextLines(ini, {"宽方案, 2147483647, -2147483647.5"});
    const std::optional<core::DisplayScheme> edge = core::FindDisplayScheme(ini, "宽方案", buffers);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->level1Color, 2147483647);
    EXPECT_EQ(edge->level2Color, -2147483648);
}

}  // namespace
