/*
 * Opens both files, checks them through their descriptors, lets the kernel move the bytes and cuts
 * the target where the writing stopped. The first step that fails sets the error and ends the
 * copy, and Descriptor closes what is still open. The checks of both files come before the first
 * write, so a refused target keeps its bytes.
 */
#include "base/file_copy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, so that a failure to close is seen.
    int Close() {
        // The number is given up even when close fails: Linux has freed it by then, and closing it
        // again in the destructor could hit another file.
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

// Copies size bytes from the start of in to the start of out, in the kernel.
bool SendAll(int in, int out, off_t size, std::error_code& error) {
    // sendfile moves offset on by what it sent, so a short or interrupted send resumes there.
    off_t offset = 0;
    while (offset < size) {
        const ssize_t sent = ::sendfile(out, in, &offset, static_cast<std::size_t>(size - offset));
        if (sent < 0) {
            if (errno == EINTR) continue;
            error = LastError();
            return false;
        }
        if (sent == 0) break;  // the source got shorter meanwhile: what there is was copied
    }
    return true;
}

}  // namespace

void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
    error.clear();
    const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) {
        error = LastError();
        return;
    }
    struct stat source {};
    if (::fstat(in.Get(), &source) != 0) {
        error = LastError();
        return;
    }
    if (!S_ISREG(source.st_mode)) {
        error = std::make_error_code(std::errc::not_supported);
        return;
    }
    // Opened without O_TRUNC, because from itself is recognised only after this open and would
    // already be empty.
    Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IWUSR));
    if (out.Get() < 0) {
        error = LastError();
        return;
    }
    struct stat target {};
    if (::fstat(out.Get(), &target) != 0) {
        error = LastError();
        return;
    }
    if (!S_ISREG(target.st_mode)) {
        error = std::make_error_code(std::errc::not_supported);
        return;
    }
    if (target.st_dev == source.st_dev && target.st_ino == source.st_ino) {
        error = std::make_error_code(std::errc::file_exists);
        return;
    }
    if (::fchmod(out.Get(), source.st_mode) != 0 || !SendAll(in.Get(), out.Get(), source.st_size, error)) {
        if (!error) error = LastError();
        return;
    }
    // The position is the count of bytes written: 60 of 100 when the source shrank, so the target
    // is cut to 60.
    const off_t written = ::lseek(out.Get(), 0, SEEK_CUR);
    if (written < 0 || ::ftruncate(out.Get(), written) != 0 || out.Close() != 0) error = LastError();
}

}  // namespace base
