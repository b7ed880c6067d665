// The sections after the sheet rows, line by line: what the writer writes for the cases that have
// a rule of their own, and what the reader makes of the lines, defaults and limits included.
#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "project_file_test_fixture.h"
#include "ui/menu.h"

namespace {

using namespace pftest;
using core::ReadOutcome;

class ProjectFileSections : public ProjectFileTest {
protected:
    ProjectFileSections() { State().ResetProjectValues(); }

    // The decoded lines of the file the writer makes of the open project.
    std::vector<std::string> SavedLines() {
        const fs::path file = ProjectFolder() / "saved.ggy";
        Save(file);
        std::vector<std::string> lines = base::ReadTextLines(file);
        return lines;
    }
    // The lines of the file from the marker up to the next marker (marker included).
    std::vector<std::string> Section(const std::string& marker) {
        const std::vector<std::string> lines = SavedLines();
        std::vector<std::string> out;
        bool in = false;
        for (const std::string& line : lines) {
            const std::string tag = base::text::Trim(line.substr(0, line.find('|')));
            const bool isMarker = tag == "属性文件" || tag == "工料机单价" || tag == "费率文件" || tag == "自采材料" ||
                                  tag == "运输费用" || tag == "原价计算" || tag == "单元格批注" || tag == "单元格设置" ||
                                  tag == "总价调整数据tz" || tag == "补充数据" || tag == "增加数据1" || tag == "建管费" ||
                                  tag == "报表设置";
            if (isMarker) in = tag == marker;
            if (in) out.push_back(line);
        }
        return out;
    }
    void ReadSection(const std::vector<std::string>& section, const std::string& properties = "") {
        std::vector<std::string> lines = {Header(), RowLine({{3, "行"}, {9, "51"}})};
        if (!properties.empty()) lines.push_back(properties);
        lines.insert(lines.end(), section.begin(), section.end());
        ASSERT_EQ(ReadLines(lines), ReadOutcome::Completed);
    }
};

TEST_F(ProjectFileSections, PriceMarkerDefaultsAndFactors) {
    struct Case {
        const char* name;
        std::string properties;
        std::string marker;
        double fixed, ship, diver, rise, year;
        std::string region, vehicleFile;
        double riseFactor, machineFactor;
    };
    const std::vector<Case> cases = {
        {"two fields", "", "工料机单价| 1", 1, 20.05f, 35, 5, 0, "", "", 1, 1},
        {"kind 5, 2008", "属性文件| 5", "工料机单价| 1| 20| 30| 5| 2008|新疆|", 1, 20, 30, 5, 2008, "新疆", "", std::pow(1.05, 12), 1.15},
        {"kind 1, 2008", "属性文件| 1", "工料机单价| 1| 20| 30| 5| 2008|青海省|a.qfvt", 1, 20, 30, 5, 2008, "青海省", "a.qfvt", 1, 1},
        {"kind 6, 1996", "属性文件| 6", "工料机单价|| 20| 30| 5| 1996| 西藏 |../b.qfvt", 0, 20, 30, 5, 1996, "西藏", "", 1, 1.15},
        {"empty fields", "", "工料机单价||||||", 0, 20.05f, 35, 5, 0, "", "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadSection({c.marker}, c.properties);
        const core::ModPubVar& s = State();
        EXPECT_EQ(s.prices.FixedCostFactor, c.fixed);
        EXPECT_EQ(s.prices.ShipLabourRate, static_cast<float>(c.ship));
        EXPECT_EQ(s.prices.DiverLabourRate, static_cast<float>(c.diver));
        EXPECT_EQ(s.properties.AnnualPriceRise, c.rise);
        EXPECT_EQ(s.properties.EstimateYear, c.year);
        EXPECT_EQ(s.properties.MachineCostRiseRegion, c.region);
        EXPECT_EQ(s.prices.VehicleFeeFile, c.vehicleFile);
        EXPECT_DOUBLE_EQ(s.properties.PriceRiseFactor, c.riseFactor);
        EXPECT_EQ(s.properties.MachineCostFactor, c.machineFactor);
    }
    EXPECT_NEAR(std::pow(1.05, 12), 1.7958563, 1e-7);

    // Without the marker the labour prices stay at the 0 of the reader's preparation.
    ReadSection({});
    EXPECT_EQ(State().prices.ShipLabourRate, 0);
    EXPECT_EQ(State().prices.DiverLabourRate, 0);
}

TEST_F(ProjectFileSections, PriceLines) {
    State().catalogue.DefineCatalogueResource(105, "原木", "m3", 1120);
    ReadSection({"工料机单价| 1",
                 " 105| 2900",                                 // a bare code: name, unit and base price stay
                 " 106┊钢筋┊t┊3000| 3100|106┊钢筋┊t┊3000┊40",   // a material with its price row
                 " 1051┊挖掘机┊台班┊800| 900| 12|1051,200,1,2|",  // an empty record ends the line with "|"
                 " 1052┊推土机┊台班┊600| 700| 0||"});            // both empty
    const core::ModPubVar& s = State();
    EXPECT_EQ(s.prices.BudgetPrice(105), 2900);
    EXPECT_EQ(s.catalogue.ResourceUsed(105), 105);
    EXPECT_EQ(s.catalogue.ResourceName(105), "原木");
    EXPECT_EQ(s.catalogue.BasePrice(105), 1120);
    EXPECT_EQ(s.prices.MaterialPriceRow(106), "106┊钢筋┊t┊3000┊40");
    EXPECT_EQ(s.catalogue.ResourceName(106), "钢筋");
    EXPECT_EQ(s.catalogue.ResourceUnit(106), "t");
    EXPECT_EQ(s.prices.VehicleTax(651), 12);
    EXPECT_EQ(s.prices.MachineComposition(651), "1051,200,1,2");
    EXPECT_EQ(s.prices.VehicleTaxRecord(651), "");
    EXPECT_EQ(s.prices.MachineComposition(652), "");
    EXPECT_EQ(s.prices.VehicleTaxRecord(652), "");
    EXPECT_EQ(s.catalogue.BasePrice(1052), 600);
}

// A price line for every resource with a budget price, a price row, a composition or a record.
TEST_F(ProjectFileSections, WhichResourcesGetAPriceLine) {
    core::ModPubVar& s = State();
    s.catalogue.DefineCatalogueResource(10, "材料甲", "kg", 2);
    s.prices.BudgetPrice(10) = 2.5;  // priced but not marked in use
    s.catalogue.ResourceUsed(11) = 11;  // in use, nothing to keep
    s.prices.MaterialPriceRow(12) = "12┊x";
    s.prices.VehicleTaxRecord(1060 - 400) = "r";
    s.prices.VehicleTax(1061 - 400) = 5;  // a tax alone is not kept
    const std::vector<std::string> lines = Section("工料机单价");
    EXPECT_EQ(lines, (std::vector<std::string>{"工料机单价| 1| 20.05| 35| 5| 2007||", " 10┊材料甲┊kg┊2| 2.5",
                                               " 12┊┊┊0| 0|12┊x", " 1060┊┊┊0| 0| 0||r"}));
}

TEST_F(ProjectFileSections, PropertiesMarkerTakesStoredZeros) {
    State().identity.ProjectKind = core::ProjectProposal;  // the reset gives ProposalRates(1) 10
    ReadSection({}, "属性文件| 6 | 0 | 0");
    EXPECT_EQ(State().rates.ProposalRates(1), 0);
    EXPECT_EQ(State().rates.OtherWorksRate, 0);
    State().identity.ProjectKind = core::ProjectProposal;
    ReadSection({}, "属性文件| 6 | 2.5");
    EXPECT_EQ(State().rates.ProposalRates(1), 10);
    EXPECT_EQ(State().rates.OtherWorksRate, 2.5);
    EXPECT_EQ(State().identity.ProjectKind, 6);
    // A kind of 0 leaves the kind of the extension.
    ReadSection({}, "属性文件| 0");
    EXPECT_EQ(State().identity.ProjectKind, 1);
}

TEST_F(ProjectFileSections, RateNamesLine) {
    const std::string rates = " 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18";
    std::vector<std::string> section = {"费率文件|地点,属性|1,1.2|方案"};
    for (int c = 0; c < 14; ++c) section.push_back(rates);

    State().rates.RatesSet = 7;
    State().rates.RateTable(253) = 99;
    ReadSection(section);
    core::ModPubVar& s = State();
    EXPECT_EQ(s.rates.RatesSet, 7);
    EXPECT_EQ(s.rates.ChargeUnclassedNorms, 1);
    EXPECT_FALSE(app_.Main().Menu("fl13", 0).Visible());
    EXPECT_EQ(s.rates.RateTable(18 * 13 + 8), 8);
    EXPECT_EQ(s.rates.CompositeRates(14, 2), 15);
    EXPECT_EQ(s.rates.LocationRateOptions, "地点,属性");

    section.push_back(" 1,,, 1");
    ReadSection(section);
    EXPECT_EQ(s.rates.RatesSet, 1);
    EXPECT_EQ(s.rates.FeeClassNames(13), "");
    EXPECT_FALSE(app_.Main().Menu("fl14", 1).Visible());
    EXPECT_EQ(s.rates.RateTable(253), 0);  // the reset's, not the reader's

    section.back() = " 1,钢结构,, 0";
    ReadSection(section);
    EXPECT_EQ(app_.Main().Menu("fl13", 0).Caption(), "钢结构");
    EXPECT_TRUE(app_.Main().Menu("fl13", 0).Visible());
    EXPECT_EQ(s.rates.ChargeUnclassedNorms, 0);

    // Written with both names empty, three commas stand together; a comma in a name stays out.
    s.rates.RatesSet = 1;
    s.rates.FeeClassNames(13) = "";
    s.rates.FeeClassNames(14) = "甲,乙";
    s.rates.ChargeUnclassedNorms = 1;
    EXPECT_EQ(Section("费率文件").back(), " 1,,甲、乙, 1");
}

TEST_F(ProjectFileSections, StoredMaterialRows) {
    core::ModPubVar& s = State();
    s.prices.SelfMaterialRow(1) = "1,碎石,m3";
    s.prices.SelfMaterialRow(3) = "3,砂,m3";
    s.prices.TransportRows(7) = "7,汽车";
    s.prices.SourcePriceRows(399) = "399,采购";
    const std::vector<std::string> self = Section("自采材料");
    EXPECT_EQ(self, (std::vector<std::string>{"自采材料| 15", "1,碎石,m3", "3,砂,m3"}));
    ReadSection({"自采材料| 12", "1,碎石,m3", "0,跳过", "文字", "3,砂,m3", "运输费用", "0,跳过", "x", "7,汽车", "原价计算",
                 "399,采购"});
    EXPECT_EQ(s.prices.SelfMaterialSiteRate, 12);
    EXPECT_EQ(s.prices.SelfMaterialRow(1), "1,碎石,m3");
    EXPECT_EQ(s.prices.SelfMaterialRow(2), "3,砂,m3");  // back without the gap
    EXPECT_EQ(s.prices.SelfMaterialRow(3), "");
    EXPECT_EQ(s.prices.TransportRows(7), "7,汽车");
    EXPECT_EQ(s.prices.TransportRows(0), "");
    EXPECT_EQ(s.prices.SourcePriceRows(399), "399,采购");
}

TEST_F(ProjectFileSections, Notes) {
    Sheet().SetRows(8);
    Sheet().SetCellData({5, 0}, " 说明 ");
    Sheet().SetCellData({5, 25}, "甲,乙");
    Sheet().SetCellData({6, 2}, "   ");  // blanks only: no note
    Sheet().SetCellData({0, 1}, "表头");   // the head row keeps none
    EXPECT_EQ(Section("单元格批注"), (std::vector<std::string>{"单元格批注", "批5行|5,0,说明|5,25,甲、乙"}));

    std::string line = "批1行";
    for (int c = 0; c < 26; ++c) line += "|1," + std::to_string(c) + ",注" + std::to_string(c);
    ReadSection({"单元格批注", line, "不是批注行|1,0,x"});
    for (int c = 0; c < 26; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Sheet().CellData(1, c), "注" + std::to_string(c));
        EXPECT_EQ(Sheet().CellPicture(1, c), app_.Main().imgNote.GetPicture());
        EXPECT_EQ(Sheet().CellPictureAlignment(1, c), ui::PictureAlign::RightTop);
    }
    // 29 notes read back complete (fields 2 to 30); the cells are those the entries name.
    line = "批1行";
    for (int n = 0; n < 29; ++n) line += "|" + std::to_string(1 + n / 26) + "," + std::to_string(n % 26) + ",n" + std::to_string(n);
    ASSERT_EQ(ReadLines({Header(), RowLine({{9, "51"}}), RowLine({{9, "52"}}), "单元格批注", line}), ReadOutcome::Completed);
    EXPECT_EQ(Sheet().CellData(1, 0), "n0");
    EXPECT_EQ(Sheet().CellData(1, 25), "n25");
    EXPECT_EQ(Sheet().CellData(2, 2), "n28");
}

TEST_F(ProjectFileSections, CellLooks) {
    Sheet().SetRows(4);
    Sheet().SetCellFontItalic({1, 4}, true);
    Sheet().SetCellBackColor({2, 0}, 0);  // a back colour of 0 is not carried
    Sheet().SetCellFontBold({3, 1}, true);
    Sheet().SetCellFontUnderline({3, 1}, true);
    Sheet().SetCellBackColor({3, 1}, 0x123456);
    Sheet().SetCellChecked({2, 5}, ui::CellCheck::Checked);
    Sheet().SetCellChecked({2, 6}, ui::CellCheck::Unchecked);
    EXPECT_EQ(Section("单元格设置"),
              (std::vector<std::string>{"单元格设置| 1|2|2|2|0|0|0|0|0", "格1行|1,4,0,1,0,0", "格3行|3,1,1,0,1,1193046"}));
    EXPECT_EQ(Section("增加数据1"), (std::vector<std::string>{"增加数据1", "其2行|2,5,1,0,0,0"}));

    ReadSection({"单元格设置| 1|4||5| |0|1|2", "格1行|1,4,0,1,0,0|1,5,1,0,1,-16777216", "增加数据1",
                 "其1行|1,2,1,0,0,0|1,3,0,1,1,1"});
    EXPECT_TRUE(Sheet().CellFontItalic(1, 4));
    EXPECT_FALSE(Sheet().CellFontBold(1, 4));
    EXPECT_TRUE(Sheet().CellFontBold(1, 5));
    EXPECT_TRUE(Sheet().CellFontUnderline(1, 5));
    EXPECT_EQ(Sheet().CellBackColor(1, 5), 0xFF000000u);
    EXPECT_EQ(Sheet().CellChecked(1, 2), ui::CellCheck::Checked);
    EXPECT_EQ(Sheet().CellChecked(1, 3), ui::CellCheck::None);
    const core::ModPubVar& s = State();
    EXPECT_EQ(s.options.PriceDecimals, 4);
    EXPECT_EQ(s.options.TotalDecimals, 2);  // empty: the reset value
    EXPECT_EQ(s.options.InstallDecimals, 5);
    EXPECT_EQ(s.otherCosts.RecomputeBasePrice, 0);  // blank
    EXPECT_EQ(s.options.NormAmountByUnitPrice, 1);
    EXPECT_EQ(s.options.SpareSetting1, 2);
    EXPECT_EQ(s.options.SpareSetting2, 0);  // missing
}

TEST_F(ProjectFileSections, PriceAdjustment) {
    core::ModPubVar& s = State();
    s.otherCosts.PriceAdjustState = 66;
    s.otherCosts.RateAdjustState = 1;
    s.otherCosts.SavedRates(1) = 3;
    EXPECT_EQ(Section("总价调整数据tz"), (std::vector<std::string>{"总价调整数据tz|1|1|66|1"}));
    s.otherCosts.PriceAdjustFactor = .95;
    s.otherCosts.SavedPrices(7) = 2.5;
    s.otherCosts.RateAdjustState = 66;
    const std::vector<std::string> lines = Section("总价调整数据tz");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "总价调整数据tz|.95|1|66|66");
    EXPECT_EQ(lines[1], "工料机价格tz|7|2.5");
    EXPECT_EQ(lines[2], "费率数据tz|3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

    ReadSection({});
    EXPECT_EQ(s.otherCosts.PriceAdjustFactor, 1);
    EXPECT_EQ(s.otherCosts.RateAdjustState, 1);
    ReadSection({"总价调整数据tz|1.1||66", "工料机价格tz|12|8", "费率数据tz|1,2", "费率数据tz|3"});
    EXPECT_EQ(s.otherCosts.PriceAdjustFactor, 1.1);
    EXPECT_EQ(s.otherCosts.RateAdjustFactor, 0);
    EXPECT_EQ(s.otherCosts.RateAdjustState, 0);
    EXPECT_EQ(s.otherCosts.SavedPrices(12), 8);
    EXPECT_EQ(s.otherCosts.SavedRates(2), 2);
    EXPECT_EQ(s.otherCosts.SavedRates(19), 3);
}

TEST_F(ProjectFileSections, SupplementaryResources) {
    core::ModPubVar& s = State();
    s.catalogue.DefineCatalogueResource(20, "水泥", "t", 300);
    ReadSection({"补充数据", "补充工料|20,别名,kg,1,2,-1", "补充工料|21,补充甲, m3 ,4.5,6,-1", "补充工料|0,零,t,1",
                 "补充工料|999,九,t,1", "补充工料|1001,x,t,1", "主要材料|20,21", "补充工料|22,迟到,t,1", "主要机械|"});
    EXPECT_EQ(s.catalogue.ResourceName(20), "水泥");  // named already: kept
    EXPECT_EQ(s.catalogue.BasePrice(20), 300);
    EXPECT_EQ(s.catalogue.ResourceFlag(20), -1);
    EXPECT_EQ(s.catalogue.ResourceDefined(20), 20);
    EXPECT_EQ(s.catalogue.ResourceName(21), "补充甲");
    EXPECT_EQ(s.catalogue.ResourceUnit(21), "m3");
    EXPECT_EQ(s.catalogue.BasePrice(21), 4.5);
    EXPECT_EQ(s.catalogue.ResourceFlag(999), 0);
    EXPECT_EQ(s.catalogue.ResourceName(22), "");  // after 主要材料 no line is read
    EXPECT_EQ(s.prices.MainMaterials, "20,21");
    EXPECT_EQ(s.prices.MainMachines, "");

    s.catalogue.DefineSupplementaryResource(30, "补,充", "k|g", 1.5, -1);
    s.prices.BudgetPrice(30) = 2;
    s.catalogue.DefineSupplementaryResource(31, "未用", "t", 1, -1);  // neither priced nor used
    EXPECT_EQ(Section("补充数据"),
              (std::vector<std::string>{"补充数据", "补充工料|30,补、充,k g,1.5,2,-1", "主要材料|20,21", "主要机械|"}));
}

TEST_F(ProjectFileSections, ManagementFeeAndReports) {
    core::ModPubVar& s = State();
    s.otherCosts.BracketName = "";
    s.otherCosts.BracketUpper(15) = 9999;
    s.options.ReportSettingsSlots(3) = " 3,1 ";
    s.options.ReportSettingsSlots(81) = "81,0";  // never written
    const std::vector<std::string> fee = Section("建管费");
    ASSERT_EQ(fee.size(), 16u);
    EXPECT_EQ(fee[0], "建管费|");
    EXPECT_EQ(fee[15], "建管费P|15,0,9999,0");
    EXPECT_EQ(Section("报表设置"), (std::vector<std::string>{"报表设置", "报表设置B|3,1"}));

    std::vector<std::string> lines(fee.begin(), fee.end());
    lines[3] = "建管费P|3,100,200,1.5";
    lines.push_back("报表设置");
    lines.push_back("报表设置B|21,0,1");
    lines.push_back("报表设置B| 5 ,x|y");
    ReadSection(lines);
    EXPECT_EQ(s.otherCosts.BracketName, "定额建筑安装工程费");
    EXPECT_EQ(s.otherCosts.BracketLower(3), 100);
    EXPECT_EQ(s.otherCosts.BracketRate(3), 1.5);
    EXPECT_EQ(s.otherCosts.BracketUpper(15), 9999);
    EXPECT_EQ(s.options.ReportSettingsSlots(21), "21,0,1");
    EXPECT_EQ(s.options.ReportSettingsSlots(5), "5 ,x");
    ReadSection({"建管费|  自定基数 "});
    EXPECT_EQ(s.otherCosts.BracketName, "自定基数");
}

}  // namespace
