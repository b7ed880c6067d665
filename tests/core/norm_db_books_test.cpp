// The book table of the norm database: tags, folders, file paths and the NormCode rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/failure.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/norm_db/norm_books.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace nd = core::normdb;

TEST(NormDbBooks, EveryTagNamesItsBookAndFolder) {
    // One row of the book table: the tag, the book it must lead to, and the folder and file names
    // that its paths are built from.
    struct Case {
        const char* tag;
        nd::NormBookId book;
        const char* folder;
        const char* catalogue;
        const char* records;
    };
    const Case cases[] = {
        {"预算", nd::NormBookId::Budget, "dhsjz", "debhmc.dpp", "desjwj.dpp"},
        {"概算", nd::NormBookId::Estimate, "gsdesj", "gsdemc.dpp", "gsdesj.dpp"},
        {"分指", nd::NormBookId::ItemIndicators, "fzdesj", "fzdemc.dpp", "fzdesj.dpp"},
        {"综指", nd::NormBookId::CompositeIndicators, "zzdesj", "zzdemc.dpp", "zzdesj.dpp"},
        {"补充", nd::NormBookId::Supplementary, "bchde", "bcdemc.dpp", "bcdesj.dpp"},
        {"各省", nd::NormBookId::Provincial, "gsbcdesj", "gsbcdemc.dpp", "gsbcdesj.dpp"},
        {"企业", nd::NormBookId::Enterprise, "qydesj", "qydemc.dpp", ""},
    };
    // The paths are only put together and compared, so the folder need not exist.
    const base::ProgramFolder programFolder(fs::path("/qf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const nd::NormBook* book = nd::BookByTag(c.tag);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->id, c.book);
        // Compares addresses: looking up by tag and by id must give the same table entry, not an
        // equal copy.
        EXPECT_EQ(&nd::Book(c.book), book);
        // For 预算 this gives /qf/sjwjb/dhsjz/debhmc.dpp.
        EXPECT_EQ(nd::CataloguePath(programFolder, *book), fs::path("/qf/sjwjb") / c.folder / c.catalogue);
        // A case with an empty records name stands for a book without a records file; asking for
        // its path must throw and not return a folder.
        if (*c.records) {
            EXPECT_EQ(nd::RecordsPath(programFolder, *book), fs::path("/qf/sjwjb") / c.folder / c.records);
        } else {
            EXPECT_THROW(nd::RecordsPath(programFolder, *book), base::Failure);
        }
    }
    // A tag must match exactly: spaces are not trimmed and a longer text that begins with a tag is
    // not accepted.
    for (const char* tag : {"预算 ", " 预算", "", "预算定额"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(nd::BookByTag(tag), nullptr);
    }
    EXPECT_EQ(nd::CombinationTablePath(programFolder, nd::Book(nd::NormBookId::Provincial)),
              fs::path("/qf/sjwjb/gsbcdesj/gsbcdezh.dpp"));
    // Not every book has a combination table, and asking for one that doesn't exist throws.
    EXPECT_THROW(nd::CombinationTablePath(programFolder, nd::Book(nd::NormBookId::CompositeIndicators)), base::Failure);
    EXPECT_EQ(nd::SectionNotesPath(programFolder, nd::Book(nd::NormBookId::Supplementary)),
              fs::path("/qf/sjwjb/bchde/bcdesm.dpp"));
    EXPECT_EQ(nd::ChapterNotesPath(programFolder, nd::Book(nd::NormBookId::Estimate)),
              fs::path("/qf/sjwjb/gsdesj/gszsm.dpp"));
}

TEST(NormDbBooks, SharedFilesLieInTheirFolders) {
    const base::ProgramFolder programFolder(fs::path("/qf"));
    // The shared files are spread over the folders of the budget, supplementary and provincial
    // books, so the folder has to be part of each expected path.
    for (auto [file, path] : {std::pair{nd::SharedFile::ResourceCatalogue, "dhsjz/dhmc.dpp"},
                              {nd::SharedFile::SupplementaryResources, "bchde/bcdecl.dpp"},
                              {nd::SharedFile::MachineShifts, "dhsjz/jxtb.dpp"},
                              {nd::SharedFile::SupplementaryMachines, "bchde/bcdejx.dpp"},
                              {nd::SharedFile::Mixes, "dhsjz/hntpb.dpp"},
                              {nd::SharedFile::ProvincialResources, "gsbcdesj/gsbcglj.dpp"}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(nd::SharedFilePath(programFolder, file), fs::path("/qf/sjwjb") / path);
    }
}

TEST(NormDbBooks, AnUntaggedNormBelongsToTheSupplementaryBookOrTheBookOfTheProjectKind) {
    struct Case {
        // Taken as a double, though the codes tested are whole numbers.
        double code;
        int kind;
        // Without a value, no book fits the code and the kind.
        std::optional<nd::NormBookId> want;
    };
    const Case cases[] = {
        {1001001, 1, nd::NormBookId::Budget},       {1001001, 3, nd::NormBookId::Budget},
        {1001001, 2, nd::NormBookId::Estimate},     {1001001, 5, nd::NormBookId::ItemIndicators},
        {1001001, 6, nd::NormBookId::CompositeIndicators}, {9019999, 2, nd::NormBookId::Estimate},
        {9020000, 2, nd::NormBookId::Supplementary}, {9020008, 4, nd::NormBookId::Supplementary},
        {1001001, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " kind " + std::to_string(c.kind));
        // The supplementary range is tested before the kind: 9019999 with kind 2 still goes to the
        // estimate book, 9020000 no longer does. Kind 4 has no book of its own, so 1001001 gives
        // none, yet 9020008 is found.
        EXPECT_EQ(nd::BookOfUntaggedNorm(c.code, c.kind), c.want);
    }
}

TEST(NormDbBooks, TheEnterpriseBookIsOfferedOnlyWithItsCatalogue) {
    qftest::TempFolder folder;
    const base::ProgramFolder programFolder(folder.Path());
    const nd::NormBook& enterprise = nd::Book(nd::NormBookId::Enterprise);
    // The temporary folder is empty, so the enterprise catalogue is missing; the budget book is
    // offered all the same.
    EXPECT_FALSE(nd::IsOffered(programFolder, enterprise));
    EXPECT_TRUE(nd::IsOffered(programFolder, nd::Book(nd::NormBookId::Budget)));
    fs::create_directories(folder / "sjwjb" / "qydesj");
    base::WriteTextLines(folder / "sjwjb" / "qydesj" / "qydemc.dpp", {"1001000,企业定额 土方"});
    // The answer changes from false to true within one run, so it must come from the disk each
    // time and not from an earlier result.
    EXPECT_TRUE(nd::IsOffered(programFolder, enterprise));
}

// A code is chapter times 1000000 plus section times 1000 plus item: 9020008 is chapter 9, section
// 20, item 8. Zeros in the lower parts make it a heading.
TEST(NormDbBooks, NormCodesAreChapterSectionAndItem) {
    struct Case {
        int code;
        bool chapter;
        bool section;
        int chapterNumber;
        int sectionHeading;
    };
    const Case cases[] = {
        {1000000, true, false, 1, 1000000},
        {1001000, false, true, 1, 1001000},
        {1001001, false, false, 1, 1001000},
        {9020008, false, false, 9, 9020000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(nd::IsChapterHeading(c.code), c.chapter);
        EXPECT_EQ(nd::IsSectionHeading(c.code), c.section);
        EXPECT_EQ(nd::IsHeadingCode(c.code), c.chapter || c.section);
        EXPECT_EQ(nd::ChapterOf(c.code), c.chapterNumber);
        // The section heading is the code with its last three digits set to zero, so a heading
        // gives itself.
        EXPECT_EQ(nd::SectionHeadingOf(c.code), c.sectionHeading);
    }
    // The key is the code at the start of the line without its three item digits. A line with no
    // code, such as a province name, comes back unchanged.
    EXPECT_EQ(nd::SectionKey("1001001,人工挖运普通土 第一个20m,1000,m3"), "1001");
    EXPECT_EQ(nd::SectionKey("广东省"), "广东省");
}

TEST(NormDbBooks, AMissingFileIsNamedWithItsPath) {
    // The file is not created here, as the message is built from the path alone. The two spaces
    // after the path belong to the text.
    EXPECT_EQ(nd::MissingDataFileMessage(fs::path("/qf/sjwjb/bchde/bcdecl.dpp")),
              "文件：/qf/sjwjb/bchde/bcdecl.dpp  不存在，请重新安装本软件。");
}

}  // namespace
