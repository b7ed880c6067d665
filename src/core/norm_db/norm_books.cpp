/*
 * Resolves norm books and shared files to paths below the norm database folder, using the constant
 * tables kNormBooks and kSharedFiles. A caller gets a NormBook by id, by tag or from a typed code,
 * then passes it to one of the path functions, which all go through BookFile. Only IsOffered looks
 * at the disk; the other functions return a path whether or not the file exists.
 */
#include "core/norm_db/norm_books.h"

#include "base/failure.h"
#include "base/paths.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace core::normdb {

namespace {

struct SharedFileEntry {
    SharedFile file;
    std::string_view folder;
    std::string_view name;
};

// SharedFilePath searches by the file member, so the order of rows is free, but a new SharedFile
// value needs a row here or its lookup ends in a Failure.
constexpr std::array<SharedFileEntry, 6> kSharedFiles = {{
    {SharedFile::ResourceCatalogue, "dhsjz", "dhmc.dpp"},
    {SharedFile::SupplementaryResources, "bchde", "bcdecl.dpp"},
    {SharedFile::MachineShifts, "dhsjz", "jxtb.dpp"},
    {SharedFile::SupplementaryMachines, "bchde", "bcdejx.dpp"},
    {SharedFile::Mixes, "dhsjz", "hntpb.dpp"},
    {SharedFile::ProvincialResources, "gsbcdesj", "gsbcglj.dpp"},
}};

fs::path BookFile(const base::ProgramFolder& programFolder, const NormBook& book, std::string_view file,
                  const char* what) {
    // Without this check an empty name would yield the path of the book's folder. The parameter
    // what completes the message, as in "综合指标 has no section note file".
    if (file.empty()) throw base::Failure(std::string(book.name) + " has no " + what + " file");
    return programFolder.NormDatabase() / std::string(book.folder) / std::string(file);
}

}  // namespace

// The reference points into the constant table and stays valid for the whole run.
const NormBook& Book(NormBookId id) {
    for (const NormBook& book : kNormBooks)
        if (book.id == id) return book;
    throw base::Failure("unknown norm book " + std::to_string(static_cast<int>(id)));
}

const NormBook* BookByTag(std::string_view tag) {
    for (const NormBook& book : kNormBooks)
        if (book.tag == tag) return &book;
    return nullptr;
}

std::optional<NormBookId> BookOfUntaggedNorm(double code, int projectKind) {
    // Tested before the project kind: 9020000 is Supplementary even for kind 4, while 9019999 in
    // kind 2 is Estimate.
    if (code >= 9020000) return NormBookId::Supplementary;
    switch (projectKind) {
    case 1:
    case 3:
        return NormBookId::Budget;
    case 2:
        return NormBookId::Estimate;
    case 5:
        return NormBookId::ItemIndicators;
    case 6:
        return NormBookId::CompositeIndicators;
    default:
        return std::nullopt;
    }
}

bool IsOffered(const base::ProgramFolder& programFolder, const NormBook& book) {
    if (book.id != NormBookId::Enterprise) return true;
    std::error_code ignored;
    // With the error_code overload, a path that cannot be examined counts as not offered instead
    // of throwing.
    return fs::is_regular_file(CataloguePath(programFolder, book), ignored);
}

fs::path CataloguePath(const base::ProgramFolder& programFolder, const NormBook& book) {
    return BookFile(programFolder, book, book.catalogue, "catalogue");
}

fs::path RecordsPath(const base::ProgramFolder& programFolder, const NormBook& book) {
    return BookFile(programFolder, book, book.records, "norm record");
}

// Fails for the Supplementary, Provincial and Enterprise books, whose table rows leave this name
// empty.
fs::path ChapterNotesPath(const base::ProgramFolder& programFolder, const NormBook& book) {
    return BookFile(programFolder, book, book.chapterNotes, "chapter note");
}

fs::path SectionNotesPath(const base::ProgramFolder& programFolder, const NormBook& book) {
    return BookFile(programFolder, book, book.sectionNotes, "section note");
}

// Fails for the CompositeIndicators, Supplementary and Enterprise books.
fs::path CombinationTablePath(const base::ProgramFolder& programFolder, const NormBook& book) {
    return BookFile(programFolder, book, book.combinationTable, "combination table");
}

fs::path SharedFilePath(const base::ProgramFolder& programFolder, SharedFile file) {
    for (const SharedFileEntry& entry : kSharedFiles)
        if (entry.file == file) return programFolder.NormDatabase() / std::string(entry.folder) / std::string(entry.name);
    throw base::Failure("unknown shared norm database file " + std::to_string(static_cast<int>(file)));
}

std::string MissingDataFileMessage(const fs::path& file) {
    return "文件：" + base::NativePath(file) + "  不存在，请重新安装本软件。";
}

// A line starting with 5012003 gives "5012": chapter 5, section 012.
std::string SectionKey(std::string_view catalogueLine) { return base::text::Left(catalogueLine, 4); }

}  // namespace core::normdb
