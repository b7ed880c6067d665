// ui/page_document.cpp — the page document model: its page, running settings, blocks and view.
#include "ui/page_document.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "base/failure.h"
#include "base/paths.h"
#include "ui/page_layout_internal.h"
#include "ui/rtf_writer.h"

namespace ui {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw base::Failure("page document: " + what); }

}  // namespace

// ---- PageDocument ----

Twips PageDocument::PageWidth() const {
    // The constants are portrait sizes, and landscape swaps them: A3 landscape is 23811 wide and
    // 16838 high.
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

// Fires nothing, unlike Discard: the views hear of the new content from EndDoc.
void PageDocument::StartDoc() {
    blocks_.clear();
    tableBorders_.clear();
    docOpen_ = true;
    hasDoc_ = true;
    tableOpen_ = false;
}

// A table still open is closed with the document.
void PageDocument::EndDoc() {
    if (!docOpen_) Fail("no document open");
    tableOpen_ = false;
    // The document counts as ended before the file is written, so a failed write changes only
    // exportFailure_ and both events below still fire.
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
    // The run copies the font and alignment, so later changes to the running settings do not reach
    // it.
    blocks_.push_back(PageBlock{TextRun{std::string(text), font_, align_}, nullptr});
}

PageTable& PageDocument::StartTable() {
    if (!docOpen_) Fail("table outside a document");
    if (tableOpen_) Fail("a table is open");
    // The table lives on the heap, so the returned reference stays good when blocks_ grows.
    blocks_.push_back(PageBlock{std::nullopt, std::make_shared<PageTable>(font_)});
    // One entry for each table, nullopt included, keeps this list in step with the tables in
    // blocks_; TableBorderOf relies on that.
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
    // The last block is the open table, because Paragraph and StartTable both refuse to append
    // while one is open.
    return *blocks_.back().table;
}

// Finds the table by address, not by content. Text runs are not counted: in run, table, run, table
// the second table has index 1.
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
    // Stays true after EndDoc, so a finished document is still counted; 0 comes before the first
    // StartDoc and after Discard.
    if (!hasDoc_) return 0;
    return static_cast<int>(page_detail::CountPages(*this));
}

void PageDocument::SetZoom(double percent) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(percent > 0)) Fail("zoom " + std::to_string(percent));
    zoom_ = percent;
    mode_ = ZoomMode::Percentage;
    ViewChanged.Fire();
    ZoomShown.Fire();
}

void PageDocument::ViewZoomed(double percent) {
    // A view may report the same zoom after each layout; only a change is passed on. The mode
    // stays as it is, so a fit mode remains in force.
    if (percent == zoom_) return;
    zoom_ = percent;
    ZoomShown.Fire();
}

void PageDocument::SetMode(ZoomMode mode) {
    const int value = static_cast<int>(mode);
    // An enum can hold a number cast from outside its named values, so the range 0 to 5 is checked
    // here.
    if (value < 0 || value > 5) Fail("zoom mode " + std::to_string(value));
    mode_ = mode;
    ViewChanged.Fire();
}

void PageDocument::SetZoomStep(int step) {
    if (step < 1) Fail("zoom step " + std::to_string(step));
    zoomStep_ = step;
}

}  // namespace ui
