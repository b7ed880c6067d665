// core/mod_pub_var.h — ModPubVar, qfroad's shared module state: plain data with checked array
// access and the value side of the state reset. No controls, no files, no other subsystem.
//
// Windows and routines hand values to each other through this state: the caller sets the hand-over
// variables, shows the window or calls the routine, and reads the results. Every variable keeps its
// legacy name, type and bounds: 16-bit -> std::int16_t, 32-bit -> std::int32_t, single -> float,
// text -> std::string. Arrays are CheckedArray<T, Last> (0..Last), indexed by the code they describe:
// resource code 0..1100, machine code minus 400, mix code 0..800, fee class, report table code.
//
// At program start every variable is 0 or empty, except the display options, which start with
// their built-in values. The reset values are applied at every new or opened project by
// ResetProjectValues and ResetClosingValues (below); "kept" in a comment means the reset leaves the
// value alone.
//
// The object is large (a few hundred kilobytes of arrays): its owner allocates it on the heap
// (std::make_unique<ModPubVar>()) and hands out references. It is not copyable, so no window ends
// up with a private copy of the shared state.
#pragma once

#include "core/mod_pub_var_array.h"
#include "core/split_buffers.h"

#include <cstdint>
#include <string>

namespace core {

// Highest codes of the norm database's tables.
inline constexpr int kLastResourceCode = 1100;
inline constexpr int kLastMixCode = 800;
// Machine arrays are indexed by machine code minus this.
inline constexpr int kMachineCodeBase = 400;
inline constexpr int kLastMachineSlot = kLastResourceCode - kMachineCodeBase;  // 700

// The colour value that stands for the system's window background.
inline constexpr std::int32_t kSystemWindowBackColor = -2147483643;

// The captions of the standard fee classes 0..12 (number, blanks, name), as the reset gives them
// to FeeClassNames and the fee-class popup shows them.
extern const char* const kStandardFeeClassNames[13];

// The project identity and editing state.
struct ProjectIdentity {
    std::int16_t ProjectKind = 0;     // 1, 2, 3, 5, 6; kept (the caller sets it before the reset)
    std::int32_t CurrentRow = 0;      // sheet row with the focus, any row of the sheet; kept
    std::int16_t SheetStyle = 0;      // 88 for a free table, else 0
    std::int16_t NewProjectKind = 0;  // 1, 2, 3, 5, 6 or 88, read by the new-project routine; kept
    std::string ProjectFilePath;      // empty for a new unsaved project; kept (the commands empty it)
    std::string ProjectPassword;      // as typed, empty when there is none
    std::int16_t ProjectModified = 0;
    std::int32_t SheetBuilt = 0;      // 1 once a project has been laid into the sheet; never cleared
    std::int32_t ProjectLoaded = 0;   // 1 once a project has been created or opened; never cleared
    std::string NormNameIndent;       // put before the name of a norm row in sheet column 3
    std::int16_t DataRowHeight = 0;   // twips of every visible data row
};

// The resource catalogue and the mix table of the norm database, with the supplementary entries of
// the project's run. A catalogue entry has flag 0; a supplementary entry the flag of its line (-1).
struct ResourceCatalogue {
    CheckedArray<std::int16_t, kLastResourceCode> ResourceDefined{"ResourceDefined"};  // the code, or 0
    CheckedArray<std::int16_t, kLastResourceCode> ResourceFlag{"ResourceFlag"};
    CheckedArray<double, kLastResourceCode> BasePrice{"BasePrice"};
    CheckedArray<std::string, kLastResourceCode> ResourceName{"ResourceName"};
    CheckedArray<std::string, kLastResourceCode> ResourceUnit{"ResourceUnit"};

    // The catalogue file as read at start-up: the source from which the reset restores an entry
    // that a supplementary line had replaced. Kept. CatalogueDefined says which codes the file
    // defines (code 0 included, which ResourceDefined cannot tell apart from "undefined").
    CheckedArray<bool, kLastResourceCode> CatalogueDefined{"CatalogueDefined"};
    CheckedArray<std::string, kLastResourceCode> CatalogueNames{"CatalogueNames"};
    CheckedArray<std::string, kLastResourceCode> CatalogueUnits{"CatalogueUnits"};
    CheckedArray<double, kLastResourceCode> CataloguePrices{"CataloguePrices"};

