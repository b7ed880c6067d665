#include "temp_folder.h"

#include <cstdlib>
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

ProgramFolderCopy::ProgramFolderCopy() {
    const fs::path built = BuiltProgramFolder();
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const fs::path relative = fs::relative(entry.path(), built);
        if (entry.is_directory()) {
            fs::create_directories(folder_.Path() / relative);
        } else if (entry.is_regular_file()) {
            // The executables beside the data are not needed by tests that only use the folder.
            const bool topLevelProgram = !relative.has_parent_path() &&
                (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (!topLevelProgram) fs::copy_file(entry.path(), folder_.Path() / relative);
        }
    }
}

}  // namespace qftest
