// ui/page_document.cpp — the page document model and its layout into pages.
#include "ui/page_document.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "base/failure.h"
#include "base/paths.h"
#include "base/utf8.h"
#include "ui/document_height.h"
#include "ui/rtf_writer.h"
#include "ui/ui_services.h"

namespace ui {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw base::Failure("page document: " + what); }

// The number of pages, laid out without fitting the cells' texts.
std::size_t CountPages(const PageDocument& document);

}  // namespace

// ---- PageTable ----

void PageTable::SetRows(int rows) {
    if (rows < 0) Fail("negative row count");
    std::vector<PageCell> cells(static_cast<std::size_t>(rows) * cols_);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < cols_; ++c) cells[r * cols_ + c] = std::move(cells_[r * cols_ + c]);
    cells_ = std::move(cells);
    heights_.resize(rows, kAutoRowHeight);
    noLineAbove_.resize(rows, 0);
    rows_ = rows;
}

void PageTable::SetCols(int cols) {
    if (cols < 0) Fail("negative column count");
    std::vector<PageCell> cells(static_cast<std::size_t>(rows_) * cols);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) cells[r * cols + c] = std::move(cells_[r * cols_ + c]);
    cells_ = std::move(cells);
    widths_.resize(cols, 1440);
    colAligns_.resize(cols, AlignLeftCenter);
    cols_ = cols;
}

void PageTable::SetHeadRows(int rows) {
    if (rows < 0 || rows > rows_) Fail("head rows outside the table");
    headRows_ = rows;
}

void PageTable::CheckBlock(int r1, int c1, int r2, int c2) const {
    if (r1 < 1 || c1 < 1 || r2 > rows_ || c2 > cols_ || r1 > r2 || c1 > c2)
        Fail("cell block " + std::to_string(r1) + "," + std::to_string(c1) + " to " + std::to_string(r2) + "," +
             std::to_string(c2) + " outside " + std::to_string(rows_) + " x " + std::to_string(cols_));
}

PageCell& PageTable::At(int row, int col) {
    CheckBlock(row, col, row, col);
    return cells_[(row - 1) * cols_ + (col - 1)];
}

const PageCell& PageTable::Cell(int row, int col) const {
    CheckBlock(row, col, row, col);
    return cells_[(row - 1) * cols_ + (col - 1)];
}

template <class F>
void PageTable::ForBlock(int r1, int c1, int r2, int c2, F f) {
    CheckBlock(r1, c1, r2, c2);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) f(cells_[(r - 1) * cols_ + (c - 1)]);
}

Twips PageTable::ColWidth(int col) const {
    CheckBlock(1, col, std::max(rows_, 1), col);
    return widths_[col - 1];
}

void PageTable::SetColWidth(int firstCol, int lastCol, Twips width) {
    if (firstCol < 1 || lastCol > cols_ || firstCol > lastCol) Fail("column outside the table");
    for (int c = firstCol; c <= lastCol; ++c) widths_[c - 1] = std::max(0, width);
}

Twips PageTable::RowHeight(int row) const {
    if (row < 1 || row > rows_) Fail("row outside the table");
    return heights_[row - 1];
}

void PageTable::SetRowHeight(int firstRow, int lastRow, Twips height) {
    if (firstRow < 1 || lastRow > rows_ || firstRow > lastRow) Fail("row outside the table");
    for (int r = firstRow; r <= lastRow; ++r) heights_[r - 1] = height < 0 ? kAutoRowHeight : height;
}

Alignment PageTable::ColAlign(int col) const {
    if (col < 1 || col > cols_) Fail("column outside the table");
    return colAligns_[col - 1];
}

void PageTable::SetColAlign(int firstCol, int lastCol, Alignment align) {
    if (firstCol < 1 || lastCol > cols_ || firstCol > lastCol) Fail("column outside the table");
    for (int c = firstCol; c <= lastCol; ++c) colAligns_[c - 1] = align;
}

void PageTable::SetText(int row, int col, std::string text) { At(row, col).text = std::move(text); }
void PageTable::SetText(int r1, int c1, int r2, int c2, const std::string& text) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.text = text; });
}
void PageTable::SetAlign(int r1, int c1, int r2, int c2, Alignment align) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.align = align; });
}
void PageTable::SetBackColor(int r1, int c1, int r2, int c2, Colour colour) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.backColor = colour; });
}
void PageTable::SetFontName(int r1, int c1, int r2, int c2, const std::string& name) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.fontName = name; });
}
void PageTable::SetFontSize(int r1, int c1, int r2, int c2, double size) {
    if (!(size > 0)) Fail("font size " + std::to_string(size));
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.fontSize = size; });
}
void PageTable::SetBold(int r1, int c1, int r2, int c2, bool on) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.bold = on; });
}
void PageTable::SetItalic(int r1, int c1, int r2, int c2, bool on) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.italic = on; });
}
void PageTable::SetUnderline(int r1, int c1, int r2, int c2, bool on) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) { cell.underline = on; });
}

