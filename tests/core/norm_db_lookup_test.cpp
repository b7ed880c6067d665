// Finding data in the norm database: a norm's record by the first seven characters of its line, a
// machine's composition in the order project, bcdejx.dpp, jxtb.dpp, and the readers' failures on
// broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "core/norm_db/machine_shift_table.h"
#include "core/norm_db/mix_table.h"
#include "core/norm_db/norm_books.h"
#include "core/norm_db/norm_record.h"
#include "core/norm_db/resource_file.h"
#include "core/split_buffers.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace nd = core::normdb;

// A record file whose lines test the seven-character match: a six-digit code, a norm listed twice
// and a code with a blank inside its first seven characters, which the reading of numbers skips.
const std::vector<std::string> kRecordLines = {
    "202800,1,1,999,49,-1",
    "2028003,1,2,999,98,-1",
    "2028003,1,3,999,148,-1",
    "20 2801,1,4,999,197,-1",
    "2028004，1，5，999，246，-1",
};

// One expected result for both ways of finding a record. nullopt means that no line matches, which
// is a normal answer and not a failure.
struct RecordCase {
    int code;
    std::optional<std::string> want;
};

// Code 20 guards the reading of blanks: if the number ended at the blank in "20 2801", that line
// would be found for 20 instead of 202801. 2028001 shares its first six digits with several lines
// and must still find none. In the line of 2028004 the seven characters end before the first
// full-width comma, so the separator plays no part.
const RecordCase kRecordCases[] = {
    {2028003, "2028003,1,2,999,98,-1"},  // the first of two lines wins
    {202800, "202800,1,1,999,49,-1"},     // "202800," reads 202800
    {2028004, "2028004，1，5，999，246，-1"},
    {202801, "20 2801,1,4,999,197,-1"},  // the blank inside the number is skipped
    {20, std::nullopt},
    {2028001, std::nullopt},
    {1, std::nullopt},
};

// The file is searched directly and also loaded as a whole, and both ways must give the same line
// for a code. The two matching rules have to be changed together.
TEST(NormDbLookup, ARecordIsTheFirstLineWhoseFirstSevenCharactersReadAsTheCode) {
    qftest::TempFolder folder;
    const fs::path file = folder / "desjwj.dpp";
    base::WriteTextLines(file, kRecordLines);
    const nd::NormRecordFile records = nd::ReadNormRecords(file);
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(nd::FindNormRecordLine(file, c.code), c.want);
        const nd::NormRecord* record = records.Find(c.code);
        // Compares found with not found first. If they disagree the test ends here, so c.want is
        // not read below while it has no value.
        ASSERT_EQ(record != nullptr, c.want.has_value());
        if (record) {
            EXPECT_EQ(record->source, *c.want);
        }
    }
    EXPECT_FALSE(nd::MatchesNormCode("202800,1,1,999,49,-1", 2028003))
        << "a code part shorter than seven characters does not match a seven-digit code";
}

