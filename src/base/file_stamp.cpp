/*
 * Compares a remembered stat result with a fresh one; Remember has to follow each save, or the
 * window's own save counts as a change.
 */
#include "base/file_stamp.h"

#include <sys/stat.h>

namespace base {

namespace fs = std::filesystem;

std::optional<FileStamp> StampOf(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uintmax_t>(status.st_dev);
    stamp.inode = static_cast<std::uintmax_t>(status.st_ino);
    stamp.size = static_cast<std::uintmax_t>(status.st_size);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

void SeenFile::Remember(const fs::path& file) {
    file_ = file;
    stamp_ = StampOf(file);
}

void SeenFile::Forget() {
    file_.clear();
    stamp_.reset();
}

bool SeenFile::ChangedOnDisk(const fs::path& file) const {
    // Spelling alone is compared: "a/./b" matches "a/b", but a link does not match its target.
    if (file_.empty() || file.lexically_normal() != file_.lexically_normal()) return false;
    const std::optional<FileStamp> now = StampOf(file);
    if (!now) return false;
    // If Remember found no file, stamp_ is empty and a file that appeared since counts as changed.
    return now != stamp_;
}

}  // namespace base