void PageTable::SetSpan(int row, int col, int rows, int cols) {
    if (rows < 1 || cols < 1) Fail("span below one cell");
    CheckBlock(row, col, row + rows - 1, col + cols - 1);
    PageCell& cell = At(row, col);
    cell.rowSpan = rows;
    cell.colSpan = cols;
}

void PageTable::SetEdges(int r1, int c1, int r2, int c2, CellEdges edges) {
    ForBlock(r1, c1, r2, c2, [&](PageCell& cell) {
        cell.edges.left |= edges.left;
        cell.edges.top |= edges.top;
        cell.edges.right |= edges.right;
        cell.edges.bottom |= edges.bottom;
    });
}

void PageTable::SetNoLineAbove(int firstRow, int lastRow) {
    if (firstRow < 1 || lastRow > rows_ || firstRow > lastRow) Fail("row outside the table");
    for (int r = firstRow; r <= lastRow; ++r) noLineAbove_[r - 1] = 1;
}

bool PageTable::NoLineAbove(int row) const { return row >= 1 && row <= rows_ && noLineAbove_[row - 1] != 0; }

Font PageTable::CellFont(int row, int col) const {
    const PageCell& cell = Cell(row, col);
    Font font = font_;
    if (cell.fontName) font.name = *cell.fontName;
    if (cell.fontSize) font.size = *cell.fontSize;
    if (cell.bold) font.bold = *cell.bold;
    if (cell.italic) font.italic = *cell.italic;
    if (cell.underline) font.underline = *cell.underline;
    return font;
}

Alignment PageTable::CellAlign(int row, int col) const {
    const PageCell& cell = Cell(row, col);
    return cell.align ? *cell.align : colAligns_[col - 1];
}

std::pair<int, int> PageTable::SpanOwner(int row, int col) const {
    // The nearest span start above and to the left that reaches this cell; later spans win.
    for (int r = row; r >= 1; --r) {
        for (int c = col; c >= 1; --c) {
            const PageCell& cell = cells_[(r - 1) * cols_ + (c - 1)];
            if ((r != row || c != col) && (cell.rowSpan > 1 || cell.colSpan > 1) && r + cell.rowSpan > row &&
                c + cell.colSpan > col)
                return {r, c};
        }
    }
    return {row, col};
}

// ---- PageDocument ----

Twips PageDocument::PageWidth() const {
    const Twips w = paper_ == PaperSize::A3 ? kA3Width : kA4Width;
    const Twips h = paper_ == PaperSize::A3 ? kA3Height : kA4Height;
    return orientation_ == PageOrientation::Landscape ? h : w;
}

Twips PageDocument::PageHeight() const {
    const Twips w = paper_ == PaperSize::A3 ? kA3Width : kA4Width;
    const Twips h = paper_ == PaperSize::A3 ? kA3Height : kA4Height;
    return orientation_ == PageOrientation::Landscape ? w : h;
}

void PageDocument::Discard() {
    blocks_.clear();
    tableBorders_.clear();
    docOpen_ = false;
    hasDoc_ = false;
    tableOpen_ = false;
    ContentChanged.Fire();
}

void PageDocument::StartDoc() {
    blocks_.clear();
    tableBorders_.clear();
    docOpen_ = true;
    hasDoc_ = true;
    tableOpen_ = false;
}

void PageDocument::EndDoc() {
    if (!docOpen_) Fail("no document open");
    tableOpen_ = false;
    docOpen_ = false;
    if (!exportFile_.empty() && exportFormat_ == ExportFormat::Rtf) {
        try {
            WriteRtfFile(*this, base::PathFromUtf8(exportFile_));
        } catch (const std::exception& failure) {
            exportFailure_ = failure.what();
        }
    }
    ContentChanged.Fire();
    DocumentEnded.Fire();
}

void PageDocument::Paragraph(std::string_view text) {
    if (!docOpen_) Fail("text outside a document");
    if (tableOpen_) Fail("text inside a table");
    blocks_.push_back(PageBlock{TextRun{std::string(text), font_, align_}, nullptr});
}

PageTable& PageDocument::StartTable() {
    if (!docOpen_) Fail("table outside a document");
    if (tableOpen_) Fail("a table is open");
    blocks_.push_back(PageBlock{std::nullopt, std::make_shared<PageTable>(font_)});
    tableBorders_.push_back(border_);
    tableOpen_ = true;
    return *blocks_.back().table;
}

