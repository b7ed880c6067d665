#include "core/mod_pub_var.h"

#include "base/failure.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using core::ModPubVar;

// One variable, or one index range of an array, of the state: how to dirty it and what it must hold
// afterwards. Scalars use the range 0..0 and ignore the index.
struct Case {
    std::string name;
    int first = 0;
    int last = 0;
    std::function<void(int)> dirty;
    std::function<::testing::AssertionResult(int)> holds;
};

template <class T>
std::string Show(const T& v) {
    std::ostringstream out;
    if constexpr (std::is_same_v<T, std::string>) {
        out << '"' << v << '"';
    } else if constexpr (std::is_integral_v<T>) {
        out << static_cast<long long>(v);
    } else {
        out.precision(17);
        out << v;
    }
    return out.str();
}

// A value that is surely not `v`.
template <class T>
T Dirt(const T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        return v + "脏";
    } else {
        return static_cast<T>(v + 7);
    }
}

// get(i) returns the element as a reference; want is what it must hold after the reset.
template <class Get, class T>
Case MakeCase(std::string name, int first, int last, Get get, T want, T dirt) {
    return Case{std::move(name), first, last, [get, dirt](int i) { get(i) = dirt; },
                [get, want](int i) -> ::testing::AssertionResult {
                    if (get(i) == want) return ::testing::AssertionSuccess();
                    return ::testing::AssertionFailure() << "holds " << Show(get(i)) << ", want " << Show(want);
                }};
}

// A scalar the reset sets to `want`.
template <class T>
Case Reset(std::string name, T& v, T want) {
    return MakeCase(std::move(name), 0, 0, [&v](int) -> T& { return v; }, want, Dirt(want));
}

// Elements first..last of an array that the reset sets to `want`.
template <class A>
Case ResetSlots(std::string name, A& a, int first, int last, typename A::value_type want) {
    return MakeCase(std::move(name), first, last, [&a](int i) -> typename A::value_type& { return a(i); }, want,
                    Dirt(want));
}

// A scalar the reset keeps: it is dirtied and must still hold the dirt.
template <class T>
Case Kept(std::string name, T& v) {
    const T dirt = Dirt(T{});
    return MakeCase(std::move(name), 0, 0, [&v](int) -> T& { return v; }, dirt, dirt);
}

template <class A>
Case KeptSlots(std::string name, A& a, int first, int last) {
    const auto dirt = Dirt(typename A::value_type{});
    return MakeCase(std::move(name), first, last, [&a](int i) -> typename A::value_type& { return a(i); }, dirt,
                    dirt);
}

void DirtyAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        for (int i = c.first; i <= c.last; ++i) c.dirty(i);
    }
}

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = c.first; i <= c.last; ++i) {
            const ::testing::AssertionResult r = c.holds(i);
            EXPECT_TRUE(r) << c.name << (c.first == c.last ? std::string() : "(" + std::to_string(i) + ")");
            if (!r) break;  // one report per variable is enough
        }
    }
}

class ModPubVarTest : public ::testing::Test {
protected:
    std::unique_ptr<ModPubVar> owned = std::make_unique<ModPubVar>();
    ModPubVar& s = *owned;

    void RunReset() {
        s.ResetProjectValues();
        s.ResetClosingValues();
    }

