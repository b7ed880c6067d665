// reports/norm_number_text.h — the norm number as the report tables print it (定额表号): the book
// prefix before it, the seven digits or the dashed chapter-section-item form, the "+" terms of a
// combined norm and the mark "[抽]" of a substituted or adjusted one. Table 08 and the norm columns
// of 附03 print the same text. No Qt.
//
//   预7001001                      NormNumberStyle 0
//   预7-1-1                        NormNumberStyle 1
//   预1-1-2+预1-1-4×2+预1-1-5×.5[抽]  combined (AdjustState 1 or 4) and substituted (2 or 4)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
struct SplitBuffers;
}
namespace ui {
class UiServices;
}

namespace reports {

// The word before the number of a norm of the provincial book (tag 各省), by the province number p,
// the last two digits of the three-digit section number: Int(code / 1000) - Int(code / 100000) * 100.
// 各省 for a number the table does not hold.
std::string_view ProvincePrefix(double normNo);

// The book prefix of a norm: for 各省 the province's word, for any other tag the first character of
// the trimmed tag (预, 概, 分, 综, 补, 企), nothing for an empty tag.
std::string NormNumberPrefixOf(std::string_view libraryTag, double normNo);

// A norm number in the style of the display option: any style but 0 gives a seven-digit code in
// the chapter-section-item form (1001002 gives 1-1-2); style 0, or any other text, the trimmed
// text as it stands.
std::string StyledNormNumber(std::string_view normNo, std::int16_t style);

// What a norm row holds for its number text.
struct NormNumberCells {
    std::string_view normNo;             // NormNo
    std::string_view adjustState;        // AdjustState
    std::string_view combinationRecord;  // CombinationRecord
};

// The whole text: prefix and own number, then for a combined norm one "+" term for each counted
// pair of the combination record (prefix, auxiliary number in the style, "×", the coefficient in the
// trimmed number form; the first pair always counts, the second and third when their number field
// trimmed is neither empty nor ","), then "[抽]" for a substituted or adjusted norm. The record is cut
// by the norm-line splitter in the given buffers (its own message on a failure).
std::string NormNumberText(const NormNumberCells& cells, std::string_view prefix, std::int16_t style,
                           core::SplitBuffers& split, ui::UiServices& ui);

}  // namespace reports