void PageDocument::EndTable() {
    if (!tableOpen_) Fail("no table open");
    tableOpen_ = false;
}

PageTable& PageDocument::CurrentTable() {
    if (!tableOpen_) Fail("no table open");
    return *blocks_.back().table;
}

std::optional<TableBorder> PageDocument::TableBorderOf(const PageTable& table) const {
    std::size_t index = 0;
    for (const PageBlock& block : blocks_) {
        if (!block.table) continue;
        if (block.table.get() == &table) return index < tableBorders_.size() ? tableBorders_[index] : std::nullopt;
        ++index;
    }
    return std::nullopt;
}

int PageDocument::PageCount() const {
    if (!hasDoc_) return 0;
    return static_cast<int>(CountPages(*this));
}

void PageDocument::SetZoom(double percent) {
    if (!(percent > 0)) Fail("zoom " + std::to_string(percent));
    zoom_ = percent;
    mode_ = ZoomMode::Percentage;
    ViewChanged.Fire();
    ZoomShown.Fire();
}

void PageDocument::ViewZoomed(double percent) {
    if (percent == zoom_) return;
    zoom_ = percent;
    ZoomShown.Fire();
}

void PageDocument::SetMode(ZoomMode mode) {
    const int value = static_cast<int>(mode);
    if (value < 0 || value > 5) Fail("zoom mode " + std::to_string(value));
    mode_ = mode;
    ViewChanged.Fire();
}

void PageDocument::SetZoomStep(int step) {
    if (step < 1) Fail("zoom step " + std::to_string(step));
    zoomStep_ = step;
}

// ---- Layout ----

namespace {

// The lines of a text broken at "\r\n", "\n" or a lone "\r".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// Per cell (row-major), whether a span of an earlier cell covers it.
std::vector<char> CoveredCells(const PageTable& t) {
    const int cols = t.Cols();
    std::vector<char> covered(static_cast<std::size_t>(t.Rows()) * cols, 0);
    for (int r = 1; r <= t.Rows(); ++r)
        for (int c = 1; c <= cols; ++c) {
            if (covered[(r - 1) * cols + (c - 1)] != 0) continue;
            const PageCell& cell = t.Cell(r, c);
            for (int rr = r; rr < r + cell.rowSpan && rr <= t.Rows(); ++rr)
                for (int cc = c; cc < c + cell.colSpan && cc <= cols; ++cc)
                    if (rr != r || cc != c) covered[(rr - 1) * cols + (cc - 1)] = 1;
        }
    return covered;
}

// Above and below the lines of a row of unset height.
constexpr Twips kRowMargin = 15;

std::vector<Twips> RowHeightsOf(const PageTable& t, const std::vector<char>& covered) {
    std::vector<Twips> heights(t.Rows() + 1);
    for (int r = 1; r <= t.Rows(); ++r) {
        if (t.RowHeight(r) >= 0) {
            heights[r] = t.RowHeight(r);
            continue;
        }
        Twips h = LineHeight(t.BaseFont());
        for (int c = 1; c <= t.Cols(); ++c) {
            const PageCell& cell = t.Cell(r, c);
            if (covered[(r - 1) * t.Cols() + (c - 1)] != 0 || cell.rowSpan > 1) continue;
            const auto lines = static_cast<Twips>(SplitLines(cell.text).size());
            h = std::max(h, lines * LineHeight(t.CellFont(r, c)));
        }
        heights[r] = h + 2 * kRowMargin;
    }
    return heights;
}

class Layout {
public:
    // fit: the cells' texts fitted to their boxes (what is drawn); without it only where the pages
    // break counts, which the fit does not change. endless: one page with no bottom, to measure how
    // high the document stands.
    Layout(const PageDocument& document, const TextWidthMeasure& measure, bool fit, bool endless = false)
        : doc_(document), measure_(measure), fit_(fit), left_(document.MarginLeft()),
          right_(document.PageWidth() - document.MarginRight()), top_(document.MarginTop()),
          bottom_(endless ? std::numeric_limits<Twips>::max() / 2 : document.PageHeight() - document.MarginBottom()) {}

    std::vector<LaidOutPage> Run() {
        NewPage();
        for (const PageBlock& block : doc_.Blocks()) {
            if (block.run) AddRun(*block.run);
            if (block.table) {
                FlushLine(nullptr);
                KeepOpenLine();
                AddTable(*block.table, doc_.TableBorderOf(*block.table).value_or(TableBorder::None));
            }
        }
        if (!line_.empty()) FlushLine(nullptr);
        if (!doc_.FooterText().empty())
            for (std::size_t i = 0; i < pages_.size(); ++i) AddFooter(pages_[i], static_cast<int>(i) + 1);
        return std::move(pages_);
    }

