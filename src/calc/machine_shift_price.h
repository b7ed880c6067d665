// calc/machine_shift_price.h — the budget price of one machine shift from its composition line:
// the fixed cost under the fixed-cost factor, each resource of the shift at its budget price (the
// crew line at calc::CompositionLabourPrice: vessels and diving equipment at their own rates) and the
// machine's vehicle tax, rounded half up to 0.001. The collection of the resources in use and the
// total-price adjustment both price machines by it, each choosing its own machines and lines.
#pragma once

#include <string_view>

namespace core {
class ModPubVar;
}

namespace calc {

// The price of `machine` (400..1100) by `line` (machine code, fixed cost, then pairs of resource
// code and quantity up to the first code not above 0, at most 50 fields). Overwrites the shared
// split buffers. With markUsed, every resource of the shift counts as in use (ResourceUsed).
double MachineShiftPrice(core::ModPubVar& state, int machine, std::string_view line, bool markUsed);

}  // namespace calc
