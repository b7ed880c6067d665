// apps/qfedit/base_price_recompute.h — "重新计算基价": the base price of every norm of the open norm
// book recomputed from the resource table and put into its row as the EditedRecord. No Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qfedit {

class EditApp;
struct EditModuleState;

inline constexpr std::string_view kNotANormForRecompute = "本文件不是定额，不能重新计算基价。";

// The record rebuilt: its resource pairs as written, "999" and floor(sum + 0.5), every pair after
// the base-price pair up to the terminator, then "-1"; fields trimmed and joined by ",". nullopt for
// a record whose pairs up to field 198 are all resource pairs. Failure for a resource code above 1100.
std::optional<std::string> RecomputedRecord(EditModuleState& state, std::string_view record);

// The command: the norm books only (else the notice); each row's EditedRecord when it has one,
// else the record as read. A failure ends it silently, the rows before it done.
void RecomputeBasePrices(EditApp& app);

}  // namespace qfedit
