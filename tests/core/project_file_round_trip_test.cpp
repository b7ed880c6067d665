// A project that uses every section is saved, opened in a second program and saved again: the
// sheet and the state read back identical, the second file equals the first but for the password
// salt, and the file on disk is code page 936 with CR LF.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "platform/crypto/password_crypto.h"
#include "ui/menu.h"
#include "project_file_test_fixture.h"

namespace {

using namespace pftest;
using core::ModPubVar;

// The catalogue as start-up reads it, the same in every program.
void DefineCatalogue(ModPubVar& state) {
    // Both programs in the first test run this before anything else touches their catalogue,
    // because Snapshot compares name, unit and base price for each code up to 1100. An entry
    // defined on one side and absent on the other would show up as a reading error.
    core::ResourceCatalogue& cat = state.catalogue;
    cat.DefineCatalogueResource(1, "人工", "工日", 49.2);
    cat.DefineCatalogueResource(105, "原木", "m3", 1120);
    cat.DefineCatalogueResource(201, "碎石", "m3", 55.5);
    cat.DefineCatalogueResource(1051, "1.0m3以内单斗挖掘机", "台班", 812.37);
    cat.DefineCatalogueResource(1052, "75kW以内推土机", "台班", 640);
}

// A sparse row: each pair is a column number and its text, and columns left out are simply not
// written.
struct RowSpec {
    std::vector<std::pair<int, std::string>> cells;
};

// Entry r - 1 of this list becomes sheet row r, since row 0 is the heading. Other code refers to
// these rows by number (notes, colours, CurrentRow = 4, the expected second line of the file), so
// inserting or reordering an entry shifts all of those. Row 4 fills every column but 0, 1, 2 and
// 22; row 8 has text in column 9 alone.
const std::vector<RowSpec>& ProjectRows() {
    static const std::vector<RowSpec> rows = {
        {{{0, "一"}, {3, "第一部分  建筑安装工程费"}, {5, "公路公里"}, {6, "12.5"}, {9, "1"}, {17, "1234567.89"}}},
        {{{1, "1"}, {3, "临时工程"}, {9, "51"}, {25, "分项备注"}}},
        {{{2, "1"}, {3, "临时道路"}, {5, "km"}, {6, "3"}, {9, "52"}}},
        {{{3, "  挖掘机挖装普通土"},
          {4, "1011001"},
          {5, "1000m3"},
          {6, "2.5"},
          {7, "2  机械土方"},
          {8, "4"},
          {9, "53"},
          {10, "2"},
          {11, "预算"},
          {12, "3.1"},
          {13, "2.2"},
          {14, "4.35"},
          {15, "2700.5"},
          {16, "1080.2"},
          {17, "2700.5"},
          {18, "1000"},
          {19, "已抽换"},
          {20, "[52,6]*2"},
          {21, "105,201"},
          {23, "1011001,1,2.5,1051,1.2,999,2700,-1"},
          {24, "1┊2┊3"},
          {25, "自定义"}}},
        {{{3, "第二部分  设备及工具购置费"}, {9, "2"}}},
        {{{3, "其他费用"}, {9, "54"}, {10, "8"}, {23, "[01]*0.02"}}},
        {{{0, "二"}, {3, "第三部分"}, {9, "55"}}},
        {{{9, "56"}}},
    };
    return rows;
}

// The looks the reader gives a row, set here by the rules themselves.
void ApplyExpectedLooks(const ModPubVar& state, ui::Grid& sheet, int r) {
    // Works out colour and alignment without calling the reader, so that ExpectSameSheet checks
    // the reader against a second statement of the rules. The row's texts must already be in the
    // sheet, because the level is derived from them.
    const core::DisplayOptions& d = state.display;
    // A norm number of 1000000 or more makes the row level 4, whatever columns 0 to 2 hold;
    // 1011001 in row 4 is such a number.
    if (base::LenientNumber(sheet.Text(r, core::NormNo)) >= 1000000) {
        sheet.SetCellForeColor({r, 0, r, 25}, static_cast<ui::Colour>(d.Level4Color));
        sheet.SetCellAlignment({r, core::RowName}, static_cast<ui::Alignment>(d.Level4Align));
        return;
    }
    // These values stay for a row with neither a norm number of that size nor text in columns 0 to
    // 2, such as rows 5, 6 and 8.
    ui::Colour fore = 0;
    int align = 1;
    // The three tests run in sequence without else, so the last filled column wins: text in both 0
    // and 2 gives level 3. The comma joins both assignments into the body of the if; a semicolon
    // there would make the alignment unconditional.
    if (!sheet.Text(r, 0).empty()) fore = static_cast<ui::Colour>(d.Level1Color), align = d.Level1Align;
    if (!sheet.Text(r, 1).empty()) fore = static_cast<ui::Colour>(d.Level2Color), align = d.Level2Align;
    if (!sheet.Text(r, 2).empty()) fore = static_cast<ui::Colour>(d.Level3Color), align = d.Level3Align;
    // The colour covers the whole row, columns 0 to 25, while the alignment goes to the name cell
    // alone.
    sheet.SetCellForeColor({r, 0, r, 25}, fore);
    sheet.SetCellAlignment({r, core::RowName}, static_cast<ui::Alignment>(align));
}

// Fills the state and sheet that the first test expects back from the file. A value added here
// proves something only if it differs from what a newly started program holds; otherwise the
// comparison passes even when the file drops it. Each new value also needs an entry in Snapshot.
void FillProject(core::QfroadApp& app) {
    ModPubVar& s = app.State();
    ui::Grid& sheet = app.Main().VSFlexGrid1;
    s.ResetProjectValues();  // as every new project starts
    // Set before the row loop because ApplyExpectedLooks reads them. The second program is given
    // the same 4 and 7 by hand before it opens the file; change one place and the other must
    // follow.
    s.display.Level1Align = 4;
    s.display.Level3Align = 7;
    s.identity.NormNameIndent = "  ";

    const auto& rows = ProjectRows();
    // One more than the list for heading row 0: eight entries give nine rows.
    sheet.SetRows(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        for (const auto& [col, text] : rows[static_cast<std::size_t>(r - 1)].cells) sheet.SetText(r, col, text);
        ApplyExpectedLooks(s, sheet, r);
        // ExpectSameSheet compares the read height with the literal 300, so the two numbers belong
        // together.
        sheet.SetRowHeight(r, 300);
    }
    // Formats are spread over filled and empty cells. Cell 2,17 has an underline and a back colour
    // but no text, and 6,5 has just a colour, so a format has to survive without any text beside
    // it.
    sheet.SetCellFontBold({1, 3}, true);
    sheet.SetCellFontItalic({4, 6}, true);
    sheet.SetCellFontUnderline({2, 17}, true);
    sheet.SetCellBackColor({2, 17}, 0xC0FFC0);
    sheet.SetCellBackColor({6, 5}, 0x80000005);  // a system colour: the high bit set
    sheet.SetCellChecked({4, 6}, ui::CellCheck::Checked);
    sheet.SetCellChecked({7, 0}, ui::CellCheck::Checked);
    // A note is three settings on one cell: the text as cell data, the picture, and its alignment.
    // Cells 5,0 and 1,25 get a note although ProjectRows gives them no text.
    for (auto [r, c, note] : {std::tuple{4, 3, "挖方按天然密实方计"}, {5, 0, "说明"}, {1, 25, "备注的批注"}}) {
        sheet.SetCellData({r, c}, note);
        sheet.SetCellPicture({r, c}, app.Main().imgNote.GetPicture());
        sheet.SetCellPictureAlignment({r, c}, ui::PictureAlign::RightTop);
    }

    s.identity.ProjectKind = core::FeasibilityEstimate;
    s.identity.SheetStyle = 0;
    s.identity.ProjectPassword = "秘密abc";
    // The first test expects the second program's grid to stand on row 4 after opening.
    s.identity.CurrentRow = 4;
    s.otherCosts.FeeChainMode = 8;
    for (int k = 1; k <= core::kCustomFeeSelectorCount; ++k)
        s.otherCosts.CustomFeeSelector(k) = static_cast<std::int16_t>(k * 3 - 14);  // S1..S9: -11 .. 13
    s.otherCosts.InsuranceConfirmed = 1;

    s.rates.OtherWorksRate = 1.5;
    // Slot 4 is a zero between filled slots: 0.25, 0.5, 0.75, 0, 1.25 and so on up to 2.5. A zero
    // that was skipped instead of holding its place would shift the later rates.
    for (int k = 1; k <= 10; ++k) s.rates.ProposalRates(k) = k == 4 ? 0 : k * 0.25;
    core::ProjectProperties& p = s.properties;
    p.ProjectName = "青枫至白沙公路";
    p.CompileScope = "K0+000~K12+500";
    p.ContractSection = "A1";
    p.RouteLength = 12.5;
    s.rates.EquipmentRate = 3;
    s.rates.PlannedProfitRate = 4;
    s.rates.CompositeTaxRate = 3.41;
    p.Compiler = "张三";
    p.Reviewer = "李四";
    p.CompileDate = "2024年5月";
    p.ProjectDescription = "说明 一行";
    p.RoadClass = "二级";
    p.Terrain = "山岭重丘";
    p.NewOrRebuild = "新建";
    p.WorksType = "路基";
    p.MaintenanceMonths = 6;
    p.WinterLabourRate = 1.2;
    p.RainLabourRate = -0.5;
    p.NightLabourRate = 0;
    p.TemporaryLabour = 350;
    p.SummaryToTable02 = "汇总";
    p.CompilingUnit = "青枫设计院";
    p.ProvisionalSumInBill = "不包括在清单中";
    p.OtherProperties = "其他";
    p.AnnualPriceRise = 4;
    p.EstimateYear = 2008;
    p.MachineCostRiseRegion = "青海";
    // Repeats by hand the 4 percent and the year 2008 set just above: 1.04 to the 12th power,
    // about 1.601. Snapshot compares it to 17 significant digits, so keep the three values in
    // step.
    p.PriceRiseFactor = std::pow(1 + 4.0 / 100, 2008 - 1996);
    p.MachineCostFactor = 1.15;

    core::ProjectPrices& pr = s.prices;
    core::ResourceCatalogue& cat = s.catalogue;
    pr.FixedCostFactor = 1.1;
    // 21.5 and 36.25 are exact in binary, so a float holds them without rounding and they print
    // the same after a round trip.
    pr.ShipLabourRate = 21.5f;
    pr.DiverLabourRate = 36.25f;
    pr.VehicleFeeFile = "新疆标准.qfvt";
    cat.ResourceName(105) = "原木(用户)";  // a name the user changed travels with the price line
    // Codes 1052 and 201 are given a zero price on purpose of comparison: they still carry other
    // data below, a machine composition and a price row. Codes 380 and 990 are the supplementary
    // resources defined further down.
    for (auto [code, price] : {std::pair{1, 52.3}, {105, 1350.0}, {1051, 900.5}, {1052, 0.0}, {201, 0.0}, {380, 4.0}, {990, 130.0}}) {
        pr.BudgetPrice(code) = price;
    }
    // The name inside this row is still 原木, while ResourceName(105) was changed above. Snapshot
    // compares both, so reading the row must not overwrite the changed name.
    pr.MaterialPriceRow(105) = "105┊原木┊m3┊1200┊30┊2";
    pr.MaterialPriceRow(201) = "201┊碎石┊m3┊50";  // no budget price, yet its row is kept
    // Machine arrays are indexed by resource code minus 400: 1051 lands in slot 651 and 1052 in
    // slot 652. Snapshot therefore runs these arrays up to 700.
    pr.VehicleTax(1051 - 400) = 12.5;
    pr.MachineComposition(1051 - 400) = "1051,210.5,1,2,258,40.2";
    pr.VehicleTaxRecord(1051 - 400) = "a,b,c";
    pr.MachineComposition(1052 - 400) = "1052,180,1,2";  // empty record: the line ends in "|"
    // The mark stored for a used resource is its own code, which fits in 16 bits for all of these.
    for (int code : {1, 105, 201, 380, 1051, 1052}) cat.ResourceUsed(code) = static_cast<std::int16_t>(code);

    // 252 entries are 14 blocks of 18. Each seventh one is negative, the rest positive: entry 1 is
    // 0.125, entry 7 is -0.07, entry 252 is -2.52.
    for (int i = 1; i <= 252; ++i) s.rates.RateTable(i) = (i % 7 == 0) ? -i / 100.0 : i * 0.125;
    // Needs the rate table filled first: block c starts after entry (c - 1) * 18, and its entries
    // 8, 15 and 18 are copied. For c = 2 these are entries 26, 33 and 36, that is 3.25, 4.125 and
    // 4.5; for c = 14 the last is entry 252.
    for (int c = 1; c <= 14; ++c) {
        s.rates.CompositeRates(c, 1) = s.rates.RateTable((c - 1) * 18 + 8);
        s.rates.CompositeRates(c, 2) = s.rates.RateTable((c - 1) * 18 + 15);
        s.rates.CompositeRates(c, 3) = s.rates.RateTable((c - 1) * 18 + 18);
    }
    s.rates.LocationRateOptions = "北京,平原,一类";
    s.rates.LocationRateFactors = "1,1.2,1";
    s.rates.RateSchemeName = "部颁标准";
    s.rates.RatesSet = 1;
    // This name must also reach the second program's window, where the first test expects it as a
    // visible fl13 menu caption.
    s.rates.FeeClassNames(13) = "钢结构";
    s.rates.ChargeUnclassedNorms = 0;

    pr.SelfMaterialSiteRate = 12;
    // Self-made material rows are indexed by a running number, but the transport and source price
    // rows below by resource code. In each case the first field of the text repeats the index.
    pr.SelfMaterialRow(1) = "1,碎石,m3,30,2.5";
    pr.SelfMaterialRow(2) = "2,砂,m3,40";
    pr.TransportRows(105) = "105,汽车,10,2.5";
    pr.SourcePriceRows(201) = "201,采购价,30";

    s.options.PriceDecimals = 3;
    s.options.TotalDecimals = 0;
    s.options.InstallDecimals = 1;
    s.otherCosts.RecomputeBasePrice = 1;
    s.options.LockedRows = 2;
    s.options.NormAmountByUnitPrice = 1;
    s.options.SpareSetting1 = 7;
    s.options.SpareSetting2 = -3;

    s.otherCosts.PriceAdjustFactor = 1.05;
    s.otherCosts.RateAdjustFactor = .95;
    s.otherCosts.PriceAdjustState = 66;
    s.otherCosts.RateAdjustState = 66;
    s.otherCosts.SavedPrices(1) = 49.8;
    s.otherCosts.SavedPrices(105) = 1300;
    for (int i = 1; i <= 252; ++i) s.otherCosts.SavedRates(i) = i * 0.5;

    // DefineCatalogue does not know these two codes, so the second program can learn their names,
    // units and prices from the file alone.
    cat.DefineSupplementaryResource(380, "补充材料A", "kg", 3.5, -1);
    cat.DefineSupplementaryResource(990, "补充机械B", "台班", 120, -1);
    cat.ResourceUsed(990) = 990;
    pr.MainMaterials = "105,201";
    pr.MainMachines = "1051";

    s.otherCosts.BracketName = "建安费合计";
    // Brackets adjoin, each upper limit being the next lower one: bracket 1 is 0 to 100 at 2.4,
    // bracket 15 is 1400 to 1500 at 1.
    for (int i = 1; i <= 15; ++i) {
        s.otherCosts.BracketLower(i) = (i - 1) * 100;
        s.otherCosts.BracketUpper(i) = i * 100;
        s.otherCosts.BracketRate(i) = (25 - i) / 10.0;
    }
    // Slots 1, 21 and 80 are filled and the gaps stay empty. Slot 80 supplies the last line of the
    // file, which TheFileIsCodePage936WithCrLf checks word for word.
    s.options.ReportSettingsSlots(1) = "1,0,1,1,0,宋体,10";
    s.options.ReportSettingsSlots(21) = "21,1,0";
    s.options.ReportSettingsSlots(80) = "80,0";
}

// Every value the file carries, named, for a readable difference.
std::vector<std::pair<std::string, std::string>> Snapshot(const ModPubVar& s) {
    // Two snapshots are compared position by position. All loops have fixed bounds, so any two
    // states give lists of equal length and order; an entry that depended on the state would break
    // that pairing. The loops start at 0 and mostly run past the filled range, which also catches
    // a value read into the wrong slot.
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&](std::string name, const auto& value) {
        std::ostringstream text;
        // 17 significant digits tell any two different doubles apart, so equal text means equal
        // value.
        text.precision(17);
        text << value;
        out.emplace_back(std::move(name), text.str());
    };
    const core::ProjectProperties& p = s.properties;
    add("ProjectKind", s.identity.ProjectKind);
    add("SheetStyle", s.identity.SheetStyle);
    add("ProjectPassword", s.identity.ProjectPassword);
    add("CurrentRow", s.identity.CurrentRow);
    add("FeeChainMode", s.otherCosts.FeeChainMode);
    for (int i = 0; i <= 15; ++i) add("CustomFeeBases" + std::to_string(i), s.otherCosts.CustomFeeBases(i));
    add("InsuranceConfirmed", s.otherCosts.InsuranceConfirmed);
    // These texts share one label, so a failure has to be identified by the values printed with
    // it.
    for (const std::string* text : {&p.ProjectName, &p.CompileScope, &p.ContractSection, &p.Compiler, &p.Reviewer,
                                    &p.CompileDate, &p.ProjectDescription, &p.RoadClass, &p.Terrain, &p.NewOrRebuild,
                                    &p.WorksType, &p.SummaryToTable02, &p.CompilingUnit, &p.ProvisionalSumInBill,
                                    &p.OtherProperties, &p.MachineCostRiseRegion}) {
        add("property text", *text);
    }
    // The braces deduce a single element type, so each member listed here must be a double; an
    // integer member would not compile and needs its own add.
    for (double v : {p.RouteLength, p.MaintenanceMonths, p.WinterLabourRate, p.RainLabourRate, p.NightLabourRate,
                     p.TemporaryLabour, p.AnnualPriceRise, p.EstimateYear, p.PriceRiseFactor, p.MachineCostFactor,
                     s.rates.EquipmentRate, s.rates.PlannedProfitRate, s.rates.CompositeTaxRate, s.rates.OtherWorksRate}) {
        add("property number", v);
    }
    for (int k = 0; k <= 20; ++k) add("ProposalRates" + std::to_string(k), s.rates.ProposalRates(k));
    for (int i = 0; i <= 300; ++i) add("RateTable" + std::to_string(i), s.rates.RateTable(i));
    for (int c = 0; c <= 15; ++c)
        for (int k = 0; k <= 3; ++k) add("CompositeRates" + std::to_string(c) + "," + std::to_string(k), s.rates.CompositeRates(c, k));
    add("LocationRateOptions", s.rates.LocationRateOptions);
    add("LocationRateFactors", s.rates.LocationRateFactors);
    add("RateSchemeName", s.rates.RateSchemeName);
    add("RatesSet", s.rates.RatesSet);
    for (int i = 0; i <= 20; ++i) add("FeeClassNames" + std::to_string(i), s.rates.FeeClassNames(i));
    add("ChargeUnclassedNorms", s.rates.ChargeUnclassedNorms);
    const core::ProjectPrices& pr = s.prices;
    add("FixedCostFactor", pr.FixedCostFactor);
    add("ShipLabourRate", pr.ShipLabourRate);
    add("DiverLabourRate", pr.DiverLabourRate);
    add("VehicleFeeFile", pr.VehicleFeeFile);
    add("MainMaterials", pr.MainMaterials);
    add("MainMachines", pr.MainMachines);
    add("SelfMaterialSiteRate", pr.SelfMaterialSiteRate);
    for (int i = 0; i <= 400; ++i) {
        const std::string n = std::to_string(i);
        add("MaterialPriceRow" + n, pr.MaterialPriceRow(i));
        add("SelfMaterialRow" + n, pr.SelfMaterialRow(i));
        add("TransportRows" + n, pr.TransportRows(i));
        add("SourcePriceRows" + n, pr.SourcePriceRows(i));
    }
    for (int i = 0; i <= 700; ++i) {
        const std::string n = std::to_string(i);
        add("VehicleTax" + n, pr.VehicleTax(i));
        add("MachineComposition" + n, pr.MachineComposition(i));
        add("VehicleTaxRecord" + n, pr.VehicleTaxRecord(i));
    }
    const core::ResourceCatalogue& cat = s.catalogue;
    // 1100 covers the highest code in use, 1052. A test resource with a higher code needs a higher
    // bound here, or its loss would go unnoticed.
    for (int code = 0; code <= 1100; ++code) {
        const std::string n = std::to_string(code);
        add("BudgetPrice" + n, pr.BudgetPrice(code));
        add("ResourceName" + n, cat.ResourceName(code));
        add("ResourceUnit" + n, cat.ResourceUnit(code));
        add("BasePrice" + n, cat.BasePrice(code));
        add("ResourceFlag" + n, cat.ResourceFlag(code));
        add("ResourceUsed" + n, cat.ResourceUsed(code));
        add("ResourceDefined" + n, cat.ResourceDefined(code));
        add("SavedPrices" + n, s.otherCosts.SavedPrices(code));
    }
    for (int i = 0; i <= 300; ++i) add("SavedRates" + std::to_string(i), s.otherCosts.SavedRates(i));
    for (const std::int16_t* v : {&s.options.PriceDecimals, &s.options.TotalDecimals, &s.options.InstallDecimals,
                                  &s.otherCosts.RecomputeBasePrice, &s.options.LockedRows,
                                  &s.options.NormAmountByUnitPrice, &s.options.SpareSetting1, &s.options.SpareSetting2,
                                  &s.otherCosts.PriceAdjustState, &s.otherCosts.RateAdjustState}) {
        add("option", *v);
    }
    add("PriceAdjustFactor", s.otherCosts.PriceAdjustFactor);
    add("RateAdjustFactor", s.otherCosts.RateAdjustFactor);
    add("BracketName", s.otherCosts.BracketName);
    for (int i = 0; i <= 15; ++i) {
        add("Bracket" + std::to_string(i), s.otherCosts.BracketLower(i));
        add("Bracket" + std::to_string(i), s.otherCosts.BracketUpper(i));
        add("Bracket" + std::to_string(i), s.otherCosts.BracketRate(i));
    }
    for (int i = 0; i <= 100; ++i) add("ReportSettingsSlots" + std::to_string(i), s.options.ReportSettingsSlots(i));
    return out;
}

