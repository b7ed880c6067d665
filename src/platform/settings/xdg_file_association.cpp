#include "platform/settings/xdg_file_association.h"

#include "platform/settings/atomic_file.h"
#include "platform/settings/xdg_folders.h"

#include <cerrno>
#include <optional>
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

// True when the file now holds the text (it did already, or it was written); any refusal is
// swallowed, as the association must never stop the program or show anything.
bool WriteIfChanged(const fs::path& file, const std::string& text, bool& written) {
    try {
        if (ReadWholeFile(file) == text) return true;
        WriteFileAtomically(file, text, kSharedFile);
        written = true;
        return true;
    } catch (...) {
        return false;
    }
}

// The cache of a folder needs a refresh when it is missing or older than the file it lists.
bool CacheStale(const fs::path& source, const fs::path& cache) {
    std::error_code error;
    const auto sourceTime = fs::last_write_time(source, error);
    if (error) return false;
    const auto cacheTime = fs::last_write_time(cache, error);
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

// Runs the tool on the folder without a shell and waits for it; its output goes nowhere and its
// outcome is ignored (the association is written even when no cache can be refreshed).
void RunTool(const fs::path& tool, const fs::path& folder) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = tool.string();
    std::string argument = folder.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void AppendMimeType(std::string& text, const char* type, const char* glob) {
    text += "  <mime-type type=\"";
    text += type;
    text += "\">\n    <comment>qfcost document</comment>\n    <glob pattern=\"";
    text += glob;
    text += "\"/>\n  </mime-type>\n";
}

}  // namespace

XdgFileAssociation::XdgFileAssociation(fs::path dataFolder, std::vector<fs::path> toolFolders)
    : dataFolder_(std::move(dataFolder)), toolFolders_(std::move(toolFolders)) {}

fs::path XdgFileAssociation::MimePackageFile() const { return dataFolder_ / "mime" / "packages" / "qingfeng-qfcost.xml"; }

fs::path XdgFileAssociation::DesktopEntryFile() const { return dataFolder_ / "applications" / "qingfeng-qfroad.desktop"; }

void XdgFileAssociation::WriteFileAssociation(const fs::path& programFolder) {
    try {
        std::error_code error;
        fs::path folder = fs::absolute(programFolder, error);
        if (error) folder = programFolder;

        bool mimeWritten = false;
        bool desktopWritten = false;
        const bool mimeInPlace = WriteIfChanged(MimePackageFile(), MimePackageText(), mimeWritten);
        const bool desktopInPlace =
            WriteIfChanged(DesktopEntryFile(), DesktopEntryText(folder.lexically_normal() / "qfroad"), desktopWritten);

        const fs::path mimeFolder = dataFolder_ / "mime";
        if (mimeInPlace && (mimeWritten || CacheStale(MimePackageFile(), mimeFolder / "mime.cache")))
            if (auto tool = FindTool(toolFolders_, "update-mime-database")) RunTool(*tool, mimeFolder);
        const fs::path applicationsFolder = dataFolder_ / "applications";
        if (desktopInPlace && (desktopWritten || CacheStale(DesktopEntryFile(), applicationsFolder / "mimeinfo.cache")))
            if (auto tool = FindTool(toolFolders_, "update-desktop-database")) RunTool(*tool, applicationsFolder);
    } catch (...) {
        // Never checked: a refused write changes nothing and reports nothing.
    }
}

std::string MimePackageText() {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    AppendMimeType(text, kGgyMimeType, "*.ggy");
    AppendMimeType(text, kGqfMimeType, "*.gqf");
    text += "</mime-info>\n";
    return text;
}

std::string DesktopEntryText(const fs::path& programFile) {
    std::string text = "[Desktop Entry]\nType=Application\nName=青枫公路造价\nExec=";
    text += DesktopExecArgument(programFile.string());
    text += " %f\nMimeType=";
    text += kGgyMimeType;
    text += ';';
    text += kGqfMimeType;
    text += ";\nTerminal=false\n";
    return text;
}

std::string DesktopExecArgument(std::string_view argument) {
    // First the quoting rule of the Exec key, then "%" doubled (field codes), then the escapes
    // of every string value: a reader undoes them in the opposite order.
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    quoted += '"';
    std::string escaped;
    for (char c : quoted) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::unique_ptr<ui::FileAssociation> MakeUserFileAssociation() {
    return std::make_unique<XdgFileAssociation>(UserDataFolder(), ExecutableSearchFolders());
}

}  // namespace settings
