#include "apps/qfedit/split_fields.h"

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
    return base::SplitFieldViewsInto(text, RuleOf("SplitFields5"), slots);
}
void SplitFieldsClear20(EditModuleState& state) { Split(state, RuleOf("SplitFieldsClear20")); }
void SplitFieldsClear200(EditModuleState& state) { Split(state, RuleOf("SplitFieldsClear200")); }
void SplitLineByBar(EditModuleState& state) { Split(state, RuleOf("SplitLineByBar")); }

}  // namespace qfedit