    // After Run on an endless page: the height from the top margin down to the end of the last
    // line or row, and the part of it the kept empty lines take.
    DocumentHeight Height() const { return {y_ - top_, keptLines_}; }

private:
    struct Segment {
        std::string text;
        Font font;
        ParagraphAlign align;
    };

    LaidOutPage& Page() { return pages_.back(); }

    bool openLine_ = false;  // the last text ended in a line break: its empty line is pending
    Font openLineFont_;
    Twips keptLines_ = 0;    // the heights of the empty lines kept so far

    void NewPage() {
        LaidOutPage page;
        page.width = doc_.PageWidth();
        page.height = doc_.PageHeight();
        pages_.push_back(std::move(page));
        y_ = top_;
    }

    // Room for h more twips on this page; a new page when not, unless the page is still empty.
    void Room(Twips h) {
        if (y_ + h > bottom_ && y_ > top_) NewPage();
    }

    // Where the document says so, a text that ends in a line break closes its paragraph there,
    // and the line the break opens is an empty line of its own (a title, then one empty line)
    // unless the text that follows goes on in the same font (lines of one block appended one by
    // one). Before a table, or before text in another font, that line is kept; at the end of the
    // document it is not, so that it never starts a page of its own.
    void AddRun(const TextRun& run) {
        if (run.text.empty()) return;
        if (openLine_ && !(run.font == openLineFont_)) KeepOpenLine();
        openLine_ = false;
        std::vector<std::string> parts = SplitLines(run.text);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) FlushLine(&run.font);
            if (!parts[i].empty()) line_.push_back({parts[i], run.font, run.align});
        }
        if (doc_.TrailingBreakKeepsLine() && parts.size() > 1 && parts.back().empty()) {
            openLine_ = true;
            openLineFont_ = run.font;
        }
    }

    void KeepOpenLine() {
        if (!openLine_) return;
        openLine_ = false;
        if (!line_.empty()) return;
        const Twips before = y_;
        FlushLine(&openLineFont_);
        keptLines_ += y_ - before;
    }

    // Ends the line: its height is that of its tallest font (of the breaking run when it is empty).
    // A line wider than the room between the margins goes on over as many lines as it needs; where
    // it breaks is judged by the estimated widths, so that every output breaks it alike.
    void FlushLine(const Font* breakFont) {
        if (line_.empty() && breakFont == nullptr) return;
        std::vector<std::vector<Segment>> rows = Wrapped(line_);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Twips h = breakFont != nullptr && i + 1 == rows.size() ? LineHeight(*breakFont) : 0;
            for (const Segment& s : rows[i]) h = std::max(h, LineHeight(s.font));
            Room(h);
            PlaceAligned(rows[i], ParagraphAlign::Left, h);
            PlaceAligned(rows[i], ParagraphAlign::Center, h);
            PlaceAligned(rows[i], ParagraphAlign::Right, h);
            y_ += h;
        }
        line_.clear();
    }

    std::vector<std::vector<Segment>> Wrapped(const std::vector<Segment>& line) const {
        const TextWidthMeasure estimate = EstimatedTextWidth();
        const Twips room = right_ - left_;
        Twips total = 0;
        for (const Segment& s : line) total += estimate(s.font, s.text);
        if (total <= room) return {line};
        std::vector<std::vector<Segment>> rows(1);
        Twips used = 0;
        for (const Segment& s : line) {
            Segment part{std::string(), s.font, s.align};
            for (std::size_t i = 0; i < s.text.size();) {
                const std::size_t length = base::utf8::CharLengthAt(s.text, i);
                const std::string character = s.text.substr(i, length);
                const Twips w = estimate(s.font, character);
                if (used + w > room && (used > 0 || !part.text.empty())) {
                    if (!part.text.empty()) rows.back().push_back(part);
                    rows.emplace_back();
                    part.text.clear();
                    used = 0;
                }
                part.text += character;
                used += w;
                i += length;
            }
            if (!part.text.empty()) rows.back().push_back(part);
        }
        return rows;
    }

    void PlaceAligned(const std::vector<Segment>& line, ParagraphAlign align, Twips h) {
        Twips total = 0;
        std::vector<Twips> widths;
        for (const Segment& s : line) {
            if (s.align != align) continue;
            widths.push_back(measure_(s.font, s.text));
            total += widths.back();
        }
        if (widths.empty()) return;
        Twips x = align == ParagraphAlign::Left     ? left_
                  : align == ParagraphAlign::Center ? left_ + (right_ - left_ - total) / 2
                                                    : right_ - total;
        std::size_t k = 0;
        for (const Segment& s : line) {
            if (s.align != align) continue;
            Page().texts.push_back({Rect{x, y_, widths[k], h}, s.text, s.font, AlignLeftBottom, false, {}});
            x += widths[k++];
        }
    }

    // The footer line of a page: its parts at the left margin, in the middle and against the right
    // margin, as a paragraph line places them; the page breaks do not depend on it.
    void AddFooter(LaidOutPage& page, int number) {
        const Font& font = doc_.FooterFont();
        const Twips h = LineHeight(font);
        const Twips distance = doc_.MarginFooter();
        const Twips top = distance > 0 ? doc_.PageHeight() - distance - h
                                       : doc_.PageHeight() - doc_.MarginBottom() + (doc_.MarginBottom() - h) / 2;
        const FooterParts parts = SplitFooterText(doc_.FooterText());
        auto place = [&](const std::string& part, ParagraphAlign align) {
            const std::string text = NumberedFooterPart(part, number);
            if (text.empty()) return;
            const Twips w = measure_(font, text);
            const Twips x = align == ParagraphAlign::Left     ? left_
                            : align == ParagraphAlign::Center ? left_ + (right_ - left_ - w) / 2
                                                              : right_ - w;
            page.texts.push_back({Rect{x, top, w, h}, text, font, AlignLeftBottom, false, {}});
        };
        place(parts.left, ParagraphAlign::Left);
        place(parts.centre, ParagraphAlign::Center);
        place(parts.right, ParagraphAlign::Right);
    }

    // Whether (row, col) starts a cell of its own: no span of an earlier cell covers it.
    bool Owner(int row, int col) const { return covered_[(row - 1) * cols_ + (col - 1)] == 0; }

    void AddTable(const PageTable& t, TableBorder border) {
        if (t.Rows() == 0 || t.Cols() == 0) return;
        cols_ = t.Cols();
        covered_ = CoveredCells(t);
        const std::vector<Twips> heights = RowHeightsOf(t, covered_);
        std::vector<Twips> xs(t.Cols() + 2);
        xs[1] = left_;
        for (int c = 1; c <= t.Cols(); ++c) xs[c + 1] = xs[c] + t.ColWidth(c);

        // Rows placed on the page now: (row, top).
        std::vector<std::pair<int, Twips>> placed;
        for (int r = 1; r <= t.Rows(); ++r) {
            if (y_ + heights[r] > bottom_ && (y_ > top_ || !placed.empty())) {
                DrawFragment(t, border, placed, heights, xs);
                placed.clear();
                NewPage();
                if (r > t.HeadRows()) {
                    for (int h = 1; h <= t.HeadRows(); ++h) {
                        placed.push_back({h, y_});
                        y_ += heights[h];
                    }
                }
            }
            placed.push_back({r, y_});
            y_ += heights[r];
        }
        DrawFragment(t, border, placed, heights, xs);
    }

    void DrawFragment(const PageTable& t, TableBorder border, const std::vector<std::pair<int, Twips>>& placed,
                      const std::vector<Twips>& heights, const std::vector<Twips>& xs) {
        if (placed.empty()) return;
        const Twips fragTop = placed.front().second;
        const Twips fragBottom = placed.back().second + heights[placed.back().first];
        const Twips x0 = xs[1];
        const Twips x1 = xs[t.Cols() + 1];
        LaidOutPage& page = Page();
        auto hline = [&](Twips xa, Twips xb, Twips y) { page.lines.push_back({xa, y, xb, y}); };
        auto vline = [&](Twips x, Twips ya, Twips yb) { page.lines.push_back({x, ya, x, yb}); };

        const bool innerRows = border == TableBorder::All || border == TableBorder::BoxRows;
        const bool innerCols = border == TableBorder::All || border == TableBorder::BoxColumns ||
                               border == TableBorder::Columns || border == TableBorder::ColumnsTopBottom;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const int r = placed[i].first;
            for (int c = 1; c <= t.Cols(); ++c) {
                if (!Owner(r, c)) continue;
                const PageCell& cell = t.Cell(r, c);
                // The rows of its span that follow it on this page.
                Twips h = 0;
                for (std::size_t k = i; k < placed.size() && placed[k].first < r + cell.rowSpan; ++k) {
                    if (k > i && placed[k].first != placed[k - 1].first + 1) break;
                    h += heights[placed[k].first];
                }
                // A hidden row (and a span over hidden rows only) shows nothing.
                if (h == 0) continue;
                const int lastCol = std::min(t.Cols(), c + cell.colSpan - 1);
                const Rect box{xs[c], placed[i].second, xs[lastCol + 1] - xs[c], h};
                if (cell.backColor) page.fills.push_back({box, *cell.backColor});
                if (!cell.text.empty()) {
                    PlacedText placed{Rect{box.left + kCellPadding, box.top, box.width - 2 * kCellPadding, box.height},
                                      cell.text, t.CellFont(r, c), ShownAlignment(t.CellAlign(r, c), cell.text), true, {}};
                    if (fit_) {
                        FittedText fitted = FitCellText(cell.text, placed.font, placed.box.width, placed.box.height, measure_, t.Breaks());
                        placed.font.size = fitted.size;
                        placed.lines = std::move(fitted.lines);
                    } else {
                        placed.lines = SplitLines(cell.text);
                    }
                    page.texts.push_back(std::move(placed));
                }
                const bool atTop = box.top == fragTop;
                const bool atRight = box.left + box.width == x1;
                if (innerRows && !atTop && !t.NoLineAbove(r)) hline(box.left, box.left + box.width, box.top);
                if (innerCols && !atRight) vline(box.left + box.width, box.top, box.top + box.height);
                if (cell.edges.left) vline(box.left, box.top, box.top + box.height);
                if (cell.edges.right) vline(box.left + box.width, box.top, box.top + box.height);
                if (cell.edges.top) hline(box.left, box.left + box.width, box.top);
                if (cell.edges.bottom) hline(box.left, box.left + box.width, box.top + box.height);
            }
        }
        const bool top = border == TableBorder::Top || border == TableBorder::TopBottom || border == TableBorder::Box ||
                         border == TableBorder::ColumnsTopBottom || border == TableBorder::All ||
                         border == TableBorder::BoxRows || border == TableBorder::BoxColumns;
        const bool bottom = border == TableBorder::Bottom || (top && border != TableBorder::Top);
        const bool sides = border == TableBorder::Box || border == TableBorder::All || border == TableBorder::BoxRows ||
                           border == TableBorder::BoxColumns;
        if (top) hline(x0, x1, fragTop);
        if (bottom) hline(x0, x1, fragBottom);
        if (sides) {
            vline(x0, fragTop, fragBottom);
            vline(x1, fragTop, fragBottom);
        }
    }

    const PageDocument& doc_;
    const TextWidthMeasure& measure_;
    bool fit_;
    Twips left_, right_, top_, bottom_;
    Twips y_ = 0;
    int cols_ = 0;
    std::vector<char> covered_;
    std::vector<Segment> line_;
    std::vector<LaidOutPage> pages_;
};