void ExpectSameSheet(const ui::Grid& want, const ui::Grid& got) {
    // A fatal failure leaves this function alone and the calling test goes on. It keeps the loop
    // from reading rows that the second sheet does not have.
    ASSERT_EQ(got.Rows(), want.Rows());
    for (int r = 1; r < want.Rows(); ++r) {
        EXPECT_EQ(got.RowHeight(r), 300) << "row " << r;
        for (int c = 0; c < core::SheetColumnCount; ++c) {
            SCOPED_TRACE("cell " + std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(got.Text(r, c), want.Text(r, c));
            EXPECT_EQ(got.CellForeColor(r, c), want.CellForeColor(r, c));
            EXPECT_EQ(got.CellAlignment(r, c), want.CellAlignment(r, c));
            EXPECT_EQ(got.CellFontBold(r, c), want.CellFontBold(r, c));
            EXPECT_EQ(got.CellFontItalic(r, c), want.CellFontItalic(r, c));
            EXPECT_EQ(got.CellFontUnderline(r, c), want.CellFontUnderline(r, c));
            EXPECT_EQ(got.CellBackColor(r, c), want.CellBackColor(r, c));
            EXPECT_EQ(got.CellChecked(r, c), want.CellChecked(r, c));
            EXPECT_EQ(got.CellData(r, c), want.CellData(r, c));
            EXPECT_EQ(got.CellPicture(r, c), want.CellPicture(r, c));
            // Picture alignment matters just where there is a note; other cells may hold any
            // value.
            if (!want.CellData(r, c).empty()) {
                EXPECT_EQ(got.CellPictureAlignment(r, c), ui::PictureAlign::RightTop);
            }
        }
    }
}

// Splits at the pair CR LF, so a lone CR or LF stays inside its line where a test can find it.
// Neither byte occurs inside a two-byte character of code page 936, so the search cannot cut one
// in half. For "a\r\nb\r\n" the start moves 0, 3, 6 and ends at the size; without the last pair, b
// would be missing from the result and the check after the loop fails.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "bytes after the last CR LF";
    return lines;
}

