#include "core/recent_files.h"

#include <system_error>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/trap.h"

namespace core {

std::filesystem::path RecentFileListPath(const base::ProgramFolder& programFolder) {
    return programFolder / "sjwjb" / "dhsjz" / "wjlb.dtp";
}

RecentEntries ReadRecentFileList(const std::filesystem::path& listFile) {
    RecentEntries entries;
    base::TextReader reader(listFile);
    std::string line;
    int filled = 0;
    while (filled < kRecentFileSlots && reader.ReadLine(line)) {
        if (line.empty()) continue;
        entries[filled++] = line;
    }
    return entries;
}

namespace {

// Adds path to the list; false when the list holds it already and nothing is to change.
bool AddPath(RecentEntries& entries, const std::string& path) {
    for (const std::string& entry : entries)
        if (entry == path) return false;
    for (std::string& entry : entries) {
        if (entry.empty()) {
            entry = path;
            return true;
        }
    }
    for (int slot = 0; slot + 1 < kRecentFileSlots; ++slot) entries[slot] = entries[slot + 1];
    entries[kRecentFileSlots - 1] = path;
    return true;
}

}  // namespace

void Xrwjlb(QfroadApp& app) {
    const std::string& path = app.State().identity.ProjectFilePath;
    if (path.empty()) return;
    ui::trapSilently(app.Ui(), [&] {
        const std::filesystem::path listFile = RecentFileListPath(app.ProgramFolder());
        std::error_code error;
        RecentEntries entries;
        if (std::filesystem::exists(listFile, error)) entries = ReadRecentFileList(listFile);
        if (!AddPath(entries, path)) return;
        std::vector<std::string> lines;
        for (const std::string& entry : entries)
            if (!entry.empty()) lines.push_back(entry);
        // The menu keeps the list it showed at start; the new list shows there at the next one.
        base::WriteTextLinesAtomically(listFile, lines);
    });
}

}  // namespace core