std::size_t CountPages(const PageDocument& document) {
    const TextWidthMeasure estimate = EstimatedTextWidth();
    return Layout(document, estimate, false).Run().size();
}

}  // namespace

// ---- Fitting a cell's text ----

namespace {

// Chinese characters, their marks and the full-width forms: a line may break between any two.
bool Ideographic(char32_t code) { return code >= 0x2E80; }

// Marks that never begin a line (they stay with what stands before them) and marks that never end
// one (they stay with what follows).
bool Closing(char32_t code) {
    static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉”’％…—·,.;:?!)]}%";
    return kClosing.find(code) != std::u32string_view::npos;
}
bool Opening(char32_t code) {
    static constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";
    return kOpening.find(code) != std::u32string_view::npos;
}

// A piece of a line that is never broken: a word, a number or one Chinese character with the
// marks that cling to it, and the blanks before it.
struct Piece {
    std::string gap;
    std::string text;
    double gapWidth = 0, width = 0;  // at the font's own size
};

std::vector<Piece> PiecesOf(std::string_view line, CellBreaks breaks) {
    std::vector<Piece> pieces;
    Piece current;
    std::string gap;
    bool lastIdeographic = false, glueNext = false;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        const char32_t code = base::utf8::CodePointAt(line, i, length);
        const std::string_view character = line.substr(i, length);
        i += length;
        if (code == U' ' || code == U'\t') {
            if (!current.text.empty()) pieces.push_back(std::move(current));
            current = Piece();
            gap += character;
            glueNext = false;
            continue;
        }
        const bool ideographic = Ideographic(code);
        const bool breakBefore = !current.text.empty() && !glueNext && !Closing(code) && (ideographic || lastIdeographic);
        if (breakBefore) {
            pieces.push_back(std::move(current));
            current = Piece();
        }
        if (current.text.empty()) {
            current.gap = std::move(gap);
            gap.clear();
        }
        current.text += character;
        lastIdeographic = ideographic;
        glueNext = Opening(code);
        if (code == U',' && breaks == CellBreaks::AlsoAfterCommas && i < line.size()) {
            pieces.push_back(std::move(current));
            current = Piece();
        }
    }
    if (!current.text.empty()) pieces.push_back(std::move(current));
    return pieces;
}

