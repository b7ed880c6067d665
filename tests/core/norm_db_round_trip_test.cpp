// Every reader and writer pair of the norm database reproduces the sample files byte for byte: the
// built program folder's code page 936 copy is read, written into a temporary folder and compared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/mix_table.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_catalogue.h"
#include "core/norm_db/norm_record.h"
#include "core/norm_db/provincial_resource_list.h"
#include "core/norm_db/resource_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace nd = core::normdb;

// Opens the file in binary mode, so line ends are not translated on any platform and differences
// between them stay visible. A file that cannot be opened gives an empty string instead of an
// error.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Copy = std::function<void(const fs::path& from, const fs::path& to)>;

struct RoundTrip {
    std::string file;  // under sjwjb
    Copy copy;
};

// The kind is captured by value, because the returned function is called after this one has ended.
// Reading and writing must use the same kind, since it decides whether the line has a flag field.
Copy Resources(nd::ResourceFileKind kind) {
    return [kind](const fs::path& from, const fs::path& to) {
        nd::WriteResourceFile(to, nd::ReadResourceFile(from, kind), kind);
    };
}

// The setting matters for reading alone. The writer does not take it, because each parsed line
// already carries its kind.
Copy Catalogue(bool provinceBlocks) {
    return [provinceBlocks](const fs::path& from, const fs::path& to) {
        nd::WriteNormCatalogue(to, nd::ReadNormCatalogue(from, provinceBlocks));
    };
}

void Records(const fs::path& from, const fs::path& to) { nd::WriteNormRecords(to, nd::ReadNormRecords(from)); }

void MachineShifts(const fs::path& from, const fs::path& to) {
    nd::WriteMachineShiftTable(to, nd::ReadMachineShiftTable(from));
}

void Mixes(const fs::path& from, const fs::path& to) { nd::WriteMixTable(to, nd::ReadMixTable(from)); }

void ProvincialResources(const fs::path& from, const fs::path& to) {
    nd::WriteProvincialResourceList(to, nd::ReadProvincialResourceList(from));
}

std::vector<RoundTrip> AllRoundTrips() {
    std::vector<RoundTrip> trips = {
        {"dhsjz/dhmc.dpp", Resources(nd::ResourceFileKind::Catalogue)},
        {"bchde/bcdecl.dpp", Resources(nd::ResourceFileKind::Supplementary)},
        {"dhsjz/jxtb.dpp", MachineShifts},
        {"bchde/bcdejx.dpp", MachineShifts},
        {"dhsjz/hntpb.dpp", Mixes},
        {"gsbcdesj/gsbcglj.dpp", ProvincialResources},
    };
    // The books are taken from kNormBooks, so a book added there is tested without a change here,
    // but its files must then be in the sample.
    for (const nd::NormBook& book : nd::kNormBooks) {
        const std::string folder(book.folder);
        trips.push_back({folder + "/" + std::string(book.catalogue), Catalogue(book.provinceBlocks)});
        if (!book.records.empty()) trips.push_back({folder + "/" + std::string(book.records), Records});
    }
    return trips;
}

TEST(NormDbRoundTrip, EverySampleFileIsWrittenBackByteForByte) {
    const fs::path database = qftest::BuiltProgramFolder() / "sjwjb";
    qftest::TempFolder out;
    for (const RoundTrip& trip : AllRoundTrips()) {
        SCOPED_TRACE(trip.file);
        const fs::path from = database / trip.file;
        // ASSERT ends the whole test at the first missing file, as the copy below could not read
        // it.
        ASSERT_TRUE(fs::exists(from)) << "build target qf_program_data first";
        // Just the file name is kept, so files of the same name from different folders share one
        // target. This works because each copy is compared before the next trip starts.
        const fs::path to = out / fs::path(trip.file).filename();
        trip.copy(from, to);
        const std::string original = Bytes(from);
        const std::string written = Bytes(to);
        // Two unreadable files would both give empty strings and compare equal, so the original
        // must have content.
        EXPECT_FALSE(original.empty());
        EXPECT_EQ(written, original);
    }
}

// The writers leave nothing behind but the target: each rewrites its file through a temporary file.
TEST(NormDbRoundTrip, WritingReplacesTheFileAndLeavesNoTemporaryFile) {
    qftest::TempFolder out;
    const fs::path file = out / "hntpb.dpp";
    {
        // The stream lives in a block of its own and is closed before the writer replaces the
        // file. An open handle could stop the replacement on Windows.
        std::ofstream old(file, std::ios::binary);
        old << "old content that is longer than the new one\r\n";
    }
    nd::MixTable table;
    table.mixes.push_back({2, "M7.5水泥砂浆", {{242, 266}, {268, .27}, {285, 1.09}}, ""});
    nd::WriteMixTable(file, table);
    EXPECT_EQ(base::ReadTextLines(file), std::vector<std::string>{"2,M7.5水泥砂浆,242,266,268,.27,285,1.09,-1"});
    const std::string bytes = Bytes(file);
    // ReadTextLines gives the lines without their ends, so the closing carriage return and line
    // feed are checked on the raw bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    int entries = 0;
    // The target must be the one entry in the folder; a temporary file left behind would raise the
    // count to 2.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(out.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
