/*
 * Locates the folder a program's files lie in and converts between paths and UTF-8 text.
 * ProgramFolder holds one root and derives the fixed subfolders by joining names to it, without
 * touching the disk. NativePathInLines wraps the text NativePath gives, measuring it in display
 * columns rather than bytes.
 */
#include "base/paths.h"

#include <string_view>
#include <system_error>

#include "base/utf8.h"

namespace base {

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(fs::path root) : root_(std::move(root)) {}

ProgramFolder ProgramFolder::OfRunningProgram(const fs::path& fallback) {
    std::error_code error;
    // With the error_code overload an unreadable link leads to the fallback instead of an
    // exception.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || !program.has_parent_path()) return ProgramFolder(fallback);
    return ProgramFolder(program.parent_path());
}

fs::path ProgramFolder::SampleFolder() const { return root_ / fs::path(u8"示例文件夹"); }

fs::path ProgramFolder::ProjectFolder() const { return root_ / fs::path(u8"项目文件夹"); }

fs::path PathFromUtf8(const std::string& utf8) {
    // The char8_t string makes fs::path read the bytes as UTF-8 whatever the locale's narrow
    // encoding is.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string NativePath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string NativePathInLines(const fs::path& path, int columns) {
    const std::string text = NativePath(path);
    // An ASCII character takes one column, any other two.
    auto width = [](std::string_view part) {
        int count = 0;
        for (std::size_t i = 0; i < part.size(); i += utf8::CharLengthAt(part, i))
            count += static_cast<unsigned char>(part[i]) < 0x80 ? 1 : 2;
        return count;
    };
    std::string lines;
    int lineWidth = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t slash = text.find('/', start);
        const std::size_t end = slash == std::string::npos ? text.size() : slash + 1;
        const std::string_view part(text.data() + start, end - start);
        const int partWidth = width(part);
        // The first test keeps an overlong part from leaving an empty line before it. With 10
        // columns, "/home/abc/file.txt" fills one line with "/home/abc/" (1 + 5 + 4) and puts
        // "file.txt" on the next.
        if (lineWidth > 0 && lineWidth + partWidth > columns) {
            lines += '\n';
            lineWidth = 0;
        }
        lines += part;
        lineWidth += partWidth;
        start = end;
    }
    return lines;
}

}  // namespace base
