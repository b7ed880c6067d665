// support/office_conversion.h — workbooks and RTF files as the office suites the users open them in
// print them: LibreOffice converts them headless to PDF, and Gnumeric's ssconvert the workbooks;
// poppler's pdftotext and pdfinfo read the pages back, pdftoppm renders them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/xlsx_readback.h"

namespace qftest {

// One soffice run, on a profile of its own in a temporary folder, converting every file to PDF in
// outFolder; the PDFs in the files' order, the same stem each. A failure of the calling test (and
// an empty list) when soffice cannot run or leaves a PDF out. The stems must differ.
std::vector<std::filesystem::path> ConvertWithOffice(const std::vector<std::filesystem::path>& files,
                                                     const std::filesystem::path& outFolder);

// Each workbook converted to PDF by Gnumeric's ssconvert (workers at a time), into outFolder under the
// same stem; the PDFs in the files' order. A failure of the calling test (and an empty list) when
// ssconvert fails, leaves a PDF out, or says anything while it opens and prints a workbook (a
// reference it cannot read, an element it does not know): what a user opening the file would be
// told.
std::vector<std::filesystem::path> ConvertWithGnumeric(const std::vector<std::filesystem::path>& files,
                                                       const std::filesystem::path& outFolder, int workers = 2);

// The pages of a PDF: each page's text as pdftotext lays it out (-layout), and pdfinfo's size of
// each page in whole points, width by height.
// cutWords: per page, the words (pdftotext -bbox) whose box is not wholly inside the page, such as a
// footer line the paper's bottom edge cuts through.
struct OfficePdf {
    std::vector<std::string> pageTexts;
    std::vector<std::pair<long, long>> pageSizes;
    std::vector<std::vector<std::string>> cutWords;
    // smallWords: per page, the words that are no number and print smaller than the least size a
    // cell's text shrinks to (ui::kSmallestCellTextSize): their boxes, as high as the font's ascent
    // and descent, lower than nine tenths of that size.
    std::vector<std::vector<std::string>> smallWords;
};

// Per page of a PDF rendered at 144 dots an inch (pdftoppm), the height in points of the lowest
// band of ink: the rows of the page's foot that hold ink, from the lowest up to the first two blank
// rows. 0 for a page without ink. A footer the print clips shows only a sliver of its line.
// sizes: the pages' sizes in whole points (OfficePdf::pageSizes), where known: pages all of one size
// are rendered only in their lowest 120 points.
std::vector<double> LowestInkHeights(const std::filesystem::path& pdf, const std::vector<std::pair<long, long>>& sizes = {});

// Whether a worksheet of the workbook breaks its pages by hand between rows.
bool HasRowBreaks(const XlsxDump& book);

// A failure of the calling test when poppler cannot read the file.
OfficePdf ReadOfficePdf(const std::filesystem::path& pdf);

// A workbook's print as the program's preview draws it: as many pages (pages < 0: any number), no
// word past a page's edge (a footer line the paper's bottom edge cuts above all), no "###" of a
// figure too wide for its column, no text below the least size a cell's text shrinks to, the
// footer's ink whole on every page where every worksheet has a footer, and every text cell of a
// shown row and column whole: its text, blanks left out, in the PDF's text as pdftotext reads it in the
// order it was drawn (a wrapped cell's lines one after the other). Failures of the calling test.
// book is the workbook as support/xlsx_readback.h reads it.
void ExpectWorkbookPrintedWhole(const XlsxDump& book, const std::filesystem::path& pdf, int pages);

// What the checks of a printed workbook read of its PDF: the pages, the footer's ink (where asked
// for: LowestInkHeights), and the text in the order it was drawn (pdftotext -raw), blanks left out.
struct OfficePrint {
    OfficePdf read;
    std::vector<double> ink;
    std::string raw;
};
OfficePrint ReadOfficePrint(const std::filesystem::path& pdf, bool ink);
// The PDFs read workers at a time, in their order, the footer's ink of those whose ink is true.
std::vector<OfficePrint> ReadOfficePrints(const std::vector<std::filesystem::path>& pdfs, const std::vector<bool>& ink,
                                          int workers = 2);
// The size of the footer whose ink the checks measure: the least of the worksheets' footers'
// largest sizes ("&10"; 11 where a footer sets none), 0 where a worksheet has no footer text.
double FooterInkSize(const XlsxDump& book);
// ExpectWorkbookPrintedWhole of a PDF read already.
void ExpectWorkbookPrintedWhole(const XlsxDump& book, const OfficePrint& pdf, int pages);

}  // namespace qftest
