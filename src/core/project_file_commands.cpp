#include "core/project_file_commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/file_copy.h"
#include "base/file_names.h"
#include "base/number.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/commands.h"
#include "core/frmszkl.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/recent_files.h"
#include "core/save_question.h"
#include "core/sheet_columns.h"
#include "core/sheet_layout.h"
#include "ui/menu.h"
#include "ui/trap.h"

namespace core {

namespace {

constexpr int kBillOfQuantities = 3;
constexpr int kSheetRowsBeforeRead = 35;  // the head row and 34 data rows

bool IsBill(int projectKind) { return projectKind == kBillOfQuantities; }

ui::StatusPanel& StatusPanel1(QfroadApp& app) { return app.Main().StatusBar1.Panel(1); }

// The save dialog of both save commands, with the question before replacing a file; nullopt when
// it was cancelled or the replacing refused.
std::optional<std::filesystem::path> AskSaveTarget(QfroadApp& app, std::string title, std::string proposedName) {
    const int kind = app.State().identity.ProjectKind;
    ui::FileDialogOptions options;
    options.title = std::move(title);
    options.filter = SaveDialogFilter(kind);
    options.filterIndex = 1;
    options.initialFolder = app.ProgramFolder().ProjectFolder();
    options.fileName = std::move(proposedName);
    options.defaultExtension = std::string(ProjectFileExtension(kind).substr(1));
    // Asked of every existing file of the chosen name, whatever its extension: the file is about
    // to be replaced either way.
    options.overwritePrompt = true;
    return app.Ui().SaveFileDialog(options);
}

// The project's own file is replaced without a question, unless it is no longer the file this
// window read or last saved: another window's save would otherwise be lost without a word.
bool MayReplaceProjectFile(QfroadApp& app, const std::filesystem::path& target) {
    if (!app.SeenProject().ChangedOnDisk(target)) return true;
    return app.Ui().MsgBox(kChangedOnDiskQuestion, ui::MsgIcon::Information, ui::MsgButtons::YesNo,
                           ui::kTitleProblem) == ui::MsgAnswer::Yes;
}

// Runs the writer into target with the status text of a save. A failed stage shows its message;
// false then, and the earlier file is intact.
bool WriteProject(QfroadApp& app, const std::filesystem::path& target) {
    StatusPanel1(app).SetText("保存");
    bool written = false;
    try {
        Subbcwjsj(app, target);
        written = true;
    } catch (const ProjectFileWriteFailure& failure) {
        app.Ui().LogFailure({}, failure.what());
        std::string message = WriterStageMessage(failure.Stage(), failure.SheetRow());
        // The password stage has no text of its own, but its cryptography can fail; a save that
        // did not happen must not pass in silence, so it shows the text of opening the file.
        if (message.empty()) message = WriterStageMessage(20);
        app.Ui().Problem(message);
    }
    // Also after a failure, so that the status bar does not go on saying that a save is running.
    StatusPanel1(app).SetText("状态");
    return written;
}

}  // namespace

// ---- Names by project kind ----

std::string_view ProjectFileExtension(int projectKind) { return IsBill(projectKind) ? ".gqf" : ".ggy"; }

std::string SaveDialogFilter(int projectKind) {
    return IsBill(projectKind) ? "公路造价文件(*.gqf)|*.gqf|all files(*.*)|*.*"
                               : "公路造价文件(*.ggy)|*.ggy|all files(*.*)|*.*";
}

std::string DefaultProjectFileName(int projectKind) {
    switch (projectKind) {
        case 2: return "新概算1.ggy";
        case 3: return "新清单1.gqf";
        case 5: return "新估算1.ggy";
        case 6: return "新建议书1.ggy";
        default: return "新预算1.ggy";
    }
}

std::string ProposedSaveName(QfroadApp& app) {
    const ModPubVar& state = app.State();
    // A project's name may hold what no file name can ("测试路/一段" would name a folder 测试路).
    const std::string name =
        base::FileNameFromText(state.properties.ProjectName, ProjectFileExtension(state.identity.ProjectKind));
    return name.empty() ? DefaultProjectFileName(state.identity.ProjectKind) : name;
}

std::string ProposedSaveAsName(QfroadApp& app) {
    const std::string path = base::text::Trim(app.State().identity.ProjectFilePath);
    return path.empty() ? ProposedSaveName(app) : path;
}

std::string ProjectCaption(std::string_view projectFilePath) {
    return std::string(kProgramCaption) + "    " + std::string(projectFilePath);
}

// ---- The commands ----

void dak_Click(QfroadApp& app) { ui::trapSilently(app.Ui(), [&] { Subdkwj(app); }); }

void Subdkwj(QfroadApp& app) {
    ModPubVar& state = app.State();
    frmzhuct& main = app.Main();
    if (!AskToSaveModifiedProject(app)) return;

    state.identity.ProjectLoaded = 1;
    state.totals.ResourcesCollected = 0;
    state.identity.ProjectFilePath.clear();  // the reader asks for the file
    main.SetCaption(std::string(kProgramCaption));
    if (main.Menu("menuxsjdxs").Checked()) app.Commands().Run(Command::menuxsjdxs_Click);
    {
        ui::Grid& sheet = main.VSFlexGrid1;
        ui::GridBatch batch(sheet);
        sheet.SetRows(kSheetRowsBeforeRead);
        for (int row = 1; row < kSheetRowsBeforeRead; ++row) sheet.SetRowHeight(row, state.identity.DataRowHeight);
        sheet.Clear();
    }
    // The reader reports its own failures in dialog mode and leaves a new empty project; the
    // layout and the list run whatever came of it.
    ui::trapSilently(app.Ui(), [&] { Qddkwj(app); });
    Qdsbgsz(app);
    Xrwjlb(app);
}

void baoc_Click(QfroadApp& app) { Bcdhk(app); }

bool Bcdhk(QfroadApp& app) {
    ProjectIdentity& identity = app.State().identity;
    bool writing = false;
    bool saved = false;
    ui::trapSilently(app.Ui(), [&] {
        std::filesystem::path target;
        if (!identity.ProjectFilePath.empty()) {
            target = base::PathFromUtf8(identity.ProjectFilePath);
            if (!MayReplaceProjectFile(app, target)) return;
        } else {
            std::optional<std::filesystem::path> chosen = AskSaveTarget(app, "保存", ProposedSaveName(app));
            if (!chosen) return;
            target = *chosen;
            identity.ProjectFilePath = base::NativePath(target);
        }
        writing = true;
        saved = WriteProject(app, target);
    });
    // A target that could not be written is no file of the project: kept, every later save would
    // fail at once without a dialog. The next save asks for a name as for a new project.
    if (writing && !saved) identity.ProjectFilePath.clear();
    return saved;
}

void lcw_Click(QfroadApp& app) {
    std::optional<std::filesystem::path> chosen;
    ui::trapSilently(app.Ui(), [&] {
        chosen = AskSaveTarget(app, "另存为", ProposedSaveAsName(app));
    });
    if (!chosen) return;
    std::string& projectFilePath = app.State().identity.ProjectFilePath;
    const std::string previous = projectFilePath;
    bool saved = false;
    ui::trap(app.Ui(), kSaveAsFailed, ui::MsgIcon::Information, ui::kTitleInformation, [&] {
        projectFilePath = base::NativePath(*chosen);
        saved = WriteProject(app, *chosen);
    });
    // The file the project had is whole after a failed write: it stays the project's file.
    if (!saved) projectFilePath = previous;
}

// ---- The last steps of a completed read ----

void SetProjectCaption(QfroadApp& app) { app.Main().SetCaption(ProjectCaption(app.State().identity.ProjectFilePath)); }

void RestoreCurrentRow(QfroadApp& app, int savedRow) {
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    const int lastDataRow = sheet.Rows() - 1;
    int row = savedRow;
    if (row == 0) row = 1;
    if (row < 1 || row > lastDataRow) return;
    sheet.SetRow(row);
    sheet.SetCol(RowName);  // the current column after a read: the item name
    sheet.SetTopRow(row);
    // The first scrolled column, so that 项号 or 章号 shows on a narrow window.
    sheet.SetLeftCol(sheet.FixedCols());
    app.State().identity.CurrentRow = row;
}

std::filesystem::path ProjectFileCopyPath(const base::ProgramFolder& programFolder, int projectKind,
                                          const std::string& openedPath) {
    const std::string extension(ProjectFileExtension(projectKind));
    const std::filesystem::path copy = programFolder / ("temp" + extension);
    const std::filesystem::path opened = base::PathFromUtf8(openedPath);
    std::error_code error;
    // The same file under another spelling counts too: a copy over itself would destroy it.
    if (base::NativePath(copy) == openedPath || std::filesystem::equivalent(copy, opened, error))
        return programFolder / ("tempbak" + extension);
    return copy;
}

void WriteProjectFileCopy(QfroadApp& app) {
    const ModPubVar& state = app.State();
    const std::string& openedPath = state.identity.ProjectFilePath;
    const std::filesystem::path opened = base::PathFromUtf8(openedPath);
    std::error_code error;
    if (openedPath.empty() || !std::filesystem::is_regular_file(opened, error)) return;
    const std::filesystem::path copy = ProjectFileCopyPath(app.ProgramFolder(), state.identity.ProjectKind, openedPath);
    base::CopyFileOver(opened, copy, error);
    if (error) app.Ui().LogFailure({}, "copy of the opened project to " + base::NativePath(copy) + ": " + error.message());
}

void FinishProjectRead(QfroadApp& app, int savedRow) {
    app.SeenProject().Remember(base::PathFromUtf8(app.State().identity.ProjectFilePath));
    SetProjectCaption(app);
    RestoreCurrentRow(app, savedRow);
    WriteProjectFileCopy(app);
}

void BindProjectFileCommands(QfroadApp& app) {
    CommandTable& commands = app.Commands();
    commands.Bind(Command::dak_Click, [&app] { dak_Click(app); });
    commands.Bind(Command::Subdkwj, [&app] { Subdkwj(app); });
    commands.Bind(Command::baoc_Click, [&app] { baoc_Click(app); });
    commands.Bind(Command::Bcdhk, [&app] { Bcdhk(app); });
    commands.Bind(Command::lcw_Click, [&app] { lcw_Click(app); });
    commands.Bind(Command::szmma_Click, [&app] { szmma_Click(app); });
}

}  // namespace core
