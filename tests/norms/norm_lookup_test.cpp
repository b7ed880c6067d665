// The norm record and mix lookups on books written by the tests.
#include "norms/norm_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "core/sheet_columns.h"
#include "core/split_buffers.h"
#include "support/app_fixture.h"

namespace {

using norms::LookupMode;

// Checks how a norm number is turned into its record line and a mix number into materials and
// quantities, against small books written into the test folder. The fixture keeps one current
// sheet row, whose library tag picks the book and whose stored copy can stand in for a record. A
// successful lookup leaves the line in the shared split buffers, where the tests read it.
class NormLookup : public qftest::AppFixture {
protected:
    int row = 3;

    void SetUp() override {
        sheet.SetCols(core::SheetColumnCount);
        sheet.SetRows(6);
        sheet.SetRow(row);
        sheet.SetText(row, core::NormNo, "1010001");
        sheet.SetText(row, core::NormLibrary, "预算");
        Write("dhsjz/desjwj.dpp", {"1010001,1,20,999,3000,-1", "1010002,1,7,999,350,-1", "1010002,1,8,999,400,-1"});
    }
    // An empty list removes the file, which is how the tests get the missing-file case.
    void Write(const std::string& relative, const std::vector<std::string>& lines) {
        const std::filesystem::path file = folder.Path() / "sjwjb" / base::PathFromUtf8(relative);
        if (lines.empty()) std::filesystem::remove(file);
        else base::WriteTextLines(file, lines);
    }
    std::string Line() const { return state.split.SplitText[1]; }
};

// The tag is compared untrimmed, so "预算 " with its trailing blank names no book. Adjustment puts
// the tag in brackets, the other two modes do not, and the closing 3 is the current row.
TEST_F(NormLookup, TheRowsTagChoosesTheBookExactly) {
    for (const char* tag : {"预算 ", "企业", ""}) {
        SCOPED_TRACE(tag);
        sheet.SetText(row, core::NormLibrary, tag);
        ui.ExpectExactMessage(std::string("没有本定额库[") + tag + "]，请检查定额库 3");
        EXPECT_FALSE(norms::LookUpNormRecord(app, LookupMode::Adjustment, 1010001));
        ui.ExpectExactMessage(std::string("没有本定额库") + tag + "，请检查定额库 3");
        EXPECT_FALSE(norms::LookUpNormRecord(app, LookupMode::Substitution, 1010001));
        ui.ExpectExactMessage(std::string("没有本定额库") + tag + "，请检查定额库 3");
        EXPECT_FALSE(norms::LookUpNormRecord(app, LookupMode::Combination, 1010001));
        ui.VerifyAndClear();
        ASSERT_EQ(ui.Messages().size(), 3u);
        EXPECT_EQ(ui.Messages()[0].title, "问题提示");
        EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Information);
        // VerifyAndClear keeps the recorded messages, so without this the count of 3 would fail on
        // the second tag.
        ui.ClearMessages();
    }
    EXPECT_EQ(state.identity.CurrentRow, 3);
}

