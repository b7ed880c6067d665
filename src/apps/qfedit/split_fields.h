// apps/qfedit/split_fields.h — the editing tool's four field splitters over SplitText and
// SplitFields, cut by the shared field splitter (base/field_splitter.h, whose table holds their
// rules). Unlike the main program's splitters they set no field limit of their own and show
// nothing: fields beyond the cleared slots go on filling slots up to 200. No Qt.
#pragma once

#include <string_view>

namespace qfedit {

struct EditModuleState;

void SplitFields5(EditModuleState& state);
// SplitFields5's cut of text with each field a view into it, slots 1 to kFieldSlots, for a reader
// that looks at one line's fields before the next; the slot after the last field, as
// base::SplitFieldViewsInto returns it.
int SplitFields5Views(std::string_view text, std::string_view* slots);
void SplitFieldsClear20(EditModuleState& state);
void SplitFieldsClear200(EditModuleState& state);
void SplitLineByBar(EditModuleState& state);

}  // namespace qfedit