    // Every variable that the reset gives a value, with that value, for a project of kind 2.
    std::vector<Case> ResetCases() {
        auto& id = s.identity;
        auto& pr = s.prices;
        auto& ra = s.rates;
        auto& oc = s.otherCosts;
        auto& p = s.properties;
        auto& op = s.options;
        const std::string empty;
        std::vector<Case> cases = {
            // The last project's row results and totals never reach the next one's first calculation.
            Reset("RowFeeCursor", s.rowCost.RowFeeCursor, std::int32_t{0}),
            ResetSlots("RowRates", s.rowCost.RowRates, 0, 20, 0.0),
            Reset("LabourCost", s.rowCost.LabourCost, 0.0),
            Reset("InstallationCost", s.rowCost.InstallationCost, 0.0),
            Reset("TotalNormBase", s.totals.TotalNormBase, 0.0),
            Reset("TotalTax", s.totals.TotalTax, 0.0),
            Reset("SheetStyle", id.SheetStyle, std::int16_t{0}),
            Reset("ProjectPassword", id.ProjectPassword, empty),
            Reset("ProjectModified", id.ProjectModified, std::int16_t{0}),
            Reset("NormNameIndent", id.NormNameIndent, std::string("  ")),
            Reset("DataRowHeight", id.DataRowHeight, std::int16_t{300}),

            ResetSlots("BudgetPrice", pr.BudgetPrice, 1, 1100, 0.0),
            ResetSlots("VehicleTax", pr.VehicleTax, 0, 700, 0.0),
            ResetSlots("MachineComposition", pr.MachineComposition, 0, 700, empty),
            ResetSlots("VehicleTaxRecord", pr.VehicleTaxRecord, 0, 700, empty),
            Reset("MainMaterials", pr.MainMaterials, empty),
            Reset("MainMachines", pr.MainMachines, empty),
            Reset("FixedCostFactor", pr.FixedCostFactor, 1.0),
            Reset("ShipLabourRate", pr.ShipLabourRate, 20.05f),
            Reset("DiverLabourRate", pr.DiverLabourRate, 35.0f),
            Reset("VehicleFeeFile", pr.VehicleFeeFile, empty),
            ResetSlots("MaterialPriceRow", pr.MaterialPriceRow, 1, 400, empty),
            ResetSlots("SelfMaterialRow", pr.SelfMaterialRow, 1, 400, empty),
            Reset("SelfMaterialSiteRate", pr.SelfMaterialSiteRate, 15.0),
            ResetSlots("TransportRows", pr.TransportRows, 1, 400, empty),
            ResetSlots("SourcePriceRows", pr.SourcePriceRows, 1, 400, empty),

            ResetSlots("RateTable", ra.RateTable, 1, 300, 0.0),
            Reset("EquipmentRate", ra.EquipmentRate, 3.0),
            Reset("PlannedProfitRate", ra.PlannedProfitRate, 4.0),
            Reset("CompositeTaxRate", ra.CompositeTaxRate, 3.41),
            Reset("OtherWorksRate", ra.OtherWorksRate, 0.0),
            Reset("RateSchemeName", ra.RateSchemeName, empty),
            ResetSlots("FeeClassNames", ra.FeeClassNames, 13, 20, empty),
            Reset("ChargeUnclassedNorms", ra.ChargeUnclassedNorms, std::int16_t{1}),
            Reset("LocationRateOptions", ra.LocationRateOptions, empty),
            Reset("LocationRateFactors", ra.LocationRateFactors, empty),
            ResetSlots("ProposalRates", ra.ProposalRates, 1, 20, 0.0),

            Reset("FeeChainMode", oc.FeeChainMode, std::int16_t{0}),
            ResetSlots("CustomFeeBases", oc.CustomFeeBases, 0, 15, std::int16_t{0}),
            Reset("RecomputeBasePrice", oc.RecomputeBasePrice, std::int16_t{0}),
            ResetSlots("BracketLower", oc.BracketLower, 1, 15, 0.0),
            ResetSlots("BracketUpper", oc.BracketUpper, 1, 15, 0.0),
            ResetSlots("BracketRate", oc.BracketRate, 1, 15, 0.0),
            Reset("BracketName", oc.BracketName, std::string("定额建筑安装工程费")),
            Reset("PriceAdjustFactor", oc.PriceAdjustFactor, 1.0),
            Reset("RateAdjustFactor", oc.RateAdjustFactor, 1.0),
            ResetSlots("SavedPrices", oc.SavedPrices, 1, 1100, 0.0),
            ResetSlots("SavedRates", oc.SavedRates, 1, 300, 0.0),
            Reset("PriceAdjustState", oc.PriceAdjustState, std::int16_t{1}),
            Reset("RateAdjustState", oc.RateAdjustState, std::int16_t{1}),
            Reset("InsuranceConfirmed", oc.InsuranceConfirmed, std::int16_t{0}),

            Reset("ProjectName", p.ProjectName, empty),
            Reset("CompileScope", p.CompileScope, empty),
            Reset("ContractSection", p.ContractSection, empty),
            Reset("Compiler", p.Compiler, empty),
            Reset("Reviewer", p.Reviewer, empty),
            Reset("CompileDate", p.CompileDate, empty),
            Reset("CompilingUnit", p.CompilingUnit, empty),
            Reset("ProjectDescription", p.ProjectDescription, empty),
            Reset("OtherProperties", p.OtherProperties, empty),
            Reset("RouteLength", p.RouteLength, 0.0),
            Reset("RoadClass", p.RoadClass, empty),
            Reset("Terrain", p.Terrain, empty),
            Reset("NewOrRebuild", p.NewOrRebuild, empty),
            Reset("WorksType", p.WorksType, empty),
            Reset("MaintenanceMonths", p.MaintenanceMonths, 0.0),
            Reset("WinterLabourRate", p.WinterLabourRate, 0.0),
            Reset("RainLabourRate", p.RainLabourRate, 0.0),
            Reset("NightLabourRate", p.NightLabourRate, 0.0),
            Reset("TemporaryLabour", p.TemporaryLabour, 0.0),
            Reset("SummaryToTable02", p.SummaryToTable02, empty),
            Reset("ProvisionalSumInBill", p.ProvisionalSumInBill, std::string("包括在清单中")),
            Reset("AnnualPriceRise", p.AnnualPriceRise, 5.0),
            Reset("EstimateYear", p.EstimateYear, 2007.0),
            Reset("PriceRiseFactor", p.PriceRiseFactor, 1.0),
            Reset("MachineCostRiseRegion", p.MachineCostRiseRegion, empty),
            Reset("MachineCostFactor", p.MachineCostFactor, 1.0),

            Reset("PriceDecimals", op.PriceDecimals, std::int16_t{2}),
            Reset("TotalDecimals", op.TotalDecimals, std::int16_t{2}),
            Reset("InstallDecimals", op.InstallDecimals, std::int16_t{2}),
            Reset("LockedRows", op.LockedRows, std::int16_t{0}),
            Reset("NormAmountByUnitPrice", op.NormAmountByUnitPrice, std::int16_t{0}),
            Reset("SpareSetting1", op.SpareSetting1, std::int16_t{0}),
            Reset("SpareSetting2", op.SpareSetting2, std::int16_t{0}),
            ResetSlots("ReportSettingsSlots", op.ReportSettingsSlots, 1, 100, empty),

            Reset("PromptAnswer", s.buffers.PromptAnswer, empty),
            Reset("CalcLog", s.totals.CalcLog, empty),
            Reset("ResourcesCollected", s.totals.ResourcesCollected, std::int16_t{0}),
            Reset("LabourFactor", s.rowCost.LabourFactor, 1.0),
            Reset("MaterialFactor", s.rowCost.MaterialFactor, 1.0),
            Reset("MachineFactor", s.rowCost.MachineFactor, 1.0),
            Reset("HeaderShadeColor", s.report.HeaderShadeColor, std::int32_t{0}),
            Reset("TrimTable03Names", s.report.TrimTable03Names, std::int16_t{1}),
            Reset("HeaderShade", s.report.HeaderShade, std::int16_t{0}),
            Reset("HeaderBold", s.report.HeaderBold, std::int16_t{0}),
            Reset("WrapItemNames", s.display.WrapItemNames, std::int16_t{0}),
            Reset("PauseFormulaRefresh", s.display.PauseFormulaRefresh, std::int16_t{0}),
            Reset("TreeBatchActive", s.handOver.TreeBatchActive, std::int16_t{0}),
        };
        for (int k = 1; k <= 3; ++k) {
            cases.push_back(MakeCase("CompositeRates(class, " + std::to_string(k) + ")", 1, 15,
                                     [this, k](int c) -> double& { return s.rates.CompositeRates(c, k); }, 0.0, 7.0));
        }
        const char* const names[13] = {"0  不计综合费率", "1  人工土方", "2  机械土方",   "3  汽车运土", "4  人工石方",
                                       "5  机械石方",     "6  高级路面", "7  其他路面",   "8  构造物Ⅰ", "9  构造物Ⅱ",
                                       "10 技术复杂大桥", "11 隧道",     "12 钢桥上部"};
        for (int c = 0; c < 13; ++c) {
            cases.push_back(ResetSlots("FeeClassNames", s.rates.FeeClassNames, c, c, std::string(names[c])));
        }
        return cases;
    }

