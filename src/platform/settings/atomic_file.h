// platform/settings/atomic_file.h — whole-file reads and replace-by-rename writes of the small
// UTF-8 files of the settings layer (the per-user ini files, the desktop's association files).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The file's bytes; nothing when it does not exist. Throws base::Failure when it exists but
// cannot be read, so that a caller never mistakes an unreadable file for an empty one.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces the file through base::WriteFileAtomically with the given mode, creating the folder
// when needed. Throws base::Failure on any failure; the old file is
// then untouched and no temporary file is left behind.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::filesystem::perms permissions);

}  // namespace settings
