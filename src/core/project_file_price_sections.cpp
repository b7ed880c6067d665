// The sections of the project's properties, prices, rates, material calculations and cell notes:
//
//   属性文件|  kind | other works rate | proposal rates 1..10
//   name | scope | ... 25 properties
//   工料机单价| fixed factor| ship| diver| rise| year|region|vehicle-fee file
//   code┊name┊unit┊base| budget[|material row]            materials 1..399
//   code┊name┊unit┊base| budget| vehicle tax|composition|record    machines 400..1100
//   费率文件|setting names|setting values|scheme   then 14 lines of 18 rates [names line]
//   自采材料| site rate   运输费用   原价计算    then their stored rows
//   单元格批注   then 批r行|r,c,note|...
#include <array>
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/price_factors.h"
#include "core/project_file_format.h"
#include "ui/grid.h"
#include "ui/menu.h"

namespace core::project_file {

namespace {

constexpr int kLastMaterialCode = 399;
constexpr int kFeeClasses = 14;
constexpr int kFeeColumns = 18;
// The rate columns that hold a class's composite rates: 其他直接费, 现场经费, 间接费.
constexpr std::array<int, 3> kCompositeColumns = {8, 15, 18};

// A single-precision value as the text of its own precision (20.05, not 20.0499992370605).
std::string SpacedSingle(float value) { return base::SpacedNumber(base::SingleAsDecimal(value)); }

// Names and units inside field 1 of a price line are parts cut at "┊".
std::string PricePartText(std::string_view text) { return base::text::Replace(FieldText(text), "┊", " "); }

bool HasPriceLine(const ModPubVar& state, int code) {
    const ProjectPrices& prices = state.prices;
    if (prices.BudgetPrice(code) != 0) return true;
    if (code <= kLastMaterialCode) return !prices.MaterialPriceRow(code).empty();
    const int slot = code - kMachineCodeBase;
    return !prices.MachineComposition(slot).empty() || !prices.VehicleTaxRecord(slot).empty();
}

void JoinInto(std::string& line, std::string_view separator, const std::string& value, bool first) {
    if (!first) line += separator;
    line += value;
}

}  // namespace

// ---- Writers ----

void WritePropertiesSection(const ModPubVar& state, LineSink& sink) {
    std::string marker = std::string(project_format::kPropertiesMarker) + "| ";
    marker += base::SpacedNumber(state.identity.ProjectKind);
    marker += " | ";
    marker += base::ShortNumber(state.rates.OtherWorksRate);
    for (int k = 1; k <= 10; ++k) {
        marker += " | ";
        marker += base::ShortNumber(state.rates.ProposalRates(k));
    }
    sink.WriteLine(marker);

    // The table's accessors are of a mutable state; reading through them changes nothing.
    ModPubVar& source = const_cast<ModPubVar&>(state);
    std::string line;
    for (const StateField& field : PropertiesLineFields()) {
        if (field.field > 1) line += " | ";
        switch (field.kind) {
        case FieldKind::Text: AppendFieldText(line, field.text(source)); break;
        case FieldKind::Number: line += base::SpacedNumber(field.number(source)); break;
        case FieldKind::Integer: line += base::SpacedNumber(field.integer(source)); break;
        }
    }
    sink.WriteLine(line);
}

void WriteResourcePriceSection(const ModPubVar& state, LineSink& sink) {
    const ProjectPrices& prices = state.prices;
    std::string line = std::string(project_format::kResourcePricesMarker) + "|";
    line += base::SpacedNumber(prices.FixedCostFactor);
    line += '|';
    line += SpacedSingle(prices.ShipLabourRate);
    line += '|';
    line += SpacedSingle(prices.DiverLabourRate);
    line += '|';
    line += base::SpacedNumber(state.properties.AnnualPriceRise);
    line += '|';
    line += base::SpacedNumber(state.properties.EstimateYear);
    line += '|';
    AppendFieldText(line, state.properties.MachineCostRiseRegion);
    line += '|';
    AppendFieldText(line, prices.VehicleFeeFile);
    sink.WriteLine(line);

    const ResourceCatalogue& catalogue = state.catalogue;
    for (int code = 1; code <= kLastResourceCode; ++code) {
        if (!HasPriceLine(state, code)) continue;
        line = base::SpacedNumber(code);
        line += "┊";
        line += PricePartText(catalogue.ResourceName(code));
        line += "┊";
        line += PricePartText(catalogue.ResourceUnit(code));
        line += "┊";
        line += base::ShortNumber(catalogue.BasePrice(code));
        line += '|';
        line += base::SpacedNumber(prices.BudgetPrice(code));
        if (code <= kLastMaterialCode) {
            if (!prices.MaterialPriceRow(code).empty()) {
                line += '|';
                AppendFieldText(line, prices.MaterialPriceRow(code));
            }
        } else {
            const int slot = code - kMachineCodeBase;
            line += '|';
            line += base::SpacedNumber(prices.VehicleTax(slot));
            line += '|';
            AppendFieldText(line, prices.MachineComposition(slot));
            line += '|';
            AppendFieldText(line, prices.VehicleTaxRecord(slot));
        }
        sink.WriteLine(line);
    }
}

void WriteRateSection(const ModPubVar& state, LineSink& sink) {
    const FeeRates& rates = state.rates;
    std::string line = std::string(project_format::kRatesMarker) + "|";
    AppendFieldText(line, rates.LocationRateOptions);
    line += '|';
    AppendFieldText(line, rates.LocationRateFactors);
    line += '|';
    AppendFieldText(line, rates.RateSchemeName);
    sink.WriteLine(line);

    for (int c = 1; c <= kFeeClasses; ++c) {
        line.clear();
        for (int k = 1; k <= kFeeColumns; ++k) {
            JoinInto(line, ",", base::SpacedNumber(rates.RateTable((c - 1) * kFeeColumns + k)), k == 1);
        }
        sink.WriteLine(line);
    }
    if (rates.RatesSet == 1) {
        line = base::SpacedNumber(rates.RatesSet);
        line += ',';
        line += ListItemText(rates.FeeClassNames(13));
        line += ',';
        line += ListItemText(rates.FeeClassNames(14));
        line += ',';
        line += base::SpacedNumber(rates.ChargeUnclassedNorms);
        sink.WriteLine(line);
    }
}

namespace {

void WriteStoredRows(const CheckedArray<std::string, 400>& rows, LineSink& sink) {
    for (int i = 1; i <= kLastMaterialCode; ++i) {
        if (!rows(i).empty()) sink.WriteLine(FieldText(rows(i)));
    }
}

}  // namespace

void WriteSelfCollectedSection(const ModPubVar& state, LineSink& sink) {
    sink.WriteLine(std::string(project_format::kSelfCollectedMarker) + "|" + base::SpacedNumber(state.prices.SelfMaterialSiteRate));
    WriteStoredRows(state.prices.SelfMaterialRow, sink);
}

void WriteTransportSection(const ModPubVar& state, LineSink& sink) {
    sink.WriteLine(project_format::kTransportMarker);
    WriteStoredRows(state.prices.TransportRows, sink);
}

void WriteSourcePriceSection(const ModPubVar& state, LineSink& sink) {
    sink.WriteLine(project_format::kSourcePricesMarker);
    WriteStoredRows(state.prices.SourcePriceRows, sink);
}

void WriteCellNoteSection(const CellMarks& marks, LineSink& sink) {
    sink.WriteLine(project_format::kCellNotesMarker);
    std::string line;
    int lineRow = -1;
    for (const CellMarks::Note& note : marks.notes) {
        if (note.row != lineRow) {
            if (lineRow >= 0) sink.WriteLine(line);
            line = std::string(kNoteRowMark) + std::to_string(note.row) + std::string(kRowMarkEnd);
            lineRow = note.row;
        }
        line += '|';
        line += std::to_string(note.row);
        line += ',';
        line += std::to_string(note.col);
        line += ',';
        line += note.text;
    }
    if (lineRow >= 0) sink.WriteLine(line);
}

// ---- Readers ----

void ReadPropertiesMarker(const LineFields& fields, ModPubVar& state) {
    if (fields.Value(2) != 0) state.identity.ProjectKind = base::ToInt16(fields.Value(2));
    // A rate is taken as stored, 0 included; only a missing field keeps the reset value.
    if (!fields.Field(3).empty()) state.rates.OtherWorksRate = fields.Value(3);
    for (int f = 4; f <= 13; ++f) {
        if (!fields.Field(f).empty()) state.rates.ProposalRates(f - 3) = fields.Value(f);
    }
}

void ReadPropertiesLine(const LineFields& fields, ModPubVar& state) {
    for (const StateField& field : PropertiesLineFields()) {
        switch (field.kind) {
        case FieldKind::Text: field.text(state) = fields.Trimmed(field.field); break;
        case FieldKind::Number: field.number(state) = fields.Value(field.field); break;
        case FieldKind::Integer: field.integer(state) = base::ToInt16(fields.Value(field.field)); break;
        }
    }
}

bool IsAcceptedVehicleFeeFile(std::string_view name) {
    constexpr std::string_view kExtension = ".qfvt";
    if (name.size() <= kExtension.size()) return false;
    if (name.find_first_of("/\\:") != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    return base::text::LCase(name.substr(name.size() - kExtension.size())) == kExtension;
}

void ReadPriceMarker(const LineFields& fields, ModPubVar& state) {
    ProjectPrices& prices = state.prices;
    ProjectProperties& properties = state.properties;
    auto valueOr = [&](int n, double whenEmpty) { return fields.Field(n).empty() ? whenEmpty : fields.Value(n); };
    prices.FixedCostFactor = valueOr(2, 0);
    prices.ShipLabourRate = static_cast<float>(valueOr(3, 20.05));
    prices.DiverLabourRate = static_cast<float>(valueOr(4, 35));
    properties.AnnualPriceRise = valueOr(5, 5);
    properties.EstimateYear = valueOr(6, 0);
    properties.MachineCostRiseRegion = fields.Trimmed(7);
    // The name is joined to the program's own folder later; a path from a file is read as no file.
    const std::string vehicleFeeFile = fields.Trimmed(8);
    prices.VehicleFeeFile = IsAcceptedVehicleFeeFile(vehicleFeeFile) ? vehicleFeeFile : std::string();

    properties.PriceRiseFactor = 1;
    const std::int16_t kind = state.identity.ProjectKind;
    if (kind == 5 || kind == 6)
        properties.PriceRiseFactor = PriceRiseFactorFor(properties.AnnualPriceRise, properties.EstimateYear);
    properties.MachineCostFactor = MachineCostFactorFor(properties.MachineCostRiseRegion);
}

void ReadPriceLine(const LineFields& fields, ModPubVar& state) {
    ProjectPrices& prices = state.prices;
    ResourceCatalogue& catalogue = state.catalogue;
    const std::int16_t code = base::ToInt16(fields.Value(1));
    catalogue.ResourceUsed(code) = code;
    prices.BudgetPrice(code) = fields.Value(2);
    if (code < kMachineCodeBase) {
        if (!fields.Field(3).empty()) prices.MaterialPriceRow(code) = std::string(fields.Field(3));
    } else {
        const int slot = code - kMachineCodeBase;
        prices.VehicleTax(slot) = fields.Value(3);
        prices.MachineComposition(slot) = std::string(fields.Field(4));
        prices.VehicleTaxRecord(slot) = std::string(fields.Field(5));
    }

    // Cutting field 1 at "┊" overwrites the fields of the line, so it comes last.
    SplitBuffers& split = state.split;
    split.SplitText[1] = fields.Raw(1);
    SplitNormLineByBar(split);
    std::string name = base::text::Trim(split.SplitFields[2]);
    std::string unit = base::text::Trim(split.SplitFields[3]);
    const double basePrice = base::LenientNumber(split.SplitFields[4]);
    if (!name.empty() || !unit.empty() || basePrice != 0) {
        catalogue.ResourceName(code) = std::move(name);
        catalogue.ResourceUnit(code) = std::move(unit);
        catalogue.BasePrice(code) = basePrice;
    }
}

void ReadRateMarker(const LineFields& fields, ModPubVar& state) {
    state.rates.LocationRateOptions = fields.Trimmed(2);
    state.rates.LocationRateFactors = fields.Trimmed(3);
    state.rates.RateSchemeName = fields.Trimmed(4);
}

void ReadRateLine(ReadContext& context) {
    FeeRates& rates = context.state.rates;
    SplitBuffers& split = context.state.split;
    split.SplitText[1] = *context.line;
    SplitFields20(split);
    auto value = [&](int k) { return base::LenientNumber(split.SplitFields[static_cast<std::size_t>(k)]); };

    if (context.rateLines < kFeeClasses) {
        const int feeClass = ++context.rateLines;
        for (int k = 1; k <= kFeeColumns; ++k) rates.RateTable((feeClass - 1) * kFeeColumns + k) = value(k);
        for (int i = 0; i < 3; ++i) rates.CompositeRates(feeClass, i + 1) = value(kCompositeColumns[i]);
        return;
    }
    rates.RatesSet = base::ToInt16(value(1));
    rates.FeeClassNames(13) = base::text::Trim(split.SplitFields[2]);
    rates.FeeClassNames(14) = base::text::Trim(split.SplitFields[3]);
    if (!rates.FeeClassNames(13).empty()) {
        context.fl13.SetCaption(rates.FeeClassNames(13));
        context.fl13.SetVisible(true);
    }
    if (!rates.FeeClassNames(14).empty()) {
        context.fl14.SetCaption(rates.FeeClassNames(14));
        context.fl14.SetVisible(true);
    }
    rates.ChargeUnclassedNorms = base::ToInt16(value(4));
}

void ReadSelfCollectedMarker(const LineFields& fields, ReadContext& context) {
    context.state.prices.SelfMaterialSiteRate = fields.Value(2);
    context.selfCollected = 1;
}

void ReadSelfCollectedLine(ReadContext& context) {
    if (base::LenientNumber(*context.line) <= 0) return;
    context.state.prices.SelfMaterialRow(context.selfCollected) = *context.line;
    ++context.selfCollected;
}

void ReadMaterialTableLine(ReadContext& context, bool transport) {
    const double n = base::LenientNumber(*context.line);
    if (n <= 0) return;
    ProjectPrices& prices = context.state.prices;
    (transport ? prices.TransportRows : prices.SourcePriceRows)(base::ToInt16(n)) = *context.line;
}

void ReadCellNoteLine(const LineFields& fields, ReadContext& context) {
    if (!context.line->starts_with(kNoteRowMark)) return;
    SplitBuffers& split = context.state.split;
    for (int n = 2; n <= 30; ++n) {
        split.NoteText = fields.Trimmed(n);
        if (split.NoteText.empty()) return;
        SplitNoteLine(split);
        const int row = base::ToInt32(base::LenientNumber(split.NoteFields[1]));
        const int col = base::ToInt32(base::LenientNumber(split.NoteFields[2]));
        context.sheet.SetCellData({row, col}, base::text::Trim(split.NoteFields[3]));
        context.sheet.SetCellPicture({row, col}, context.noteMark);
        context.sheet.SetCellPictureAlignment({row, col}, ui::PictureAlign::RightTop);
    }
}

}  // namespace core::project_file
