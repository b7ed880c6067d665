// support/office_conversion.cpp — soffice, ssconvert, pdftotext, pdfinfo and pdftoppm run through
// the shell, their file names quoted.
#include "base/number_forms.h"
#include "support/office_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <sstream>
#include <thread>

#include "support/temp_folder.h"
#include "support/xlsx_readback.h"
#include "ui/page_document.h"

namespace qftest {

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) {
        if (ch == '\'') quoted += "'\\''";
        else quoted += ch;
    }
    return quoted + "'";
}

// The command's standard output; its exit status in status.
std::string Run(const std::string& command, int& status) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    status = pclose(pipe.release());
    return output;
}

// job(i) for every i below count, workers of them at a time, each on a thread of its own.
template <class Job>
void RunAtATime(std::size_t count, int workers, Job job) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < count;) job(i);
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

}  // namespace

std::vector<std::filesystem::path> ConvertWithOffice(const std::vector<std::filesystem::path>& files,
                                                     const std::filesystem::path& outFolder) {
    // A profile of the run's own: the user's LibreOffice settings are neither read nor changed, and
    // a LibreOffice the user has open does not take the conversion over.
    TempFolder profile;
    std::string command = "soffice -env:UserInstallation=file://" + profile.Path().string() +
                          " --headless --norestore --convert-to pdf --outdir " + Quoted(outFolder.string());
    for (const std::filesystem::path& file : files) command += " " + Quoted(file.string());
    command += " 2>&1";
    int status = 0;
    const std::string output = Run(command, status);
    if (status != 0) {
        ADD_FAILURE() << "soffice failed (" << status << "): " << output;
        return {};
    }
    std::vector<std::filesystem::path> pdfs;
    for (const std::filesystem::path& file : files) {
        std::filesystem::path pdf = outFolder / file.filename();
        pdf.replace_extension(".pdf");
        if (!std::filesystem::exists(pdf)) {
            ADD_FAILURE() << "soffice wrote no PDF of " << file << ": " << output;
            return {};
        }
        pdfs.push_back(pdf);
    }
    return pdfs;
}

namespace {

// What ssconvert said, less the one line its PDF printer writes for every merged cell that holds a
// value, whatever the file (a workbook of one merged cell, saved by any program, gives it; opening
// and saving the same file says nothing): "** (ssconvert:7735): CRITICAL **: 18:44:53.563:
// gnm_style_conditions_eval: assertion 'sc != NULL' failed", and the blank lines between them.
std::string WithoutPrintersAssertion(const std::string& output) {
    std::istringstream lines(output);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (line.find("gnm_style_conditions_eval: assertion 'sc != NULL' failed") != std::string::npos) continue;
        kept += line + "\n";
    }
    return kept;
}

}  // namespace

std::vector<std::filesystem::path> ConvertWithGnumeric(const std::vector<std::filesystem::path>& files,
                                                       const std::filesystem::path& outFolder, int workers) {
    struct Result {
        int status = 0;
        std::string output;
    };
    auto convert = [&](const std::filesystem::path& file) {
        std::filesystem::path pdf = outFolder / file.filename();
        pdf.replace_extension(".pdf");
        Result result;
        result.output = Run("ssconvert --export-type=Gnumeric_pdf:pdf_assistant " + Quoted(file.string()) + " " +
                                Quoted(pdf.string()) + " 2>&1",
                            result.status);
        return result;
    };
    // Each run is one process of one core.
    std::vector<Result> results(files.size());
    RunAtATime(files.size(), workers, [&](std::size_t i) { results[i] = convert(files[i]); });
    std::vector<std::filesystem::path> pdfs;
    bool failed = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::filesystem::path pdf = outFolder / files[i].filename();
        pdf.replace_extension(".pdf");
        if (results[i].status != 0 || !std::filesystem::exists(pdf)) {
            ADD_FAILURE() << "ssconvert failed on " << files[i] << " (" << results[i].status << "): " << results[i].output;
            failed = true;
        } else if (const std::string said = WithoutPrintersAssertion(results[i].output); !said.empty()) {
            ADD_FAILURE() << "ssconvert says of " << files[i] << ": " << said;
        }
        pdfs.push_back(pdf);
    }
    return failed ? std::vector<std::filesystem::path>{} : pdfs;
}

