// support/pdf_reading.h — reading a written PDF back as a user's tools see it: running poppler's
// command-line tools (pdftotext, pdfinfo, pdfunite) on it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pdfreading {

// The command's standard output, or nullopt when it cannot run or ends with an error.
std::optional<std::string> Shell(const std::string& command);

// The path in single quotes, for a command line.
std::string Quoted(const std::filesystem::path& path);

// Without blanks: pdftotext puts its own number of blanks between runs and cells.
std::string Squeezed(std::string text);

}  // namespace pdfreading
