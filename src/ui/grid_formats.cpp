// The cells' own formats (alignment, pictures, checks, colours, fonts, data, combo lists, borders)
// and clearing texts and formats.
#include <algorithm>

#include "base/failure.h"
#include "ui/grid_impl.h"

namespace ui {

// ---- Cell formats ----

namespace {

// Applies a change to the settings of every cell of the range; with fill, cells without settings
// get them, else only the cells that have some are changed.
template <class Apply>
void ForEachCell(Grid::Impl& impl, const CellRange& n, Apply&& apply, bool fill = true) {
    // Isolate cuts the runs at the borders of the range, so apply touches no cell outside it, and
    // Tidy then joins equal neighbours again. With one run over columns 0-9 and a range of 3-5,
    // apply sees just the run 3-5. The result comes as indices, not iterators, because Isolate may
    // move the runs to a new buffer.
    for (int r = n.row1; r <= n.row2; ++r) {
        // Clearing a setting never needs to create runs, so a row without any is left before the
        // cutting and tidying.
        if (!fill && impl.rows[static_cast<std::size_t>(r)].cells.empty()) continue;
        auto [first, last] = impl.Isolate(r, n.col1, n.col2, fill);
        auto& runs = impl.rows[static_cast<std::size_t>(r)].cells;
        for (std::size_t i = first; i < last; ++i) apply(runs[i]);
        impl.Tidy(r);
    }
}

// Takes one setting away from every cell of the range that has it.
void ClearBit(Grid::Impl& impl, const CellRange& n, FormatBit bit) {
    // Just the flag goes; the old value stays in its field. That does no harm, as the getters test
    // the flag first and SameSettings compares only values whose flag is set. A run left without
    // flags is dropped by Tidy.
    ForEachCell(impl, n, [bit](GridCellFormat& f) { f.flags &= static_cast<std::uint16_t>(~Bit(bit)); }, false);
}

}  // namespace

// The cell's own alignment wins. Without one the row decides: rows above fixedRows_ take the
// column's fixed alignment, and the rows below take the column's normal one, in the fixed columns
// too.
Alignment Grid::CellAlignment(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kAlignment))) return static_cast<Alignment>(f->alignment);
    return row < fixedRows_ ? FixedAlignment(col) : ColAlignment(col);
}

// The alignment and the range are both checked before the first run is touched, so a failure there
// leaves the cells as they were. The same order holds in the other setters.
void Grid::SetCellAlignment(const CellRange& range, Alignment alignment) {
    CheckAlignment(*this, alignment);
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.alignment = static_cast<std::uint8_t>(alignment);
        f.flags |= Bit(kAlignment);
    });
    NoteCells(n);
}

