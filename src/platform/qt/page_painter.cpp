// platform/qt/page_painter.cpp — painting laid-out pages and writing them to PDF.
#include "platform/qt/page_painter.h"

#include <QIODevice>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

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

Qt::Alignment HorizontalOf(ui::Alignment align) {
    switch (align) {
        case ui::AlignCenterTop:
        case ui::AlignCenterCenter:
        case ui::AlignCenterBottom: return Qt::AlignHCenter;
        case ui::AlignRightTop:
        case ui::AlignRightCenter:
        case ui::AlignRightBottom: return Qt::AlignRight;
        default: return Qt::AlignLeft;
    }
}

// 0 top, 1 centre, 2 bottom.
int VerticalOf(ui::Alignment align) {
    switch (align) {
        case ui::AlignLeftTop:
        case ui::AlignCenterTop:
        case ui::AlignRightTop: return 0;
        case ui::AlignLeftBottom:
        case ui::AlignCenterBottom:
        case ui::AlignRightBottom: return 2;
        default: return 1;
    }
}

// The ideographs' em box stands from 0.88 em above the baseline to 0.12 em below it in the CJK faces.
constexpr double kIdeographicAscent = 0.88;

// A line of text in the line of lineHeight twips at top: left, centred or right in the width. In
// the Chinese faces the line is one em and the ideographs' em box fills it, whatever ascent and
// descent the face drawn with has (the CJK faces of the dependencies stand out of an em by almost
// half of one); in the Latin faces the drawn face's ascent and descent stand centred in the line.
void DrawLine(QPainter& painter, const ui::Font& font, const QString& text, Qt::Alignment horizontal, int left,
              int width, int top, int lineHeight) {
    const QFontMetricsF metrics(painter.font());
    const double em = font.size * 20;
    const double baseline = ui::LineSpacing(font.name) == 1.0
                                ? top + (lineHeight - em) / 2 + kIdeographicAscent * em
                                : top + (lineHeight - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    const double advance = metrics.horizontalAdvance(text);
    const double x = horizontal == Qt::AlignHCenter ? left + (width - advance) / 2
                     : horizontal == Qt::AlignRight ? left + width - advance
                                                    : left;
    painter.drawText(QPointF(x, baseline), text);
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

void PaintPage(QPainter& painter, const ui::LaidOutPage& page) {
    painter.save();
    for (const ui::PlacedFill& fill : page.fills)
        painter.fillRect(QRect(fill.box.left, fill.box.top, fill.box.width, fill.box.height), ToQColor(fill.colour));
    QPen pen(Qt::black);
    pen.setWidth(10);  // half a point
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    for (const ui::PlacedLine& line : page.lines) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    painter.setPen(Qt::black);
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
        painter.save();
        painter.setClipRect(box);
        const int total = lineHeight * static_cast<int>(text.lines.size());
        const int vertical = VerticalOf(text.align);
        int y = vertical == 0 ? box.top() : vertical == 2 ? box.bottom() + 1 - total : box.top() + (box.height() - total) / 2;
        for (const std::string& line : text.lines) {
            DrawLine(painter, text.font, Q(line), HorizontalOf(text.align), box.left(), box.width(), y, lineHeight);
            y += lineHeight;
        }
        painter.restore();
    }
    painter.restore();
}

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
        PaintPage(painter, page);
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