    // The mix table; kept.
    CheckedArray<std::int16_t, kLastMixCode> MixDefined{"MixDefined"};  // the code, or 0
    CheckedArray<std::string, kLastMixCode> MixName{"MixName"};
    std::int16_t MixCount = 0;  // highest mix code; loops over the mixes run 1..MixCount

    // The code when the resource occurs in the project with a non-zero quantity, else 0; kept.
    CheckedArray<std::int16_t, kLastResourceCode> ResourceUsed{"ResourceUsed"};

    // One line of the resource catalogue file: defines the entry with flag 0 and records it in the
    // start-up copies. A code outside 0..1100 is a Failure and changes nothing.
    void DefineCatalogueResource(int code, const std::string& name, const std::string& unit, double basePrice);
    // One line of the supplementary resource file: overwrites the entry, catalogue entries included;
    // the start-up copies are left alone. A code outside 0..1100 is a Failure and changes nothing.
    void DefineSupplementaryResource(int code, const std::string& name, const std::string& unit, double basePrice,
                                     std::int16_t flag);
    // One line of the mix table (the name as it is to be kept). A code outside 0..800 is a Failure.
    void DefineMix(int code, const std::string& name);
};

// The project's prices of labour, materials and machines.
struct ProjectPrices {
    // Element 1 is the labour price per 工日; elements 0 and 1101 are kept.
    CheckedArray<double, kLastResourceCode + 1> BudgetPrice{"BudgetPrice"};
    // By machine code minus 400.
    CheckedArray<double, kLastMachineSlot> VehicleTax{"VehicleTax"};
    CheckedArray<std::string, kLastMachineSlot> MachineComposition{"MachineComposition"};  // empty: database line
    // The project's own composition of a machine by its code 400..1100 (the array is indexed by code
    // minus 400); another code is a Failure.
    std::string& MachineCompositionOf(int machineCode) { return MachineComposition(machineCode - kMachineCodeBase); }
    const std::string& MachineCompositionOf(int machineCode) const {
        return MachineComposition(machineCode - kMachineCodeBase);
    }
    CheckedArray<std::string, kLastMachineSlot> VehicleTaxRecord{"VehicleTaxRecord"};
    std::string MainMaterials;  // comma list of codes
    std::string MainMachines;
    double FixedCostFactor = 0;  // 不变费用调整系数
    float ShipLabourRate = 0;    // 工程船舶人工, machines 951..974
    float DiverLabourRate = 0;   // 潜水设备人工, machine 985
    std::string VehicleFeeFile;  // 养路费标准 file, empty for none
    // By material code, used 1..400.
    CheckedArray<std::string, 400> MaterialPriceRow{"MaterialPriceRow"};  // up to 25 parts joined by "┊"
    CheckedArray<std::string, 400> SelfMaterialRow{"SelfMaterialRow"};
    double SelfMaterialSiteRate = 0;  // 现场经费(%)
    CheckedArray<std::string, 400> TransportRows{"TransportRows"};
    CheckedArray<std::string, 400> SourcePriceRows{"SourcePriceRows"};
};

// The fee rates.
struct FeeRates {
    // 14 fee classes by 18 fee columns, class after class from element 1 (used 1..252).
    CheckedArray<double, 300> RateTable{"RateTable"};
    CompositeRateTable CompositeRates;
    double EquipmentRate = 0;      // 施工技术装备费率 (%)
    double PlannedProfitRate = 0;  // 计划利润率 (%)
    double CompositeTaxRate = 0;   // 综合税率 (%)
    double OtherWorksRate = 0;     // 其他工程费率 (%)
    std::int16_t RatesSet = 0;     // 1 once the rate table has been set; kept
    std::string RateSchemeName;
    CheckedArray<std::string, 20> FeeClassNames{"FeeClassNames"};  // used 0..14
    std::int16_t ChargeUnclassedNorms = 0;
    // The rate settings by project location, kept with the project: the location, then the option
    // (or distance) of each of the 16 setting rows, 17 fields joined by ","; and the 16 rows'
    // coefficients joined by ",".
    std::string LocationRateOptions;
    std::string LocationRateFactors;
    // Used 1..9: 综合利税率, 综合费率, 设备购置费率, 永久占地, 临时占地, 拆迁赔偿费率, 研究试验费率,
    // 勘察设计费率, 供电贴费费率.
    CheckedArray<double, 20> ProposalRates{"ProposalRates"};
};

// The user-defined fee chain has nine selectors S1..S9, one for each of the lines 三 其他直接费 to
// 十一 建筑安装工程费; a selector is the 1-based number of the chosen item of its line's list.
inline constexpr int kCustomFeeSelectorCount = 9;
// The custom-bases dialog's "默认值", S1..S9: with no other works it gives the standard chain's lines.
inline constexpr std::int16_t kDefaultCustomFeeSelectors[kCustomFeeSelectorCount] = {2, 2, 4, 4, 2, 2, 2, 5, 4};

// Other costs, the custom fee chain and the total-price adjustment.
struct OtherCostSettings {
    std::int16_t FeeChainMode = 0;  // 0 standard fee chain, 8 the custom one of CustomFeeBases
    // Element k holds the selector of line k (三 .. 十一), so S1..S9 are elements 3..11; the other
    // elements are never used. Read and write the selectors through CustomFeeSelector only.
    CheckedArray<std::int16_t, 15> CustomFeeBases{"CustomFeeBases"};
    std::int16_t RecomputeBasePrice = 0;  // 基价重算
    // The user bracket table, used 1..15.
    CheckedArray<double, 15> BracketLower{"BracketLower"};
    CheckedArray<double, 15> BracketUpper{"BracketUpper"};
    CheckedArray<double, 15> BracketRate{"BracketRate"};
    std::string BracketName;
    double PriceAdjustFactor = 0;  // 单价乘系数
    double RateAdjustFactor = 0;   // 费率乘系数
    CheckedArray<double, kLastResourceCode> SavedPrices{"SavedPrices"};  // 0 = none saved
    CheckedArray<double, 300> SavedRates{"SavedRates"};
    std::int16_t PriceAdjustState = 0;  // 1 not adjusted, 66 adjusted (earlier prices in SavedPrices)
    std::int16_t RateAdjustState = 0;   // 1 not adjusted, 66 adjusted (earlier rates in SavedRates)
    std::int16_t InsuranceConfirmed = 0;

