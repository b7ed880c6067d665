// platform/settings/xdg_file_association.h — the file association of the main program on a
// freedesktop.org desktop: the shared desktop files of desktop_integration.h written for qfroad,
// whose entry opens both project file types. No Qt.
#pragma once

#include "platform/settings/desktop_integration.h"
#include "ui/file_association.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace settings {

class XdgFileAssociation final : public ui::FileAssociation {
public:
    // dataFolder: where "mime/packages", "applications" and "icons" lie ($XDG_DATA_HOME for the
    // programs). toolFolders: where update-mime-database and update-desktop-database are looked
    // for; a tool found in none of them is not run.
    XdgFileAssociation(std::filesystem::path dataFolder, std::vector<std::filesystem::path> toolFolders);

    // Writes each file only when its text changed (the program calls this at every start) and
    // then refreshes the desktop's caches of the folders whose cache is older than their file.
    void WriteFileAssociation(const std::filesystem::path& programFolder) override;

    std::filesystem::path MimePackageFile() const;   // mime/packages/qingfeng-qfcost.xml
    std::filesystem::path DesktopEntryFile() const;  // applications/qingfeng-qfroad.desktop

private:
    std::filesystem::path dataFolder_;
    std::vector<std::filesystem::path> toolFolders_;
};

// The association of the programs: $XDG_DATA_HOME (or ~/.local/share), tools from $PATH. Throws
// base::Failure when the user has no known home folder.
std::unique_ptr<ui::FileAssociation> MakeUserFileAssociation();

}  // namespace settings
