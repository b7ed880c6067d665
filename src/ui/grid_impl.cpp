// The grid's storage: the tables of shared values and a row's runs of cell formats and its cells'
// longer settings.
#include <algorithm>

#include "ui/grid_impl.h"

namespace ui {

// Gives equal texts the same index: "a", "b", "a" give 0, 1, 0. The last answer is tried first,
// which saves the search when one value is set many times in a row; UINT32_MAX means there is none
// yet.
std::uint32_t GridStringTable::Intern(std::string_view value) {
    if (last_ != UINT32_MAX && values_[last_] == value) return last_;
    auto found = index_.find(value);
    if (found != index_.end()) return last_ = found->second;
    values_.emplace_back(value);
    last_ = static_cast<std::uint32_t>(values_.size() - 1);
    // The key is taken from the table's own copy, because value is only a view of the caller's
    // text.
    index_.emplace(values_.back(), last_);
    return last_;
}

// Searches from the front and compares exactly, so the cost grows with the number of different
// sizes and not with the number of cells.
std::uint32_t GridNumberTable::Intern(double value) {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i] == value) return static_cast<std::uint32_t>(i);
    values_.push_back(value);
    return static_cast<std::uint32_t>(values_.size() - 1);
}

namespace {

// First run (or texts entry) that ends at col or after it.
template <class Runs>
auto FirstEndingAtOrAfter(Runs& runs, int col) {
    // The binary search relies on the runs being sorted and not overlapping. It may find a run
    // that begins after col: with runs 0-2 and 5-7, column 3 finds 5-7, so callers must also look
    // at where it begins.
    return std::lower_bound(runs.begin(), runs.end(), col, [](const auto& r, int c) { return r.lastCol < c; });
}

template <class Entries>
auto LowerBoundColumn(Entries& entries, int col) {
    return std::lower_bound(entries.begin(), entries.end(), col, [](const auto& e, int c) { return e.col < c; });
}

// The same settings: the same flags and, for each flag, the same value. The longer settings are
// kept per cell beside the runs, so their flags are all a run holds of them.
bool SameSettings(const GridCellFormat& a, const GridCellFormat& b) {
    // Values whose flag is off are not compared, since clearing a flag leaves the old value
    // behind. A new setting with a value in the run must be added here, or Tidy would join runs
    // that differ in it.
    if (a.flags != b.flags) return false;
    const std::uint32_t f = a.flags;
    if ((f & Bit(kAlignment)) && a.alignment != b.alignment) return false;
    if ((f & Bit(kPictureAlignment)) && a.pictureAlignment != b.pictureAlignment) return false;
    if ((f & Bit(kCheck)) && a.check != b.check) return false;
    if ((f & Bit(kBack)) && a.back != b.back) return false;
    if ((f & Bit(kMark)) && a.mark != b.mark) return false;
    if ((f & Bit(kFore)) && a.fore != b.fore) return false;
    if ((f & Bit(kFontSize)) && a.fontSize != b.fontSize) return false;
    if ((f & Bit(kPicture)) && a.picture != b.picture) return false;
    if ((f & Bit(kFontName)) && a.fontName != b.fontName) return false;
    for (int bit = 0; bit < 4; ++bit)
        if ((f & Bit(static_cast<FormatBit>(kBold + bit))) && a.FontBit(bit) != b.FontBit(bit)) return false;
    return true;
}

}  // namespace

const GridCellFormat* Grid::Impl::FindFormat(int row, int col) const {
    const auto& runs = rows[static_cast<std::size_t>(row)].cells;
    auto found = FirstEndingAtOrAfter(runs, col);
    // A run that begins after col means that col lies in a gap and has no settings.
    if (found == runs.end() || found->col > col) return nullptr;
    return &*found;
}

