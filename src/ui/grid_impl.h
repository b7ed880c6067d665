// ui/grid_impl.h — the grid's storage, shared by the grid's source files only. Not for other
// code: include ui/grid.h.
#pragma once

#include <cstdint>
#include <memory>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/grid.h"
#include "ui/prefetch_row.h"

namespace ui {

// A value stored once per grid and named by its index: the font names, sizes and pictures that
// cells set. A sheet colours thousands of cells with a handful of values, so a cell keeps a
// 32-bit index instead of its own copy. Entries are never dropped (there are few distinct ones),
// and references to them stay valid while the grid lives.
class GridStringTable {
public:
    std::uint32_t Intern(std::string_view value);
    const std::string& At(std::uint32_t index) const { return values_[index]; }

private:
    std::deque<std::string> values_;
    std::unordered_map<std::string_view, std::uint32_t> index_;
    std::uint32_t last_ = UINT32_MAX;  // the value interned last: a range repeats it per cell
};

class GridNumberTable {
public:
    std::uint32_t Intern(double value);
    double At(std::uint32_t index) const { return values_[index]; }

private:
    std::vector<double> values_;
};

// The text of a cell, row or column that has none.
inline const std::string kEmpty;

// The check of an alignment given to any of the grid's setters; the failure, which names the grid
// and the value, is kept out of line as the range checks' failures are.
[[noreturn, gnu::noinline]] void ThrowUnknownAlignment(const std::string& grid, Alignment alignment);
inline void CheckAlignment(const Grid& grid, Alignment alignment) {
    if (!IsAlignment(alignment)) [[unlikely]]
        ThrowUnknownAlignment(grid.Name(), alignment);
}

enum FormatBit : int {
    kAlignment, kPictureAlignment, kCheck, kBack, kFore, kFontSize, kBold, kItalic, kUnderline,
    kStrikethrough, kPicture, kFontName, kData, kComboList, kBorder, kMark,
};

constexpr std::uint32_t Bit(FormatBit b) { return 1u << b; }
// The settings a "formatting" clear removes: all but the data value and the display mark.
constexpr std::uint32_t kLookBits = ~(Bit(kData) | Bit(kMark));
// The settings kept in a row's GridCellTexts rather than in the cell itself.
constexpr std::uint32_t kTextBits = Bit(kData) | Bit(kComboList) | Bit(kBorder);

// The own settings of a run of neighbouring cells of a row (columns col..lastCol) that have the
// same ones; only cells that have any are covered. A row coloured as a whole is one run.
struct GridCellFormat {
    int col = 0;
    int lastCol = 0;
    Colour back = 0;
    Colour fore = 0;
    Colour mark = 0;  // the display mark's colour, shown over back
    std::uint32_t fontSize = 0;  // index in the grid's sizes
    std::uint32_t fontName = 0;  // index in the grid's names
    std::uint32_t picture = 0;   // index in the grid's names
    std::uint16_t flags = 0;     // bit (1 << FormatBit) per setting present
    std::uint8_t alignment = AlignGeneral;
    std::uint8_t pictureAlignment = static_cast<std::uint8_t>(PictureAlign::LeftCenter);
    std::uint8_t check = static_cast<std::uint8_t>(CellCheck::None);
    std::uint8_t fontBits = 0;  // bold, italic, underline, strikethrough from bit 0

