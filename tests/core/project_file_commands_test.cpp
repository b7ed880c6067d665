// The file commands of the main window: save (Bcdhk) and save as (lcw_Click) with their dialogs,
// proposed names, the question before replacing a file and the stage message of a failed write;
// the open command (Subdkwj) with the save question, the caption, the copy temp.ggy / temp.gqf and
// the current row; and the recent-file list. The real reader and writer run on a copy of the
// program folder; the dialogs are scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmsrkl.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file_commands.h"
#include "core/qfroad_app.h"
#include "core/recent_files.h"
#include "core/sheet_columns.h"
#include "password/project_password.h"
#include "support/absent_services.h"
#include "support/memory_settings.h"
#include "support/program_services.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "ui/menu.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr const char* kSaveQuestion = "本项目已改变，是否保存文件？";
constexpr const char* kOverwrite = "该文件已经存在，覆盖它？";
constexpr std::int16_t kFreeTable = 88;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

class ProjectFileCommands : public ::testing::Test {
protected:
    // An app with no password cryptography: a protected project can be neither saved nor opened.
    ProjectFileCommands() : ProjectFileCommands(nullptr) {}
    // An app that checks passwords with crypto (none when null), which must outlive the fixture: a
    // derived fixture keeps it in a base it names before this one.
    explicit ProjectFileCommands(core::PasswordCrypto* crypto)
        : app{base::ProgramFolder(program.Path()), settings, association, ui, crypto != nullptr ? *crypto : noCrypto,
              noWorkbooks} {}

    qftest::ProgramFolderCopy program;
    qftest::TempFolder work;  // where the scripted dialogs choose their files
    qftest::ScriptedUi ui;
    qftest::MemorySettingsStore settings;
    qftest::RecordingFileAssociation association;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    core::QfroadApp app;
    core::ModPubVar& state = app.State();
    core::frmzhuct& w = app.Main();

    // The sheet has its 26 columns once the main window has loaded.
    void SetUp() override { w.VSFlexGrid1.SetCols(26); }

    // An empty project of the kind (88: a free table), unchanged and without a file.
    void NewProject(std::int16_t kind) {
        state.identity.ProjectModified = 0;
        state.identity.NewProjectKind = kind;
        core::Xjzjxm(app);
        ASSERT_EQ(state.identity.ProjectModified, 0);
        ASSERT_TRUE(ui.Messages().empty()) << ui.Messages()[0].text << " / " << ui.Failures().back().what;
    }

    fs::path RecentListFile() const { return core::RecentFileListPath(app.ProgramFolder()); }
    Lines RecentList() const {
        return fs::exists(RecentListFile()) ? base::ReadTextLines(RecentListFile()) : Lines{};
    }
    std::string Panel1() const { return w.StatusBar1.Panel(1).Text(); }
    static std::string Native(const fs::path& path) { return base::NativePath(path); }

    void ExpectOneMessage(const std::string& text, ui::MsgIcon icon, ui::MsgButtons buttons, const std::string& title) {
        ASSERT_EQ(ui.Messages().size(), 1u);
        const qftest::RecordedMessage& m = ui.Messages()[0];
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(m.icon, icon);
        EXPECT_EQ(m.buttons, buttons);
        EXPECT_EQ(m.title, title);
    }

    // Saves the open project to file through the save dialog.
    void SaveAs(const fs::path& file) {
        ui.QueueSaveFile(file);
        core::lcw_Click(app);
        ASSERT_EQ(state.identity.ProjectFilePath, Native(file));
        ASSERT_TRUE(fs::exists(file));
    }
};

// ---- Names and filters ----

