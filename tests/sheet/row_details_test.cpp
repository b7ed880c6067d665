// The information box of the row context and the data-information window's resource listing: the
// texts of a heading, the fee switches, the system code, the unit-cost analysis on the norm-number
// cell, the work content of budget norms, and the resources and mixes of a norm record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/number.h"
#include "base/text_file.h"
#include "core/mod_pub_var.h"
#include "row_context_fixture.h"
#include "sheet/row_details.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace {

using namespace core;

// A computed norm record: the norm number, then code and quantity pairs, ended by -1. The listing
// test reads it as resource 1 with 28.4, 268 with 26, 999 with 15913, and then mix 7 with 1.02.
constexpr const char* kRecord = "1001001,1,28.4,268,26,999,15913,7,1.02,-1";

class RowDetails : public rowcontexttest::RowContextApp {
protected:
    std::string Box() const { return w.Text1.Text(); }
    bool Contains(const std::string& text) const { return Box().find(text) != std::string::npos; }
    // RowId is fixed at 60 so that the expected system codes can be written out as [60,3] or
    // [60,4]. With the default empty record the norm counts as not yet computed; quantity 10 is
    // the divisor in the unit-cost test.
    int NormRow(const char* record = "", const char* quantity = "10") {
        return AddRow({{RowName, "  人工挖运土方"}, {NormNo, "1001001"}, {NormLibrary, "预算"}, {Quantity, quantity},
                       {NormDataRecord, record}, {NormUnitSize, "1"}, {RowId, "60"}});
    }
    // Each line starts with a four-digit section key directly followed by its text, with no
    // separator between them.
    void WriteSectionNotes(const std::vector<std::string>& lines) {
        base::TextWriter writer(folder.Path() / "sjwjb" / "dhsjz" / "defxsm.dpp");
        for (const std::string& line : lines) writer.WriteLine(line);
    }
};

TEST_F(RowDetails, HeadingShowsItsTextsAndSystemCode) {
    NewProject(Budget);
    const int row = AddRow({{Level1No, "1"}, {RowName, "路基工程"}, {Remark, " 见图 "}});
    At(row, RowName);
    const std::string id = sheet.Text(row, RowId);
    // Row 0 holds the column heads, so the total shown after the slash is Rows() - 1.
    const std::string position = std::to_string(row) + "/" + std::to_string(sheet.Rows() - 1);
    // The remark " 见图 " appears without its blanks. The system code pairs the row's id with the
    // current column: 3 on RowName here, 4 on NormNo in the unit-cost test.
    EXPECT_EQ(Box(), "\r\n 编辑按空格键\r\n\r\n \r\n\r\n \r\n\r\n 算式：\r\n\r\n " + position + "\r\n\r\n 备注：见图\r\n\r\n\r\n\r\n 系统码：[" +
                         id + ",3]");
}

TEST_F(RowDetails, FeeSwitchesOfNormRows) {
    NewProject(Budget);
    const int row = NormRow();
    At(row, RowUnit);
    EXPECT_TRUE(Contains("其他费√ 现场经费√ 间接费√\r\n施技装√ 计划利润√ 税金√")) << Box();
    // The six fields after the first drive the six switches in the order shown. 0,1,1,1,1,0
    // therefore crosses out 其他费 and 税金 and ticks the four between them. Without a record, as in
    // the check before, all six are ticked.
    sheet.SetCellData({row, CombinationRecord}, "222┊0┊1┊1┊1┊1┊0");
    At(row, RowName);
    EXPECT_TRUE(Contains("其他费× 现场经费√ 间接费√\r\n施技装√ 计划利润√ 税金×")) << Box();
    EXPECT_TRUE(Contains("系统码：[60,3]")) << Box();
}

TEST_F(RowDetails, OtherCostRecordOfASetFeeRow) {
    NewProject(Budget);
    const int row = RowOf(12);
    sheet.SetText(row, AdjustState, "8");
    // The record is shown between the remark and the system code, and its trailing blank is
    // dropped.
    sheet.SetText(row, NormDataRecord, " 1,2,3 ");
    At(row, RowName);
    EXPECT_TRUE(Contains(" 备注：\r\n\r\n\r\n 1,2,3\r\n\r\n 系统码：[12,3]")) << Box();
}

