// platform/qt/page_painter.cpp — painting laid-out pages and writing them to PDF.
#include "platform/qt/page_painter.h"

#include <QIODevice>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/atomic_file.h"
#include "base/failure.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/pdf_text_layer.h"
#include "platform/qt/qt_convert.h"

namespace qtui {

namespace {

// A page's texts stand as they were laid out: a general alignment's number is already placed.
Qt::Alignment HorizontalOf(ui::Alignment align) {
    switch (ui::AcrossPart(align)) {
        case 1: return Qt::AlignHCenter;
        case 2: return Qt::AlignRight;
        default: return Qt::AlignLeft;
    }
}

// 0 top, 1 centre, 2 bottom.
int VerticalOf(ui::Alignment align) {
    const int down = ui::DownPart(align);
    return down == 0 || down == 2 ? down : 1;
}

// The ideographs' em box stands from 0.88 em above the baseline to 0.12 em below it in the CJK faces.
constexpr double kIdeographicAscent = 0.88;

// Where a line of text in the line of lineHeight twips at top starts, on its baseline: left,
// centred or right in the width. In the Chinese faces the line is one em and the ideographs' em box
// fills it, whatever ascent and descent the face drawn with has (the CJK faces of the dependencies
// stand out of an em by almost half of one); in the Latin faces the drawn face's ascent and descent
// stand centred in the line. advance: the text's width in the drawn face.
QPointF LineOrigin(const QFontMetricsF& metrics, const ui::Font& font, double advance, Qt::Alignment horizontal, int left,
                   int width, int top, int lineHeight) {
    const double em = font.size * 20;
    const double baseline = ui::LineSpacing(font.name) == 1.0
                                ? top + (lineHeight - em) / 2 + kIdeographicAscent * em
                                : top + (lineHeight - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    const double x = horizontal == Qt::AlignHCenter ? left + (width - advance) / 2
                     : horizontal == Qt::AlignRight ? left + width - advance
                                                    : left;
    return {x, baseline};
}

void DrawLine(QPainter& painter, const ui::Font& font, const QString& text, Qt::Alignment horizontal, int left,
              int width, int top, int lineHeight) {
    const QFontMetricsF metrics(painter.font());
    painter.drawText(LineOrigin(metrics, font, metrics.horizontalAdvance(text), horizontal, left, width, top, lineHeight), text);
}

}  // namespace

QFont PageFont(const ui::Font& font) {
    QFont qfont(InstalledFontFamily(font.name));
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20))));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // Glyphs straight from the font's character map: the PDF's text layer then maps every glyph
    // back to its character (shaped alternates of digits after letters have no character).
    qfont.setStyleStrategy(QFont::PreferNoShaping);
    return qfont;
}

namespace {

// The widths of the texts of pages, measured once per font and text for as long as the program runs:
// each page of a print walk lays out the heads, units and names of the pages before it again, and
// the page view lays out its page at every step (08表's 全部打印 of 5,010 pages spent a tenth of its
// time measuring texts again). Bounded, so that texts without end do not grow it without end.
class PageTextWidths {
public:
    ui::Twips Of(const ui::Font& font, std::string_view text) {
        Face& face = FaceOf(font);
        auto found = face.widths.find(text);
        if (found != face.widths.end()) return found->second;
        if (face.widths.size() >= kTextsKept) face.widths.clear();
        const auto width = static_cast<ui::Twips>(std::lround(face.metrics.horizontalAdvance(Q(text))));
        face.widths.emplace(std::string(text), width);
        return width;
    }

private:
    static constexpr std::size_t kTextsKept = 100000;
    static constexpr std::size_t kFacesKept = 32;

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Face {
        explicit Face(const ui::Font& f) : font(f), metrics(PageFont(f)) {}
        ui::Font font;
        QFontMetricsF metrics;
        std::unordered_map<std::string, ui::Twips, Hash, std::equal_to<>> widths;
    };

