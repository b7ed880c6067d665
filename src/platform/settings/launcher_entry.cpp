/*
 * Builds a program's desktop entry, puts it in the applications folder and refreshes the desktop's
 * cache if needed. WriteUserLauncherEntry finds the user's folders and hands over to
 * WriteLauncherEntry, which takes its text from LauncherEntryText.
 */
#include "platform/settings/launcher_entry.h"

#include "platform/settings/desktop_files.h"
#include "platform/settings/xdg_file_association.h"
#include "platform/settings/xdg_folders.h"

namespace fs = std::filesystem;

namespace settings {

std::string LauncherEntryText(const LauncherEntry& entry, const fs::path& programFile) {
    std::string text = "[Desktop Entry]\nType=Application\nName=";
    text += entry.name;
    text += "\nExec=";
    text += DesktopExecArgument(programFile.string());
    text += "\nTerminal=false\n";
    return text;
}

void WriteLauncherEntry(const fs::path& dataFolder, const std::vector<fs::path>& toolFolders, const LauncherEntry& entry,
                        const fs::path& programFile) {
    try {
        std::error_code error;
        // The Exec path must not depend on the current folder; if it cannot be made absolute, it
        // is used as given.
        fs::path program = fs::absolute(programFile, error);
        if (error) program = programFile;
        const fs::path applications = dataFolder / "applications";
        const fs::path file = applications / entry.fileName;
        bool written = false;
        if (!WriteIfChanged(file, LauncherEntryText(entry, program.lexically_normal()), written)) return;
        // An unchanged file still gets a refresh while CacheStale reports the cache as behind.
        if (written || CacheStale(file, applications / "mimeinfo.cache"))
            if (auto tool = FindTool(toolFolders, "update-desktop-database")) RunTool(*tool, applications);
    } catch (...) {
        // As the file association: nothing the desktop refuses reaches the user.
    }
}

void WriteUserLauncherEntry(const LauncherEntry& entry, const fs::path& programFile) {
    // UserDataFolder may throw while the arguments are built, before the try block in
    // WriteLauncherEntry is entered.
    try {
        WriteLauncherEntry(UserDataFolder(), ExecutableSearchFolders(), entry, programFile);
    } catch (...) {
        // No home folder: no launcher.
    }
}

}  // namespace settings
