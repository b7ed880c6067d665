// The technical-economic indicator of a row of table 01: the amount per unit of its quantity, or per
// unit of each of two quantities written "a/b" (or with the full-width "／").
#include <cmath>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "reports/frmdywj.h"
#include "ui/trap.h"

namespace reports {

void frmdywj::Subssljs() {
    IndicatorText.clear();
    const std::string& quantity = IndicatorQuantityText;
    const int n = base::text::Len(quantity);
    if (n == 0) return;
    // The first separator before the last character splits; one in the last place does not.
    int p = 1;
    for (; p < n; ++p) {
        const std::string c = base::text::Mid(quantity, p, 1);
        if (c == "/" || c == "／") break;
    }
    double a = 0;
    double b = 0;
    if (p < n) {
        a = base::LenientNumber(base::text::Left(quantity, p - 1));
        b = base::LenientNumber(base::text::Mid(quantity, p + 1));
    } else {
        a = base::LenientNumber(quantity);
    }
    // A quotient beyond a double ends the routine with the empty text.
    std::string first;
    std::string second;
    for (const auto& [q, text] : {std::pair<double, std::string*>{a, &first}, {b, &second}}) {
        if (q == 0) continue;
        const double indicator = base::RoundHalfUp(IndicatorAmount / q, 2, 0.5);
        if (!std::isfinite(indicator)) return;
        *text = base::ShortNumber(indicator);
    }
    if (a != 0 && b != 0) {
        IndicatorText = first + "/" + second;
    } else if (b != 0) {
        IndicatorText = "/" + second;
    } else if (a != 0) {
        IndicatorText = first;
    }
}

}  // namespace reports
