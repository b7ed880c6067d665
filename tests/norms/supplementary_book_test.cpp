// The supplementary-book writer on the sample book: the line rule, rewrites by the leading number
// that keep every other line in its place, both-or-neither pairs, the note save and the numbering.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/text_file.h"
#include "norms/supplementary_book.h"
#include "supplementary_fixture.h"

namespace normstest {
namespace {

using norms::SupplementaryBook;
using Lines = std::vector<std::string>;

class BookWriter : public SupplementaryEditor {
protected:
    SupplementaryBook book{app.ProgramFolder()};
};

TEST_F(BookWriter, ALineBelongsToTheNumberAtItsStart) {
    for (auto [line, code, belongs] : {std::tuple{"9020001,1,6.5", 9020001.0, true}, {"980,1500,3,2", 980.0, true},
                                        {"98,1,2", 980.0, false}, {"9020001", 9020001.0, true},
                                        {" 375,名", 375.0, true}, {"375.0,名", 375.0, true}, {"名,375", 375.0, false}}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(norms::LineBelongsTo(line, code), belongs);
    }
}

TEST_F(BookWriter, AnOverwriteReplacesTheCodesLinesInPlace) {
    const Lines catalogue = FileLines(Book("bcdemc.dpp"));
    const Lines data = FileLines(Book("bcdesj.dpp"));
    book.OverwriteNorm(9020001, "9020001,新名,100,m2", "9020001,1,2,999,98,-1");
    Lines wantCatalogue = catalogue, wantData = data;
    for (std::string& line : wantCatalogue)
        if (line.rfind("9020001,", 0) == 0) line = "9020001,新名,100,m2";
    for (std::string& line : wantData)
        if (line.rfind("9020001,", 0) == 0) line = "9020001,1,2,999,98,-1";
    EXPECT_EQ(FileLines(Book("bcdemc.dpp")), wantCatalogue);
    EXPECT_EQ(FileLines(Book("bcdesj.dpp")), wantData);
    // A heading code has no data line: its catalogue line is replaced, the data file stays the same.
    const std::string dataBytes = Bytes(Book("bcdesj.dpp"));
    book.OverwriteNorm(9020000, "9020000,补充定额甲,1,m", "9020000,999,0,-1");
    EXPECT_EQ(Bytes(Book("bcdesj.dpp")), dataBytes);
    EXPECT_EQ(FileLines(Book("bcdemc.dpp"))[8], "9020000,补充定额甲,1,m");
}

TEST_F(BookWriter, DeletionsDropEveryLineOfTheCodeAndKeepTheNote) {
    book.DeleteMachine(980);
    EXPECT_EQ(Bytes(Book("bcdejx.dpp")), "");
    EXPECT_EQ(FileLines(Book("bcdecl.dpp")), (Lines{"375,SBS改性沥青防水卷材,m2,32.5,-1", "376,橡胶止水带,m,48,-1"}));
    book.DeleteResource(375);
    EXPECT_EQ(Bytes(Book("bcdecl.dpp")), base::EncodeCp936("376,橡胶止水带,m,48,-1\r\n"));
    const std::string notes = Bytes(Book("bcdesm.dpp"));
    book.DeleteNorm(4001002);
    for (const char* file : {"bcdemc.dpp", "bcdesj.dpp"})
        for (const std::string& line : FileLines(Book(file))) EXPECT_NE(line.rfind("4001002", 0), 0u) << file;
    EXPECT_EQ(FileLines(Book("bcdemc.dpp")).size(), 11u);
    EXPECT_EQ(Bytes(Book("bcdesm.dpp")), notes);
}

TEST_F(BookWriter, APairIsWrittenBothOrNeither) {
    // The machine's composition cannot be appended (its file is a folder): its resource line goes again.
    const std::string resources = Bytes(Book("bcdecl.dpp"));
    std::filesystem::remove(Book("bcdejx.dpp"));
    std::filesystem::create_directory(Book("bcdejx.dpp"));
    EXPECT_THROW(book.AppendMachine("982,夯机,台班,198.4,-1", "982,100,3,2"), base::Failure);
    EXPECT_EQ(Bytes(Book("bcdecl.dpp")), resources);
    // A rewrite whose second file cannot be replaced puts the first back: a name that fits the file
    // system but leaves no room for the temporary file beside it.
    const std::filesystem::path second = Book("bcdesj.dpp").parent_path() / (std::string(240, 'x') + ".dpp");
    base::WriteTextLines(second, {"1,2"});
    const std::string catalogue = Bytes(Book("bcdemc.dpp"));
    EXPECT_THROW(norms::RewriteFilePair(Book("bcdemc.dpp"), {"9020001,新"}, second, {"1,3"}), base::Failure);
    EXPECT_EQ(Bytes(Book("bcdemc.dpp")), catalogue);
    EXPECT_EQ(Bytes(second), "1,2\r\n");
    // A missing file fails a rewrite before anything is written.
    std::filesystem::remove(Book("bcdesj.dpp"));
    EXPECT_THROW(book.OverwriteNorm(9020001, "9020001,新,1,m", "9020001,999,1,-1"), base::Failure);
    EXPECT_EQ(Bytes(Book("bcdemc.dpp")), catalogue);
    EXPECT_FALSE(std::filesystem::exists(Book("bcdesj.dpp")));
}

TEST_F(BookWriter, NotesAreAddedReplacedAndTheFileCreated) {
    const Lines before = FileLines(Book("bcdesm.dpp"));
    base::WriteTextLines(Book("bcdesm.dpp"), [&] {
        Lines withBlank = before;
        withBlank.insert(withBlank.begin() + 2, "   ");
        return withBlank;
    }());
    book.SaveNote("9020008", "单价乘数量，按实计。");
    Lines want = before;
    want.push_back("9020008,单价乘数量，按实计。");
    EXPECT_EQ(FileLines(Book("bcdesm.dpp")), want) << "added at the end, the blank line dropped";
    book.SaveNote("4001001", "新说明");
    want[1] = "4001001,新说明";
    EXPECT_EQ(FileLines(Book("bcdesm.dpp")), want) << "replaced in place";
    std::filesystem::remove(Book("bcdesm.dpp"));
    book.SaveNote("9020002", "清除标线。");
    EXPECT_EQ(Bytes(Book("bcdesm.dpp")), base::EncodeCp936("9020002,清除标线。\r\n"));
}

TEST_F(BookWriter, TheNextCodeCountsTheDataFileToo) {
    EXPECT_EQ(norms::NextSupplementaryCode(app.ProgramFolder(), 4), 4001006);
    EXPECT_EQ(norms::NextSupplementaryCode(app.ProgramFolder(), 9), 9020009);
    // A record whose catalogue line is missing still holds its code.
    base::WriteTextLines(Book("bcdesj.dpp"), [&] {
        Lines lines = FileLines(Book("bcdesj.dpp"));
        lines.push_back("4001010,1,1,999,49,-1");
        return lines;
    }());
    EXPECT_EQ(norms::NextSupplementaryCode(app.ProgramFolder(), 4), 4001011);
}

TEST_F(BookWriter, FieldTextsOfTheBook) {
    for (auto [typed, name, unit] : {std::tuple{" 钢筋，HRB335 ", "钢筋、HRB335", "钢筋，HRB335"},
                                     {"a,b|c", "a、b c", "a,b c"}, {"10,m3", "10、m3", "10,m3"},
                                     {"两\r\n行", "两  行", "两  行"}}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(norms::BookNameText(typed), name);
        EXPECT_EQ(norms::BookNormUnitText(typed), unit);
    }
}

}  // namespace
}  // namespace normstest
