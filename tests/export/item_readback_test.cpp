// 附07 and 附15 of the computed sample bill in the workbook as the estimator exports them: the
// table chosen in the report window, its form in the variant list, "到Excel", the question answered
// 否; the written file read back by a spreadsheet reader (openpyxl) is, sheet by sheet, the model of
// the same export: names, merges, widths, print titles, footers, every value with its kind, and
// the summary lines of 附15 as text cells formatted "@".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "export/page_loop.h"
#include "sample_export.h"
#include "support/xlsx_readback.h"

namespace item_readback_test {

using qftest::At;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class ItemReadBack : public xtest::SampleExport<qftest::AppFixture> {
protected:
    ItemReadBack() { ui.SetNow({2024, 5, 6, 10, 0, 0}); }

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenSampleBill()); }

    // The table chosen, its form picked from the variant list, "到Excel" and 否; the file read back,
    // each of its worksheets the model of the same export.
    qftest::XlsxDump PressAll(const char* title, int form, const char* exporter) {
        Choose(title);
        report->Combo15.UserSelected(form);
        const exports::PageTable& table = *exports::PageTableOf(exporter);
        const int count = exports::PageSheetCount(table, state);
        ui.ClearMessages();
        return PressAllPages(table, count);
    }

    static void ExpectKeys(const qftest::XlsxDump& d, const std::vector<std::pair<std::string, std::string>>& keys) {
        for (const auto& [key, value] : keys) {
            SCOPED_TRACE(key);
            EXPECT_EQ(At(d, key), value);
        }
    }
};

// The first item, 103-1 临时道路修建、养护与拆除 (总额, quantity 1, 24504.12), its first norm line
// 汽车便道 路基宽7m, 1.5 km, unit price 24504.12 ÷ 1.5 = 16336.08.
TEST_F(ItemReadBack, Annex07BothForms) {
    const std::string names = "1|2|3|4|5|6|7|8|9|10|11|12|13";
    const std::string signOff = "&L&10编制：王工&C&10复核：李工";
    const qftest::XlsxDump d0 = PressAll("附07  单价分析表（03表分项）", 0, "dexcel27");
    EXPECT_EQ(At(d0, "sheets"), names);
    ExpectKeys(d0, {
                       {"1!A1.value", "单  价  分  析  表"},
                       {"1!A3.value", "合同段：A1"},
                       {"1!A4.value", "项目编号：103-1"},
                       {"1!A5.value", "项目名称：临时道路修建、养护与拆除" + Blanks(12) + "单位：总额" + Blanks(12) +
                                          "建安费：24504" + Blanks(12) + "单价：24504.12"},
                       {"1!A6.value", "清单编号"},
                       {"1!L6.value", "单价（元）"},
                       {"1!B7.value", "汽车便道 路基宽7m"},
                       {"1!D7.value", "1.5"},
                       {"1!D7.type", "n"},
                       {"1!L7.value", "16336.08"},
                       {"1!M6.value", ""},
                       {"1!merges", "A1:L1 A2:D2 A3:D3 A4:L4 A5:L5"},
                       {"1!titles", "$1:$6"},
                       {"1!titlecols", "$A:$C"},
                       {"1!orientation", "landscape"},
                       {"1!height.35", "13.0"},
                       {"1!A35.border", "thin|thin|thin|thin"},
                       {"1!A36.border", ""},
                       {"1!footer", signOff + "&R&10日期：2024-5-6"},
                   });
    EXPECT_EQ(report->Combo8.Text(), report->Combo8.List(12));

    const qftest::XlsxDump d1 = PressAll("附07  单价分析表（03表分项）", 1, "dexcel27");
    EXPECT_EQ(At(d1, "sheets"), names);
    ExpectKeys(d1, {
                       {"1!A3.value", "工程量清单" + Blanks(6) + "项目编号：103-1" + Blanks(10) +
                                          "项目名称：临时道路修建、养护与拆除" + Blanks(12) + "单位：总额" + Blanks(12) +
                                          "单价：24504.12元"},
                       {"1!A4.value", "序号"},
                       {"1!J4.value", "单价\n(元)"},
                       {"1!B5.value", "汽车便道 路基宽7m"},
                       {"1!J5.value", "16336.08"},
                       {"1!merges", "A1:J1 A3:J3"},
                       {"1!titles", "$1:$4"},
                       {"1!titlecols", "$A:$C"},
                       {"1!height.4", "20.0"},
                       {"1!height.34", "13.0"},
                       {"1!A34.border", "thin|thin|thin|thin"},
                       {"1!width.B", "34.7109375"},
                       {"1!footer", signOff + "&R&10日期：2024年5月6日  "},
                   });
}