TEST(ProjectFileNames, FollowTheProjectKind) {
    struct Case {
        int kind;
        const char* extension;
        const char* defaultName;
    };
    const Case cases[] = {
        {1, ".ggy", "新预算1.ggy"}, {2, ".ggy", "新概算1.ggy"},   {3, ".gqf", "新清单1.gqf"},
        {5, ".ggy", "新估算1.ggy"}, {6, ".ggy", "新建议书1.ggy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        EXPECT_EQ(core::ProjectFileExtension(c.kind), c.extension);
        EXPECT_EQ(core::DefaultProjectFileName(c.kind), c.defaultName);
        const std::string ext = std::string(c.extension).substr(1);
        EXPECT_EQ(core::SaveDialogFilter(c.kind),
                  "公路造价文件(*." + ext + ")|*." + ext + "|all files(*.*)|*.*");
    }
    EXPECT_EQ(core::ProjectCaption("/p/a.ggy"), "青枫公路造价    /p/a.ggy");
}

// ---- Save ----

TEST_F(ProjectFileCommands, SaveOfANewProjectProposesItsNameInTheProjectFolder) {
    struct Case {
        std::int16_t kind;
        const char* projectName;
        const char* proposed;
        const char* filter;
    };
    const char* ggy = "公路造价文件(*.ggy)|*.ggy|all files(*.*)|*.*";
    const char* gqf = "公路造价文件(*.gqf)|*.gqf|all files(*.*)|*.*";
    const Case cases[] = {
        {1, "", "新预算1.ggy", ggy},           {1, "  绕城高速 一期  ", "绕城高速 一期.ggy", ggy},
        {2, "", "新概算1.ggy", ggy},           {2, "青枫大桥", "青枫大桥.ggy", ggy},
        {3, "", "新清单1.gqf", gqf},           {3, "A3 标段", "A3 标段.gqf", gqf},
        {kFreeTable, "", "新清单1.gqf", gqf},  {5, "", "新估算1.ggy", ggy},
        {6, "", "新建议书1.ggy", ggy},         {6, "改建", "改建.ggy", ggy},
        // What no file name holds: "/" would name a folder, control characters are dropped.
        {1, "测试路/一段", "测试路－一段.ggy", ggy}, {3, "K1/K2\t标段\r\n", "K1－K2标段.gqf", gqf},
        {2, "\x01\x02", "新概算1.ggy", ggy},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + " name \"" + c.projectName + "\"");
        NewProject(c.kind);
        state.properties.ProjectName = c.projectName;
        state.identity.ProjectModified = 1;
        const fs::path target = work / ("saved" + std::to_string(++n) + std::string(core::ProjectFileExtension(state.identity.ProjectKind)));
        ui.QueueSaveFile(target);

        EXPECT_TRUE(core::Bcdhk(app));

        ASSERT_FALSE(ui.FileDialogs().empty());
        const ui::FileDialogOptions& dialog = ui.FileDialogs().back();
        EXPECT_EQ(dialog.fileName, c.proposed);
        EXPECT_EQ(dialog.filter, c.filter);
        EXPECT_EQ(dialog.filterIndex, 1);
        EXPECT_EQ(dialog.initialFolder, program.Path() / "项目文件夹");
        EXPECT_TRUE(dialog.overwritePrompt);  // asked of the file with its extension, as in every program
        EXPECT_EQ(state.identity.ProjectFilePath, Native(target));
        EXPECT_EQ(state.identity.ProjectModified, 0);
        EXPECT_EQ(w.Caption(), "青枫公路造价    " + Native(target));
        EXPECT_EQ(Panel1(), "状态");
        EXPECT_EQ(Bytes(target).rfind("\xC9\xE8\xD6\xC3\xC3\xDC\xC2\xEB|", 0), 0u);  // "设置密码|" in code page 936
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(ProjectFileCommands, CancelledSaveDialogChangesNothing) {
    NewProject(1);
    state.identity.ProjectModified = 1;
    const std::string caption = w.Caption();
    const std::string panel = Panel1();
    const Lines recent = RecentList();

    ui.QueueSaveFile(std::nullopt);
    EXPECT_FALSE(core::Bcdhk(app));
    ui.QueueSaveFile(std::nullopt);
    core::lcw_Click(app);

    EXPECT_EQ(ui.FileDialogs().size(), 2u);
    EXPECT_EQ(state.identity.ProjectFilePath, "");
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(w.Caption(), caption);
    EXPECT_EQ(Panel1(), panel);
    EXPECT_EQ(RecentList(), recent);
    EXPECT_TRUE(fs::is_empty(work.Path()));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ProjectFileCommands, SaveWithAFileWritesWithoutADialog) {
    NewProject(1);
    const fs::path target = work / "a.ggy";
    SaveAs(target);
    state.properties.ProjectName = "changed";
    state.identity.ProjectModified = 1;
    const std::size_t dialogs = ui.FileDialogs().size();

    EXPECT_TRUE(core::Bcdhk(app));

    EXPECT_EQ(ui.FileDialogs().size(), dialogs);
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_NE(Bytes(target).find("changed"), std::string::npos);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ProjectFileCommands, ReplacingAnExistingFileIsAskedFirst) {
    struct Case {
        bool saveAs;
        const char* chosen;    // the name the dialog returns
        const char* existing;  // the file it names once it ends in the kind's extension, there already
        ui::MsgAnswer answer;
    };
    const Case cases[] = {
        {false, "old.ggy", "old.ggy", ui::MsgAnswer::No},      {false, "old", "old.ggy", ui::MsgAnswer::Yes},
        {false, "二期1.5标", "二期1.5标.ggy", ui::MsgAnswer::No}, {true, "old.GGY", "old.GGY", ui::MsgAnswer::No},
        {true, "old.ggy", "old.ggy", ui::MsgAnswer::Yes},      {true, "notes", "notes.ggy", ui::MsgAnswer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saveAs ? "save as " : "save ") + c.chosen);
        NewProject(1);
        const fs::path earlier = work / "earlier.ggy";
        if (c.saveAs) SaveAs(earlier);
        ui.ClearMessages();
        const std::string pathBefore = state.identity.ProjectFilePath;
        const fs::path existing = work / base::PathFromUtf8(c.existing);
        WriteBytes(existing, "old contents\r\n");

        ui.QueueSaveFile(work / base::PathFromUtf8(c.chosen));
        ui.QueueAnswer(c.answer);
        bool saved = false;
        if (c.saveAs)
            core::lcw_Click(app);
        else
            saved = core::Bcdhk(app);

        // Enter on the box keeps the file.
        ExpectOneMessage(kOverwrite, ui::MsgIcon::Information, ui::MsgButtons::YesNoDefaultNo, "问题提示");
        if (c.answer == ui::MsgAnswer::No) {
            EXPECT_EQ(Bytes(existing), "old contents\r\n");
            EXPECT_EQ(state.identity.ProjectFilePath, pathBefore);
            EXPECT_FALSE(saved);
        } else {
            EXPECT_NE(Bytes(existing), "old contents\r\n");
            EXPECT_EQ(state.identity.ProjectFilePath, Native(existing));
            EXPECT_EQ(w.Caption(), "青枫公路造价    " + Native(existing));
            if (!c.saveAs) {
                EXPECT_TRUE(saved);
            }
        }
        ui.ClearMessages();
        fs::remove(existing);
        fs::remove(earlier);
    }

    // A file of another extension is not the one written: it stays, and nothing is asked.
    NewProject(1);
    const fs::path other = work / "old.txt";
    WriteBytes(other, "old contents\r\n");
    ui.QueueSaveFile(other);
    EXPECT_TRUE(core::Bcdhk(app));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Bytes(other), "old contents\r\n");
    EXPECT_EQ(state.identity.ProjectFilePath, Native(work / "old.txt.ggy"));
}