    Face& FaceOf(const ui::Font& font) {
        // Cells come in few fonts and mostly in runs of one: the last one asked first.
        if (last_ < faces_.size() && faces_[last_]->font == font) return *faces_[last_];
        for (last_ = 0; last_ < faces_.size(); ++last_)
            if (faces_[last_]->font == font) return *faces_[last_];
        if (faces_.size() >= kFacesKept) faces_.clear();
        faces_.push_back(std::make_unique<Face>(font));
        last_ = faces_.size() - 1;
        return *faces_.back();
    }

    std::vector<std::unique_ptr<Face>> faces_;
    std::size_t last_ = 0;
};

}  // namespace

ui::TextWidthMeasure QtTextWidth() {
    static PageTextWidths widths;
    return [](const ui::Font& font, std::string_view text) { return widths.Of(font, text); };
}

namespace {

// Where each drawn line of a cell's text puts its ink, measured once per font and text while a file
// is written: a text whose ink lies inside its cell is drawn without a clip. Each clip costs the
// PDF a saved state, a clip path and the pen and transform written again after it (half of each of
// 08表's pages), and the writer compresses and copies all of it; a clip that cuts no ink leaves
// every pixel as it was (pdftoppm draws the pages alike). 08表's 全部打印 of 5,000 pages without a
// window: 26.7 s to 18.6 s. Bounded, as the page texts' widths are.
class DrawnInks {
public:
    struct Ink {
        double advance = 0;
        QRectF box;  // relative to the line's origin on its baseline
    };

