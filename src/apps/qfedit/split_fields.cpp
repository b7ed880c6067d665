#include "apps/qfedit/split_fields.h"

#include <cstring>

#include "apps/qfedit/edit_state.h"
#include "base/field_splitter.h"

namespace qfedit {

namespace {

consteval base::FieldSplitRule RuleOf(std::string_view splitter) {
    const base::FieldSplitRule rule = base::FieldSplitRuleOf("qfedit", splitter);
    if (rule.lastSlot > kFieldSlots || rule.emptiedLast > kFieldSlots) throw "a rule past SplitFields";
    return rule;
}

void Split(EditModuleState& state, const base::FieldSplitRule& rule) {
    base::SplitFieldsInto(state.SplitText, rule, state.SplitFields.data());
}

}  // namespace

void SplitFields5(EditModuleState& state) { Split(state, RuleOf("SplitFields5")); }
int SplitFields5Views(std::string_view text, std::string_view* slots) {
    constexpr base::FieldSplitRule rule = RuleOf("SplitFields5");
    // "，" is the only other separator, and EF the only byte that can lead it: a line without one
    // (nearly every line) is cut at its commas, each found by memchr, as the shared cut would.
    if (std::memchr(text.data(), 0xEF, text.size()) != nullptr) return base::SplitFieldViewsInto(text, rule, slots);
    for (int k = 1; k <= rule.emptiedLast; ++k) slots[k] = {};
    const char* const begin = text.data();
    const std::size_t n = text.size();
    std::size_t start = 0;
    int k = 1;
    while (start < n) {
        if (k > rule.lastSlot) return k;
        const auto* comma = static_cast<const char*>(std::memchr(begin + start, ',', n - start));
        const std::size_t end = comma ? static_cast<std::size_t>(comma - begin) : n;
        // A comma standing last stays on the end of the last field.
        if (end + 1 >= n) {
            slots[k] = text.substr(start);
            return k + 1;
        }
        slots[k++] = text.substr(start, end - start);
        start = end + 1;
    }
    return k;
}
void SplitFieldsClear20(EditModuleState& state) { Split(state, RuleOf("SplitFieldsClear20")); }
void SplitFieldsClear200(EditModuleState& state) { Split(state, RuleOf("SplitFieldsClear200")); }
void SplitLineByBar(EditModuleState& state) { Split(state, RuleOf("SplitLineByBar")); }

}  // namespace qfedit
