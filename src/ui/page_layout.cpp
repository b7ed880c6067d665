// ui/page_layout.cpp — the page document laid out into pages: paragraph lines and table rows
// placed down the pages, the tables' lines, and the footer. Where each line and row stands is
// worked out for the whole document at once; what a page draws, its cells' texts fitted to their
// boxes above all, only when that page is asked for.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/utf8.h"
#include "ui/document_height.h"
#include "ui/page_document.h"
#include "ui/page_layout_internal.h"

namespace ui {

// ---- Layout ----

namespace page_detail {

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

}  // namespace page_detail

namespace {

using page_detail::kRowMargin;
using page_detail::SplitLines;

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

}  // namespace

// What the pages draw, short of the tables' cells: the paragraph texts placed on each page and, in
// their order among them, the rows of each table that stand on it.
struct PagedDocument::Plan {
    // A table as its pages draw it: the cells that spans cover, its rows' heights and its columns'
    // left edges (xs[c], and xs[Cols() + 1] its right edge).
    struct Table {
        std::shared_ptr<const PageTable> table;
        int place = 0;  // among the document's tables
        TableBorder border = TableBorder::None;
        std::vector<char> covered;
        std::vector<Twips> heights;
        std::vector<Twips> xs;
        // Whether (row, col) starts a cell of its own: no span of an earlier cell covers it.
        bool Owner(int row, int col) const { return covered[(row - 1) * table->Cols() + (col - 1)] == 0; }
    };
    // Rows of a table on one page, each with its top, drawn after the page's first runsBefore texts.
    struct Fragment {
        std::size_t table = 0;
        std::size_t runsBefore = 0;
        std::vector<std::pair<int, Twips>> placed;
    };
    struct Page {
        std::vector<PlacedText> runs;
        std::vector<Fragment> fragments;
    };

    TextWidthMeasure measure;
    Twips width = 0, height = 0;
    Twips left = 0, right = 0;
    std::string footerText;
    Font footerFont;
    Twips footerTop = 0;
    std::vector<Table> tables;
    std::vector<Page> pages;
    DocumentHeight standing;  // on an endless page

    void DrawFragment(const Fragment& fragment, LaidOutPage& page) const;
    void AddFooter(LaidOutPage& page, int number) const;
};

namespace {

// Breaks the document into pages: places the paragraph lines and the table rows from the top
// margin down, a line or row that does not fit going on to a new page, where a table starts again
// under its head rows.
class Breaker {
public:
    using Plan = PagedDocument::Plan;

    // endless: one page with no bottom, to measure how high the document stands.
    Breaker(const PageDocument& document, Plan& plan, bool endless)
        : doc_(document), plan_(plan), left_(document.MarginLeft()),
          right_(document.PageWidth() - document.MarginRight()), top_(document.MarginTop()),
          bottom_(endless ? std::numeric_limits<Twips>::max() / 2 : document.PageHeight() - document.MarginBottom()) {}

    void Run() {
        plan_.width = doc_.PageWidth();
        plan_.height = doc_.PageHeight();
        plan_.left = left_;
        plan_.right = right_;
        NewPage();
        for (const PageBlock& block : doc_.Blocks()) {
            if (block.run) AddRun(*block.run);
            if (block.table) {
                FlushLine(nullptr);
                KeepOpenLine();
                AddTable(block.table, doc_.TableBorderOf(*block.table).value_or(TableBorder::None));
                ++tablePlace_;
            }
        }
        if (!line_.empty()) FlushLine(nullptr);
        plan_.standing = {y_ - top_, keptLines_};
    }

private:
    struct Segment {
        std::string text;
        Font font;
        ParagraphAlign align;
    };

    Plan::Page& Page() { return plan_.pages.back(); }

    bool openLine_ = false;  // the last text ended in a line break: its empty line is pending
    Font openLineFont_;
    Twips keptLines_ = 0;    // the heights of the empty lines kept so far

