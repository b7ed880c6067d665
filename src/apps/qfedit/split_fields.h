// apps/qfedit/split_fields.h — the editing tool's four field splitters over SplitText and
// SplitFields. Unlike the main program's splitters they set no field limit of their own and show
// nothing: fields beyond the cleared slots go on filling slots up to 200. No Qt.
#pragma once

namespace qfedit {

struct EditModuleState;

enum class FieldSeparators { Commas, Bar };

// The one routine: slots 1 to cleared emptied, then SplitText cut at the separators into slots 1,
// 2, ...; the field at the line's last character runs to the end, that character included.
void SplitLine(EditModuleState& state, FieldSeparators separators, int cleared);

inline void SplitFields5(EditModuleState& state) { SplitLine(state, FieldSeparators::Commas, 5); }
inline void SplitFieldsClear20(EditModuleState& state) { SplitLine(state, FieldSeparators::Commas, 20); }
inline void SplitFieldsClear200(EditModuleState& state) { SplitLine(state, FieldSeparators::Commas, 200); }
inline void SplitLineByBar(EditModuleState& state) { SplitLine(state, FieldSeparators::Bar, 3); }

}  // namespace qfedit
