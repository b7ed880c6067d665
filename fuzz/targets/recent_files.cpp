// The recent-file list beside the norm database (sjwjb/dhsjz/wjlb.dtp, as an earlier run or another
// machine left it): read as the open and the saves read it, a project's path put into it as a
// completed save does (one already listed, or a new one), and read again: the list is what the
// rule makes of the first reading, the new path last when it was not listed.
#include <optional>
#include <stdexcept>
#include <string>

#include "core/mod_pub_var.h"
#include "core/recent_files.h"
#include "core/sheet_columns.h"
#include "support/fuzz_session.h"

namespace {

core::RecentEntries WithPath(core::RecentEntries entries, const std::string& path) {
    for (const std::string& entry : entries)
        if (entry == path) return entries;
    for (std::string& entry : entries)
        if (entry.empty()) {
            entry = path;
            return entries;
        }
    for (int slot = 0; slot + 1 < core::kRecentFileSlots; ++slot) entries[slot] = entries[slot + 1];
    entries[core::kRecentFileSlots - 1] = path;
    return entries;
}

}  // namespace

QF_FUZZ_TARGET(recent_files) {
    const qffuzz::Picked picked = qffuzz::PickVariant(data, 2);
    const base::ProgramFolder folder(qffuzz::ProgramFolder());
    const std::filesystem::path list = core::RecentFileListPath(folder);
    const qffuzz::ReplacedFile replaced(list, picked.rest);
    qffuzz::Session& session = qffuzz::SessionForInput();
    session.NewProject(core::Budget);
    std::optional<core::RecentEntries> before;
    qffuzz::Refusable([&] { before = core::ReadRecentFileList(list); });
    if (!before) return;
    std::string path = (qffuzz::ScratchFolder() / "新的 项目.1.ggy").string();
    if (picked.variant == 1 && !(*before)[0].empty()) path = (*before)[0];
    session.app.State().identity.ProjectFilePath = path;
    core::Xrwjlb(session.app);
    if (core::ReadRecentFileList(list) != WithPath(*before, path))
        throw std::logic_error("the list read after a save is not the list with the project's path");
}