class ProjectFileRoundTrip : public ProjectFileTest {};

TEST_F(ProjectFileRoundTrip, EverySectionReadsBackAndSavesTheSameFile) {
    // The catalogue comes first because FillProject renames resource 105; defining it afterwards
    // would put the old name back.
    DefineCatalogue(State());
    FillProject(app_);
    const fs::path first = ProjectFolder() / "往返.ggy";
    Save(first);
    EXPECT_EQ(State().identity.ProjectModified, 0);
    EXPECT_EQ(app_.Main().Caption(), "青枫公路造价    " + base::NativePath(first));
    EXPECT_EQ(recentUpdates_, 1);

    // A second program opens the file.
    qftest::ScriptedUi otherUi;
    qftest::NoPasswordCrypto noCrypto;
    qftest::NoWorkbookSaver noWorkbooks;
    // The second program shares the folder, settings and file association with the first but has
    // its own state, window and message log.
    core::QfroadApp other(base::ProgramFolder(folder_.Path()), settings_, association_, otherUi, noCrypto, noWorkbooks);
    DefineCatalogue(other.State());
    other.State().display.Level1Align = 4;
    other.State().display.Level3Align = 7;
    other.Main().VSFlexGrid1.SetCols(core::SheetColumnCount);
    // Starts with far more rows than the project has, so the reader must cut the sheet down to 9
    // for ExpectSameSheet to pass.
    other.Main().VSFlexGrid1.SetRows(35);
    // Qddkwj takes no file argument; the path has to be in the state, and the password to type in
    // the fixture, before the call.
    other.State().identity.ProjectFilePath = base::NativePath(first);
    typedPassword_ = "秘密abc";
    ASSERT_EQ(core::Qddkwj(other, hooks_), core::ReadOutcome::Completed);
    EXPECT_EQ(passwordPrompts_, 1);
    EXPECT_EQ(other.State().identity.ProjectFilePath, base::NativePath(first));
    EXPECT_EQ(other.State().identity.SheetBuilt, 1);
    EXPECT_EQ(other.Main().VSFlexGrid1.Row(), 4);
    EXPECT_EQ(other.Main().VSFlexGrid1.Col(), 3);
    EXPECT_EQ(other.Main().Menu("fl13", 0).Caption(), "钢结构");
    EXPECT_TRUE(other.Main().Menu("fl13", 0).Visible());
    EXPECT_FALSE(other.Main().Menu("fl14", 1).Visible());

    ExpectSameSheet(app_.Main().VSFlexGrid1, other.Main().VSFlexGrid1);
    const auto want = Snapshot(State());
    const auto got = Snapshot(other.State());
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].second, want[i].second) << want[i].first;
    }

    // Saved again, the file differs only in the password field (a new salt).
    const fs::path second = ProjectFolder() / "往返2.ggy";
    // The state's path and the argument are both moved to the new file, which leaves the first one
    // intact for the comparison.
    other.State().identity.ProjectFilePath = base::NativePath(second);
    core::Subbcwjsj(other, second, hooks_);
    const std::vector<std::string> a = Lines(ReadBytes(first));
    const std::vector<std::string> b = Lines(ReadBytes(second));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a[0], b[0]);
    // Decodes before looking for bars, because the second byte of a code page 936 character can
    // have the same value as '|'. Then the text between the first and second bar is cut out:
    // "设置密码|pbkdf2-sha256$...|rest" becomes "设置密码||rest".
    auto withoutPassword = [](const std::string& header) {
        const std::string text = base::DecodeCp936(header);
        const std::size_t bar1 = text.find('|');
        const std::size_t bar2 = text.find('|', bar1 + 1);
        EXPECT_TRUE(text.substr(bar1 + 1).starts_with("pbkdf2-sha256$")) << text;
        return text.substr(0, bar1 + 1) + text.substr(bar2);
    };
    EXPECT_EQ(withoutPassword(a[0]), withoutPassword(b[0]));
    // Starts at 1 because the header was compared above; the label adds one to count lines as an
    // editor does. Decoding both sides makes a difference readable.
    for (std::size_t i = 1; i < a.size(); ++i) EXPECT_EQ(base::DecodeCp936(b[i]), base::DecodeCp936(a[i])) << "line " << i + 1;
}

