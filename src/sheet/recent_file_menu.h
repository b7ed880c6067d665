// sheet/recent_file_menu.h — the recent-file items wjlbm(1) to wjlbm(5) of "文件(&F)" and the switch
// "显示文件路径" of "工具(&T)", which titles the main window with the project's full path or with
// its file name alone.
#pragma once

#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

inline constexpr std::string_view kRecentFileMissingMessage = "没有找到该文件，请您确认后再试试";

// Opens the file that item k (1 to 5) names, after the save question (Cancel ends it). The list
// file is not touched on success. When the file cannot be read, for whatever reason: the message
// (information icon, "问题提示"), no file path, every list line equal to the caption taken out of
// the list file, item k hidden and an empty project of the kind laid out.
void wjlbm_Click(core::QfroadApp& app, int k);

// Toggles the mark of "显示文件路径" and titles the window accordingly: the full path when the
// mark is set, the file name between "[" and "]" when it is removed, "[新文件]" without a file.
// Failures are ignored.
void xswjlj_Click(core::QfroadApp& app);

}  // namespace sheet
