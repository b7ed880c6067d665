// ui/grid.h — model of the grid control: cells, sizes, merges, editing, selection, events. No Qt,
// no estimate logic. Every table of every window is one of these; the project sheet of 20,000 rows
// by 26 columns is an ordinary one, so cells are stored compactly (row-major text, cell formats
// only where set, kept with their row) and bulk writes notify the binding once.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

// A block of cells, rows row1..row2 and columns col1..col2 (inclusive). Built from one cell or two
// corners in any order; Normalized() puts the corners in order.
struct CellRange {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    CellRange() = default;
    CellRange(int row, int col) : row1(row), col1(col), row2(row), col2(col) {}
    CellRange(int r1, int c1, int r2, int c2) : row1(r1), col1(c1), row2(r2), col2(c2) {}
    CellRange Normalized() const;
    bool Contains(int row, int col) const;  // of the normalized range
    int RowCount() const { return row2 - row1 + 1; }
    int ColCount() const { return col2 - col1 + 1; }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// Grid settings with the grid control's numbers (the project file and the display options keep
// some of them as numbers).
enum class GridEditable : int { None = 0, Keyboard = 1, KeyboardMouse = 2 };
enum class SelectionMode : int { Free = 0, ByRow = 1, ByColumn = 2, ListBox = 3 };
enum class MergeMode : int {
    Never = 0, Free = 1, RestrictRows = 2, RestrictColumns = 3, RestrictAll = 4, FixedOnly = 5,
    Spill = 6, Outline = 7,
};
enum class MergeCompare : int { Exact = 0, NoCase = 1, TrimNoCase = 2, IncludeNulls = 3 };
enum class SortOrder : int {
    None = 0, GenericAscending = 1, GenericDescending = 2, NumericAscending = 3, NumericDescending = 4,
    StringNoCaseAscending = 5, StringNoCaseDescending = 6, StringAscending = 7, StringDescending = 8,
    UseColSort = 10,  // each key column in its own ColSort
};
// The outline tree drawn in the outline column (the legacy OutlineBar numbers).
enum class OutlineBarStyle : int {
    None = 0, Complete = 1, Simple = 2, Symbols = 3, CompleteLeaf = 4, SimpleLeaf = 5, SymbolsLeaf = 6,
};
enum class ClearWhere : int { Everywhere = 0, Scrollable = 1, Selection = 2 };
enum class ClearWhat : int { Everything = 0, Text = 1, Formatting = 2, Data = 3 };
enum class GridLineStyle : int {
    None = 0, Flat = 1, Inset = 2, Raised = 3, FlatHorizontal = 4, InsetHorizontal = 5,
    RaisedHorizontal = 6, SkipHorizontal = 7, FlatVertical = 8, InsetVertical = 9,
    RaisedVertical = 10, SkipVertical = 11, Explorer = 12, ExcelLike = 13,
};
enum class UserResizing : int { None = 0, Columns = 1, Rows = 2, Both = 3, ColumnsUniform = 4, RowsUniform = 5, BothUniform = 6 };
enum class FillStyle : int { Single = 0, Repeat = 1 };
enum class HighLightMode : int { Never = 0, Always = 1, WithFocus = 2 };
enum class FocusRectStyle : int { None = 0, Light = 1, Heavy = 2, Solid = 3, Raised = 4, Inset = 5 };
enum class CellCheck : int { None = 0, Checked = 1, Unchecked = 2, TriChecked = 3, TriUnchecked = 4, TriGrayed = 5 };
enum class PictureAlign : int {
    LeftTop = 0, LeftCenter = 1, LeftBottom = 2, CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
    RightTop = 6, RightCenter = 7, RightBottom = 8, Stretch = 9, Tile = 10,
};
// The cell settings by the numbers of the legacy range setter (2 alignment, 7 fore colour,
// 11 font name, 12 font size, 13 bold, 14 italic ...), for code that stores them by number.
enum class CellProperty : int {
    Text = 0, Alignment = 2, Picture = 3, PictureAlignment = 4, Checked = 5, BackColor = 6,
    ForeColor = 7, FontName = 11, FontSize = 12, FontBold = 13, FontItalic = 14,
    FontUnderline = 15, FontStrikethrough = 16, Data = 20, ComboList = 100, Border = 101,
};

// A border drawn around a cell by CellBorder: line widths in pixels (0: none) and their colour.
struct CellBorderLines {
    Colour colour = colour::Black;
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const CellBorderLines&, const CellBorderLines&) = default;
};

// The own settings of neighbouring cells of a row that set the same, as Grid::CellsWithSettings
// walks a row: only what the cells set themselves, never the grid's or the column's. A cell with a
// data value always comes alone (col == lastCol).
struct CellOwnSettings {
    int col = 0, lastCol = 0;
    bool hasLooks = false;  // any own setting besides its data value (CellHasFormat)
    bool bold = false, italic = false, underline = false;  // own font styles that are on
    bool hasBack = false;
    Colour back = 0;  // the own back colour when hasBack
    CellCheck check = CellCheck::None;
    const std::string* data = nullptr;  // the own data value, else nullptr; valid until the grid changes
};

// A sort key: a column and its order.
struct SortKey {
    int col = 0;
    SortOrder order = SortOrder::GenericAscending;
};

