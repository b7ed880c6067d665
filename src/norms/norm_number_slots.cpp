/*
 * Keeps one opener per target as bare pointers to its form and controls, so a dialog must
 * unregister before these are destroyed.
 */
#include "norms/norm_number_slots.h"

#include <string>

#include "base/failure.h"

namespace norms {

void NormNumberSlots::Register(std::int16_t target, NormNumberOpener opener) {
    if (target != kCombinationTarget && target != kAdjustmentTarget)
        throw base::Failure("no norm-number target " + std::to_string(target));
    // Registering a target again replaces its earlier opener.
    openers_[target] = opener;
}

void NormNumberSlots::Unregister(std::int16_t target) { openers_.erase(target); }

const NormNumberOpener* NormNumberSlots::Find(std::int16_t target) const {
    const auto found = openers_.find(target);
    return found == openers_.end() ? nullptr : &found->second;
}

}  // namespace norms
