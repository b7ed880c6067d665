// core/recent_files.h — the recent-file list sjwjb/dhsjz/wjlb.dtp: at most five full project paths,
// one a line, the oldest first, and the menu items wjlbm(1) to wjlbm(5) that show them. The open
// command and every completed save put the project's path into it.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace base {
class ProgramFolder;
}

namespace core {

class frmzhuct;
class QfroadApp;

inline constexpr int kRecentFileSlots = 5;

// Slots 1 to 5 as index 0 to 4; an empty text is a free slot.
using RecentEntries = std::array<std::string, kRecentFileSlots>;

// sjwjb/dhsjz/wjlb.dtp under the program folder.
std::filesystem::path RecentFileListPath(const base::ProgramFolder& programFolder);

// The first five non-empty lines of the list file, in order; later lines are ignored. A Failure
// when the file cannot be read.
RecentEntries ReadRecentFileList(const std::filesystem::path& listFile);

// Puts ProjectFilePath into the list. An empty path, or one the list holds already (compared as
// whole texts, letter case included), changes nothing, so a listed file keeps its place. Otherwise
// the path takes the first free slot or, with all five taken, the oldest drops out and the path
// becomes the fifth; the list is rewritten without its blank lines. The menu items are not
// touched: the new list shows there at the next start. A missing list file is created with the
// path as its only line. Never reports a failure: a list that cannot be read or written stays as
// it was.
void Xrwjlb(QfroadApp& app);

}  // namespace core
