#include "platform/settings/atomic_file.h"

#include "base/failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace settings {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path, int error) {
    throw base::Failure(what + " " + path.string() + ": " + std::strerror(error));
}

// Closes the temporary file and removes it unless the rename has made it the real file.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0) ThrowErrno("cannot create a temporary file for", target, errno);
        path_ = pattern;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return fd_; }
    const std::string& Path() const { return path_; }
    // Closes the descriptor, reporting what a deferred write error shows only here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void Keep() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) throw base::Failure("cannot read " + path.string() + ": " + error.message());
    if (status.type() != fs::file_type::regular) throw base::Failure("not a file: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw base::Failure("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw base::Failure("cannot read " + path.string());
    return std::move(text).str();
}

void WriteFileAtomically(const fs::path& path, std::string_view content, fs::perms permissions) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) throw base::Failure("cannot create the folder of " + path.string() + ": " + error.message());

    TemporaryFile temporary(path);
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(temporary.Descriptor(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path, errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fchmod(temporary.Descriptor(), static_cast<mode_t>(permissions)) != 0) ThrowErrno("cannot set the mode of", path, errno);
    // Without the flush a crash soon after the rename can leave an empty file in place of both.
    if (::fsync(temporary.Descriptor()) != 0) ThrowErrno("cannot flush", path, errno);
    if (temporary.Close() != 0) ThrowErrno("cannot write", path, errno);
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) ThrowErrno("cannot replace", path, errno);
    temporary.Keep();
}

}  // namespace settings
