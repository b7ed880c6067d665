// What 保存 does to the fee file it replaces: through a symbolic link it writes the linked file and
// the link stays; the file keeps its mode and group; a file the user may not write is refused with
// the save message; a file another window saved since is replaced only after a question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "fee_app_fixture.h"
#include "support/ordinary_user.h"

namespace fee_file_replace_test {

namespace fs = std::filesystem;

constexpr const char* kSaveFailed = "在保存文件时出错，请再试试。";
constexpr const char* kChangedOnDisk = "该文件已被其他窗口或程序修改过，是否覆盖?";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so Holds then answers false for a non-empty text.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Holds(const fs::path& file, const std::string& text) { return Bytes(file).find(text) != std::string::npos; }

// Follows a symbolic link to its target. The check has to be EXPECT, since ASSERT cannot be used
// in a function that returns a value; when stat fails, the test is marked failed and the zeroed
// status is returned.
struct stat StatOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status;
}

class FeeFileReplace : public qffee_test::FeeAppFixture {
protected:
    fs::path Projects() const { return folder / "项目文件夹"; }
    // The answer is queued before the click because the menu handler asks for the file while the
    // click runs. Window and user are passed in, so a second program instance can be driven as
    // well as the fixture's.
    static void SaveAs(qffee::frmMain& window, qftest::ScriptedUi& user, const fs::path& file) {
        user.QueueSaveFile(file);
        window.mnuFileSaveAs.UserClicked();
    }
    static void Open(qffee::frmMain& window, qftest::ScriptedUi& user, const fs::path& file) {
        user.QueueOpenFile(file);
        window.mnuFileOpen.UserClicked();
    }
};

TEST_F(FeeFileReplace, SaveThroughALinkWritesTheLinkedFile) {
    // The real file gets a subfolder of its own, so the entry count at the end sees neither the
    // link nor anything else from the project folder.
    const fs::path real = Projects() / "实际" / "real.qfe";
    fs::create_directories(real.parent_path());
    Type(3, 4, "first");
    SaveAs(main, ui, real);
    const fs::path link = Projects() / "link.qfe";
    // A relative target is resolved from the folder holding the link, so this one leads to
    // 实际/real.qfe under Projects().
    fs::create_symlink(fs::path("实际") / "real.qfe", link);

    Open(main, ui, link);
    ASSERT_EQ(state.FeeFilePath, PathText(link));
    Type(3, 4, "through-link");
    main.mnuFileSave.UserClicked();

    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(Holds(real, "through-link"));
    EXPECT_EQ(state.FeeSheetModified, 0);
    // One entry means the save left no temporary or backup file beside the real one.
    EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(FeeFileReplace, ReplacedFileKeepsItsModeAndGroup) {
    const fs::path file = Projects() / "kept.qfe";
    Type(3, 4, "first");
    SaveAs(main, ui, file);
    fs::permissions(file, fs::perms(0640));
    const bool superUser = ::geteuid() == 0;
    // The super-user can hand the file to a group other than its own, which makes a lost group
    // visible. An ordinary user generally cannot, so the file's present group is checked instead.
    const gid_t group = superUser ? qftest::kOrdinaryUserId : StatOf(file).st_gid;
    if (superUser) {
        // An owner of -1 leaves the owner unchanged.
        ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), group), 0);
    }

    Type(3, 4, "second");
    main.mnuFileSave.UserClicked();

    EXPECT_TRUE(Holds(file, "second"));
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0640u);
    EXPECT_EQ(StatOf(file).st_gid, group);
    EXPECT_TRUE(ui.Messages().empty());
}

// Mode 0444 in a folder everybody may write, saved as an ordinary user (the super-user drops its
// rights in a child process).
TEST_F(FeeFileReplace, FileTheUserMayNotWriteIsRefusedWithTheSaveMessage) {
    fs::permissions(folder.Path(), fs::perms(0755));
    // With the folder writable, a new file could be renamed over the old one whatever the old
    // one's mode. The refusal must therefore come from the file's own 0444.
    fs::permissions(Projects(), fs::perms(0777));
    const fs::path file = Projects() / "readonly.qfe";
    Type(3, 4, "first");
    SaveAs(main, ui, file);
    fs::permissions(file, fs::perms(0444));
    const std::string before = Bytes(file);

    // Messages and state changed in a child process do not reach the parent, so they are checked
    // inside the lambda; the file on disk is checked after it.
    EXPECT_TRUE(qftest::RunAsOrdinaryUser([&] {
        Type(3, 4, "must-not-land");
        ui.ExpectExactMessage(kSaveFailed);
        main.mnuFileSave.UserClicked();
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        EXPECT_EQ(state.FeeSheetModified, 1);
    }));

    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(fs::directory_iterator(Projects()), fs::directory_iterator()), 1);
}

TEST_F(FeeFileReplace, AnotherWindowsSaveIsReplacedOnlyAfterAQuestion) {
    for (const ui::MsgAnswer answer : {ui::MsgAnswer::No, ui::MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == ui::MsgAnswer::Yes ? "是" : "否");
        const fs::path file = Projects() / "shared.qfe";
        Type(3, 4, "first-window");
        SaveAs(main, ui, file);

        qftest::MemorySettingsStore otherSettings;
        qftest::ScriptedUi otherUi;
        // The second instance shares the folder but has its own settings and scripted user, so its
        // messages stay apart from those of the first window.
        qffee::FeeApp other{base::ProgramFolder(folder.Path()), otherSettings, otherUi, crypto, workbooks};
        other.Main().LoadForm();
        Open(other.Main(), otherUi, file);
        ASSERT_EQ(other.State().FeeFilePath, PathText(file));
        other.Sheet().Select(3, 4);
        ASSERT_TRUE(other.Sheet().UserStartEdit("second-window"));
        ASSERT_TRUE(other.Sheet().UserCommitEdit());
        other.Main().mnuFileSave.UserClicked();
        // Nothing has written the file since this window opened it, so its save asks no question.
        EXPECT_TRUE(otherUi.Messages().empty());
        ASSERT_TRUE(Holds(file, "second-window"));

        Type(3, 4, "first-again");
        ui.ExpectExactMessage(kChangedOnDisk, answer);
        main.mnuFileSave.UserClicked();

        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        // After No, the other window's bytes stay on disk, and the refused edit stays in the
        // sheet, still marked as modified.
        if (answer == ui::MsgAnswer::No) {
            EXPECT_TRUE(Holds(file, "second-window"));
            EXPECT_EQ(state.FeeSheetModified, 1);
            EXPECT_EQ(sheet.Text(3, 4), "first-again");
        } else {
            EXPECT_TRUE(Holds(file, "first-again"));
            EXPECT_EQ(state.FeeSheetModified, 0);
        }
        EXPECT_EQ(state.FeeFilePath, PathText(file));
        // Both rounds use the same window and file name. Without this the second round would count
        // two messages, and the No round would leave its modified mark and its file behind.
        ui.ClearMessages();
        state.FeeSheetModified = 0;
        fs::remove(file);
    }
}

}  // namespace fee_file_replace_test
