/*
 * Helpers for keeping desktop files and their caches current. WriteIfChanged reports whether it
 * rewrote a file, CacheStale compares times, and FindTool supplies the program that RunTool starts
 * and waits for.
 */
#include "platform/settings/desktop_files.h"

#include "platform/settings/atomic_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace settings {
namespace {

constexpr fs::perms kSharedFile = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read;

}  // namespace

bool WriteIfChanged(const fs::path& file, const std::string& text, bool& written) {
    try {
        // A missing file gives an empty optional, which never equals text, so even an empty text
        // gets written. An unreadable file throws and is left alone.
        if (ReadWholeFile(file) == text) return true;
        WriteFileAtomically(file, text, kSharedFile);
        // Set only here and never cleared, so the caller must start it at false.
        written = true;
        return true;
    } catch (...) {
        return false;
    }
}

bool CacheStale(const fs::path& source, const fs::path& cache) {
    std::error_code error;
    const auto sourceTime = fs::last_write_time(source, error);
    // Without a readable source time there is nothing to refresh for.
    if (error) return false;
    const auto cacheTime = fs::last_write_time(cache, error);
    // A missing cache sets error and counts as stale; equal times count as fresh.
    return error || cacheTime < sourceTime;
}

std::optional<fs::path> FindTool(const std::vector<fs::path>& folders, const char* name) {
    for (const fs::path& folder : folders) {
        const fs::path candidate = folder / name;
        std::error_code error;
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

void RunTool(const fs::path& tool, const fs::path& folder) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = tool.string();
    std::string argument = folder.string();
    // argv needs writable char pointers, hence the local string copies, which must live until the
    // spawn returns.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return;
    int status = 0;
    // A signal can interrupt the wait, so EINTR retries; any other result ends it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace settings
