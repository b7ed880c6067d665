/*
 * Prices one machine shift from its composition line: a fixed cost times its factor, then pairs of
 * resource code and quantity, then the vehicle tax. The line is split in the shared buffers, so
 * whatever fields a caller had there are overwritten.
 */
#include "calc/machine_shift_price.h"

#include <string>

#include "base/number.h"
#include "calc/resources_in_use.h"
#include "core/line_splitters.h"
#include "core/mod_pub_var.h"

namespace calc {

namespace {
constexpr int kCompositionLabourCode = 3;  // the crew line of a shift composition
}  // namespace

double MachineShiftPrice(core::ModPubVar& state, int machine, std::string_view line, bool markUsed) {
    core::SplitBuffers& split = state.split;
    split.SplitText[1] = std::string(line);
    core::SplitFields50(split);
    const int slot = machine - core::kMachineCodeBase;
    double sum = base::LenientNumber(split.SplitFields[2]) * state.prices.FixedCostFactor;
    // Pairs start at field 3 and the last is 49 and 50, so k + 1 stays within the fields.
    for (int k = 3; k + 1 <= 50; k += 2) {
        const double codeValue = base::LenientNumber(split.SplitFields[k]);
        // The first code that is not above 0 ends the list.
        if (!(codeValue > 0)) break;
        const int d = base::ToInt32(codeValue);
        const double quantity = base::LenientNumber(split.SplitFields[k + 1]);
        sum += (d == kCompositionLabourCode ? CompositionLabourPrice(state, machine) : state.prices.BudgetPrice(d)) * quantity;
        if (markUsed && state.catalogue.ResourceUsed(d) == 0) state.catalogue.ResourceUsed(d) = static_cast<std::int16_t>(d);
    }
    // Rounded once, after the tax is added.
    return base::RoundHalfUp(sum + state.prices.VehicleTax(slot), 3, 0.5);
}

}  // namespace calc
