// platform/settings/xdg_file_association.h — the file association on a freedesktop.org desktop: a
// shared-mime-info package declaring the two project file types and a desktop entry that opens
// them with qfroad, both in the user's XDG data folder. No Qt.
#pragma once

#include "ui/file_association.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

inline constexpr const char* kGgyMimeType = "application/x-qfcost-ggy";
inline constexpr const char* kGqfMimeType = "application/x-qfcost-gqf";

class XdgFileAssociation final : public ui::FileAssociation {
public:
    // dataFolder: where "mime/packages" and "applications" lie ($XDG_DATA_HOME for the programs).
    // toolFolders: where update-mime-database and update-desktop-database are looked for; a tool
    // found in none of them is not run.
    XdgFileAssociation(std::filesystem::path dataFolder, std::vector<std::filesystem::path> toolFolders);

    // Writes each file only when its text changed (the programs call this at every start) and
    // then refreshes the desktop's caches of the folders whose cache is older than their file.
    void WriteFileAssociation(const std::filesystem::path& programFolder) override;

    std::filesystem::path MimePackageFile() const;   // mime/packages/qingfeng-qfcost.xml
    std::filesystem::path DesktopEntryFile() const;  // applications/qingfeng-qfroad.desktop

private:
    std::filesystem::path dataFolder_;
    std::vector<std::filesystem::path> toolFolders_;
};

std::string MimePackageText();
// The desktop entry that opens both types with the program file, the file as its one argument.
std::string DesktopEntryText(const std::filesystem::path& programFile);
// One argument of an Exec line, quoted so that blanks, quotes, "$", "`", "\" and "%" stay literal.
std::string DesktopExecArgument(std::string_view argument);

// The association of the programs: $XDG_DATA_HOME (or ~/.local/share), tools from $PATH. Throws
// base::Failure when the user has no known home folder.
std::unique_ptr<ui::FileAssociation> MakeUserFileAssociation();

}  // namespace settings