// Gives the columns from col1 on one alignment each, the same for each row from row1 to row2. The
// result equals one SetCellAlignment per column, but the runs are worked out once and then copied
// into the rows that have none yet.
void Grid::SetRowsCellAlignments(int row1, int row2, int col1, std::span<const Alignment> alignments) {
    if (alignments.empty()) return;
    // The whole list is checked first, so a bad entry at its end does not leave the earlier
    // columns changed.
    for (const Alignment alignment : alignments)
        CheckAlignment(*this, alignment);
    // The last column follows from the length of the list: col1 = 2 with three alignments gives
    // columns 2 to 4.
    const int col2 = col1 + static_cast<int>(alignments.size()) - 1;
    const CellRange n = CheckedRange(CellRange(row1, col1, row2, col2));
    // The runs a row without settings ends with: one per stretch of equal alignments, as the
    // tidying after each column's alignment would join them.
    std::vector<GridCellFormat> fresh;
    // Builds the runs from left to right. For Left, Left, Right from column 2 on, this gives the
    // runs 2-3 and 4-4. They are sorted, do not overlap and differ from their neighbours, which is
    // the form Tidy leaves a row in, so they can be copied into an empty row without tidying.
    for (int col = n.col1; col <= n.col2; ++col) {
        const auto alignment = static_cast<std::uint8_t>(alignments[static_cast<std::size_t>(col - col1)]);
        if (!fresh.empty() && fresh.back().alignment == alignment) {
            fresh.back().lastCol = col;
            continue;
        }
        fresh.emplace_back(col, col);
        fresh.back().alignment = alignment;
        fresh.back().flags = static_cast<std::uint16_t>(Bit(kAlignment));
    }
    for (int r = n.row1; r <= n.row2; ++r) {
        auto& runs = impl_->rows[static_cast<std::size_t>(r)].cells;
        if (runs.empty()) {
            // Ready vectors are handed out one by one from spareRuns, with spareRunsNext as the
            // next to take. After the last one the list is released and the index goes back to 0,
            // so that both agree again.
            std::vector<std::vector<GridCellFormat>>& spare = impl_->spareRuns;
            if (impl_->spareRunsNext < spare.size()) {
                runs.swap(spare[impl_->spareRunsNext++]);
                if (impl_->spareRunsNext == spare.size()) {
                    spare = {};
                    impl_->spareRunsNext = 0;
                }
            } else {
                // Room for at least four runs, the same start size Isolate gives a row, so a few
                // later settings need no new allocation.
                runs.reserve(std::max<std::size_t>(4, fresh.size()));
            }
            // Replaces whatever the vector held, so the contents of a swapped-in spare do not
            // matter.
            runs.assign(fresh.begin(), fresh.end());
            continue;
        }
        // A row that already has settings must keep them, so each stretch goes through the cutting
        // and tidying, and only the alignment in it changes.
        for (const GridCellFormat& run : fresh) {
            ForEachCell(*impl_, CellRange(r, run.col, r, run.lastCol), [&](GridCellFormat& f) {
                f.alignment = run.alignment;
                f.flags |= Bit(kAlignment);
            });
        }
    }
    NoteCells(n);
}

// The run holds only an index; the reference returned is to the entry in the shared names table,
// or to kEmpty when the cell has no picture of its own.
const Picture& Grid::CellPicture(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kPicture)) ? impl_->names.At(f->picture) : kEmpty;
}

void Grid::SetCellPicture(const CellRange& range, Picture picture) {
    CellRange n = CheckedRange(range);
    // An empty picture means no picture, so it takes the setting away instead of storing an empty
    // name. CellHasOwn is then false for the cells.
    if (picture.empty()) {
        ClearBit(*impl_, n, kPicture);
    } else {
        // Interned once for the whole range: the runs keep a small index, and SameSettings can
        // compare pictures by index instead of by text. Font names go into the same table.
        const std::uint32_t index = impl_->names.Intern(picture);
        ForEachCell(*impl_, n, [&](GridCellFormat& f) {
            f.picture = index;
            f.flags |= Bit(kPicture);
        });
    }
    NoteCells(n);
}

// Independent of the picture: the alignment can be set before there is a picture, and it stays
// when the picture is taken away.
PictureAlign Grid::CellPictureAlignment(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kPictureAlignment)) ? static_cast<PictureAlign>(f->pictureAlignment)
                                                               : PictureAlign::LeftCenter;
}

void Grid::SetCellPictureAlignment(const CellRange& range, PictureAlign alignment) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.pictureAlignment = static_cast<std::uint8_t>(alignment);
        f.flags |= Bit(kPictureAlignment);
    });
    NoteCells(n);
}

CellCheck Grid::CellChecked(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kCheck)) ? static_cast<CellCheck>(f->check) : CellCheck::None;
}

void Grid::SetCellChecked(const CellRange& range, CellCheck check) {
    CellRange n = CheckedRange(range);
    // None is the state of a cell without the setting, so it is stored as the absence of the flag.
    // A run with kCheck therefore never gets None from here.
    if (check == CellCheck::None) {
        ClearBit(*impl_, n, kCheck);
    } else {
        ForEachCell(*impl_, n, [&](GridCellFormat& f) {
            f.check = static_cast<std::uint8_t>(check);
            f.flags |= Bit(kCheck);
        });
    }
    NoteCells(n);
}

