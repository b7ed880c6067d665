/*
 * Checks how base/paths.h joins, converts and breaks paths, against literal names and against real
 * entries in /proc and a temporary folder.
 */
#include "base/paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Nothing here creates /opt/qf, so the expected names have to come from joining alone.
TEST(ProgramFolder, NamesTheFoldersUnderTheRoot) {
    const base::ProgramFolder folder("/opt/qf");
    EXPECT_EQ(folder / "sjwjb" / "dhsjz" / "wjlb.dtp", fs::path("/opt/qf/sjwjb/dhsjz/wjlb.dtp"));
    EXPECT_EQ(folder.NormDatabase(), fs::path("/opt/qf/sjwjb"));
    EXPECT_EQ(base::NativePath(folder.SampleFolder()), "/opt/qf/示例文件夹");
    EXPECT_EQ(base::NativePath(folder.ProjectFolder()), "/opt/qf/项目文件夹");
}

TEST(ProgramFolder, OfRunningProgramIsTheFolderOfTheExecutable) {
    const fs::path executable = fs::read_symlink("/proc/self/exe");
    const base::ProgramFolder folder = base::ProgramFolder::OfRunningProgram("/nowhere");
    // Compares file identity rather than spelling, and passes only if the folder holds this very
    // executable, which rules out "/nowhere" as the answer.
    EXPECT_TRUE(fs::equivalent(folder / executable.filename(), "/proc/self/exe")) << folder.Root();
}

TEST(Paths, Utf8NamesReachTheFileSystemUnchanged) {
    qftest::TempFolder temp;
    const std::string name = "项目（一）【草稿】.qfp";
    std::ofstream(temp / base::PathFromUtf8(name)) << "x";
    // The unnamed stream above is closed at the end of its statement, and its file is the folder's
    // sole entry, so the first entry is the one to look at.
    const auto entry = *fs::directory_iterator(temp.Path());
    EXPECT_EQ(base::NativePath(entry.path().filename()), name);
    EXPECT_EQ(base::PathFromUtf8(base::NativePath(entry.path())), entry.path());
}

// A path in a message on lines of its own, broken only after a "/": a file name whole, however long.
TEST(NativePathInLines, BreaksAfterASlashAndNeverInTheFileName) {
    struct Case {
        const char* path;
        int columns;
        const char* lines;
    };
    // In the last case the two folder parts have 9 + 9 = 18 characters, which would fit 20
    // columns. The expected break between them therefore needs Chinese characters to count for
    // more than one column each.
    for (const Case& c : {
             Case{"/tmp/a.xlsx", 20, "/tmp/a.xlsx"},
             Case{"/tmp/qfroad-Ab12/02表_20261228-225100.xlsx", 60, "/tmp/qfroad-Ab12/02表_20261228-225100.xlsx"},
             Case{"/tmp/qfroad-Ab12/02表_20261228-225100.xlsx", 20, "/tmp/qfroad-Ab12/\n02表_20261228-225100.xlsx"},
             Case{"/home/用户/很长的文件夹名字/工程.xlsx", 20, "/home/用户/\n很长的文件夹名字/\n工程.xlsx"},
         }) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(base::NativePathInLines(base::PathFromUtf8(c.path), c.columns), c.lines);
    }
}

}  // namespace