std::vector<double> LowestInkHeights(const std::filesystem::path& pdf, const std::vector<std::pair<long, long>>& sizes) {
    constexpr int kDpi = 144;
    // Pages of one size are rendered only in their foot, the footer's room and more: a third of the
    // time of the whole page.
    constexpr long kFootPoints = 120;
    std::string crop;
    if (!sizes.empty() && std::all_of(sizes.begin(), sizes.end(), [&](const auto& s) { return s == sizes.front(); }) &&
        sizes.front().second > kFootPoints) {
        const long toPixels = kDpi / 72;
        crop = " -x 0 -y " + std::to_string((sizes.front().second - kFootPoints) * toPixels) + " -W " +
               std::to_string((sizes.front().first + 1) * toPixels) + " -H " + std::to_string((kFootPoints + 1) * toPixels);
    }
    TempFolder folder;
    int status = 0;
    const std::string output = Run("pdftoppm -r " + std::to_string(kDpi) + " -gray" + crop + " " + Quoted(pdf.string()) + " " +
                                       Quoted((folder / "p").string()) + " 2>&1",
                                   status);
    if (status != 0) {
        ADD_FAILURE() << "pdftoppm cannot render " << pdf << ": " << output;
        return {};
    }
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) pages.push_back(entry.path());
    // "p-01.pgm", "p-02.pgm": one width of page numbers, so the names sort in the pages' order.
    std::sort(pages.begin(), pages.end());
    std::vector<double> heights;
    for (const std::filesystem::path& page : pages) {
        std::FILE* file = std::fopen(page.c_str(), "rb");
        if (file == nullptr) {
            ADD_FAILURE() << "cannot read " << page;
            return {};
        }
        int width = 0, height = 0, maxval = 0;
        const bool header = std::fscanf(file, "P5 %d %d %d", &width, &height, &maxval) == 3 && std::fgetc(file) != EOF;
        std::vector<unsigned char> pixels(header ? static_cast<std::size_t>(width) * height : 0);
        const bool read = header && std::fread(pixels.data(), 1, pixels.size(), file) == pixels.size();
        std::fclose(file);
        if (!read) {
            ADD_FAILURE() << "not a grey page: " << page;
            return {};
        }
        auto inked = [&](int y) {
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y) * width + x] < 128) return true;
            return false;
        };
        int bottom = height - 1;
        while (bottom >= 0 && !inked(bottom)) --bottom;
        int top = bottom, blank = 0;
        for (int y = bottom - 1; y >= 0 && blank < 2; --y) {
            if (inked(y)) top = y, blank = 0;
            else ++blank;
        }
        heights.push_back(bottom < 0 ? 0 : (bottom - top + 1) * 72.0 / kDpi);
    }
    return heights;
}

bool HasRowBreaks(const XlsxDump& book) {
    for (const auto& [key, value] : book) {
        const std::string_view suffix = "!rowbreaks";
        if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0 && value != "0")
            return true;
    }
    return false;
}