// The mark lies over the cell's other colours, for fixed and frozen cells too. It has its own
// field and flag, so taking it away brings the earlier colour back without having to save it.
Colour Grid::CellBackColor(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kMark))) return f->mark;
    return CellOwnBackColor(row, col);
}

// The order of the tests matters: the cell's own colour, then the fixed cells' colour, then the
// frozen one, then the grid's. Fixed cells are sorted out before the frozen test, which looks only
// at whether the cell lies before the first scrollable row or column.
Colour Grid::CellOwnBackColor(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kBack))) return f->back;
    if (IsFixedCell(row, col)) return backColorFixed_;
    // A frozen colour of 0 counts as not set, and the cell falls through to the normal background.
    if (backColorFrozen_ != 0 && (row < FirstScrollableRow() || col < FirstScrollableCol())) return backColorFrozen_;
    return BackColor();
}

// The flag tells that a colour is set, not its value, so colour 0 is also a colour of the cell's
// own. ClearCellOwn takes the setting away again.
void Grid::SetCellBackColor(const CellRange& range, Colour colour) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.back = colour;
        f.flags |= Bit(kBack);
    });
    NoteCells(n);
}

// Writes only the mark, so the cells' own background stays readable through CellOwnBackColor.
// Marking again replaces the colour, since a cell holds one mark.
void Grid::SetCellMark(const CellRange& range, Colour colour) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.mark = colour;
        f.flags |= Bit(kMark);
    });
    NoteCells(n);
}

// Marks that start out equal to their neighbours' settings otherwise leave no trace: once the flag
// is gone, Tidy joins the run with the neighbours it was cut from.
void Grid::ClearCellMark(const CellRange& range) {
    CellRange n = CheckedRange(range);
    ClearBit(*impl_, n, kMark);
    NoteCells(n);
}

bool Grid::CellMarked(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kMark)) != 0;
}

Colour Grid::CellForeColor(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f != nullptr && (f->flags & Bit(kFore))) return f->fore;
    return IsFixedCell(row, col) ? foreColorFixed_ : ForeColor();
}

void Grid::SetCellForeColor(const CellRange& range, Colour colour) {
    CellRange n = CheckedRange(range);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.fore = colour;
        f.flags |= Bit(kFore);
    });
    NoteCells(n);
}

// Has the effect of SetCellForeColor on col1 to col2 followed by SetCellAlignment on alignCol,
// with a short way for a row that has no runs yet.
void Grid::SetRowForeColorAndAlignment(int row, int col1, int col2, Colour colour, int alignCol, Alignment alignment) {
    CheckAlignment(*this, alignment);
    const CellRange n = CheckedRange(CellRange(row, col1, row, col2));
    CheckCol(alignCol);
    auto& runs = impl_->rows[static_cast<std::size_t>(row)].cells;
    // The short way writes the runs from nothing and needs alignCol inside the coloured columns.
    // In the other cases the two setters do the work, and they note the changed cells themselves,
    // hence the return.
    if (!runs.empty() || alignCol < n.col1 || alignCol > n.col2) {
        SetCellForeColor(n, colour);
        SetCellAlignment(CellRange(row, alignCol), alignment);
        return;
    }
    // A row without settings gets its runs at once: the colour before the cell, the cell with
    // both, the colour after it.
    GridCellFormat coloured;
    coloured.fore = colour;
    coloured.flags = static_cast<std::uint16_t>(Bit(kFore));
    // Three is the most this can give. Columns 1-5 with alignCol 3 give 1-2, 3-3 and 4-5; with
    // alignCol 1 the left part falls away and two runs remain.
    runs.reserve(3);
    if (alignCol > n.col1) {
        runs.push_back(coloured);
        runs.back().col = n.col1;
        runs.back().lastCol = alignCol - 1;
    }
    // This run also carries the alignment flag, so it differs from the runs beside it whatever the
    // alignment is. No two neighbours could be joined, which is why Tidy is not needed here.
    runs.push_back(coloured);
    runs.back().col = runs.back().lastCol = alignCol;
    runs.back().alignment = static_cast<std::uint8_t>(alignment);
    runs.back().flags |= Bit(kAlignment);
    if (alignCol < n.col2) {
        runs.push_back(coloured);
        runs.back().col = alignCol + 1;
        runs.back().lastCol = n.col2;
    }
    NoteCells(n);
}

