// core/saved_file_leaf.h — the file tree grows with the saves: a project written into the program's
// "示例文件夹" or "项目文件夹" gets its leaf under that folder's branch, numbered on from the last
// leaf of the branch, so the user can open it from the tree at once.
#pragma once

#include <string_view>

namespace core {

class QfroadApp;

inline constexpr std::string_view kFileTreeRefreshFailedMessage = "在刷新文件夹内容时出错，请再试试。";

// Adds the leaf of the file ProjectFilePath names when its folder (the path up to its last
// separator, compared as a whole text, letter case included) is the sample folder (number after
// LastSampleFileKey) or the project folder (number after LastProjectFileKey, at least 101); the
// branch's last key advances. Another folder, or no path, adds nothing. It does not look for a
// leaf of the same name: the writer calls it only for a file that the write created. A failure
// shows kFileTreeRefreshFailedMessage (information icon, "问题提示").
void Sxwjjnr(QfroadApp& app);

}  // namespace core
