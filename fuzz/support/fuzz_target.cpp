#include "support/fuzz_target.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/text_file.h"
#include "support/fuzz_files.h"

namespace fs = std::filesystem;

namespace qffuzz {

namespace {

std::vector<Target>& TargetList() {
    static std::vector<Target> targets;
    return targets;
}

std::vector<std::string>& StrayPaths() {
    static std::vector<std::string> paths;
    return paths;
}

// Whether path lies inside folder, after "." and ".." and links are resolved.
bool Inside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    const fs::path root = fs::weakly_canonical(folder, error);
    if (error) return false;
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    (void)pathAt;
    return rootEnd == root.end();
}

// The program reads and writes only its own folder and the temporary folder.
void CheckOpenedPath(const fs::path& file, bool forWriting) {
    (void)forWriting;
    if (Inside(file, ProgramFolder()) || Inside(file, ScratchFolder()) || Inside(file, fs::temp_directory_path()))
        return;
    StrayPaths().push_back(file.string());
}

}  // namespace

bool RegisterTarget(const char* name, TargetFunction run) {
    TargetList().push_back({name, run});
    return true;
}

const std::vector<Target>& Targets() { return TargetList(); }

std::vector<std::string> RunInput(const Target& target, Bytes data) {
    ProgramFolder();  // the copy is made before the watch starts
    StrayPaths().clear();
    base::SetFileOpenWatcher(&CheckOpenedPath);
    struct Unwatch {
        ~Unwatch() { base::SetFileOpenWatcher(nullptr); }
    } unwatch;
    target.run(data);
    return StrayPaths();
}

}  // namespace qffuzz
