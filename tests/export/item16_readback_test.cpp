// 附16 of the computed sample bill of quantities as the user exports it, in every entry of the variant
// box: the table chosen, the form chosen (the municipal forms answer the question for the quantity
// decimals), "到Excel", the question answered 否. The written file is read back by a spreadsheet
// reader: every worksheet is the model of the same sheet, and the values a user looks for stand
// where the form puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "export/page_loop.h"
#include "export_fixture.h"
#include "sample_export.h"
#include "support/xlsx_readback.h"

namespace xtest {
namespace item16_readback_test {

constexpr const char* kTitle16 = "附16  项目单价分析表";

class SampleBillItem16 : public SampleExport<ExportFixture> {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(OpenSampleBill());
        Choose(kTitle16);
        ui.ClearMessages();
    }

    // The variant box's entry k chosen, "到Excel" pressed and answered 否: the file read back, each
    // worksheet compared with the model of its sheet.
    qftest::XlsxDump PressAll(int k, const char* exporter) {
        if (k >= 6) ui.QueueInput(std::string("3"));
        report->Combo15.UserSelected(k);
        ui.ClearMessages();
        EXPECT_EQ(state.report.CurrentReportTable, 43);
        return PressAllPages(*exports::PageTableOf(exporter), state.report.SheetCount);
    }
};

struct Key {
    const char* key;
    std::string value;
};

TEST_F(SampleBillItem16, EveryFormAllSheets) {
    Open();
    const std::string names = "1|2|3|4|5|6|7|8|9|10|11|12|13";
    const std::string pageLine = "日期：2024-5-6" + std::string(30, ' ');
    // Sheet 4 is 207-1 M5浆砌片石边沟 (m3, 860), its first line 定额基价 or 一、直接费.
    const std::vector<Key> plain = {{"4!A3.value", "细目编号"}, {"4!C3.value", "207-1"}, {"4!F3.value", "m3"},
                                    {"4!C4.value", "M5浆砌片石边沟"}, {"4!E4.value", "说明"}, {"4!G5.value", "数量"},
                                    {"4!E5.value", "单位"}, {"4!A3.border", "thin|thin|thin|thin"},
                                    {"4!A37.border", "thin|thin|thin|thin"}, {"4!A38.border", "|||"},
                                    {"4!titles", "$1:$5"}, {"4!footer", ""}, {"4!orientation", "portrait"}};
    const std::vector<Key> jiangxi = {{"4!A3.value", "项目编号：207-1"}, {"4!H3.value", "计量单位:m3"},
                                      {"4!A4.value", "工程或费用名称："}, {"4!C4.value", "M5浆砌片石边沟"},
                                      {"4!E5.value", "数量"}, {"4!F5.value", "单位"}, {"4!H5.value", "合价(元)"},
                                      {"4!A3.border", "|||"}, {"4!A4.border", "thin|thin|thin|thin"},
                                      {"4!footer", ""}, {"4!width.A", "6.28515625"}};
    const struct Form {
        int entry;
        const char* exporter;
        std::vector<Key> keys;
    } forms[] = {
        {0, "dexcel43", plain},
        {1, "Dexcel431", jiangxi},
        {2, "Dexcel431", jiangxi},
        {3, "Dexcel431",
         {{"4!A3.value", "项目名称：" + state.properties.ProjectName}, {"4!G3.value", "计量单位:m3"},
          {"4!B4.value", "M5浆砌片石边沟"}, {"4!H5.value", "合计(元)"}, {"4!A3.align", "left|center|0"},
          {"4!footer", "&L&10编制：王工&C&10复核：李工&R&10日期：&10&D"}, {"4!margin.footer", "20.0"},
          {"4!width.A", "12.7109375"}}},
        {4, "dexcel43", plain},
        {5, "Dexcel431", jiangxi},
        {6, "dexcel432",
         {{"4!A1.value", "综 合 单 价 分 析 表"}, {"4!A2.value", "工程量清单序号："}, {"4!C2.value", "207-1"},
          {"4!I2.value", "m3"}, {"4!C3.value", "M5浆砌片石边沟"}, {"4!C4.value", "1、M5浆砌片石边沟"},
          {"4!C4.align", "left|center|1"}, {"4!height.4", "24.0"}, {"4!height.5", ""}, {"4!height.default", "15.0"},
          {"4!B9.value", "人工"}, {"4!E9.value", "工日"}, {"4!F9.value", "1.18"}, {"4!F9.type", "n"},
          {"4!F9.format", "0.000"}, {"4!G9.value", "62.5"}, {"4!B17.value", "综合管理费"},
          {"4!A21.border", "thin|thin|thin|thin"}, {"4!A22.border", "|||"}, {"4!A22.value", "单价分析表填表说明："},
          {"4!A30.value", pageLine + "第4页 共13页"}, {"13!A1.value", "综 合 单 价 分 析 表"}}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.entry);
        const qftest::XlsxDump d = PressAll(form.entry, form.exporter);
        EXPECT_EQ(At(d, "sheets"), names);
        for (const Key& k : form.keys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(At(d, k.key), k.value);
        }
        // The window is left on the last item.
        EXPECT_EQ(state.report.CurrentSheet, 13);
        EXPECT_EQ(report->Combo9.Text(), report->Combo9.List(12));
    }
    // The other municipal forms: the same layout, each worksheet with its own page line.
    for (const int entry : {7, 8, 9}) {
        SCOPED_TRACE(entry);
        const qftest::XlsxDump d = PressAll(entry, "dexcel432");
        EXPECT_EQ(At(d, "sheets"), names);
        EXPECT_EQ(At(d, "4!A2.value"), "工程量清单序号：");
        EXPECT_EQ(At(d, "1!A1.value"), "综 合 单 价 分 析 表");
    }
    // "计算直接间接费费率" ticked: the 合价 design.
    report->Check11.SetValue(1);
    const qftest::XlsxDump rates = PressAll(6, "dexcel432");
    EXPECT_EQ(At(rates, "4!A1.value"), "综 合 合 价 分 析 表");
    EXPECT_EQ(At(rates, "4!A2.value"), "合价序号：");
    EXPECT_EQ(At(rates, "4!A3.value"), "合价项目名称");
    EXPECT_EQ(At(rates, "4!width.D"), "4.28515625");
}

}  // namespace item16_readback_test
}  // namespace xtest