// Returns the half-open index range of the runs within col1 to col2. With fill they cover every
// column; without it, gaps stay. Runs that are given no flag, or lose their last one, are left for
// Tidy to remove.
std::pair<std::size_t, std::size_t> Grid::Impl::Isolate(int row, int col1, int col2, bool fill) {
    auto& runs = rows[static_cast<std::size_t>(row)].cells;
    if (runs.empty()) {
        if (!fill) return {0, 0};
        // Room for the few runs a report row gets, column block by column block.
        runs.reserve(4);
        runs.emplace_back(col1, col2);
        return {0, 1};
    }
    // Cells right of every run: one run more at the end, in place.
    if (runs.back().lastCol < col1) {
        if (!fill) return {runs.size(), runs.size()};
        runs.emplace_back(col1, col2);
        return {runs.size() - 1, runs.size()};
    }
    // A run that reaches over a border is cut there.
    auto cut = [&runs](int col) {
        auto it = FirstEndingAtOrAfter(runs, col);
        if (it == runs.end() || it->col >= col) return;
        // Copied before the insertion, which may move the runs. When col lies in a gap or a run
        // already begins there, nothing is cut.
        GridCellFormat right = *it;
        right.col = col;
        it->lastCol = col - 1;
        runs.insert(it + 1, right);
    };
    // Counts the cuts first, so that both insertions need at most one allocation. A run 0-9 with
    // range 3-5 is cut twice, into 0-2, 3-5 and 6-9.
    std::size_t cuts = 0;
    for (int col : {col1, col2 + 1}) {
        auto it = FirstEndingAtOrAfter(runs, col);
        if (it != runs.end() && it->col < col) ++cuts;
    }
    if (cuts > 0 && runs.capacity() < runs.size() + cuts) runs.reserve(std::max(runs.size() + cuts, 2 * runs.size()));
    cut(col1);
    cut(col2 + 1);
    const std::size_t first = static_cast<std::size_t>(FirstEndingAtOrAfter(runs, col1) - runs.begin());
    std::size_t last = first;
    std::size_t gaps = 0;
    int next = col1;
    // Counts the stretches without a run. For range 0-9 with runs 2-3 and 6-9 these are 0-1 and
    // 4-5, so two runs are added.
    for (; last < runs.size() && runs[last].col <= col2; ++last) {
        if (runs[last].col != next) ++gaps;
        next = runs[last].lastCol + 1;
    }
    if (next <= col2) ++gaps;
    if (!fill || gaps == 0) return {first, last};
    // One merge into a vector of the final size: a whole row coloured at once costs at most one
    // small allocation.
    std::vector<GridCellFormat> merged;
    merged.reserve(std::max(runs.size() + gaps, 2 * runs.size()));
    merged.insert(merged.end(), runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(first));
    next = col1;
    for (std::size_t i = first; i < last; ++i) {
        if (runs[i].col != next) merged.emplace_back(next, runs[i].col - 1);
        merged.push_back(runs[i]);
        next = runs[i].lastCol + 1;
    }
    if (next <= col2) merged.emplace_back(next, col2);
    const std::size_t end = merged.size();
    merged.insert(merged.end(), runs.begin() + static_cast<std::ptrdiff_t>(last), runs.end());
    runs.swap(merged);
    return {first, end};
}

// Packs the runs in place: kept is the number of finished ones and never passes i. Bold runs 0-2
// and 3-5, an empty 6-6 and bold 7-9 become 0-5 and 7-9; the last two are not joined, as column 6
// lies between them.
void Grid::Impl::Tidy(int row) {
    auto& runs = rows[static_cast<std::size_t>(row)].cells;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].flags == 0) continue;
        if (kept > 0 && runs[kept - 1].lastCol + 1 == runs[i].col && SameSettings(runs[kept - 1], runs[i])) {
            runs[kept - 1].lastCol = runs[i].lastCol;
            continue;
        }
        if (kept != i) runs[kept] = runs[i];
        ++kept;
    }
    runs.resize(kept);
}

const GridCellTexts* Grid::Impl::FindTexts(int row, int col) const {
    const GridRow& r = rows[static_cast<std::size_t>(row)];
    if (!r.extra) return nullptr;
    const auto& texts = r.extra->texts;
    auto found = LowerBoundColumn(texts, col);
    if (found == texts.end() || found->col != col) return nullptr;
    return &*found;
}

GridCellTexts* Grid::Impl::FindTexts(int row, int col) {
    // Casting const away is allowed, because this overload runs only on an object that is not
    // const itself.
    return const_cast<GridCellTexts*>(std::as_const(*this).FindTexts(row, col));
}

// Finds or makes the cell's entry, inserted at its place so that the texts stay sorted for the
// searches. The reference holds only until entries are next added or dropped in the row.
GridCellTexts& Grid::Impl::Texts(int row, int col) {
    auto& texts = rows[static_cast<std::size_t>(row)].Extra().texts;
    auto found = LowerBoundColumn(texts, col);
    if (found == texts.end() || found->col != col) {
        GridCellTexts fresh;
        fresh.col = col;
        found = texts.insert(found, std::move(fresh));
    }
    return *found;
}

// To be called after the flags are cleared, as the flags decide here which entries are still used.
void Grid::Impl::DropUnusedTexts(int row, int col1, int col2) {
    GridRow& r = rows[static_cast<std::size_t>(row)];
    if (!r.extra) return;
    auto& texts = r.extra->texts;
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&](const GridCellTexts& t) {
                                   if (t.col < col1 || t.col > col2) return false;
                                   const GridCellFormat* f = FindFormat(row, t.col);
                                   return f == nullptr || (f->flags & kTextBits) == 0;
                               }),
                texts.end());
    if (r.extra->Empty()) r.extra.reset();
}

}  // namespace ui