    // What the reset leaves alone from one project to the next.
    std::vector<Case> KeptCases() {
        auto& id = s.identity;
        auto& cat = s.catalogue;
        std::vector<Case> cases = {
            Kept("CurrentRow", id.CurrentRow),
            Kept("NewProjectKind", id.NewProjectKind),
            Kept("ProjectFilePath", id.ProjectFilePath),
            Kept("SheetBuilt", id.SheetBuilt),
            Kept("ProjectLoaded", id.ProjectLoaded),
            KeptSlots("CatalogueNames", cat.CatalogueNames, 0, 1100),
            KeptSlots("CatalogueUnits", cat.CatalogueUnits, 0, 1100),
            KeptSlots("CataloguePrices", cat.CataloguePrices, 0, 1100),
            KeptSlots("MixDefined", cat.MixDefined, 0, 800),
            KeptSlots("MixName", cat.MixName, 0, 800),
            Kept("MixCount", cat.MixCount),
            KeptSlots("ResourceUsed", cat.ResourceUsed, 0, 1100),
            Kept("RatesSet", s.rates.RatesSet),
            KeptSlots("BudgetPrice", s.prices.BudgetPrice, 0, 0),
            KeptSlots("BudgetPrice", s.prices.BudgetPrice, 1101, 1101),
            KeptSlots("ReportSettingsSlots", s.options.ReportSettingsSlots, 0, 0),
            KeptSlots("BracketLower", s.otherCosts.BracketLower, 0, 0),
            KeptSlots("BracketUpper", s.otherCosts.BracketUpper, 0, 0),
            KeptSlots("BracketRate", s.otherCosts.BracketRate, 0, 0),
            KeptSlots("ProposalRates", s.rates.ProposalRates, 0, 0),
            KeptSlots("RateTable", s.rates.RateTable, 0, 0),
            KeptSlots("SavedRates", s.otherCosts.SavedRates, 0, 0),
            KeptSlots("SavedPrices", s.otherCosts.SavedPrices, 0, 0),
            KeptSlots("MaterialPriceRow", s.prices.MaterialPriceRow, 0, 0),
            KeptSlots("TransportRows", s.prices.TransportRows, 0, 0),

            Kept("CalcFormulaText", s.buffers.CalcFormulaText),
            Kept("EvalResultText", s.buffers.EvalResultText),
            Kept("PromptMode", s.buffers.PromptMode),
            Kept("Level1Color", s.display.Level1Color),
            Kept("GridBackColor", s.display.GridBackColor),
            Kept("Level4Align", s.display.Level4Align),
            Kept("AdjustDialogTab", s.display.AdjustDialogTab),
            Kept("CurrentReportTable", s.report.CurrentReportTable),
            Kept("ReportFormatData", s.report.ReportFormatData),
            KeptSlots("PickedItemIds", s.report.PickedItemIds, 0, 5),
            Kept("CurrentRowId", s.handOver.CurrentRowId),
            Kept("CalcPickMode", s.handOver.CalcPickMode),
            KeptSlots("DialogPickFlags", s.handOver.DialogPickFlags, 0, 1),
            KeptSlots("UndoRing", s.handOver.UndoRing, 0, 10),
            Kept("SplashTickCount", s.handOver.SplashTickCount),
            Kept("SplitText(1)", s.split.SplitText[1]),
            Kept("SplitFields(1)", s.split.SplitFields[1]),
        };
        for (int k = 1; k <= 3; ++k) {
            cases.push_back(MakeCase("CompositeRates(0, " + std::to_string(k) + ")", 0, 0,
                                     [this, k](int) -> double& { return s.rates.CompositeRates(0, k); }, 9.0, 9.0));
        }
        cases.push_back(MakeCase("CompositeRates(class, 0)", 0, 15,
                                 [this](int c) -> double& { return s.rates.CompositeRates(c, 0); }, 9.0, 9.0));
        return cases;
    }
};