// The same item in the four forms of 附15: the item lines by form, the fee block's last line (建筑安
// 装工程费, or the summary lines of the numbered forms, their "＝" texts as text cells formatted "@").
TEST_F(ItemReadBack, Annex15EveryForm) {
    const std::string names = "1|2|3|4|5|6|7|8|9|10|11|12|13";
    const std::string date = "&R&10日期：2024-5-6";
    const std::vector<std::vector<std::pair<std::string, std::string>>> forms = {
        {{"1!A2.value", "合同段：A1"},
         {"1!A3.value", "编号"},
         {"1!B3.value", "103-1"},
         {"1!G3.value", "总额"},
         {"1!H3.value", "单价"},
         {"1!I3.value", "24504.12"},
         {"1!B4.value", "临时道路修建、养护与拆除"},
         {"1!A5.value", "代号"},
         {"1!B7.value", "(1) 人工"},
         {"1!F7.value", "62.5"},
         {"1!G7.value", "277.5"},
         {"1!G7.type", "n"},
         {"1!B31.value", "建筑安装工程费"},
         {"1!H31.value", "24504.12"},
         {"1!A3.border", "thin|thin|thin|thin"},
         {"1!A2.border", "|||"},
         {"1!footer", "&L&10编制：王工&C&10复核：李工" + date}},
        {{"1!A2.value", ""},
         {"1!A4.value", "单价：24504.12元/总额"},
         {"1!A5.value", "序号"},
         {"1!B35.value", "建安费总金额"},
         {"1!B37.value", "单价"},
         {"1!E37.value", "＝建安费总金额/工程量"},
         {"1!E37.type", "s"},
         {"1!E37.format", "@"},
         {"1!E35.format", "@"},
         {"1!H37.value", "24504.12"},
         {"1!H37.type", "n"},
         {"1!height.4", "17.0"},
         {"1!height.5", "24.0"},
         {"1!A5.border", "thin|thin|thin|thin"},
         {"1!A4.border", "|||"},
         {"1!footer", "&L&10编制：王工&C&10复核：李工" + date}},
        {{"1!A2.value", "No.：103-1"},
         {"1!A3.value", "Item：临时道路修建、养护与拆除"},
         {"1!A4.value", "Unit Price：24504.12Yuan/总额"},
         {"1!B5.value", "Item & Speri"},
         {"1!B24.value", "Total Construction Security Cost (TCSC)"},
         {"1!E26.value", "＝Total Construction Security Cost/Construction Quantity  TCSC/CQ"},
         {"1!E26.type", "s"},
         {"1!E26.format", "@"},
         {"1!footer", "&L&10Author：王工&C&10Checker：李工&R&10Date：2024-5-6"}},
        {{"1!A2.value", "No.：103-1"},
         {"1!A4.value", "Unit Price：24504.12Yuan/总额"},
         {"1!A5.value", "序号"},
         {"1!E37.value", "＝建安费总金额/工程量"},
         {"1!E37.format", "@"},
         {"1!footer", "&L&10编制：王工&C&10复核：李工" + date}},
    };
    for (int form = 0; form <= 3; ++form) {
        SCOPED_TRACE(form);
        ui.ClearMessages();
        const qftest::XlsxDump d = PressAll("附15  单价分析表（江西）", form, "dexcel42");
        EXPECT_EQ(At(d, "sheets"), names);
        ExpectKeys(d, forms[static_cast<std::size_t>(form)]);
        ExpectKeys(d, {{"1!titles", "$1:$5"}, {"1!titlecols", ""}, {"1!orientation", "portrait"},
                       {"1!A37.border", "thin|thin|thin|thin"}, {"1!height.37", "19.0"}});
        EXPECT_NE(At(d, "1!A38.border"), "thin|thin|thin|thin");
        // B:D on every row of the framed block, past the table's last row.
        const std::string merges = " " + At(d, "1!merges") + " ";
        for (const char* m : {" A1:I1 ", " B5:D5 ", " B14:D14 ", " B30:D30 ", " B37:D37 "}) {
            EXPECT_NE(merges.find(m), std::string::npos) << m;
        }
        EXPECT_EQ(merges.find(" B38:D38 "), std::string::npos);
        EXPECT_EQ(state.report.CurrentSheet, 13);
        EXPECT_EQ(report->Combo9.Text(), report->Combo9.List(12));
    }
}

}  // namespace item_readback_test
