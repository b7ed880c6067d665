// ui/workbook.cpp — the workbook model: addresses, header and footer texts, cells with interned
// styles, merges, sizes.
#include "ui/workbook.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "base/failure.h"
#include "base/utf8.h"

namespace ui {

namespace {

// The spreadsheet's largest row and column.
constexpr int kMaxRow = 1048576;
constexpr int kMaxCol = 16384;

// Shared guard for the one-based coordinates. Make relies on it before it turns row and column
// into vector indexes.
void CheckCell(int row, int col) {
    if (row < 1 || row > kMaxRow || col < 1 || col > kMaxCol)
        throw base::Failure("cell outside the worksheet: row " + std::to_string(row) + ", column " + std::to_string(col));
}

// Both corners must lie on the sheet and be in order. The loops over a range and the merge
// arithmetic count on that.
void CheckRange(const SheetRange& r) {
    CheckCell(r.firstRow, r.firstCol);
    CheckCell(r.lastRow, r.lastCol);
    if (r.firstRow > r.lastRow || r.firstCol > r.lastCol) throw base::Failure("range with its corners reversed");
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// One cell address "B4" (with optional "$" marks) from pos; advances pos.
std::pair<int, int> ParseCell(std::string_view text, std::size_t& pos) {
    if (pos < text.size() && text[pos] == '$') ++pos;
    int col = 0;
    while (pos < text.size() && text[pos] >= 'A' && text[pos] <= 'Z') {
        // Letters are digits from 1 to 26, so "AB" gives 1 * 26 + 2 = 28. Checking the limit after
        // each letter keeps a long run of letters from overflowing the int.
        col = col * 26 + (text[pos] - 'A' + 1);
        if (col > kMaxCol) throw base::Failure("column beyond the worksheet: " + std::string(text));
        ++pos;
    }
    if (pos < text.size() && text[pos] == '$') ++pos;
    int row = 0;
    const std::size_t digits = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        // The limit is checked at each digit for the same reason as with the columns. Leading
        // zeros are accepted: "B04" is row 4.
        row = row * 10 + (text[pos] - '0');
        if (row > kMaxRow) throw base::Failure("row beyond the worksheet: " + std::string(text));
        ++pos;
    }
    // Refuses a missing column ("4"), a missing row ("B") and row zero ("B0"). Lower-case letters
    // are not read as a column, so "b4" ends here too.
    if (col == 0 || pos == digits || row == 0) throw base::Failure("not a cell address: " + std::string(text));
    return {row, col};
}

// Hashes the same fields that CellStyle's operator== compares, so equal styles hash alike. A field
// added to CellStyle should be mixed in here as well, or styles differing just in it will share a
// bucket.
struct StyleHash {
    std::size_t operator()(const CellStyle& s) const {
        std::size_t h = std::hash<std::string>()(s.fontName);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<double>()(s.fontSize));
        // Each flag has its own bit: bold with wrap gives 1 + 4 = 5.
        mix((s.bold ? 1u : 0u) | (s.italic ? 2u : 0u) | (s.wrap ? 4u : 0u) | (s.textFormat ? 8u : 0u));
        // The vertical value stays below 8, so no two pairs of alignments give the same number.
        mix(static_cast<std::size_t>(s.horizontal) * 8 + static_cast<std::size_t>(s.vertical));
        for (BorderLine b : s.borders) mix(static_cast<std::size_t>(b));
        // The 1 added keeps a black fill, 0x000000, apart from no fill at all.
        mix(s.fill ? *s.fill + 1 : 0);
        return h;
    }
};

}  // namespace