const std::string& Grid::CellFontName(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kFontName)) ? impl_->names.At(f->fontName) : GetFont().name;
}

// An empty name is stored as the cell's own like any other; unlike an empty picture, it does not
// take the setting away. ClearCellOwn does that.
void Grid::SetCellFontName(const CellRange& range, std::string name) {
    CellRange n = CheckedRange(range);
    const std::uint32_t index = impl_->names.Intern(name);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.fontName = index;
        f.flags |= Bit(kFontName);
    });
    NoteCells(n);
}

double Grid::CellFontSize(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    return f != nullptr && (f->flags & Bit(kFontSize)) ? impl_->sizes.At(f->fontSize) : GetFont().size;
}

void Grid::SetCellFontSize(const CellRange& range, double points) {
    // Refused before the size is interned, so a failed call adds nothing to the table of sizes.
    if (points <= 0) throw base::Failure(Name() + ": font size must be above 0");
    CellRange n = CheckedRange(range);
    const std::uint32_t index = impl_->sizes.Intern(points);
    ForEachCell(*impl_, n, [&](GridCellFormat& f) {
        f.fontSize = index;
        f.flags |= Bit(kFontSize);
    });
    NoteCells(n);
}

// Makes a getter and a setter for one font style. The flag says that the cell has a choice of its
// own, and the font bit says which: switching bold off stores "not bold", which holds even when
// the grid's font is bold. Only ClearCellOwn or a clearing of the range lets the grid's font show
// again.
#define QF_GRID_FONT_FLAG(Getter, Setter, fontBit, bit, fontField)                                  \
    bool Grid::Getter(int row, int col) const {                                                     \
        CheckRow(row);                                                                              \
        CheckCol(col);                                                                              \
        const GridCellFormat* f = impl_->FindFormat(row, col);                                      \
        return f != nullptr && (f->flags & Bit(bit)) ? f->FontBit(fontBit) : GetFont().fontField;   \
    }                                                                                               \
    void Grid::Setter(const CellRange& range, bool on) {                                            \
        CellRange n = CheckedRange(range);                                                          \
        ForEachCell(*impl_, n, [&](GridCellFormat& f) {                                             \
            f.SetFontBit(fontBit, on);                                                              \
            f.flags |= Bit(bit);                                                                    \
        });                                                                                         \
        NoteCells(n);                                                                               \
    }

// The numbers 0 to 3 must follow the order of the flags from kBold on, because SameSettings pairs
// font bit n with flag kBold + n. Were they out of step, runs with different styles could be
// joined.
QF_GRID_FONT_FLAG(CellFontBold, SetCellFontBold, 0, kBold, bold)
QF_GRID_FONT_FLAG(CellFontItalic, SetCellFontItalic, 1, kItalic, italic)
QF_GRID_FONT_FLAG(CellFontUnderline, SetCellFontUnderline, 2, kUnderline, underline)
QF_GRID_FONT_FLAG(CellFontStrikethrough, SetCellFontStrikethrough, 3, kStrikethrough, strikethrough)
#undef QF_GRID_FONT_FLAG

Font Grid::CellFont(int row, int col) const {
    // Each part falls back by itself: a cell with only a size of its own gets that size, with the
    // name and styles of the grid's font.
    Font font;
    font.name = CellFontName(row, col);
    font.size = CellFontSize(row, col);
    font.bold = CellFontBold(row, col);
    font.italic = CellFontItalic(row, col);
    font.underline = CellFontUnderline(row, col);
    font.strikethrough = CellFontStrikethrough(row, col);
    return font;
}