TEST_F(NormLookup, FirstMatchingLineWins) {
    ASSERT_TRUE(norms::LookUpNormRecord(app, LookupMode::Adjustment, 1010002));
    EXPECT_EQ(Line(), "1010002,1,7,999,350,-1");
    // Fields count from 1: 1010002, 1, 7, 999, 350 puts 350 in field 5. The later line of the same
    // number would have given 400.
    EXPECT_EQ(state.split.SplitFields[5], "350");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NormLookup, FallbackToTheRowsCopy) {
    const struct {
        LookupMode mode;
        const char* state;
        const char* copy;
        const char* line;
    } cases[] = {{LookupMode::Substitution, "2", " 1,21,999,800 ", "1010001,1,21,999,800"},
                 {LookupMode::Substitution, "2", "1020001,1,21,999,800,-1", "1020001,1,21,999,800,-1"},
                 {LookupMode::Adjustment, "", "1020001,1,21,999,800,-1", "1020001,1,21,999,800,-1"},
                 {LookupMode::Adjustment, "2", "1,21,999,800", "1010001,1,21,999,800"},
                 {LookupMode::Combination, "1", "1,21,999,800", "1010001,1,21,999,800"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        sheet.SetText(row, core::AdjustState, c.state);
        sheet.SetText(row, core::NormDataRecord, c.copy);
        // 1030001 is not in the book, so the row's copy is used. A copy that starts with a norm
        // number stays as it is; " 1,21,999,800 " is trimmed and gets the row's own 1010001 in
        // front, not the requested number.
        ASSERT_TRUE(norms::LookUpNormRecord(app, c.mode, 1030001));
        EXPECT_EQ(Line(), c.line);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NormLookup, NoRecordAnywhere) {
    // A copy is refused when it is empty, has no leading number, or leads with 0, a negative
    // number or exactly 1000000.
    for (const char* copy : {"", "|", "0,1", "-1,5", "1000000,1,2"}) {
        SCOPED_TRACE(copy);
        sheet.SetText(row, core::NormDataRecord, copy);
        ui.ExpectExactMessage("没有该定额号，请补充定额后再试试。");
        EXPECT_FALSE(norms::LookUpNormRecord(app, LookupMode::Substitution, 1030001));
        ui.VerifyAndClear();
    }
    ui.ClearMessages();
    // A missing data file: the file's message, then the row's copy; the combination window says nothing.
    Write("dhsjz/desjwj.dpp", {});
    sheet.SetText(row, core::NormDataRecord, "");
    ui.ExpectMessage("  不存在，请重新安装本软件。");
    ui.ExpectExactMessage("没有该定额号，请补充定额后再试试。");
    EXPECT_FALSE(norms::LookUpNormRecord(app, LookupMode::Adjustment, 1010001));
    ui.VerifyAndClear();
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_NE(ui.Messages()[0].text.find("  不存在，请重新安装本软件。"), std::string::npos);
    ui.ClearMessages();
    sheet.SetText(row, core::NormDataRecord, "1,21,999,800");
    EXPECT_FALSE(norms::LookUpNormRecord(app, LookupMode::Combination, 1010001));
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(NormLookup, MixMaterialsWithTheCementSurcharge) {
    Write("dhsjz/hntpb.dpp", {"7,C20混凝土,242,300,247,100,285,.5,-1",
                              "8,十种材料,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10,10"});
    const base::ProgramFolder program(folder.Path());
    // The first material's 300 becomes 325 under norm 4104006 while the second keeps 100; norm
    // 4104007 gets the plain 300. The -1 ends the list, so the fourth code stays 0.
    const norms::MixMaterials m = norms::LookUpMix(program, 7, 4104006);
    EXPECT_EQ(m.codes[1], 242);
    EXPECT_EQ(m.quantities[1], 325);
    EXPECT_EQ(m.quantities[2], 100);
    EXPECT_EQ(m.codes[3], 285);
    EXPECT_EQ(m.codes[4], 0);
    EXPECT_EQ(norms::LookUpMix(program, 7, 4104007).quantities[1], 300);
    // Materials count from 1 and stop at nine, so the tenth pair of mix 8 is dropped. An unknown
    // mix, or a missing file, gives zeros.
    EXPECT_EQ(norms::LookUpMix(program, 8, 1).codes[9], 9);
    EXPECT_EQ(norms::LookUpMix(program, 8, 1).codes[10], 0);
    EXPECT_EQ(norms::LookUpMix(program, 9, 1).codes[1], 0);
    EXPECT_TRUE(norms::IsCementSurchargeNorm(6007999));
    EXPECT_FALSE(norms::IsCementSurchargeNorm(6009001));
    Write("dhsjz/hntpb.dpp", {});
    EXPECT_EQ(norms::LookUpMix(program, 7, 4104006).codes[1], 0);
    EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
