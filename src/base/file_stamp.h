// base/file_stamp.h — what a window remembers of the file it opened or last saved, so that a save
// can tell when another window or program has replaced or changed that file since.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace base {

// The file as it stands on disk: which file it is (device and inode, new at every replacing save),
// its size and its modification time.
struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of file (through its links); nothing when it does not exist or cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

class SeenFile {
public:
    // Remembers file as it stands now (after a completed read or save).
    void Remember(const std::filesystem::path& file);
    void Forget();
    // True when file is the one remembered and what stands on disk under its name is no longer
    // what was remembered. A file of another name, or one that is gone, is never changed.
    bool ChangedOnDisk(const std::filesystem::path& file) const;

private:
    std::filesystem::path file_;
    std::optional<FileStamp> stamp_;
};

}  // namespace base