struct Wrapping {
    std::vector<std::string> lines;
    double widest = 0;  // at the font's own size
};

// The pieces in lines of at most `room` (at the font's own size), greedily; a piece wider than the
// room stands alone on its line.
void Wrap(const std::vector<Piece>& pieces, double room, Wrapping& out) {
    std::string line;
    double width = 0;
    bool empty = true;
    for (const Piece& p : pieces) {
        const double add = (empty ? 0 : p.gapWidth) + p.width;
        if (!empty && width + add > room) {
            out.lines.push_back(std::move(line));
            out.widest = std::max(out.widest, width);
            line = p.text;
            width = p.width;
            continue;
        }
        if (!empty) line += p.gap;
        line += p.text;
        width += add;
        empty = false;
    }
    out.lines.push_back(std::move(line));
    out.widest = std::max(out.widest, width);
}

Font AtSize(Font font, int twipSize) {
    font.size = twipSize / 20.0;
    return font;
}

}  // namespace

namespace {

// FitCellText's work. With a least size (points), the question is only whether the text fits at that
// size or above, and the answer (in *atLeast) may come before the size the text stops at is found:
// the lines are then not filled in.
FittedText FitCellTextFrom(std::string_view text, const Font& font, Twips width, Twips height,
                           const TextWidthMeasure& measure, CellBreaks breaks, const double* least, bool* atLeast) {
    FittedText fitted{SplitLines(text), font.size};
    auto answer = [&] {
        if (atLeast != nullptr) *atLeast = fitted.size >= *least;
    };
    if (width <= 0) {
        answer();
        return fitted;
    }
    const auto count = static_cast<Twips>(fitted.lines.size());
    bool fits = count == 1 || count * LineHeight(font) <= height;
    for (std::size_t i = 0; fits && i < fitted.lines.size(); ++i) fits = measure(font, fitted.lines[i]) <= width;
    if (fits) {
        answer();
        return fitted;
    }

    // Sizes in twips (a twentieth of a point), the unit the outputs size their fonts in.
    const int own = static_cast<int>(std::lround(font.size * 20));
    const int smallest = OverflowOf(text) == TextOverflow::Shrink ? 1 : std::min(own, static_cast<int>(std::lround(kSmallestCellTextSize * 20)));
    // The size a twentieth of a point at a time, as fitted.size reports it.
    auto pointsOf = [&](int size) { return size == own ? font.size : size / 20.0; };
    std::vector<std::vector<Piece>> lines;
    for (const std::string& line : fitted.lines) {
        std::vector<Piece> pieces = PiecesOf(line, breaks);
        for (Piece& p : pieces) {
            p.width = measure(font, p.text);
            p.gapWidth = p.gap.empty() ? 0 : measure(font, p.gap);
        }
        lines.push_back(std::move(pieces));
    }
    // The lines at a size, widths scaled from the font's own size; whether they fit.
    auto wrapAt = [&](int size, Wrapping& out) {
        const double scale = static_cast<double>(size) / own;
        const double room = width / scale;
        for (const std::vector<Piece>& pieces : lines) Wrap(pieces, room, out);
        const auto n = static_cast<Twips>(out.lines.size());
        return out.widest <= room && (n == 1 || n * LineHeight(AtSize(font, size)) <= height);
    };
    // Whether the measure finds a line of the wrapping too wide at the size.
    auto tooWide = [&](int size, const Wrapping& at) {
        const Font sized = AtSize(font, size);
        bool wide = false;
        for (const std::string& line : at.lines) wide = wide || measure(sized, line) > width;
        return wide;
    };
    Wrapping best;
    int size = own;
    if (!wrapAt(own, best)) {
        // The largest size that fits: the wrapped lines only grow in number as the size grows.
        int low = smallest, high = own - 1;
        best = Wrapping();
        const bool lowFits = wrapAt(low, best);
        size = low;
        if (lowFits) {
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                Wrapping at;
                if (wrapAt(mid, at)) {
                    low = mid;
                    best = std::move(at);
                } else {
                    high = mid - 1;
                }
            }
            size = low;
        }
    }
    if (least != nullptr) {
        // The steps below only go down, one size at a time, and stop at the first size whose lines
        // the measure does not find too wide: below the least size at the start, they end below
        // it; at it or above, and the lines not too wide at the least size, they end at it or
        // above. One wrapping measured answers the question of the common case.
        int leastSize = std::max(1, static_cast<int>(std::floor(*least * 20)));
        while (pointsOf(leastSize) < *least) ++leastSize;
        while (leastSize > 1 && pointsOf(leastSize - 1) >= *least) --leastSize;
        if (pointsOf(size) < *least) {
            *atLeast = false;
            return fitted;
        }
        Wrapping at;
        if (leastSize > smallest) wrapAt(leastSize, at);
        if (leastSize <= smallest || !tooWide(leastSize, at)) {
            *atLeast = true;
            return fitted;
        }
    }
    // The sum of the pieces' widths may fall short of the line's own measure (kerning, rounding):
    // a size whose lines the measure finds too wide steps down.
    while (tooWide(size, best) && size > smallest) {
        --size;
        best = Wrapping();
        wrapAt(size, best);
    }
    fitted.lines = std::move(best.lines);
    fitted.size = pointsOf(size);
    answer();
    return fitted;
}

}  // namespace

