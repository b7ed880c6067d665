// core/project_format/sheet_columns.h — the columns of the project sheet and the project kinds,
// each named once with the numbers the project files and formulas use ([RowId,column] counts from 0
// like these; field n of a sheet row line holds column n - 1). Plain constants; no logic.
//
//   0..2  level numbers        3 name      4 norm number   5 unit   6 quantity   7 fee class
//   8     serial number        9 RowId    10 adjust state 11 norm library
//  12..14 rates               15 construction cost        16 unit price         17 amount
//  18..24 internal records (norm unit size, adjust note, formula, substitutions, ...)
//  25     remark
#pragma once

#include <cstdint>

namespace project_format {

enum SheetColumn : int {
    Level1No = 0,
    Level2No,
    Level3No,
    RowName,
    NormNo,
    RowUnit,
    Quantity,
    FeeClassText,
    SerialNo,
    RowId,
    AdjustState,
    NormLibrary,
    OtherDirectRate,
    SiteRate,
    IndirectRate,
    ConstructionCost,
    UnitPrice,
    EstimateAmount,
    NormUnitSize,
    AdjustNote,
    QuantityFormula,
    SubstitutionRecord,
    CombinationRecord,
    NormDataRecord,
    PriceRecord,
    Remark,
    SheetColumnCount
};

// The field of a sheet row line that holds column (fields count from 1).
constexpr int FieldOfColumn(SheetColumn column) { return column + 1; }

// The values of ModPubVar::ProjectKind (1 to 6) and of ModPubVar::SheetStyle / NewProjectKind (88).
// A free table is a bill-of-quantities project whose SheetStyle is FreeTableStyle.
enum ProjectKind : std::int16_t {
    Budget = 1,
    Estimate = 2,
    BillOfQuantities = 3,
    FeasibilityEstimate = 5,
    ProjectProposal = 6,
    FreeTableStyle = 88
};

}  // namespace project_format
