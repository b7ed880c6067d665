#include "base/text_file.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/failure.h"
#include "base/paths.h"
#include "base/utf8.h"

namespace base {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkSize = 256 * 1024;
// The first read of a reader brings in a small piece only: many readers want no more than a
// file's first line (a project's header, a version mark), and decoding a whole chunk for it would
// cost a twentieth of reading a large project; most system files fit it, so they take no
// allocation of a whole chunk either.
constexpr std::size_t kFirstChunkSize = 4 * 1024;
// A reader's buffers are its own and go with it. One set kept a thread for the next reader saved
// no time worth its 1.5 MiB held for the program's life (the fastest of ten runs or more, kept /
// each reader its own: text_file_bench's 10 MB read 32.5 / 33.0 ms, fee_file_bench's floor
// 2.41 / 2.43 ms and its open 6.82 / 6.77 ms): the heap hands the freed pages out again itself.

FileOpenWatcher fileOpenWatcher = nullptr;

std::FILE* OpenWatched(const fs::path& file, const char* mode, bool forWriting) {
    if (fileOpenWatcher) fileOpenWatcher(file, forWriting);
    return std::fopen(file.c_str(), mode);
}

// One iconv descriptor per direction and thread, kept for the thread's life: opening and closing
// one takes about 0.4 µs here, as long as converting a line of 175 bytes (0.5 µs), so a descriptor
// of each call's own would double the decoding of a large file's lines and of every text the
// programs encode one cell at a time.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw Failure(std::string("no iconv conversion from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in, appending to out; false when iconv stops (errno EILSEQ or EINVAL) with in at
    // the offending bytes.
    bool Convert(std::string_view& in, std::string& out, std::size_t expansion) {
        while (!in.empty()) {
            const std::size_t used = out.size();
            out.resize(used + in.size() * expansion + 16);
            char* input = const_cast<char*>(in.data());
            std::size_t inputLeft = in.size();
            char* output = out.data() + used;
            std::size_t outputLeft = out.size() - used;
            const std::size_t result = iconv(cd_, &input, &inputLeft, &output, &outputLeft);
            const int error = errno;
            out.resize(static_cast<std::size_t>(output - out.data()));
            in.remove_prefix(in.size() - inputLeft);
            if (result == static_cast<std::size_t>(-1)) {
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                if (error != E2BIG) {
                    errno = error;
                    return false;
                }
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

Converter& Decoder() {
    thread_local Converter converter("UTF-8", "CP936");
    return converter;
}

Converter& Encoder() {
    thread_local Converter converter("CP936", "UTF-8");
    return converter;
}

bool IsAscii(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

void AppendDecoded(std::string_view bytes, std::string& out) {
    if (IsAscii(bytes)) {
        out.append(bytes);
        return;
    }
    Converter& decoder = Decoder();
    // Every code page 936 byte or pair becomes at most three UTF-8 bytes.
    while (!decoder.Convert(bytes, out, 3)) {
        out += '?';
        bytes.remove_prefix(1);
    }
}

// With replace, a character code page 936 cannot hold becomes "?" and the rest still converts;
// without it, such a character ends the conversion with false.
bool AppendEncoded(std::string_view utf8, std::string& out, bool replace) {
    if (IsAscii(utf8)) {
        out.append(utf8);
        return true;
    }
    Converter& encoder = Encoder();
    // A UTF-8 character never has fewer bytes than its code page 936 form.
    while (!encoder.Convert(utf8, out, 1)) {
        if (!replace) return false;
        out += '?';
        utf8.remove_prefix(base::utf8::CharLengthAt(utf8, 0));
    }
    return true;
}

std::string SystemError(int error) { return std::generic_category().message(error); }

}  // namespace

std::string DecodeCp936(std::string_view bytes) {
    std::string out;
    AppendDecoded(bytes, out);
    return out;
}

std::string EncodeCp936(std::string_view utf8) {
    std::string out;
    AppendEncoded(utf8, out, true);
    return out;
}

std::optional<std::string> TryEncodeCp936(std::string_view utf8) {
    std::string out;
    if (!AppendEncoded(utf8, out, false)) return std::nullopt;
    return out;
}

std::vector<std::string> ReadTextLines(const fs::path& file) {
    std::vector<std::string> lines;
    TextReader reader(file);
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    return lines;
}

void SetFileOpenWatcher(FileOpenWatcher watcher) { fileOpenWatcher = watcher; }

// ---- TextReader ----------------------------------------------------------------------------------

TextReader::TextReader(const fs::path& file) : path_(file) {
    file_ = OpenWatched(file, "rb", false);
    if (!file_) throw Failure("cannot open " + NativePath(file) + ": " + SystemError(errno));
}

TextReader::~TextReader() {
    if (file_) std::fclose(file_);
}

// Reads raw bytes and decodes them up to the last complete line end, so the decoded buffer never
// splits a CR LF pair and iconv runs once per chunk rather than once per line. Line ends are plain
// ASCII bytes that are never the second byte of a code page 936 pair, so cutting there is safe.
bool TextReader::Fill() {
    buffer_.erase(0, position_);
    position_ = 0;
    while (!eof_) {
        // Read through a buffer left uninitialised: most system files are a few hundred bytes, and
        // growing raw_ by a whole chunk would first clear 256 KiB for each of them.
        const std::size_t wanted = readBefore_ ? kChunkSize : kFirstChunkSize;
        readBefore_ = true;
        if (chunkSize_ < wanted) {
            chunk_.reset(new char[wanted]);
            chunkSize_ = wanted;
        }
        const std::size_t got = std::fread(chunk_.get(), 1, wanted, file_);
        raw_.append(chunk_.get(), got);
        if (got < wanted) {
            if (std::ferror(file_)) throw Failure("cannot read " + NativePath(path_));
            eof_ = true;
            break;
        }
        std::size_t cut = raw_.rfind('\n');
        if (cut == std::string::npos) {
            // A lone CR ends a line only when the byte after it is known not to be LF.
            cut = raw_.size() > 1 ? raw_.rfind('\r', raw_.size() - 2) : std::string::npos;
        }
        if (cut != std::string::npos) {
            const std::size_t before = buffer_.size();
            AppendDecoded(std::string_view(raw_).substr(0, cut + 1), buffer_);
            raw_.erase(0, cut + 1);
            if (buffer_.size() > before) return true;
        }
    }
    const std::size_t before = buffer_.size();
    AppendDecoded(raw_, buffer_);
    raw_.clear();
    return buffer_.size() > before;
}

namespace {

// The line at position in whole decoded lines, without its end, position moved past its end.
// Made in both readers of a line: the copying one, which most callers use, pays no call for it.
[[gnu::always_inline]] inline std::string_view TakeLine(const std::string& buffer, std::size_t& position) {
    const char* begin = buffer.data() + position;
    const std::size_t left = buffer.size() - position;
    const char* end = static_cast<const char*>(std::memchr(begin, '\n', left));
    const char* scanEnd = end ? end : begin + left;
    const char* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(scanEnd - begin)));
    std::size_t length;
    std::size_t skip;
    if (cr) {
        length = static_cast<std::size_t>(cr - begin);
        skip = cr + 1 < begin + left && cr[1] == '\n' ? 2 : 1;
    } else if (end) {
        length = static_cast<std::size_t>(end - begin);
        skip = 1;
    } else {
        // Only the last line of the file lacks its end: Fill decodes nothing else without one.
        length = left;
        skip = 0;
    }
    position += length + skip;
    return {begin, length};
}

}  // namespace

bool TextReader::ReadLine(std::string& line) {
    if (position_ >= buffer_.size() && !Fill()) return false;
    line.assign(TakeLine(buffer_, position_));
    return true;
}

bool TextReader::ReadLineView(std::string_view& line) {
    if (position_ >= buffer_.size() && !Fill()) return false;
    line = TakeLine(buffer_, position_);
    return true;
}

bool TextReader::AtEnd() { return position_ >= buffer_.size() && !Fill(); }

// ---- TextWriter ----------------------------------------------------------------------------------

TextWriter::TextWriter(const fs::path& file, Mode mode) : path_(file) {
    file_ = OpenWatched(file, mode == Mode::Append ? "ab" : "wb", true);
    if (!file_) throw Failure("cannot open " + NativePath(file) + " for writing: " + SystemError(errno));
    std::setvbuf(file_, nullptr, _IOFBF, kChunkSize);
}

TextWriter::~TextWriter() {
    if (file_) std::fclose(file_);
}

void TextWriter::WriteLine(std::string_view line) {
    if (!file_) throw Failure("write to closed file " + NativePath(path_));
    encoded_.clear();
    AppendEncoded(line, encoded_, true);
    encoded_ += "\r\n";
    if (std::fwrite(encoded_.data(), 1, encoded_.size(), file_) != encoded_.size()) {
        throw Failure("cannot write " + NativePath(path_) + ": " + SystemError(errno));
    }
}

void TextWriter::Close() {
    if (!file_) return;
    const bool failed = std::ferror(file_) != 0;
    const bool closeFailed = std::fclose(file_) != 0;
    const int error = errno;
    file_ = nullptr;
    if (failed || closeFailed) throw Failure("cannot write " + NativePath(path_) + ": " + SystemError(error));
}

// ---- AtomicTextWriter ----------------------------------------------------------------------------

AtomicTextWriter::AtomicTextWriter(const fs::path& target)
    : file_(std::make_unique<AtomicFileWriter>(target)) {
    if (fileOpenWatcher) fileOpenWatcher(file_->Target(), true);
}

AtomicTextWriter::~AtomicTextWriter() = default;

void AtomicTextWriter::WriteLine(std::string_view line) {
    if (committed_) throw Failure("write after commit to " + NativePath(file_->Target()));
    encoded_.clear();
    AppendEncoded(line, encoded_, true);
    encoded_ += "\r\n";
    file_->Write(encoded_);
}

void AtomicTextWriter::Commit() {
    if (committed_) return;
    file_->Commit();
    committed_ = true;
}

void WriteTextLines(const fs::path& file, const std::vector<std::string>& lines) {
    TextWriter writer(file);
    for (const std::string& line : lines) writer.WriteLine(line);
    writer.Close();
}

void WriteTextLinesAtomically(const fs::path& file, const std::vector<std::string>& lines) {
    AtomicTextWriter writer(file);
    for (const std::string& line : lines) writer.WriteLine(line);
    writer.Commit();
}

}  // namespace base