TEST_F(ModPubVarTest, ResetGivesEveryProjectValueItsResetValue) {
    const std::vector<Case> cases = ResetCases();
    DirtyAll(cases);
    s.identity.ProjectKind = 2;
    RunReset();
    ExpectAll(cases);
}

TEST_F(ModPubVarTest, ResetKeepsWhatPassesFromOneProjectToTheNext) {
    const std::vector<Case> cases = KeptCases();
    DirtyAll(cases);
    s.identity.ProjectKind = 5;
    RunReset();
    ExpectAll(cases);
    EXPECT_EQ(s.identity.ProjectKind, 5);
}

TEST_F(ModPubVarTest, ResetByProjectKindSetsSheetStyleAndTheFirstProposalRate) {
    struct Row {
        std::int16_t kind;
        std::int16_t sheetStyle;
        double proposalRate1;
    };
    // A kind outside the five leaves the style as the caller set it.
    for (const Row& row : {Row{1, 0, 0}, Row{2, 0, 0}, Row{3, 0, 0}, Row{5, 0, 0}, Row{6, 0, 10}, Row{4, 88, 0},
                           Row{0, 88, 0}}) {
        SCOPED_TRACE("ProjectKind " + std::to_string(row.kind));
        s.identity.ProjectKind = row.kind;
        s.identity.SheetStyle = 88;
        s.rates.ProposalRates.Fill(3.5);
        s.ResetProjectValues();
        EXPECT_EQ(s.identity.SheetStyle, row.sheetStyle);
        EXPECT_EQ(s.rates.ProposalRates(1), row.proposalRate1);
        for (int i = 2; i <= 20; ++i) EXPECT_EQ(s.rates.ProposalRates(i), 0.0) << "ProposalRates(" << i << ")";
        EXPECT_EQ(s.rates.ProposalRates(0), 3.5);
    }
}

