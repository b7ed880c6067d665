// The matrix analyses of the computed sample bill in the workbook through the report window's
// "到Excel", all sheets, read back by a spreadsheet reader: the worksheets of each 项 (附18, 附32)
// and of each 节 (附28) with the item lines from the project sheet and the page texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "core/sheet_columns.h"
#include "export/page_loop.h"
#include "sample_export.h"
#include "support/xlsx_readback.h"

namespace matrix_bill_workbook_test {

using qftest::At;

const std::string kGap(8, ' ');

class SampleBillMatrices : public xtest::SampleExport<qftest::AppFixture> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenSampleBill()); }

    void Choose(const std::string& title) {
        SampleExport::Choose(title);
        ui.ClearMessages();
    }

    // "到Excel" answered 否 to the question of `pages`; the file read back.
    qftest::XlsxDump PressAllSheets(int pages) {
        ui.ExpectExactMessage(exports::PageQuestion(pages), ui::MsgAnswer::No);
        return PressToExcel(1);
    }

    static std::string Names(int count) {
        std::string names;
        for (int k = 1; k <= count; ++k) names += (k > 1 ? "|" : "") + std::to_string(k);
        return names;
    }

    // The item line up to its price: the figures after it are the calculation's.
    static std::string ItemLineHead(const std::string& label, const std::string& name, const std::string& unit,
                                    const std::string& quantity) {
        return label + name + kGap + "单位：" + unit + kGap + "数量：" + quantity + kGap + "单价：";
    }

};

