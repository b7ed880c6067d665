// tests/platform/qt/pdf_reading.h — reading a written PDF back as a user's tools see it, for the PDF
// tests of the desktop binding: running poppler's command-line tools, and pdftotext's text with the
// glyph names put back as the characters the page drew.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pdfreading {

// The command's standard output, or nullopt when it cannot run or ends with an error.
std::optional<std::string> Shell(const std::string& command);

// The path in single quotes, for a command line.
std::string Quoted(const std::filesystem::path& path);

// pdftotext names each glyph by the first character of the font's map drawn with it (工 comes back
// as the Kangxi radical ⼯): the text with each such character put back as the ideograph or
// full-width form that shares its glyph.
std::string Readable(const std::string& extracted);

// Without blanks: pdftotext puts its own number of blanks between runs and cells.
std::string Squeezed(std::string text);

}  // namespace pdfreading
