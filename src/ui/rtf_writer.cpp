// ui/rtf_writer.cpp — the RTF text of a page document.
//
//   {\rtf1\ansi\ansicpg936\deff0\deflang2052
//    {\fonttbl{\f0\fnil\fcharset134 <name in code page 936>;}...}
//    {\colortbl;\red0\green0\blue0;...}
//    \paperw..\paperh..\margl..\margr..\margt..\margb..[\landscape]
//    \sectd\pgwsxn..\pghsxn..[\lndscpsxn]
//    \pard\plain\tqc\tx<middle>\tqr\tx<width> {\f0\fs18 left}\tab{..centre}\tab{..right}\par
//    \trowd\trgaph45\trleft0[\trhdr][\trrh-<height>] <cell settings>\cellx<right> ...
//    \pard\intbl\qc{\f0\fs18 text}\cell ... \row
//   }
#include "ui/rtf_writer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "base/atomic_file.h"
#include "base/failure.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "ui/cell_text_fit.h"
#include "ui/page_document.h"

namespace ui {

namespace {

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        points.push_back(base::utf8::CodePointAt(text, i, length));
        i += length;
    }
    return points;
}

void AppendUnicode(std::string& out, char32_t unit) {
    // \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows.
    const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(n) + '?';
}

// A text as RTF: printable ASCII as it is (with "\", "{" and "}" escaped), a line break as \line,
// everything else as Unicode escapes (a character beyond the basic plane as its surrogate pair).
// Plain text right after an escape's fallback "?" is set off by an empty group: some readers take
// the letters and digits that follow the "?" for part of the escape and drop them.
std::string Escaped(std::string_view text) {
    std::string out;
    const std::vector<char32_t> points = CodePoints(text);
    bool afterEscape = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t cp = points[i];
        const bool plain = cp >= 0x20 && cp < 0x7F;
        if (plain && afterEscape) out += "{}";
        afterEscape = cp > 0x7F;
        if (cp == '\r') {
            if (i + 1 < points.size() && points[i + 1] == '\n') ++i;
            out += "\\line ";
        } else if (cp == '\n') {
            out += "\\line ";
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (cp < 0x20 || cp == 0x7F) {
            // Other control characters have no place in a printed text.
        } else if (cp > 0xFFFF) {
            const char32_t v = cp - 0x10000;
            AppendUnicode(out, 0xD800 + (v >> 10));
            AppendUnicode(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnicode(out, cp);
        }
    }
    return out;
}

// A font name in code page 936 as RTF hex escapes (the name of a font table entry is read in the
// code page of its character set).
std::string FontNameText(const std::string& name) {
    std::string out;
    for (const char ch : base::EncodeCp936(name)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x80 || byte < 0x20 || ch == '\\' || ch == '{' || ch == '}' || ch == ';') {
            static const char* hex = "0123456789abcdef";
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

class Writer {
public:
    explicit Writer(const PageDocument& doc) : doc_(doc) {
        FontIndex(doc.RunningFont().name);
        ColourIndex(colour::Black);
    }

    std::string Run() {
        std::string body;
        const Twips width = doc_.PageWidth(), height = doc_.PageHeight();
        const bool landscape = doc_.Orientation() == PageOrientation::Landscape;
        const std::string page = "\\paperw" + std::to_string(width) + "\\paperh" + std::to_string(height);
        const std::string margins = "\\margl" + std::to_string(doc_.MarginLeft()) + "\\margr" +
                                    std::to_string(doc_.MarginRight()) + "\\margt" + std::to_string(doc_.MarginTop()) +
                                    "\\margb" + std::to_string(doc_.MarginBottom());
        body += page + margins + (landscape ? "\\landscape" : "") + "\n";
        body += "\\sectd\\pgwsxn" + std::to_string(width) + "\\pghsxn" + std::to_string(height) + "\\marglsxn" +
                std::to_string(doc_.MarginLeft()) + "\\margrsxn" + std::to_string(doc_.MarginRight()) + "\\margtsxn" +
                std::to_string(doc_.MarginTop()) + "\\margbsxn" + std::to_string(doc_.MarginBottom()) + "\\headery" +
                std::to_string(doc_.MarginHeader()) + "\\footery" + std::to_string(FooterDistance()) +
                (landscape ? "\\lndscpsxn" : "") + "\n";
        textWidth_ = std::max<Twips>(0, width - doc_.MarginLeft() - doc_.MarginRight());
        if (!doc_.FooterText().empty()) body += FooterGroup();
        for (const PageBlock& block : doc_.Blocks()) {
            if (block.run) AddRun(*block.run, body);
            if (block.table) {
                if (!line_.empty()) FlushLine(nullptr, body);
                KeepOpenLine(body);
                AddTable(*block.table, doc_.TableBorderOf(*block.table).value_or(TableBorder::None), body);
            }
        }
        if (!line_.empty()) FlushLine(nullptr, body);
        body += "\\pard\\plain\n";

        std::string out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang2052\\uc1\n{\\fonttbl";
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset134 " + FontNameText(fonts_[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (const Colour c : colours_)
            out += "\\red" + std::to_string(Red(c)) + "\\green" + std::to_string(Green(c)) + "\\blue" +
                   std::to_string(Blue(c)) + ";";
        out += "}\n";
        out += body;
        out += "}\n";
        return out;
    }

private:
    struct Segment {
        std::string text;
        Font font;
        ParagraphAlign align;
    };

    int FontIndex(const std::string& name) {
        auto found = std::find(fonts_.begin(), fonts_.end(), name);
        if (found != fonts_.end()) return static_cast<int>(found - fonts_.begin());
        fonts_.push_back(name);
        return static_cast<int>(fonts_.size()) - 1;
    }
    // Colour table entries count from 1 (entry 0 is the reader's automatic colour).
    int ColourIndex(Colour colour) {
        auto found = std::find(colours_.begin(), colours_.end(), colour);
        if (found != colours_.end()) return static_cast<int>(found - colours_.begin()) + 1;
        colours_.push_back(colour);
        return static_cast<int>(colours_.size());
    }

    std::string FontCodes(const Font& font) {
        std::string out = "\\f" + std::to_string(FontIndex(font.name)) + "\\fs" +
                          std::to_string(std::max(1L, std::lround(font.size * 2)));
        if (font.bold) out += "\\b";
        if (font.italic) out += "\\i";
        if (font.underline) out += "\\ul";
        if (font.strikethrough) out += "\\strike";
        return out;
    }
    // A paragraph's lines exactly `height` twips apart.
    static std::string ExactSpacing(Twips height) { return "\\sl-" + std::to_string(height) + "\\slmult0"; }
    std::string Group(const Font& font, const std::string& text) {
        return "{" + FontCodes(font) + " " + Escaped(text) + "}";
    }

    // The footer's distance from the page's bottom edge: where the layout puts its line, in the
    // middle of the bottom margin while the document sets no distance.
    Twips FooterDistance() const {
        if (doc_.MarginFooter() > 0 || doc_.FooterText().empty()) return doc_.MarginFooter();
        return std::max<Twips>(0, (doc_.MarginBottom() - LineHeight(doc_.FooterFont())) / 2);
    }

    // The footer of every page: its left, centre and right parts at the margin and the two tab stops,
    // each "%d" as the reader's page-number field.
    std::string FooterGroup() {
        const Font& font = doc_.FooterFont();
        auto part = [&](const std::string& text) {
            std::string out;
            std::size_t from = 0;
            for (;;) {
                const std::size_t at = text.find("%d", from);
                const std::string piece = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
                if (!piece.empty()) out += Group(font, piece);
                if (at == std::string::npos) break;
                out += "{" + FontCodes(font) + "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}";
                from = at + 2;
            }
            return out;
        };
        const FooterParts parts = SplitFooterText(doc_.FooterText());
        return "{\\footer\\pard\\plain" + ExactSpacing(LineHeight(font)) + "\\tqc\\tx" + std::to_string(textWidth_ / 2) + "\\tqr\\tx" + std::to_string(textWidth_) +
               " " + part(parts.left) + "\\tab" + part(parts.centre) + "\\tab" + part(parts.right) + "\\par}\n";
    }

    // The runs of a paragraph text: a "\r\n" ends the line (an empty line takes the breaking run's
    // height, as the layout gives it). A text that ends in "\r\n" leaves the empty line it opens
    // pending, kept before a table or text in another font, as the layout keeps it.
    void AddRun(const TextRun& run, std::string& body) {
        if (run.text.empty()) return;
        if (openLine_ && !(run.font == openLineFont_)) KeepOpenLine(body);
        openLine_ = false;
        std::string_view rest = run.text;
        for (;;) {
            const std::size_t at = rest.find("\r\n");
            const std::string_view part = rest.substr(0, at);
            if (!part.empty()) line_.push_back({std::string(part), run.font, run.align});
            if (at == std::string_view::npos) break;
            FlushLine(&run.font, body);
            rest = rest.substr(at + 2);
            if (rest.empty() && doc_.TrailingBreakKeepsLine()) {
                openLine_ = true;
                openLineFont_ = run.font;
                break;
            }
        }
    }

    void KeepOpenLine(std::string& body) {
        if (!openLine_) return;
        openLine_ = false;
        if (line_.empty()) FlushLine(&openLineFont_, body);
    }
    bool openLine_ = false;
    Font openLineFont_;

    void FlushLine(const Font* breakFont, std::string& body) {
        bool has[3] = {false, false, false};
        for (const Segment& s : line_) has[static_cast<int>(s.align == ParagraphAlign::Left ? 0 : s.align == ParagraphAlign::Center ? 1 : 2)] = true;
        // The line exactly as high as the layout makes it, whatever spacing the reader would give
        // the face: that of its tallest font (of the breaking run's font when it is empty).
        Twips height = breakFont != nullptr ? LineHeight(*breakFont) : 0;
        for (const Segment& s : line_) height = std::max(height, LineHeight(s.font));
        std::string out = "\\pard\\plain" + ExactSpacing(height);
        const int present = has[0] + has[1] + has[2];
        if (line_.empty()) {
            out += "{" + FontCodes(breakFont != nullptr ? *breakFont : doc_.RunningFont()) + " }\\par\n";
            body += out;
            return;
        }
        // One alignment: the paragraph's own; several: the later ones at tab stops.
        const bool tabs = present > 1;
        if (!tabs) {
            out += has[1] ? "\\qc" : has[2] ? "\\qr" : "\\ql";
        } else {
            if (has[1]) out += "\\tqc\\tx" + std::to_string(textWidth_ / 2);
            if (has[2]) out += "\\tqr\\tx" + std::to_string(textWidth_);
        }
        out += ' ';
        bool first = true;
        const ParagraphAlign order[3] = {ParagraphAlign::Left, ParagraphAlign::Center, ParagraphAlign::Right};
        for (int k = 0; k < 3; ++k) {
            if (!has[k]) continue;
            if (tabs && !first) out += "\\tab";
            first = false;
            for (const Segment& s : line_)
                if (s.align == order[k]) out += Group(s.font, s.text);
        }
        out += "\\par\n";
        body += out;
        line_.clear();
    }

    void AddTable(const PageTable& t, TableBorder border, std::string& body) {
        if (t.Rows() == 0 || t.Cols() == 0) return;
        const int rows = t.Rows(), cols = t.Cols();
        // The cell whose span covers each cell (itself when none does), as the layout finds them:
        // an earlier cell's span covers the later ones.
        std::vector<std::pair<int, int>> owner(static_cast<std::size_t>(rows) * cols, {0, 0});
        auto at = [&](int r, int c) -> std::pair<int, int>& { return owner[(r - 1) * cols + (c - 1)]; };
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                if (at(r, c).first != 0) continue;
                const PageCell& cell = t.Cell(r, c);
                for (int rr = r; rr < r + cell.rowSpan && rr <= rows; ++rr)
                    for (int cc = c; cc < c + cell.colSpan && cc <= cols; ++cc)
                        if (at(rr, cc).first == 0) at(rr, cc) = {r, c};
            }
        std::vector<Twips> xs(cols + 1, 0);  // right edge of each column from the table's left
        for (int c = 1; c <= cols; ++c) xs[c] = xs[c - 1] + t.ColWidth(c);
        // A cell's text at the size the layout fits it to its cell (RTF wraps it by itself).
        const std::vector<Twips> heights = LaidOutRowHeights(t);
        const TextWidthMeasure estimate = EstimatedTextWidth();

        const bool innerRows = border == TableBorder::All || border == TableBorder::BoxRows;
        const bool innerCols = border == TableBorder::All || border == TableBorder::BoxColumns ||
                               border == TableBorder::Columns || border == TableBorder::ColumnsTopBottom;
        const bool top = border == TableBorder::Top || border == TableBorder::TopBottom || border == TableBorder::Box ||
                         border == TableBorder::ColumnsTopBottom || border == TableBorder::All ||
                         border == TableBorder::BoxRows || border == TableBorder::BoxColumns;
        const bool bottom = border == TableBorder::Bottom || (top && border != TableBorder::Top);
        const bool sides = border == TableBorder::Box || border == TableBorder::All || border == TableBorder::BoxRows ||
                           border == TableBorder::BoxColumns;

        for (int r = 1; r <= rows; ++r) {
            // A hidden row takes no space: it is left out of the export.
            if (t.RowHeight(r) == 0) continue;
            std::string defs = "\\trowd\\trgaph" + std::to_string(kCellPadding) + "\\trleft0";
            if (r <= t.HeadRows()) defs += "\\trhdr";
            if (t.RowHeight(r) > 0) defs += "\\trrh-" + std::to_string(t.RowHeight(r));
            std::string cells;
            for (int c = 1; c <= cols; ++c) {
                const auto [r0, c0] = at(r, c);
                if (c0 != c) continue;  // inside the span of a cell to its left
                const PageCell& cell = t.Cell(r0, c0);
                const int lastCol = std::min(cols, c0 + cell.colSpan - 1);
                const int lastRow = std::min(rows, r0 + cell.rowSpan - 1);
                if (lastRow > r0) defs += r0 == r ? "\\clvmgf" : "\\clvmrg";
                const Alignment align = ShownAlignment(t.CellAlign(r0, c0), cell.text);
                const int vertical = DownPart(align);
                defs += vertical == 0 ? "\\clvertalt" : vertical == 1 ? "\\clvertalc" : "\\clvertalb";
                // The lines the layout draws round this cell.
                const bool lineTop = (r == r0 && ((r0 == 1 && top) || (innerRows && r0 > 1 && !t.NoLineAbove(r0)) ||
                                                  cell.edges.top));
                const bool lineBottom = (r == lastRow && ((lastRow == rows && bottom) || cell.edges.bottom ||
                                                           (innerRows && lastRow < rows && !t.NoLineAbove(lastRow + 1))));
                const bool lineLeft = (c0 == 1 && sides) || (innerCols && c0 > 1) || cell.edges.left;
                const bool lineRight = (lastCol == cols && sides) || (innerCols && lastCol < cols) || cell.edges.right;
                const char* line = "\\brdrs\\brdrw10";
                if (lineTop) (defs += "\\clbrdrt") += line;
                if (lineLeft) (defs += "\\clbrdrl") += line;
                if (lineBottom) (defs += "\\clbrdrb") += line;
                if (lineRight) (defs += "\\clbrdrr") += line;
                if (cell.backColor && !IsSystemColour(*cell.backColor))
                    defs += "\\clcbpat" + std::to_string(ColourIndex(*cell.backColor));
                defs += "\\cellx" + std::to_string(xs[lastCol]);

                cells += "\\pard\\plain\\intbl";
                if (r == r0) {
                    const int horizontal = AcrossPart(align);
                    cells += horizontal == 0 ? "\\ql" : horizontal == 1 ? "\\qc" : "\\qr";
                    Font font = t.CellFont(r0, c0);
                    Twips height = 0;
                    for (int k = r0; k <= lastRow; ++k) height += heights[k];
                    font.size = FitCellText(cell.text, font, xs[lastCol] - xs[c0 - 1] - 2 * kCellPadding, height, estimate, t.Breaks()).size;
                    cells += ExactSpacing(LineHeight(font)) + " " + Group(font, cell.text);
                }
                cells += "\\cell\n";
            }
            body += defs + "\n" + cells + "\\row\n";
        }
    }

    const PageDocument& doc_;
    Twips textWidth_ = 0;
    std::vector<std::string> fonts_;
    std::vector<Colour> colours_;
    std::vector<Segment> line_;
};

}  // namespace

std::string RtfText(const PageDocument& document) { return Writer(document).Run(); }

void WriteRtfFile(const PageDocument& document, const std::filesystem::path& path) {
    const std::string text = RtfText(document);
    try {
        base::WriteFileAtomically(path, text);
    } catch (const base::Failure& failure) {
        throw base::Failure("cannot write the RTF file " + base::NativePath(path) + ": " + failure.what());
    }
}

}  // namespace ui
