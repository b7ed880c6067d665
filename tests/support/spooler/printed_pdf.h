// support/spooler/printed_pdf.h — a PDF as a user's tools read it (poppler's pdfinfo and
// pdftotext), to set what the printer got beside what the preview wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/spooler/print_spooler.h"

namespace qftest {

struct PrintedPdf {
    std::string title;                        // pdfinfo's Title
    std::vector<std::pair<long, long>> pages;  // each page's width and height, in whole points
    std::vector<std::string> words;           // pdftotext's words, page after page
};

// The file read with pdfinfo and pdftotext; a failure of the calling test when they cannot read it.
PrintedPdf ReadPrintedPdf(const std::filesystem::path& pdf);

// Several files read as one: their pages and words one after the other (the jobs of a print walk).
PrintedPdf ReadPrintedPdfs(const std::vector<std::filesystem::path>& pdfs);

// The documents the spooler took for the jobs, read as one, in the jobs' order.
PrintedPdf ReadJobDocuments(const std::vector<SpooledJob>& jobs);

// cups-pdf's output of the jobs: each job as many pages as its document, every page on that paper
// ("A4", "A3").
void ExpectPrintedOnPaper(const std::vector<SpooledJob>& jobs, const std::string& paper);

// "A4", "A3", "842x595" for another size: the sheet of paper whatever way round it lies.
std::string PaperSizeOf(const std::pair<long, long>& page);

// "A4 landscape", "A3 portrait", "842x595" for another size: a page as the user names its paper.
std::string PaperOf(const std::pair<long, long>& page);

}  // namespace qftest
