// platform/settings/xdg_folders.h — the per-user folders of the XDG base directory rules and the
// folders of the executable search path.
#pragma once

#include <filesystem>
#include <vector>

namespace settings {

// $XDG_CONFIG_HOME, or the home folder's ".config". Throws base::Failure when no home is known.
std::filesystem::path UserConfigFolder();
// $XDG_DATA_HOME, or the home folder's ".local/share". Throws base::Failure when no home is known.
std::filesystem::path UserDataFolder();
// The folders of $PATH in order (the usual system folders when it is unset).
std::vector<std::filesystem::path> ExecutableSearchFolders();

}  // namespace settings