std::string ColumnLetters(int col) {
    if (col < 1 || col > kMaxCol) throw base::Failure("no column " + std::to_string(col));
    std::string letters;
    while (col > 0) {
        // There is no letter for zero, hence the col - 1. For 28, 27 % 26 = 1 gives "B" and 27 /
        // 26 = 1 is left, which gives "A": "AB". For 26 it gives "Z" and nothing is left.
        const int digit = (col - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        col = (col - 1) / 26;
    }
    return letters;
}

// Accepts one cell or two joined by ":". A single address "B4" becomes a range whose corners are
// both B4, and "$" marks are read and dropped.
SheetRange RangeAt(std::string_view address) {
    std::size_t pos = 0;
    const auto [r1, c1] = ParseCell(address, pos);
    SheetRange range{r1, c1, r1, c1};
    if (pos < address.size()) {
        if (address[pos] != ':') throw base::Failure("not a range address: " + std::string(address));
        ++pos;
        const auto [r2, c2] = ParseCell(address, pos);
        range.lastRow = r2;
        range.lastCol = c2;
    }
    // Text left over after the last cell, as in "A1:B2:C3", fails here. Corners given in reverse,
    // as in "B4:A1", are refused by CheckRange rather than swapped.
    if (pos != address.size()) throw base::Failure("not a range address: " + std::string(address));
    CheckRange(range);
    return range;
}

namespace {

// "first:last", each end an optional "$" and its digits in radix, read by digit (-1 for a character
// that is none), from 1 to max; what names the kind of span in the failure.
template <class Digit>
std::pair<int, int> SpanAt(std::string_view address, const char* what, int radix, int max, Digit digit) {
    // Builds the failure without throwing it, so that each check below throws the same message.
    const auto failure = [&] { return base::Failure(std::string("not a ") + what + ": " + std::string(address)); };
    const auto end = [&](std::size_t& pos) {
        if (pos < address.size() && address[pos] == '$') ++pos;
        const std::size_t start = pos;
        int value = 0;
        // Reading stops as soon as value passes max, so the int cannot overflow: for rows it
        // reaches at most 1048576 * 10 + 9. The check after the loop then refuses the value.
        for (int d = 0; pos < address.size() && (d = digit(address[pos])) >= 0 && value <= max; ++pos)
            value = value * radix + d;
        if (pos == start || value < 1 || value > max) throw failure();
        return value;
    };
    std::size_t pos = 0;
    const int first = end(pos);
    // The ":" is required, so a single row is written "$1:$1", unlike RangeAt, which takes a lone
    // cell.
    if (pos >= address.size() || address[pos] != ':') throw failure();
    ++pos;
    const int last = end(pos);
    if (pos != address.size() || first > last) throw failure();
    return {first, last};
}

}  // namespace

std::pair<int, int> RowSpanAt(std::string_view address) {
    // "$1:$4" gives {1, 4}.
    return SpanAt(address, "row span", 10, kMaxRow, [](char c) { return IsDigit(c) ? c - '0' : -1; });
}

std::pair<int, int> ColumnSpanAt(std::string_view address) {
    // "A" counts as 1 and not 0, as in ParseCell, so "$A:$AA" gives {1, 27}.
    return SpanAt(address, "column span", 26, kMaxCol, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 1 : -1; });
}

// The reverse of RangeAt, without "$" marks. A column off the sheet fails in ColumnLetters; the
// rows are written unchecked.
std::string RangeAddress(const SheetRange& range) {
    std::string text = ColumnLetters(range.firstCol) + std::to_string(range.firstRow);
    if (range.lastRow != range.firstRow || range.lastCol != range.firstCol)
        text += ":" + ColumnLetters(range.lastCol) + std::to_string(range.lastRow);
    return text;
}

// The sections are appended as they stand, codes included. A user's own text has to go through
// HeaderFooterLiteral first, or its "&" would be read as the start of a code. Three empty sections
// give an empty text.
std::string HeaderFooterText(std::string_view left, std::string_view centre, std::string_view right) {
    std::string text;
    if (!left.empty()) text.append("&L").append(left);
    if (!centre.empty()) text.append("&C").append(centre);
    if (!right.empty()) text.append("&R").append(right);
    return text;
}

std::string HeaderFooterLiteral(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough in UTF-8, as no part of a multi-byte character equals "&".
    // "A&B" becomes "A&&B".
    for (char ch : text) {
        out += ch;
        if (ch == '&') out += '&';
    }
    return out;
}

