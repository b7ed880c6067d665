/*
 * Reads a small file whole, telling a missing file from an unreadable one, and makes the target's
 * folder before base::WriteFileAtomically replaces the file.
 */
#include "platform/settings/atomic_file.h"

#include "base/atomic_file.h"
#include "base/failure.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace settings {

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested before error, because status() can set error for a missing file too; the other order
    // would throw where the caller expects nothing.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) throw base::Failure("cannot read " + path.string() + ": " + error.message());
    if (status.type() != fs::file_type::regular) throw base::Failure("not a file: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw base::Failure("cannot open " + path.string());
    std::ostringstream text;
    // An empty file sets failbit on text, not on in, so it yields an empty string.
    text << in.rdbuf();
    if (in.bad()) throw base::Failure("cannot read " + path.string());
    return std::move(text).str();
}

void WriteFileAtomically(const fs::path& path, std::string_view content, fs::perms permissions) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) throw base::Failure("cannot create the folder of " + path.string() + ": " + error.message());
    base::WriteFileAtomically(path, content, permissions);
}

}  // namespace settings
