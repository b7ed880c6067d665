// base/atomic_file.h — the one way the programs replace a file: the bytes go to a temporary file
// beside the file, which is flushed to disk and renamed over it only when complete, so that a
// failure on the way leaves the earlier file whole.
//
// A file reached through symbolic links is replaced where the last link points, and the links stay
// links. A file the user may not write is refused, as writing it in place would be. A replaced
// file keeps its permission bits and its group (its owner too, for the super-user); a new file
// gets the usual mode, 0666 less the umask. After the rename the folder is flushed as well, so that
// the new name survives a crash as the data does.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The file a write to file replaces: file itself, or, when it is a symbolic link, the final target
// of its chain of links (which need not exist yet). Failure for a chain that never ends.
std::filesystem::path ResolvedWriteTarget(const std::filesystem::path& file);

class AtomicFileWriter {
public:
    // mode: the permission bits the file gets whatever it had (the settings' private files);
    // without it the rules above hold. Failure when the file may not be written or the temporary
    // file cannot be created (a missing folder, no permission).
    explicit AtomicFileWriter(const std::filesystem::path& file,
                              std::optional<std::filesystem::perms> mode = std::nullopt);
    ~AtomicFileWriter();  // removes the temporary file when not committed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The file that Commit() replaces (the links resolved).
    const std::filesystem::path& Target() const { return target_; }

    void Write(std::string_view bytes);  // Failure when writing fails or after Commit()
    // What has been written so far, read back before the commit, for a file whose end is made from
    // its beginning: at most length bytes from offset (fewer at the end). Failure after Commit().
    std::size_t Size() const { return written_; }
    std::string ReadBack(std::size_t offset, std::size_t length);
    // Writes what is buffered, flushes it to disk and renames the temporary file over the target.
    // Failure when any step fails; the target is then unchanged. A second Commit() does nothing.
    void Commit();

private:
    void Flush();
    void Discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::optional<std::filesystem::perms> mode_;
    int fd_ = -1;
    std::string buffer_;
    std::size_t written_ = 0;
    bool committed_ = false;
};

// The whole file in one call.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::optional<std::filesystem::perms> mode = std::nullopt);

}  // namespace base
