// prices/material_price_records.h — the stored forms of table 09 and table 10, one place for every
// writer and reader (the material unit price window, the report tables, the price files):
//
//   MaterialPriceRow(code)   the 21 cell texts of the material's table-09 row, each followed by "┊"
//   SelfMaterialRow(i)       serial, norm, quantity, name, code, unit, yard price, site fee, plateau
//                            surcharge, other costs, then " code", " quantity" per resource pair
//                            (short number text), the pairs only for a row with a norm; entry i is
//                            table row i and its serial number is i
//
// No Qt.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
struct ResourceCatalogue;
struct SplitBuffers;
}  // namespace core

namespace prices {

inline constexpr int kMaterialPriceParts = 21;
inline constexpr char kMaterialPartSeparator[] = "┊";

// The record of a table-09 row from its cell texts (columns 0 to 20), each followed by "┊".
std::string MaterialPriceRecord(const std::vector<std::string>& cells);

// The 21 parts of a stored record as its readers cut it (at "┊", at most 25 fields): parts 1 to 20
// trimmed, a part that is only "┊" empty; part 21 as cut, with the record's final "┊" on it, to be
// read by its leading number (MaterialBudgetPrice). Missing parts are empty. Uses the split buffers.
std::vector<std::string> MaterialPriceParts(core::SplitBuffers& split, const std::string& record);

// A NormCode reading 1000000 or more gives a self-collected row its resource pairs in the record.
bool SelfMaterialRowHasNorm(double normCode);

// The record of a self-collected row: its ten leading cell texts joined by ",", then, for a row
// with a norm, every pair of the table as (code, quantity) in the short number form.
std::string SelfMaterialRecord(const std::vector<std::string>& leadingCells,
                               const std::vector<std::pair<double, double>>& pairs);

// The resource pairs of a record already cut by SplitFields200 (fields 11, 12, 13, ...): at most
// 94, ending at the first code that is 999, 0 or -1 or names no resource.
std::vector<std::pair<int, double>> SelfMaterialPairs(const core::SplitBuffers& split,
                                                      const core::ResourceCatalogue& catalogue);

}  // namespace prices
