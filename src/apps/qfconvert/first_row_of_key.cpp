#include "apps/qfconvert/first_row_of_key.h"

#include <functional>

namespace qfconvert {

FirstRowOfKey::FirstRowOfKey(std::size_t count) {
    // At most half the slots used: a search ends after a probe or two.
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
}

// The slot holding the key, or the empty slot where it would go.
std::size_t FirstRowOfKey::SlotOf(std::string_view key, std::uint64_t hash) const {
    std::size_t at = static_cast<std::size_t>(hash) & mask_;
    while (slots_[at].used) {
        const Slot& slot = slots_[at];
        if (slot.hash == hash && std::string_view(keys_).substr(slot.offset, slot.length) == key) return at;
        at = (at + 1) & mask_;
    }
    return at;
}

void FirstRowOfKey::Add(std::string_view key, std::size_t index) {
    const std::uint64_t hash = std::hash<std::string_view>{}(key);
    const std::size_t at = SlotOf(key, hash);
    if (slots_[at].used) return;
    slots_[at] = {hash, static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size()), index, true};
    keys_ += key;
    if (2 * ++used_ > slots_.size()) Grow();
}

void FirstRowOfKey::Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used) continue;
        std::size_t at = static_cast<std::size_t>(slot.hash) & mask_;
        while (slots_[at].used) at = (at + 1) & mask_;
        slots_[at] = slot;
    }
}

std::optional<std::size_t> FirstRowOfKey::Find(std::string_view key) const {
    const std::size_t at = SlotOf(key, std::hash<std::string_view>{}(key));
    if (!slots_[at].used) return std::nullopt;
    return slots_[at].index;
}

}  // namespace qfconvert