TEST_F(RowDetails, UnitCostAnalysisOnlyOnTheNormNumber) {
    NewProject(Budget);
    // With an empty record there is nothing to analyse, so the norm-number cell shows a note that
    // the costs appear after calculation.
    const int uncomputed = NormRow();
    At(uncomputed, NormNo);
    EXPECT_TRUE(Contains("系统码：[60,4]\r\n\r\n 定额工料机费在计算后显示")) << Box();

    const int row = NormRow(kRecord);
    At(row, NormNo);
    const std::vector<std::string> labels = {" 定额基价     ＝", " 人工费       ＝", " 材料费       ＝", " 机械费       ＝",
                                             " 直接费       ＝", " 其他直接费   ＝", " 现场经费     ＝", " 直接工程费   ＝",
                                             " 间接费       ＝", " 技术装备费   ＝", " 计划利润     ＝", " 税金         ＝",
                                             " 单价         ＝"};
    std::size_t at = Box().find("\r\n\r\n ========单位费用分析=======");
    ASSERT_NE(at, std::string::npos) << Box();
    // Each search starts where the previous label was found, so the loop checks the order of the
    // lines as well as their presence. The "\r\n" in front pins a label to the start of a line.
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        const std::size_t next = Box().find("\r\n" + label, at);
        ASSERT_NE(next, std::string::npos) << Box();
        const std::size_t end = Box().find("[元]", next);
        ASSERT_NE(end, std::string::npos);
        // The value is what stands between the label and [元]; the 2 skips the "\r\n" that was part
        // of the search.
        const std::string value = Box().substr(next + 2 + label.size(), end - next - 2 - label.size());
        EXPECT_NE(value.find('.'), std::string::npos) << value;
        // The point and three decimals make four characters: in "28.400" the size is 6 and the
        // point is at 2, so 6 - 2 = 4.
        EXPECT_EQ(value.size() - value.find('.'), 4u) << value;
        at = next;
    }
    // The labour line: 28.4 工日 of the norm times the row's quantity, per unit of quantity.
    const double labour = state.rowCost.LabourCost / 10;
    EXPECT_TRUE(Contains(" 人工费       ＝" + base::FormatMask(labour, "##0.000") + "[元]")) << Box();
    EXPECT_TRUE(ui.Messages().empty());

    At(row, RowUnit);
    EXPECT_FALSE(Contains("单位费用分析"));
}

// The unit costs are divided by the row's quantity, here 0. The analysis must still be shown with
// numbers in it, and no message may come up.
TEST_F(RowDetails, QuantityZeroGivesHugeValuesNotAFailure) {
    NewProject(Budget);
    const int row = NormRow(kRecord, "0");
    At(row, NormNo);
    ASSERT_TRUE(Contains("单位费用分析")) << Box();
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(Contains("Inf")) << Box();
    EXPECT_FALSE(Contains("NaN")) << Box();
}

TEST_F(RowDetails, WorkContentOfBudgetNorms) {
    // The key is the first four digits of the norm number, so 1001001 looks for 1001. The 1002
    // line in front must be passed over, and of the two 1001 lines the first one supplies the
    // text.
    WriteSectionNotes({"1002其他。", "1001挖松、装土、运送、卸除、空回。 ", "1001弃土于指定地点并整理。"});
    NewProject(Budget);
    const int row = NormRow();
    At(row, RowName);
    EXPECT_TRUE(Contains("系统码：[60,3]\r\n\r\n 工作内容为：\r\n 挖松、装土、运送、卸除、空回。")) << Box();
    EXPECT_FALSE(Contains("弃土"));
    // 1003 has no line in the notes, so the box carries no work-content heading at all.
    sheet.SetText(row, NormNo, "1003001");
    At(row, RowUnit);
    At(row, RowName);
    EXPECT_FALSE(Contains("工作内容")) << "a section without a line adds nothing";
    // Section 1001 does have a line, but the norm now belongs to 概算, and the notes apply to 预算
    // norms.
    sheet.SetText(row, NormLibrary, "概算");
    sheet.SetText(row, NormNo, "1001001");
    At(row, RowName);
    EXPECT_FALSE(Contains("工作内容"));
}

class RowResources : public RowDetails {
protected:
    ui::Form dataInfo{"frmcdjsxx"};
    // Declared after dataInfo because the grid is constructed on that form.
    ui::Grid VSFlexGrid3{dataInfo, "VSFlexGrid3"};

