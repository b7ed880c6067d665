/*
 * Builds the printed norm number from a row's cells. The caller supplies the book prefix, which
 * NormNumberPrefixOf derives from the library tag and, for the provincial book, from the number
 * itself. NormNumberText puts that prefix before the row's own number and before each combined
 * one, all in the same style. It works in the caller's split buffers, so their earlier contents
 * are lost when a combined norm is printed.
 */
#include "reports/norm_number_text.h"

#include <array>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "core/display_settings.h"
#include "core/line_splitters.h"
#include "core/split_buffers.h"

namespace reports {

namespace {

using base::LenientNumber;
using base::text::Trim;

// Provinces 1 to 23; slot 0 is not a province.
constexpr std::array<std::string_view, 24> kProvincePrefixes = {
    "",     "广东", "河北", "江苏", "陕西", "浙江", "新疆", "云南", "黑补", "山西", "河南", "宁夏",
    "甘肃", "内蒙", "深圳", "北京", "北京", "甘肃", "新疆", "湖南", "四川", "北京", "吉林", "福建"};
constexpr std::string_view kOtherProvinces = "各省";

bool ProvincialTag(std::string_view tag) { return Trim(tag) == "各省"; }

// State 4 passes both tests, so such a norm gets the "+" terms and the mark.
bool Combined(double state) { return state == 1 || state == 4; }
bool Substituted(double state) { return state == 2 || state == 4; }

}  // namespace

std::string_view ProvincePrefix(double normNo) {
    // For 1007003 this is 1007 − 10 × 100 = 7, which gives 云南.
    const double p = std::floor(normNo / 1000) - std::floor(normNo / 100000) * 100;
    if (p >= 1 && p < static_cast<double>(kProvincePrefixes.size())) return kProvincePrefixes[static_cast<std::size_t>(p)];
    return kOtherProvinces;
}

std::string NormNumberPrefixOf(std::string_view libraryTag, double normNo) {
    if (ProvincialTag(libraryTag)) return std::string(ProvincePrefix(normNo));
    return base::text::Left(Trim(libraryTag), 1);
}

std::string StyledNormNumber(std::string_view normNo, std::int16_t style) {
    const std::string number = Trim(normNo);
    // Any value but 0 turns the style on, as the report tables read the setting.
    return style != 0 ? core::ChapterSectionItemNumber(number) : number;
}

std::string NormNumberText(const NormNumberCells& cells, std::string_view prefix, std::int16_t style,
                           core::SplitBuffers& split, ui::UiServices& ui) {
    std::string text = std::string(prefix) + StyledNormNumber(cells.normNo, style);
    const double state = LenientNumber(cells.adjustState);
    if (Combined(state)) {
        split.SplitText[1] = std::string(cells.combinationRecord);
        core::SplitNormLine(split, ui);
        // Numbers are in fields 1, 3 and 5, each followed by its coefficient.
        for (int pair = 0; pair < 3; ++pair) {
            const std::string number = Trim(split.SplitFields[static_cast<std::size_t>(1 + 2 * pair)]);
            // An empty second pair is skipped without ending the loop, so a third pair still
            // prints.
            if (pair > 0 && (number.empty() || number == ",")) continue;
            text += "+" + std::string(prefix) + StyledNormNumber(number, style) + "×" +
                    base::ShortNumber(LenientNumber(split.SplitFields[static_cast<std::size_t>(2 + 2 * pair)]));
        }
    }
    if (Substituted(state)) text += "[抽]";
    return text;
}

}  // namespace reports
