// fuzz/support/fuzz_files.h — the files a fuzz target works on: this process's one copy of the
// program folder, a scratch folder for the input written as the file the program would read, the
// files of the program folder a run replaces or writes, and the pick of a variant by the first
// byte. Needs no library of qfroad, so that the targets of the smaller programs link only theirs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "support/fuzz_target.h"

namespace qffuzz {

// The password the scripted user gives when asked (the sample projects have none).
inline constexpr std::string_view kAnsweredPassword = "qf123";

// This process's copy of the built program folder, made at the first call; every session works in
// it and the targets may replace files in it for one input (ReplacedFile).
const std::filesystem::path& ProgramFolder();
// A folder of this process inside the temporary folder for the inputs written as files.
const std::filesystem::path& ScratchFolder();

// Writes the bytes into the scratch folder under name and returns the path.
std::filesystem::path WriteInput(std::string_view name, Bytes data);

// A file of the program folder that the run may write (a window that saves into the norm database):
// its bytes (or its absence) come back when the object goes, so the next input starts from the
// sample database.
class KeptFile {
public:
    explicit KeptFile(const std::filesystem::path& file);
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    std::filesystem::path file_;
    bool existed_ = false;
    std::string original_;
};

// The bytes in place of a file of the program folder while the object lives; the file's own bytes
// (or its absence) come back afterwards.
class ReplacedFile {
public:
    ReplacedFile(const std::filesystem::path& file, Bytes data);

private:
    KeptFile kept_;
};

// Runs body; a base::Failure, the readers' own refusal of a file, ends it quietly. Anything else
// leaves as a finding.
template <class Body>
void Refusable(Body&& body) {
    try {
        body();
    } catch (const base::Failure&) {
    }
}

// The first byte picks one of count variants (kind, layout, splitter); the rest is the file.
struct Picked {
    int variant = 0;
    Bytes rest;
};
Picked PickVariant(Bytes data, int count);

}  // namespace qffuzz
