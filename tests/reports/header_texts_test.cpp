// Subbtmcsz: the six header corner texts, the sign-offs, "有页脚" and CurrentSheet by table, variant
// and "英文报表"; and what a switch leaves of a stored record's labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace rtest {
namespace {

using Texts = std::vector<std::string>;

// Calls Subbtmcsz with a table, variant and language set by hand and compares the texts it writes.
// OpenProject fills the properties before the window opens, with blanks around the project name
// and the contract section, so the results show where a text is trimmed: table 3 prints " 示例公路 ",
// table 22 in its 浙江省 variant "示例公路". Show then puts a table code in place without building the
// table. The last test goes through Choose instead, because what remains of a stored record shows
// only after a real switch.
class HeaderTexts : public ReportFixture {
protected:
    void OpenProject() {
        NewProject(core::BillOfQuantities);
        state.properties.ProjectName = " 示例公路 ";
        state.properties.CompileScope = "K0+000~K10+000";
        state.properties.ContractSection = " A1 ";
        state.properties.Compiler = "甲";
        state.properties.Reviewer = "乙";
        state.properties.CompilingUnit = "青枫公司";
        OpenWindow();
    }
    // The table on show without a switch: its code, variant text and the English tick.
    void Show(std::int16_t code, const std::string& variant, bool english) {
        // With no table current, changing the variant and the tick cannot act on the table under
        // test; its code is set last.
        state.report.CurrentReportTable = reports::kNoReportTable;
        window->Combo15.SetText(variant);
        window->Check18.SetValue(english ? 1 : 0);
        state.report.CurrentReportTable = code;
    }
};

TEST_F(HeaderTexts, EachGroupWritesItsTexts) {
    OpenProject();
    struct Case {
        std::int16_t code;
        // The whole text can matter, not just its leading number: the three 江西 variants of table
        // 43 all start with 1 and yet differ by 格式2, 格式3 and 格式4 in their labels or sign-offs.
        const char* variant;
        bool english;
        Texts texts;
        // The sign-offs follow the English tick even where the corner texts have one language:
        // table 8 keeps its Chinese labels beside "Author：甲". Some variants decide for themselves,
        // as the 黑英 one of table 42, which signs in English without the tick.
        const char* signOff1;
        const char* signOff2;
        // Can depend on the variant within one table: 26 has a footer in its default variant and
        // none in the 浙江 one.
        bool footer;
        // The tables that start again at sheet 1 show 1 here; the others leave the 0 set before
        // the call. Table 58 prints that 0 in its "第0页".
        int sheetAfter;  // CurrentSheet afterwards, from 0
    };
    // Marks for texts that must stay untouched: table 59 and no table at all return the six as
    // they are, while their sign-offs are still written.
    const Texts keep = {"k0", "k1", "k2", "k3", "k4", "k5"};
    const Case cases[] = {
        {3, "", false, {"建设项目名称：", " 示例公路 ", "编 制  范 围：", "K0+000~K10+000", "第1页  共12页  ", "03表    "}, "编制：甲", "复核：乙", true, 1},
        {9, "", true, {"Construction Project：", " 示例公路 ", "Contract NO.：", "K0+000~K10+000", "1  Page of  12  ", "List 09    "}, "Author：甲", "Checker：乙", true, 1},
        {10, "", false, {"建设项目名称：", " 示例公路 ", "编 制  范 围：", "K0+000~K10+000", "第1页  共12页  ", "10表    "}, "编制：甲", "复核：乙", true, 1},
        {11, "", true, {"Construction Project：", " 示例公路 ", "Contract NO.：", "K0+000~K10+000", "1  Page of  12  ", "List 11    "}, "Author：甲", "Checker：乙", true, 1},
        {8, "", true, {"编制范围：", "K0+000~K10+000", "工程名称：", "路基工程", "第1页  共3页  ", "08表    "}, "Author：甲", "Checker：乙", true, 1},
        {24, "", false, {"建设项目名称：", " 示例公路 ", "编 制  范 围：", "K0+000~K10+000", "第1页  共12页  ", ""}, "编制：甲", "复核：乙", true, 1},
        {56, "1   主要材料设备价格表", false, {"", "", "项目名称：", " 示例公路 ", "合同段： A1     ", ""}, "编制：甲", "复核：乙", true, 1},
        {35, "", true, {"", "", "建设项目名称：", " 示例公路 ", "第1页  共12页  ", "01-1表    "}, "Author：甲", "Checker：乙", true, 1},
        {36, "", false, {"", "", "建设项目名称：", " 示例公路 ", "第1页  共12页  ", "02-1表    "}, "编制：甲", "复核：乙", true, 1},
        {48, "0   默认单价分析表", false, {"编制范围：", "K0+000~K10+000", "分项编号：", "路基工程", "第1页  共3页  ", ""}, "编制：甲", "复核：乙", true, 1},
        {62, "0   默认单价分析表", false, {"编制范围：", "K0+000~K10+000", "分项编号：", "路基工程", "第1页  共4页  ", ""}, "编制：甲", "复核：乙", true, 1},
        {62, "3   变体单价分析表", false, {"投标单位：", "青枫公司", "工程名称：", " 示例公路 ", "第1页  共4页  ", ""}, "法定代表人或授权人", "", true, 1},
        {52, "", true, {"合同段：", " A1 ", "工料机名称：", "", "单位：", ""}, "Author：甲", "Checker：乙", true, 0},
        {58, "", false, {"合同段编号：", " A1 ", "", "", "第0页  共5页    ", ""}, "编制：甲", "复核：乙", true, 0},
        {58, "", true, {"Contract NO.：", " A1 ", "", "", "0  Page of  5  ", ""}, "Author：甲", "Checker：乙", true, 0},
        {21, "0, 2003年版工程量清单", false, {"", "", "", "", "", ""}, "编制：甲", "复核：乙", false, 0},
        {21, "1, 1999年版工程量清单", false, {"", "", "合同段编号：", "A1", "货币单位：", "人民币元    "}, "编制：甲", "复核：乙", false, 0},
        {21, "1, 1999年版工程量清单", true, {"", "", "Contract NO.：", "A1", "Currency：", "RMB    "}, "Author：甲", "Checker：乙", false, 0},
        {21, "2, 浙江省版工程量清单", false, {"", "", "项目名称：示例公路", "          合同段：A1", "", ""}, "编制：甲", "复核：乙", false, 0},
        {22, "0, 2003年版工程量清单", false, {"", "", "合同段：", " A1 ", "", ""}, "编制：甲", "复核：乙", false, 0},
        {22, "2, 浙江省版工程量清单", true, {"", "", "Construction Project：", "示例公路", "Contract NO.：", "A1          "}, "Author：甲", "Checker：乙", false, 0},
        {26, "1   浙江单价分析表", false, {"", "", "项目名称：", "示例公路", "合同段：", "A1          "}, "编制：甲", "复核：乙", false, 0},
        {26, "0   默认单价分析表", false, {"", "", "合同段：", " A1 ", "", ""}, "编制：甲", "复核：乙", true, 0},
        {27, "0   默认单价分析表", false, {"", "", "合同段：", " A1 ", "", ""}, "编制：甲", "复核：乙", true, 0},
        {29, "", false, {"", "", "", "", "", ""}, "编制：甲", "复核：乙", false, 0},
        {32, "0   默认单价构成分析表", false, {"", "", "合同段：", " A1 ", "货币单位：", "人民币元  "}, "编制：甲", "复核：乙", true, 0},
        {32, "2   纵向单价构成分析表2", true, {"", "", "Contract Section No.：", " A1 ", "", ""}, "Author：甲", "Checker：乙", true, 0},
        {42, "2   黑英单价分析表", false, {"", "", "合同段：", " A1 ", "", ""}, "Author：甲", "Checker：乙", true, 0},
        {43, "1   江西单价分析表格式2", false, {"", "", "项目编号：", "", "计量单位:", ""}, "编制：甲", "复核：乙", true, 0},
        {43, "1   江西单价分析表格式3", false, {"", "", "项目编号：", "", "计量单位:", ""}, "投标人 (公章):", "投标人授权代表 (签字):", true, 0},
        {43, "1   江西单价分析表格式4", false, {"", "", "项目名称：", "示例公路", "计量单位:", ""}, "编制：甲", "复核：乙", true, 0},
        {50, "", false, {"", "", "合同段：", " A1 ", "", ""}, "编制：甲", "复核：乙", false, 0},
        {59, "", false, keep, "编制：甲", "复核：乙", true, 0},
        {reports::kNoReportTable, "", true, keep, "Author：甲", "Checker：乙", true, 0},
    };
    // Tables 8, 48 and 62 take the item name from this picker: the part before the slash, without
    // the blanks around it.
    window->Combo2.SetText("  路基工程  /57");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.variant + (c.english ? " English" : ""));
        Show(c.code, c.variant, c.english);
        // Set after Show, so nothing that Show triggers can replace the marks before the call.
        for (int i = 0; i < 6; ++i) window->Text12(i).SetText(keep[static_cast<std::size_t>(i)]);
        // Starts at the opposite of the expected value, so a match proves that the routine wrote
        // it.
        window->Check15.SetValue(c.footer ? 0 : 1);
        window->VSFlexGrid1.SetRows(5);
        // A frozen row to begin with, since the routine must take the freezing off for every table
        // here.
        window->VSFlexGrid1.SetFrozenRows(1);
        state.report.CurrentSheet = 0;
        // The four counts differ, so the printed text tells which one was used: 12 for table 3,
        // ItemSheetNo 3 for tables 8 and 48, 5 for table 58 and 4 for table 62.
        state.report.SheetCount = 12;
        state.report.ItemSheetNo = 3;
        state.report.Annex28SheetNo = 5;
        state.report.Annex32SheetNo = 4;
        window->Subbtmcsz();
        EXPECT_EQ(CornerTexts(), c.texts);
        EXPECT_EQ(window->Text9.Text(), c.signOff1);
        EXPECT_EQ(window->Text10.Text(), c.signOff2);
        EXPECT_EQ(window->Check15.Value(), c.footer ? 1 : 0);
        EXPECT_EQ(state.report.CurrentSheet, c.sheetAfter);
        EXPECT_EQ(window->VSFlexGrid1.FrozenRows(), 0);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(HeaderTexts, PickerNamesAndThe18thItemRow) {
    OpenProject();
    // The name ends at the first slash, so "a  /b  /c" gives "a"; without a slash the whole text
    // is trimmed, and an empty picker gives an empty name.
    for (auto [picker, name] : {std::pair{"路基工程  /57", "路基工程"}, {" 桥梁 ", "桥梁"}, {"", ""}, {"a  /b  /c", "a"}}) {
        SCOPED_TRACE(picker);
        Show(8, "", false);
        window->Combo2.SetText(picker);
        window->Subbtmcsz();
        EXPECT_EQ(window->Text12(3).Text(), name);
    }
    sheet.SetText(2, core::Level3No, " 3 ");
    sheet.SetText(2, core::RowName, " 涵洞 ");
    // The (4-3) variant of table 48 takes its number and name from this sheet row and not from the
    // picker, which the loop above left at "a  /b  /c". Both are trimmed, " 3 " to "3".
    window->Annex18ItemRow = 2;
    Show(48, "4   变体单价分析表(4-3)", false);
    window->Subbtmcsz();
    // No item sheet count was set in this test, hence 共0页, while the current sheet has still been
    // put to 1.
    EXPECT_EQ(CornerTexts(), (Texts{"分项编号：", "3", "项目名称：", "涵洞", "第1页  共0页  ", ""}));
}

TEST_F(HeaderTexts, AFailureShowsItsMessage) {
    OpenProject();
    // A row far beyond the sheet, so reading the item number fails after the first label has been
    // written.
    window->Annex18ItemRow = 999;
    Show(48, "4   变体单价分析表(4-3)", false);
    ui.ExpectExactMessage("在设置表头名称时出错，请再试试。");
    window->Subbtmcsz();
    EXPECT_EQ(ui.LastMessage()->title, "信息提示");
    EXPECT_EQ(window->Text12(0).Text(), "分项编号：") << "what was set before stays";
}

TEST_F(HeaderTexts, ASwitchKeepsTheRecordsLabelsOnlyForTablesWithoutAVariantRefill) {
    OpenProject();
    // 附12 takes the stored label and footer back on return. 附01 and 附06 write their defaults
    // again, so a change the user made there does not outlive the switch.
    for (auto [title, recordWins] : {std::pair{"附01  工程量清单", false}, {"附12  工程项目单价构成分析表", true},
                                      {"附06  单价分析表（03表格式）", false}}) {
        SCOPED_TRACE(title);
        Choose(title);
        // Read straight after the first choice, before the edits, as the measure for the tables
        // that go back to their defaults.
        const Texts defaults = CornerTexts();
        const int footer = window->Check15.Value();
        window->Text12(2).SetText("自定义：");
        // Flipped rather than set to a fixed value, so that it differs from the table's own
        // default whichever that is.
        window->Check15.SetValue(footer == 1 ? 0 : 1);
        // Both edits have to be in place before the list drops down and another table is chosen:
        // on the return they either come back or give way to the defaults.
        window->Combo11.UserDroppedDown();
        Choose("附04  原始数据核对表");
        Choose(title);
        if (recordWins) {
            EXPECT_EQ(window->Text12(2).Text(), "自定义：");
            EXPECT_NE(window->Check15.Value(), footer);
        } else {
            EXPECT_EQ(CornerTexts(), defaults);
            EXPECT_EQ(window->Check15.Value(), footer);
        }
    }
}

}  // namespace
}  // namespace rtest
