#include "support/fuzz_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "base/paths.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace qffuzz {

namespace {

// The fuzz programs run outside CTest: without QF_PROGRAM_DIR they take the folder their build wrote.
void PointAtBuiltProgramFolder() {
#ifdef QF_BUILT_PROGRAM_DIR
    setenv("QF_PROGRAM_DIR", QF_BUILT_PROGRAM_DIR, 0);
#endif
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The copy of the program folder and the scratch folder go to memory where the system has a
// folder for it (and TMPDIR names no other): the program flushes every file it saves to the disk,
// which on a disk took most of an input's time.
void PreferMemoryTemporaryFolder() {
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0)
        setenv("TMPDIR", "/dev/shm", 0);
}

}  // namespace

const fs::path& ProgramFolder() {
    static const std::unique_ptr<qftest::ProgramFolderCopy> copy = [] {
        PointAtBuiltProgramFolder();
        PreferMemoryTemporaryFolder();
        return std::make_unique<qftest::ProgramFolderCopy>();
    }();
    return copy->Path();
}

const fs::path& ScratchFolder() {
    ProgramFolder();  // the temporary folder chosen first
    static const qftest::TempFolder scratch;
    return scratch.Path();
}

fs::path WriteInput(std::string_view name, Bytes data) {
    const fs::path file = ScratchFolder() / base::PathFromUtf8(std::string(name));
    WriteBytes(file, AsText(data));
    return file;
}

KeptFile::KeptFile(const fs::path& file) : file_(file), existed_(fs::exists(file)) {
    if (existed_) original_ = ReadBytes(file);
}

KeptFile::~KeptFile() {
    std::error_code ignored;
    if (existed_)
        WriteBytes(file_, original_);
    else
        fs::remove(file_, ignored);
}

ReplacedFile::ReplacedFile(const fs::path& file, Bytes data) : kept_(file) { WriteBytes(file, AsText(data)); }

Picked PickVariant(Bytes data, int count) {
    if (data.empty()) return {0, data};
    return {data[0] % count, data.subspan(1)};
}

}  // namespace qffuzz