// What the binding hears from a grid. Nothing comes while Redraw is off; when it comes back on,
// one Reset() stands for everything that changed meanwhile.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    // Text, data or looks of the cells of a range changed.
    virtual void CellsChanged(const CellRange& range) = 0;
    // count rows were inserted at row / removed from row (the rows below moved).
    virtual void RowsInserted(int row, int count) = 0;
    virtual void RowsRemoved(int row, int count) = 0;
    // Row heights, hidden rows or columns, column widths, fixed and frozen counts, merging,
    // alignment of columns, or any look of the whole grid.
    virtual void LayoutChanged() = 0;
    // The height of one row changed, nothing else: a view sizes that row alone. Heard as a layout
    // change unless the observer can do better.
    virtual void RowHeightChanged(int /*row*/) { LayoutChanged(); }
    // Current cell, selection, top row or left column.
    virtual void CurrentChanged() = 0;
    // The in-cell editor opened or closed, by code (EditCell, EndEdit) or by a user action
    // (UserStartEdit, UserCommitEdit ...), or its text or selection was set by code. The binding
    // opens and closes its editor here, whoever started the edit. Sent even while Redraw is off.
    virtual void EditStateChanged() = 0;
    // Everything may have changed: the column count, a sort, a clear, the end of a batch.
    virtual void Reset() = 0;
};

// The grid. Rows and columns are numbered from 0; fixed rows and columns come first. Any row or
// column index outside the grid is a Failure naming the grid and the index, as the legacy
// control raises an error (handlers' traps catch it).
//
// Events of a user action, in the order they fire (the User... entry points below fire them so;
// setting Row/Col/Select by code fires the cell-change part the same way):
//   click on a cell (left button):  MouseDown,
//                                   [BeforeRowColChange, BeforeSelChange, LeaveCell, EnterCell,
//                                    RowColChange, AfterRowColChange, SelChange, AfterSelChange]
//                                   (only when the current cell or selection changes; a handler
//                                   that cancels a Before... event stops the change),
//                                   MouseUp, Click
//   click with the right button:    MouseDown, MouseUp (the current cell stays)
//   double-click:                   the click, then DblClick, [the edit, with KeyboardMouse],
//                                   MouseUp
//   key:                            (form KeyDown with KeyPreview) KeyDown, then the grid's own
//                                   handling (arrows move the current cell as a click does, F2
//                                   or Enter start an edit), KeyUp; a character: KeyPress, then it
//                                   starts an edit replacing the text
//   edit:                           BeforeEdit (cancel: no edit), StartEdit (cancel: no edit),
//                                   ChangeEdit for every change of the editor's text,
//                                   KeyDownEdit / KeyPressEdit for keys in the editor,
//                                   then on Enter (or leaving the cell) ValidateEdit (cancel: the
//                                   editor stays open), the text is stored (CellChanged),
//                                   AfterEdit; Esc closes the editor without ValidateEdit,
//                                   storing or AfterEdit
//   ellipsis button of a cell:      (an open edit is closed without storing) CellButtonClick
//   drop-down list of a cell:       ComboDropDown; choosing an item sets the editor's text
//                                   (ChangeEdit), ComboCloseUp, and ends the edit as Enter does
//   scroll:                         BeforeScroll (cancel), AfterScroll
class Grid : public Control {
public:
    Grid(Container container, std::string name, int index = -1);
    ~Grid() override;
    ComponentKind Kind() const override { return ComponentKind::Grid; }

