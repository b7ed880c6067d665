/*
 * Works out the user's folders from the environment, with the home folder as the fallback, and
 * splits the executable search path. HomeFolder is asked only when the XDG variable gives no
 * absolute path, so an unknown home matters only then.
 */
#include "platform/settings/xdg_folders.h"

#include "base/failure.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace settings {
namespace {

// The base directory rules take a relative value as invalid, to be ignored.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

fs::path HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
    // sysconf gives -1 when the system sets no limit; 16384 bytes are used then.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry also gives 0, with found left null. pw_dir points into buffer, and
    // the returned path copies it before buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    throw base::Failure("the home folder of the user is unknown");
}

}  // namespace

fs::path UserConfigFolder() {
    if (auto folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return *folder;
    return HomeFolder() / ".config";
}

fs::path UserDataFolder() {
    if (auto folder = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *folder;
    return HomeFolder() / ".local" / "share";
}

std::vector<fs::path> ExecutableSearchFolders() {
    const char* value = std::getenv("PATH");
    // Only an unset PATH gets the default; an empty one yields no folders.
    std::string_view path = value ? value : "/usr/local/bin:/usr/bin:/bin";
    std::vector<fs::path> folders;
    while (true) {
        const std::size_t colon = path.find(':');
        const std::string_view folder = path.substr(0, colon);
        // An empty entry means the current folder; a program must not pick tools up from there.
        if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
        // Must leave before remove_prefix, as npos + 1 wraps to 0 and the loop would never end.
        // "/a::bin:/b" gives /a and /b.
        if (colon == std::string_view::npos) break;
        path.remove_prefix(colon + 1);
    }
    return folders;
}

}  // namespace settings
