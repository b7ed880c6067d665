// reports/analysis15_sheet.h — what 附15's item frame hands its bodies: the number forms (c = 0.5)
// and the resource line, which the default and the numbered bodies write alike apart from the
// serial number. No Qt.
#pragma once

#include <string>

namespace reports {

class frmdywj;

double Round15(double x, int decimals);

// A resource line in grid row `row`: serial, "(code) name", unit, budget price, quantity to two
// decimals, and the amount unless `amount` is false; a negative machine shows "0" for price and
// amount (`zeroForNegative`), which the tidy pass empties.
void WriteResourceLine15(frmdywj& window, int row, const std::string& serial, int code, bool amount,
                         bool zeroForNegative);

// Row `row` exists (the body's grid grows with its lines).
void ReachRow15(frmdywj& window, int row);

}  // namespace reports
