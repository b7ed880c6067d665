// support/office_conversion.cpp — soffice, pdftotext and pdfinfo run through the shell, their file
// names quoted.
#include "support/office_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "support/temp_folder.h"
#include "support/xlsx_readback.h"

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
    const std::string boxes = Run("pdftotext -bbox -enc UTF-8 " + Quoted(pdf.string()) + " - 2>&1", status);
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
        } else if (line.find("<word ") != std::string::npos && !read.cutWords.empty()) {
            const bool inside = attribute(line, "xMin") >= 0 && attribute(line, "yMin") >= 0 &&
                                attribute(line, "xMax") <= pageWidth && attribute(line, "yMax") <= pageHeight;
            if (inside) continue;
            const std::size_t open = line.find('>'), close = line.rfind("</word>");
            read.cutWords.back().push_back(close == std::string::npos ? line : line.substr(open + 1, close - open - 1));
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

void ExpectWorkbookPrintedWhole(const XlsxDump& dump, const std::filesystem::path& pdf, int pages) {
    const OfficePdf read = ReadOfficePdf(pdf);
    EXPECT_EQ(static_cast<int>(read.pageTexts.size()), pages) << "pages";
    for (std::size_t p = 0; p < read.cutWords.size(); ++p) {
        EXPECT_EQ(read.cutWords[p], std::vector<std::string>{}) << "words past the edge of page " << p + 1;
    }
    int status = 0;
    const std::string printed = WithoutBlanks(Run("pdftotext -raw -enc UTF-8 " + Quoted(pdf.string()) + " - 2>&1", status));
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