// Takes whole units while their characters fit the limit and stops at the first that does not.
// Characters are counted, not bytes. With limit 2, "A&&B" gives "A": the pair would bring the
// count to 3.
std::string CutHeaderFooterText(std::string_view text, int limit) {
    std::string out;
    int count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // One unit that must not be split: a character, "&&", "&" with a letter or with digits, or
        // a font code "&"name,style"".
        std::size_t end = pos + base::utf8::CharLengthAt(text, pos);
        // Counts the characters of the unit while end moves in bytes. A lone "&" at the end of the
        // text stays a unit of one.
        int chars = 1;
        if (text[pos] == '&' && pos + 1 < text.size()) {
            end = pos + 2;
            chars = 2;
            if (IsDigit(text[pos + 1])) {
                while (end < text.size() && IsDigit(text[end])) ++end, ++chars;
            } else if (text[pos + 1] == '"') {
                // Steps by whole characters, so a font name outside ASCII counts correctly. The
                // closing quote is taken after the loop; without one, the unit runs to the end of
                // the text.
                while (end < text.size() && text[end] != '"') {
                    const std::size_t step = base::utf8::CharLengthAt(text, end);
                    end += step;
                    ++chars;
                }
                if (end < text.size()) ++end, ++chars;
            } else if (static_cast<unsigned char>(text[pos + 1]) >= 0x80) {
                end = pos + 1 + base::utf8::CharLengthAt(text, pos + 1);
            }
        }
        // Keeps pos from passing the end of the text if a character's length reaches beyond it.
        end = std::min(end, text.size());
        if (count + chars > limit) break;
        out.append(text.substr(pos, end - pos));
        count += chars;
        pos = end;
    }
    return out;
}

// ---- Worksheet ----

struct Worksheet::StyleIndex {
    // From a style to its place in styles_, so that Intern finds a known style without a search
    // through the vector.
    std::unordered_map<CellStyle, std::uint32_t, StyleHash> ids;
};

// Style 0 and format 0 are put in first. The zeros that a fresh Entry holds, and the 0 used for
// rows and columns without a style, therefore refer to real elements.
Worksheet::Worksheet(std::string name) : name_(std::move(name)), index_(std::make_unique<StyleIndex>()) {
    styles_.push_back(CellStyle{});
    index_->ids.emplace(CellStyle{}, 0);
    formats_.emplace_back();
}

// Defined here because the unique_ptr needs the complete StyleIndex to delete it, and the header
// only declares that type.
Worksheet::~Worksheet() = default;

// Gives the number of an equal style, or appends the style and gives the new number. Styles are
// not changed or removed once stored, so numbers stay good for the sheet's life. Appending can
// move the vector, though, which ends references and pointers into styles_.
std::uint32_t Worksheet::Intern(const CellStyle& style) {
    const auto found = index_->ids.find(style);
    if (found != index_->ids.end()) return found->second;
    const auto id = static_cast<std::uint32_t>(styles_.size());
    styles_.push_back(style);
    index_->ids.emplace(style, id);
    return id;
}

// Gives the cell, creating it if needed. The vectors grow just to the position asked for: on an
// empty sheet, row 3 and column 2 make three rows, the third with two entries, of which only the
// second exists. The reference holds until a later call grows the vectors.
Worksheet::Entry& Worksheet::Make(int row, int col) {
    CheckCell(row, col);
    if (static_cast<int>(rows_.size()) < row) rows_.resize(static_cast<std::size_t>(row));
    std::vector<Entry>& cells = rows_[static_cast<std::size_t>(row - 1)];
    if (static_cast<int>(cells.size()) < col) cells.resize(static_cast<std::size_t>(col));
    Entry& entry = cells[static_cast<std::size_t>(col - 1)];
    if (!entry.exists) {
        // A new cell starts in its row's style, else its column's.
        entry.exists = true;
        if (const auto r = rowStyles_.find(row); r != rowStyles_.end()) {
            entry.style = r->second;
        } else if (const auto c = colStyles_.find(col); c != colStyles_.end()) {
            entry.style = c->second;
        }
    }
    return entry;
}

// Null for a position beyond the vectors and also for the filler entries that Make leaves before a
// cell. Those have storage but do not count as cells.
const Worksheet::Entry* Worksheet::Find(int row, int col) const {
    if (row < 1 || col < 1 || row > static_cast<int>(rows_.size())) return nullptr;
    const std::vector<Entry>& cells = rows_[static_cast<std::size_t>(row - 1)];
    if (col > static_cast<int>(cells.size())) return nullptr;
    const Entry& entry = cells[static_cast<std::size_t>(col - 1)];
    return entry.exists ? &entry : nullptr;
}

