// The computed sample bill in the workbook through the report window's "到Excel", read back by a
// spreadsheet reader: 附01 chapter by chapter and on one page ("导出一页"), 附02 and 附05, every
// written cell as the exporter's model holds it, and the figures the builders put in the grids.
#include <gtest/gtest.h>

#include <string>

#include "export/table_exporters.h"
#include "preview/report_window_adapter.h"
#include "sample_export.h"
#include "support/xlsx_readback.h"
#include "ui/workbook.h"

namespace bill_workbook_test {

using qftest::At;

class SampleBillWorkbook : public xtest::SampleExport<qftest::AppFixture> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenSampleBill()); }

    // "到Excel" on the table on show; the file read back, every worksheet of it the model of the
    // same export.
    qftest::XlsxDump Press() {
        const qftest::XlsxDump d = PressToExcel(0);
        if (d.empty()) return d;
        preview::ReportWindowAdapter link(*report);
        ui::Workbook model;
        exports::BuildTableWorkbook(exports::TableExporter::Dexcel80, app, link, model);
        xtest::ExpectBookIsTheModel(model, d);
        return d;
    }

    // The first key whose value is text, "" when none.
    static std::string KeyOf(const qftest::XlsxDump& d, const std::string& text) {
        for (const auto& [key, value] : d)
            if (value == text) return key;
        return {};
    }
};

TEST_F(SampleBillWorkbook, TheBillByChaptersAndOnOnePage) {
    Choose("附01  工程量清单");
    const qftest::XlsxDump chapters = Press();
    EXPECT_EQ(At(chapters, "sheets"), "第100章1|第200章2|第300章3|第400章4|第500章5|第600章6|第700章7");
    // 第700章: 703-1 and 706-1 under the head row, the chapter's total line below the form.
    EXPECT_EQ(At(chapters, "第700章7!A5.value"), "703-1");
    EXPECT_EQ(At(chapters, "第700章7!F5.value"), "31200");
    EXPECT_EQ(At(chapters, "第700章7!F6.value"), "100598");
    EXPECT_EQ(At(chapters, "第700章7!F6.type"), "n");
    EXPECT_EQ(At(chapters, "第700章7!A33.value"), "清单  第700章合计  人民币131798元");
    EXPECT_EQ(At(chapters, "第200章2!A5.value"), "202-1");
    EXPECT_EQ(At(chapters, "第200章2!F5.value"), "81000");

    report->Check23.UserClicked();
    const qftest::XlsxDump onePage = Press();
    EXPECT_EQ(At(onePage, "sheets"), "Sheet1");
    EXPECT_EQ(At(onePage, "Sheet1!A5.value"), "第100章");
    EXPECT_EQ(At(onePage, "Sheet1!A1.value"), "工  程  量  清  单");
}

TEST_F(SampleBillWorkbook, TheSummaryAndTheFormOfTable01) {
    // The window opens on the summary.
    const qftest::XlsxDump summary = Press();
    EXPECT_EQ(At(summary, "sheets"), "Sheet1");
    EXPECT_EQ(KeyOf(summary, "清单合计减去专项暂定金额（即8－9）＝10"), "Sheet1!B14.value");
    EXPECT_EQ(KeyOf(summary, "第100章至700章清单合计"), "Sheet1!B12.value");
    Choose("附05  工程量清单（01表格式）");
    const qftest::XlsxDump form01 = Press();
    EXPECT_EQ(At(form01, "sheets"), "Sheet1");
    EXPECT_EQ(KeyOf(form01, "第100章至700章清单合计"), "Sheet1!E57.value");
}

}  // namespace bill_workbook_test

namespace bill_workbook_test {

// The provisional sums, the day work and 附12 as their builders leave them, through "到Excel".
TEST_F(SampleBillWorkbook, TheProvisionalSumsDayWorkAndComposition) {
    Choose("附09  专项暂定金额汇总表");
    const qftest::XlsxDump sums = Press();
    EXPECT_EQ(At(sums, "Sheet1!A1.value"), "专项暂定金额汇总表");
    EXPECT_EQ(At(sums, "Sheet1!C4.value"), "名    称");
    EXPECT_EQ(At(sums, "Sheet1!A6.value"), "第600章");
    EXPECT_EQ(At(sums, "Sheet1!D6.value"), "102000");
    EXPECT_EQ(At(sums, "Sheet1!C7.value"), "合计");
    EXPECT_EQ(At(sums, "Sheet1!D7.value"), "152000");
    EXPECT_EQ(At(sums, "Sheet1!D7.type"), "n");

    Choose("附10  计日工汇总表");
    const qftest::XlsxDump dayWork = Press();
    EXPECT_EQ(At(dayWork, "Sheet1!A9.value"), "    计日工合计（结转工程量清单汇总表）");
    EXPECT_EQ(At(dayWork, "Sheet1!B6.value"), "9000");
    EXPECT_EQ(At(dayWork, "Sheet1!B9.value"), "26800");

    struct List {
        const char* title;
        const char* firstItem;   // row 5
        const char* subtotal;    // row 34, column B
        const char* amountKey;   // the subtotal's amount
        const char* amount;
    };
    const List lists[] = {
        {"附10-1  计日工劳务单价表", "普工", "计日工劳务小计（结转计日工汇总表）", "Sheet1!E34.value", "9000"},
        {"附10-2  计日工材料单价表", "水泥", "计日工材料小计（结转计日工汇总表）", "Sheet1!F34.value", "11800"},
        {"附10-3  计日工施工机械单价表", "装载机 ZL50", "计日工施工机械小计（结转计日工汇总表）", "Sheet1!E34.value", "6000"},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.title);
        Choose(list.title);
        const qftest::XlsxDump d = Press();
        EXPECT_EQ(At(d, "Sheet1!B5.value"), list.firstItem);
        EXPECT_EQ(At(d, "Sheet1!B34.value"), list.subtotal);
        EXPECT_EQ(At(d, list.amountKey), list.amount);
    }

    Choose("附12  工程项目单价构成分析表");
    const qftest::XlsxDump composition = Press();
    EXPECT_EQ(At(composition, "Sheet1!A1.value"), "工程项目单价构成分析表");
    EXPECT_EQ(At(composition, "Sheet1!B5.value"), "综合单价(1)+(2)+...(n)");
    EXPECT_EQ(At(composition, "Sheet1!A12.value"), "207-1");
    EXPECT_EQ(At(composition, "Sheet1!B13.value"), "220.43元/m3");
    EXPECT_EQ(At(composition, "Sheet1!C13.value"), "220.43");
    report->Combo15.UserSelected(report->Combo15.FindItem("3   纵向单价构成分析表3"));
    const qftest::XlsxDump costs = Press();
    EXPECT_EQ(At(costs, "Sheet1!A1.value"), "工程单价费用构成表");
    const std::string ditch = KeyOf(costs, "207-1");
    ASSERT_FALSE(ditch.empty());
    const std::string row = ditch.substr(ditch.find('!') + 2, ditch.find('.') - ditch.find('!') - 2);
    EXPECT_EQ(At(costs, "Sheet1!E" + row + ".value"), "73.75");
    EXPECT_EQ(At(costs, "Sheet1!F" + row + ".value"), "105.55");
}

}  // namespace bill_workbook_test
