// base/paths.h — the program folder and the files under it. Each program finds its own files
// relative to the folder that holds the program file.
#pragma once

#include <filesystem>
#include <string>

namespace base {

class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path root);
    // The folder of the running executable (/proc/self/exe), or the given fallback when unknown.
    static ProgramFolder OfRunningProgram(const std::filesystem::path& fallback = ".");

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return root_ / relative; }
    std::filesystem::path NormDatabase() const { return root_ / "sjwjb"; }  // sjwjb/
    std::filesystem::path SampleFolder() const;                            // 示例文件夹/
    std::filesystem::path ProjectFolder() const;                           // 项目文件夹/

private:
    std::filesystem::path root_;
};

// A path from UTF-8 text, and the UTF-8 text of a path as messages show it.
std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string NativePath(const std::filesystem::path& path);

}  // namespace base
