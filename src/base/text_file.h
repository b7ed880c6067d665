// base/text_file.h — the system's text files: code page 936 on disk, UTF-8 in memory.
// Lines end at CR LF or a lone CR (a lone LF too, for files edited by hand); written lines end CR LF.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class AtomicFileWriter;

// Code page 936 bytes to UTF-8; a byte sequence that cannot be decoded becomes "?".
std::string DecodeCp936(std::string_view bytes);
// UTF-8 to code page 936; a character that code page 936 cannot hold becomes "?" (one "?" per
// character; the characters after it still convert). Malformed UTF-8 is replaced the same way.
std::string EncodeCp936(std::string_view utf8);
// UTF-8 to code page 936, or nullopt when any character cannot be held (or the UTF-8 is malformed):
// for writers that must refuse rather than lose text.
std::optional<std::string> TryEncodeCp936(std::string_view utf8);

// Every line of a code page 936 file, decoded. The last line may lack its line end; an empty file
// has no lines. A file that cannot be opened is a Failure naming its path.
std::vector<std::string> ReadTextLines(const std::filesystem::path& file);

// Line-by-line reading of a code page 936 file, for readers that stop early or read huge files.
class TextReader {
public:
    explicit TextReader(const std::filesystem::path& file);  // Failure when it cannot be opened
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Reads the next line into line (decoded, without its end); false at end of file. A read
    // error is a Failure.
    bool ReadLine(std::string& line);
    // The same as a view of the reader's own decoded text, copied nowhere: it holds until the
    // next read (a reader that is done with each line before the next reads no line twice).
    bool ReadLineView(std::string_view& line);
    // True when no line is left.
    bool AtEnd();

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    // The three buffers below come from the last reader done on the thread and go back to it
    // (see text_file.cpp), emptied.
    std::unique_ptr<char[]> chunk_;  // what one read brings in
    std::size_t chunkSize_ = 0;      // its capacity
    bool readBefore_ = false;        // the first read brings in a small piece, the others a chunk
    std::string raw_;     // bytes read but not yet decoded: the part after the last line end
    std::string buffer_;  // decoded text of whole lines
    std::size_t position_ = 0;
    bool eof_ = false;
    bool Fill();
};

// Writes UTF-8 lines as code page 936, each ending CR LF. Opens for output (truncating) or append.
class TextWriter {
public:
    enum class Mode { Output, Append };
    explicit TextWriter(const std::filesystem::path& file, Mode mode = Mode::Output);
    ~TextWriter();  // closes; a failure on close in the destructor is swallowed, call Close() to see it
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void WriteLine(std::string_view line);  // Failure when writing fails or after Close()
    void Close();  // Failure when the data could not be written; a second Close() does nothing

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string encoded_;  // reused for every line
};

// Writes a file the system rewrites, through AtomicFileWriter (base/atomic_file.h): a temporary
// file beside the target (beside the final target of a symbolic link), renamed over it by Commit().
// Without Commit() (a failure on the way) the target stays as it was.
class AtomicTextWriter {
public:
    // Failure when the target may not be written or the temporary file cannot be created (a
    // missing folder, no permission).
    explicit AtomicTextWriter(const std::filesystem::path& target);
    ~AtomicTextWriter();  // removes the temporary file when not committed
    AtomicTextWriter(const AtomicTextWriter&) = delete;
    AtomicTextWriter& operator=(const AtomicTextWriter&) = delete;

    void WriteLine(std::string_view line);  // Failure after Commit()
    // Flushes the data to disk and renames the temporary file over the target. Failure when
    // writing or the rename fails; the target is then unchanged. A second Commit() does nothing.
    void Commit();

private:
    std::unique_ptr<AtomicFileWriter> file_;
    std::string encoded_;  // reused for every line
    bool committed_ = false;
};

// Every file the classes above open is handed to the watcher first, when one is set (none is in the
// programs): the fuzz targets check with it that no reader strays from its folders.
using FileOpenWatcher = void (*)(const std::filesystem::path& file, bool forWriting);
void SetFileOpenWatcher(FileOpenWatcher watcher);

// Whole-file helpers over the classes above.
void WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
void WriteTextLinesAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace base
