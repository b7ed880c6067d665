// apps/qffee/fee_read_completion.h — what every sheet read gets, from a fee file or an import:
// contract amounts, numbering, the grand total of the contract amounts, the period titles, the
// centred period columns and AmountDecimals from the properties. No Qt.
#pragma once

namespace qffee {

class FeeApp;

void CompleteReadSheet(FeeApp& app);

}  // namespace qffee
