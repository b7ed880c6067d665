// What 保存 does to the file it replaces: through a symbolic link it writes the linked project and
// the link stays; the file keeps its mode and group; a file the user may not write is refused with
// the stage-20 text; and a file another window saved since this window read it is replaced only
// after a question. The real reader and writer run on a copy of the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/paths.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file_commands.h"
#include "core/qfroad_app.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/ordinary_user.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFailed = "在保存文件时出错，请再保存试试。";
constexpr const char* kChangedOnDisk = "该文件已被其他窗口或程序修改过，覆盖它？";

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Holds(const fs::path& file, const std::string& text) { return Bytes(file).find(text) != std::string::npos; }

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct stat StatOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status;
}

// One main window of qfroad on the shared program folder.
struct Window {
    explicit Window(const fs::path& programFolder)
        : app(base::ProgramFolder(programFolder), settings, association, ui, noCrypto, noWorkbooks) {
        app.Main().VSFlexGrid1.SetCols(26);
    }
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp app;

    core::ModPubVar& State() { return app.State(); }
    void NewBudget() {
        State().identity.ProjectModified = 0;
        State().identity.NewProjectKind = 1;
        core::Xjzjxm(app);
        ui.ClearMessages();
    }
    void SaveAs(const fs::path& file) {
        ui.QueueSaveFile(file);
        core::lcw_Click(app);
        ASSERT_EQ(State().identity.ProjectFilePath, base::NativePath(file));
    }
    void Open(const fs::path& file) {
        ui.QueueOpenFile(file);
        core::Subdkwj(app);
        ASSERT_EQ(State().identity.ProjectFilePath, base::NativePath(file));
    }
    void Change(const std::string& name) {
        State().properties.ProjectName = name;
        State().identity.ProjectModified = 1;
    }
};

class ProjectFileReplace : public ::testing::Test {
protected:
    qftest::ProgramFolderCopy program;
    qftest::TempFolder work;
    Window window{program.Path()};
};

TEST_F(ProjectFileReplace, SaveThroughALinkWritesTheLinkedProject) {
    struct Case {
        const char* name;
        bool absolute;  // the link names its target by its full path
        bool chain;     // a link to the link
    };
    const Case cases[] = {{"relative link", false, false}, {"absolute link", true, false}, {"chain of links", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path real = work / "projects" / "real.ggy";
        fs::create_directories(real.parent_path());
        window.NewBudget();
        window.SaveAs(real);
        const fs::path link = work / "link.ggy";
        fs::create_symlink(c.absolute ? real : fs::path("projects") / "real.ggy", link);
        fs::path opened = link;
        if (c.chain) {
            opened = work / "chain.ggy";
            fs::create_symlink("link.ggy", opened);
        }

        window.Open(opened);
        window.Change("saved-through-link");
        EXPECT_TRUE(core::Bcdhk(window.app));

        EXPECT_TRUE(window.ui.Messages().empty());
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), c.absolute ? real : fs::path("projects") / "real.ggy");
        if (c.chain) {
            EXPECT_TRUE(fs::is_symlink(opened));
        }
        EXPECT_TRUE(Holds(real, "saved-through-link"));
        EXPECT_EQ(Entries(real.parent_path()), std::vector<std::string>{"real.ggy"});
        EXPECT_EQ(window.State().identity.ProjectModified, 0);
        EXPECT_EQ(window.app.Main().Caption(), "青枫公路造价    " + base::NativePath(opened));
        fs::remove_all(work / "projects");
        fs::remove(link);
        fs::remove(work / "chain.ggy");
    }
}

