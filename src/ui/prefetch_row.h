// ui/prefetch_row.h — asking for a row's cells ahead of their turn. A walk over a sheet's rows,
// which lie apart in memory, that reads or writes a few cells of each waits for memory at every
// row; the cells of a row some rows ahead asked for first, the waits overlap the work on the rows
// between. Kept only where a bench shows it pays, with its figure.
#pragma once

#include <cstddef>
#include <string>

namespace ui {

// How many rows ahead of a walk over the rows their cells are asked for: far enough that a row's
// memory has come by its turn, near enough that it is still there. Every walk that fetches ahead
// (the grid's own, the bill listing, the converter's sheet) uses this one distance.
inline constexpr std::size_t kRowsFetchedAhead = 8;

enum class PrefetchFor { Reading, Writing };

// The strings of the cells cols of a row whose size cells start at cells. Inline in the walk, the
// cells' address taken right there: a prefetch whose address the compiler has to carry out of a
// view already gone, or out of a call, is dropped (the binary then holds none).
template <std::size_t N>
[[gnu::always_inline]] inline void PrefetchRow(const std::string* cells, std::size_t size, const int (&cols)[N],
                                               PrefetchFor use = PrefetchFor::Reading) {
    for (const int col : cols) {
        if (static_cast<std::size_t>(col) >= size) continue;
        if (use == PrefetchFor::Writing) __builtin_prefetch(cells + col, 1);
        else __builtin_prefetch(cells + col);
    }
}

}  // namespace ui
