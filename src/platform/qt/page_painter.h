// platform/qt/page_painter.h — pages of a page document on any QPainter: the screen's page view,
// the printer and PDF draw the same laid-out pages, with the fonts of font_mapping.
#pragma once

#include <filesystem>

#include "ui/page_document.h"

class QFont;
class QPainter;
class QPrinter;

namespace qtui {

// Text widths by Qt's font metrics, in twips.
ui::TextWidthMeasure QtTextWidth();

// The font of a page text, sized in twips (the unit the page painter draws in).
QFont PageFont(const ui::Font& font);

// Paints one laid-out page with the painter's coordinates in twips (the caller scales the painter
// from twips to its device and fills the paper).
void PaintPage(QPainter& painter, const ui::LaidOutPage& page);

// Writes every page of the document into a PDF file of the document's paper and orientation; a
// Failure when the file cannot be written.
void WritePagesToPdf(const ui::PageDocument& document, const std::filesystem::path& path);

// Prints every page of the document on the printer, each page in its own paper and orientation; a
// Failure when the printer cannot be started.
void PrintPages(const ui::PageDocument& document, QPrinter& printer);

}  // namespace qtui