    // Selector S1..S9 of the user-defined fee chain (CustomFeeBases element s + 2): the one access
    // of the project file, the row fee chain and the custom-bases dialog. Another s is a Failure.
    std::int16_t& CustomFeeSelector(int s);
    std::int16_t CustomFeeSelector(int s) const;
};

// The project properties.
struct ProjectProperties {
    std::string ProjectName;         // 项目名称
    std::string CompileScope;        // 编制范围
    std::string ContractSection;     // 合同段号
    std::string Compiler;            // 编制人
    std::string Reviewer;            // 复核人
    std::string CompileDate;         // 编制日期
    std::string CompilingUnit;       // 编制单位
    std::string ProjectDescription;  // 说明
    std::string OtherProperties;     // 其他属性
    double RouteLength = 0;          // 路长 (km) or 桥长 (m), the formula base "[20]"
    std::string RoadClass;           // 公路等级
    std::string Terrain;             // 地形
    std::string NewOrRebuild;        // 新建 / 改建
    std::string WorksType;           // 工程类型
    double MaintenanceMonths = 0;    // 平均养护月数
    double WinterLabourRate = 0;     // 冬季施工增工率 (%)
    double RainLabourRate = 0;       // 雨季施工增工率 (%)
    double NightLabourRate = 0;      // 夜间施工增工率 (%)
    double TemporaryLabour = 0;      // 临时设施用工 (工日)
    std::string SummaryToTable02;    // "汇总" or "不汇总"
    std::string ProvisionalSumInBill;  // "包括在清单中" or "不包括在清单中"
    double AnnualPriceRise = 0;      // 年价格上涨率 (%)
    double EstimateYear = 0;         // 投资估算编制年度
    double PriceRiseFactor = 0;
    std::string MachineCostRiseRegion;  // 机械使用费上涨 region
    double MachineCostFactor = 0;
};

// The project options and the per-table report settings kept with the project.
struct ProjectOptions {
    std::int16_t PriceDecimals = 0;    // 单价保留位数
    std::int16_t TotalDecimals = 0;    // 概预算位数
    std::int16_t InstallDecimals = 0;  // 建安费位数
    std::int16_t LockedRows = 0;       // 锁定表格行, 0..6
    std::int16_t NormAmountByUnitPrice = 0;
    std::int16_t SpareSetting1 = 0;  // carried through the project file only
    std::int16_t SpareSetting2 = 0;
    // One report settings record per report table code (slot = code, used 1..99).
    CheckedArray<std::string, 100> ReportSettingsSlots{"ReportSettingsSlots"};
};

// The work buffers of the formula resolvers, the evaluator and the one-line prompt (the
// splitters' own buffers are ModPubVar::split). Kept by the reset, except PromptAnswer.
struct WorkBuffers {
    std::string CalcFormulaText;    // formula of the calculator and the in-cell formula editor
    std::string MarkedFormulaText;  // formula whose cells are marked on the sheet now
    std::string EvalResultText;     // result or error text of the last evaluation
    std::int16_t ReferenceMissing = 0;
    std::int32_t FormulaRow = 0;    // row whose fee formula is being resolved: any row of the sheet
    std::string PromptAnswer;       // trimmed answer of the one-line prompt, empty = cancelled
    std::int16_t PromptMode = 0;    // 1 password, 2 rows to insert, 4 rows to delete
};

// What the row cost routine leaves for the row in RowFeeCursor; valid right after the call.
struct RowCostResults {
    // As wide as the sheet's rows: the calculation costs a sheet of any length the program holds.
    std::int32_t RowFeeCursor = 0;
    double LabourFactor = 0;    // set by the caller; the reset gives 1
    double MaterialFactor = 0;
    double MachineFactor = 0;
    // 1..3 the row's 其他直接费, 现场经费, 间接费 rates, 4..6 equipment, profit and tax rates.
    CheckedArray<double, 20> RowRates{"RowRates"};
    double NormDirectCost = 0;       // 定额直接费
    double LabourCost = 0;           // 人工费
    double MaterialCost = 0;         // 材料费
    double MachineCost = 0;          // 机械使用费
    double DirectCost = 0;           // 直接费
    double OtherWorksCost = 0;       // 其他工程费
    double OtherDirectCost = 0;      // 其他直接费
    double SiteCost = 0;             // 现场经费
    double NormDirectWorksCost = 0;  // 定额直接工程费
    double DirectWorksCost = 0;      // 直接工程费
    double IndirectCost = 0;         // 间接费
    double EquipmentCost = 0;        // 施工技术装备费
    double PlannedProfit = 0;        // 计划利润
    double TaxAmount = 0;            // 综合税金
    double NormInstallationCost = 0; // 定额建筑安装工程费
    double InstallationCost = 0;     // 建筑安装工程费
    // [1] labour, [2] material, [3] machine amount of the row at base prices; [1..5] are cleared at
    // each call, the other elements are left alone.
    CheckedArray<double, 10> RowBaseAmounts{"RowBaseAmounts"};
};

// The totals of the whole-project calculation; the fee-formula codes [01]..[12] read them.
struct ProjectTotals {
    std::int16_t ResourcesCollected = 0;  // 0 until the resources in use have been collected
    double TotalNormBase = 0;          // [01]
    double TotalResources = 0;         // [02]
    double TotalNormDirectWorks = 0;   // [03]
    double TotalDirectWorks = 0;       // [04]
    double TotalIndirect = 0;          // [05]
    double TotalNormInstallation = 0;  // [06]
    double TotalInstallation = 0;      // [07], without the unit-price rows
    double TotalPartOne = 0;           // [08], with the unit-price rows
    double TotalLabourCost = 0;        // [09] is this divided by BudgetPrice(1)
    double TotalEquipment = 0;         // [10]
    double TotalProfit = 0;            // [11]
    double TotalTax = 0;               // [12]
    double TotalSiteCost = 0;
    double TotalOtherDirect = 0;      // sum of OtherDirectCost over the costed rows
    double NormInstallationCopy = 0;  // [06] again, as the builders of tables 05 and 06 read it
    double PartOneAmountTotal = 0;   // EstimateAmount of the rows in [08]: part 1 without its fee items
    double SelectedAmountTotal = 0;  // the priced fee rows, then parts 1 to 3, then 费用合计
    double OtherCostBase = 0;
    double OtherCostRate = 0;        // rate (%) of the management-fee tier or bracket last applied
    double WeightedAmountTotal = 0;
    std::string CalcLog;  // statistics of the last calculation or the results of the row checks
    double TotalBillItems = 0;  // bill of quantities: the items at quantity x displayed unit price
    double BillListTotal = 0;   // bill of quantities: 第100章至700章清单合计 as the bill rows left it
    double BidPrice = 0;        // bill of quantities: 投标价 as the bill rows left it
};

// 本软件使用熟练者 shows the drag entries of the sheet's popup menu; 一般者 hides them.
enum class UsageLevel : std::int16_t { General = 0, Expert = 1 };

// The display and editing options of the settings store. They start with their built-in values,
// so `display = DisplayOptions{}` is the first step of reading them.
struct DisplayOptions {
    std::int32_t Level1Color = 12582912;  // RGB(0, 0, 192)
    std::int32_t Level2Color = 32768;     // RGB(0, 128, 0)
    std::int32_t Level3Color = 16512;     // RGB(128, 64, 0)
    std::int32_t Level4Color = 8421376;   // RGB(0, 128, 128)
    std::int32_t GridBackColor = kSystemWindowBackColor;
    std::int32_t GridBaseColor = 14737632;  // RGB(224, 224, 224)
    std::int32_t GridLineColor = 14737632;
    std::int16_t Level1Align = 1;  // 1 left, 4 centre, 7 right
    std::int16_t Level2Align = 1;
    std::int16_t Level3Align = 1;
    std::int16_t Level4Align = 1;
    std::int16_t FeeRateDisplay = 0;   // 0 when choosing a fee class shows the rate columns
    std::int16_t NormNumberStyle = 0;  // 1: reports print norm codes as chapter-section-item
    std::int16_t HideNormLookup = 0;
    std::int16_t WrapItemNames = 0;
    std::int16_t PauseFormulaRefresh = 0;
    std::int16_t AdjustDialogTab = 0;
    std::int16_t SubstitutionDialogTab = 0;
    // Held only while the program runs; neither the settings store nor the project keeps them.
    std::string SheetPicturePath;  // the picture tiled behind the sheet's cells, empty for none
    UsageLevel Usage = UsageLevel::General;
};

// The state of the report window, the preview and the table builders.
struct ReportState {
    std::int16_t CurrentReportTable = 0;  // report table code; 1000 while the chooser switches
    std::int16_t CurrentSheet = 0;        // from 1
    std::int16_t SheetCount = 0;
    std::int16_t ItemSheetNo = 0;  // per-item tables 08 and 附18
    std::int16_t Annex28SheetNo = 0;
    std::int16_t Annex32SheetNo = 0;
    ItemStartSheetTable ItemStartSheet;  // first sheet of each row identifier's item
    // Slots 1 to 4: the RowIds of the norms in the norm column groups of the 08 (附18) item sheet
    // being built, 0 for an empty group; slots 0 and 5 carry nothing.
    CheckedArray<std::int16_t, 5> ItemNormRowIds{"ItemNormRowIds"};
    CheckedArray<std::int16_t, 5> PickedItemIds{"PickedItemIds"};  // by level
    std::int32_t HeaderShadeColor = 0;
    std::int16_t TrimTable03Names = 0;
    std::int16_t ReportFormatData = 0;
    std::int16_t HeaderShade = 0;
    std::int16_t HeaderBold = 0;
    // 工日 of labour code 1 on the norm rows of fee class "9  构造物Ⅱ", summed by tables 02 and 02-1.
    double NightLabourBase = 0;
};

// The hand-over values and the pick flags between windows. A window that waits for a click on the
// sheet sets its pick flag to 8 while it waits and back to 0 when it closes.
struct HandOver {
    std::int16_t CurrentRowId = 0;
    std::int16_t NormPickerMode = 0;     // 0 add, 1 browse, 2 replace
    std::int16_t NormNumberTarget = 0;   // 1 norm combination, 8 norm adjustment
    std::int16_t IndicatorTarget = 0;    // 1 fee-rate window, 2 project properties
    std::int16_t CalcPickMode = 0;
    std::int16_t OtherCostPickMode = 0;
    std::int16_t ModuleLinkMode = 0;
    // 0: calculation-information window open; 1: unit-price × quantity dialog waiting for a cell.
    CheckedArray<std::int16_t, 1> DialogPickFlags{"DialogPickFlags"};
    std::int16_t CurrentResource = 0;  // resource code for the where-used and composition dialogs
    std::int16_t TreeBatchActive = 0;
    CheckedArray<std::string, 10> UndoRing{"UndoRing"};  // used 1..10
    CheckedArray<std::string, 10> RedoRing{"RedoRing"};
    std::int16_t SplashTickCount = 0;
    // The caption frmgcxm takes when the sheet's double-click opens it; its buttons follow
    // NormPickerMode (add: 确定 shown disabled, 选定 hidden; replace: 确定 hidden, 选定 shown).
    std::string NormPickerCaption;
    // The wizard's page, 0 to 7. It outlives the wizard's window for the whole run, so a wizard
    // closed on a page reopens there; the project reset leaves it and no file keeps it.
    std::int16_t WizardStep = 0;
};

class ModPubVar {
public:
    ModPubVar() = default;
    ModPubVar(const ModPubVar&) = delete;
    ModPubVar& operator=(const ModPubVar&) = delete;

