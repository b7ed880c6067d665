// The XJTU conversion on texts chosen through the window: the comma layout's properties, items of
// both forms and norm lists, the switch to the blank layout, the catalogue pass and the failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "apps/qfconvert/conversion_common.h"
#include "apps/qfconvert/field_splitters.h"
#include "apps/qfconvert/recycled_rows.h"
#include "apps/qfconvert/xjtu_project.h"
#include "base/paths.h"
#include "convert_fixture.h"

namespace xjtu_project_test {

using Cells = std::vector<std::string>;

// The refusal of a text of more rows than a converted file holds, its cause on the second line.
const std::string kTooManyRowsRefused = std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(qfconvert::kTooManyRows);

class XjtuConversion : public qfconvert_test::ConvertFixture {
protected:
    void SetUp() override {
        ConvertFixture::SetUp();
        WriteFile("sjwjb/dhsjz/debhmc.dpp", {
                                                "1000000,路基工程",
                                                "1001000,人工挖运土方",
                                                "1001001,人工挖运普通土 第一个20m,1000,m3",
                                                "1001002,人工挖运普通土 每增运10m，1000，m3",
                                                "1001002,重复的行,1,m",
                                                "1001003,挖掘机挖土,100,m3",
                                            });
    }

    // 交通部XJTU, the text chosen beside 项目文件, then "转换" with its message.
    void Convert(const std::vector<std::string>& lines, std::string_view message = qfconvert::kProjectConverted) {
        w.Option1.UserClicked();
        ui.QueueOpenFile(WriteFile("xjtu.txt", lines));
        w.Command1.UserClicked();
        ui.ExpectExactMessage(std::string(message));
        w.Command5.UserClicked();
        ui.VerifyAndClear();
    }
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < sheet.Rows(); ++r) cells.push_back(sheet.TextMatrix(r, col));
        return cells;
    }
};

TEST_F(XjtuConversion, CommaTextPropertiesItemAndNormCompletedFromTheCatalogue) {
    Convert({"测试公路,K0~K10 ,,,12.5", "3,挖方,m3,1200,,2,1,1001001,1.5", "末行,,,,,1.5,7,3.41"});
    ASSERT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(Row(1), (Cells{"", "", "", "", "第一部分  建筑安装工程费", "", "公路公里", "", "", "", "", "1", ""}));
    EXPECT_EQ(Row(2), (Cells{"", "", "3", "", "挖方", "", "m3", "1200", "", "", "", "52", ""}));
    EXPECT_EQ(Row(3), (Cells{"", "", "", "", "人工挖运普通土 第一个20m", "1001001", "m3", "1500", "2  机械土方", "", "1000", "53", ""}));
    const qfconvert::ConvertedProperties& p = app.State().Properties;
    EXPECT_EQ(p.ProjectName, "测试公路");
    EXPECT_EQ(p.CompileScope, "K0~K10 ");
    EXPECT_EQ(p.RouteLength, 12.5);
    EXPECT_EQ(p.EquipmentRate, 1.5);
    EXPECT_EQ(p.PlannedProfitRate, 7);
    EXPECT_EQ(p.CompositeTaxRate, 3.41);
}

TEST_F(XjtuConversion, FormBItemsAndNormListsSeparatedByZero) {
    Convert({
        "项目,范围",
        "1,1,土方工程,m3,5000,,一",
        "1001001,2,0,1001002,3,1,1001003,4",
        "9020008,1,0,1001003,2,12",
        "1001003,1,,,,13",
        "1001003,1,,,,0",
        "1001003,1,,,,2.5",
        "末行,",
    });
    EXPECT_EQ(Column(qfconvert::kColLevel1), (Cells{"", "一", "", "", "", "", "", ""}));
    EXPECT_EQ(Column(qfconvert::kColName)[1], "土方工程");
    EXPECT_EQ(Column(qfconvert::kColNormNo), (Cells{"", "", "1001001", "1001002", "1001003", "1001003", "1001003", "1001003"}));
    // Quantities times the catalogue's unit size; a code of two lines takes the first.
    EXPECT_EQ(Column(qfconvert::kColQuantity), (Cells{"", "5000", "2000", "3000", "200", "100", "100", "100"}));
    EXPECT_EQ(Column(qfconvert::kColNormUnitSize), (Cells{"", "", "1000", "1000", "100", "100", "100", "100"}));
    EXPECT_EQ(Column(qfconvert::kColUnit)[3], "m3");
    EXPECT_EQ(Column(qfconvert::kColFeeClass), (Cells{"", "", "1  人工土方", "1  人工土方", "12 钢桥上部", "", "0", "2.5"}));
}

