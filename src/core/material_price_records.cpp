/*
 * Writes and reads two kinds of stored text record: material price rows, whose parts each end in
 * "┊", and self-collected rows, joined by commas. Reading goes through the shared SplitBuffers,
 * which hold one cut record at a time. Material price parts are cut here, while SelfMaterialPairs
 * expects the caller to have cut the record already.
 */
#include "core/material_price_records.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "base/text_views.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"
#include "core/split_buffers.h"

namespace core {

// The mark ends each cell instead of standing between cells: "a" and "b" give "a┊b┊".
std::string MaterialPriceRecord(const std::vector<std::string>& cells) {
    std::string record;
    for (const std::string& cell : cells) {
        record += cell;
        record += kMaterialPartSeparator;
    }
    return record;
}

// The record is copied into the buffers, so it need not outlive this call; the buffers must
// outlive the object.
MaterialPricePartViews::MaterialPricePartViews(SplitBuffers& split, const std::string& record) : split_(split) {
    split.SplitText[1] = record;
    SplitPriceFields(split);
}

std::string_view MaterialPricePartViews::operator()(int n) const {
    const std::string& field = split_.SplitFields[static_cast<std::size_t>(n)];
    if (n == kMaterialPriceParts) return field;
    const std::string_view part = base::text::TrimmedView(field);
    return part == kMaterialPartSeparator ? std::string_view() : part;
}

// Copies the views into strings, so the result survives the next cut of the buffers.
std::vector<std::string> MaterialPriceParts(SplitBuffers& split, const std::string& record) {
    const MaterialPricePartViews part(split, record);
    std::vector<std::string> parts;
    parts.reserve(kMaterialPriceParts);
    for (int n = 1; n <= kMaterialPriceParts; ++n) parts.emplace_back(part(n));
    return parts;
}

bool SelfMaterialRowHasNorm(double normCode) { return normCode >= 1000000; }

// Pairs are written whenever they are passed, so the caller leaves them out for a row without a
// norm. Ten leading cells are needed to put the first pair's code in field 11, where
// SelfMaterialPairs starts.
std::string SelfMaterialRecord(const std::vector<std::string>& leadingCells,
                               const std::vector<std::pair<double, double>>& pairs) {
    std::string record;
    for (std::size_t i = 0; i < leadingCells.size(); ++i) {
        if (i > 0) record += ',';
        record += leadingCells[i];
    }
    for (const auto& [code, quantity] : pairs) {
        record += ',';
        record += base::SpacedNumber(code);
        record += ',';
        record += base::SpacedNumber(quantity);
    }
    return record;
}

std::vector<std::pair<int, double>> SelfMaterialPairs(const SplitBuffers& split, const ResourceCatalogue& catalogue,
                                                      int lastCodeField) {
    std::vector<std::pair<int, double>> pairs;
    // Room for the pairs a record commonly holds, taken at once.
    constexpr std::size_t kCommonPairs = 24;
    pairs.reserve(kCommonPairs);
    SelfMaterialPairs(split, catalogue, lastCodeField, pairs);
    return pairs;
}

void SelfMaterialPairs(const SplitBuffers& split, const ResourceCatalogue& catalogue, int lastCodeField,
                       std::vector<std::pair<int, double>>& pairs) {
    pairs.clear();
    // The second bound keeps k + 1, the quantity's field, inside the buffer. With lastCodeField
    // 197, k runs 11, 13, ... 197, at most 94 pairs.
    for (int k = SfFirstPairCode; k <= lastCodeField && k < SplitBuffers::kSplitFieldsLast; k += 2) {
        const double code = base::LenientNumber(split.SplitField(k));
        // 999 lies within the valid code range, so only this test makes it an end mark.
        if (code == 999 || code == 0 || code == -1) break;
        // Must come before the cast and the catalogue lookup, which need a whole code in range:
        // 12.5 or 1101 ends the list here.
        if (code != std::trunc(code) || code < 1 || code > kLastResourceCode) break;
        const int c = static_cast<int>(code);
        if (catalogue.ResourceName(c).empty()) break;
        pairs.emplace_back(c, base::LenientNumber(split.SplitField(k + 1)));
    }
}

}  // namespace core
