// What 保存 does to the document's file it replaces: through a symbolic link it writes the linked
// file and the link stays; the file keeps its mode and group; a file the user may not write is
// refused with the save message; a file another window saved since is replaced only after a
// question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "apps/qfservice/frmzhucx.h"
#include "service_fixture.h"
#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace service_file_replace_test {

namespace fs = std::filesystem;

// Compared exactly through ExpectExactMessage, so a change to the program's wording has to be made
// here too.
constexpr const char* kSaveFailed = "在保存数据文件时出错，请再试试。";
constexpr const char* kChangedOnDisk = "该文件已被其他窗口或程序修改过,是否覆盖?";

// Reads in binary, so the "\r\n" that a save puts after the text shows in the comparisons. A file
// that cannot be opened gives an empty string, not a failure of its own.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Follows symbolic links, as stat does. A failed call is recorded as a non-fatal failure and the
// test goes on.
struct stat StatOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status;
}

class ServiceFileReplace : public qfservice_test::ServiceFixture {
protected:
    qftest::TempFolder folder;

    // Types the text and saves it through the save dialog into file.
    void SaveNew(const fs::path& file, const std::string& text) {
        // The typed text replaces the whole document: "first" followed by "second" is saved as
        // "second\r\n".
        main.Text1.UserTyped(text);
        // The dialog's answer must be queued before the click, which runs the save at once. The
        // dialog is used only while the document has no file name yet.
        ui.QueueSaveFile(file);
        main.menubaoc.UserClicked();
        ASSERT_EQ(main.ServiceChargeFileName, file);
    }
};

TEST_F(ServiceFileReplace, SaveThroughALinkWritesTheLinkedFile) {
    // The target gets a folder of its own, so that the entry count at the end sees nothing but
    // what the save leaves there.
    const fs::path real = folder / "实际" / "real.dsf";
    fs::create_directories(real.parent_path());
    SaveNew(real, "first");
    const fs::path link = folder / "link.dsf";
    // The link's target is relative and resolves against the link's folder, not the working
    // directory, so the save has to find it from there.
    fs::create_symlink(fs::path("实际") / "real.dsf", link);

    ui.QueueOpenFile(link);
    main.menudak.UserClicked();
    // The document goes by the link's path, not the target's, so it is the save itself that has to
    // reach the linked file.
    ASSERT_EQ(main.ServiceChargeFileName, link);
    main.Text1.UserTyped("through-link");
    main.menubaoc.UserClicked();

    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(real), "through-link\r\n");
    EXPECT_FALSE(main.ServiceChargeModified);
    // One entry means that no temporary or backup file stays beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ServiceFileReplace, ReplacedFileKeepsItsModeAndGroup) {
    const fs::path file = folder / "kept.dsf";
    SaveNew(file, "first");
    // Set after the first save, so the second one has to carry the mode over from the existing
    // file.
    fs::permissions(file, fs::perms(0640));
    const bool superUser = ::geteuid() == 0;
    // Only the super-user can give the file a group it does not belong to; in an ordinary run the
    // test checks that the file's own group stays.
    const gid_t group = superUser ? qftest::kOrdinaryUserId : StatOf(file).st_gid;
    if (superUser) {
        // An owner of -1 tells chown to leave the owner alone, so only the group changes.
        ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), group), 0);
    }

    main.Text1.UserTyped("second");
    main.menubaoc.UserClicked();

    EXPECT_EQ(Bytes(file), "second\r\n");
    // The mask strips the file type bits and leaves the permission, set-id and sticky bits.
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0640u);
    EXPECT_EQ(StatOf(file).st_gid, group);
    EXPECT_TRUE(ui.Messages().empty());
}

// Mode 0444 in a folder everybody may write, saved as an ordinary user (the super-user drops its
// rights in a child process).
TEST_F(ServiceFileReplace, FileTheUserMayNotWriteIsRefusedWithTheSaveMessage) {
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    // The ordinary user has to pass through this folder to reach the shared one.
    fs::permissions(folder.Path(), fs::perms(0755));
    // With the folder open to everybody, the refusal must come from the file's own mode: the
    // folder would let the user rename another file over it.
    fs::permissions(shared, fs::perms(0777));
    const fs::path file = shared / "readonly.dsf";
    SaveNew(file, "first");
    fs::permissions(file, fs::perms(0444));

    // When a child process runs this, its changes to main and ui do not come back, so they are
    // checked inside; what is on disk is checked afterwards.
    EXPECT_TRUE(qftest::RunAsOrdinaryUser([&] {
        main.Text1.UserTyped("must-not-land");
        ui.ExpectExactMessage(kSaveFailed);
        // The handler is called directly because its result, false for a refused save, is checked
        // as well.
        EXPECT_FALSE(main.menubaoc_Click());
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        EXPECT_TRUE(main.ServiceChargeModified);
    }));

    EXPECT_EQ(Bytes(file), "first\r\n");
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
}

TEST_F(ServiceFileReplace, AnotherWindowsSaveIsReplacedOnlyAfterAQuestion) {
    for (const ui::MsgAnswer answer : {ui::MsgAnswer::No, ui::MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == ui::MsgAnswer::Yes ? "是" : "否");
        const fs::path file = folder / "shared.dsf";
        // Without a file name the save in SaveNew asks for one again, so the second pass starts
        // like the first.
        main.ServiceChargeFileName.clear();
        SaveNew(file, "first-window");

        qftest::ScriptedUi otherUi;
        // A second program object with its own ui plays the other window; it shares nothing with
        // main here but the file on disk.
        qfservice::ServiceApp other(otherUi);
        other.Main().LoadForm();
        otherUi.QueueOpenFile(file);
        other.Main().menudak.UserClicked();
        other.Main().Text1.UserTyped("second-window");
        other.Main().menubaoc.UserClicked();
        EXPECT_TRUE(otherUi.Messages().empty());
        ASSERT_EQ(Bytes(file), "second-window\r\n");

        main.Text1.UserTyped("first-again");
        ui.ExpectExactMessage(kChangedOnDisk, answer);
        main.menubaoc.UserClicked();

        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        if (answer == ui::MsgAnswer::No) {
            EXPECT_EQ(Bytes(file), "second-window\r\n");
            EXPECT_TRUE(main.ServiceChargeModified);
            // Answering No loses nothing: the text stays in the window, still marked as modified.
            EXPECT_EQ(main.ServiceChargeText(), "first-again");
        } else {
            EXPECT_EQ(Bytes(file), "first-again\r\n");
            EXPECT_FALSE(main.ServiceChargeModified);
        }
        // The next pass expects exactly one message, an unmodified document and no file yet.
        ui.ClearMessages();
        main.ServiceChargeModified = false;
        fs::remove(file);
    }
}

}  // namespace service_file_replace_test