TEST_F(ProjectFileRoundTrip, TheFileIsCodePage936WithCrLf) {
    DefineCatalogue(State());
    FillProject(app_);
    // Has to follow FillProject, which sets a password.
    State().identity.ProjectPassword.clear();
    const fs::path file = ProjectFolder() / "字节.ggy";
    Save(file);
    const std::string bytes = ReadBytes(file);
    // 设置密码 in GBK, then the two blanks of a project without a password.
    EXPECT_EQ(bytes.substr(0, 12), "\xC9\xE8\xD6\xC3\xC3\xDC\xC2\xEB|  |");
    // The first LF must come directly after the first CR; the loop below then looks for strays in
    // the remaining lines.
    EXPECT_EQ(bytes.find('\n') - 1, bytes.find('\r'));
    const std::vector<std::string> lines = Lines(bytes);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\r'), std::string::npos);
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    EXPECT_EQ(base::DecodeCp936(lines[1]), "一|||第一部分  建筑安装工程费||公路公里|12.5|||1||||||||1234567.89||||||||备份");
    EXPECT_EQ(base::DecodeCp936(lines.back()), "报表设置B|80,0");
}

TEST_F(ProjectFileRoundTrip, LoneCrLineEndsReadAsCrLf) {
    // Two sheet rows plus the heading give the 3 rows expected below. The blanks around 2.5 and 范围
    // must go, while the two leading blanks of the row name must stay.
    const std::vector<std::string> lines = {Header(), RowLine({{0, "一"}, {3, "路基"}, {9, "1"}}),
                                            RowLine({{3, "  挖土方"}, {4, "1010001"}, {9, "51"}}), "属性文件|  1 | 2.5",
                                            "名称 | 范围"};
    for (std::string_view end : {"\r\n", "\r"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : "CR LF");
        const fs::path file = ProjectFolder() / "cr.ggy";
        WriteBytes(file, FileBytes(lines, end));
        ASSERT_EQ(ReadFile(file), core::ReadOutcome::Completed);
        EXPECT_EQ(Sheet().Rows(), 3);
        EXPECT_EQ(Sheet().Text(2, core::RowName), "  挖土方");
        EXPECT_EQ(State().rates.OtherWorksRate, 2.5);
        EXPECT_EQ(State().properties.CompileScope, "范围");
    }
}

