// sheet/resource_records.h — the resource pairs of a norm row's record (NormDataRecord, column 23),
// as the resource query and the row analyser read them: the record split into SplitFields, the
// first resource code in field 1 on an adjusted row (AdjustState above 0: the record starts with
// the resources) or field 2 on an unchanged one (field 1 holds the NormCode), then pairs of code and
// quantity. Each caller brings its own stop rules (the base-price pair 999, the end mark).
#pragma once

#include <string>

namespace core {
class QfroadApp;
struct SplitBuffers;
}  // namespace core
namespace ui {
class Grid;
}

namespace sheet {

// The field of the row's first resource code: 1 or 2.
int FirstResourceField(const ui::Grid& sheet, int row);

// Splits the row's record into the shared SplitFields (SplitFields200) and returns its first field.
int SplitResourceRecord(core::QfroadApp& app, const ui::Grid& sheet, int row);

// Calls visit(code field, quantity field) for the pairs from `first` by twos while the code's field
// number is at most `lastField` and visit returns true.
template <class Visit>
void WalkResourcePairs(const core::SplitBuffers& split, int first, int lastField, Visit&& visit);

}  // namespace sheet

#include "core/split_buffers.h"

template <class Visit>
void sheet::WalkResourcePairs(const core::SplitBuffers& split, int first, int lastField, Visit&& visit) {
    static const std::string kNone;
    for (int k = first; k <= lastField && k <= core::SplitBuffers::kSplitFieldsLast; k += 2) {
        const std::string& quantity = k + 1 <= core::SplitBuffers::kSplitFieldsLast ? split.SplitFields[k + 1] : kNone;
        if (!visit(split.SplitFields[k], quantity)) return;
    }
}
