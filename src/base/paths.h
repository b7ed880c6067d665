// base/paths.h — the program folder and the files under it. Each program finds its own files
// relative to the folder that holds the program file.
#pragma once

#include <filesystem>
#include <string>

namespace base {

// The columns of one line of a message box's text that shows a path (a line of the desktop's
// message box holds about 70 narrow characters).
inline constexpr int kMessageLineColumns = 60;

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
// The native path on lines of its own for a message box: whole on one line when it takes at most
// columns columns (a character outside ASCII takes two), else broken after a "/", each line as full
// as it may be. The file name is never broken; a part longer than a line stands on a line alone.
// Without its line breaks the text is the native path.
std::string NativePathInLines(const std::filesystem::path& path, int columns = kMessageLineColumns);

}  // namespace base
