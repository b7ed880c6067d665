// tests/support/temp_folder.h — a fresh folder per test, removed with its contents afterwards, and
// a copy of the built program folder for tests that read the norm database or write program files.
#pragma once

#include <filesystem>

namespace qftest {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
    std::filesystem::path path_;
};

// The program folder the build wrote (QF_PROGRAM_DIR as CTest sets it, else build/program).
std::filesystem::path BuiltProgramFolder();
// The repository root (QF_SOURCE_DIR as CTest sets it).
std::filesystem::path SourceFolder();

// A temporary copy of the data the build put into the program folder: tests point the program
// folder there and may change any file in it.
class ProgramFolderCopy {
public:
    ProgramFolderCopy();
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

}  // namespace qftest