    // ---- Size ----
    int Rows() const;
    int Cols() const { return cols_; }
    // Adding rows adds empty rows at the end; fewer rows drop the last ones with their cells.
    void SetRows(int rows);
    // SetRows, with the texts' storage of the rows dropped kept for the rows a later growth by this
    // same call adds, which read empty as any new row: a data set opened again in the grid writes
    // its texts into the strings the last one left instead of freeing every cell's and allocating
    // it anew. The storage stays with the grid until this call hands it out again or the grid goes.
    // It keeps the storage itself rather than take it from SetRowsTakingTexts and hand it back: that
    // round trip made qfedit's open of a 20,000-norm book 12 % slower (6.99 to 7.81 ms).
    void SetRowsKeepingTexts(int rows);
    // Drops every row as SetRows(0) does, with the same notice, and hands over each row's texts
    // as stored (a row's vector may be shorter than Cols, or empty): a builder that writes the
    // grid anew fills them again and stores them with SetRowTexts(row, std::vector&&), so that the
    // strings' storage serves the next table instead of being freed and made again. The storage
    // of the rows' cell settings stays with the grid, emptied, for SetRowsCellAlignments.
    std::vector<std::vector<std::string>> DropRowsTakingTexts();
    // SetRows, with the same notice, handing over the texts of the rows it drops (from row rows
    // on, in their order, each as stored): a sheet filled anew below the rows it keeps writes its
    // new rows into the strings the old ones leave. Nothing is handed over when no row goes.
    std::vector<std::vector<std::string>> SetRowsTakingTexts(int rows);
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);  // Failure when more than Rows
    void SetFixedCols(int cols);
    int FrozenRows() const { return frozenRows_; }  // scrollable rows kept below the fixed ones
    int FrozenCols() const { return frozenCols_; }
    void SetFrozenRows(int rows);
    void SetFrozenCols(int cols);

    // ---- Text ----
    const std::string& TextMatrix(int row, int col) const;
    // The row's texts as stored, for a pass that reads every cell of it: column c is element c,
    // and the cells past the span's end (every cell of a row never written) are empty.
    std::span<const std::string> RowTexts(int row) const;
    // Stores the text (notice and CellChanged when it differs).
    void SetTextMatrix(int row, int col, std::string_view text);
    // The texts of the row's first count cells at once, as SetTextMatrix stores each (CellChanged
    // for each that differs): a file's reader fills half a million cells row by row.
    void SetRowTexts(int row, const std::string_view* texts, int count);
    // The same with the texts taken: a row without texts keeps the vector itself, with no text
    // copied (a report's builder hands over each row it finished); texts is left empty.
    void SetRowTexts(int row, std::vector<std::string>&& texts);
    // SetRowTexts(row, std::vector&&) under the name the converters use: like it, inside a
    // GridBatch where nothing listens to CellChanged it looks only for whether any text comes
    // (a converter hands over 25,000 finished rows so, the cells of each far from the last in
    // memory).
    void TakeRowTexts(int row, std::vector<std::string>&& texts);
    // Column col from row first to the last row, each row's text given by text(row) in the rows'
    // order and written as SetTextMatrix writes it (a CellChanged for each cell that changes), with
    // one notice for the rows that changed, from the first to the last of them: a sheet numbered
    // again tells its view once, not once for each of 20,000 rows.
    void SetColumnTexts(int col, int first, const std::function<std::string_view(int row)>& text);
    // The same under the short names.
    const std::string& Text(int row, int col) const { return TextMatrix(row, col); }
    void SetText(int row, int col, std::string_view text) { SetTextMatrix(row, col, text); }
    // The current cell's text. Setting it writes the current cell, or every selected cell when
    // FillStyle is Repeat.
    const std::string& Text() const;
    void SetText(std::string_view text);
    void SetCellText(const CellRange& range, std::string_view text);  // every cell of the range
    // Text as it is shown: the column's format applied to a numeric text (ColFormat), else the
    // text itself.
    std::string DisplayText(int row, int col) const;
    // The selected block as text, columns separated by tab and rows by CR, as the clipboard copy
    // of the legacy grid; SetClip pastes such a text into the selected block from its top-left
    // cell (cells outside the block are left alone).
    std::string Clip() const;
    std::string ClipOf(const CellRange& range) const;
    void SetClip(std::string_view text);
    // Index of the first row from startRow (inclusive) whose text in col equals text, or -1.
    int FindRow(std::string_view text, int startRow, int col, bool caseSensitive = true, bool fullMatch = true) const;

    // ---- Current cell and selection ----
    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return rowSel_; }
    int ColSel() const { return colSel_; }
    // Each moves the current cell (the selection collapses onto it) and fires the cell-change
    // events; an open edit is finished first (its ValidateEdit may stop the move).
    void SetRow(int row);
    void SetCol(int col);
    void SetRowSel(int row);  // extends the selection; fires the selection events
    void SetColSel(int col);
    // Current cell (row, col) and the other corner (rowSel, colSel; -1: the same as row/col).
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    // The selection with its corners in order, widened to whole rows or columns as the selection
    // mode says.
    CellRange Selection() const;
    // The selected rows of a ListBox-mode grid (IsSelected); other modes: the rows of Selection.
    bool IsSelected(int row) const;
    void SetIsSelected(int row, bool selected);  // ListBox mode; fires SelChange
    std::vector<int> SelectedRows() const;

    // ---- Scrolling and geometry ----
    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }
    // First scrollable row / column shown; clamped so that the last row can still be reached.
    // Fires BeforeScroll / AfterScroll when it changes.
    void SetTopRow(int row);
    void SetLeftCol(int col);
    int BottomRow() const;  // last row shown (partly) in the client area
    int RightCol() const;
    // Scrolls so that the cell is shown.
    void ShowCell(int row, int col);
    // The row and column under the pointer at the last mouse event (-1: none).
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // Client area (twips); the binding reports it, until then the control's size less its border.
    Twips ClientWidth() const;
    Twips ClientHeight() const;
    // Where a cell is drawn, in twips from the grid's top left, with the current scrolling (the
    // legacy CellLeft/CellTop/CellWidth/CellHeight of any cell). A merged cell's rectangle covers
    // its whole span. Rows or columns scrolled out of view have negative or beyond-client places.
    Rect CellRect(int row, int col) const;
    // The row or column at a point of the client area (-1: none).
    int RowAt(double y) const;
    int ColAt(double x) const;
    // A cell of a fixed row or column: a heading, drawn in the fixed colours and never edited.
    bool IsFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    // The first row / column that scrolls (below the fixed and frozen ones); may equal Rows/Cols.
    int FirstScrollableRow() const { return fixedRows_ + frozenRows_; }
    int FirstScrollableCol() const { return fixedCols_ + frozenCols_; }
    // The largest TopRow / LeftCol in the client area: the one from which the last row / column
    // just fits (the last rows may scroll up to the fixed rows' edge, no further).
    int MaxTopRow() const;
    int MaxLeftCol() const;

    // ---- Rows ----
    // Height in twips. SetRowHeight(-1, h) sets every row; 0 hides the row. A row never set has
    // RowHeightDefault (RowHeight gives it; at least RowHeightMin).
    Twips RowHeight(int row) const;
    void SetRowHeight(int row, Twips height);
    Twips RowHeightDefault() const { return rowHeightDefault_; }
    void SetRowHeightDefault(Twips height);
    Twips RowHeightMin() const { return rowHeightMin_; }
    void SetRowHeightMin(Twips height);
    Twips RowHeightMax() const { return rowHeightMax_; }  // 0: no limit
    void SetRowHeightMax(Twips height);
    bool RowHidden(int row) const;
    void SetRowHidden(int row, bool hidden);
    // Not hidden, height above 0.
    bool RowIsVisible(int row) const;
    const std::string& RowData(int row) const;
    void SetRowData(int row, std::string data);
    // Outline: level, node rows (IsSubtotal) and their collapsed state. Collapsing a node hides
    // the rows below it up to the next node of its level or above; expanding shows them again
    // except those under a node that stays collapsed.
    int RowOutlineLevel(int row) const;
    void SetRowOutlineLevel(int row, int level);
    bool IsSubtotal(int row) const;
    void SetIsSubtotal(int row, bool on);
    bool IsCollapsed(int row) const;
    void SetIsCollapsed(int row, bool collapsed);  // fires BeforeCollapse / AfterCollapse
    // Collapses every node whose level is level or deeper and expands the others (no events).
    void Outline(int level);
    // Whether and how the outline tree with its expand and collapse buttons is drawn in the first
    // scrollable column; None draws no tree and leaves the rows as they are.
    OutlineBarStyle OutlineBar() const { return outlineBar_; }
    void SetOutlineBar(OutlineBarStyle style);

    // ---- Columns ----
    // Width in twips; SetColWidth(-1, w) sets every column; 0 hides the column as the legacy
    // layouts do. A column never set has ColWidthDefault.
    Twips ColWidth(int col) const;
    void SetColWidth(int col, Twips width);
    Twips ColWidthDefault() const { return colWidthDefault_; }
    void SetColWidthDefault(Twips width);
    Twips ColWidthMin() const { return colWidthMin_; }
    void SetColWidthMin(Twips width);
    Twips ColWidthMax() const { return colWidthMax_; }  // 0: no limit
    void SetColWidthMax(Twips width);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    bool ColIsVisible(int col) const;  // not hidden, width above 0
    // Alignment of a column's scrollable cells (AlignGeneral unless set; -1 sets every column).
    Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Alignment alignment);
    // Alignment of a column's fixed cells; unless set, the column's alignment.
    Alignment FixedAlignment(int col) const;
    void SetFixedAlignment(int col, Alignment alignment);
    // The column's drop-down list ("a|b|c", "|a|b" for an editable list, "..." for the ellipsis
    // button; "" none).
    const std::string& ColComboList(int col) const;
    void SetColComboList(int col, std::string list);
    // The column's display format: a mask of base::FormatMask ("#,##0.00"); "" none.
    const std::string& ColFormat(int col) const;
    void SetColFormat(int col, std::string format);
    const std::string& ColKey(int col) const;
    void SetColKey(int col, std::string key);
    int ColIndex(std::string_view key) const;  // -1 when no column has the key
    const std::string& ColData(int col) const;
    void SetColData(int col, std::string data);
    SortOrder ColSort(int col) const;  // the order Sort(UseColSort) would use
    void SetColSort(int col, SortOrder order);

    // ---- Cell formats ----
    // Getters give what the cell shows: its own setting when it has one, else the grid's (the
    // column alignment, BackColor or BackColorFixed, the grid font ...). Setters take a cell or a
    // range: grid.SetCellBackColor({r, c}, colour), grid.SetCellBackColor({r1, c1, r2, c2}, colour).
    Alignment CellAlignment(int row, int col) const;
    void SetCellAlignment(const CellRange& range, Alignment alignment);
    // The alignments of rows row1..row2 from column col1 on, alignments[i] for column col1 + i:
    // what SetCellAlignment over each column leaves, in one step and with one notice (a report
    // gives each of its body rows its edition's alignments, and a row without settings then gets
    // its runs at once).
    void SetRowsCellAlignments(int row1, int row2, int col1, std::span<const Alignment> alignments);
    const Picture& CellPicture(int row, int col) const;
    void SetCellPicture(const CellRange& range, Picture picture);
    PictureAlign CellPictureAlignment(int row, int col) const;
    void SetCellPictureAlignment(const CellRange& range, PictureAlign alignment);
    CellCheck CellChecked(int row, int col) const;
    void SetCellChecked(const CellRange& range, CellCheck check);
    // The colour the cell shows: its display mark, else its own back colour, else the grid's.
    Colour CellBackColor(int row, int col) const;
    // The back colour without the display mark: what the cell's format holds.
    Colour CellOwnBackColor(int row, int col) const;
    void SetCellBackColor(const CellRange& range, Colour colour);
    // A display mark (the current row's handle, a highlighted head cell): shown over the back
    // colour, yet no setting of the cell: CellHasOwn, CellHasFormat and a formatting clear leave it
    // out, so nothing that saves a cell's format sees it. It moves with its row.
    void SetCellMark(const CellRange& range, Colour colour);
    void ClearCellMark(const CellRange& range);
    bool CellMarked(int row, int col) const;
    Colour CellForeColor(int row, int col) const;
    void SetCellForeColor(const CellRange& range, Colour colour);
    // A fore colour over the row's cells col1..col2 and an alignment of one cell, alignCol: what
    // SetCellForeColor over the cells and then SetCellAlignment on the one cell leave, in one step
    // (a file's reader gives each of its rows its level's colour and its name's alignment).
    void SetRowForeColorAndAlignment(int row, int col1, int col2, Colour colour, int alignCol, Alignment alignment);
    const std::string& CellFontName(int row, int col) const;
    void SetCellFontName(const CellRange& range, std::string name);
    double CellFontSize(int row, int col) const;
    void SetCellFontSize(const CellRange& range, double points);
    bool CellFontBold(int row, int col) const;
    void SetCellFontBold(const CellRange& range, bool on);
    bool CellFontItalic(int row, int col) const;
    void SetCellFontItalic(const CellRange& range, bool on);
    bool CellFontUnderline(int row, int col) const;
    void SetCellFontUnderline(const CellRange& range, bool on);
    bool CellFontStrikethrough(int row, int col) const;
    void SetCellFontStrikethrough(const CellRange& range, bool on);
    Font CellFont(int row, int col) const;  // the five above with the size
    // The cell's data value: a text of the program's own (the project sheet keeps cell notes
    // here). "" when never set.
    const std::string& CellData(int row, int col) const;
    void SetCellData(const CellRange& range, std::string data);
    // SetCellData with "" removes the data value; this one keeps it even when empty, for a value
    // whose presence counts (a cell note may be an empty text and still be a note). CellHasData
    // tells a cell with a data value, empty or not, from one without.
    void SetCellDataText(const CellRange& range, std::string data);
    bool CellHasData(int row, int col) const { return CellHasOwn(CellProperty::Data, row, col); }
    // The cell's own drop-down list, before the grid's ComboList and the column's.
    const std::string& CellComboList(int row, int col) const;
    void SetCellComboList(const CellRange& range, std::string list);
    // Border lines of a cell (all 0 when none).
    CellBorderLines CellBorder(int row, int col) const;
    // The legacy CellBorder on a block: outer lines left/top/right/bottom around the block and
    // inner lines vertical/horizontal between its cells, widths in pixels; all 0 removes them.
    void SetCellBorder(const CellRange& range, Colour colour, int left, int top, int right, int bottom,
                       int vertical, int horizontal);
    // True when the cell has its own setting of the property (Text: a non-empty text).
    bool CellHasOwn(CellProperty property, int row, int col) const;
    bool CellHasFormat(int row, int col) const;  // any own setting besides text
    // The cells of the row that have any own setting besides text, in column order, into out
    // (cleared first). Saving a sheet reads five settings of each of its half a million cells; one
    // walk of a row's settings spares a lookup per cell and setting, and a row coloured as a whole
    // comes as one entry.
    void CellsWithSettings(int row, std::vector<CellOwnSettings>& out) const;
    // Removes the cells' own settings (not their text or data).
    void ClearCellFormat(const CellRange& range);
    // Removes one own setting of the cells, so that they show the grid's again (a Failure for
    // Text).
    void ClearCellOwn(const CellRange& range, CellProperty property);

    // ---- Merging ----
    MergeMode MergeCells() const { return mergeCells_; }
    void SetMergeCells(MergeMode mode);
    MergeCompare MergeCompareMode() const { return mergeCompare_; }
    void SetMergeCompare(MergeCompare compare);
    // Whether equal adjacent cells of a row (MergeRow) or a column (MergeCol) may merge. -1 sets
    // every row / column.
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool on);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool on);
    // The block a cell belongs to as the grid draws it: neighbours with equal text merge along a
    // row whose MergeRow is set and down a column whose MergeCol is set, under the merge mode
    // (Free: both; RestrictRows: cells of a row merge only where the cells above merged too;
    // RestrictColumns: cells of a column merge only where the cells to their left merged too;
    // RestrictAll: both restrictions; FixedOnly: fixed cells only; Never, Spill, Outline: no
    // merging). Empty cells do not merge unless MergeCompare is IncludeNulls. A block is a
    // rectangle: the run along the row first, then extended up and down over the rows whose run
    // covers the same columns and whose cells merge down each of those columns. An unmerged cell
    // gives itself.
    CellRange MergedRange(int row, int col) const;

    // ---- Editing ----
    GridEditable Editable() const { return editable_; }
    void SetEditable(GridEditable editable);
    // The list for the next edit of any cell ("" none); handlers set it in BeforeEdit.
    const std::string& ComboList() const { return comboList_; }
    void SetComboList(std::string list);
    // The list an edit of the cell would use: the cell's own, else the grid's, else the column's.
    const std::string& ComboListFor(int row, int col) const;
    // The items of a list text ("a|b|c" -> a, b, c; "|a|b" -> a, b; "..." -> none).
    static std::vector<std::string> ComboItems(std::string_view list);
    static bool ComboIsEllipsis(std::string_view list) { return list == "..."; }
    static bool ComboIsEditable(std::string_view list) { return !list.empty() && list.front() == '|'; }
    bool Editing() const { return editing_; }
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }
    // The editor's text while editing.
    const std::string& EditText() const { return editText_; }
    void SetEditText(std::string text);  // no ChangeEdit; the binding updates its editor
    int EditSelStart() const { return editSelStart_; }
    int EditSelLength() const { return editSelLength_; }
    void SetEditSelection(int start, int length);
    int EditMaxLength() const { return editMaxLength_; }
    void SetEditMaxLength(int length) { editMaxLength_ = length; }
    // The input method of the in-cell editor: on (the desktop's input method, for Chinese) or off
    // (plain key input). ToggleEditInputMethod switches it, as Ctrl+Space does on the legacy
    // desktop; the binding applies it to the open editor and to every editor it opens.
    bool EditInputMethod() const { return editInputMethod_; }
    void ToggleEditInputMethod();
    // Opens the editor on the current cell by code, whatever Editable says (BeforeEdit and
    // StartEdit may still refuse); true when it opened.
    bool EditCell();
    // Closes the editor: as Enter (ValidateEdit, store, AfterEdit) or, with cancel, as Esc. False
    // when ValidateEdit kept it open. Nothing when not editing (true).
    bool EndEdit(bool cancel = false);

    // ---- Rows as a whole ----
    // Inserts a row at row (-1: at the end) holding the tab-separated texts from column 0.
    void AddItem(std::string_view tabbedText, int row = -1);
    void RemoveItem(int row);
    // Inserts count empty rows before row (row == Rows appends); removes count rows from row.
    // Each row's texts and cell formats move with it; row heights, data and outline too.
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);
    // Moves a row to position (the legacy RowPosition): the rows between shift by one.
    void MoveRow(int row, int position);
    // Empties cells: with no arguments every cell, fixed rows and columns included, loses its
    // text and its own formats and data; sizes, row data and column settings stay.
    void Clear(ClearWhere where = ClearWhere::Everywhere, ClearWhat what = ClearWhat::Everything);
    void ClearRange(const CellRange& range, ClearWhat what = ClearWhat::Everything);
    // Sorts the rows Row..RowSel by the columns Col..ColSel (left column first) in the order
    // (the legacy Sort property; UseColSort: each column in its ColSort; None: nothing). Generic
    // orders compare two numbers as numbers and anything else as text. Rows keep their formats;
    // equal rows keep their order. Fires BeforeSort and AfterSort.
    void Sort(SortOrder order);
    // Sorts rows row1..row2 by the keys.
    void SortRows(int row1, int row2, const std::vector<SortKey>& keys);

    // ---- Looks of the whole grid ----
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    SelectionMode Selecting() const { return selectionMode_; }
    void SetSelectionMode(SelectionMode mode);
    bool AllowSelection() const { return allowSelection_; }
    void SetAllowSelection(bool on);
    bool AllowBigSelection() const { return allowBigSelection_; }  // a fixed cell click selects a row or column
    void SetAllowBigSelection(bool on);
    UserResizing AllowUserResizing() const { return allowUserResizing_; }
    void SetAllowUserResizing(UserResizing resizing);
    GridLineStyle GridLines() const { return gridLines_; }
    void SetGridLines(GridLineStyle style);
    GridLineStyle GridLinesFixed() const { return gridLinesFixed_; }
    void SetGridLinesFixed(GridLineStyle style);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int pixels);
    Colour GridColor() const { return gridColor_; }
    void SetGridColor(Colour colour);
    Colour GridColorFixed() const { return gridColorFixed_; }
    void SetGridColorFixed(Colour colour);
    Colour BackColorFixed() const { return backColorFixed_; }
    void SetBackColorFixed(Colour colour);
    // The back colour of frozen cells without a colour of their own; 0: they show BackColor.
    Colour BackColorFrozen() const { return backColorFrozen_; }
    void SetBackColorFrozen(Colour colour);
    Colour ForeColorFixed() const { return foreColorFixed_; }
    void SetForeColorFixed(Colour colour);
    Colour BackColorSel() const { return backColorSel_; }
    void SetBackColorSel(Colour colour);
    Colour ForeColorSel() const { return foreColorSel_; }
    void SetForeColorSel(Colour colour);
    Colour BackColorBkg() const { return backColorBkg_; }  // the area beside and below the cells
    void SetBackColorBkg(Colour colour);
    Colour BackColorAlternate() const { return backColorAlternate_; }  // 0: none
    void SetBackColorAlternate(Colour colour);
    Colour SheetBorder() const { return sheetBorder_; }
    void SetSheetBorder(Colour colour);
    const Picture& WallPaper() const { return wallPaper_; }  // tiled behind the cells
    void SetWallPaper(Picture picture);
    int WallPaperAlignment() const { return wallPaperAlignment_; }
    void SetWallPaperAlignment(int alignment);
    FocusRectStyle FocusRect() const { return focusRect_; }
    void SetFocusRect(FocusRectStyle style);
    HighLightMode HighLight() const { return highLight_; }
    void SetHighLight(HighLightMode mode);
    ScrollBarsKind ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollBarsKind kind);
    bool ScrollTrack() const { return scrollTrack_; }
    void SetScrollTrack(bool on);
    bool ExtendLastCol() const { return extendLastCol_; }
    void SetExtendLastCol(bool on);
    FillStyle Fill() const { return fillStyle_; }
    void SetFillStyle(FillStyle style) { fillStyle_ = style; }
    bool TabBehaviorCells() const { return tabCells_; }  // Tab moves between cells, not controls
    void SetTabBehaviorCells(bool on) { tabCells_ = on; }
    // Rows are moved by dragging their cell in a fixed column (the legacy explorer bar's move mode):
    // a press there makes the row current (in ListBox mode a selected row keeps the selection) and
    // the release on another row is UserMoveRow(pressed row, released row).
    bool RowMoveByDrag() const { return rowMoveByDrag_; }
    void SetRowMoveByDrag(bool on) { rowMoveByDrag_ = on; }

    // ---- Redraw ----
    // Off: no notices reach the binding; back on: one Reset when anything changed meanwhile.
    // Prefer GridBatch, which cannot forget to turn it back on.
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);

    // ---- Binding ----
    void SetObserver(GridObserver* observer) { observer_ = observer; }
    GridObserver* Observer() const { return observer_; }
    // The real client area in twips, reported by the binding when the view is laid out.
    void SetClientSize(Twips width, Twips height);

    // ---- Events ----
    Event<> Click;
    Event<> DblClick;
    Event<int, int, double, double, bool&> BeforeMouseDown;  // button, shift, x, y, cancel
    Event<int, int, bool&> BeforeEdit;      // row, col, cancel
    Event<int, int, bool&> StartEdit;       // row, col, cancel
    Event<int, int, bool&> ValidateEdit;    // row, col, cancel
    Event<int, int> AfterEdit;              // row, col
    Event<> ChangeEdit;
    Event<int, int, int&, int> KeyDownEdit;  // row, col, key code, shift
    Event<int, int, int&> KeyPressEdit;      // row, col, character
    Event<int, int, int&, int> KeyUpEdit;
    Event<int, int> CellButtonClick;        // row, col
    Event<> ComboDropDown;
    Event<int, int, bool&> ComboCloseUp;    // row, col, finish the edit (set false to keep it open)
    Event<int, int> CellChanged;            // row, col: the text changed, by code or by an edit
    Event<> EnterCell;
    Event<> LeaveCell;
    Event<int, int, int, int, bool&> BeforeRowColChange;  // old row, old col, new row, new col, cancel
    Event<> RowColChange;
    Event<int, int, int, int> AfterRowColChange;          // old row, old col, new row, new col
    Event<int, int, int, int, bool&> BeforeSelChange;     // old RowSel, old ColSel, new RowSel, new ColSel, cancel
    Event<> SelChange;
    Event<int, int, int, int> AfterSelChange;             // old RowSel, old ColSel, new RowSel, new ColSel
    Event<int, int&> BeforeMoveRow;   // row, position (set it to row to cancel)
    Event<int, int> AfterMoveRow;     // row, position
    Event<int, int&> BeforeSort;      // col, order (set it to 0 to cancel)
    Event<int, int> AfterSort;        // col, order
    Event<int, int, int, int, bool&> BeforeScroll;  // old top row, old left col, new top row, new left col, cancel
    Event<int, int, int, int> AfterScroll;
    Event<int, int, bool&> BeforeUserResize;  // row (-1 for a column), col (-1 for a row), cancel
    Event<int, int> AfterUserResize;
    Event<int, bool&> BeforeCollapse;  // row, cancel
    Event<int> AfterCollapse;          // row

    // ---- User actions (binding and tests) ----
    // Mouse events carry the cell under the pointer (row, col; -1 outside the cells), which
    // becomes MouseRow/MouseCol. A left press on a scrollable cell makes it current (with
    // ShiftMask: extends the selection; ListBox mode with CtrlMask: toggles the row); on a fixed
    // row it selects the column, on a fixed column the row (AllowBigSelection).
    void UserMouseDown(int button, int shift, double x, double y, int row, int col);
    // With the left button held, extends the selection to the cell.
    void UserMouseMove(int button, int shift, double x, double y, int row, int col);
    void UserMouseUp(int button, int shift, double x, double y, int row, int col);
    // A whole click / double-click on a cell, the pointer at the cell's centre.
    void UserClickCell(int row, int col, int button = LeftButton, int shift = 0);
    void UserDblClickCell(int row, int col);
    // The parts of a double-click that come after its click, for a binding whose window system
    // reports the first press and release as a click of their own: the double-click itself
    // (DblClick, [the edit, with KeyboardMouse, when the cell is the current one]), then the
    // release that ends it (MouseUp, no Click). UserDblClickCell is the click and these two.
    void UserDblClickAfterClick(int row, int col);
    void UserMouseUpAfterDblClick(int button, int shift, double x, double y, int row, int col);
    // The user asked to edit the current cell (F2, Enter, a typed character in typed, a
    // double-click): refused when Editable is None or the cell is fixed; then BeforeEdit,
    // StartEdit. The editor starts with typed, or with the cell's text selected. True when it
    // opened. F2 and Space (on a cell without a check box) open it on the cell's text with the
    // caret after its end, so that what the user types next is added to the text.
    bool UserStartEdit(std::optional<std::string> typed = std::nullopt);
    // The editor's text changed: EditText, ChangeEdit.
    void UserChangeEdit(std::string text);
    // Keys in the editor: KeyDownEdit, then Enter commits, Esc cancels, Up/Down commit and move.
    void UserKeyDownEdit(int& keyCode, int shift);
    void UserKeyPressEdit(int& character);
    void UserKeyUpEdit(int& keyCode, int shift);
    // Enter: ValidateEdit, store, AfterEdit; false when ValidateEdit kept the editor open.
    bool UserCommitEdit();
    // Esc: closes the editor, nothing stored, no AfterEdit.
    void UserCancelEdit();
    // The ellipsis button of the current cell.
    void UserCellButtonClick();
    void UserComboDropDown();
    // An item of the drop-down list (0-based among ComboItems).
    void UserChooseComboItem(int index);
    // A click on a cell's check box (Editable not None): BeforeEdit may refuse; Checked and
    // Unchecked swap (tri-state: checked, unchecked, grayed in turn); AfterEdit.
    void UserToggleCheck(int row, int col);
    void UserScrolled(int topRow, int leftCol);
    void UserResizedColumn(int col, Twips width);
    void UserResizedRow(int row, Twips height);
    void UserMoveRow(int row, int position);
    void UserCollapse(int row, bool collapsed);
    // The focus left the grid: an open edit is committed as Enter does.
    void UserLostFocus();

