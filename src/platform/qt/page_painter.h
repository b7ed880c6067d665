// platform/qt/page_painter.h — pages of a page document on any QPainter: the screen's page view,
// the printer and PDF draw the same laid-out pages, with the fonts of font_mapping.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ui/page_document.h"

class QFont;
class QPainter;

namespace qtui {

// Text widths by Qt's font metrics, in twips.
ui::TextWidthMeasure QtTextWidth();

// The font of a page text, sized in twips (the unit the page painter draws in).
QFont PageFont(const ui::Font& font);

// Paints one laid-out page with the painter's coordinates in twips (the caller scales the painter
// from twips to its device and fills the paper).
void PaintPage(QPainter& painter, const ui::LaidOutPage& page);

// A PDF file of the pages of one or more page documents, each page in its document's paper and its
// own orientation, as the printer gets them; the title is the document's title in the file.
class PdfPages {
public:
    PdfPages(const std::filesystem::path& path, const std::string& title = {});
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // Adds every page of the document; a Failure when the file cannot be written.
    void Add(const ui::PageDocument& document);
    // Writes the file's end; a Failure when it cannot.
    void Finish();
    int PageCount() const;
    const std::filesystem::path& Path() const { return path_; }

private:
    struct Writer;
    std::filesystem::path path_;
    std::unique_ptr<Writer> writer_;
};

// Writes every page of the document into a PDF file; a Failure when the file cannot be written.
void WritePagesToPdf(const ui::PageDocument& document, const std::filesystem::path& path, const std::string& title = {});

}  // namespace qtui