// An empty text still makes the cell, with kind Empty, so it counts for HasCell and LastRow. The
// cell's style is kept; number and format are reset so nothing of an earlier number remains.
void Worksheet::SetText(int row, int col, std::string_view text) {
    Entry& entry = Make(row, col);
    entry.kind = text.empty() ? CellKind::Empty : CellKind::Text;
    entry.text.assign(text);
    entry.number = 0;
    entry.format = 0;
}

void Worksheet::SetNumber(int row, int col, double value, std::string_view numberFormat) {
    // Checked before Make, so an infinity or a NaN leaves no new cell behind.
    if (!std::isfinite(value)) throw base::Failure("a number a worksheet cannot hold");
    Entry& entry = Make(row, col);
    entry.kind = CellKind::Number;
    entry.text.clear();
    entry.number = value;
    // Each distinct format is stored once and cells keep its index. The default argument finds
    // entry 0, put there by the constructor.
    const auto found = std::find(formats_.begin(), formats_.end(), numberFormat);
    if (found != formats_.end()) {
        entry.format = static_cast<std::uint16_t>(found - formats_.begin());
    } else {
        // Keeps each index within the 16 bits of Entry::format.
        if (formats_.size() >= 0xFFFF) throw base::Failure("too many number formats");
        entry.format = static_cast<std::uint16_t>(formats_.size());
        formats_.emplace_back(numberFormat);
    }
}

// Reading does not create a cell: a missing one comes back Empty with the style it would start
// with, so style is not null. The texts and the style pointer refer into the sheet and should not
// be kept across a change to it.
CellView Worksheet::Cell(int row, int col) const {
    CellView view;
    const Entry* entry = Find(row, col);
    if (entry == nullptr) {
        view.style = &styles_[StyleIdOf(row, col)];
        return view;
    }
    view.kind = entry->kind;
    view.text = entry->text;
    view.number = entry->number;
    view.numberFormat = formats_[entry->format];
    view.style = &styles_[entry->style];
    return view;
}

// Uses the order cell, row, column, default. Make starts new cells by the same order, so creating
// a cell does not alter its look; the two must be changed together.
std::uint32_t Worksheet::StyleIdOf(int row, int col) const {
    if (const Entry* entry = Find(row, col)) return entry->style;
    if (const auto r = rowStyles_.find(row); r != rowStyles_.end()) return r->second;
    if (const auto c = colStyles_.find(col); c != colStyles_.end()) return c->second;
    return 0;
}

// Searches upwards from the bottom, looking for a real cell, as a row may hold nothing but filler.
int Worksheet::LastRow() const {
    for (int r = static_cast<int>(rows_.size()); r >= 1; --r)
        for (const Entry& e : rows_[static_cast<std::size_t>(r - 1)])
            if (e.exists) return r;
    return 0;
}

int Worksheet::LastCol() const {
    int last = 0;
    // Each row is searched from its right end and only down to the best column so far, since cells
    // further left cannot change the result.
    for (const std::vector<Entry>& cells : rows_)
        for (int c = static_cast<int>(cells.size()); c > last; --c)
            if (cells[static_cast<std::size_t>(c - 1)].exists) {
                last = c;
                break;
            }
    return last;
}

void Worksheet::Merge(const SheetRange& range) {
    CheckRange(range);
    // One cell is no merge.
    if (range.firstRow == range.lastRow && range.firstCol == range.lastCol) return;
    for (const SheetRange& m : merges_)
        if (m.Contains(range)) return;
    // Grows to take in each merge it touches. With A3:B3 and C1:C3 present, merging A1:C1 first
    // touches only C1:C3 and becomes A1:C3, which now covers A3:B3 too.
    SheetRange joined = range;
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = merges_.begin(); it != merges_.end(); ++it) {
            if (!it->Overlaps(joined)) continue;
            joined.firstRow = std::min(joined.firstRow, it->firstRow);
            joined.firstCol = std::min(joined.firstCol, it->firstCol);
            joined.lastRow = std::max(joined.lastRow, it->lastRow);
            joined.lastCol = std::max(joined.lastCol, it->lastCol);
            merges_.erase(it);
            grown = true;
            // The search starts over because the larger rectangle may reach merges already passed,
            // and because erase has invalidated the iterator.
            break;
        }
    }
    merges_.push_back(joined);
}