protected:
    void DefaultKeyDown(int& keyCode, int shift) override;
    void DefaultKeyPress(int& character) override;
    void GeometryChanged() override;
    void FocusLeaving() override;

public:
    // The storage, opaque outside the grid's own sources.
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;

    void CheckRow(int row) const;
    void CheckCol(int col) const;
    CellRange CheckedRange(const CellRange& range) const;  // normalized, Failure when outside
    // The observer a notice goes to now: none while Redraw is off, which marks the grid for the
    // Reset that ends the batch.
    GridObserver* Listener();
    void NoteCells(const CellRange& range);
    void NoteLayout();
    void NoteCurrent();
    void NoteEdit();
    void NoteReset();
    void NoteRowsInserted(int row, int count);
    void NoteRowsRemoved(int row, int count);
    // Moves the current cell and selection with the cell-change events; false when cancelled.
    bool MoveCurrent(int row, int col, int rowSel, int colSel, bool listToggle = false);
    // How the editor shows the cell's text when it opens without a typed character.
    enum class EditCaret { SelectAll, AtEnd };
    bool BeginEdit(std::optional<std::string> typed, bool byCode, EditCaret caret = EditCaret::SelectAll);
    void ClampCurrent();
    void ApplyOutline();
    Twips ShownRowHeight(int row) const;  // 0 for a row not shown
    Twips ShownColWidth(int col) const;
    bool Navigate(int keyCode, int shift);
    bool ScrollTo(int topRow, int leftCol, bool byUser);
    bool RowRunMerges(int row, int col) const;   // (row, col) and (row, col + 1) merge
    bool ColRunMerges(int row, int col) const;   // (row, col) and (row + 1, col) merge
    bool MergeAllowed(int row, int col) const;
    bool CellsEqualForMerge(int row1, int col1, int row2, int col2) const;
    void RowRun(int row, int col, int& col1, int& col2) const;

    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int frozenRows_ = 0;
    int frozenCols_ = 0;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    Twips clientWidth_ = -1;
    Twips clientHeight_ = -1;
    Twips rowHeightDefault_ = 285;
    Twips rowHeightMin_ = 0;
    Twips rowHeightMax_ = 0;
    Twips colWidthDefault_ = 975;
    Twips colWidthMin_ = 0;
    Twips colWidthMax_ = 0;
    MergeMode mergeCells_ = MergeMode::Never;
    MergeCompare mergeCompare_ = MergeCompare::Exact;
    GridEditable editable_ = GridEditable::None;
    std::string comboList_;
    bool editing_ = false;
    int editRow_ = -1;
    int editCol_ = -1;
    std::string editText_;
    int editSelStart_ = 0;
    int editSelLength_ = 0;
    int editMaxLength_ = 0;
    bool editInputMethod_ = true;
    bool wordWrap_ = false;
    SelectionMode selectionMode_ = SelectionMode::Free;
    bool allowSelection_ = true;
    bool allowBigSelection_ = true;
    UserResizing allowUserResizing_ = UserResizing::None;
    GridLineStyle gridLines_ = GridLineStyle::Flat;
    GridLineStyle gridLinesFixed_ = GridLineStyle::Inset;
    int gridLineWidth_ = 1;
    Colour gridColor_ = 0xC0C0C0;
    Colour gridColorFixed_ = 0x808080;
    Colour backColorFixed_ = colour::ButtonFace;
    Colour backColorFrozen_ = 0;
    Colour foreColorFixed_ = colour::ButtonText;
    Colour backColorSel_ = colour::Highlight;
    Colour foreColorSel_ = colour::HighlightText;
    Colour backColorBkg_ = colour::ApplicationWorkspace;
    Colour backColorAlternate_ = 0;
    Colour sheetBorder_ = colour::WindowFrame;
    Picture wallPaper_;
    int wallPaperAlignment_ = 9;
    FocusRectStyle focusRect_ = FocusRectStyle::Light;
    HighLightMode highLight_ = HighLightMode::Always;
    ScrollBarsKind scrollBars_ = ScrollBarsKind::Both;
    bool scrollTrack_ = false;
    bool extendLastCol_ = false;
    OutlineBarStyle outlineBar_ = OutlineBarStyle::None;
    FillStyle fillStyle_ = FillStyle::Single;
    bool tabCells_ = false;
    bool rowMoveByDrag_ = false;
    bool redraw_ = true;
    bool dirty_ = false;  // something changed while Redraw was off
    GridObserver* observer_ = nullptr;

    friend class GridBatch;
};

// Turns the grid's redraw off for a scope and restores it at the end, so that a bulk write sends
// the binding one Reset instead of one notice per cell. Nested batches send one notice in all.
//     { ui::GridBatch batch(VSFlexGrid1); for (int r : rows) VSFlexGrid1.SetText(r, Quantity, text[r]); }
class GridBatch {
public:
    explicit GridBatch(Grid& grid);
    ~GridBatch();
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;

private:
    Grid& grid_;
    bool previous_;
};

}  // namespace ui
