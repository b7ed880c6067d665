/*
 * Maps text keys to row numbers through an open-addressed hash table: slots hold a tag and an
 * entry number, entries locate the key's text in one shared string and name its row. Adding,
 * searching and regrowing must use the same hash and probe order, or a stored key is no longer
 * found. A second array leads from a row straight to its entry, so a lookup with a good guess
 * skips the hash.
 */
#include "apps/qfconvert/first_row_of_key.h"

#include <functional>

namespace qfconvert {
namespace {

std::uint64_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Tag 0 marks an empty slot, so a hash whose high half is 0 gets tag 1; the key comparison in
// SlotOf settles any clash.
std::uint32_t TagOf(std::uint64_t hash) {
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    return tag == 0 ? 1 : tag;
}

}  // namespace

FirstRowOfKey::FirstRowOfKey(std::size_t count) {
    // At most half the slots used: a search ends after a probe or two.
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    // The size stays a power of two, so that the mask wraps a probe: count 20,000 gives 65,536
    // slots, count 0 gives 16.
    slots_.resize(size);
    mask_ = size - 1;
    entries_.reserve(count);
    entryOfRow_.reserve(count);
}

// The slot holding the key, or the empty slot where it would go.
std::size_t FirstRowOfKey::SlotOf(std::string_view key, std::uint64_t hash) const {
    const std::uint32_t tag = TagOf(hash);
    std::size_t at = static_cast<std::size_t>(hash) & mask_;
    // Ends only because Add keeps at least half the slots empty.
    while (slots_[at].tag != 0) {
        if (slots_[at].tag == tag) {
            const Entry& entry = entries_[slots_[at].entry];
            if (std::string_view(keys_).substr(entry.offset, entry.length) == key) return at;
        }
        at = (at + 1) & mask_;
    }
    return at;
}

void FirstRowOfKey::Add(std::string_view key, std::size_t index) {
    const std::uint64_t hash = HashOf(key);
    const std::size_t at = SlotOf(key, hash);
    // Done before the duplicate check, so a repeated key's row reads kNoEntry, as do skipped rows.
    if (index >= entryOfRow_.size()) entryOfRow_.resize(index + 1, kNoEntry);
    if (slots_[at].tag != 0) return;
    entryOfRow_[index] = static_cast<std::uint32_t>(entries_.size());
    slots_[at] = {TagOf(hash), static_cast<std::uint32_t>(entries_.size())};
    // The offset is the block's length before the key is appended.
    entries_.push_back({static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size()), index});
    keys_ += key;
    if (2 * entries_.size() > slots_.size()) Grow();
}

// Twice the slots, each key placed anew by its hash.
void FirstRowOfKey::Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    // Entry numbers don't change, so entryOfRow_ stays valid; the keys are distinct and need no
    // comparing.
    for (std::uint32_t e = 0; e < entries_.size(); ++e) {
        const Entry& entry = entries_[e];
        const std::uint64_t hash = HashOf(std::string_view(keys_).substr(entry.offset, entry.length));
        std::size_t at = static_cast<std::size_t>(hash) & mask_;
        while (slots_[at].tag != 0) at = (at + 1) & mask_;
        slots_[at] = {TagOf(hash), e};
    }
}

bool FirstRowOfKey::IsFirstRowOf(std::size_t index, std::string_view key) const {
    if (index >= entryOfRow_.size() || entryOfRow_[index] == kNoEntry) return false;
    const Entry& entry = entries_[entryOfRow_[index]];
    return entry.index == index && std::string_view(keys_).substr(entry.offset, entry.length) == key;
}

std::optional<std::size_t> FirstRowOfKey::FindNear(std::string_view key, std::size_t near) const {
    // A key has one entry, so a hit here is the row Find would give.
    if (IsFirstRowOf(near, key)) return near;
    if (IsFirstRowOf(near + 1, key)) return near + 1;
    if (near > 0 && IsFirstRowOf(near - 1, key)) return near - 1;
    return Find(key);
}

std::optional<std::size_t> FirstRowOfKey::Find(std::string_view key) const {
    const std::size_t at = SlotOf(key, HashOf(key));
    if (slots_[at].tag == 0) return std::nullopt;
    return entries_[slots_[at].entry].index;
}

}  // namespace qfconvert