    void SetUp() override {
        RowDetails::SetUp();
        VSFlexGrid3.SetCols(6);
        VSFlexGrid3.SetRows(1);
        // The application reaches the grid through this raw pointer while the fixture owns it.
        // TearDown resets it before the grid is destroyed.
        w.DataInfoResources = &VSFlexGrid3;
    }
    void TearDown() override { w.DataInfoResources = nullptr; }
    // Joins the six cells of each row with "|", leaving out the head row 0, so that a whole
    // listing can be compared at once.
    std::vector<std::string> Listed() const {
        std::vector<std::string> rows;
        for (int r = 1; r < VSFlexGrid3.Rows(); ++r) {
            std::string line;
            for (int c = 0; c < 6; ++c) line += (c ? "|" : "") + VSFlexGrid3.Text(r, c);
            rows.push_back(line);
        }
        return rows;
    }
    // Name, unit and both prices are taken from the loaded catalogue and price table, so the
    // expectation fixes the column order and the quantity without repeating price data.
    std::string ResourceLine(int code, const std::string& quantity) const {
        const ResourceCatalogue& catalogue = state.catalogue;
        return std::to_string(code) + "|" + catalogue.ResourceName(code) + "|" + catalogue.ResourceUnit(code) + "|" +
               base::ShortNumber(catalogue.BasePrice(code)) + "|" + quantity + "|" +
               base::ShortNumber(state.prices.BudgetPrice(code));
    }
};

TEST_F(RowResources, ListsResourcesAndMixesWhileTheWindowIsOpen) {
    NewProject(Budget);
    const int plain = NormRow(kRecord);
    // An adjusted record is laid out differently from kRecord: no leading norm number, and a 0
    // before the mixes and another before the closing -1. Both layouts must give the same kind of
    // listing.
    const int adjusted = AddRow({{NormNo, "1001001"}, {NormLibrary, "预算"}, {AdjustState, "2"},
                                 {NormDataRecord, "1,30,268,27,999,16000,0,7,1.1,0,-1"}});
    const int heading = AddRow({{Level1No, "1"}});

    At(plain, RowName);
    EXPECT_EQ(VSFlexGrid3.Rows(), 1) << "nothing while the window is closed";

    // The value 8 in this flag is what the row context takes as the window being open.
    state.handOver.DialogPickFlags(0) = 8;
    At(plain, RowUnit);
    // A mix has its name from the mix table and the unit m3, and both of its price columns stay
    // empty.
    const std::string mix7 = "7|" + state.catalogue.MixName(7) + "|m3||1.02|";
    EXPECT_EQ(Listed(), (std::vector<std::string>{ResourceLine(1, "28.4"), ResourceLine(268, "26"),
                                                  ResourceLine(999, "15913"), mix7}));
    At(adjusted, RowUnit);
    const std::string mix7adjusted = "7|" + state.catalogue.MixName(7) + "|m3||1.1|";
    // The four lines replace those of the previous norm; nothing is appended.
    EXPECT_EQ(Listed(), (std::vector<std::string>{ResourceLine(1, "30"), ResourceLine(268, "27"),
                                                  ResourceLine(999, "16000"), mix7adjusted}));
    At(heading, RowUnit);
    EXPECT_EQ(Listed(), (std::vector<std::string>{ResourceLine(1, "30"), ResourceLine(268, "27"),
                                                  ResourceLine(999, "16000"), mix7adjusted}))
        << "a heading leaves the last norm's resources";
}

TEST_F(RowResources, MissingSectionNotesStopTheListing) {
    std::filesystem::remove(folder.Path() / "sjwjb" / "dhsjz" / "defxsm.dpp");
    NewProject(Budget);
    const int row = NormRow(kRecord);
    state.handOver.DialogPickFlags(0) = 8;
    At(row, RowName);
    // On the name cell the work content is looked up before the resources are listed. With the
    // notes gone that step fails, the grid keeps just its head row and the box ends at the system
    // code.
    EXPECT_EQ(VSFlexGrid3.Rows(), 1);
    EXPECT_TRUE(Box().ends_with("系统码：[60,3]")) << Box();
    At(row, RowUnit);
    // The unit cell needs no notes, so the listing goes through: the head row, three resources and
    // one mix.
    EXPECT_EQ(VSFlexGrid3.Rows(), 5);
}

}  // namespace