TEST_F(ModPubVarTest, ProgramStartHoldsZeroAndEmptyExceptTheDisplayOptions) {
    // The values whose reset value is not 0 or empty show whether the start is the reset by mistake.
    EXPECT_EQ(s.identity.DataRowHeight, 0);
    EXPECT_EQ(s.identity.NormNameIndent, "");
    EXPECT_EQ(s.prices.FixedCostFactor, 0.0);
    EXPECT_EQ(s.prices.ShipLabourRate, 0.0f);
    EXPECT_EQ(s.rates.EquipmentRate, 0.0);
    EXPECT_EQ(s.rates.ChargeUnclassedNorms, 0);
    EXPECT_EQ(s.rates.FeeClassNames(0), "");
    EXPECT_EQ(s.otherCosts.BracketName, "");
    EXPECT_EQ(s.otherCosts.PriceAdjustState, 0);
    EXPECT_EQ(s.properties.ProvisionalSumInBill, "");
    EXPECT_EQ(s.properties.EstimateYear, 0.0);
    EXPECT_EQ(s.options.PriceDecimals, 0);
    EXPECT_EQ(s.rowCost.LabourFactor, 0.0);
    EXPECT_EQ(s.report.TrimTable03Names, 0);
    EXPECT_EQ(s.catalogue.ResourceDefined(5), 0);
    EXPECT_EQ(s.prices.BudgetPrice(1101), 0.0);

    struct Row {
        const char* name;
        long long value;
        long long want;
    };
    const auto& d = s.display;
    for (const Row& row : {Row{"Level1Color", d.Level1Color, 12582912}, Row{"Level2Color", d.Level2Color, 32768},
                           Row{"Level3Color", d.Level3Color, 16512}, Row{"Level4Color", d.Level4Color, 8421376},
                           Row{"GridBackColor", d.GridBackColor, -2147483643},
                           Row{"GridBaseColor", d.GridBaseColor, 14737632},
                           Row{"GridLineColor", d.GridLineColor, 14737632}, Row{"Level1Align", d.Level1Align, 1},
                           Row{"Level2Align", d.Level2Align, 1}, Row{"Level3Align", d.Level3Align, 1},
                           Row{"Level4Align", d.Level4Align, 1}, Row{"FeeRateDisplay", d.FeeRateDisplay, 0},
                           Row{"AdjustDialogTab", d.AdjustDialogTab, 0}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value, row.want);
    }
}