TEST_F(ProjectFileCommands, SaveAsProposesTheProjectsOwnFile) {
    NewProject(3);
    state.properties.ProjectName = "清单项目";
    ui.QueueSaveFile(std::nullopt);
    core::lcw_Click(app);
    EXPECT_EQ(ui.FileDialogs().back().fileName, "清单项目.gqf");

    const fs::path first = work / "first.gqf";
    SaveAs(first);
    const fs::path second = work / "second.gqf";
    ui.QueueSaveFile(second);
    core::lcw_Click(app);

    EXPECT_EQ(ui.FileDialogs().back().fileName, Native(first));
    EXPECT_EQ(ui.FileDialogs().back().title, "另存为");
    EXPECT_EQ(state.identity.ProjectFilePath, Native(second));
    EXPECT_EQ(w.Caption(), "青枫公路造价    " + Native(second));
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(RecentList(), (Lines{Native(first), Native(second)}));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ProjectFileCommands, FailedWriteShowsItsStageAndKeepsTheProjectChanged) {
    for (bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "save as" : "save");
        NewProject(1);
        state.identity.ProjectModified = 1;
        const std::string caption = w.Caption();
        const fs::path target = work / "no such folder" / "a.ggy";
        ui.QueueSaveFile(target);
        ui.ExpectExactMessage("在保存文件时出错，请再保存试试。");
        bool saved = false;
        if (saveAs)
            core::lcw_Click(app);
        else
            saved = core::Bcdhk(app);

        // Only the stage's own text: save as adds nothing to a failure the writer reported.
        ExpectOneMessage("在保存文件时出错，请再保存试试。", ui::MsgIcon::Information, ui::MsgButtons::OK, "问题提示");
        EXPECT_FALSE(saved);
        EXPECT_EQ(state.identity.ProjectModified, 1);
        EXPECT_EQ(state.identity.ProjectFilePath, "");  // the failed target is no file of the project
        EXPECT_EQ(w.Caption(), caption);
        EXPECT_EQ(Panel1(), "状态");
        EXPECT_TRUE(RecentList().empty());
        ui.ClearMessages();
    }
}