namespace {

// The setters of the longer settings: set puts the bit in the cells' runs and the value in each
// cell's texts; clear takes both away and drops what is left empty.
template <class Store>
void SetCellTexts(Grid::Impl& impl, const CellRange& n, FormatBit bit, bool clear, Store&& store) {
    // When clearing, store is expected to write the empty value. It runs only on entries whose
    // cell has the flag, so no entries are made just to be emptied.
    if (clear) {
        for (int r = n.row1; r <= n.row2; ++r) {
            if (!impl.rows[static_cast<std::size_t>(r)].extra) continue;
            for (auto& t : impl.rows[static_cast<std::size_t>(r)].extra->texts) {
                const GridCellFormat* f = t.col >= n.col1 && t.col <= n.col2 ? impl.FindFormat(r, t.col) : nullptr;
                if (f != nullptr && (f->flags & Bit(bit))) store(t);
            }
        }
        // This must come after the loop above, which finds the cells by this flag, and before the
        // dropping below, which keeps an entry as long as one of its cell's text flags is set.
        ClearBit(impl, n, bit);
        for (int r = n.row1; r <= n.row2; ++r) impl.DropUnusedTexts(r, n.col1, n.col2);
        return;
    }
    // Flag and entry go together: the getters use the entry without a null test once they see the
    // flag. So every cell of the range gets an entry, even where one run covers them all; columns
    // 2-4 share a run but have three entries.
    ForEachCell(impl, n, [bit](GridCellFormat& f) { f.flags |= Bit(bit); });
    for (int r = n.row1; r <= n.row2; ++r)
        for (int c = n.col1; c <= n.col2; ++c) store(impl.Texts(r, c));
}

}  // namespace

const std::string& Grid::CellData(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr || !(f->flags & Bit(kData))) return kEmpty;
    // Needs no null test, because a set kData flag means SetCellTexts has also made the entry.
    return impl_->FindTexts(row, col)->data;
}

// Empty data takes the setting away; the cell then no longer counts as having data.
void Grid::SetCellData(const CellRange& range, std::string data) {
    CellRange n = CheckedRange(range);
    SetCellTexts(*impl_, n, kData, data.empty(), [&](GridCellTexts& t) { t.data = data; });
    NoteCells(n);
}

// Differs from SetCellData only for empty data, which is kept here as a setting of its own.
// CellData returns an empty text in both cases, but CellHasOwn tells them apart.
void Grid::SetCellDataText(const CellRange& range, std::string data) {
    CellRange n = CheckedRange(range);
    SetCellTexts(*impl_, n, kData, false, [&](GridCellTexts& t) { t.data = data; });
    NoteCells(n);
}

const std::string& Grid::CellComboList(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr || !(f->flags & Bit(kComboList))) return kEmpty;
    return impl_->FindTexts(row, col)->comboList;
}

// An empty list takes the setting away, as with SetCellData.
void Grid::SetCellComboList(const CellRange& range, std::string list) {
    CellRange n = CheckedRange(range);
    SetCellTexts(*impl_, n, kComboList, list.empty(), [&](GridCellTexts& t) { t.comboList = list; });
    NoteCells(n);
}

CellBorderLines Grid::CellBorder(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr || !(f->flags & Bit(kBorder))) return CellBorderLines{};
    return impl_->FindTexts(row, col)->border;
}

