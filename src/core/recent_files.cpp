#include "core/recent_files.h"

#include <system_error>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/frmzhuct.h"
#include "core/mod_pub_var.h"
#include "core/qfroad_app.h"
#include "ui/menu.h"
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

void ShowRecentFileMenu(frmzhuct& main, const RecentEntries& entries) {
    bool anyShown = false;
    for (int slot = 1; slot <= kRecentFileSlots; ++slot) {
        const std::string& path = entries[slot - 1];
        ui::MenuItem& item = main.Menu("wjlbm", slot);
        item.SetCaption(path);
        item.SetVisible(!path.empty());
        anyShown = anyShown || !path.empty();
    }
    main.Menu("xl27").SetVisible(anyShown);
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
        base::WriteTextLinesAtomically(listFile, lines);
        ShowRecentFileMenu(app.Main(), entries);
    });
}

}  // namespace core
