// ui/grid_impl.h — the grid's storage, shared by the grid's source files only. Not for other
// code: include ui/grid.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/grid.h"

namespace ui {

// One cell's own settings; only cells that have any are stored.
struct GridCellFormat {
    std::uint32_t flags = 0;  // bit (1 << FormatBit) per setting present
    Alignment alignment = AlignGeneral;
    PictureAlign pictureAlignment = PictureAlign::LeftCenter;
    CellCheck check = CellCheck::None;
    Colour back = 0;
    Colour fore = 0;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    std::string picture;
    std::string fontName;
    std::string data;
    std::string comboList;
    CellBorderLines border;
};

enum FormatBit : int {
    kAlignment, kPictureAlignment, kCheck, kBack, kFore, kFontSize, kBold, kItalic, kUnderline,
    kStrikethrough, kPicture, kFontName, kData, kComboList, kBorder,
};

constexpr std::uint32_t Bit(FormatBit b) { return 1u << b; }
// The settings a "formatting" clear removes: all but the data value.
constexpr std::uint32_t kLookBits = ~Bit(kData);

// What a row keeps beyond its texts, allocated only for rows that need it.
struct GridRowExtra {
    std::vector<std::pair<int, GridCellFormat>> cells;  // by column, ascending
    std::string data;
    int outlineLevel = 0;
    bool subtotal = false;
    bool collapsed = false;
    bool Empty() const { return cells.empty() && data.empty() && outlineLevel == 0 && !subtotal && !collapsed; }
};

struct GridRow {
    std::vector<std::string> text;  // may be shorter than Cols: missing cells are empty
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
    std::vector<GridColumn> cols;
    bool dragging = false;  // left button held after a press on a cell

    const GridCellFormat* FindFormat(int row, int col) const;
    GridCellFormat& Format(int row, int col);
    void DropFormatIfEmpty(int row, int col);
};

}  // namespace ui