// A norm code in another spelling than its plain digits is written as its number, and the
// catalogue is searched by that number.
TEST_F(XjtuConversion, NormCodesOfOtherSpellingsWrittenAsTheirNumber) {
    Convert({"项目,甲", "1001001.0,2,0, 1001002,3,0,1001003.5,4,0,01001003,1", "末行,"});
    EXPECT_EQ(Column(qfconvert::kColNormNo), (Cells{"", "1001001", "1001002", "1001003.5", "1001003"}));
    EXPECT_EQ(Column(qfconvert::kColName),
              (Cells{"第一部分  建筑安装工程费", "人工挖运普通土 第一个20m", "人工挖运普通土 每增运10m", "", "挖掘机挖土"}));
    EXPECT_EQ(Column(qfconvert::kColQuantity), (Cells{"", "2000", "3000", "4", "100"}));
    EXPECT_EQ(Column(qfconvert::kColNormUnitSize), (Cells{"", "1000", "1000", "", "100"}));
    EXPECT_EQ(Column(qfconvert::kColRowId), (Cells{"1", "52", "53", "54", "55"}));
}

// Norms in any order of the catalogue's: the same again, its last norm, back to its first, one
// after the other, a code it lacks between, each completed from its own line of the catalogue.
TEST_F(XjtuConversion, NormsInAnyOrderCompletedFromTheirOwnCatalogueLines) {
    Convert({"项目,甲", "1001003,2,0,1001003,2,0,1000000,2,0,1001000,2,0,1001009,2,0,1001001,2", "末行,"});
    EXPECT_EQ(Column(qfconvert::kColNormNo), (Cells{"", "1001003", "1001003", "1000000", "1001000", "1001009", "1001001"}));
    EXPECT_EQ(Column(qfconvert::kColName), (Cells{"第一部分  建筑安装工程费", "挖掘机挖土", "挖掘机挖土", "路基工程", "人工挖运土方", "",
                                                  "人工挖运普通土 第一个20m"}));
    EXPECT_EQ(Column(qfconvert::kColUnit), (Cells{"公路公里", "m3", "m3", "", "", "", "m3"}));
    EXPECT_EQ(Column(qfconvert::kColQuantity), (Cells{"", "200", "200", "0", "0", "2", "2000"}));
    EXPECT_EQ(Column(qfconvert::kColNormUnitSize), (Cells{"", "100", "100", "0", "0", "", "1000"}));
}

TEST_F(XjtuConversion, FirstLineWithoutCommaSwitchesToTheBlankLayoutForGood) {
    Convert({
        "名称,范围,,,5",
        "",
        "3,挖方,m3,100,,1,0",
        "1001001,1,,,,2",
        "5 200 x 12.5",
        "1001001 2 0 1001003 3",
        "6 10 x 13",
        "1001003 1",
        "7",
        "末行,,,,,9,9,9",
    });
    EXPECT_EQ(Column(qfconvert::kColLevel2), (Cells{"", "3", "", "5", "", "", "6", ""}));
    EXPECT_EQ(Column(qfconvert::kColNormNo), (Cells{"", "", "1001001", "", "1001001", "1001003", "", "1001003"}));
    EXPECT_EQ(Column(qfconvert::kColQuantity), (Cells{"", "100", "1000", "200", "2000", "300", "10", "100"}));
    // 12.5 rounds to the even 12; 13 is no class.
    EXPECT_EQ(Column(qfconvert::kColFeeClass), (Cells{"", "", "2  机械土方", "", "12 钢桥上部", "12 钢桥上部", "", "0"}));
    EXPECT_EQ(app.State().Properties.RouteLength, 5);
    EXPECT_EQ(app.State().Properties.EquipmentRate, 0);
}

