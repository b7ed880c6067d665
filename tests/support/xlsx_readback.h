// support/xlsx_readback.h — a written .xlsx file read back as a spreadsheet reader sees it, through
// Debian's python3 with openpyxl (support/xlsx_dump.py): a flat map from keys such as "Sheet1!A1.value"
// to texts. The keys are listed in the script's heading.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qftest {

using XlsxDump = std::map<std::string, std::string>;

// Fails the current test (and returns an empty map) when the file cannot be read.
XlsxDump ReadBackXlsx(const std::filesystem::path& file);
// Several files in one run of the reader, in their order (empty maps and a failure when one
// cannot be read).
std::vector<XlsxDump> ReadBackXlsxFiles(const std::vector<std::filesystem::path>& files);

// The value of key, "" when absent.
std::string At(const XlsxDump& dump, const std::string& key);

}  // namespace qftest