template <typename Change>
void Worksheet::Restyle(const StyleArea& area, Change change) {
    // Remembers the new number for each old one, so a large area in a single style is changed and
    // interned once, not once per cell.
    std::unordered_map<std::uint32_t, std::uint32_t> memo;
    auto next = [&](std::uint32_t id) {
        const auto found = memo.find(id);
        if (found != memo.end()) return found->second;
        // A copy, for two reasons: other cells may share the stored style, and Intern may move
        // styles_ while it appends.
        CellStyle style = styles_[id];
        change(style);
        const std::uint32_t changed = Intern(style);
        memo.emplace(id, changed);
        return changed;
    };
    const SheetRange& r = area.range;
    switch (area.kind) {
        case StyleArea::Kind::Cells:
            CheckRange(r);
            for (int row = r.firstRow; row <= r.lastRow; ++row)
                for (int col = r.firstCol; col <= r.lastCol; ++col) {
                    // Cells in the area are created if missing, so styling a rectangle also
                    // extends LastRow and LastCol.
                    Entry& entry = Make(row, col);
                    entry.style = next(entry.style);
                }
            break;
        case StyleArea::Kind::Rows:
            // Only the rows matter here, so column 1 stands in to satisfy the check.
            CheckRange({r.firstRow, 1, r.lastRow, 1});
            for (int row = r.firstRow; row <= r.lastRow; ++row) {
                const auto found = rowStyles_.find(row);
                // Sets the default for cells made later. Cells that exist carry their own style
                // number and are restyled one by one below, which keeps their other properties;
                // rows_ is not extended.
                rowStyles_[row] = next(found != rowStyles_.end() ? found->second : 0);
                if (row <= static_cast<int>(rows_.size()))
                    for (Entry& entry : rows_[static_cast<std::size_t>(row - 1)])
                        if (entry.exists) entry.style = next(entry.style);
            }
            break;
        case StyleArea::Kind::Columns:
            CheckRange({1, r.firstCol, 1, r.lastCol});
            for (int col = r.firstCol; col <= r.lastCol; ++col) {
                const auto found = colStyles_.find(col);
                colStyles_[col] = next(found != colStyles_.end() ? found->second : 0);
                // Each row has its own length, so a row that ends before this column is passed
                // over.
                for (std::vector<Entry>& cells : rows_)
                    if (col <= static_cast<int>(cells.size())) {
                        Entry& entry = cells[static_cast<std::size_t>(col - 1)];
                        if (entry.exists) entry.style = next(entry.style);
                    }
            }
            break;
    }
}

void Worksheet::SetFontName(const StyleArea& area, std::string_view name) {
    Restyle(area, [&](CellStyle& s) { s.fontName.assign(name); });
}
void Worksheet::SetFontSize(const StyleArea& area, double size) {
    // Written as a negated condition so that NaN is refused too. Zero is out of range, so this
    // call cannot bring back the default size.
    if (!(size > 0 && size < 410)) throw base::Failure("a font size the spreadsheet does not take");
    Restyle(area, [&](CellStyle& s) { s.fontSize = size; });
}
void Worksheet::SetBold(const StyleArea& area, bool bold) {
    Restyle(area, [&](CellStyle& s) { s.bold = bold; });
}
void Worksheet::SetItalic(const StyleArea& area, bool italic) {
    Restyle(area, [&](CellStyle& s) { s.italic = italic; });
}
void Worksheet::SetHorizontal(const StyleArea& area, HAlign align) {
    Restyle(area, [&](CellStyle& s) { s.horizontal = align; });
}
void Worksheet::SetVertical(const StyleArea& area, VAlign align) {
    Restyle(area, [&](CellStyle& s) { s.vertical = align; });
}
void Worksheet::SetWrap(const StyleArea& area, bool wrap) {
    Restyle(area, [&](CellStyle& s) { s.wrap = wrap; });
}
void Worksheet::SetBorders(const StyleArea& area, BorderLine line) {
    // Replaces all four edges, whereas SetBorder leaves the other three as they were.
    Restyle(area, [&](CellStyle& s) { s.borders.fill(line); });
}
void Worksheet::SetBorder(const StyleArea& area, BorderEdge edge, BorderLine line) {
    // The edge's enum value is the index, so the order of BorderEdge fixes the layout of borders.
    Restyle(area, [&](CellStyle& s) { s.borders[static_cast<std::size_t>(edge)] = line; });
}
void Worksheet::SetFill(const StyleArea& area, std::optional<std::uint32_t> rgb) {
    // An empty optional removes the fill.
    Restyle(area, [&](CellStyle& s) { s.fill = rgb; });
}

