// platform/settings/launcher_entry.h — the desktop entry of a program that opens no file (qffee,
// qfedit, qfservice, qfconvert): a launcher with the program's name, in the user's XDG data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace settings {

struct LauncherEntry {
    std::string fileName;  // "qingfeng-qffee.desktop"
    std::string name;      // the Name the desktop's menu shows
};

// The text of the entry: Exec is the program file alone, quoted by DesktopExecArgument.
std::string LauncherEntryText(const LauncherEntry& entry, const std::filesystem::path& programFile);

// Writes dataFolder/applications/<fileName> only when its text changed (the programs call this at
// every start) and then refreshes the folder's desktop cache with update-desktop-database from
// toolFolders when one is found. Never throws; a refused write changes nothing.
void WriteLauncherEntry(const std::filesystem::path& dataFolder, const std::vector<std::filesystem::path>& toolFolders,
                        const LauncherEntry& entry, const std::filesystem::path& programFile);

// The same in the user's own data folder, tools from $PATH.
void WriteUserLauncherEntry(const LauncherEntry& entry, const std::filesystem::path& programFile);

}  // namespace settings
