/*
 * Gives the shared project state its checked writes and its start values. The Define routines fill
 * the resource and mix tables, and catalogue lines also go into start-up copies.
 * ResetProjectValues later uses those copies to undo supplementary entries while it sets the
 * values for a new or opened project, so the catalogue must be defined before a reset can restore
 * from it. Bad codes and selectors end in a base::Failure.
 */
#include "core/mod_pub_var.h"

#include "base/failure.h"

namespace core {

// Never returns. Code 1101 for ResourceDefined gives the text "ResourceDefined(1101): index
// outside 0..1100".
void FailModuleIndex(const char* array, long long index, long long last) {
    throw base::Failure(std::string(array) + "(" + std::to_string(index) + "): index outside 0.." +
                        std::to_string(last));
}

namespace {

// The element of CustomFeeBases that keeps selector s: line 三 is S1, line 十一 S9.
int CustomFeeSelectorSlot(int s) {
    // The array's own bounds would not catch a wrong selector: s = 0 would land on element 2 and s
    // = 12 on element 14, both valid elements that hold no selector.
    if (s < 1 || s > kCustomFeeSelectorCount)
        throw base::Failure("CustomFeeSelector(" + std::to_string(s) + "): index outside 1.." +
                            std::to_string(kCustomFeeSelectorCount));
    return s + 2;
}

}  // namespace

// Returns a reference, so project state can be assigned through it; the const form below returns a
// copy.
std::int16_t& OtherCostSettings::CustomFeeSelector(int s) { return CustomFeeBases(CustomFeeSelectorSlot(s)); }

std::int16_t OtherCostSettings::CustomFeeSelector(int s) const { return CustomFeeBases(CustomFeeSelectorSlot(s)); }

// One-digit numbers are followed by two blanks, two-digit numbers by one, so the names line up.
const char* const kStandardFeeClassNames[13] = {
    "0  不计综合费率", "1  人工土方", "2  机械土方", "3  汽车运土", "4  人工石方",
    "5  机械石方",     "6  高级路面", "7  其他路面", "8  构造物Ⅰ", "9  构造物Ⅱ",
    "10 技术复杂大桥", "11 隧道",     "12 钢桥上部",
};

namespace {

void CheckCode(const char* what, int code, int last) {
    if (code < 0 || code > last) FailModuleIndex(what, code, last);
}

// The entries every defined resource has, catalogue or supplementary.
void DefineResource(ResourceCatalogue& catalogue, int code, const std::string& name, const std::string& unit,
                    double basePrice, std::int16_t flag) {
    // Checked before the first write, so a bad code leaves the entry as it was.
    CheckCode("ResourceDefined", code, kLastResourceCode);
    // Code 0 stores 0, which also means undefined; CatalogueDefined is what tells the two apart.
    catalogue.ResourceDefined(code) = static_cast<std::int16_t>(code);
    catalogue.ResourceName(code) = name;
    catalogue.ResourceUnit(code) = unit;
    catalogue.BasePrice(code) = basePrice;
    catalogue.ResourceFlag(code) = flag;
}

}  // namespace

void ResourceCatalogue::DefineCatalogueResource(int code, const std::string& name, const std::string& unit,
                                                double basePrice) {
    // Runs first because it throws on a bad code, before the start-up copies below are touched.
    DefineResource(*this, code, name, unit, basePrice, 0);
    CatalogueDefined(code) = true;
    CatalogueNames(code) = name;
    CatalogueUnits(code) = unit;
    CataloguePrices(code) = basePrice;
}

// The flag must be negative for ResetProjectValues to drop the entry later. With 0 or more, the
// entry would stay on into the next project.
void ResourceCatalogue::DefineSupplementaryResource(int code, const std::string& name, const std::string& unit,
                                                    double basePrice, std::int16_t flag) {
    DefineResource(*this, code, name, unit, basePrice, flag);
}

// MixCount is not raised here, so loops that run to it depend on its being set separately.
void ResourceCatalogue::DefineMix(int code, const std::string& name) {
    CheckCode("MixDefined", code, kLastMixCode);
    MixDefined(code) = static_cast<std::int16_t>(code);
    MixName(code) = name;
}

// ProjectKind must be set before the call, as steps 2 and 5 read it. The order of some assignments
// matters: where a whole struct or array is cleared first, the values that differ from the cleared
// state follow it.
void ModPubVar::ResetProjectValues() {
    ProjectIdentity& id = identity;
    ProjectProperties& prop = properties;

    // Step 2. Any other kind leaves the style as the caller set it.
    switch (id.ProjectKind) {
    case 1: case 2: case 3: case 5: case 6: id.SheetStyle = 0; break;
    default: break;
    }

    // Step 3.
    otherCosts.InsuranceConfirmed = 0;
    // The totals and the last row's results belong to the project before: a first calculation
    // must never read them ([08] in a price formula would come from the other project).
    totals = ProjectTotals{};
    totals.ResourcesCollected = 0;
    prices.FixedCostFactor = 1;
    // In twips, 20 to the point, so 300 is 15 points.
    id.DataRowHeight = 300;
    prices.MainMaterials.clear();
    prices.MainMachines.clear();
    prop.ProjectName.clear();
    prop.CompileScope.clear();
    prop.RouteLength = 0;
    rates.EquipmentRate = 3;
    rates.PlannedProfitRate = 4;
    rates.CompositeTaxRate = 3.41;
    rates.OtherWorksRate = 0;
    prop.Compiler.clear();
    prop.Reviewer.clear();
    prop.CompileDate.clear();
    prop.ContractSection.clear();
    prop.ProjectDescription.clear();
    prop.CompilingUnit.clear();
    id.ProjectPassword.clear();
    buffers.PromptAnswer.clear();
    prop.RoadClass.clear();
    prop.Terrain.clear();
    prop.NewOrRebuild.clear();
    prop.WorksType.clear();
    prop.MaintenanceMonths = 0;
    prop.WinterLabourRate = 0;
    prop.RainLabourRate = 0;
    prop.NightLabourRate = 0;
    prop.TemporaryLabour = 0;
    prop.SummaryToTable02.clear();
    prop.ProvisionalSumInBill = "包括在清单中";
    prop.OtherProperties.clear();
    prices.ShipLabourRate = 20.05f;
    prices.DiverLabourRate = 35;
    prop.AnnualPriceRise = 5;
    prop.EstimateYear = 2007;
    prop.MachineCostRiseRegion.clear();
    prop.MachineCostFactor = 1;
    prop.PriceRiseFactor = 1;
    id.ProjectModified = 0;
    totals.CalcLog.clear();
    id.NormNameIndent = "  ";
    prices.VehicleFeeFile.clear();

    // Step 4.
    otherCosts.CustomFeeBases.Fill(0);
    otherCosts.FeeChainMode = 0;

    // Step 5.
    rates.ProposalRates.Fill(1, 20, 0.0);
    // Must follow the fill, which would otherwise set the 10 back to 0.
    if (id.ProjectKind == 6) rates.ProposalRates(1) = 10;

    // Step 6.
    ResourceCatalogue& cat = catalogue;
    // One loop serves arrays of different lengths, so the tests inside keep each index within its
    // array. Element 0 of the price and rate arrays is left alone.
    for (int i = 1; i <= kLastResourceCode; ++i) {
        prices.BudgetPrice(i) = 0;
        if (i <= 400) {
            prices.MaterialPriceRow(i).clear();
            prices.SelfMaterialRow(i).clear();
            prices.TransportRows(i).clear();
            prices.SourcePriceRows(i).clear();
        }
        if (i <= 300) {
            rates.RateTable(i) = 0;
            otherCosts.SavedRates(i) = 0;
        }
        // Code 400 gives slot 0 and code 1100 slot 700. Code 400 also passes the material test
        // above, so both blocks run for it.
        if (i >= kMachineCodeBase) {
            prices.VehicleTax(i - kMachineCodeBase) = 0;
            prices.MachineComposition(i - kMachineCodeBase).clear();
            prices.VehicleTaxRecord(i - kMachineCodeBase).clear();
        }
        otherCosts.SavedPrices(i) = 0;

        // An undefined code holds 0 here, so entry 0 is the one tested for it.
        const std::int16_t d = cat.ResourceDefined(i);
        // A negative flag marks a supplementary entry. For example, if a supplementary line
        // replaced catalogue code 950, d is 950 and the catalogue's name, unit and price come
        // back; a code the catalogue lacks is emptied instead. Since d is a copy, clearing
        // ResourceDefined(d) does not shift the index for the lines after it.
        if (cat.ResourceFlag(d) < 0) {
            if (cat.CatalogueDefined(d)) {
                cat.ResourceDefined(d) = d;
                cat.ResourceName(d) = cat.CatalogueNames(d);
                cat.ResourceUnit(d) = cat.CatalogueUnits(d);
                cat.BasePrice(d) = cat.CataloguePrices(d);
            } else {
                cat.ResourceDefined(d) = 0;
                cat.ResourceName(d).clear();
                cat.ResourceUnit(d).clear();
                cat.BasePrice(d) = 0;
            }
            // Clearing the flag makes later passes harmless when several undefined codes all lead
            // to entry 0.
            cat.ResourceFlag(d) = 0;
        }
    }

    // Step 7.
    for (int c = 1; c <= CompositeRateTable::kLastClass; ++c) {
        for (int k = 1; k <= CompositeRateTable::kLastColumn; ++k) rates.CompositeRates(c, k) = 0;
    }

    // Step 8.
    otherCosts.PriceAdjustFactor = 1;
    otherCosts.RateAdjustFactor = 1;
    // State 1 means not adjusted and must go with the saved prices and rates that step 6 has set
    // to 0.
    otherCosts.PriceAdjustState = 1;
    otherCosts.RateAdjustState = 1;
    // The fresh struct holds 0 in the three factors, so they are set to 1 only after it is
    // assigned.
    rowCost = RowCostResults{};
    rowCost.LabourFactor = 1;
    rowCost.MaterialFactor = 1;
    rowCost.MachineFactor = 1;
    rates.ChargeUnclassedNorms = 1;

    // Step 10 (step 9 touches controls only).
    rates.RateSchemeName.clear();
    // Empties all the names first, so names given to classes 13 and 14 in the project before do
    // not carry over; the loop then fills 0 to 12 only.
    rates.FeeClassNames.Fill(std::string());
    for (int c = 0; c < 13; ++c) rates.FeeClassNames(c) = kStandardFeeClassNames[c];

    // Step 11.
    prices.SelfMaterialSiteRate = 15;
    rates.LocationRateOptions.clear();
    rates.LocationRateFactors.clear();
    handOver.TreeBatchActive = 0;
    report.TrimTable03Names = 1;
    report.HeaderShade = 0;
    report.HeaderBold = 0;
    report.HeaderShadeColor = 0;
    options.PriceDecimals = 2;
    options.TotalDecimals = 2;
    options.InstallDecimals = 2;
    otherCosts.RecomputeBasePrice = 0;
    options.LockedRows = 0;
    options.NormAmountByUnitPrice = 0;
    options.SpareSetting1 = 0;
    options.SpareSetting2 = 0;

    // Step 12.
    otherCosts.BracketLower.Fill(1, 15, 0.0);
    otherCosts.BracketUpper.Fill(1, 15, 0.0);
    otherCosts.BracketRate.Fill(1, 15, 0.0);
    otherCosts.BracketName = "定额建筑安装工程费";
    options.ReportSettingsSlots.Fill(1, 100, std::string());
}

// Kept apart from ResetProjectValues, which leaves the display options alone, so that these two
// change only once the rest of the reset has succeeded.
void ModPubVar::ResetClosingValues() {
    display.WrapItemNames = 0;
    display.PauseFormulaRefresh = 0;
}

}  // namespace core