TEST_F(ModPubVarTest, IndicesOutsideTheDeclaredBoundsAreFailures) {
    auto& cat = s.catalogue;
    struct Row {
        const char* what;
        std::function<void()> touch;
    };
    const std::vector<Row> outside = {
        {"ResourceDefined(1101)", [&] { cat.ResourceDefined(1101) = 1; }},
        {"ResourceDefined(-1)", [&] { (void)cat.ResourceDefined(-1); }},
        {"ResourceName(1101)", [&] { (void)cat.ResourceName(1101); }},
        {"CataloguePrices(-1)", [&] { (void)cat.CataloguePrices(-1); }},
        {"MixDefined(801)", [&] { (void)cat.MixDefined(801); }},
        {"MixName(-1)", [&] { (void)cat.MixName(-1); }},
        {"BudgetPrice(1102)", [&] { (void)s.prices.BudgetPrice(1102); }},
        {"VehicleTax(701)", [&] { (void)s.prices.VehicleTax(701); }},
        {"MaterialPriceRow(401)", [&] { (void)s.prices.MaterialPriceRow(401); }},
        {"FeeClassNames(21)", [&] { (void)s.rates.FeeClassNames(21); }},
        {"ReportSettingsSlots(101)", [&] { (void)s.options.ReportSettingsSlots(101); }},
        {"CompositeRates(16, 1)", [&] { (void)s.rates.CompositeRates(16, 1); }},
        {"CompositeRates(1, 4)", [&] { (void)s.rates.CompositeRates(1, 4); }},
        {"CompositeRates(-1, 0)", [&] { (void)s.rates.CompositeRates(-1, 0); }},
        {"CompositeRates flat 64", [&] { (void)s.rates.CompositeRates.Flat(64); }},
        {"ItemStartSheet unsized", [&] { (void)s.report.ItemStartSheet(0); }},
        {"ItemStartSheet(11) of 0..10", [&] { s.report.ItemStartSheet.Size(10); (void)s.report.ItemStartSheet(11); }},
        {"DialogPickFlags(2)", [&] { (void)s.handOver.DialogPickFlags(2); }},
        {"UndoRing(11)", [&] { (void)s.handOver.UndoRing(11); }},
        {"size_t beyond any bound", [&] { (void)cat.ResourceDefined(static_cast<std::size_t>(-1)); }},
        {"DefineCatalogueResource(1101)", [&] { cat.DefineCatalogueResource(1101, "x", "t", 1); }},
        {"DefineSupplementaryResource(-1)", [&] { cat.DefineSupplementaryResource(-1, "x", "t", 1, -1); }},
        {"DefineMix(801)", [&] { cat.DefineMix(801, "C30"); }},
    };
    for (const Row& row : outside) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(row.touch(), base::Failure);
    }
    try {
        (void)cat.ResourceDefined(1101);
        ADD_FAILURE() << "ResourceDefined(1101) did not fail";
    } catch (const base::Failure& f) {
        EXPECT_STREQ(f.what(), "ResourceDefined(1101): index outside 0..1100");
    }

    const std::vector<Row> inside = {
        {"ResourceDefined(0)", [&] { (void)cat.ResourceDefined(0); }},
        {"ResourceDefined(1100)", [&] { (void)cat.ResourceDefined(1100); }},
        {"MixDefined(800)", [&] { (void)cat.MixDefined(800); }},
        {"BudgetPrice(1101)", [&] { (void)s.prices.BudgetPrice(1101); }},
        {"VehicleTax(700)", [&] { (void)s.prices.VehicleTax(700); }},
        {"CompositeRates(15, 3)", [&] { (void)s.rates.CompositeRates(15, 3); }},
        {"ItemStartSheet(10) of 0..10", [&] { s.report.ItemStartSheet.Size(10); (void)s.report.ItemStartSheet(10); }},
    };
    for (const Row& row : inside) {
        SCOPED_TRACE(row.what);
        EXPECT_NO_THROW(row.touch());
    }
    // A refused definition changes nothing.
    EXPECT_EQ(cat.ResourceName(0), "");
    EXPECT_EQ(cat.MixName(800), "");
}

