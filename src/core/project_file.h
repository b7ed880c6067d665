// core/project_file.h — the project file: the writer Subbcwjsj and the reader Qddkwj, the two
// routines of the main window that turn the open project (the sheet VSFlexGrid1 and the project's
// part of ModPubVar) into one code page 936 text file and back.
//
//   设置密码|<password>|新版本1.5|<fee chain: 10 integers>       header
//   <26 fields>                                                one line per sheet row 1..last
//   属性文件| ...  /  the properties line                       then the 15 blocks, each opened
//   工料机单价|...  /  one line per priced resource              by its marker (field 1)
//   费率文件|...  14 rate lines [names line]
//   自采材料 运输费用 原价计算 单元格批注 单元格设置 总价调整数据tz
//   补充数据 (主要材料 主要机械) 增加数据1 建管费 报表设置
//
// Every save goes to a temporary file beside the target and is renamed over it only when the
// whole file is written: a failed save leaves the earlier file as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"

namespace core {

class PasswordCrypto;
class QfroadApp;

// How a read ended.
enum class ReadOutcome {
    Completed,  // the file is the open project; ProjectFilePath holds it
    Refused,    // made by a newer version, or the password not given or wrong: a new empty project
    Cancelled,  // the open dialog was cancelled: a new empty project
    Failed,     // the file could not be read (dialog mode only; path mode throws)
};

// What the reader and the writer need besides the app. An empty member falls back to the
// program's own routine (the prompt frmsrkl, the new-project routine Qdxjwj, the recent-file list
// update Xrwjlb, the app's password cryptography); tests set them to script the run.
struct ProjectFileHooks {
    // The password prompt in PromptMode 1: the trimmed answer, or nullopt / "" when none was given.
    std::function<std::optional<std::string>(QfroadApp&)> askPassword;
    // The empty project of the current ProjectKind that follows a refused or failed read.
    std::function<void(QfroadApp&)> newProject;
    // Puts ProjectFilePath into the recent-file list after a completed write.
    std::function<void(QfroadApp&)> recentFiles;
    // Cryptography of the password verifier; null: the app's.
    PasswordCrypto* crypto = nullptr;
};

// A failed stage of the writer. Stage numbers are those of the failure texts (0 password text,
// 20 header and opening the file, 1 sheet rows, 2..14 the sections, 15 the last steps); for
// stage 1 SheetRow() is the sheet row being written.
class ProjectFileWriteFailure : public base::Failure {
public:
    ProjectFileWriteFailure(int stage, int sheetRow, const std::string& what);
    int Stage() const { return stage_; }
    int SheetRow() const { return sheetRow_; }

private:
    int stage_;
    int sheetRow_;
};

// The text the save commands show for a failed stage (information icon, title "问题提示"); empty
// for stage 0, which shows nothing.
std::string WriterStageMessage(int stage, int sheetRow = 0);

// Writes the open project (sheet + state) into file; ProjectFileWriteFailure on failure, the old
// file intact. On success: caption "青枫公路造价    <ProjectFilePath>", ProjectModified 0, and the
// recent-file update; a file the write created gets its leaf in the file tree (Sxwjjnr). The
// caller sets ProjectFilePath first, as the save commands do.
void Subbcwjsj(QfroadApp& app, const std::filesystem::path& file);
void Subbcwjsj(QfroadApp& app, const std::filesystem::path& file, const ProjectFileHooks& hooks);

// The reader. Reads app.State().ProjectFilePath, or asks with the open dialog when it is empty
// (dialog mode). In path mode a failure is passed on to the caller as base::Failure (after
// ProjectFilePath was emptied); in dialog mode it is reported here and gives Failed. The caller
// prepares the sheet before (35 rows, cleared) and lays it out with Qdsbgsz afterwards.
ReadOutcome Qddkwj(QfroadApp& app);
ReadOutcome Qddkwj(QfroadApp& app, const ProjectFileHooks& hooks);

// The refusal of a file made by a newer version (information icon, title "问题提示").
inline constexpr std::string_view kNewerVersionMessage = "该文件是由高版本软件创建，本软件无法打开。";
// A file chosen in the open dialog that could not be read: its path and the line at which reading
// stopped (0: none was read). Information icon, title "问题提示"; the empty project follows.
std::string ReadFailureMessage(std::string_view path, int line);
// A wrong password at open (warning icon, title "密码错误").
inline constexpr std::string_view kWrongPasswordMessage = "密码不正确，无法打开本项目；现新建一项目。";
inline constexpr std::string_view kWrongPasswordTitle = "密码错误";

}  // namespace core
