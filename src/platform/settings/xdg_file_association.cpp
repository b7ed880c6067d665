/*
 * Binds the shared desktop integration functions to one data folder and the program qfroad.
 */
#include "platform/settings/xdg_file_association.h"

#include "platform/settings/xdg_folders.h"

namespace fs = std::filesystem;

namespace settings {

XdgFileAssociation::XdgFileAssociation(fs::path dataFolder, std::vector<fs::path> toolFolders)
    : dataFolder_(std::move(dataFolder)), toolFolders_(std::move(toolFolders)) {}

// The settings:: prefix is needed: inside the class the bare name finds this member, which takes
// no argument.
fs::path XdgFileAssociation::MimePackageFile() const { return settings::MimePackageFile(dataFolder_); }

fs::path XdgFileAssociation::DesktopEntryFile() const { return settings::DesktopEntryFile(dataFolder_, "qfroad"); }

void XdgFileAssociation::WriteFileAssociation(const fs::path& programFolder) {
    WriteDesktopIntegration(dataFolder_, toolFolders_, "qfroad", programFolder / "qfroad");
}

std::unique_ptr<ui::FileAssociation> MakeUserFileAssociation() {
    // A throw from UserDataFolder passes to the caller here, unlike in WriteUserLauncherEntry.
    return std::make_unique<XdgFileAssociation>(UserDataFolder(), ExecutableSearchFolders());
}

}  // namespace settings
