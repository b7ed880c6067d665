#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace qftest {

TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("qftest-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path BuiltProgramFolder() {
    if (const char* dir = std::getenv("QF_PROGRAM_DIR")) return dir;
    return fs::path("build") / "program";
}

fs::path SourceFolder() {
    if (const char* dir = std::getenv("QF_SOURCE_DIR")) return dir;
    return fs::current_path();
}

// Copies what the build put into the program folder, as listed in the manifest the data conversion
// keeps beside it, so files a run of the program wrote there (settings, recent files) never leak
// into a test. Without a manifest the whole folder but the executables is copied.
ProgramFolderCopy::ProgramFolderCopy() {
    const fs::path built = BuiltProgramFolder();
    const fs::path manifest = built.parent_path() / "program_data.manifest";
    if (std::ifstream in(manifest, std::ios::binary); in) {
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            const fs::path relative(std::u8string(line.begin(), line.end()));
            fs::create_directories((folder_.Path() / relative).parent_path());
            fs::copy_file(built / relative, folder_.Path() / relative);
        }
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const fs::path relative = fs::relative(entry.path(), built);
        if (entry.is_directory()) {
            fs::create_directories(folder_.Path() / relative);
        } else if (entry.is_regular_file()) {
            const bool topLevelProgram = !relative.has_parent_path() &&
                (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (!topLevelProgram) fs::copy_file(entry.path(), folder_.Path() / relative);
        }
    }
}

}  // namespace qftest
