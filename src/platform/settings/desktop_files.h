// platform/settings/desktop_files.h — the steps shared by the desktop files the programs keep in the
// user's XDG data folder: write a file only when its text changed, and refresh a desktop cache.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace settings {

// True when the file now holds the text (it did already, or it was written, which sets written);
// any refusal is swallowed, as these files must never stop a program or show anything.
bool WriteIfChanged(const std::filesystem::path& file, const std::string& text, bool& written);
// A folder's cache needs a refresh when it is missing or older than the file it lists.
bool CacheStale(const std::filesystem::path& source, const std::filesystem::path& cache);
std::optional<std::filesystem::path> FindTool(const std::vector<std::filesystem::path>& folders, const char* name);
// Runs the tool on the folder without a shell and waits for it; its output goes nowhere and its
// outcome is ignored.
void RunTool(const std::filesystem::path& tool, const std::filesystem::path& folder);

}  // namespace settings
