// 附20, 附22 and 附25 of the computed sample bill of quantities as the user exports them: the table
// chosen in the report window, "到Excel", for 附22 the question answered 否; the file read back by a
// spreadsheet reader, every worksheet the model of the same sheet, with the names and order of the
// worksheets, merges, widths, values and footers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "export/page_family.h"
#include "export/page_loop.h"
#include "preview/report_window_adapter.h"
#include "sample_export.h"
#include "support/xlsx_readback.h"
#include "ui/workbook.h"

namespace family_sample_bill_test {
namespace {

using qftest::At;

class SampleBillFamily : public xtest::SampleExport<qftest::AppFixture> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenSampleBill()); }

    // The user chooses the table and presses "到Excel", answering 否 when asked; the file read back,
    // every worksheet of it the model of the same sheet.
    qftest::XlsxDump Press(const std::string& title, const char* exporter) {
        Choose(title);
        const std::int16_t code = state.report.CurrentReportTable;
        const exports::FamilyTable* table = exports::FamilyTableOf(exporter, code);
        if (table == nullptr) {
            ADD_FAILURE() << "no row for " << code;
            return {};
        }
        preview::ReportWindowAdapter link(*report);
        const int count = exports::FamilySheetCount(*table, state, link.ReportGrid());
        const bool asks = table->count != exports::FamilyCount::ItemRows && count >= 2;
        if (asks) ui.ExpectExactMessage(exports::PageQuestion(count), ui::MsgAnswer::No);
        const qftest::XlsxDump d = PressToExcel(asks ? 1u : 0u);
        if (d.empty()) return d;
        ui::Workbook model;
        const bool allSheets = table->count == exports::FamilyCount::ItemRows || asks;
        const int shown = std::max<int>(state.report.CurrentSheet, 1);
        const exports::FamilyRange range = allSheets
                                               ? exports::FamilyRange{{1, std::min(count, exports::kMaxPageSheets), true}, count}
                                               : exports::FamilyRange{{shown, shown, false}, 1};
        exports::BuildFamilyWorkbook(*table, app, link, range, model);
        xtest::ExpectBookIsTheModel(model, d);
        ui.ClearMessages();
        return d;
    }
};

// 附20 and 附25: one worksheet per chapter of the bill, no question; the chapter's title line, the
// contract section, its items under the head row; 附25 alone with footers.
TEST_F(SampleBillFamily, Annexes20And25ByChapter) {
    const std::string chapters = "1|2|3|4|5|6|7";
    const qftest::XlsxDump d20 = Press("附20  工程细目单价组成表（内蒙）", "dexcel50");
    EXPECT_EQ(At(d20, "sheets"), chapters);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"1!A2.value", "第100章  总则"},
             {"1!A3.value", "合同段：A1"},
             {"1!A4.value", "编号"},
             {"1!A5.value", "103-1"},
             {"1!B5.value", "临时道路修建、养护与拆除"},
             {"1!J5.value", "24504.12"},
             {"1!J5.type", "n"},
             {"1!merges", "A1:J1 A2:J2 A3:B3"},
             {"1!width.B", "16.28515625"},
             {"1!A36.border", "thin|thin|thin|thin"},
             {"1!A37.border", ""},
             {"1!footer", ""},
             {"1!titles", "$1:$4"},
             {"2!A2.value", "第200章  路基"},
             {"2!B5.value", "挖土方"},
             {"2!A7.value", "207-1"},
             {"2!J7.value", "220.43"},
             {"7!A2.value", "第700章  绿化及环境保护"},
             {"Sheet1!A1.value", ""},
         }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(At(d20, key), value);
    }

    const qftest::XlsxDump d25 = Press("附25  工程细目单价组成表（内蒙2）", "dexcel50");
    EXPECT_EQ(At(d25, "sheets"), chapters);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"1!A2.value", "第100章  总则"},
             {"1!A3.value", "合同段编号：A1"},
             {"1!A9.value", "103-1"},
             {"1!L9.value", "24504.12"},
             {"1!merges", "A1:L1 A2:L2 A3:B3"},
             {"1!width.B", "25.7109375"},
             {"1!orientation", "landscape"},
             {"1!margin.footer", "15.0"},
             {"1!A30.border", "thin|thin|thin|thin"},
             {"1!A31.border", "|||"},
             {"2!A2.value", "第200章  路基"},
         }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(At(d25, key), value);
    }
    EXPECT_EQ(At(d25, "1!footer").rfind("&L&10编制：王工&C&10复核：李工&R&10日期：", 0), 0u) << At(d25, "1!footer");
}

// 附22 with 人工 a main material and 柴油 a main machine: the question for two sheets answered 否,
// each worksheet with its own resource in A3 and F3, the hidden 备注 column never written.
TEST_F(SampleBillFamily, Annex22ByMainResource) {
    state.prices.MainMaterials = "1";
    state.prices.MainMachines = "265";
    const qftest::XlsxDump d = Press("附22  主要工料机用量分析表", "dexcel52");
    EXPECT_EQ(At(d, "sheets"), "1|2");
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"1!A1.value", "主要工料机用量分析表"},
             {"1!A2.value", "合同段：A1"},
             {"1!F2.value", "附表"},
             {"1!A3.value", "工料机名称：人工"},
             {"1!F3.value", "单位：工日"},
             {"1!A4.value", "细目编号"},
             {"1!F4.value", "用量"},
             {"1!merges", "A1:F1 A2:B2 A3:B3"},
             {"1!width.A", "6.7109375"},
             {"1!width.B", "28.7109375"},
             {"1!footer", ""},
             {"1!margin.footer", "0.0"},
             {"2!A3.value", "工料机名称：柴油"},
         }) {
        SCOPED_TRACE(key);
        EXPECT_EQ(At(d, key), value);
    }
    for (const auto& [key, value] : d) {
        EXPECT_NE(key.rfind("1!G", 0), 0u) << key;
        EXPECT_NE(key.rfind("2!G", 0), 0u) << key;
    }
    EXPECT_EQ(state.report.CurrentSheet, 2);
}

}  // namespace
}  // namespace family_sample_bill_test