// A project named "测试路/一段" proposed, before names were cleaned, a file in a folder 测试路 that
// is not there; the save failed, and every later save failed at once without a dialog.
TEST_F(ProjectFileCommands, SaveThatFailedOnceSucceedsOnTheNextTry) {
    struct Case {
        const char* name;
        bool opened;  // the project has a file of its own when the failing save starts
    };
    const Case cases[] = {{"a new project", false}, {"a project whose folder has gone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProject(1);
        state.properties.ProjectName = "测试路/一段";
        const fs::path gone = work / "gone";
        fs::create_directory(gone);
        fs::path failing = work / "测试路" / "一段.ggy";
        if (c.opened) {
            failing = gone / "p.ggy";
            SaveAs(failing);
            fs::remove_all(gone);
        } else {
            ui.QueueSaveFile(failing);
        }
        ui.ClearMessages();
        state.identity.ProjectModified = 1;
        const std::size_t dialogs = ui.FileDialogs().size();

        ui.ExpectExactMessage("在保存文件时出错，请再保存试试。");
        EXPECT_FALSE(core::Bcdhk(app));
        EXPECT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(state.identity.ProjectFilePath, "");

        // The next save asks for a name as for a new project, and writes the file chosen.
        const fs::path chosen = work / "测试路－一段.ggy";
        ui.QueueSaveFile(chosen);
        EXPECT_TRUE(core::Bcdhk(app));

        ASSERT_EQ(ui.FileDialogs().size(), dialogs + (c.opened ? 1u : 2u));
        EXPECT_EQ(ui.FileDialogs().back().fileName, "测试路－一段.ggy");
        EXPECT_EQ(ui.FileDialogs().back().initialFolder, program.Path() / "项目文件夹");
        EXPECT_TRUE(fs::is_regular_file(chosen));
        EXPECT_FALSE(fs::exists(failing));
        EXPECT_EQ(state.identity.ProjectFilePath, Native(chosen));
        EXPECT_EQ(state.identity.ProjectModified, 0);
        EXPECT_EQ(w.Caption(), "青枫公路造价    " + Native(chosen));
        EXPECT_EQ(ui.Messages().size(), 1u);  // the one failure, nothing more
        ui.ClearMessages();
        fs::remove(chosen);
    }
}

TEST_F(ProjectFileCommands, FailedSaveAsKeepsTheFileTheProjectHad) {
    NewProject(1);
    const fs::path own = work / "own.ggy";
    SaveAs(own);
    const std::string ownBytes = Bytes(own);
    state.properties.ProjectName = "changed";
    state.identity.ProjectModified = 1;
    ui.QueueSaveFile(work / "no such folder" / "b.ggy");
    ui.ExpectExactMessage("在保存文件时出错，请再保存试试。");

    core::lcw_Click(app);

    EXPECT_EQ(state.identity.ProjectFilePath, Native(own));
    EXPECT_EQ(Bytes(own), ownBytes);
    // Its own file takes the next save, without a dialog.
    const std::size_t dialogs = ui.FileDialogs().size();
    EXPECT_TRUE(core::Bcdhk(app));
    EXPECT_EQ(ui.FileDialogs().size(), dialogs);
    EXPECT_NE(Bytes(own).find("changed"), std::string::npos);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(ProjectFileCommands, FailedPasswordStageIsNotSilent) {
    NewProject(1);
    state.identity.ProjectPassword = "pw";  // and no cryptography to make its verifier
    state.identity.ProjectModified = 1;
    const fs::path target = work / "a.ggy";
    ui.QueueSaveFile(target);
    ui.ExpectExactMessage("在保存文件时出错，请再保存试试。");

    EXPECT_FALSE(core::Bcdhk(app));

    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(state.identity.ProjectModified, 1);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(ProjectFileCommands, MenuAndToolbarReachTheCommands) {
    NewProject(1);
    const fs::path target = work / "menu.ggy";
    ui.QueueSaveFile(target);
    w.Menu("baoc").UserClicked();
    EXPECT_EQ(state.identity.ProjectFilePath, Native(target));
    EXPECT_TRUE(fs::exists(target));

    ui.OnModal("frmszkl", [](ui::Form& form) { form.UserClose(); });
    w.Menu("szmma").UserClicked();
    EXPECT_EQ(ui.ModalForms(), std::vector<std::string>{"frmszkl"});

    ui.QueueOpenFile(std::nullopt);
    w.Toolbar1.UserClickButton(w.Toolbar1.Button("打开"));
    EXPECT_EQ(state.identity.ProjectFilePath, "");
    for (const char* item : {"dak", "baoc", "lcw", "szmma"}) EXPECT_TRUE(w.Menu(item).Enabled()) << item;
}

// ---- Open ----

TEST_F(ProjectFileCommands, OpenReadsTheChosenFileAndCopiesIt) {
    NewProject(1);
    state.properties.ProjectName = "打开测试";
    state.identity.CurrentRow = 5;
    const fs::path file = work / "budget.ggy";
    SaveAs(file);
    NewProject(3);  // a bill of quantities is open when the budget is opened

    ui.QueueOpenFile(file);
    core::Subdkwj(app);

    // The reader offers the filters of the kind open before the command, bills first.
    EXPECT_EQ(ui.FileDialogs().back().filter.rfind("公路造价清单(*.gqf)", 0), 0u);
    EXPECT_EQ(state.identity.ProjectKind, 1);
    EXPECT_EQ(state.properties.ProjectName, "打开测试");
    EXPECT_EQ(state.identity.ProjectFilePath, Native(file));
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_EQ(w.Caption(), "青枫公路造价    " + Native(file));
    EXPECT_EQ(w.VSFlexGrid1.Row(), 5);  // the row the project was saved on
    EXPECT_EQ(w.VSFlexGrid1.Col(), 3);
    EXPECT_EQ(Bytes(program.Path() / "temp.ggy"), Bytes(file));
    EXPECT_FALSE(fs::exists(program.Path() / "temp.gqf"));
    EXPECT_EQ(RecentList(), Lines{Native(file)});  // once, though saved and opened
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ProjectFileCommands, OpeningTheCopyItselfWritesTheBackupCopy) {
    for (std::int16_t kind : {1, 3}) {
        const std::string ext(core::ProjectFileExtension(kind));
        SCOPED_TRACE(ext);
        NewProject(kind);
        SaveAs(work / ("p" + ext));
        ui.QueueOpenFile(work / ("p" + ext));
        core::Subdkwj(app);
        const fs::path copy = program.Path() / ("temp" + ext);
        ASSERT_TRUE(fs::exists(copy));
        const std::string copyBytes = Bytes(copy);

        ui.QueueOpenFile(copy);
        core::Subdkwj(app);

        EXPECT_EQ(state.identity.ProjectFilePath, Native(copy));
        EXPECT_EQ(Bytes(copy), copyBytes);
        EXPECT_EQ(Bytes(program.Path() / ("tempbak" + ext)), copyBytes);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

TEST_F(ProjectFileCommands, CopyUnderAnotherSpellingOfItsPathIsStillTheCopy) {
    NewProject(1);
    SaveAs(work / "p.ggy");
    ui.QueueOpenFile(work / "p.ggy");
    core::Subdkwj(app);
    const std::string copyBytes = Bytes(program.Path() / "temp.ggy");

    ui.QueueOpenFile(program.Path() / "." / "temp.ggy");
    core::Subdkwj(app);

    EXPECT_EQ(Bytes(program.Path() / "temp.ggy"), copyBytes);
    EXPECT_EQ(Bytes(program.Path() / "tempbak.ggy"), copyBytes);
}

TEST_F(ProjectFileCommands, CopyThatCannotBeWrittenDoesNotFailTheOpen) {
    NewProject(1);
    state.properties.ProjectName = "只读程序文件夹";
    const fs::path file = work / "p.ggy";
    SaveAs(file);
    fs::create_directory(program.Path() / "temp.ggy");  // stands in for a folder nobody may write

    ui.QueueOpenFile(file);
    core::Subdkwj(app);

    EXPECT_EQ(state.identity.ProjectFilePath, Native(file));
    EXPECT_EQ(state.properties.ProjectName, "只读程序文件夹");
    EXPECT_EQ(w.Caption(), "青枫公路造价    " + Native(file));
    EXPECT_TRUE(fs::is_directory(program.Path() / "temp.ggy"));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ProjectFileCommands, SaveQuestionBeforeOpening) {
    struct Case {
        const char* name;
        ui::MsgAnswer answer;
        bool saveDialogCancelled;  // for Yes: the save dialog is cancelled
        bool opens;
    };
    const Case cases[] = {
        {"Cancel", ui::MsgAnswer::Cancel, false, false},
        {"Yes, save cancelled", ui::MsgAnswer::Yes, true, false},
        {"Yes, saved", ui::MsgAnswer::Yes, false, true},
        {"No", ui::MsgAnswer::No, false, true},
    };
    const fs::path other = work / "other.ggy";
    NewProject(2);
    SaveAs(other);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProject(1);
        state.properties.ProjectName = "未保存";
        state.identity.ProjectModified = 1;
        const std::size_t dialogs = ui.FileDialogs().size();
        const fs::path saved = work / (std::string("saved ") + c.name + ".ggy");
        ui.ExpectExactMessage(kSaveQuestion, c.answer);
        if (c.answer == ui::MsgAnswer::Yes) ui.QueueSaveFile(c.saveDialogCancelled ? std::nullopt : std::optional(saved));
        if (c.opens) ui.QueueOpenFile(other);

        core::Subdkwj(app);

        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.Messages()[0].buttons, ui::MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.Messages()[0].title, "信息提示");
        if (c.opens) {
            EXPECT_EQ(state.identity.ProjectFilePath, Native(other));
            EXPECT_EQ(state.identity.ProjectKind, 2);
        } else {
            // Nothing of the open project is lost: no open dialog, the changes still there.
            EXPECT_EQ(ui.FileDialogs().size(), dialogs + (c.answer == ui::MsgAnswer::Yes ? 1u : 0u));
            EXPECT_EQ(state.properties.ProjectName, "未保存");
            EXPECT_EQ(state.identity.ProjectModified, 1);
            EXPECT_EQ(state.identity.ProjectFilePath, "");
        }
        EXPECT_EQ(fs::exists(saved), c.answer == ui::MsgAnswer::Yes && !c.saveDialogCancelled);
        ui.ClearMessages();
    }
}

TEST_F(ProjectFileCommands, CancelledOpenLeavesANewEmptyProject) {
    NewProject(1);
    SaveAs(work / "a.ggy");
    const Lines recent = RecentList();
    ASSERT_FALSE(fs::exists(program.Path() / "temp.ggy"));

    ui.QueueOpenFile(std::nullopt);
    core::Subdkwj(app);

    EXPECT_EQ(state.identity.ProjectFilePath, "");
    EXPECT_EQ(state.identity.ProjectModified, 0);
    EXPECT_EQ(state.identity.ProjectKind, 1);
    EXPECT_EQ(w.Caption(), "青枫公路造价    [新文件]");
    EXPECT_EQ(RecentList(), recent);
    EXPECT_FALSE(fs::exists(program.Path() / "temp.ggy"));
    EXPECT_TRUE(ui.Messages().empty());
}

// On an app that makes and checks the password's verifier with the program's own cryptography.
class ProtectedProjectFileCommands : protected qftest::WithProgramCrypto, public ProjectFileCommands {
protected:
    ProtectedProjectFileCommands() : ProjectFileCommands(&programCrypto) {}
};

TEST_F(ProtectedProjectFileCommands, ProtectedFileAsksForItsPasswordWhenOpened) {
    NewProject(1);
    state.identity.ProjectPassword = "青枫 pw";
    const fs::path file = work / "locked.ggy";
    SaveAs(file);
    EXPECT_EQ(Bytes(file).find(base::EncodeCp936("青枫 pw")), std::string::npos);  // only its verifier
    NewProject(1);
    ASSERT_EQ(state.identity.ProjectPassword, "");

    ui.OnModal("frmsrkl", [](ui::Form& form) {
        auto& prompt = static_cast<core::frmsrkl&>(form);
        EXPECT_EQ(prompt.Caption(), "输入密码");
        prompt.Text1.UserTyped(" 青枫 pw ");
        prompt.Command1.UserClicked();
    });
    ui.QueueOpenFile(file);
    core::Subdkwj(app);

    EXPECT_EQ(state.identity.ProjectFilePath, Native(file));
    EXPECT_EQ(state.identity.ProjectPassword, "青枫 pw");
    EXPECT_TRUE(ui.Messages().empty());
}

// ---- The current row after a read ----

TEST_F(ProjectFileCommands, SavedCurrentRowIsRestored) {
    struct Case {
        int saved;
        int row;  // expected current and top row; the start row 4 when unchanged
        int col;
    };
    const Case cases[] = {{0, 1, 3}, {1, 1, 3}, {70, 70, 3}, {299, 299, 3}, {300, 4, 0}, {-1, 4, 0}};
    ui::Grid& sheet = w.VSFlexGrid1;
    sheet.SetRows(300);  // data rows 1 to 299
    ASSERT_GT(sheet.MaxTopRow(), 70);
    for (int fixedCols : {0, 1}) {
        sheet.SetFixedCols(fixedCols);
        for (const Case& c : cases) {
            SCOPED_TRACE("saved row " + std::to_string(c.saved) + ", fixed columns " + std::to_string(fixedCols));
            sheet.SetRow(4);
            sheet.SetCol(std::max(0, fixedCols));
            sheet.SetTopRow(4);
            sheet.SetLeftCol(2);
            const int leftBefore = sheet.LeftCol();
            core::RestoreCurrentRow(app, c.saved);
            EXPECT_EQ(sheet.Row(), c.row);
            EXPECT_EQ(sheet.Col(), c.col == 0 ? fixedCols : c.col);
            if (c.col == 3) {
                EXPECT_EQ(sheet.TopRow(), std::min(c.row, sheet.MaxTopRow()));
                // The first column that is not fixed, so that 项号 shows.
                EXPECT_EQ(sheet.LeftCol(), fixedCols);
                EXPECT_EQ(state.identity.CurrentRow, c.row);
            } else {
                EXPECT_EQ(sheet.LeftCol(), leftBefore);
            }
        }
    }

    // A project saved on a row past the 16-bit range opens on that row (it failed the whole read).
    sheet.SetFixedCols(0);
    sheet.SetRows(40001);
    core::RestoreCurrentRow(app, 40000);
    EXPECT_EQ(sheet.Row(), 40000);
    EXPECT_EQ(state.identity.CurrentRow, 40000);
}

// ---- The recent-file list ----

TEST_F(ProjectFileCommands, RecentFileListKeepsFiveFilesOldestFirst) {
    struct Case {
        const char* name;
        std::optional<std::string> before;  // the list file's contents; nullopt: no file
        std::string path;
        std::optional<Lines> after;          // nullopt: the file is left byte for byte
    };
    const std::string five = "a\r\nb\r\nc\r\nd\r\ne\r\n";
    const Case cases[] = {
        {"no list yet", std::nullopt, "/p/new.ggy", Lines{"/p/new.ggy"}},
        {"empty list", "", "/p/new.ggy", Lines{"/p/new.ggy"}},
        {"free slot", "a\r\nb\r\n", "c", Lines{"a", "b", "c"}},
        {"full: the oldest drops", five, "f", Lines{"b", "c", "d", "e", "f"}},
        {"listed already", five, "c", std::nullopt},
        {"other letter case", "a.ggy\r\n", "A.ggy", Lines{"a.ggy", "A.ggy"}},
        {"blank lines dropped", "a\r\n\r\nb\r\n\r\n\r\nc\r\n", "d", Lines{"a", "b", "c", "d"}},
        {"seven lines", five + "x\r\ny\r\n", "f", Lines{"b", "c", "d", "e", "f"}},
        {"empty path", "a\r\n", "", std::nullopt},
        {"empty path, no list", std::nullopt, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(RecentListFile());
        if (c.before) WriteBytes(RecentListFile(), *c.before);
        state.identity.ProjectFilePath = c.path;

        core::Xrwjlb(app);

        if (!c.after) {
            EXPECT_EQ(fs::exists(RecentListFile()), c.before.has_value());
            if (c.before) {
                EXPECT_EQ(Bytes(RecentListFile()), *c.before);
            }
            continue;
        }
        std::string bytes;
        for (const std::string& line : *c.after) bytes += line + "\r\n";
        EXPECT_EQ(Bytes(RecentListFile()), bytes);
        // The menu shows the list of the start until the next one.
        for (int slot = 1; slot <= 5; ++slot) {
            const ui::MenuItem& item = w.Menu("wjlbm", slot);
            EXPECT_EQ(item.Caption(), "") << "slot " << slot;
            EXPECT_FALSE(item.Visible()) << "slot " << slot;
        }
        EXPECT_FALSE(w.Menu("xl27").Visible());
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ProjectFileCommands, RecentFileListThatCannotBeWrittenIsLeftSilently) {
    fs::remove_all(RecentListFile().parent_path());
    state.identity.ProjectFilePath = "/p/a.ggy";
    core::Xrwjlb(app);
    EXPECT_FALSE(fs::exists(RecentListFile()));
    EXPECT_FALSE(w.Menu("wjlbm", 1).Visible());
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