OfficePdf ReadOfficePdf(const std::filesystem::path& pdf) {
    OfficePdf read;
    int status = 0;
    const std::string text = Run("pdftotext -layout -enc UTF-8 " + Quoted(pdf.string()) + " - 2>&1", status);
    if (status != 0) {
        ADD_FAILURE() << "pdftotext cannot read " << pdf << ": " << text;
        return read;
    }
    // pdftotext ends every page with a form feed.
    std::size_t start = 0;
    for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        read.pageTexts.push_back(text.substr(start, feed - start));
    const std::string info = Run("pdfinfo -f 1 -l 100000 " + Quoted(pdf.string()) + " 2>&1", status);
    if (status != 0) {
        ADD_FAILURE() << "pdfinfo cannot read " << pdf << ": " << info;
        return read;
    }
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
        // "Page    1 size: 841.89 x 595.276 pts (A4)"
        const std::size_t size = line.find(" size: ");
        if (line.rfind("Page ", 0) != 0 || size == std::string::npos) continue;
        double width = 0, height = 0;
        if (std::sscanf(line.c_str() + size + 7, "%lf x %lf", &width, &height) == 2)
            read.pageSizes.emplace_back(std::lround(width), std::lround(height));
    }
    // <page width="841.889764" height="595.303937"> ... <word xMin="56.3" yMin="582.9" xMax="106.3" yMax="595.9">编制</word>
    // (its "no word list" of a page without text, on the error output, kept out of the boxes)
    const std::string boxes = Run("pdftotext -bbox -enc UTF-8 " + Quoted(pdf.string()) + " - 2>/dev/null", status);
    if (status != 0) {
        ADD_FAILURE() << "pdftotext -bbox cannot read " << pdf << ": " << boxes;
        return read;
    }
    auto attribute = [](const std::string& tag, const char* name) {
        const std::size_t at = tag.find(std::string(" ") + name + "=\"");
        return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::strlen(name) + 3);
    };
    double pageWidth = 0, pageHeight = 0;
    std::istringstream boxLines(boxes);
    for (std::string line; std::getline(boxLines, line);) {
        if (line.find("<page ") != std::string::npos) {
            pageWidth = attribute(line, "width");
            pageHeight = attribute(line, "height");
            read.cutWords.emplace_back();
            read.smallWords.emplace_back();
        } else if (line.find("<word ") != std::string::npos && !read.cutWords.empty()) {
            const std::size_t open = line.find('>'), close = line.rfind("</word>");
            const std::string word = close == std::string::npos ? line : line.substr(open + 1, close - open - 1);
            // A box a tenth lower than the size: the faces' ascent and descent make a box of the
            // size or more, and a page fitted to the paper's width prints a little smaller (Gnumeric
            // prints 附11 at 93 %).
            if (attribute(line, "yMax") - attribute(line, "yMin") < ui::kSmallestCellTextSize * 0.9 && !base::IsShownNumberText(word))
                read.smallWords.back().push_back(word);
            const bool inside = attribute(line, "xMin") >= 0 && attribute(line, "yMin") >= 0 &&
                                attribute(line, "xMax") <= pageWidth && attribute(line, "yMax") <= pageHeight;
            if (!inside) read.cutWords.back().push_back(word);
        }
    }
    if (read.pageSizes.size() != read.pageTexts.size())
        ADD_FAILURE() << pdf << ": " << read.pageTexts.size() << " pages of text, " << read.pageSizes.size() << " sizes";
    return read;
}

namespace {

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\t' && ch != '\f') out += ch;
    return out;
}

}  // namespace

OfficePrint ReadOfficePrint(const std::filesystem::path& pdf, bool ink) {
    OfficePrint printed;
    printed.read = ReadOfficePdf(pdf);
    if (ink) printed.ink = LowestInkHeights(pdf, printed.read.pageSizes);
    int status = 0;
    printed.raw = WithoutBlanks(Run("pdftotext -raw -enc UTF-8 " + Quoted(pdf.string()) + " - 2>&1", status));
    if (status != 0) ADD_FAILURE() << "pdftotext -raw cannot read " << pdf << ": " << printed.raw;
    return printed;
}

std::vector<OfficePrint> ReadOfficePrints(const std::vector<std::filesystem::path>& pdfs, const std::vector<bool>& ink,
                                          int workers) {
    // poppler's tools are a process of one core each.
    std::vector<OfficePrint> printed(pdfs.size());
    RunAtATime(pdfs.size(), workers, [&](std::size_t i) { printed[i] = ReadOfficePrint(pdfs[i], i < ink.size() && ink[i]); });
    return printed;
}