// The outer widths go to the edge of the range, vertical and horizontal to the lines between its
// cells. For columns 2-4 with left 3, right 3 and vertical 1, the left and right widths are 3 and
// 1 in column 2, 1 and 1 in column 3, and 1 and 3 in column 4. A line between two cells is thus
// held by both.
void Grid::SetCellBorder(const CellRange& range, Colour colour, int left, int top, int right, int bottom, int vertical,
                         int horizontal) {
    CellRange n = CheckedRange(range);
    for (int r = n.row1; r <= n.row2; ++r) {
        for (int c = n.col1; c <= n.col2; ++c) {
            CellBorderLines lines;
            lines.colour = colour;
            // In a range one column wide both tests hold, so vertical is not used; likewise
            // horizontal in a single row.
            lines.left = c == n.col1 ? left : vertical;
            lines.right = c == n.col2 ? right : vertical;
            lines.top = r == n.row1 ? top : horizontal;
            lines.bottom = r == n.row2 ? bottom : horizontal;
            // A cell with no line at all loses the setting instead of keeping an empty border.
            // With vertical and horizontal 0, that is every cell inside the outer frame.
            bool none = lines.left == 0 && lines.right == 0 && lines.top == 0 && lines.bottom == 0;
            // Cell by cell, because the lines depend on the cell's place in the range. In the
            // clearing case the entry's border is reset too, as the entry stays when the cell
            // still has data or a combo list.
            SetCellTexts(*impl_, CellRange(r, c), kBorder, none,
                         [&](GridCellTexts& t) { t.border = none ? CellBorderLines{} : lines; });
        }
    }
    NoteCells(n);
}

bool Grid::CellHasOwn(CellProperty property, int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    // The text is not part of the runs, so it is answered before the look-up; a cell with a text
    // but no settings has no run to find.
    if (property == CellProperty::Text) return !TextMatrix(row, col).empty();
    const GridCellFormat* f = impl_->FindFormat(row, col);
    if (f == nullptr) return false;
    switch (property) {
        case CellProperty::Alignment: return (f->flags & Bit(kAlignment)) != 0;
        case CellProperty::Picture: return (f->flags & Bit(kPicture)) != 0;
        case CellProperty::PictureAlignment: return (f->flags & Bit(kPictureAlignment)) != 0;
        case CellProperty::Checked: return (f->flags & Bit(kCheck)) != 0;
        case CellProperty::BackColor: return (f->flags & Bit(kBack)) != 0;
        case CellProperty::ForeColor: return (f->flags & Bit(kFore)) != 0;
        case CellProperty::FontName: return (f->flags & Bit(kFontName)) != 0;
        case CellProperty::FontSize: return (f->flags & Bit(kFontSize)) != 0;
        case CellProperty::FontBold: return (f->flags & Bit(kBold)) != 0;
        case CellProperty::FontItalic: return (f->flags & Bit(kItalic)) != 0;
        case CellProperty::FontUnderline: return (f->flags & Bit(kUnderline)) != 0;
        case CellProperty::FontStrikethrough: return (f->flags & Bit(kStrikethrough)) != 0;
        case CellProperty::Data: return (f->flags & Bit(kData)) != 0;
        case CellProperty::ComboList: return (f->flags & Bit(kComboList)) != 0;
        case CellProperty::Border: return (f->flags & Bit(kBorder)) != 0;
        case CellProperty::Text: break;
    }
    return false;
}

bool Grid::CellHasFormat(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    const GridCellFormat* f = impl_->FindFormat(row, col);
    // Only the flags in kLookBits count. ClearCellFormat drops the same set, so this is false for
    // the cells after it.
    return f != nullptr && (f->flags & kLookBits) != 0;
}