TEST_F(XjtuConversion, BlankTextFromItsFirstLineAndEmptyText) {
    Convert({"名称 范围", "3 100 x 2", "末行,,,,,9,9,9"});
    EXPECT_EQ(Column(qfconvert::kColLevel2), (Cells{"", "3"}));
    EXPECT_EQ(app.State().Properties.ProjectName, "");
    EXPECT_EQ(app.State().Properties.EquipmentRate, 0);
    // An empty text is no project: refused, with nothing to save.
    Convert({}, std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(qfconvert::kXjtuTextEmpty));
    EXPECT_EQ(sheet.Rows(), 1);
    EXPECT_FALSE(w.Command7.Enabled());
}

// A text that is no whole XJTU export (empty, cut inside a line, of foreign bytes, or without an
// item or norm line) is refused with the conversion's message and its cause; 保存 stays off and
// writes nothing. The sample of the program folder converts; its first 120 bytes, which end inside
// the line of 填方, do not.
TEST_F(XjtuConversion, TextsThatAreNoWholeExportAreRefusedAndNothingIsSaved) {
    const std::filesystem::path sample = qftest::BuiltProgramFolder() / base::PathFromUtf8("示例文件夹/示例XJTU.txt");
    std::ifstream in(sample, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(whole.size(), 120u);
    struct Case {
        const char* name;
        std::string bytes;
        std::string_view cause;  // empty: converted
    };
    const Case cases[] = {
        {"the sample", whole, {}},
        {"an empty file", "", qfconvert::kXjtuTextEmpty},
        {"blank lines", "\r\n  \r\n\t\r\n", qfconvert::kXjtuTextEmpty},
        {"the sample's first 120 bytes", whole.substr(0, 120), qfconvert::kXjtuTextCut},
        {"the sample without its last line end", whole.substr(0, whole.size() - 2), qfconvert::kXjtuTextCut},
        {"bytes of no text", std::string("3,\0\x01\x02,m3\r\n", 11), qfconvert::kNotXjtuText},
        {"a text without items", "说明文字,没有项目\r\n末行,,,,,1,2,3\r\n", qfconvert::kNotXjtuText},
    };
    const std::filesystem::path target = folder / "converted.ggy";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(target);
        ui.ClearMessages();
        const std::filesystem::path file = folder / "xjtu.txt";
        std::ofstream(file, std::ios::binary) << c.bytes;
        w.Option1.UserClicked();
        ui.QueueOpenFile(file);
        w.Command1.UserClicked();
        const std::string message =
            c.cause.empty() ? std::string(qfconvert::kProjectConverted) : std::string(qfconvert::kProjectConvertFailed) + "\r\n" + std::string(c.cause);
        ui.ExpectExactMessage(message);
        w.Command5.UserClicked();
        ui.VerifyAndClear();
        ASSERT_FALSE(ui.Messages().empty());
        if (c.cause.empty()) {
            EXPECT_TRUE(w.Command7.Enabled());
            EXPECT_GT(sheet.Rows(), 2);
            continue;
        }
        EXPECT_EQ(ui.Messages().back().icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(ui.Messages().back().title, "问题提示");
        EXPECT_EQ(sheet.Rows(), 1);
        EXPECT_FALSE(w.Command7.Enabled());
        // 保存 is off: its click, as the user tries it, writes nothing.
        ui.QueueSaveFile(target);
        w.Command4.UserClicked();
        w.Command7.UserClicked();
        EXPECT_FALSE(std::filesystem::exists(target));
        EXPECT_TRUE(ui.Messages().size() == 1) << ui.Messages().back().text;
    }
}

TEST_F(XjtuConversion, MissingCatalogueFailsAndLeavesTheRowsWritten) {
    std::filesystem::remove(folder / "sjwjb/dhsjz/debhmc.dpp");
    Convert({"项目,甲", "3,挖方,m3,1200,,2,1,1001001,1.5", "末行,"}, qfconvert::kProjectConvertFailed);
    EXPECT_FALSE(w.Command7.Enabled());
    EXPECT_EQ(Column(qfconvert::kColNormNo), (Cells{"", "", "1001001"}));
    // Without a norm the catalogue is not needed.
    Convert({"项目,甲", "3,挖方,m3,1200,,2,0", "末行,"});
    EXPECT_TRUE(w.Command7.Enabled());
}

// A conversion after another makes its rows of the texts the rows before held: a norm row's
// texts become an item row's, an item row's a norm row's, and a failed conversion's rows are as
// made. Each reads as on a new sheet.
TEST_F(XjtuConversion, RowsAfterAnotherConversionHoldNothingOfItsTexts) {
    const std::vector<std::string> items = {"测试公路,K0~K10 ,,,12.5", "3,挖方,m3,1200,,2,1,1001001,1.5", "末行,,,,,1.5,7,3.41"};
    Convert(items);
    Convert({"项目,甲", "1001003,1,,,,0", "5,填方,m2,30,,3,0", "末行,"});
    ASSERT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(Row(1), (Cells{"", "", "", "", "第一部分  建筑安装工程费", "", "公路公里", "", "", "", "", "1", ""}));
    EXPECT_EQ(Row(2), (Cells{"", "", "", "", "挖掘机挖土", "1001003", "m3", "100", "0", "", "100", "52", ""}));
    EXPECT_EQ(Row(3), (Cells{"", "", "5", "", "填方", "", "m2", "30", "", "", "", "53", ""}));
    Convert(items);
    ASSERT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(Row(2), (Cells{"", "", "3", "", "挖方", "", "m3", "1200", "", "", "", "52", ""}));
    EXPECT_EQ(Row(3), (Cells{"", "", "", "", "人工挖运普通土 第一个20m", "1001001", "m3", "1500", "2  机械土方", "", "1000", "53", ""}));
    std::filesystem::remove(folder / "sjwjb/dhsjz/debhmc.dpp");
    Convert({"项目,甲", "1001003,4,0,1001001,1.5,2", "末行,"}, qfconvert::kProjectConvertFailed);
    ASSERT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(Row(1), (Cells{"", "", "", "", "第一部分  建筑安装工程费", "", "公路公里", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(2), (Cells{"", "", "", "", "", "1001003", "", "4", "2", "", "", "", ""}));
    EXPECT_EQ(Row(3), (Cells{"", "", "", "", "", "1001001", "", "1.5", "2", "", "", "", ""}));
}

// A line of more fields than slots keeps the field count of the line before, so its norms are
// read only that far; and the shared slots end as the last line and the catalogue left them.
TEST_F(XjtuConversion, LinePastTheLastSlotAndTheSlotsLeftBehind) {
    std::string longLine = "1001001,2,0,1001003,1,0,0,0,0,0,0,1001002,5";
    for (int field = 14; field <= 205; ++field) longLine += ",0";
    Convert({"项目,甲", "3,挖方,m3,1200,,2,0", longLine, "末行,,,,,1.5,7,3.41"});
    EXPECT_EQ(Column(qfconvert::kColNormNo), (Cells{"", "", "1001001", "1001003"}));
    EXPECT_EQ(Column(qfconvert::kColQuantity), (Cells{"", "1200", "2000", "100"}));
    const qfconvert::FieldSplitters& s = app.Splitters();
    EXPECT_EQ(s.SplitLine, "1001003,挖掘机挖土,100,m3");
    EXPECT_EQ(s.SplitFieldCount, 5);
    const std::vector<std::string> slots(s.SplitFields.begin() + 1, s.SplitFields.begin() + 10);
    EXPECT_EQ(slots, (Cells{"1001003", "挖掘机挖土", "100", "m3", "", "1.5", "7", "3.41", ""}));
}

// A catalogue missing where the first norm comes after items: every row as it was made, none
// completed or numbered, the part row without its identifier, the slots as the text left them.
TEST_F(XjtuConversion, MissingCatalogueAfterItemsLeavesEveryRowAsMade) {
    Convert({"测试公路,K0~K10 ,,,12.5", "3,挖方,m3,1200,,2,1,1001001,1.5", "末行,,,,,1.5,7,3.41"});
    std::filesystem::remove(folder / "sjwjb/dhsjz/debhmc.dpp");
    Convert({"项目,甲", "3,挖方,m3,1200,,2,0", "5,填方,m2,30,,3,1,1001001,1.5", "末行,"}, qfconvert::kProjectConvertFailed);
    ASSERT_EQ(sheet.Rows(), 5);
    EXPECT_EQ(Row(1), (Cells{"", "", "", "", "第一部分  建筑安装工程费", "", "公路公里", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(2), (Cells{"", "", "3", "", "挖方", "", "m3", "1200", "", "", "", "", ""}));
    EXPECT_EQ(Row(3), (Cells{"", "", "5", "", "填方", "", "m2", "30", "", "", "", "", ""}));
    EXPECT_EQ(Row(4), (Cells{"", "", "", "", "", "1001001", "", "1.5", "3", "", "", "", ""}));
    EXPECT_EQ(app.Splitters().SplitLine, "末行,");
    EXPECT_FALSE(w.Command7.Enabled());
}

// An empty catalogue finds no norm: the quantities stay as written, the fee classes are named,
// the rows numbered, and the slots keep the text's last line.
TEST_F(XjtuConversion, EmptyCatalogueCompletesOnlyTheFeeClasses) {
    WriteFile("sjwjb/dhsjz/debhmc.dpp", {});
    Convert({"项目,甲", "1001001,1.5,0,1001003,2,2", "末行,,,,,1.5,7,3.41"});
    ASSERT_EQ(sheet.Rows(), 4);
    EXPECT_EQ(Row(2), (Cells{"", "", "", "", "", "1001001", "", "1.5", "2  机械土方", "", "", "52", ""}));
    EXPECT_EQ(Row(3), (Cells{"", "", "", "", "", "1001003", "", "2", "2  机械土方", "", "", "53", ""}));
    const qfconvert::FieldSplitters& s = app.Splitters();
    EXPECT_EQ(s.SplitLine, "末行,,,,,1.5,7,3.41");
    EXPECT_EQ(s.SplitFieldCount, 9);
}

// A catalogue line of more than five fields puts its further fields into the first empty slots
// above the fifth, past those the text's last line filled (1.5, 7, 3.41 in slots 6 to 8), and
// they stay there through the lines after it.
TEST_F(XjtuConversion, CatalogueLinesOfMoreFieldsLeaveThemInTheSlots) {
    struct Case {
        std::vector<std::string> catalogue;
        std::string line;
        int count;
        Cells slots;  // 1 to 11
    };
    const std::vector<Case> cases = {
        {{"1001001,名甲,1000,m3,x,y,z", "1001003,名乙,100,m3"},
         "1001003,名乙,100,m3",
         5,
         {"1001003", "名乙", "100", "m3", "", "1.5", "7", "3.41", "y", "z", ""}},
        {{"1001003,名乙,100,m3", "1001001,名甲,1000,m3,x,y,z"},
         "1001001,名甲,1000,m3,x,y,z",
         11,
         {"1001001", "名甲", "1000", "m3", "x", "1.5", "7", "3.41", "y", "z", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteFile("sjwjb/dhsjz/debhmc.dpp", c.catalogue);
        Convert({"项目,甲", "1001001,1.5,0,1001003,2,2", "末行,,,,,1.5,7,3.41"});
        EXPECT_EQ(Column(qfconvert::kColName), (Cells{"第一部分  建筑安装工程费", "名甲", "名乙"}));
        EXPECT_EQ(Column(qfconvert::kColQuantity), (Cells{"", "1500", "200"}));
        const qfconvert::FieldSplitters& s = app.Splitters();
        EXPECT_EQ(s.SplitLine, c.line);
        EXPECT_EQ(s.SplitFieldCount, c.count);
        EXPECT_EQ(Cells(s.SplitFields.begin() + 1, s.SplitFields.begin() + 12), c.slots);
    }
}

// Lines of ever other fee classes, more than a text mostly has, and the first class again: each
// norm named by its own class.
TEST_F(XjtuConversion, EveryFeeClassNamedByItsOwnLine) {
    std::vector<std::string> lines = {"项目,甲"};
    for (const char* fee : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
                            "19", "20", "1", "2.5", "12"})
        lines.push_back(std::string("1001001,1,,,,") + fee);
    lines.push_back("末行,");
    Convert(lines);
    EXPECT_EQ(Column(qfconvert::kColFeeClass),
              (Cells{"", "1  人工土方", "2  机械土方", "3  汽车运土", "4  人工石方", "5  机械石方", "6  高级路面", "7  其他路面",
                     "8  构造物Ⅰ", "9  构造物Ⅱ", "10 技术复杂大桥", "11 隧道", "12 钢桥上部", "", "", "", "", "", "", "", "",
                     "1  人工土方", "2.5", "12 钢桥上部"}));
}

// Sheet rows from 2 on take identifiers while the sheet's last row is at most 32717, as
// NumberConvertedRows gives them; one row more and the rows stay complete without identifiers,
// and the conversion fails.
TEST_F(XjtuConversion, RowsNumberedUpToTheLastIdentifier) {
    struct Case {
        int norms;
        std::string_view message;
        std::string partId, firstId, lastId;
    };
    for (const Case& c : {Case{32715, qfconvert::kProjectConverted, "1", "52", "32767"}, Case{32716, kTooManyRowsRefused, "", "", ""}}) {
        SCOPED_TRACE(c.norms);
        std::vector<std::string> lines = {"项目,甲", "3,挖方,m3,1200,,2,0"};
        lines.insert(lines.end(), static_cast<std::size_t>(c.norms), "1001001,1.5,,,,2");
        lines.push_back("末行,");
        Convert(lines, c.message);
        const int last = c.norms + 2;
        ASSERT_EQ(sheet.Rows(), last + 1);
        EXPECT_EQ(sheet.TextMatrix(1, qfconvert::kColRowId), c.partId);
        EXPECT_EQ(Row(2), (Cells{"", "", "3", "", "挖方", "", "m3", "1200", "", "", "", c.firstId, ""}));
        EXPECT_EQ(Row(last),
                  (Cells{"", "", "", "", "人工挖运普通土 第一个20m", "1001001", "m3", "1500", "2  机械土方", "", "1000", c.lastId, ""}));
    }
}

// A text of more rows than the sheet holds (its last row 32764) fails when the row after the last
// is due: the rows made before stay as they were made, neither completed nor numbered.
TEST_F(XjtuConversion, MoreRowsThanTheSheetHoldsLeavesThemAsMade) {
    std::vector<std::string> lines = {"项目,甲", "3,挖方,m3,1200,,2,0"};
    lines.insert(lines.end(), 16382, "1001001,1.5,0,1001003,2,2");
    lines.push_back("末行,");
    Convert(lines, kTooManyRowsRefused);
    ASSERT_FALSE(ui.Failures().empty());
    EXPECT_EQ(ui.Failures().back().what, "more rows than the sheet holds");
    ASSERT_EQ(sheet.Rows(), 32765);
    EXPECT_EQ(Row(1), (Cells{"", "", "", "", "第一部分  建筑安装工程费", "", "公路公里", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(2), (Cells{"", "", "3", "", "挖方", "", "m3", "1200", "", "", "", "", ""}));
    EXPECT_EQ(Row(3), (Cells{"", "", "", "", "", "1001001", "", "1.5", "2", "", "", "", ""}));
    EXPECT_EQ(Row(32764), (Cells{"", "", "", "", "", "1001003", "", "2", "2", "", "", "", ""}));
    // The slots as the last line read left them: the rates line is never reached.
    EXPECT_EQ(app.Splitters().SplitLine, "1001001,1.5,0,1001003,2,2");
}

// A catalogue of more norms than are looked at beside the one found before: norms a few entries
// on, one in a gap there, one far on, one past the last, one back, one before the first.
TEST_F(XjtuConversion, NormsNearAndFarInALargerCatalogue) {
    std::vector<std::string> catalogue;
    for (int k = 1; k <= 20; ++k) catalogue.push_back(std::to_string(1000999 + 2 * k) + ",名" + std::to_string(k) + ",1,m");
    WriteFile("sjwjb/dhsjz/debhmc.dpp", catalogue);
    Convert({"项目,甲", "1001001,1,0,1001007,1,0,1001008,1,0,1001039,1,0,1001041,1,0,1001003,1,0,1001000,1", "末行,"});
    EXPECT_EQ(Column(qfconvert::kColNormNo), (Cells{"", "1001001", "1001007", "1001008", "1001039", "1001041", "1001003", "1001000"}));
    EXPECT_EQ(Column(qfconvert::kColName), (Cells{"第一部分  建筑安装工程费", "名1", "名4", "", "名20", "", "名2", ""}));
}

// What one completion mode made of a text: every cell of the sheet, the properties, the shared
// slots as the conversion left them and its message.
struct ModeResult {
    std::vector<Cells> sheet;
    std::vector<std::string> properties;
    qfconvert::FieldSplitters slots;
    std::vector<std::string> messages;
};

// The text chosen under 交通部XJTU in a window of its own, its sheet emptied as "转换" empties it,
// then converted in the one mode.
ModeResult ConvertedIn(qfconvert::XjtuCompletion completion, const std::filesystem::path& programFolder,
                       const std::filesystem::path& text) {
    qftest::ScriptedUi ui;
    crypto::OpenSslPasswordCrypto crypto;
    qftest::FakeJetEngine jet;
    qfconvert::ConvertApp app(base::ProgramFolder(programFolder), ui, crypto, jet);
    qfconvert::frmsjzhq& w = app.Main();
    w.LoadForm();
    w.Option1.UserClicked();
    ui.QueueOpenFile(text);
    w.Command1.UserClicked();
    ui::Grid& sheet = w.VSFlexGrid1;
    qfconvert::RecycledRows recycled(sheet.SetRowsTakingTexts(2));
    for (int col = 0; col < sheet.Cols(); ++col) sheet.SetTextMatrix(1, col, "");
    ui.QueueAnswer(ui::MsgAnswer::OK);
    qfconvert::ConvertXjtuProjectCompleting(app, recycled, completion);
    ModeResult result;
    for (int r = 0; r < sheet.Rows(); ++r) {
        Cells& row = result.sheet.emplace_back();
        for (int col = 0; col < sheet.Cols(); ++col) row.push_back(sheet.TextMatrix(r, col));
    }
    const qfconvert::ConvertedProperties& p = app.State().Properties;
    result.properties = {p.ProjectName, p.CompileScope, std::to_string(p.RouteLength), std::to_string(p.EquipmentRate),
                         std::to_string(p.PlannedProfitRate), std::to_string(p.CompositeTaxRate)};
    result.slots = app.Splitters();
    for (const auto& message : ui.Messages()) result.messages.push_back(message.text);
    return result;
}

// The two completion modes on the same texts give the same sheet, properties, slots and message:
// the comma layout's items of both forms with norms of every fee class and of other spellings,
// codes the catalogue lacks, supplementary norms, quantities of many forms, the switch to the
// blank layout, a text without norms; over a plain catalogue and over one whose lines reach past
// the slots its split empties.
TEST_F(XjtuConversion, BothCompletionModesGiveTheSameOnTheSameTexts) {
    const std::vector<std::string> plain = {
        "1000000,路基工程", "1001000,人工挖运土方", "1001001,人工挖运普通土 第一个20m,1000,m3",
        "1001002,人工挖运普通土 每增运10m，1000，m3", "1001002,重复的行,1,m", "1001003,挖掘机挖土,100,m3",
    };
    std::vector<std::string> wide = plain;
    wide.insert(wide.begin() + 2, "1000500,说明,1,m,甲,乙,丙");
    wide.push_back("1001004,推土机推土,0.5,m3,,,,,,,");
    const std::vector<std::vector<std::string>> texts = {
        {"测试公路,K0~K10 ,,,12.5", "3,挖方,m3,1200,,2,1,1001001,1.5", "末行,,,,,1.5,7,3.41"},
        {"项目,范围", "1,1,土方工程,m3,5000,,一", "1001001,2,0,1001002,3,1,1001003,4", "9020008,1,0,1001003,2,12",
         "1001003,1,,,,13", "1001003,1,,,,0", "1001003,1,,,,-0", "1001003,1,,,,2.5", "1001004,0.25,,,,7",
         "1001009,3,,,,5", "末行,"},
        {"项目,甲", "1001001.0,2,0, 1001002,3,0,1001003.5,4,0,01001003,1,0,1001001,1e3,0,1001003, 2.50", "末行,,,,,1,2,3"},
        {"名称,范围,,,5", "", "3,挖方,m3,100,,1,0", "1001001,1,,,,2", "5 200 x 12.5", "1001001 2 0 1001003 3",
         "6 10 x 13", "1001003 1", "7", "末行,,,,,9,9,9"},
        {"项目,甲", "3,挖方,m3,1200,,2,0", "5,填方,m2,30,,3,0", "末行,,,,,1,1,1"},
    };
    for (const std::vector<std::string>* catalogue : std::vector<const std::vector<std::string>*>{&plain, &wide}) {
        WriteFile("sjwjb/dhsjz/debhmc.dpp", *catalogue);
        for (std::size_t t = 0; t < texts.size(); ++t) {
            SCOPED_TRACE("text " + std::to_string(t) + (catalogue == &wide ? ", wide catalogue" : ", plain catalogue"));
            const std::filesystem::path text = WriteFile("modes.txt", texts[t]);
            const ModeResult asMade = ConvertedIn(qfconvert::XjtuCompletion::AsMade, folder.Path(), text);
            const ModeResult afterAll = ConvertedIn(qfconvert::XjtuCompletion::AfterAllRows, folder.Path(), text);
            EXPECT_EQ(asMade.messages, (std::vector<std::string>{std::string(qfconvert::kProjectConverted)}));
            EXPECT_EQ(asMade.messages, afterAll.messages);
            EXPECT_GT(asMade.sheet.size(), 2u);
            EXPECT_EQ(asMade.sheet, afterAll.sheet);
            EXPECT_EQ(asMade.properties, afterAll.properties);
            EXPECT_EQ(asMade.slots.SplitLine, afterAll.slots.SplitLine);
            EXPECT_EQ(asMade.slots.SplitFields, afterAll.slots.SplitFields);
            EXPECT_EQ(asMade.slots.SplitFieldCount, afterAll.slots.SplitFieldCount);
            EXPECT_EQ(asMade.slots.SplitText, afterAll.slots.SplitText);
        }
    }
}

}  // namespace xjtu_project_test
