// preview/sheet_renderers.h — the sheet renderer contract: the renderer of each report table by its
// code (the table layouts register theirs), the multi-page tables and their k and n table, the
// entry of a per-item table, and the frame every sheet is drawn in (discard, orientation, sheet box,
// document, title font, title line, header lines, table with body font and head rows, footer).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/page_document.h"

namespace ui {
class Grid;
}
namespace reports {
class ReportTableRegistry;
}

namespace preview {

class frmdyyl;

// A SheetRenderer draws sheet CurrentSheet of the current table; an ItemPageRenderer draws page
// CurrentPage of the sheet on show. Both report their own failures and return normally.
using SheetRenderer = std::function<void(frmdyyl&)>;

struct RendererEntry {
    SheetRenderer sheet;     // for a per-item table: its entry
    SheetRenderer itemPage;  // empty for a table of one page a sheet
};

class SheetRendererTable {
public:
    // The renderers of a code; variants first..last of TableVariant only when given (附01, 附16).
    void Register(std::int16_t code, RendererEntry entry, int firstVariant = -1, int lastVariant = -1);
    // The entry for the code and variant: one registered for the variant, else one for every variant;
    // nullptr when none.
    const RendererEntry* Find(std::int16_t code, int variant) const;

private:
    struct Row {
        std::int16_t code;
        int firstVariant, lastVariant;
        RendererEntry entry;
    };
    std::vector<Row> rows_;
};

// A table's renderers under the names the report table registry knows them by: the sheet renderer
// and, for a per-item table, its item-page renderer. Code 0: a renderer reached only through its
// table's own renderer, named but not registered by a code.
struct NamedRenderer {
    std::int16_t code;
    const char* name;
    void (*renderer)(frmdyyl&);
    const char* pageName = nullptr;
    void (*page)(frmdyyl&) = nullptr;
};
// Registers each renderer with a code by it.
void RegisterRenderers(SheetRendererTable& table, std::span<const NamedRenderer> renderers);
// Names each renderer and item-page renderer in the registry.
void NameRenderers(reports::ReportTableRegistry& registry, std::span<const NamedRenderer> renderers);

// The tables whose sheets run over several pages: 08, 附03, 附08, 附14, 附15, 附16, 附17, 附18,
// 附22, 附28 and 附32.
bool IsMultiPageTable(std::int16_t code);

// How a per-item table pages its sheet: PageCount = Int((rows − k) / n) + 1; the first page holds
// the rows firstRow to firstRow + n − 1, cut to rows − 1 where cutLastRow says so. secondPair: the
// rows go to PageFirstRow2/PageLastRow2 instead of PageFirstRow/PageLastRow.
struct ItemPaging {
    int k = 0;
    int n = 0;
    int firstRow = 0;
    bool secondPair = false;
    bool cutLastRow = false;
    int firstColumn = 0;  // 附28's column block, 0 for the others
    int lastColumn = 0;
};
// nullptr for a table that is not a per-item one.
const ItemPaging* ItemPagingOf(std::int16_t code, int variant);

// The pages of a per-item sheet of `rows` report-grid rows; a sheet of fewer than k rows counts one
// page, so that the print walks print every sheet the preview shows.
int ItemPageCount(const ItemPaging& paging, int rows);

// Sets the page controls and SheetPageRange to page 1 of the per-item sheet and calls the table's
// ItemPageRenderer (the entry of every per-item table).
void EnterItemSheet(frmdyyl& preview);

// The two titles of a renderer's failure box.
inline constexpr const char* kErrorTitle = "出错提示";
inline constexpr const char* kProblemTitle = "问题提示";

// A paragraph of its own after the title line, in a size of its own (附01, 附20, 附25).
struct TitleBlock {
    std::string text;  // empty: none
    double size = 0;   // 0: the title size stays
};

// One sheet or page of a table: what the frame needs of its renderer.
struct SheetFrame {
    ui::PageOrientation orientation = ui::PageOrientation::Landscape;
    bool writesText1 = true;        // 04, 附02, 附11 and 附12 leave the sheet box to their callers
    // Tables sliced by sheet raise a CurrentSheet below 1 to 1 before the sheet box is written.
    bool clampSheet = false;
    std::string preTitle;           // 附19 and 附24 put ReportPreTitle before the title
    // Set up right after the document starts, before the title font (附01's 1999 edition: its paper).
    std::function<void()> atStart;
    // A title of the table's own in place of ReportTitle (附01's 1999 edition: its chapter line).
    std::optional<std::string> ownTitle;
    int titleBreaks = 1;            // 附02 ends its title line with two line breaks
    TitleBlock titleBlock;
    bool headerLines = true;        // btwbzt; 附16 in variants 4 to 7 draws its own
    std::function<void()> ownHeader;
    bool footer = true;             // bjztsz; 附16 in variants 4 to 7 draws its own
    std::function<void()> ownFooter;
    int rows = 0;
    int cols = 0;
    // Rows added after the body font is given (closing lines): they keep the table's own font.
    int addedRows = 0;
    int headRows = 0;               // shaded and bold by the report window's ticks, repeated per page
    // Widths, heights, head texts, spans, alignments, body cells (steps 8 to 10), after bttisz and
    // the head-row ticks.
    std::function<void(ui::PageTable&)> cells;
    // The renderer's failure message and its title.
    std::string failureMessage;
    std::string failureTitle = kProblemTitle;
    bool silentFailure = false;     // 附07's two layouts end without a message
};

// The page set-up a table's sheets share: what its frame takes before the cells, kept as one
// constant a table and turned into the frame by FrameOf. A renderer sets what changes from sheet to
// sheet (a size from the grid, the variant's orientation, its own title or header) on the frame.
struct SheetSetUp {
    ui::PageOrientation orientation = ui::PageOrientation::Landscape;
    bool writesText1 = true;
    bool clampSheet = false;
    int titleBreaks = 1;
    int rows = 0;
    int cols = 0;
    int headRows = 0;
    const char* failureMessage = "";
    const char* failureTitle = kProblemTitle;
    bool silentFailure = false;
};
SheetFrame FrameOf(const SheetSetUp& setUp);

// Draws one sheet in the order of the contract: discard and orientation, the sheet box, start the
// document, btztsz, the title line, btwbzt, the table with bttisz, its head rows and cells, end the
// table, bjztsz, end the document. Before the end, a sheet that the empty lines under its title and
// header lines alone push past its page has its rows made as much lower as the page lacks, so that
// it stays one page. A failure shows the frame's message and returns; nothing drawn before it is
// undone.
void DrawSheetFrame(frmdyyl& preview, const SheetFrame& frame);

// The report-grid rows of sheet `sheet` of a table of `perSheet` rows a sheet whose sheet 1 starts
// at grid row `start`: the last lowered to the grid's last row; first > last for a sheet beyond the
// grid, which draws an empty body.
struct GridSlice {
    int first = 0;
    int last = -1;
    bool Empty() const { return first > last; }
};
GridSlice SliceOfSheet(int sheet, int perSheet, int start, int gridRows);

// Copies grid cell (gridRow, gridCol) into page cell (row, col) with the grid's formatting: the
// alignment codes 1, 4 and 7 become left, centre and right (any other code leaves the page cell as
// it was); bold, italic and underline carry over.
void CopyGridCell(const ui::Grid& grid, int gridRow, int gridCol, ui::PageTable& table, int row, int col);

// Grid rows slice.first..slice.last into page rows from `firstPageRow` on, grid columns 0..cols − 1
// into page columns 1..cols, texts only.
void CopySliceTexts(const ui::Grid& grid, const GridSlice& slice, ui::PageTable& table, int firstPageRow, int cols);

}  // namespace preview