// Lists the row's settings from left to right, one entry per run, or one per cell where there is
// data. out is emptied first but keeps its memory, so one vector can serve for all rows.
void Grid::CellsWithSettings(int row, std::vector<CellOwnSettings>& out) const {
    CheckRow(row);
    out.clear();
    const auto& rows = impl_->rows;
    const GridRow& r = rows[static_cast<std::size_t>(row)];
    // Callers walk the rows in order (a file's writer asks for every row's), and each row's
    // formats lie apart from the row before in memory: those of a row some way ahead are fetched.
    // Two steps: the row entry itself further ahead, then its formats once the entry is at hand.
    const std::size_t at = static_cast<std::size_t>(row);
    if (at + 2 * kRowsFetchedAhead < rows.size()) __builtin_prefetch(&rows[at + 2 * kRowsFetchedAhead]);
    // Reading the pointer to the formats touches the row entry itself, so this one must be within
    // the rows, and it is quick only because the entry was fetched some rows earlier.
    if (at + kRowsFetchedAhead < rows.size()) __builtin_prefetch(rows[at + kRowsFetchedAhead].cells.data());
    const std::vector<GridCellTexts>* texts = r.extra ? &r.extra->texts : nullptr;
    std::size_t t = 0;  // texts and runs both go by column: one pass over each
    for (const GridCellFormat& run : r.cells) {
        // Marks are left out: a run with nothing but a mark gives no entry, and back is the cell's
        // own colour. A mark still splits the list, though: bold columns 0-5 with a mark on column
        // 2 come as 0-1, 2-2 and 3-5.
        const std::uint32_t flags = run.flags & ~Bit(kMark);
        if (flags == 0) continue;
        CellOwnSettings cells;
        cells.col = run.col;
        cells.lastCol = run.lastCol;
        cells.hasLooks = (flags & kLookBits) != 0;
        // The font bit counts only together with its flag. A cell set to "not bold" and one
        // without the setting both give false here.
        cells.bold = (flags & Bit(kBold)) != 0 && run.FontBit(0);
        cells.italic = (flags & Bit(kItalic)) != 0 && run.FontBit(1);
        cells.underline = (flags & Bit(kUnderline)) != 0 && run.FontBit(2);
        cells.hasBack = (flags & Bit(kBack)) != 0;
        if (cells.hasBack) cells.back = run.back;
        if (flags & Bit(kCheck)) cells.check = static_cast<CellCheck>(run.check);
        if (!(flags & Bit(kData))) {
            out.push_back(cells);
            continue;
        }
        // Data values are each cell's own: the run comes cell by cell.
        for (int c = run.col; c <= run.lastCol; ++c) {
            // Each cell takes over the run's settings and gets its own column and data. t only
            // moves forward, which works because runs and texts are both sorted by column.
            CellOwnSettings cell = cells;
            cell.col = cell.lastCol = c;
            if (texts != nullptr) {
                while (t < texts->size() && (*texts)[t].col < c) ++t;
                // A pointer into the row's texts, not a copy: it holds only until these texts are
                // next changed.
                if (t < texts->size() && (*texts)[t].col == c) cell.data = &(*texts)[t].data;
            }
            out.push_back(cell);
        }
    }
}

void Grid::ClearCellFormat(const CellRange& range) { ClearRange(range, ClearWhat::Formatting); }

// Takes one setting away, so that the cells show the column's or grid's value again; the other
// settings stay. A text is refused before anything changes.
void Grid::ClearCellOwn(const CellRange& range, CellProperty property) {
    FormatBit bit = kAlignment;
    switch (property) {
        case CellProperty::Alignment: bit = kAlignment; break;
        case CellProperty::Picture: bit = kPicture; break;
        case CellProperty::PictureAlignment: bit = kPictureAlignment; break;
        case CellProperty::Checked: bit = kCheck; break;
        case CellProperty::BackColor: bit = kBack; break;
        case CellProperty::ForeColor: bit = kFore; break;
        case CellProperty::FontName: bit = kFontName; break;
        case CellProperty::FontSize: bit = kFontSize; break;
        case CellProperty::FontBold: bit = kBold; break;
        case CellProperty::FontItalic: bit = kItalic; break;
        case CellProperty::FontUnderline: bit = kUnderline; break;
        case CellProperty::FontStrikethrough: bit = kStrikethrough; break;
        case CellProperty::Data: bit = kData; break;
        case CellProperty::ComboList: bit = kComboList; break;
        case CellProperty::Border: bit = kBorder; break;
        case CellProperty::Text: throw base::Failure("grid " + Name() + ": a cell's text is no setting of its own");
    }
    CellRange n = CheckedRange(range);
    // Settings in kTextBits also have a value in the cell's texts. Only the field of the given
    // setting is emptied, so taking the data away leaves a combo list or border in the same entry
    // alone.
    if (Bit(bit) & kTextBits) {
        SetCellTexts(*impl_, n, bit, true, [bit](GridCellTexts& t) {
            if (bit == kData) t.data.clear();
            if (bit == kComboList) t.comboList.clear();
            if (bit == kBorder) t.border = CellBorderLines{};
        });
    } else {
        ClearBit(*impl_, n, bit);
    }
    NoteCells(n);
}

