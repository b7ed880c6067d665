/*
 * Opens a project from the recent-file menu and switches the window title between full path and
 * file name. wjlbm_Click puts the path into the shared state before reading, because the read
 * calls receive nothing but app. If reading fails it takes a second way that undoes the path,
 * prunes the list file and lays out an empty project. xswjlj_Click only reads that path and
 * changes the menu mark and the caption.
 */
#include "sheet/recent_file_menu.h"

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/new_project.h"
#include "core/project_file.h"
#include "core/qfroad_app.h"
#include "core/recent_files.h"
#include "core/save_question.h"
#include "core/sheet_layout.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/trap.h"

namespace sheet {

namespace {

// The sheet a file is read into: the head row and 34 data rows.
constexpr int kSheetRowsBeforeRead = 35;
constexpr std::string_view kTitleGap = "    ";

// The list file without the lines equal to path; only the first five non-empty lines count, as
// in every rewrite of the list.
void DropFromRecentList(core::QfroadApp& app, const std::string& path) {
    const std::filesystem::path listFile = core::RecentFileListPath(app.ProgramFolder());
    const core::RecentEntries entries = core::ReadRecentFileList(listFile);
    std::vector<std::string> lines;
    // The comparison is exact, so an entry that differs in case or slashes stays in the list.
    for (const std::string& entry : entries)
        if (!entry.empty() && entry != path) lines.push_back(entry);
    base::WriteTextLinesAtomically(listFile, lines);
}

}  // namespace

void wjlbm_Click(core::QfroadApp& app, int k) {
    core::ModPubVar& state = app.State();
    core::frmzhuct& main = app.Main();
    if (!core::AskToSaveModifiedProject(app)) return;
    ui::MenuItem& item = main.Menu("wjlbm", k);
    // The caption itself serves as the path, so decorating it with a number or shortening it would
    // break both the opening and the removal from the list.
    const std::string path = item.Caption();

    // From here on the old project is given up, before it is known whether the file can be read;
    // the failure branch therefore has to clear the path again.
    state.totals.ResourcesCollected = 0;
    state.identity.ProjectFilePath = path;
    state.identity.ProjectModified = 0;
    main.SetCaption(std::string(core::kProgramCaption));
    if (main.Menu("menuxsjdxs").Checked()) app.Commands().Run(core::Command::menuxsjdxs_Click);
    const bool read = ui::trapSilently(app.Ui(), [&] {
        {
            ui::Grid& sheet = main.VSFlexGrid1;
            // The batch lives only in this inner block, so it has ended before the file is read
            // into the sheet.
            ui::GridBatch batch(sheet);
            sheet.SetRows(kSheetRowsBeforeRead);
            for (int row = 0; row < kSheetRowsBeforeRead; ++row) sheet.SetRowHeight(row, state.identity.DataRowHeight);
            sheet.Clear();
        }
        core::Qddkwj(app);
        core::Qdsbgsz(app);
    });
    if (read) return;

    app.Ui().Problem(kRecentFileMissingMessage);
    state.identity.ProjectFilePath.clear();
    // A list that cannot be rewritten keeps the entry; the user still gets the empty project.
    ui::trapSilently(app.Ui(), [&] { DropFromRecentList(app, path); });
    item.SetVisible(false);
    // The failed attempt may have left the sheet emptied or partly filled, so a new project is
    // laid out over it.
    core::Qdxjwj(app);
    core::Qdsbgsz(app);
}

void xswjlj_Click(core::QfroadApp& app) {
    ui::trapSilently(app.Ui(), [&] {
        core::frmzhuct& main = app.Main();
        ui::MenuItem& item = main.Menu("xswjlj");
        const std::string& path = app.State().identity.ProjectFilePath;
        // Checked() still gives the mark from before the click; its negation is both the new mark
        // and the choice of title.
        const bool fullPath = !item.Checked();
        item.SetChecked(fullPath);
        std::string title = std::string(core::kProgramCaption) + std::string(kTitleGap);
        if (path.empty())
            title += "[新文件]";
        else if (fullPath)
            title += path;
        else
            title += "[" + base::text::Trim(base::NativePath(base::PathFromUtf8(path).filename())) + "]";
        main.SetCaption(title);
    });
}

}  // namespace sheet