double FooterInkSize(const XlsxDump& dump) {
    double footerSize = 0;
    const std::string names = At(dump, "sheets");
    for (std::size_t start = 0; start <= names.size();) {
        std::size_t end = names.find('|', start);
        if (end == std::string::npos) end = names.size();
        const std::string footer = At(dump, names.substr(start, end - start) + "!footer");
        start = end + 1;
        double size = 0;
        for (std::size_t at = footer.find('&'); at != std::string::npos; at = footer.find('&', at + 1))
            if (at + 1 < footer.size() && footer[at + 1] >= '0' && footer[at + 1] <= '9')
                size = std::max(size, std::atof(footer.c_str() + at + 1));
        if (footer.find_first_not_of("&LCR0123456789 ") == std::string::npos) return 0;
        footerSize = footerSize == 0 ? (size > 0 ? size : 11) : std::min(footerSize, size > 0 ? size : 11);
    }
    return footerSize;
}

void ExpectWorkbookPrintedWhole(const XlsxDump& dump, const std::filesystem::path& pdf, int pages) {
    ExpectWorkbookPrintedWhole(dump, ReadOfficePrint(pdf, FooterInkSize(dump) > 0), pages);
}

void ExpectWorkbookPrintedWhole(const XlsxDump& dump, const OfficePrint& printedPdf, int pages) {
    const OfficePdf& read = printedPdf.read;
    if (pages >= 0) {
        EXPECT_EQ(static_cast<int>(read.pageTexts.size()), pages) << "pages";
    }
    for (std::size_t p = 0; p < read.cutWords.size(); ++p) {
        EXPECT_EQ(read.cutWords[p], std::vector<std::string>{}) << "words past the edge of page " << p + 1;
        EXPECT_EQ(read.smallWords[p], std::vector<std::string>{}) << "texts below the least size on page " << p + 1;
    }
    for (std::size_t p = 0; p < read.pageTexts.size(); ++p)
        EXPECT_EQ(read.pageTexts[p].find("###"), std::string::npos) << "a figure too wide on page " << p + 1;
    // The footer's line whole on every page, where every worksheet has one: its lowest band of ink
    // at least 0.6 of its size high (a Chinese line's ink is about 0.9 of it, a clipped one a sliver).
    if (const double footerSize = FooterInkSize(dump); footerSize > 0) {
        EXPECT_EQ(printedPdf.ink.size(), read.pageTexts.size()) << "pages rendered for the footer's ink";
        for (std::size_t p = 0; p < printedPdf.ink.size(); ++p)
            EXPECT_GE(printedPdf.ink[p], 0.6 * footerSize) << "the footer's ink on page " << p + 1;
    }
    const std::string& printed = printedPdf.raw;
    for (const auto& [key, type] : dump) {
        if (type != "s" || key.size() < 5 || key.compare(key.size() - 5, 5, ".type") != 0) continue;
        const std::string cell = key.substr(0, key.size() - 5);  // "Sheet1!B16"
        const std::size_t bang = cell.find('!');
        const std::string sheet = cell.substr(0, bang + 1);
        std::size_t digits = bang + 1;
        while (digits < cell.size() && (cell[digits] < '0' || cell[digits] > '9')) ++digits;
        const std::string column = cell.substr(bang + 1, digits - bang - 1);
        const std::string row = cell.substr(digits);
        if (At(dump, sheet + "hidden." + column) == "1" || At(dump, sheet + "width." + column) == "0.0" ||
            At(dump, sheet + "height." + row) == "0.0")
            continue;
        const std::string text = WithoutBlanks(At(dump, cell + ".value"));
        if (text.empty()) continue;
        EXPECT_NE(printed.find(text), std::string::npos) << cell << " \"" << At(dump, cell + ".value") << "\"";
    }
}

}  // namespace qftest