void Grid::Clear(ClearWhere where, ClearWhat what) {
    // Without rows or columns there is no last cell, and the range would end at -1.
    if (Rows() == 0 || cols_ == 0) return;
    switch (where) {
        case ClearWhere::Everywhere: ClearRange(CellRange(0, 0, Rows() - 1, cols_ - 1), what); return;
        case ClearWhere::Scrollable:
            // When all rows or all columns are fixed there is nothing scrollable, and the range
            // would begin behind its end.
            if (Rows() > fixedRows_ && cols_ > fixedCols_) ClearRange(CellRange(fixedRows_, fixedCols_, Rows() - 1, cols_ - 1), what);
            return;
        case ClearWhere::Selection:
            // A negative row or column means there is no current cell, and so no selection to
            // clear.
            if (row_ >= 0 && col_ >= 0) ClearRange(Selection(), what);
            return;
    }
}

void Grid::ClearRange(const CellRange& range, ClearWhat what) {
    CellRange n = CheckedRange(range);
    bool text = what == ClearWhat::Everything || what == ClearWhat::Text;
    // Everything drops all flags, marks included. Text drops none, so the runs stay untouched, and
    // Formatting leaves the settings outside kLookBits in place.
    std::uint32_t dropBits = what == ClearWhat::Everything  ? ~0u
                             : what == ClearWhat::Formatting ? kLookBits
                             : what == ClearWhat::Data       ? Bit(kData)
                                                             : 0u;
    bool whole = n.col1 == 0 && n.col2 == cols_ - 1;
    for (int r = n.row1; r <= n.row2; ++r) {
        GridRow& row = impl_->rows[static_cast<std::size_t>(r)];
        if (text) {
            if (whole) {
                // Swapping with an empty vector gives the memory back, which clear() would not.
                // With only part of the columns, the texts are emptied in place so that those
                // after them keep their column.
                std::vector<std::string>().swap(row.text);
            } else {
                // A row's texts may end before the last column; the cells behind that end have no
                // text to clear.
                for (int c = n.col1; c <= n.col2 && static_cast<std::size_t>(c) < row.text.size(); ++c)
                    row.text[static_cast<std::size_t>(c)].clear();
            }
        }
        if (dropBits == 0 || row.cells.empty()) continue;
        const CellRange cells(r, n.col1, r, n.col2);
        // The flags go first, because the loop below decides by the flags that are left which
        // values to empty.
        ForEachCell(*impl_, cells, [dropBits](GridCellFormat& f) { f.flags &= static_cast<std::uint16_t>(~dropBits); }, false);
        if (!row.extra) continue;
        for (auto& t : row.extra->texts) {
            if (t.col < n.col1 || t.col > n.col2) continue;
            const GridCellFormat* f = impl_->FindFormat(r, t.col);
            const std::uint32_t flags = f != nullptr ? f->flags : 0u;
            // Each value is kept only while its flag is. After clearing the data of a cell that
            // also has a border, the entry stays with empty data and the border unchanged.
            if (!(flags & Bit(kData))) t.data.clear();
            if (!(flags & Bit(kComboList))) t.comboList.clear();
            if (!(flags & Bit(kBorder))) t.border = CellBorderLines{};
        }
        // Takes out the entries whose cell has none of the text flags left, and the row's extra
        // part too once that is empty.
        impl_->DropUnusedTexts(r, n.col1, n.col2);
    }
    NoteCells(n);
}

}  // namespace ui
