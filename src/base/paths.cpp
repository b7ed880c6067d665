#include "base/paths.h"

#include <system_error>

namespace base {

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(fs::path root) : root_(std::move(root)) {}

ProgramFolder ProgramFolder::OfRunningProgram(const fs::path& fallback) {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || !program.has_parent_path()) return ProgramFolder(fallback);
    return ProgramFolder(program.parent_path());
}

fs::path ProgramFolder::SampleFolder() const { return root_ / fs::path(u8"示例文件夹"); }

fs::path ProgramFolder::ProjectFolder() const { return root_ / fs::path(u8"项目文件夹"); }

fs::path PathFromUtf8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string NativePath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace base
