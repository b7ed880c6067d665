// tests/platform/qt/printed_words.h — the words of a printed table page as poppler's
// pdftotext -bbox-layout reads them back, held against the cells the page document laid out: a
// word that stands out of the cell holding its middle is a digit or character the cell cuts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/page_document.h"

namespace qftest {

// A word of the text layer, its box in twips from the page's top left corner.
struct PrintedWord {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The words of each page of the file, as pdftotext -bbox-layout gives them.
std::vector<std::vector<PrintedWord>> WordsOf(const std::filesystem::path& pdf);

// A cell as the layout placed it: its whole box (the text's box and the padding at both sides).
ui::Rect CellBox(const ui::PlacedText& text);

// A printed page: the layout the PDF was drawn from and the words read back from it.
struct PrintedPage {
    std::string name;
    ui::LaidOutPage layout;
    std::vector<PrintedWord> words;
};

// The words that do not lie inside the cell that holds their middle, a line each (the first dozen
// and the count); "" when there are none. `words` counts the words read back inside a cell.
std::string WordsCrossingTheirCells(const std::vector<PrintedPage>& pages, int& words);

// The words that a line of a table runs through, inside a cell or not (a header line standing on
// the table's top, a head over its rule), a line each as above; "" when there are none.
std::string WordsUnderLines(const std::vector<PrintedPage>& pages);

}  // namespace qftest