void Worksheet::SetTextFormat(const StyleArea& area, bool text) {
    // Changes the style alone: a cell already holding a number keeps its kind and value.
    Restyle(area, [&](CellStyle& s) { s.textFormat = text; });
}

// The reference points into styles_ and may end when a later style setting adds a new style. A row
// without a style, or off the sheet, gives style 0.
const CellStyle& Worksheet::RowStyle(int row) const {
    const auto found = rowStyles_.find(row);
    return styles_[found != rowStyles_.end() ? found->second : 0];
}

const CellStyle& Worksheet::ColumnStyle(int col) const {
    const auto found = colStyles_.find(col);
    return styles_[found != colStyles_.end() ? found->second : 0];
}

void Worksheet::SetColumnWidth(int first, int last, double width) {
    CheckRange({1, first, 1, last});
    // Both checks come before the loop, so a refused call changes no column. The negated form also
    // refuses NaN.
    if (!(width >= 0 && width <= 255)) throw base::Failure("a column width the spreadsheet does not take");
    for (int c = first; c <= last; ++c) widths_[c] = width;
}

void Worksheet::SetRowHeight(int first, int last, double height) {
    // Column 1 stands in for the unused part of the range, as in Restyle.
    CheckRange({first, 1, last, 1});
    if (!(height >= 0 && height <= 409)) throw base::Failure("a row height the spreadsheet does not take");
    for (int r = first; r <= last; ++r) heights_[r] = height;
}

// No value means that no width was set, which differs from a stored 0.
std::optional<double> Worksheet::ColumnWidth(int col) const {
    const auto found = widths_.find(col);
    if (found == widths_.end()) return std::nullopt;
    return found->second;
}

std::optional<double> Worksheet::RowHeight(int row) const {
    const auto found = heights_.find(row);
    if (found == heights_.end()) return std::nullopt;
    return found->second;
}

// ---- Workbook ----

Worksheet& Workbook::AddSheet(std::string_view name) {
    if (name.empty()) throw base::Failure("a worksheet without a name");
    for (const auto& sheet : sheets_)
        if (sheet->Name() == name) throw base::Failure("a second worksheet named " + std::string(name));
    // Each worksheet is allocated on its own, so the reference returned stays valid when later
    // sheets make the vector grow.
    sheets_.push_back(std::make_unique<Worksheet>(std::string(name)));
    return *sheets_.back();
}

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds just A to Z. Other bytes must be equal, so accented letters differing in case
        // count as different names.
        auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// The default except of -1 equals no index, so every sheet is compared.
bool Workbook::NameTaken(std::string_view name, int except) const {
    for (int i = 0; i < SheetCount(); ++i)
        if (i != except && SameNameIgnoringCase(sheets_[static_cast<std::size_t>(i)]->Name(), name)) return true;
    return false;
}

void Workbook::RenameSheet(int index, std::string_view name) {
    // Fetched first, so a bad index fails before the name is looked at.
    Worksheet& sheet = Sheet(index);
    if (name.empty()) throw base::Failure("a worksheet without a name");
    // Leaves the sheet itself out of the comparison, so "Data" can be renamed to "DATA".
    if (NameTaken(name, index)) throw base::Failure("a second worksheet named " + std::string(name));
    sheet.name_ = std::string(name);
}

Worksheet& Workbook::Sheet(int index) {
    // Checked while index is still signed; a negative one would turn into a huge size_t.
    if (index < 0 || index >= SheetCount()) throw base::Failure("no worksheet " + std::to_string(index));
    return *sheets_[static_cast<std::size_t>(index)];
}

const Worksheet& Workbook::Sheet(int index) const {
    if (index < 0 || index >= SheetCount()) throw base::Failure("no worksheet " + std::to_string(index));
    return *sheets_[static_cast<std::size_t>(index)];
}

}  // namespace ui