    void NewPage() {
        plan_.pages.emplace_back();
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
            widths.push_back(plan_.measure(s.font, s.text));
            total += widths.back();
        }
        if (widths.empty()) return;
        Twips x = align == ParagraphAlign::Left     ? left_
                  : align == ParagraphAlign::Center ? left_ + (right_ - left_ - total) / 2
                                                    : right_ - total;
        std::size_t k = 0;
        for (const Segment& s : line) {
            if (s.align != align) continue;
            Page().runs.push_back({Rect{x, y_, widths[k], h}, s.text, s.font, AlignLeftBottom, false, {}});
            x += widths[k++];
        }
    }

    void AddTable(const std::shared_ptr<PageTable>& table, TableBorder border) {
        const PageTable& t = *table;
        if (t.Rows() == 0 || t.Cols() == 0) return;
        Plan::Table drawn{table, tablePlace_, border, CoveredCells(t), {}, std::vector<Twips>(t.Cols() + 2)};
        drawn.heights = RowHeightsOf(t, drawn.covered);
        drawn.xs[1] = left_;
        for (int c = 1; c <= t.Cols(); ++c) drawn.xs[c + 1] = drawn.xs[c] + t.ColWidth(c);
        plan_.tables.push_back(std::move(drawn));
        const std::size_t index = plan_.tables.size() - 1;
        const std::vector<Twips>& heights = plan_.tables.back().heights;

        // Rows placed on the page now: (row, top).
        std::vector<std::pair<int, Twips>> placed;
        auto endFragment = [&] {
            if (placed.empty()) return;
            Page().fragments.push_back({index, Page().runs.size(), std::move(placed)});
            placed.clear();
        };
        for (int r = 1; r <= t.Rows(); ++r) {
            if (y_ + heights[r] > bottom_ && (y_ > top_ || !placed.empty())) {
                endFragment();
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
        endFragment();
    }

    const PageDocument& doc_;
    Plan& plan_;
    Twips left_, right_, top_, bottom_;
    Twips y_ = 0;
    int tablePlace_ = 0;
    std::vector<Segment> line_;
};

}  // namespace

void PagedDocument::Plan::DrawFragment(const Fragment& fragment, LaidOutPage& page) const {
    const Table& drawn = tables[fragment.table];
    const PageTable& t = *drawn.table;
    if (drawn.covered.size() != static_cast<std::size_t>(t.Rows()) * t.Cols() || drawn.xs.size() != static_cast<std::size_t>(t.Cols()) + 2)
        throw base::Failure("page document: a table's rows or columns changed after its pages were broken");
    const std::vector<std::pair<int, Twips>>& placed = fragment.placed;
    const std::vector<Twips>& heights = drawn.heights;
    const std::vector<Twips>& xs = drawn.xs;
    const Twips fragTop = placed.front().second;
    const Twips fragBottom = placed.back().second + heights[placed.back().first];
    const Twips x0 = xs[1];
    const Twips x1 = xs[t.Cols() + 1];
    auto hline = [&](Twips xa, Twips xb, Twips y) { page.lines.push_back({xa, y, xb, y}); };
    auto vline = [&](Twips x, Twips ya, Twips yb) { page.lines.push_back({x, ya, x, yb}); };

    const auto [innerRows, innerCols, top, bottom, sides] = LinesOf(drawn.border);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int r = placed[i].first;
        for (int c = 1; c <= t.Cols(); ++c) {
            if (!drawn.Owner(r, c)) continue;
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
                PlacedText text{Rect{box.left + kCellPadding, box.top, box.width - 2 * kCellPadding, box.height},
                                cell.text, t.CellFont(r, c), ShownAlignment(t.CellAlign(r, c), cell.text), true, {}};
                FittedText fitted = FitCellText(cell.text, text.font, text.box.width, text.box.height, measure, t.Breaks());
                text.font.size = fitted.size;
                text.lines = std::move(fitted.lines);
                page.texts.push_back(std::move(text));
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
    if (top) hline(x0, x1, fragTop);
    if (bottom) hline(x0, x1, fragBottom);
    if (sides) {
        vline(x0, fragTop, fragBottom);
        vline(x1, fragTop, fragBottom);
    }
}

// The footer line of a page: its parts at the left margin, in the middle and against the right
// margin, as a paragraph line places them; the page breaks do not depend on it.
void PagedDocument::Plan::AddFooter(LaidOutPage& page, int number) const {
    const Twips h = LineHeight(footerFont);
    const FooterParts parts = SplitFooterText(footerText);
    auto place = [&](const std::string& part, ParagraphAlign align) {
        const std::string text = NumberedFooterPart(part, number);
        if (text.empty()) return;
        const Twips w = measure(footerFont, text);
        const Twips x = align == ParagraphAlign::Left     ? left
                        : align == ParagraphAlign::Center ? left + (right - left - w) / 2
                                                          : right - w;
        page.texts.push_back({Rect{x, footerTop, w, h}, text, footerFont, AlignLeftBottom, false, {}});
    };
    place(parts.left, ParagraphAlign::Left);
    place(parts.centre, ParagraphAlign::Center);
    place(parts.right, ParagraphAlign::Right);
}

namespace {

std::unique_ptr<PagedDocument::Plan> PlanOf(const PageDocument& document, TextWidthMeasure measure, bool endless) {
    auto plan = std::make_unique<PagedDocument::Plan>();
    plan->measure = std::move(measure);
    plan->footerText = document.FooterText();
    plan->footerFont = document.FooterFont();
    const Twips h = LineHeight(plan->footerFont);
    const Twips distance = document.MarginFooter();
    plan->footerTop = distance > 0 ? document.PageHeight() - distance - h
                                   : document.PageHeight() - document.MarginBottom() + (document.MarginBottom() - h) / 2;
    Breaker(document, *plan, endless).Run();
    return plan;
}

}  // namespace

PagedDocument::PagedDocument(const PageDocument& document, TextWidthMeasure measure)
    : plan_(PlanOf(document, std::move(measure), false)) {}

PagedDocument::~PagedDocument() = default;
PagedDocument::PagedDocument(PagedDocument&&) noexcept = default;
PagedDocument& PagedDocument::operator=(PagedDocument&&) noexcept = default;

int PagedDocument::PageCount() const { return static_cast<int>(plan_->pages.size()); }
Twips PagedDocument::PageWidth() const { return plan_->width; }
Twips PagedDocument::PageHeight() const { return plan_->height; }

namespace {

const PagedDocument::Plan::Page& PlannedPage(const PagedDocument::Plan& plan, int index) {
    const auto count = static_cast<int>(plan.pages.size());
    if (index < 0 || index >= count)
        throw base::Failure("page document: page " + std::to_string(index + 1) + " of " + std::to_string(count));
    return plan.pages[static_cast<std::size_t>(index)];
}

}  // namespace

LaidOutPage PagedDocument::Page(int index) const {
    const Plan::Page& planned = PlannedPage(*plan_, index);
    LaidOutPage page;
    page.width = plan_->width;
    page.height = plan_->height;
    std::size_t run = 0;
    auto runsUpTo = [&](std::size_t end) {
        for (; run < end; ++run) page.texts.push_back(planned.runs[run]);
    };
    for (const Plan::Fragment& fragment : planned.fragments) {
        runsUpTo(fragment.runsBefore);
        plan_->DrawFragment(fragment, page);
    }
    runsUpTo(planned.runs.size());
    if (!plan_->footerText.empty()) plan_->AddFooter(page, index + 1);
    return page;
}

std::vector<int> PagedDocument::TableRowsOn(int index, int table) const {
    std::vector<int> rows;
    for (const Plan::Fragment& fragment : PlannedPage(*plan_, index).fragments) {
        if (plan_->tables[fragment.table].place != table) continue;
        for (const auto& [row, top] : fragment.placed) rows.push_back(row);
    }
    return rows;
}

std::size_t page_detail::CountPages(const PageDocument& document) {
    return static_cast<std::size_t>(PagedDocument(document, EstimatedTextWidth()).PageCount());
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
    const PagedDocument paged(document, measure);
    std::vector<LaidOutPage> pages;
    pages.reserve(static_cast<std::size_t>(paged.PageCount()));
    for (int i = 0; i < paged.PageCount(); ++i) pages.push_back(paged.Page(i));
    return pages;
}

DocumentHeight MeasureDocumentHeight(const PageDocument& document) {
    return PlanOf(document, EstimatedTextWidth(), true)->standing;
}

std::vector<Twips> LaidOutRowHeights(const PageTable& table) { return RowHeightsOf(table, CoveredCells(table)); }

}  // namespace ui
