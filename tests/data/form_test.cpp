// K1-K3: the form of every file of the sample database, checked on the bytes the programs read:
// code page 936, CR LF after every line, no empty line, no blank around a comma field, no full-width
// comma in a data field and no "|" anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"
#include "file_plan.h"
#include "sample_database.h"

namespace qfdata {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR and LF as they lie on disk; text mode on Windows would turn CR LF into LF
// and hide what K1 looks for. A file that cannot be opened comes back as an empty string.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The generic UTF-8 form gives "/" separators on every platform, so the result can be compared
// directly with the paths of the plan. The bytes are copied one by one because a u8string does not
// convert to std::string.
std::string Relative(const fs::path& file) {
    const std::u8string text = fs::relative(file, SampleDatabase::Get().Root()).generic_u8string();
    return std::string(text.begin(), text.end());
}

// The result points into the static plan table and is null for a file that has no row.
const PlannedFile* Planned(std::string_view relative) {
    for (const PlannedFile& file : PlannedFiles())
        if (file.path == relative) return &file;
    return nullptr;
}

// The character after the folder name must be "/", so a sibling folder whose name merely starts
// the same does not match. The size test comes first because it keeps that index inside the
// string.
bool InOpenFolder(std::string_view relative) {
    for (std::string_view folder : OpenFolders())
        if (relative.size() > folder.size() && relative.substr(0, folder.size()) == folder &&
            relative[folder.size()] == '/')
            return true;
    return false;
}

// The files that lie in sjwjb, with the form their lines take. Files of the open folders (modules
// and schemes) are comma files.
struct FoundFile {
    std::string relative;
    LineForm form;
};

std::vector<FoundFile> FilesInDatabase() {
    std::vector<FoundFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(SampleDatabase::Get().Root())) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = Relative(entry.path());
        const PlannedFile* planned = Planned(relative);
        // A file without a row is treated as a comma file even when it lies outside the open
        // folders; K2 is the check that reports such a stray.
        files.push_back({relative, planned ? planned->form : LineForm::CommaFields});
    }
    return files;
}

// Both forms separate fields by commas, so a full-width comma is wrong in either. The blank check
// does not use this function, since padded files write their empty cells with a leading blank.
bool IsDataForm(LineForm form) { return form == LineForm::CommaFields || form == LineForm::PaddedFields; }

TEST(SampleForm, K1_CodePage936WithCrLfAfterEveryLineAndNoEmptyLine) {
    const std::vector<FoundFile> files = FilesInDatabase();
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty()) << "build target qf_program_data first";
    for (const FoundFile& file : files) {
        SCOPED_TRACE(file.relative);
        const std::string bytes = Bytes(SampleDatabase::Get().PathOf(file.relative));
        // ASSERT leaves the whole test, so the files after an empty one are not checked in that
        // run.
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "byte order mark";
        // Decoding and encoding again must return the same bytes; anything that does not survive
        // the round trip is not proper code page 936 text.
        EXPECT_EQ(base::EncodeCp936(base::DecodeCp936(bytes)), bytes) << "not code page 936 throughout";
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line lacks CR LF";
        // Scanning single bytes works because the second byte of a code page 936 character is
        // never CR or LF. In "a\r\n" the CR at 1 and the LF at 2 vouch for each other; in "a\nb"
        // the LF at 1 follows "a" and is reported.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r') {
                EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
            } else if (bytes[i] == '\n') {
                EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
            }
        }
        // An empty first line needs its own check: "\r\na\r\n" holds no doubled CR LF, so the
        // search below would miss it.
        EXPECT_NE(bytes.substr(0, 2), "\r\n") << "empty first line";
        EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos) << "empty line";
    }
}

TEST(SampleForm, K1_NoBlankAroundACommaField) {
    core::SplitBuffers buffers;
    for (const FoundFile& file : FilesInDatabase()) {
        if (file.form != LineForm::CommaFields) continue;
        SCOPED_TRACE(file.relative);
        int number = 0;
        for (const std::string& line : base::ReadTextLines(SampleDatabase::Get().PathOf(file.relative))) {
            ++number;
            // The splitter takes its line from SplitText[1] and leaves the fields in SplitFields,
            // counted from 1.
            buffers.SplitText[1] = line;
            core::SplitFields200(buffers);
            for (int k = 1; k <= core::SplitBuffers::kSplitFieldsLast; ++k) {
                const std::string& field = buffers.SplitFields[k];
                // front() and back() are undefined on an empty string, and the loop also passes
                // the slots beyond the line's last field.
                if (field.empty()) continue;
                EXPECT_TRUE(field.front() != ' ' && field.back() != ' ')
                    << "line " << number << " field " << k << ": \"" << field << "\"";
            }
        }
    }
}

TEST(SampleForm, K2_EveryPlannedFileWithItsExactNameAndNothingElse) {
    // This loop goes from plan to disk. A row marked Later passes whether or not the file exists,
    // so it can be planned ahead of its content.
    for (const PlannedFile& planned : PlannedFiles()) {
        SCOPED_TRACE(std::string(planned.path));
        const bool exists = SampleDatabase::Get().Has(planned.path);
        if (planned.presence == Presence::Shipped) {
            EXPECT_TRUE(exists) << "missing";
        } else if (planned.presence == Presence::Never) {
            EXPECT_FALSE(exists) << "shipped";
        }
    }
    // This loop goes from disk to plan and is what enforces exact case: on a file system that
    // ignores case the existence test above would accept a differently written name, while here
    // the name as stored is compared.
    for (const FoundFile& file : FilesInDatabase()) {
        SCOPED_TRACE(file.relative);
        EXPECT_TRUE(Planned(file.relative) != nullptr || InOpenFolder(file.relative)) << "not a file of the plan";
    }
}

TEST(SampleForm, K3_NoFullWidthCommaInDataFieldsAndNoBarAnywhere) {
    for (const FoundFile& file : FilesInDatabase()) {
        SCOPED_TRACE(file.relative);
        int number = 0;
        for (const std::string& line : base::ReadTextLines(SampleDatabase::Get().PathOf(file.relative))) {
            ++number;
            EXPECT_EQ(line.find('|'), std::string::npos) << "line " << number << ": " << line;
            // Full-width commas are ordinary punctuation in notes, so only data files are held to
            // this; the bar is refused in every form.
            if (IsDataForm(file.form)) {
                EXPECT_EQ(line.find("，"), std::string::npos) << "line " << number << ": " << line;
            }
        }
    }
}

}  // namespace
}  // namespace qfdata