    const Ink& Of(const QFontMetricsF& metrics, const ui::Font& font, const std::string& line) {
        if (last_ == nullptr || !(last_->font == font)) last_ = &FaceOf(font);
        auto found = last_->inks.find(line);
        if (found != last_->inks.end()) return found->second;
        if (last_->inks.size() >= kTextsKept) last_->inks.clear();
        const QString text = Q(line);
        return last_->inks.emplace(line, Ink{metrics.horizontalAdvance(text), metrics.boundingRect(text)}).first->second;
    }

private:
    static constexpr std::size_t kTextsKept = 100000;
    static constexpr std::size_t kFacesKept = 32;
    struct Face {
        ui::Font font;
        std::unordered_map<std::string, Ink> inks;
    };
    Face& FaceOf(const ui::Font& font) {
        for (const std::unique_ptr<Face>& face : faces_)
            if (face->font == font) return *face;
        if (faces_.size() >= kFacesKept) faces_.clear();
        faces_.push_back(std::make_unique<Face>(Face{font, {}}));
        return *faces_.back();
    }
    std::vector<std::unique_ptr<Face>> faces_;
    Face* last_ = nullptr;
};

// The page's rules with each run of level or upright lines that meet or overlap on one line joined
// into one: a table draws each cell's edges apart, and with square caps a run of them covers what
// the one joined line covers, and pdftoppm draws the pages alike (each of 08表's pages drew 1,144
// lines, joined 57: its 全部打印 of 5,000 pages without a window 18.6 s to 13.1 s).
std::vector<ui::PlacedLine> JoinedRules(const std::vector<ui::PlacedLine>& lines) {
    // A level or upright line as its fixed coordinate and the span of the other.
    struct Rule {
        bool level;
        ui::Twips at, from, to;
        auto operator<=>(const Rule&) const = default;
    };
    std::vector<Rule> rules;
    std::vector<ui::PlacedLine> joined;
    for (const ui::PlacedLine& line : lines) {
        if (line.y1 == line.y2) {
            rules.push_back({true, line.y1, std::min(line.x1, line.x2), std::max(line.x1, line.x2)});
        } else if (line.x1 == line.x2) {
            rules.push_back({false, line.x1, std::min(line.y1, line.y2), std::max(line.y1, line.y2)});
        } else {
            joined.push_back(line);
        }
    }
    std::sort(rules.begin(), rules.end());
    for (std::size_t i = 0; i < rules.size();) {
        Rule run = rules[i];
        for (++i; i < rules.size() && rules[i].level == run.level && rules[i].at == run.at && rules[i].from <= run.to; ++i)
            run.to = std::max(run.to, rules[i].to);
        joined.push_back(run.level ? ui::PlacedLine{run.from, run.at, run.to, run.at} : ui::PlacedLine{run.at, run.from, run.at, run.to});
    }
    return joined;
}

// Paints the page. inks: the PDF file's, where the pages ask as little of the writer as draws them
// alike (a cell's text whose ink lies inside its box without a clip, each run of rules as one line);
// null on the screen, whose page view clips every cell and draws every line as placed.
void PaintPageWith(QPainter& painter, const ui::LaidOutPage& page, DrawnInks* inks) {
    painter.save();
    for (const ui::PlacedFill& fill : page.fills)
        painter.fillRect(QRect(fill.box.left, fill.box.top, fill.box.width, fill.box.height), ToQColor(fill.colour));
    QPen pen(Qt::black);
    pen.setWidth(10);  // half a point
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    if (inks == nullptr) {
        for (const ui::PlacedLine& line : page.lines) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    } else {
        for (const ui::PlacedLine& line : JoinedRules(page.lines)) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    painter.setPen(Qt::black);
    std::vector<QPointF> origins;
    for (const ui::PlacedText& text : page.texts) {
        const QRect box(text.box.left, text.box.top, text.box.width, text.box.height);
        painter.setFont(PageFont(text.font));
        const int lineHeight = ui::LineHeight(text.font);
        if (!text.clip) {
            // A paragraph run stands in a line of its own font's height at the foot of the line it
            // shares with larger runs, placed in it as a cell's line is.
            DrawLine(painter, text.font, Q(text.text), Qt::AlignLeft, box.left(), box.width(), box.bottom() + 1 - lineHeight,
                     lineHeight);
            continue;
        }
        // The lines as the layout fitted them to the cell; the clip cuts only a text that does not
        // fit even at the smallest size. A cell narrower than its padding (09's one-twip code
        // column) has no room at all: a clip to its inverted box would show the text beside it.
        if (box.width() <= 0 || box.height() <= 0) continue;
        const int total = lineHeight * static_cast<int>(text.lines.size());
        const int vertical = VerticalOf(text.align);
        const int top = vertical == 0 ? box.top() : vertical == 2 ? box.bottom() + 1 - total : box.top() + (box.height() - total) / 2;
        // An underline or a strike-through runs the text's whole advance, outside its glyphs' ink:
        // such a text keeps its clip.
        if (inks != nullptr && !text.font.underline && !text.font.strikethrough) {
            const QFontMetricsF metrics(painter.font());
            const QRectF inside(box.left(), box.top(), box.width(), box.height());
            bool fits = true;
            origins.clear();
            for (std::size_t i = 0; i < text.lines.size() && fits; ++i) {
                const DrawnInks::Ink& ink = inks->Of(metrics, text.font, text.lines[i]);
                const QPointF origin = LineOrigin(metrics, text.font, ink.advance, HorizontalOf(text.align), box.left(),
                                                  box.width(), top + lineHeight * static_cast<int>(i), lineHeight);
                fits = ink.box.isEmpty() || inside.contains(ink.box.translated(origin));
                origins.push_back(origin);
            }
            if (fits) {
                for (std::size_t i = 0; i < text.lines.size(); ++i) painter.drawText(origins[i], Q(text.lines[i]));
                continue;
            }
        }
        painter.save();
        painter.setClipRect(box);
        int y = top;
        for (const std::string& line : text.lines) {
            DrawLine(painter, text.font, Q(line), HorizontalOf(text.align), box.left(), box.width(), y, lineHeight);
            y += lineHeight;
        }
        painter.restore();
    }
    painter.restore();
}

}  // namespace

void PaintPage(QPainter& painter, const ui::LaidOutPage& page) { PaintPageWith(painter, page, nullptr); }

namespace {

QPageLayout LayoutOf(const ui::PageDocument& document, const ui::LaidOutPage& page) {
    const QPageSize size(document.Paper() == ui::PaperSize::A3 ? QPageSize::A3 : QPageSize::A4);
    return QPageLayout(size, page.width > page.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

constexpr int kPdfDpi = 1200;

}  // namespace

// Hands the bytes QPdfWriter makes on to the atomic writer as they come. Qt's writer does not look
// at its device's failures, so the first one is kept for PdfPages to report, and nothing is written
// after it.
class AtomicFileDevice : public QIODevice {
public:
    explicit AtomicFileDevice(base::AtomicFileWriter& file) : file_(file) { open(QIODevice::WriteOnly); }

    // A base::Failure when a write failed.
    void Check() const {
        if (failure_) throw base::Failure(*failure_);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (failure_) return -1;
        try {
            file_.Write(std::string_view(data, static_cast<std::size_t>(length)));
        } catch (const base::Failure& failure) {
            failure_ = failure.what();
            return -1;
        }
        return length;
    }

private:
    base::AtomicFileWriter& file_;
    std::optional<std::string> failure_;
};

// The pages go to the atomic writer's temporary file as they are drawn, and the text layer after
// them, read back from that file; only then is the file renamed over the user's: a failure on the
// way (a full disk, a folder that may not be written) leaves the file the user already had whole.
struct PdfPages::Writer {
    explicit Writer(const std::filesystem::path& path) : file(path), device(file) {}
    base::AtomicFileWriter file;
    AtomicFileDevice device;
    QPdfWriter pdf{&device};
    QPainter painter;
    int pages = 0;
    DrawnCharacters drawn;
    DrawnInks inks;
};

PdfPages::PdfPages(const std::filesystem::path& path, const std::string& title)
    : path_(path), writer_(std::make_unique<Writer>(path)) {
    writer_->pdf.setResolution(kPdfDpi);
    writer_->pdf.setCreator(QStringLiteral("青枫公路造价"));
    writer_->pdf.setTitle(QString::fromStdString(title));
}

PdfPages::~PdfPages() {
    if (writer_->painter.isActive()) writer_->painter.end();
}

int PdfPages::PageCount() const { return writer_->pages; }

void PdfPages::Add(const ui::PageDocument& document) {
    const std::vector<ui::LaidOutPage> pages = ui::LayOutPages(document, QtTextWidth());
    for (const ui::LaidOutPage& page : pages) {
        writer_->pdf.setPageLayout(LayoutOf(document, page));
        if (writer_->pages == 0) {
            if (!writer_->painter.begin(&writer_->pdf)) throw base::Failure("cannot write the PDF file " + path_.string());
        } else if (!writer_->pdf.newPage()) {
            throw base::Failure("cannot add a page to the PDF file " + path_.string());
        }
        writer_->device.Check();  // the page before was written as this one began
        ++writer_->pages;
        QPainter& painter = writer_->painter;
        painter.resetTransform();
        painter.scale(kPdfDpi / 1440.0, kPdfDpi / 1440.0);
        painter.fillRect(QRect(0, 0, page.width, page.height), Qt::white);
        PaintPageWith(painter, page, &writer_->inks);
        for (const ui::PlacedText& text : page.texts) {
            const QFont font = PageFont(text.font);
            if (!text.clip) writer_->drawn.Add(font, Q(text.text));
            for (const std::string& line : text.clip ? text.lines : std::vector<std::string>{}) writer_->drawn.Add(font, Q(line));
        }
    }
}

void PdfPages::Finish() {
    if (writer_->pages == 0) {
        // A document without a page still makes its file: one blank page of the paper.
        if (!writer_->painter.begin(&writer_->pdf)) throw base::Failure("cannot write the PDF file " + path_.string());
    }
    if (!writer_->painter.end()) throw base::Failure("cannot finish the PDF file " + path_.string());
    writer_->device.Check();
    // Qt names a glyph shared by several characters after the lowest of them (工 as the radical ⼯):
    // named again after the characters the pages drew, for a viewer's search and copy.
    base::AtomicFileWriter& file = writer_->file;
    const std::string textLayer = GlyphRenamingUpdate(
        file.Size(), [&file](std::size_t offset, std::size_t length) { return file.ReadBack(offset, length); }, writer_->drawn.Renamed());
    file.Write(textLayer);
    file.Commit();
}

void WritePagesToPdf(const ui::PageDocument& document, const std::filesystem::path& path, const std::string& title) {
    PdfPages pdf(path, title);
    pdf.Add(document);
    pdf.Finish();
}

}  // namespace qtui