TEST_F(ModPubVarTest, CompositeRatesFlatEntriesAreColumnTimesSixteenPlusClass) {
    for (int c = 0; c <= 15; ++c) {
        for (int k = 0; k <= 3; ++k) s.rates.CompositeRates(c, k) = c * 10 + k;
    }
    struct Row {
        int entry;
        double want;
    };
    // 16 + k 其他直接费, 32 + k 现场经费, 48 + k 间接费 of class k.
    for (const Row& row : {Row{0, 0}, Row{15, 150}, Row{16, 1}, Row{16 + 7, 71}, Row{32 + 7, 72}, Row{48 + 7, 73},
                           Row{63, 153}}) {
        SCOPED_TRACE("entry " + std::to_string(row.entry));
        EXPECT_EQ(s.rates.CompositeRates.Flat(row.entry), row.want);
    }
    s.rates.CompositeRates.Flat(32 + 12) = 5.5;
    EXPECT_EQ(s.rates.CompositeRates(12, 2), 5.5);
}

// S1..S9 of the user-defined fee chain are the lines 三 .. 十一, kept in the elements of the same number.
TEST_F(ModPubVarTest, CustomFeeSelectorsAreElementsThreeToEleven) {
    for (int i = 0; i <= 15; ++i) s.otherCosts.CustomFeeBases(i) = static_cast<std::int16_t>(100 + i);
    for (int k = 1; k <= core::kCustomFeeSelectorCount; ++k) {
        SCOPED_TRACE("S" + std::to_string(k));
        EXPECT_EQ(s.otherCosts.CustomFeeSelector(k), 102 + k);
        EXPECT_EQ(std::as_const(s.otherCosts).CustomFeeSelector(k), 102 + k);
    }
    s.otherCosts.CustomFeeSelector(1) = 3;
    s.otherCosts.CustomFeeSelector(9) = 1;
    EXPECT_EQ(s.otherCosts.CustomFeeBases(3), 3);
    EXPECT_EQ(s.otherCosts.CustomFeeBases(11), 1);
    EXPECT_EQ(s.otherCosts.CustomFeeBases(2), 102);
    EXPECT_EQ(s.otherCosts.CustomFeeBases(12), 112);
    for (int k : {0, 10, -1}) {
        SCOPED_TRACE("S" + std::to_string(k));
        try {
            (void)s.otherCosts.CustomFeeSelector(k);
            ADD_FAILURE() << "no failure";
        } catch (const base::Failure& f) {
            EXPECT_EQ(std::string(f.what()), "CustomFeeSelector(" + std::to_string(k) + "): index outside 1..9");
        }
    }
}

// The catalogue as the start-up load leaves it, then the supplementary lines of one project.
class ModPubVarCatalogueTest : public ModPubVarTest {
protected:
    void SetUp() override {
        auto& cat = s.catalogue;
        cat.DefineCatalogueResource(1, "人工", "工日", 49.2);
        cat.DefineCatalogueResource(5, "中(粗)砂", "m3", 0.5);
        cat.DefineCatalogueResource(7, "碎石", "m3", 55.0);
        cat.DefineCatalogueResource(0, "", "", 0);
        // Supplementary lines: one replaces catalogue code 5, one is new, one (flag 0) replaces
        // catalogue code 7 for good.
        cat.DefineSupplementaryResource(5, "机制砂", "t", 61.0, -1);
        cat.DefineSupplementaryResource(390, "土工格栅", "m2", 12.5, -1);
        cat.DefineSupplementaryResource(7, "碎石(本地)", "m3", 48.0, 0);
        s.identity.ProjectKind = 1;
    }

