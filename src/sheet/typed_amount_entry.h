// sheet/typed_amount_entry.h — what typing an amount that begins with "=" or "＝" into an amount
// column of the project sheet does: into ConstructionCost or UnitPrice of a user heading row it makes
// the row a unit-price row (quantity × unit price, AdjustState "DJ"); into EstimateAmount of a fee row
// whose cost may be set it gives the row an other-cost record by entered amount ("2,amount",
// AdjustState "8"). Anything else stays as typed. The step of the sheet's after-edit handler for
// columns 15 to 17.
#pragma once

#include <string_view>

namespace core {
class QfroadApp;
}

namespace sheet {

// Whether a trimmed cell text is a typed amount: it begins with "=" or "＝".
bool IsTypedAmount(std::string_view trimmed);

// The typed-amount step of cell entry on row `row`, column `col` (15, 16 or 17), whose cleaned text
// begins with "=" or "＝".
void EnterTypedAmount(core::QfroadApp& app, int row, int col);

}  // namespace sheet
