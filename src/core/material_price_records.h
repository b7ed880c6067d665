// core/material_price_records.h — the stored forms of table 09 and table 10, one place for every
// writer and reader (the material unit price windows, the report tables, the price files):
//
//   MaterialPriceRow(code)   the 21 cell texts of the material's table-09 row, each followed by "┊"
//   SelfMaterialRow(i)       serial, norm, quantity, name, code, unit, yard price, site fee, plateau
//                            surcharge, other costs, then " code", " quantity" per resource pair
//                            (short number text), the pairs only for a row with a norm; entry i is
//                            table row i and its serial number is i
//
// Readers cut a self-collected record with SplitFields200 (the plain or the trapped form, as the
// caller reports failures) and read its fields through SelfMaterialField and SelfMaterialPairs.
// No Qt.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

struct ResourceCatalogue;
struct SplitBuffers;

inline constexpr int kMaterialPriceParts = 21;
inline constexpr char kMaterialPartSeparator[] = "┊";

// The record of a table-09 row from its cell texts (columns 0 to 20), each followed by "┊".
std::string MaterialPriceRecord(const std::vector<std::string>& cells);

// The 21 parts of a stored record as its readers cut it (at "┊", at most 25 fields): parts 1 to 20
// trimmed, a part that is only "┊" empty; part 21 as cut, with the record's final "┊" on it, to be
// read by its leading number. Missing parts are empty. Uses the split buffers.
std::vector<std::string> MaterialPriceParts(SplitBuffers& split, const std::string& record);

// The same parts read in place from the split buffers the record is cut into, for a reader of many
// records that would otherwise make, fill and free 21 strings for each. A part stays valid until
// the buffers are cut again.
class MaterialPricePartViews {
public:
    MaterialPricePartViews(SplitBuffers& split, const std::string& record);
    // Part n, 1 to kMaterialPriceParts.
    std::string_view operator()(int n) const;

private:
    const SplitBuffers& split_;
};

// The fields of a self-collected record, numbered as SplitFields numbers them.
enum SelfMaterialField : int {
    SfSerial = 1,
    SfNormCode = 2,
    SfQuantity = 3,  // WorksQuantity of the tab, NormUnitQuantity of the stand-alone window
    SfName = 4,
    SfCode = 5,
    SfUnit = 6,
    SfYardPrice = 7,
    SfSiteFee = 8,
    SfPlateauSurcharge = 9,
    SfOtherCosts = 10,
    SfFirstPairCode = 11,  // then its quantity, the next code, ...
};

// The most resource pairs a record carries back whole: fields 11 to 198 of the 199 that
// SplitFields200 stores. The report tables read one pair further, up to the code in field 199,
// whose quantity field 200 the splitter never fills.
inline constexpr int kSelfMaterialPairLimit = 94;
inline constexpr int kSelfMaterialWindowLastCodeField = 197;
inline constexpr int kSelfMaterialReportLastCodeField = 199;

// A NormCode reading 1000000 or more gives a self-collected row its resource pairs in the record.
bool SelfMaterialRowHasNorm(double normCode);

// The record of a self-collected row: its ten leading cell texts joined by ",", then, for a row
// with a norm, every pair of the table as (code, quantity) in the short number form.
std::string SelfMaterialRecord(const std::vector<std::string>& leadingCells,
                               const std::vector<std::pair<double, double>>& pairs);

// The resource pairs of a record already cut by SplitFields200: (field 11, field 12), (13, 14), ...
// up to the pair whose code stands in lastCodeField, ending at the first code that is 999, 0 or -1
// or names no resource of the catalogue (a code that is not whole or lies outside 1 to 1100 names
// none).
std::vector<std::pair<int, double>> SelfMaterialPairs(const SplitBuffers& split, const ResourceCatalogue& catalogue,
                                                      int lastCodeField = kSelfMaterialWindowLastCodeField);
// The same into pairs, emptied first: a builder reading every stored row keeps one vector.
void SelfMaterialPairs(const SplitBuffers& split, const ResourceCatalogue& catalogue, int lastCodeField,
                       std::vector<std::pair<int, double>>& pairs);

}  // namespace core
