// apps/qfconvert/converter_state.h — what the converter window keeps besides its controls for the
// life of the program: the kind of project being converted and the project's properties. Nothing
// of it is saved. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qfconvert {

// The source kind, as the option buttons of the frame "文件类型" choose it.
enum class SourceKind { Wcost, Xjtu, OldVersion };

// The properties a conversion takes over: the first six from every source, the rest from the
// properties line of an old project file.
struct ConvertedProperties {
    std::string ProjectName;
    std::string CompileScope;
    std::string ContractSection;
    double RouteLength = 0;
    double EquipmentRate = 0;
    double PlannedProfitRate = 0;
    double CompositeTaxRate = 0;
    std::string Compiler;
    std::string Reviewer;
    std::string CompileDate;
    std::string Description;
};

// The project kinds the written file can carry its reserved rows for.
inline constexpr std::int16_t kBudgetKind = 1;
inline constexpr std::int16_t kBillKind = 3;

// What the latest conversion produced, as "保存" writes it: the source kind it came from (which
// decides the norm rows' library tags and the properties line) and the project kind it was
// converted as. The option buttons change neither: a click on another option after a conversion
// keeps the result as it was converted.
struct ConversionResult {
    SourceKind Source = SourceKind::Wcost;
    std::int16_t Kind = 0;
};

// Whom the prices or the rates in their grid are for: nobody (the grid is empty, or holds what an
// earlier conversion or an old file left), the coming conversion (a source the user chose that no
// conversion took yet), or the conversions of one choice of source project (its number, from 1).
inline constexpr int kForNobody = -1;
inline constexpr int kForComingConversion = 0;

struct ConverterState {
    // The project kind of the converted project: 1 budget, 3 bill of quantities, or the kind an old
    // project file names; 0 until something sets it.
    std::int16_t ConvertedKind = 0;
    ConvertedProperties Properties;
    // Set when a conversion starts or an old project file is read, gone when a new source is
    // chosen or an old file is refused; "保存" is enabled only while it is there.
    std::optional<ConversionResult> Result;
    // Why the XJTU text chosen last cannot be converted (the cause the refusal names), or nothing.
    std::optional<std::string> XjtuTextFault;
    // The choices of a WCOST or XJTU source project so far, each one the start of a conversion of
    // its own; and whom the prices and the rates are for.
    int SourceProjectChoice = 0;
    int PricesFor = kForNobody;
    int RatesFor = kForNobody;
};

}  // namespace qfconvert
