// apps/qffee/fee_amount_texts.h — the amounts of one pass over the fee sheet, each written once:
// a sheet repeats its amounts (a lump sum paid in equal parts, the same quantity period after
// period, one price over many rows), and writing an amount as text and reading that text back
// cost more than the rest of the refresh. No Qt.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "apps/qffee/fee_calc.h"
#include "base/number.h"

namespace qffee {

// The text AmountFormat writes for an amount in one amount format, and the value that text reads
// back as, remembered for the amounts met lately. Made for one pass: the format is fixed.
class AmountTexts {
public:
    struct Amount {
        std::string text;
        double shown = 0;  // base::LenientNumber(text)
    };

    explicit AmountTexts(double amountDecimals) : decimals_(amountDecimals), slots_(std::make_unique<Slots>()) {}

    const Amount& Of(double amount) {
        // The exact bits are the key: the text depends on the amount alone.
        const auto bits = std::bit_cast<std::uint64_t>(amount);
        Slot& slot = (*slots_)[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits))];
        if (!slot.filled || slot.bits != bits) {
            slot.filled = false;  // until the text is made: a failure leaves no half-made entry
            slot.amount.text = AmountFormat(amount, decimals_);
            slot.amount.shown = base::LenientNumber(slot.amount.text);
            slot.bits = bits;
            slot.filled = true;
        }
        return slot.amount;
    }

private:
    static constexpr int kSlotBits = 8;
    struct Slot {
        std::uint64_t bits = 0;
        bool filled = false;
        Amount amount;
    };
    using Slots = std::array<Slot, std::size_t{1} << kSlotBits>;

    double decimals_;
    std::unique_ptr<Slots> slots_;
};

}  // namespace qffee
