/*
 * Joins and splits the texts by plain string work: nothing is parsed, trimmed or checked, so a
 * split gives back both inputs only if the amount holds no "×".
 */
#include "core/insurance_records.h"

#include "base/number.h"

namespace core {

std::string LiabilityQuantityText(std::string_view insuredAmount, std::string_view rate) {
    std::string text(insuredAmount);
    text += kLiabilityTimesSign;
    text += rate;
    return text;
}

std::optional<LiabilityParts> SplitLiabilityQuantity(std::string_view quantity) {
    const std::size_t sign = quantity.find(kLiabilityTimesSign);
    if (sign == std::string_view::npos) return std::nullopt;
    // In UTF-8 the sign takes two bytes, so the cut skips its size, not 1.
    return LiabilityParts{std::string(quantity.substr(0, sign)),
                          std::string(quantity.substr(sign + kLiabilityTimesSign.size()))};
}

std::string ContingencyBaseText(double option, std::string_view value) {
    std::string text = base::ShortNumber(option);
    text += ',';
    text += value;
    return text;
}

}  // namespace core