    // Project-level state: the project file keeps most of it and the reset gives it its start values.
    ProjectIdentity identity;
    ResourceCatalogue catalogue;
    ProjectPrices prices;
    FeeRates rates;
    OtherCostSettings otherCosts;
    ProjectProperties properties;
    ProjectOptions options;

    // Transient state, never written to the project file.
    SplitBuffers split;
    WorkBuffers buffers;
    RowCostResults rowCost;
    ProjectTotals totals;
    DisplayOptions display;
    ReportState report;
    HandOver handOver;

    // The value side of the state reset Cxcsh, run first at every new or opened project. Cxcsh
    // works in fourteen steps; this routine applies, in their order, the values of steps 2 to 12:
    //    2  SheetStyle 0 for the project kinds 1, 2, 3, 5 and 6, else unchanged
    //    3  the single values (rates, properties, labour prices, ProjectModified 0, ...)
    //    4  the custom fee chain
    //    5  the proposal rates (ProposalRates(1) 10 for kind 6)
    //    6  one pass over the codes 1..1100: prices, material rows, rates, machine values, saved
    //       prices, and the drop of the supplementary resource entries
    //    7  the composite rates of the classes 1..15
    //    8  the adjustment factors and states, the row factors, ChargeUnclassedNorms
    //   10  RateSchemeName and FeeClassNames (the standard names 0..12)
    //   11  the further single values (report options, decimals, locked rows, spare settings)
    //   12  the bracket table, BracketName and the report settings slots
    // Cxcsh itself does the controls: step 1 (sheet view), the menu caption of step 2, step 9
    // (user fee classes hidden in the popup), the popup captions of step 10 from FeeClassNames, and
    // step 13 (reload of the supplementary resource file through DefineSupplementaryResource);
    // then it calls ResetClosingValues and does the rest of step 14.
    //
    // Step 6 reads ResourceDefined, which the project file fills: an entry naming a code outside
    // 0..1100 is a Failure there, and as with every failure of the reset the values set before it
    // stay and the later steps are not done. A dropped supplementary entry whose code the catalogue
    // file defines gets the catalogue's entry back from the start-up copies (defined, name, unit,
    // base price, flag 0), so a catalogue resource once replaced by a supplementary line does not
    // stay undefined for the rest of the run.
    void ResetProjectValues();

    // Step 14 of the reset, value side: WrapItemNames and PauseFormulaRefresh 0. Cxcsh turns the
    // sheet's word wrap off and sets the status text beside it. Not run when an earlier step failed.
    void ResetClosingValues();
};

}  // namespace core