TEST_F(ProjectFileReplace, ReplacedFileKeepsItsModeAndGroup) {
    const bool superUser = ::geteuid() == 0;
    for (const fs::perms mode : {fs::perms(0640), fs::perms(0604), fs::perms(0600)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const fs::path file = work / "kept.ggy";
        window.NewBudget();
        window.SaveAs(file);
        fs::permissions(file, mode);
        // Only the super-user may give a file any group; an ordinary user keeps the one it has.
        const gid_t group = superUser ? qftest::kOrdinaryUserId : StatOf(file).st_gid;
        if (superUser) {
            ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), group), 0);
        }
        const ino_t before = StatOf(file).st_ino;

        window.Change("mode-kept");
        EXPECT_TRUE(core::Bcdhk(window.app));

        const struct stat after = StatOf(file);
        EXPECT_NE(after.st_ino, before);  // replaced, not written in place
        EXPECT_TRUE(Holds(file, "mode-kept"));
        EXPECT_EQ(after.st_mode & 07777, static_cast<mode_t>(mode));
        EXPECT_EQ(after.st_gid, group);
        EXPECT_TRUE(window.ui.Messages().empty());
        fs::remove(file);
    }
}

// The file is mode 0444 in a folder everybody may write, so that a replacing rename would succeed;
// the save runs as an ordinary user (the super-user drops its rights in a child process).
TEST_F(ProjectFileReplace, FileTheUserMayNotWriteIsRefusedWithTheSaveMessage) {
    const fs::path folder = work / "shared";
    fs::create_directory(folder);
    fs::permissions(work.Path(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0777));
    const fs::path file = folder / "readonly.ggy";
    window.NewBudget();
    window.SaveAs(file);
    fs::permissions(file, fs::perms(0444));
    const std::string before = Bytes(file);
    const ino_t inode = StatOf(file).st_ino;

    const bool childPassed = qftest::RunAsOrdinaryUser([&] {
        window.Change("must-not-land");
        window.ui.ExpectExactMessage(kSaveFailed);
        EXPECT_FALSE(core::Bcdhk(window.app));
        ASSERT_EQ(window.ui.Messages().size(), 1u);
        EXPECT_EQ(window.ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(window.ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(window.State().identity.ProjectModified, 1);
    });

    EXPECT_TRUE(childPassed);
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(StatOf(file).st_ino, inode);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0444u);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"readonly.ggy"});
}

TEST_F(ProjectFileReplace, AnotherWindowsSaveIsReplacedOnlyAfterAQuestion) {
    for (const ui::MsgAnswer answer : {ui::MsgAnswer::No, ui::MsgAnswer::Yes}) {
        SCOPED_TRACE(answer == ui::MsgAnswer::Yes ? "是" : "否");
        const fs::path file = work / "shared.ggy";
        window.NewBudget();
        window.SaveAs(file);
        const std::string caption = window.app.Main().Caption();

        // The second window opens the same project and saves it first, without a question.
        Window second(program.Path());
        second.NewBudget();
        second.Open(file);
        second.Change("second-window");
        EXPECT_TRUE(core::Bcdhk(second.app));
        EXPECT_TRUE(second.ui.Messages().empty());

        window.Change("first-window");
        window.ui.ExpectExactMessage(kChangedOnDisk, answer);
        const bool saved = core::Bcdhk(window.app);

        ASSERT_EQ(window.ui.Messages().size(), 1u);
        EXPECT_EQ(window.ui.Messages()[0].icon, ui::MsgIcon::Information);
        EXPECT_EQ(window.ui.Messages()[0].buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(window.ui.Messages()[0].title, "问题提示");
        if (answer == ui::MsgAnswer::No) {
            EXPECT_FALSE(saved);
            EXPECT_TRUE(Holds(file, "second-window"));
            EXPECT_EQ(window.State().identity.ProjectModified, 1);
            EXPECT_EQ(window.State().properties.ProjectName, "first-window");
        } else {
            EXPECT_TRUE(saved);
            EXPECT_TRUE(Holds(file, "first-window"));
            EXPECT_EQ(window.State().identity.ProjectModified, 0);
            // Its own save is the file it knows now: the next save asks nothing.
            window.ui.ClearMessages();
            window.Change("first-window-again");
            EXPECT_TRUE(core::Bcdhk(window.app));
            EXPECT_TRUE(window.ui.Messages().empty());
        }
        EXPECT_EQ(window.app.Main().Caption(), caption);
        window.ui.ClearMessages();
        fs::remove(file);
    }
}

}  // namespace
