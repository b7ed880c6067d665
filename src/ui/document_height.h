// ui/document_height.h — how high a page document stands when nothing breaks its page: what a
// renderer weighs against the room between the top and bottom margins. No Qt.
#pragma once

#include "ui/types.h"

namespace ui {

class PageDocument;

// The height from the top margin down to the end of the document's last line or row, laid out on
// one page without a bottom, and how much of that the empty lines kept after trailing line breaks
// take (0 while the document keeps none).
struct DocumentHeight {
    Twips total = 0;
    Twips keptLines = 0;
};
DocumentHeight MeasureDocumentHeight(const PageDocument& document);

}  // namespace ui
