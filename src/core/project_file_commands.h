// core/project_file_commands.h — the file commands of the main window: open ("打开"), save ("保存",
// Ctrl+S) and save as ("另存为", Ctrl+A), with what they do around the reader Qddkwj and the writer
// Subbcwjsj: the save dialogs with their filters and proposed names, the question before replacing
// a file, the status text while writing, and the last steps of a completed read (caption, current
// row, the copy temp.ggy / temp.gqf in the program folder).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/ui_services.h"

namespace base {
class ProgramFolder;
}

namespace core {

class QfroadApp;

inline constexpr std::string_view kOverwriteQuestion = ui::kOverwriteQuestion;
// Asked by 保存 before it replaces a project file that is no longer the one this window read or
// last saved (another window or program saved it since).
inline constexpr std::string_view kChangedOnDiskQuestion = "该文件已被其他窗口或程序修改过，覆盖它？";
inline constexpr std::string_view kSaveAsFailed = "在另存为文件时出错，请再试试。";

// ---- Names by project kind ----
// ".gqf" for kind 3 (bills of quantities and free tables), ".ggy" for every other kind.
std::string_view ProjectFileExtension(int projectKind);
// The filter of the save dialogs: "公路造价文件(*.ggy)|*.ggy|all files(*.*)|*.*" or its .gqf form.
std::string SaveDialogFilter(int projectKind);
// The name proposed for a project without a file and without a name: "新预算1.ggy", "新概算1.ggy",
// "新清单1.gqf", "新估算1.ggy", "新建议书1.ggy".
std::string DefaultProjectFileName(int projectKind);
// The name the save dialog proposes: the project name made a file name (base::FileNameFromText:
// "/" becomes "－", control characters are dropped, blanks trimmed) and the kind's extension, or
// the default name when nothing of the name is left. Save as proposes the project's own path first.
std::string ProposedSaveName(QfroadApp& app);
std::string ProposedSaveAsName(QfroadApp& app);
// The caption of a project with a file: "青枫公路造价", four blanks and the path.
std::string ProjectCaption(std::string_view projectFilePath);

// ---- The commands ----
// "打开": the open command Subdkwj; a failure ends it without a message.
void dak_Click(QfroadApp& app);
// The open command: the save question for a modified project (Cancel, or a save that did not
// complete, ends it with nothing changed), the sheet cleared, the reader in its dialog mode, the
// layout for the kind read and the recent-file list. A cancelled or failed read leaves a new empty
// project; the layout and the list update run in every case.
void Subdkwj(QfroadApp& app);
// "保存": Bcdhk; a failure ends it without a message.
void baoc_Click(QfroadApp& app);
// Save: to ProjectFilePath, or, without one, to the file chosen in the save dialog (with the
// question before replacing an existing file). True only when the file was written; a cancelled
// dialog, a refused overwrite (of a chosen file, or of the project's file when another window or
// program has changed it since this window read or saved it) or a failed write give false, and callers about to discard the
// project stop there. A failed write shows its stage's message and leaves the earlier file intact;
// the project then has no file, so that the next save asks for a name as for a new project.
bool Bcdhk(QfroadApp& app);
// "另存为": always asks for the file; a failure from the write on shows kSaveAsFailed unless the
// writer reported its own stage, and the project keeps the file it had.
void lcw_Click(QfroadApp& app);

// ---- The last steps of a completed read ----
// The caption becomes ProjectCaption(ProjectFilePath).
void SetProjectCaption(QfroadApp& app);
// The current row saved in the file (field 2 of the cell-settings line, 0 when the file has none):
// a row from 1 to the last data row becomes the current row and the top row, at column 3 with the
// first scrolled column 1; 0 gives row 1 the same way; any other value changes nothing.
void RestoreCurrentRow(QfroadApp& app, int savedRow);
// Where the copy of the opened file goes: temp.gqf (kind 3) or temp.ggy in the program folder, or
// tempbak.gqf / tempbak.ggy when the opened file is that very copy.
std::filesystem::path ProjectFileCopyPath(const base::ProgramFolder& programFolder, int projectKind,
                                          const std::string& openedPath);
// Copies the opened file (when it still exists) over the earlier copy. Nothing reads the copy, so
// a copy that cannot be written (a read-only program folder) is skipped without a message and
// never fails the read.
void WriteProjectFileCopy(QfroadApp& app);
// The window remembers the file as read (FileStamp), then the three above, in order.
void FinishProjectRead(QfroadApp& app, int savedRow);

// Binds the file commands and the password command szmma_Click in the app's command table (their
// availability is kept in kCommands).
void BindProjectFileCommands(QfroadApp& app);

}  // namespace core