TEST(NormDbLookup, EveryBookOfTheSampleFindsItsRecords) {
    // Needs the sample database of the built program folder; the expected lines are its contents.
    const base::ProgramFolder programFolder(qftest::BuiltProgramFolder());
    struct Case {
        nd::NormBookId book;
        int code;
        const char* want;
    };
    // Code 1001001 stands in three books with three different lines, so a lookup that opened the
    // records of the wrong book would show here.
    const Case cases[] = {
        {nd::NormBookId::Budget, 1001001, "1001001,1,181.1,999,8910,-1"},
        {nd::NormBookId::Estimate, 1001001, "1001001,1,212.5,999,10455,-1"},
        {nd::NormBookId::Supplementary, 9020008, "9020008,390,1.000,999,1,-1"},
        {nd::NormBookId::Provincial, 1001001, "1001001,1,6.5,225,1068,391,12.5,999,1881,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(nd::FindNormRecordLine(programFolder, nd::Book(c.book), c.code), std::optional<std::string>(c.want));
    }
    for (const nd::NormBook& book : nd::kNormBooks) {
        // A book may have no record file, and then there is nothing to search.
        if (book.records.empty()) continue;
        SCOPED_TRACE(std::string(book.tag));
        // An unknown norm in an existing file gives nullopt. A file that cannot be read throws
        // instead, as the check after this loop shows, so callers can tell a missing norm from a
        // missing database.
        EXPECT_EQ(nd::FindNormRecordLine(programFolder, book, 1234567), std::nullopt);
    }
    EXPECT_THROW(nd::FindNormRecordLine(base::ProgramFolder(fs::path("/nonexistent")), nd::Book(nd::NormBookId::Budget),
                                        1001001),
                 base::Failure);
}

// The lookup order over tables in memory: machine 401 stands in both tables with different lines.
TEST(NormDbMachineLookup, ProjectCompositionThenSupplementaryThenStandard) {
    core::SplitBuffers buffers;
    nd::MachineShiftTable supplementary;
    // The figures differ on purpose: machine 401 has 300 here, 263.15 in the standard table and
    // 250 in the project line. The returned line alone then shows where it was found.
    supplementary.lines.push_back(nd::ParseMachineShiftLine("401,300,3,2", buffers));
    supplementary.lines.push_back(nd::ParseMachineShiftLine("980,1500,3,2,265,126.3", buffers));
    nd::MachineShiftTable standard;
    standard.lines.push_back(nd::ParseMachineShiftLine("401,263.15,3,2,265,60.48", buffers));
    standard.lines.push_back(nd::ParseMachineShiftLine("650,120.5,3,1,265,45.6", buffers));

    struct Case {
        int machine;
        const char* project;
        nd::CompositionSource source;
        const char* line;
    };
    // The first two rows ask for the same machine and differ in the project line. With it the
    // result is the 250 line; without it the search goes on and stops at the supplementary table,
    // so the standard line of 401 is not reached. 655 stands in neither table and gives None with
    // no line.
    const Case cases[] = {
        {401, "401,250,3,2", nd::CompositionSource::Project, "401,250,3,2"},
        {401, "", nd::CompositionSource::SupplementaryMachines, "401,300,3,2"},
        {980, "", nd::CompositionSource::SupplementaryMachines, "980,1500,3,2,265,126.3"},
        {650, "", nd::CompositionSource::StandardMachines, "650,120.5,3,1,265,45.6"},
        {655, "", nd::CompositionSource::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        const nd::CompositionLookup found = nd::LookupMachineComposition(c.machine, c.project, supplementary, standard);
        EXPECT_EQ(found.source, c.source);
        EXPECT_EQ(found.line, c.line);
    }
}

// The same order over the files of a program folder.
class MachineFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_ / "sjwjb" / "bchde");
        fs::create_directories(folder_ / "sjwjb" / "dhsjz");
        // 980 stands before 401, so the search must not depend on ascending codes.
        base::WriteTextLines(folder_ / "sjwjb" / "bchde" / "bcdejx.dpp", {"980,1500,3,2,265,126.3", "401,300,3,2"});
        base::WriteTextLines(folder_ / "sjwjb" / "dhsjz" / "jxtb.dpp",
                             {"401,263.15,3,2,265,60.48", "650,120.5,3,1,265,45.6"});
    }
    // GoogleTest builds a new fixture object for each test, so every test has a folder of its own
    // and may delete files in it.
    qftest::TempFolder folder_;
};