// The verifier written by the real cryptography opens with the password and no other.
TEST_F(ProjectFileRoundTrip, RealCryptographyVerifiesThePassword) {
    // hooks_ holds just the address of this object, so it has to live until the last read of the
    // test.
    crypto::OpenSslPasswordCrypto real;
    hooks_.crypto = &real;
    // The blanks around the password are not part of it: the file opens with 口令 typed without
    // them, and that is also what the state holds afterwards.
    State().identity.ProjectPassword = "  口令 ";
    Sheet().SetRows(2);
    Sheet().SetText(1, core::RowName, "行");
    const fs::path file = ProjectFolder() / "密码.ggy";
    Save(file);
    const std::string header = base::DecodeCp936(Lines(ReadBytes(file))[0]);
    EXPECT_TRUE(header.starts_with("设置密码|pbkdf2-sha256$"));
    // Covers the outer blanks of the password as well as the two-blank field that marks a project
    // without one.
    EXPECT_EQ(header.find(' '), std::string::npos);

    for (auto [typed, outcome] : {std::pair{"口令", core::ReadOutcome::Completed}, {"口令x", core::ReadOutcome::Refused}}) {
        SCOPED_TRACE(typed);
        typedPassword_ = typed;
        // The expected message must be registered before the read that raises it; the accepted
        // password registers none.
        if (outcome == core::ReadOutcome::Refused) ui_.ExpectExactMessage("密码不正确，无法打开本项目；现新建一项目。");
        EXPECT_EQ(ReadFile(file), outcome);
        // After a refusal the password is empty, in line with the message that a new project has
        // been started.
        EXPECT_EQ(State().identity.ProjectPassword, outcome == core::ReadOutcome::Completed ? "口令" : "");
    }
}

}  // namespace