    struct Entry {
        int code;
        std::int16_t defined;
        std::string name;
        std::string unit;
        double price;
        std::int16_t flag;
    };

    void ExpectEntries(const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            SCOPED_TRACE("code " + std::to_string(e.code));
            const auto& cat = s.catalogue;
            EXPECT_EQ(cat.ResourceDefined(e.code), e.defined);
            EXPECT_EQ(cat.ResourceName(e.code), e.name);
            EXPECT_EQ(cat.ResourceUnit(e.code), e.unit);
            EXPECT_EQ(cat.BasePrice(e.code), e.price);
            EXPECT_EQ(cat.ResourceFlag(e.code), e.flag);
        }
    }
};

TEST_F(ModPubVarCatalogueTest, SupplementaryLinesOverwriteEntriesButNotTheStartUpCopies) {
    ExpectEntries({{5, 5, "机制砂", "t", 61.0, -1}, {390, 390, "土工格栅", "m2", 12.5, -1}});
    EXPECT_EQ(s.catalogue.CatalogueNames(5), "中(粗)砂");
    EXPECT_EQ(s.catalogue.CataloguePrices(5), 0.5);
    EXPECT_FALSE(s.catalogue.CatalogueDefined(390));
}

TEST_F(ModPubVarCatalogueTest, ResetDropsSupplementaryEntriesAndRestoresShadowedCatalogueEntries) {
    s.ResetProjectValues();
    ExpectEntries({
        {5, 5, "中(粗)砂", "m3", 0.5, 0},        // the catalogue's own entry is back
        {390, 0, "", "", 0.0, 0},                // no catalogue entry: dropped entirely
        {7, 7, "碎石(本地)", "m3", 48.0, 0},     // flag 0 counts as a catalogue entry: kept
        {1, 1, "人工", "工日", 49.2, 0},
    });

    // The next project's supplementary file brings code 5 again; the reset after it restores again.
    s.catalogue.DefineSupplementaryResource(5, "机制砂", "t", 61.0, -1);
    s.ResetProjectValues();
    ExpectEntries({{5, 5, "中(粗)砂", "m3", 0.5, 0}});
    EXPECT_EQ(s.catalogue.CatalogueUnits(5), "m3");
}

TEST_F(ModPubVarCatalogueTest, AnUndefinedCodeTestsEntryZero) {
    // Code 2 is undefined, so its pass tests entry 0; a supplementary line for code 0 is dropped
    // there and entry 0 of the catalogue comes back.
    s.catalogue.DefineSupplementaryResource(0, "零号", "个", 3.0, -1);
    s.ResetProjectValues();
    ExpectEntries({{0, 0, "", "", 0.0, 0}});
}

TEST_F(ModPubVarCatalogueTest, AResourceDefinedOutsideTheCodesStopsTheResetThere) {
    // ResourceDefined comes from the project file; a code outside 0..1100 fails in the pass over
    // the codes. The values set before stay, the later steps are not done.
    s.properties.ProjectName = "旧项目";
    s.prices.BudgetPrice(8) = 2.5;
    s.prices.BudgetPrice(10) = 3.5;
    s.rates.CompositeRates(1, 1) = 9;
    s.otherCosts.BracketName = "旧";
    s.catalogue.ResourceDefined(9) = 1200;
    EXPECT_THROW(s.ResetProjectValues(), base::Failure);
    EXPECT_EQ(s.properties.ProjectName, "");
    EXPECT_EQ(s.prices.BudgetPrice(8), 0.0);
    EXPECT_EQ(s.prices.BudgetPrice(10), 3.5);
    EXPECT_EQ(s.rates.CompositeRates(1, 1), 9.0);
    EXPECT_EQ(s.otherCosts.BracketName, "旧");
    // Entries before the bad one were already restored.
    ExpectEntries({{5, 5, "中(粗)砂", "m3", 0.5, 0}, {390, 390, "土工格栅", "m2", 12.5, -1}});
}

}  // namespace
