// support/spooler/printed_pdf.cpp — poppler's view of a PDF.
#include "support/spooler/printed_pdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "support/pdf_reading.h"

namespace qftest {

using pdfreading::Quoted;

// Both tools have to succeed before anything is parsed, so a failed read returns an empty title,
// no pages and no words, never a half-filled result.
PrintedPdf ReadPrintedPdf(const std::filesystem::path& pdf) {
    PrintedPdf read;
    // With a page range pdfinfo prints one size line for each page; without it only the first
    // page's size would be shown. The large last page stands for "to the end".
    const std::optional<std::string> info = pdfreading::Shell("pdfinfo -f 1 -l 100000 " + Quoted(pdf));
    const std::optional<std::string> text = pdfreading::Shell("pdftotext -raw " + Quoted(pdf) + " -");
    if (!info || !text) {
        ADD_FAILURE() << "poppler cannot read " << pdf;
        return read;
    }
    std::istringstream lines(*info);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Title:", 0) == 0) {
            // "Title:" is six characters long, so the search for the value starts at 6 and skips
            // the padding; a title of blanks only becomes "".
            const std::size_t start = line.find_first_not_of(' ', 6);
            read.title = start == std::string::npos ? "" : line.substr(start);
        }
        double width = 0, height = 0;
        int page = 0;
        // A blank in the format matches any run of blanks. "Page    1 size: 595.276 x 841.89 pts"
        // fills all three values and is kept as 595 by 842; "Pages: 3" or a page's rotation line
        // fills fewer and is passed over.
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &width, &height) == 3)
            read.pages.emplace_back(std::lround(width), std::lround(height));
    }
    std::istringstream words(*text);
    for (std::string word; words >> word;) read.words.push_back(word);
    return read;
}

// The title stays empty, since several files have no single one. A file that cannot be read has
// already failed the test and adds nothing here.
PrintedPdf ReadPrintedPdfs(const std::vector<std::filesystem::path>& pdfs) {
    PrintedPdf all;
    for (const std::filesystem::path& pdf : pdfs) {
        PrintedPdf one = ReadPrintedPdf(pdf);
        all.pages.insert(all.pages.end(), one.pages.begin(), one.pages.end());
        all.words.insert(all.words.end(), one.words.begin(), one.words.end());
    }
    return all;
}

PrintedPdf ReadJobDocuments(const std::vector<SpooledJob>& jobs) {
    std::vector<std::filesystem::path> documents;
    for (const SpooledJob& job : jobs) documents.push_back(job.document);
    return ReadPrintedPdfs(documents);
}

void ExpectPrintedOnPaper(const std::vector<SpooledJob>& jobs, const std::string& paper) {
    for (const SpooledJob& job : jobs) {
        const PrintedPdf taken = ReadPrintedPdf(job.document);
        const PrintedPdf printed = ReadPrintedPdf(job.pdf);
        EXPECT_EQ(printed.pages.size(), taken.pages.size()) << "job " << job.id;
        for (const auto& page : printed.pages) EXPECT_EQ(PaperSizeOf(page), paper) << "job " << job.id;
    }
}

std::string PaperSizeOf(const std::pair<long, long>& page) {
    const std::string paper = PaperOf(page);
    // "A4 landscape" is cut at the blank to "A4"; "842x595" has no blank, so find gives npos and
    // substr keeps the whole text.
    return paper.substr(0, paper.find(' '));
}

std::string PaperOf(const std::pair<long, long>& page) {
    const auto [w, h] = page;
    // Sorting the sides first lets one comparison serve both orientations: 842 by 595 and 595 by
    // 842 are both A4. The tolerance of one point absorbs sizes rounded differently by their
    // writers.
    const long shorter = std::min(w, h), longer = std::max(w, h);
    const char* orientation = w > h ? " landscape" : " portrait";
    if (std::abs(shorter - 595) <= 1 && std::abs(longer - 842) <= 1) return std::string("A4") + orientation;
    if (std::abs(shorter - 842) <= 1 && std::abs(longer - 1191) <= 1) return std::string("A3") + orientation;
    return std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace qftest
