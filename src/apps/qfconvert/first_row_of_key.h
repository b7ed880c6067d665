// apps/qfconvert/first_row_of_key.h — the first of a list of rows that carries each key, found by
// the key: the WCOST conversion places 20,000 norms under their items so. The keys are copied into
// one block and the table holds only a part of each key's hash and its row, eight bytes a slot, so
// that a search touches small arrays that stay in the cache and never the rows themselves. No Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qfconvert {

class FirstRowOfKey {
public:
    // Room for count keys without the table growing.
    explicit FirstRowOfKey(std::size_t count);
    // The key of row index; a key already added keeps its first row.
    void Add(std::string_view key, std::size_t index);
    std::optional<std::size_t> Find(std::string_view key) const;
    // The same, trying the rows beside near first (near itself, the one after, the one before):
    // an export lists the norms of an item together and the items' norms mostly in the items'
    // order, so that a norm's item is mostly beside the one before's, and found without a search.
    std::optional<std::size_t> FindNear(std::string_view key, std::size_t near) const;

private:
    struct Slot {
        std::uint32_t tag = 0;    // the hash's high half, never 0 for a used slot
        std::uint32_t entry = 0;  // into entries_
    };
    struct Entry {
        std::uint32_t offset = 0;  // of the key in keys_
        std::uint32_t length = 0;
        std::size_t index = 0;
    };
    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    // Per row index added, its entry when it is the first row of its key, else kNoEntry.
    static constexpr std::uint32_t kNoEntry = UINT32_MAX;
    std::vector<std::uint32_t> entryOfRow_;
    std::string keys_;
    std::size_t mask_ = 0;

    std::size_t SlotOf(std::string_view key, std::uint64_t hash) const;
    void Grow();
    bool IsFirstRowOf(std::size_t index, std::string_view key) const;
};

}  // namespace qfconvert