TEST_F(MachineFiles, SupplementaryLinesComeBeforeStandardLines) {
    const base::ProgramFolder programFolder(folder_.Path());
    EXPECT_EQ(nd::LookupMachineComposition(401, "", programFolder).line, "401,300,3,2");
    EXPECT_EQ(nd::LookupMachineComposition(650, "", programFolder).source, nd::CompositionSource::StandardMachines);
    // The project line is returned as it stands, although jxtb.dpp has its own line for 650.
    EXPECT_EQ(nd::LookupMachineComposition(650, "650,1,3,1", programFolder).line, "650,1,3,1");
    EXPECT_EQ(nd::LookupMachineComposition(655, "", programFolder).source, nd::CompositionSource::None);
    // The lookups of 650 and 655 above need this file and must come before its removal. Afterwards
    // 980 is still found, because the search ends at the first table, while 650 throws: a missing
    // table is not reported as None.
    fs::remove(folder_ / "sjwjb" / "dhsjz" / "jxtb.dpp");
    EXPECT_EQ(nd::LookupMachineComposition(980, "", programFolder).source,
              nd::CompositionSource::SupplementaryMachines)
        << "jxtb.dpp is not needed when bcdejx.dpp has the machine";
    EXPECT_THROW(nd::LookupMachineComposition(650, "", programFolder), base::Failure);
}

TEST(NormDbMachineLookup, TheSampleDatabaseSearchesBcdejxFirst) {
    const base::ProgramFolder programFolder(qftest::BuiltProgramFolder());
    EXPECT_EQ(nd::LookupMachineComposition(980, "", programFolder).line, "980,1500,3,2,265,126.3");
    // In the sample, 401 gives the 263.15 line and not the 300 line of the fixture above.
    EXPECT_EQ(nd::LookupMachineComposition(401, "", programFolder).line, "401,263.15,3,2,265,60.48");
    EXPECT_EQ(nd::LookupMachineComposition(998, "", programFolder).source, nd::CompositionSource::None)
        << "小型机具使用费 is counted in yuan and has no composition";
}

// Broken copies of the sample files: a mix code above 800 and a resource code above 1100 stop the
// read at that line, and the lines before it are handed over first.
TEST(NormDbBrokenFiles, ACodeOutsideItsRangeStopsTheReadAtThatLine) {
    qftest::TempFolder folder;
    const fs::path mixes = folder / "hntpb.dpp";
    base::WriteTextLines(mixes, {"1,M5水泥砂浆,242,218,268,.27,285,1.12,-1", "2,M7.5水泥砂浆,242,266,-1",
                                 "801,错误,242,1,-1", "3,M10水泥砂浆,242,311,-1"});
    // Declared outside the try block, so the codes collected before the exception can still be
    // checked after it.
    std::vector<int> mixesRead;
    try {
        // The callback gets each mix as soon as its line is read. Mix 3 is valid but follows the
        // broken line, so it must not arrive.
        nd::ForEachMix(mixes, [&](const nd::Mix& mix) { mixesRead.push_back(mix.code); });
        // Reached only when nothing was thrown. ADD_FAILURE records the failure and does not
        // throw, so the checks below still run.
        ADD_FAILURE() << "mix 801 was accepted";
    } catch (const base::Failure& failure) {
        // The message must name the file and the line, counted from one: mix 801 is the third line
        // written.
        EXPECT_NE(std::string(failure.what()).find("hntpb.dpp, line 3"), std::string::npos) << failure.what();
    }
    EXPECT_EQ(mixesRead, (std::vector<int>{1, 2}));
    // The reader of the whole table returns no partial result. A caller that wants the lines
    // before the fault has to use ForEachMix.
    EXPECT_THROW(nd::ReadMixTable(mixes), base::Failure);

    const fs::path resources = folder / "dhmc.dpp";
    base::WriteTextLines(resources, {"1,人工,工日,49.2", "1101,超出范围,t,1", "3,机械工,工日,49.2"});
    std::vector<int> resourcesRead;
    try {
        nd::ForEachResource(resources, nd::ResourceFileKind::Catalogue,
                            [&](const nd::ResourceEntry& entry) { resourcesRead.push_back(entry.code); });
        ADD_FAILURE() << "resource 1101 was accepted";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("dhmc.dpp, line 2"), std::string::npos) << failure.what();
    }
    EXPECT_EQ(resourcesRead, (std::vector<int>{1}));

    // A missing file is a failure and not an empty list.
    EXPECT_THROW(nd::ReadResourceFile(folder / "missing.dpp", nd::ResourceFileKind::Catalogue), base::Failure);
}

}  // namespace
