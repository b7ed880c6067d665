#include "base/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "base/failure.h"
#include "base/paths.h"

namespace base {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;
// As the kernel's own limit on the links of one path.
constexpr int kMaxLinkHops = 40;

std::string SystemError(int error) { return std::generic_category().message(error); }

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error) {
    throw Failure(what + " " + NativePath(path) + ": " + SystemError(error));
}

// The folder a path names its file in; "." for a bare name, so that it can be opened.
fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The new name must last as the data does: a crash soon after the rename could otherwise bring
// back the old name over the flushed data. A folder that cannot be opened for reading, or a file
// system that cannot flush folders, leaves it to the file system.
void FlushFolder(const fs::path& file) {
    const fs::path folder = FolderOf(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL && error != EROFS) Fail("cannot flush the folder of", file, error);
}

}  // namespace

fs::path ResolvedWriteTarget(const fs::path& file) {
    fs::path current = file;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (error || status.type() != fs::file_type::symlink) return current;
        const fs::path next = fs::read_symlink(current, error);
        if (error) Fail("cannot read the link", current, error.value());
        // A relative link is relative to the folder that holds it.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    Fail("cannot follow the links of", file, ELOOP);
}

AtomicFileWriter::AtomicFileWriter(const fs::path& file, std::optional<fs::perms> mode)
    : target_(ResolvedWriteTarget(file)), mode_(mode) {
    // Replacing by a rename needs only the folder's permission; a file the user may not write must
    // be refused all the same, as writing it in place would be.
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0 && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
        Fail("no permission to write", target_, errno);
    }
    // A hidden name beside the target, so the rename stays inside one file system. Created with
    // the mode of a new file; Commit gives it the mode it is to keep.
    std::random_device random;
    const std::string stem = "." + NativePath(target_.filename()) + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target_.parent_path() / PathFromUtf8(stem + std::to_string(random() % 1000000));
        fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = std::move(candidate);
            break;
        }
        if (errno != EEXIST) Fail("cannot create a temporary file beside", target_, errno);
    }
    if (fd_ < 0) Fail("cannot create a temporary file beside", target_, EEXIST);
    buffer_.reserve(kBufferSize);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!committed_) Discard();
}

void AtomicFileWriter::Discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) throw Failure("write after commit to " + NativePath(target_));
    if (buffer_.size() + bytes.size() > kBufferSize) Flush();
    if (bytes.size() >= kBufferSize) {
        buffer_.assign(bytes);
        Flush();
    } else {
        buffer_.append(bytes);
    }
    written_ += bytes.size();
}

std::string AtomicFileWriter::ReadBack(std::size_t offset, std::size_t length) {
    if (fd_ < 0) throw Failure("read after commit of " + NativePath(target_));
    Flush();
    if (offset >= written_) return {};
    std::string bytes(std::min(length, written_ - offset), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t read = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (read < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read back", temporary_, errno);
        }
        if (read == 0) break;
        done += static_cast<std::size_t>(read);
    }
    bytes.resize(done);
    return bytes;
}

void AtomicFileWriter::Flush() {
    const char* data = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", temporary_, errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void AtomicFileWriter::Commit() {
    if (committed_) return;
    try {
        Flush();
        struct stat existing {};
        if (mode_) {
            if (::fchmod(fd_, static_cast<mode_t>(*mode_)) != 0) Fail("cannot set the mode of", temporary_, errno);
        } else if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
            // The group first: a change of owner or group clears the set-id bits that the mode
            // brings back. Only the super-user may give the file away; an ordinary user may choose
            // only a group of their own, and keeps their own group otherwise.
            const uid_t owner = ::geteuid() == 0 ? existing.st_uid : static_cast<uid_t>(-1);
            if (::fchown(fd_, owner, existing.st_gid) != 0 && owner != static_cast<uid_t>(-1)) {
                (void)::fchown(fd_, static_cast<uid_t>(-1), existing.st_gid);
            }
            if (::fchmod(fd_, existing.st_mode & 07777) != 0) Fail("cannot set the mode of", temporary_, errno);
        }
        // The data must be on disk before the new name points at it, or a crash right after the
        // rename could leave an empty target where the old file was.
        if (::fsync(fd_) != 0) Fail("cannot write", temporary_, errno);
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) Fail("cannot write", temporary_, errno);
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail("cannot replace", target_, errno);
        temporary_.clear();
    } catch (...) {
        Discard();
        throw;
    }
    committed_ = true;
    FlushFolder(target_);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, std::optional<fs::perms> mode) {
    AtomicFileWriter writer(file, mode);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace base