// Thirteen 项 of at most three 细目 each: thirteen worksheets, one a 项, in the sheet's order.
TEST_F(SampleBillMatrices, Annex18OneWorksheetPerItem) {
    Choose("附18  单价分析表（云南）");
    const qftest::XlsxDump d = PressAllSheets(13);
    EXPECT_EQ(At(d, "sheets"), Names(13));
    EXPECT_EQ(At(d, "1!A1.value"), "分项工程单价分析表");
    EXPECT_EQ(At(d, "1!A2.value"), "编制范围：K0+000～K3+200");
    EXPECT_EQ(At(d, "1!P2.value"), "第1页  共13页");
    EXPECT_EQ(At(d, "1!A3.value"), "分项编号：103-1");
    const std::string first = At(d, "1!E3.value");
    const std::string firstHead = ItemLineHead("工程名称：", "临时道路修建、养护与拆除", "总额", "1");
    EXPECT_EQ(first.substr(0, firstHead.size()), firstHead);
    EXPECT_EQ(At(d, "2!A3.value"), "分项编号：-a");
    const std::string second = At(d, "2!E3.value");
    const std::string secondHead = ItemLineHead("工程名称：", "挖土方", "m3", "42000");
    EXPECT_EQ(second.substr(0, secondHead.size()), secondHead);
    EXPECT_EQ(At(d, "13!A3.value"), "分项编号：602-1");
    EXPECT_EQ(At(d, "13!P2.value"), "第13页  共13页");
    EXPECT_EQ(At(d, "1!Q4.value"), "合 计");
    EXPECT_EQ(At(d, "1!titles"), "$1:$9");
    EXPECT_EQ(At(d, "1!orientation"), "landscape");
    EXPECT_EQ(At(d, "1!margin.footer"), "15.0");
    EXPECT_EQ(At(d, "1!A4.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "1!width.B"), "15.7109375");  // 15 characters and the cell padding, as files store them
    EXPECT_EQ(At(d, "Sheet1!A1.value"), "");
}

// Form 4 names the item of each worksheet in A2 and A3, from its own 项's row of the project sheet:
// 分项编号 its Level3No, 项目名称 its RowName, both trimmed. Every item of the sample has at most
// four 细目, so worksheet k is the k-th 项 of the picker.
TEST_F(SampleBillMatrices, Annex18Form4NamesEachWorksheetsOwnItem) {
    Choose("附18  单价分析表（云南）");
    report->Combo15.UserSelected(report->Combo15.FindItem("4   变体单价分析表(4-3)"));
    ui.ClearMessages();
    ASSERT_EQ(report->TableVariant(), 4);
    std::vector<std::string> entries;
    for (int i = 0; i < report->Combo2.ListCount(); ++i) entries.push_back(report->Combo2.List(i));
    ASSERT_EQ(entries.size(), 13u);
    const qftest::XlsxDump d = PressAllSheets(13);
    EXPECT_EQ(At(d, "sheets"), Names(13));
    for (int k = 1; k <= 13; ++k) {
        const std::string& entry = entries[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE(entry);
        int row = 1;
        while (row < sheet.Rows() && sheet.Text(row, core::RowName) + "  /" + sheet.Text(row, core::RowId) != entry) ++row;
        ASSERT_LT(row, sheet.Rows());
        const std::string ws = std::to_string(k) + "!";
        EXPECT_EQ(At(d, ws + "A2.value"), "分项编号：" + base::text::Trim(sheet.Text(row, core::Level3No)));
        EXPECT_EQ(At(d, ws + "A3.value"), "项目名称：" + base::text::Trim(sheet.Text(row, core::RowName)));
        EXPECT_EQ(At(d, ws + "E3.value").substr(0, 9), "单位：");
    }
    // Two of them as the sample's sheet reads.
    EXPECT_EQ(At(d, "1!A3.value"), "项目名称：临时道路修建、养护与拆除");
    EXPECT_EQ(At(d, "2!A3.value"), "项目名称：挖土方");
    EXPECT_EQ(At(d, "13!A2.value").substr(0, 15), "分项编号：");
}

// 附32: the same thirteen 项, three 细目 a sheet, in the 16-point title.
TEST_F(SampleBillMatrices, Annex32OneWorksheetPerItem) {
    Choose("附32  单价分析表（云南2）");
    const qftest::XlsxDump d = PressAllSheets(13);
    EXPECT_EQ(At(d, "sheets"), Names(13));
    EXPECT_EQ(At(d, "1!A1.value"), "分 项 工 程 单 价 分 析 表");
    EXPECT_EQ(At(d, "1!A1.font").substr(At(d, "1!A1.font").find('|'), 5), "|16.0");
    EXPECT_EQ(At(d, "1!A2.value"), "编制范围：K0+000～K3+200");
    EXPECT_EQ(At(d, "1!M2.value"), "第1页  共13页");
    EXPECT_EQ(At(d, "1!A3.value"), "分项编号：103-1");
    const std::string head = ItemLineHead("工程名称：", "临时道路修建、养护与拆除", "总额", "1");
    EXPECT_EQ(At(d, "1!E3.value").substr(0, head.size()), head);
    EXPECT_EQ(At(d, "10!A3.value"), "分项编号：-a");
    const std::string pile = ItemLineHead("工程名称：", "桩径1.5m", "m", "96");
    EXPECT_EQ(At(d, "10!E3.value").substr(0, pile.size()), pile);
    EXPECT_EQ(At(d, "13!M2.value"), "第13页  共13页");
    EXPECT_EQ(At(d, "13!A3.value"), "分项编号：602-1");
    EXPECT_EQ(At(d, "1!titles"), "$1:$9");
    EXPECT_EQ(At(d, "1!margin.footer"), "15.0");
    EXPECT_EQ(At(d, "1!A4.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "1!width.B"), "22.7109375");  // 22 characters and the cell padding
    // The 项's one 细目 in the first group, its resources from row 10.
    EXPECT_EQ(At(d, "1!E5.value"), "汽车便道 路基宽7m");
    EXPECT_EQ(At(d, "1!B10.value"), "人工");
    EXPECT_EQ(At(d, "1!A4.value"), "代\n\n\n号");
}

// 附28: one worksheet per 节, the contract section in A2, the page text over the page total.
TEST_F(SampleBillMatrices, Annex28OneWorksheetPerSection) {
    Choose("附28  单价分析表（湖南）");
    const qftest::XlsxDump d = PressAllSheets(13);
    EXPECT_EQ(At(d, "sheets"), Names(13));
    EXPECT_EQ(At(d, "1!A1.value"), "分 项 工 程 单 价 分 析 表");
    EXPECT_EQ(At(d, "1!A2.value"), "合同段编号：A1");
    EXPECT_EQ(At(d, "1!N2.value"), "第1页  共13页    ");
    EXPECT_EQ(At(d, "1!A3.value"), "分项编号：103-1");
    const std::string head = ItemLineHead("工程名称：", "临时道路修建、养护与拆除", "总额", "1");
    EXPECT_EQ(At(d, "1!C3.value").substr(0, head.size()), head);
    EXPECT_EQ(At(d, "2!A3.value"), "分项编号：-a");
    const std::string cut = ItemLineHead("工程名称：", "挖土方", "m3", "42000");
    EXPECT_EQ(At(d, "2!C3.value").substr(0, cut.size()), cut);
    EXPECT_EQ(At(d, "13!N2.value"), "第13页  共13页    ");
    EXPECT_EQ(At(d, "1!A4.value"), "编号");
    EXPECT_EQ(At(d, "1!B9.value"), "工 料 机 名 称");
    EXPECT_EQ(At(d, "1!titlecols"), "$A:$D");
    EXPECT_EQ(At(d, "1!A3.border"), "thin|thin|thin|thin");
    EXPECT_EQ(At(d, "1!margin.top"), "21.5");  // 附18's own margins, the top giving back the 8.5 points the bottom grew by
}

}  // namespace matrix_bill_workbook_test
