// core/insurance_records.h — the texts a bill of quantities keeps for its insurance and
// contingency rows, as the insurance settings write them, the project file keeps them and the
// calculation reads them back:
//   8002 row, Quantity:          insured amount "×" (U+00D7) rate in per mille   "1000000×5"
//   RowId 15, AdjustState:       option "," value                                "3,5"
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kLiabilityTimesSign = "×";

// The liability row's quantity: the two texts joined by the multiplication sign, each as typed.
std::string LiabilityQuantityText(std::string_view insuredAmount, std::string_view rate);

struct LiabilityParts {
    std::string insuredAmount;  // the text before the first "×"
    std::string rate;           // the text after it
};
// The two texts of a liability quantity, untrimmed; nullopt when it holds no "×".
std::optional<LiabilityParts> SplitLiabilityQuantity(std::string_view quantity);

// The contingency row's base: the option as a number text, ",", and the value as typed.
std::string ContingencyBaseText(double option, std::string_view value);

}  // namespace core
