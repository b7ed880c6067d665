#include "apps/qfconvert/field_splitters.h"

#include "base/failure.h"
#include "base/field_splitter.h"

namespace qfconvert {
namespace {

consteval base::FieldSplitRule RuleOf(std::string_view splitter) {
    const base::FieldSplitRule rule = base::FieldSplitRuleOf("qfconvert", splitter);
    if (rule.lastSlot > kSplitSlots || rule.emptiedLast > kSplitSlots) throw "a rule past SplitFields";
    return rule;
}

// The comma and blank splitters: a failure ends the split silently, with the slots filled so far
// and the count of the split before.
void TrappedSplit(FieldSplitters& s, const base::FieldSplitRule& rule) {
    try {
        s.SplitFieldCount = static_cast<std::int16_t>(base::SplitFieldsInto(s.SplitLine, rule, s.SplitFields.data()));
    } catch (const base::Failure&) {
    }
}

}  // namespace

void FieldSplitters::SplitFields5() { TrappedSplit(*this, RuleOf("SplitFields5")); }
void FieldSplitters::SplitCommaFields20() { TrappedSplit(*this, RuleOf("SplitCommaFields20")); }
void FieldSplitters::SplitCommaFields200() { TrappedSplit(*this, RuleOf("SplitCommaFields200")); }
void FieldSplitters::SplitFieldsByDoubleBlank() { TrappedSplit(*this, RuleOf("SplitFieldsByDoubleBlank")); }
void FieldSplitters::SplitFieldsByBlank() { TrappedSplit(*this, RuleOf("SplitFieldsByBlank")); }

void FieldSplitters::SplitOldProjectLine() {
    SplitLine = SplitText[1];
    base::SplitFieldsInto(SplitLine, RuleOf("SplitOldProjectLine"), SplitFields.data());
}

}  // namespace qfconvert
