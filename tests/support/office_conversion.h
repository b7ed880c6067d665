// support/office_conversion.h — workbooks and RTF files as the office suite the users open them in
// prints them: LibreOffice converts them headless to PDF, poppler's pdftotext and pdfinfo read the
// pages back.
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

// The pages of a PDF: each page's text as pdftotext lays it out (-layout), and pdfinfo's size of
// each page in whole points, width by height.
// cutWords: per page, the words (pdftotext -bbox) whose box is not wholly inside the page, such as a
// footer line the paper's bottom edge cuts through.
struct OfficePdf {
    std::vector<std::string> pageTexts;
    std::vector<std::pair<long, long>> pageSizes;
    std::vector<std::vector<std::string>> cutWords;
};

// A failure of the calling test when poppler cannot read the file.
OfficePdf ReadOfficePdf(const std::filesystem::path& pdf);

// A workbook's print as the program's preview draws it: as many pages, no word past a page's
// edge (a footer line the paper's bottom edge cuts above all), and every text cell of a shown row
// and column whole: its text, blanks left out, in the PDF's text as pdftotext reads it in the
// order it was drawn (a wrapped cell's lines one after the other). Failures of the calling test.
// book is the workbook as support/xlsx_readback.h reads it.
void ExpectWorkbookPrintedWhole(const XlsxDump& book, const std::filesystem::path& pdf, int pages);

}  // namespace qftest