FittedText FitCellText(std::string_view text, const Font& font, Twips width, Twips height,
                       const TextWidthMeasure& measure, CellBreaks breaks) {
    return FitCellTextFrom(text, font, width, height, measure, breaks, nullptr, nullptr);
}

bool FitsCellTextAtLeast(std::string_view text, const Font& font, Twips width, Twips height,
                         const TextWidthMeasure& measure, CellBreaks breaks, double leastSize) {
    bool atLeast = false;
    FitCellTextFrom(text, font, width, height, measure, breaks, &leastSize, &atLeast);
    return atLeast;
}

TextWidthMeasure EstimatedTextWidth() {
    return [](const Font& font, std::string_view text) { return EstimateTextExtent(font, text).width; };
}

double LineSpacing(std::string_view family) {
    // Ascent, descent and leading over the em of each Latin face (Arial and Times New Roman
    // 2355 / 2048, Courier New 2320 / 2048), under the names the windows and reports use for them.
    struct Spacing {
        std::initializer_list<std::string_view> names;
        double ems;
    };
    static const Spacing kLatin[] = {
        {{"Arial", "Arial Narrow", "Helvetica"}, 2355.0 / 2048},
        {{"Times New Roman", "Times"}, 2355.0 / 2048},
        {{"Courier New", "Courier"}, 2320.0 / 2048},
    };
    while (!family.empty() && family.front() == ' ') family.remove_prefix(1);
    while (!family.empty() && family.back() == ' ') family.remove_suffix(1);
    auto same = [&](std::string_view name) {
        return name.size() == family.size() && std::equal(name.begin(), name.end(), family.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const Spacing& face : kLatin)
        for (std::string_view name : face.names)
            if (same(name)) return face.ems;
    return 1.0;
}

Twips LineHeight(const Font& font) {
    return static_cast<Twips>(std::lround(font.size * 20 * LineSpacing(font.name)));
}

Twips WrappedTextHeight(std::string_view text, const Font& font, Twips cellWidth, const TextWidthMeasure& measure,
                        CellBreaks breaks) {
    // No height limit: the text wraps at its own size and never shrinks for want of lines.
    constexpr Twips kAnyHeight = 1 << 30;
    const FittedText fitted = FitCellText(text, font, cellWidth - 2 * kCellPadding, kAnyHeight, measure, breaks);
    return static_cast<Twips>(fitted.lines.size()) * LineHeight(font) + 2 * kRowMargin;
}

FooterParts SplitFooterText(std::string_view footerText) {
    const std::size_t first = footerText.find('|');
    if (first == std::string_view::npos) return {std::string(footerText), "", ""};
    const std::size_t second = footerText.find('|', first + 1);
    if (second == std::string_view::npos) return {std::string(footerText.substr(0, first)), std::string(footerText.substr(first + 1)), ""};
    return {std::string(footerText.substr(0, first)), std::string(footerText.substr(first + 1, second - first - 1)),
            std::string(footerText.substr(second + 1))};
}

std::string NumberedFooterPart(std::string_view part, int page) {
    std::string out;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '%' && i + 1 < part.size() && part[i + 1] == 'd') {
            out += std::to_string(page);
            ++i;
        } else {
            out += part[i];
        }
    }
    return out;
}

std::vector<LaidOutPage> LayOutPages(const PageDocument& document, const TextWidthMeasure& measure) {
    return Layout(document, measure, true).Run();
}

DocumentHeight MeasureDocumentHeight(const PageDocument& document) {
    const TextWidthMeasure estimate = EstimatedTextWidth();
    Layout layout(document, estimate, false, true);
    layout.Run();
    return layout.Height();
}


std::vector<Twips> LaidOutRowHeights(const PageTable& table) { return RowHeightsOf(table, CoveredCells(table)); }

}  // namespace ui