    GridCellFormat() = default;
    GridCellFormat(int first, int last) : col(first), lastCol(last) {}
    bool FontBit(int bit) const { return (fontBits >> bit) & 1u; }
    void SetFontBit(int bit, bool on) {
        fontBits = static_cast<std::uint8_t>(on ? fontBits | (1u << bit) : fontBits & ~(1u << bit));
    }
};

// The longer settings of a cell, rarer than colours and fonts: kept beside the row's formats
// only for the cells that have one.
struct GridCellTexts {
    int col = 0;
    std::string data;
    std::string comboList;
    CellBorderLines border;
};

// What a row keeps beyond its texts, allocated only for rows that need it.
struct GridRowExtra {
    std::vector<GridCellTexts> texts;   // by column, ascending; a cell here has a kTextBits flag
    std::string data;
    int outlineLevel = 0;
    bool subtotal = false;
    bool collapsed = false;
    bool Empty() const {
        return texts.empty() && data.empty() && outlineLevel == 0 && !subtotal && !collapsed;
    }
};

struct GridRow {
    std::vector<std::string> text;  // may be shorter than Cols: missing cells are empty
    std::vector<GridCellFormat> cells;  // runs of the cells' own formats, by column, ascending
    std::unique_ptr<GridRowExtra> extra;
    Twips height = -1;  // -1: the default height
    bool hidden = false;
    bool outlineHidden = false;  // under a collapsed outline node
    bool merge = false;
    bool selected = false;  // ListBox selection mode

    GridRowExtra& Extra() {
        if (!extra) extra = std::make_unique<GridRowExtra>();
        return *extra;
    }
};

struct GridColumn {
    Twips width = -1;  // -1: the default width
    bool hidden = false;
    bool merge = false;
    Alignment alignment = AlignGeneral;
    int fixedAlignment = -1;  // -1: as the column
    SortOrder sort = SortOrder::None;
    std::string comboList;
    std::string format;
    std::string key;
    std::string data;
};

struct Grid::Impl {
    std::vector<GridRow> rows;
    // Texts of rows dropped by SetRowsKeepingTexts, for the rows it adds (which empty them).
    std::vector<std::vector<std::string>> spareTexts;
    std::vector<GridColumn> cols;
    bool dragging = false;  // left button held after a press on a cell
    int rowDrag = -1;       // the row pressed by its fixed cell while rows move by drag

    GridStringTable names;  // font names and pictures
    GridNumberTable sizes;  // font sizes
    int outlineNodes = 0;   // rows that are subtotals: without any, no row is outline-hidden
    bool outlineHidden = false;  // some row may be outline-hidden
    // The emptied run storage of the rows DropRowsTakingTexts dropped, which SetRowsCellAlignments
    // gives the rows it fills again (from spareRunsNext on) instead of allocating theirs anew.
    std::vector<std::vector<GridCellFormat>> spareRuns;
    std::size_t spareRunsNext = 0;

    // The run covering the cell, or null when the cell has no own setting.
    const GridCellFormat* FindFormat(int row, int col) const;
    // Splits the row's runs at col1 and after col2 and, with fill, covers the cells between that
    // have no run with runs of no setting: the runs [first, last) then cover exactly the cells
    // of col1..col2 that have (or, with fill, get) settings. Tidy afterwards.
    std::pair<std::size_t, std::size_t> Isolate(int row, int col1, int col2, bool fill);
    // Drops the runs left without a setting and joins neighbours with the same settings.
    void Tidy(int row);
    GridCellTexts* FindTexts(int row, int col);
    const GridCellTexts* FindTexts(int row, int col) const;
    GridCellTexts& Texts(int row, int col);
    // Drops the texts of the cells of col1..col2 that keep none of kTextBits.
    void DropUnusedTexts(int row, int col1, int col2);

    // Tells of the texts just stored in cells first..last of a row that had none, as the writers
    // of texts tell of their changes: a CellChanged for each of texts[first..last] that is not
    // empty, then one notice of the cells.
    template <typename Texts>
    static void NoteFreshRowTexts(Grid& grid, int row, int first, int last, const Texts& texts) {
        if (grid.CellChanged.Connected()) {
            for (int col = first; col <= last; ++col)
                if (!texts[static_cast<std::size_t>(col)].empty()) grid.CellChanged.Fire(row, col);
        }
        grid.NoteCells(CellRange(row, first, row, last));
    }
};

// Writes the text into cell col of a row's cells (cols of them once the row has texts); whether
// the cell changed (grid_texts.cpp).
bool WriteCellText(std::vector<std::string>& cells, int cols, int col, std::string_view text);

}  // namespace ui
